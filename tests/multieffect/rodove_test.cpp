// The Rodove effect: its width rule, the line one step draws, the clearing,
// and the errors that stop it.
#include <chrono>

#include "Fixture.h"
#include "multieffect/effects/Rodove.h"
#include "multieffect/frmSaver.h"
#include "platform/drawing/Colors.h"

using multieffect::frmSaver;
using multieffect::Rodove;

namespace {

constexpr vb::Long kDesktopRed = 0x0000FF;

class RodoveRun : public metest::MultiEffect {
protected:
    RodoveRun() {
        vb::hooks::SetDesktopImage(vb::Picture(metest::kScreenW, metest::kScreenH, vb::RGB(255, 0, 0)));
    }
    // The six draws of one step, as fractions of their ranges.
    static void ScriptLine(int colour, double x1, double y1, double x2, double y2, double width) {
        vb::hooks::ScriptRandom({(colour + 0.5) / 16, x1, y1, x2, y2, width});
    }
    static int CountColour(frmSaver& w, vb::Long colour) {
        int n = 0;
        for (int y = 0; y < metest::kScreenH; ++y)
            for (int x = 0; x < metest::kScreenW; ++x) n += w.Point(x, y) == colour;
        return n;
    }
};

}  // namespace

TEST(RodoveWidth, FromMinUpToButNotIncludingMax) {
    struct Row {
        vb::Integer min, max;
        double u;
        vb::Integer width;
    };
    const Row rows[] = {
        {1, 10, 0.0, 1},   {1, 10, 0.5, 5},     {1, 10, 0.9999, 9}, {5, 5, 0.0, 5},      {5, 5, 0.9999, 5},
        {10, 5, 0.0, 10},  {10, 5, 0.0001, 9},  {10, 5, 0.9999, 5}, {1, 100, 0.99, 99},  {3, 4, 0.75, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.min << ".." << r.max << " u=" << r.u);
        EXPECT_EQ(Rodove::LineWidth(r.min, r.max, r.u), r.width);
    }
    EXPECT_THROW(Rodove::LineWidth(-30000, 30000, 0.5), vb::RuntimeError) << "16-bit difference";
}

// One step draws one line of the drawn colour and width; the clear tick
// only asks, and the next step clears before it draws, bringing the
// snapshot back.
TEST_F(RodoveRun, StepsDrawAndClearingBringsTheSnapshotBack) {
    Store({{"BlankScreen", "0"}, {"ThicknessMin", "5"}, {"ThicknessMax", "5"}});
    frmSaver w;
    w.Show();
    const vb::Long blue = vb::QBColor(9);

    ScriptLine(9, 0.1, 0.5, 0.9, 0.5, 0.3);  // (32,100) to (288,100), width 5
    w.aTimers(frmSaver::StepTimer).Tick();
    EXPECT_EQ(w.DrawWidth(), 5);
    for (int y : {98, 100, 102}) EXPECT_EQ(w.Point(160, y), blue) << y;
    for (int y : {95, 105}) EXPECT_EQ(w.Point(160, y), kDesktopRed) << y;
    EXPECT_EQ(w.Point(10, 100), kDesktopRed);

    w.aTimers(frmSaver::ClearTimer).Tick();
    EXPECT_EQ(w.Point(160, 100), blue) << "the clear tick only asks";

    ScriptLine(0, 0.5, 0.1, 0.5, 0.9, 0.0);  // a black vertical line at x 160
    w.aTimers(frmSaver::StepTimer).Tick();
    EXPECT_EQ(w.ClearRequested, vb::False);
    EXPECT_EQ(w.Point(100, 100), kDesktopRed) << "the first line is gone";
    EXPECT_EQ(w.Point(160, 60), vb::vbBlack) << "black lines cut through the picture";
    EXPECT_EQ(CountColour(w, blue), 0);
}

// On a black window the lines pile up tick after tick of the real timer.
TEST_F(RodoveRun, LinesPileUpOnTheTimer) {
    frmSaver w;
    w.Show();
    int steps = 0;
    w.aTimers(frmSaver::StepTimer).TimerEvent = [&](vb::Integer i) {
        ++steps;
        w.aTimers_Timer(i);
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    vb::WaitUntil([&] { return steps >= 20 || std::chrono::steady_clock::now() > deadline; });
    EXPECT_GE(steps, 20);
    EXPECT_LT(CountColour(w, vb::vbBlack), metest::kScreenW * metest::kScreenH);
    EXPECT_EQ(Stored("Error"), "<missing>");
}

// A pen width below 1 or an overflow stops the effect for the rest of the run.
TEST_F(RodoveRun, ErrorsOfAStepStopTheEffect) {
    struct Row {
        const char* min;
        const char* max;
        const char* description;
    };
    const Row rows[] = {
        {"0", "0", "Invalid property value"},
        {"0", "1", "Invalid property value"},
        {"-30000", "30000", "Overflow"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.min);
        std::filesystem::remove(ini());
        Store({{"BlankScreen", "0"}, {"ThicknessMin", r.min}, {"ThicknessMax", r.max}});
        frmSaver w;
        w.Show();
        ScriptLine(9, 0.1, 0.5, 0.9, 0.5, 0.0);
        w.aTimers(frmSaver::StepTimer).Tick();
        EXPECT_EQ(Stored("Error"), "\"" + std::string(r.description) + "\" in procedure Rodove (03-07-2024)");
        for (vb::Integer i = 0; i < 3; ++i) EXPECT_EQ(w.aTimers(i).Enabled(), vb::False);
        EXPECT_EQ(w.Point(10, 10), vb::vbBlack);
        EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
    }
}

// A timer interval the platform refuses ends the start: a black window, the
// error recorded, and ending by the mouse as usual.
TEST_F(RodoveRun, RefusedIntervalGivesABlackWindowAndTheError) {
    struct Row {
        const char* speed;
        const char* clear;
        const char* description;
    };
    const Row rows[] = {
        {"70000", "5", "Invalid property value"},
        {"1", "70", "Invalid property value"},
        {"1", "3000000", "Overflow"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.speed << " " << r.clear);
        std::filesystem::remove(ini());
        Store({{"BlankScreen", "0"}, {"Speed", r.speed}, {"ClearScreenInterval", r.clear}});
        vb::hooks::ResetEnded();
        frmSaver w;
        w.Show();
        EXPECT_EQ(Stored("Error"), "\"" + std::string(r.description) + "\" in procedure Form_Resize (03-07-2024)");
        EXPECT_EQ(w.Point(10, 10), vb::vbBlack);
        EXPECT_EQ(w.aTimers(frmSaver::StepTimer).Enabled(), vb::False);
        EXPECT_EQ(w.aTimers(frmSaver::ClearTimer).Enabled(), vb::False);

        w.Form_MouseMove(0, 0, 50, 50);
        EXPECT_FALSE(vb::hooks::Ended()) << "the first move records the origin";
        EXPECT_THROW(w.Form_MouseMove(0, 0, 53, 50), vb::ProgramEnded);
        EXPECT_EQ(vb::hooks::CursorCount(), 0);
        EXPECT_EQ(vb::hooks::ScreenSaveActive(), -1);
    }
}
