// The Invertigo sweeps: every kind on small odd and even windows against a
// model of the picture, the marks they leave, the pause, and a run that a
// mouse move ends mid-sweep.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <cfenv>
#include <cmath>

#include "Fixture.h"
#include "multieffect/effects/Invertigo.h"
#include "multieffect/frmSaver.h"
#include "platform/drawing/Colors.h"
#include "platform/forms/detail/FormWidget.h"

using multieffect::frmSaver;
using multieffect::Invertigo;
using vb::Long;

namespace {

constexpr Long White = 0xFFFFFF;

// The picture as a plain table, swept as the effect's description has it:
// a read outside gives black, a write outside is lost, each pair is read
// before it is written.
struct Model {
    int w, h;
    std::vector<Long> px;
    long pairsLeft = -1;  // a sweep cut short after this many pairs; -1: whole
    long pairs = 0;       // pairs a whole sweep makes

    Long get(long x, long y) const { return x >= 0 && y >= 0 && x < w && y < h ? px[y * w + x] : 0; }
    void set(long x, long y, Long c) {
        if (x >= 0 && y >= 0 && x < w && y < h) px[y * w + x] = c;
    }
    static long half(double v) { return std::lrint(v); }  // to nearest, halves to even

    void pair(bool swap, long x, long y, long px2, long py2) {
        ++pairs;
        if (pairsLeft == 0) return;
        if (pairsLeft > 0) --pairsLeft;
        const Long a = get(x, y), b = get(px2, py2);
        if (swap) {
            set(px2, py2, a);
            set(x, y, b);
        } else {
            set(x, y, White - a);
            set(px2, py2, White - b);
        }
    }
    void rows(bool swap, bool inward, long x1, long x2) {
        const long mid = half(h / 2.0);
        for (long i = 0; i <= mid; ++i) {
            const long y = inward ? i : mid - i;
            for (long x = x1; x <= x2; ++x) pair(swap, x, y, x, h - y);
        }
    }
    void columns(bool swap, bool inward, long y1, long y2) {
        const long mid = half(w / 2.0);
        for (long i = 0; i <= mid; ++i) {
            const long x = inward ? i : mid - i;
            for (long y = y1; y <= y2; ++y) pair(swap, x, y, w - x, y);
        }
    }
    void fifths(bool strips, bool swap, bool oddInward) {
        const long f = half(w / 5.0);
        for (long i = 0; i < 5; ++i) {
            const long from = i == 0 ? 0 : i * f + 1, to = (i + 1) * f;
            const bool inward = (i % 2 == 0) == oddInward;
            strips ? rows(swap, inward, from, to) : columns(swap, inward, from, to);
        }
    }
    void sweep(int kind) {
        switch (kind) {
            case 1: rows(true, true, 0, w); break;
            case 2: rows(true, false, 0, w); break;
            case 3: columns(true, true, 0, h); break;
            case 4: columns(true, false, 0, h); break;
            case 5: rows(false, true, 0, w), columns(false, false, 0, h); break;
            case 6: fifths(true, true, true); break;
            case 7: fifths(false, true, true); break;
            case 8: fifths(true, false, true), fifths(false, false, false); break;
        }
    }
};

class InvertigoRun : public metest::MultiEffect {
protected:
    // A desktop whose every pixel has its own colour.
    void Desktop(int w, int h) {
        vb::hooks::SetScreenSizePixels(w, h);
        vb::Picture desktop(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) desktop.SetPixel(x, y, vb::RGB(20 * x + 3, 30 * y + 5, (x * 7 + y * 13) % 256));
        vb::hooks::SetDesktopImage(desktop);
    }
    static Model Picture(frmSaver& w) {
        Model m{static_cast<int>(w.ScaleWidth()), static_cast<int>(w.ScaleHeight()), {}};
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x) m.px.push_back(w.Point(x, y));
        return m;
    }
    // An Invertigo window whose own loop was left at its first yield, with
    // the desktop picture back in place.
    void ShowAndRestore(frmSaver& w) {
        metest::ShowSaver(w);
        w.Cls();
    }
};

}  // namespace

TEST(InvertigoKind, FromOneDraw) {
    const std::pair<double, vb::Integer> rows[] = {{0.0, 1}, {0.1249, 1}, {0.125, 2}, {0.5, 5}, {0.875, 8}, {0.9999, 8}};
    for (auto [u, kind] : rows) EXPECT_EQ(Invertigo::Kind(u), kind) << u;
}

// Odd sizes round their middles and fifths half to even (13 x 7: MidX 6,
// MidY 4, Fifth 3, strips past the right edge); even ones do not (12 x 8:
// Fifth 2, strips that stop short of the last column).
TEST_F(InvertigoRun, EveryKindOnOddAndEvenWindowsMatchesTheModel) {
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    for (auto [width, height] : {std::pair{13, 7}, {12, 8}}) {
        Desktop(width, height);
        frmSaver w;
        ShowAndRestore(w);
        ASSERT_EQ(w.ScaleWidth(), width);
        ASSERT_EQ(w.ScaleHeight(), height);
        const Model before = Picture(w);
        Invertigo inv(w);
        for (int kind = 1; kind <= 8; ++kind) {
            SCOPED_TRACE(testing::Message() << width << " x " << height << ", kind " << kind);
            w.Cls();
            Model expected = before;
            expected.sweep(kind);
            // The order of the pairs shows only mid-sweep: look at a third
            // and at two thirds of the way.
            std::vector<std::pair<long, Model>> seen;
            long yields = 0;
            vb::hooks::OnYield([&] {
                ++yields;
                if (yields == expected.pairs / 3 || yields == 2 * expected.pairs / 3) seen.emplace_back(yields, Picture(w));
            });
            inv.Sweep(static_cast<vb::Integer>(kind));
            vb::hooks::OnYield({});
            EXPECT_EQ(yields, expected.pairs) << "a yield after every pair";
            EXPECT_EQ(Picture(w).px, expected.px);
            ASSERT_EQ(seen.size(), 2u);
            for (const auto& [after, picture] : seen) {
                Model partial = before;
                partial.pairsLeft = after;
                partial.sweep(kind);
                EXPECT_EQ(picture.px, partial.px) << "after " << after << " pairs";
            }
            if (kind != 5) {
                EXPECT_NE(expected.px, before.px) << "a model that changes nothing shows nothing";
            }
        }
    }
}

// The marks the sweeps leave on an even window: a mirror blackens its edge
// row or column; kind 5 gives the picture back; kind 8 leaves the column its
// strips do not reach inverted.
TEST_F(InvertigoRun, WhatTheSweepsLeave) {
    Desktop(12, 8);
    frmSaver w;
    ShowAndRestore(w);
    const Model before = Picture(w);
    Invertigo inv(w);

    inv.Sweep(1);
    Model after = Picture(w);
    for (int x = 0; x < 12; ++x) {
        EXPECT_EQ(after.get(x, 0), vb::vbBlack);
        for (int y = 1; y < 8; ++y) EXPECT_EQ(after.get(x, y), before.get(x, 8 - y));
    }
    w.Cls();
    inv.Sweep(3);
    after = Picture(w);
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(after.get(0, y), vb::vbBlack);
        for (int x = 1; x < 12; ++x) EXPECT_EQ(after.get(x, y), before.get(12 - x, y));
    }
    w.Cls();
    inv.Sweep(5);
    EXPECT_EQ(Picture(w).px, before.px);
    w.Cls();
    inv.Sweep(8);
    after = Picture(w);
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(after.get(11, y), White - before.get(11, y));
        for (int x = 0; x < 11; ++x) EXPECT_EQ(after.get(x, y), before.get(x, y));
    }
}

// PauseInterval 0 runs the sweeps back to back; otherwise the pace timer
// holds a pause of that many seconds after each sweep.
TEST_F(InvertigoRun, ThePauseAfterASweep) {
    struct Row {
        const char* pause;
        bool pauses;
        Long interval;
    };
    const Row rows[] = {{"0", false, 0}, {"-5", false, 0}, {"1", true, 1000}, {"65", true, 65000}};
    Desktop(12, 8);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pause);
        std::filesystem::remove(ini());
        Store({{"PauseInterval", r.pause}});
        frmSaver w;
        auto& pace = w.aTimers(frmSaver::PaceTimer);
        int yields = 0;
        bool paused = false;
        // A sweep on 12 x 8 is at most 2 x 7 x 13 pairs: 1000 yields see
        // several sweeps, or the first pause.
        vb::hooks::OnYield([&] {
            if (pace.Enabled()) {
                paused = true;
                throw metest::LeftTheLoop{};
            }
            if (++yields == 1000) throw metest::LeftTheLoop{};
        });
        try {
            w.Show();
        } catch (const metest::LeftTheLoop&) {
        }
        vb::hooks::OnYield({});
        EXPECT_EQ(paused, r.pauses);
        if (r.pauses) {
            EXPECT_EQ(pace.Interval(), r.interval);
        }
        EXPECT_EQ(Stored("Error"), "<missing>");
    }
}

// A pause the pace timer refuses (more than 65535 ms) or one whose length
// overflows is an error of the run: recorded, a black window, no further
// sweep, and the window waits to be dismissed.
TEST_F(InvertigoRun, APauseTheTimerRefusesEndsTheEffect) {
    const std::pair<const char*, const char*> rows[] = {{"66", "Invalid property value"}, {"3000000", "Overflow"}};
    Desktop(12, 8);
    for (auto [pause, description] : rows) {
        SCOPED_TRACE(pause);
        std::filesystem::remove(ini());
        Store({{"PauseInterval", pause}});
        vb::hooks::ScriptRandom({0.0});
        frmSaver w;
        int yields = 0;
        vb::hooks::OnYield([&] { ++yields; });
        w.Show();  // returns: the effect has ended
        vb::hooks::OnYield({});
        EXPECT_EQ(yields, 5 * 13) << "one whole sweep of kind 1";
        EXPECT_EQ(Stored("Error"), "\"" + std::string(description) + "\" in procedure Invertigo (03-07-2024)");
        EXPECT_EQ(w.Point(5, 5), vb::vbBlack);
        for (vb::Integer i = 0; i < 3; ++i) EXPECT_EQ(w.aTimers(i).Enabled(), vb::False);
        w.Form_MouseMove(0, 0, 5, 5);
        EXPECT_THROW(w.Form_MouseMove(0, 0, 9, 5), vb::ProgramEnded);
    }
}

// Mouse moves that reach the window through the event queue while a sweep
// runs end the run at once: the first records the origin, the second quits.
TEST_F(InvertigoRun, AMouseMoveMidSweepEndsTheRun) {
    Store({{"PauseInterval", "0"}});
    vb::hooks::ScriptRandom({0.0});  // kind 1 on 320 x 200: 101 x 321 pairs
    frmSaver w;
    long yields = 0;
    vb::hooks::OnYield([&] {
        if (++yields != 100) return;
        QWidget* client = w.Window()->Client();
        for (QPointF at : {QPointF(100, 100), QPointF(140, 120)})
            QCoreApplication::postEvent(client, new QMouseEvent(QEvent::MouseMove, at, client->mapToGlobal(at),
                                                                Qt::NoButton, Qt::NoButton, Qt::NoModifier));
    });
    EXPECT_THROW(w.Show(), vb::ProgramEnded);
    vb::hooks::OnYield({});
    EXPECT_TRUE(vb::hooks::Ended());
    EXPECT_LT(yields, 101 * 321) << "ended within the first sweep";
    EXPECT_EQ(vb::hooks::CursorCount(), 0) << "the pointer is shown again";
    EXPECT_EQ(vb::hooks::ScreenSaveActive(), -1);
}
