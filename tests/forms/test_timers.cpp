// Timers: the interval's range, the 10 ms floor, no nesting, folded ticks,
// which changes restart the period.
#include <QElapsedTimer>
#include <algorithm>

#include "FormsTest.h"
#include "platform/basic/Errors.h"
#include "platform/forms/Controls.h"
#include "tests/support/ErrorOf.h"

using namespace vb;

namespace {

class TimerForm : public Form {
public:
    TimerForm() : Form("frmTimers") {}
    TimerArray aTimers{*this};
};

class Timers : public FormsTest {
protected:
    TimerForm form;
    Timer& timer = form.aTimers.Add(0);
    int ticks = 0;
    void SetUp() override {
        FormsTest::SetUp();
        timer.Enabled(False);
        form.aTimers.Bind(&Timer::TimerEvent, [this](Integer) { ++ticks; });
    }
};


TEST_F(Timers, IntervalOutside0To65535IsError380AndReadsBackAsSet) {
    EXPECT_EQ(errorOf([&] { timer.Interval(-1); }), 380);
    EXPECT_EQ(errorOf([&] { timer.Interval(65536); }), 380);
    EXPECT_EQ(errorOf([&] { timer.Interval(70000); }), 380);
    EXPECT_EQ(errorOf([&] { timer.Interval(65535); }), 0);
    EXPECT_EQ(timer.Interval(), 65535);
    EXPECT_EQ(errorOf([&] { timer.Interval(1); }), 0);
    EXPECT_EQ(timer.Interval(), 1);  // the floor is in the ticking, not the value
}

TEST_F(Timers, IntervalZeroNeverTicksAndDisabledNeverTicks) {
    timer.Interval(0);
    timer.Enabled(True);
    Pass(60);
    EXPECT_EQ(ticks, 0);
    timer.Interval(10);
    timer.Enabled(False);
    Pass(60);
    EXPECT_EQ(ticks, 0);
}

TEST_F(Timers, OneMillisecondTicksNoMoreOftenThanEvery10Ms) {
    timer.Interval(1);
    QElapsedTimer clock;
    clock.start();
    timer.Enabled(True);
    Pass(200);
    timer.Enabled(False);
    const auto elapsed = clock.elapsed();
    EXPECT_GE(ticks, 2);
    EXPECT_LE(ticks, elapsed / Timer::MinimumPeriodMs + 1);
}

TEST_F(Timers, ATickNeverNestsInItsOwnHandlerAndMissedTicksFoldIntoOne) {
    int depth = 0, maxDepth = 0, entries = 0;
    qint64 returned = 0;
    QElapsedTimer clock;
    std::vector<qint64> at;
    timer.TimerEvent = [&](Integer) {
        ++entries;
        maxDepth = std::max(maxDepth, ++depth);
        at.push_back(clock.elapsed());
        if (entries == 1) {
            Pass(80);  // eight periods fall due while it yields
            returned = clock.elapsed();
        }
        if (entries == 6) timer.Enabled(False);
        --depth;
    };
    timer.Interval(10);
    clock.start();
    timer.Enabled(True);
    WaitUntil([&] { return entries == 6; });
    Pass(30);
    EXPECT_EQ(maxDepth, 1);
    ASSERT_EQ(entries, 6);
    // The missed ticks came as one, not as a burst: at most the folded tick
    // and one regular tick can follow the long handler closely.
    auto burst = std::count_if(at.begin() + 1, at.end(), [&](qint64 t) { return t - returned <= 3; });
    EXPECT_LE(burst, 2);
}

TEST_F(Timers, TickRunsTheHandlerAndHoldsBackTicksFromInsideIt) {
    int entries = 0, depth = 0, maxDepth = 0;
    timer.TimerEvent = [&](Integer index) {
        EXPECT_EQ(index, 0);
        ++entries;
        maxDepth = std::max(maxDepth, ++depth);
        if (entries == 1) {
            timer.Tick();
            timer.Tick();
        }
        --depth;
    };
    timer.Interval(5000);
    timer.Enabled(True);
    timer.Tick();
    EXPECT_EQ(entries, 1);
    DoEvents();
    EXPECT_EQ(entries, 2);  // the two held ticks, folded
    EXPECT_EQ(maxDepth, 1);
}

// A tick held back while the handler runs belongs to the period that the
// handler then restarts: after a restart it must not run the handler again
// at once. (Tick() inside the handler stands for the period running out
// while the handler yields.)
TEST_F(Timers, ARestartInsideTheHandlerDropsAHeldBackTick) {
    struct Row {
        const char* restart;
        std::function<void(Timer&)> inside;
    };
    const Row rows[] = {
        {"disable, 2 ms, enable, a held tick, 5000 ms",
         [](Timer& t) {
             t.Enabled(False);
             t.Interval(2);
             t.Enabled(True);
             t.Tick();
             t.Interval(5000);
         }},
        {"a held tick, then the same interval again",
         [](Timer& t) {
             t.Tick();
             t.Interval(5000);
         }},
        {"a held tick, then disable and enable",
         [](Timer& t) {
             t.Tick();
             t.Enabled(False);
             t.Enabled(True);
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.restart);
        int entries = 0;
        timer.TimerEvent = [&](Integer) {
            if (++entries == 1) r.inside(timer);
        };
        timer.Interval(5000);
        timer.Enabled(True);
        timer.Tick();
        for (int i = 0; i < 3; ++i) DoEvents();
        EXPECT_EQ(entries, 1);
        EXPECT_GT(timer.RemainingMs(), 1000);  // the fresh 5000 ms period runs
        timer.Enabled(False);
    }
}

TEST_F(Timers, ErrorInATickHandlerIsPrintedAndTheTimerGoesOn) {
    timer.TimerEvent = [&](Integer) {
        ++ticks;
        Raise(6);
    };
    timer.Interval(10);
    timer.Enabled(True);
    testing::internal::CaptureStderr();
    WaitUntil([&] { return ticks >= 2; });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Overflow"), std::string::npos);
}

// Which changes start a fresh period and which leave the running one alone.
// Each case waits until the period is at least 60 ms old, judged by the
// timer's own deadline rather than a clock, so a slow machine cannot make it
// flaky: no event runs between the wait and the change, so a period that
// ran out meanwhile reads 0, never a fresh 100.
TEST_F(Timers, WhichChangesStartAFreshPeriod) {
    struct Case {
        const char* change;
        std::function<void(Timer&)> apply;
        bool fresh;
    };
    const Case cases[] = {
        {"enabling a running timer", [](Timer& t) { t.Enabled(True); }, false},
        {"setting the interval, even to its value", [](Timer& t) { t.Interval(100); }, true},
        {"disabling, then enabling", [](Timer& t) {
             t.Enabled(False);
             t.Enabled(True);
         },
         true},
    };
    EXPECT_EQ(timer.RemainingMs(), -1);  // stopped
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        timer.Enabled(False);
        timer.Interval(100);
        timer.Enabled(True);
        const Long started = timer.RemainingMs();
        EXPECT_GE(started, 90);
        EXPECT_LE(started, 100);
        WaitUntil([&] { return timer.RemainingMs() <= 40; });
        c.apply(timer);
        if (c.fresh)
            EXPECT_GE(timer.RemainingMs(), 90);
        else
            EXPECT_LE(timer.RemainingMs(), 40);
    }
    timer.Enabled(False);
    EXPECT_EQ(timer.RemainingMs(), -1);
}

TEST_F(Timers, UnloadStopsTheFormsTimers) {
    form.Show();
    timer.Interval(10);
    timer.Enabled(True);
    form.Unload();
    Pass(50);
    EXPECT_EQ(ticks, 0);
}

}  // namespace
