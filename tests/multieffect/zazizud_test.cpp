// Zazizud: the desktop picture moved into the window's image control, its
// phases and their geometry, stretched against clipped pixels as the window
// shows them, factors the dialog never offers, and the picture ending the
// run as the window does.
#include <stdexcept>
#include <string>

#include "Fixture.h"
#include "multieffect/effects/Zazizud.h"
#include "multieffect/frmSaver.h"
#include "platform/drawing/Colors.h"
#include "platform/forms/Grab.h"

using multieffect::frmSaver;
using multieffect::Zazizud;
using Place = multieffect::Zazizud::Place;

namespace {

// A desktop whose every pixel tells where it came from: red the column's
// low byte, green the row, blue the column's high byte.
vb::Picture Landmarks(int w, int h) {
    vb::Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.SetPixel(x, y, vb::RGB(x & 0xFF, y & 0xFF, x >> 8));
    return p;
}
int RowOf(vb::Long colour) { return static_cast<int>((colour >> 8) & 0xFF); }
int ColumnOf(vb::Long colour) { return static_cast<int>((colour & 0xFF) | ((colour >> 16) & 0xFF) << 8); }

class ZazizudRun : public metest::MultiEffect {
protected:
    ~ZazizudRun() override { vb::hooks::SetScreenSizePixels(metest::kScreenW, metest::kScreenH); }

    static Zazizud& EffectOf(frmSaver& w) {
        auto* z = dynamic_cast<Zazizud*>(w.RunningEffect());
        if (!z) throw std::logic_error("not a Zazizud window");
        return *z;
    }
    static Place PlaceOf(frmSaver& w) { return EffectOf(w).ImagePlace(); }
    static void Tick(frmSaver& w, int n = 1) {
        for (int i = 0; i < n; ++i) w.aTimers(frmSaver::StepTimer).Tick();
    }
    // Ticks until the phase changes; the number of ticks it took.
    static int RunPhase(frmSaver& w) {
        const std::string phase = w.Direction;
        for (int ticks = 1; ticks < 100000; ++ticks) {
            Tick(w);
            if (w.Direction != phase) return ticks;
        }
        throw std::runtime_error("the phase never ends");
    }
};

}  // namespace

// The snapshot moves into the picture, which covers the window; the window
// itself turns black, so a clearing could only ever show black.
TEST_F(ZazizudRun, StartMovesTheSnapshotIntoThePicture) {
    const vb::Picture desktop = Landmarks(metest::kScreenW, metest::kScreenH);
    vb::hooks::SetDesktopImage(desktop);
    for (const char* method : {"True Zazizud", "Simulated Zazizud"}) {
        SCOPED_TRACE(method);
        std::filesystem::remove(ini());
        Store({{"SqueezeMethod", method}, {"Speed", "7"}});
        frmSaver w;
        w.Show();
        EXPECT_EQ(w.Direction, "S");
        EXPECT_EQ(w.imgSaver.Visible(), vb::True);
        EXPECT_EQ(PlaceOf(w), (Place{0, 0, metest::kScreenW, metest::kScreenH}));
        EXPECT_TRUE(w.imgSaver.Picture() == desktop);
        EXPECT_EQ(w.AutoRedraw(), vb::False);
        EXPECT_EQ(w.Point(5, 5), vb::vbBlack);
        w.Cls();
        EXPECT_EQ(w.Point(5, 5), vb::vbBlack) << "the backing image is black";
        EXPECT_TRUE(vb::hooks::GrabClient(w) == desktop) << "the window shows the picture";
        EXPECT_EQ(w.aTimers(frmSaver::StepTimer).Interval(), 7);
        EXPECT_EQ(w.aTimers(frmSaver::ClearTimer).Enabled(), vb::False);
    }
}

// Each phase to its end, on a 1024 x 768 window: squeezing top and bottom
// to a strip, the sides to a patch, growing up and down until one more step
// would pass the top, then sideways until it would pass the left edge.
TEST_F(ZazizudRun, PhasesAndGeometry) {
    struct Phase {
        const char* direction;
        int ticks;
        Place end;
    };
    struct Row {
        int w, h, factor;
        std::vector<Phase> phases;
    };
    const Row rows[] = {
        {1024, 768, 1,
         {{"S", 383, {0, 382, 1024, 3}},
          {"W", 511, {510, 382, 3, 3}},
          {"N", 383, {510, 0, 3, 767}},
          {"E", 511, {0, 0, 1023, 767}},
          {"S", 382, {0, 381, 1023, 3}}}},
        {1024, 768, 3,
         {{"S", 128, {0, 381, 1024, 3}},
          {"W", 171, {510, 381, 3, 3}},
          {"N", 128, {510, 0, 3, 765}},
          {"E", 171, {0, 0, 1023, 765}}}},
        {40, 5, 1, {{"S", 1, {0, 0, 40, 3}}}},  // no more than 2f + 3 high: straight to 3
        {40, 6, 1, {{"S", 2, {0, 1, 40, 3}}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.w << "x" << r.h << " f=" << r.factor);
        vb::hooks::SetScreenSizePixels(r.w, r.h);
        std::filesystem::remove(ini());
        Store({{"SqueezeFactor", std::to_string(r.factor)}, {"Version", "2.5"}});
        frmSaver w;
        w.Show();
        for (const Phase& p : r.phases) {
            SCOPED_TRACE(p.direction);
            ASSERT_EQ(w.Direction, p.direction);
            EXPECT_EQ(RunPhase(w), p.ticks);
            EXPECT_EQ(PlaceOf(w), p.end);
        }
    }
}

// What the window shows: stretched, the whole picture is scaled into the
// control; clipped, it keeps its size from the control's top left and its
// lower part is cut off. The reader's method decides which.
TEST_F(ZazizudRun, StretchedAgainstClippedPixels) {
    vb::hooks::SetDesktopImage(Landmarks(metest::kScreenW, metest::kScreenH));
    for (bool stretched : {true, false}) {
        SCOPED_TRACE(stretched ? "stretched" : "clipped");
        std::filesystem::remove(ini());
        Store({{"SqueezeFactor", "10"}, {"SqueezeMethod", stretched ? "True Zazizud" : "Simulated Zazizud"},
               {"Version", "2.5"}});
        frmSaver w;
        w.Show();
        Tick(w, 5);  // top and bottom squeezed by 50 each
        ASSERT_EQ(PlaceOf(w), (Place{0, 50, 320, 100}));
        const vb::Picture shown = vb::hooks::GrabClient(w);
        EXPECT_EQ(shown.Pixel(160, 49), vb::vbBlack);
        EXPECT_EQ(shown.Pixel(160, 150), vb::vbBlack);
        EXPECT_NEAR(RowOf(shown.Pixel(160, 50)), 0, stretched ? 1 : 0) << "the picture's top row at the control's top";
        EXPECT_EQ(ColumnOf(shown.Pixel(160, 50)), 160) << "the width is not squeezed yet";
        if (stretched) {
            EXPECT_NEAR(RowOf(shown.Pixel(160, 100)), 100, 1) << "half the height shows the middle";
            EXPECT_NEAR(RowOf(shown.Pixel(160, 149)), 199, 1) << "the picture's bottom at the control's bottom";
        } else {
            EXPECT_EQ(RowOf(shown.Pixel(160, 100)), 50);
            EXPECT_EQ(RowOf(shown.Pixel(160, 149)), 99) << "the rest is cut off";
        }

        // Squeezed sideways as well: a patch in the middle.
        Tick(w, 5);  // four more moves, then the strip 3 high
        ASSERT_EQ(w.Direction, "W");
        Tick(w, 5);
        ASSERT_EQ(PlaceOf(w), (Place{50, 90, 220, 3}));
        const vb::Picture patch = vb::hooks::GrabClient(w);
        EXPECT_EQ(patch.Pixel(49, 91), vb::vbBlack);
        EXPECT_EQ(patch.Pixel(270, 91), vb::vbBlack);
        EXPECT_EQ(patch.Pixel(160, 93), vb::vbBlack);
        EXPECT_NEAR(ColumnOf(patch.Pixel(50, 90)), 0, stretched ? 1 : 0);
        if (stretched)
            EXPECT_NEAR(ColumnOf(patch.Pixel(269, 90)), 319, 2);
        else
            EXPECT_EQ(ColumnOf(patch.Pixel(269, 90)), 219);
    }
}

// Factors the dialog never offers: 0 leaves the picture where it is; a
// negative one grows it past the window without end, and the window still
// shows only the part inside it; one whose double passes 16 bits stops the
// effect.
TEST_F(ZazizudRun, FactorsTheDialogNeverOffers) {
    vb::hooks::SetDesktopImage(Landmarks(metest::kScreenW, metest::kScreenH));
    {
        Store({{"SqueezeFactor", "0"}, {"Version", "2.5"}});
        frmSaver w;
        w.Show();
        Tick(w, 50);
        EXPECT_EQ(w.Direction, "S");
        EXPECT_EQ(PlaceOf(w), (Place{0, 0, 320, 200}));
    }
    for (const char* method : {"True Zazizud", "Simulated Zazizud"}) {
        SCOPED_TRACE(method);
        std::filesystem::remove(ini());
        Store({{"SqueezeFactor", "-100"}, {"SqueezeMethod", method}, {"Version", "2.5"}});
        frmSaver w;
        w.Show();
        Tick(w, 3000);
        EXPECT_EQ(w.Direction, "S");
        EXPECT_EQ(PlaceOf(w), (Place{0, -300000, 320, 600200}));
        const vb::Picture shown = vb::hooks::GrabClient(w);
        EXPECT_EQ(shown.Width(), 320);
        EXPECT_EQ(shown.Height(), 200);
        if (std::string(method) == "True Zazizud") {
            // 3000 window heights of picture: the window shows a middle row.
            EXPECT_NEAR(RowOf(shown.Pixel(10, 0)), 100, 1);
            EXPECT_NEAR(RowOf(shown.Pixel(300, 199)), 100, 1);
        } else {
            EXPECT_EQ(shown.Pixel(10, 0), vb::vbBlack) << "the picture sits far above the window";
        }
        EXPECT_EQ(Stored("Error"), "<missing>");
    }
    {
        std::filesystem::remove(ini());
        Store({{"SqueezeFactor", "16384"}, {"Version", "2.5"}});
        frmSaver w;
        w.Show();
        Tick(w);
        EXPECT_EQ(Stored("Error"), "\"Overflow\" in procedure Zazizud (03-07-2024)");
        EXPECT_EQ(w.aTimers(frmSaver::StepTimer).Enabled(), vb::False);
        EXPECT_EQ(PlaceOf(w), (Place{0, 0, 320, 200}));
    }
}

// A click on the picture ends the run; a move over it is measured against
// the origin recorded by the first move, in the window's pixels, whichever
// surface received either.
TEST_F(ZazizudRun, PictureEndsTheRunWithTheWindowsOrigin) {
    struct Move {
        bool onPicture;
        vb::Single x, y;  // where the surface that receives it reports it
    };
    struct Row {
        const char* what;
        std::vector<Move> moves;
        bool ends;
    };
    // The picture's top left is at (0, 30) once it has squeezed.
    const Row rows[] = {
        {"origin from the window, the same spot on the picture", {{false, 100, 100}, {true, 100, 70}}, false},
        {"origin from the window, 1 pixel on the picture", {{false, 100, 100}, {true, 101, 71}}, false},
        {"origin from the window, 2 pixels down on the picture", {{false, 100, 100}, {true, 100, 72}}, true},
        {"origin from the picture, the same spot on the window", {{true, 50, 20}, {false, 50, 50}}, false},
        {"origin from the picture, 2 pixels across on the window", {{true, 50, 20}, {false, 52, 50}}, true},
        {"both on the picture", {{true, 50, 20}, {true, 50, 23}}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::filesystem::remove(ini());
        Store({{"SqueezeFactor", "10"}, {"Version", "2.5"}});
        vb::hooks::ResetEnded();
        frmSaver w;
        w.Show();
        Tick(w, 3);
        ASSERT_EQ(PlaceOf(w), (Place{0, 30, 320, 140}));
        bool ended = false;
        try {
            for (const Move& m : r.moves) {
                if (m.onPicture)
                    w.imgSaver.MouseMove(0, 0, 0, m.x, m.y);
                else
                    w.Form_MouseMove(0, 0, m.x, m.y);
            }
        } catch (const vb::ProgramEnded&) {
            ended = true;
        }
        EXPECT_EQ(ended, r.ends);
        EXPECT_EQ(vb::hooks::Ended(), r.ends);
    }

    vb::hooks::ResetEnded();
    frmSaver w;
    w.Show();
    EXPECT_THROW(w.imgSaver.Click(0), vb::ProgramEnded);
    EXPECT_EQ(vb::hooks::CursorCount(), 0);
    EXPECT_EQ(vb::hooks::ScreenSaveActive(), -1);
}
