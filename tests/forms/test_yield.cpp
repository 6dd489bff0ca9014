// Yielding: a loop that yields after every small step still has its ticks
// and posted events served, a caller outside such a burst always gets a
// pass through the queue, and a test can look into (and leave) a loop at
// its yields.
#include <QTimer>
#include <chrono>
#include <thread>

#include "FormsTest.h"
#include "platform/forms/Controls.h"

using namespace vb;

namespace {

class YieldForm : public Form {
public:
    YieldForm() : Form("frmYield") {}
    TimerArray aTimers{*this};
};

class Yield : public FormsTest {
protected:
    void TearDown() override {
        hooks::OnYield({});
        FormsTest::TearDown();
    }
    YieldForm form;
};

// Posts a call and says whether one DoEvents delivered it.
bool OneCallDelivers() {
    bool delivered = false;
    QTimer::singleShot(0, [&] { delivered = true; });
    DoEvents();
    const bool result = delivered;
    // Deliver it anyway before the flag goes out of scope.
    WaitUntil([&] { return delivered; });
    return result;
}

}  // namespace

TEST_F(Yield, ABurstOfYieldsStillServesTicks) {
    Timer& t = form.aTimers.Add(0);
    int ticks = 0;
    t.TimerEvent = [&](Integer) { ++ticks; };
    t.Interval(10);
    t.Enabled(True);
    long calls = 0;
    while (ticks < 3) {
        DoEvents();
        ++calls;
    }
    EXPECT_GT(calls, 3);
    t.Enabled(False);
}

TEST_F(Yield, CallsOutsideABurstEachGetAPass) {
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(OneCallDelivers()) << "call " << i << " of a few in a row";
    for (int i = 0; i < 100000; ++i) DoEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(OneCallDelivers()) << "after a pause the burst is over";
}

TEST_F(Yield, TheHookRunsAtEveryYieldAndCanLeaveALoop) {
    struct Leave {};
    int yields = 0;
    hooks::OnYield([&] {
        if (++yields == 5) throw Leave{};
    });
    DoEvents();
    DoEvents();
    EXPECT_EQ(yields, 2);
    EXPECT_THROW(WaitUntil([] { return false; }), Leave);
    EXPECT_EQ(yields, 5);
    hooks::OnYield({});
    bool delivered = false;
    QTimer::singleShot(0, [&] { delivered = true; });
    WaitUntil([&] { return delivered; });
    EXPECT_EQ(yields, 5);
}

// A wait on a one-shot timer (its tick switches it off) sleeps until the
// tick: over half a second the loop turns for the tick and the odd event,
// not every 10 ms as a wait on a condition of the clock would.
TEST_F(Yield, AWaitOnATimerSleepsUntilItsTick) {
    Timer& pace = form.aTimers.Add(0);
    pace.TimerEvent = [&](Integer) { pace.Enabled(False); };
    pace.Interval(500);
    pace.Enabled(True);
    int turns = 0;
    hooks::OnYield([&] { ++turns; });
    WaitWhileEnabled(pace);
    EXPECT_EQ(pace.Enabled(), False);
    EXPECT_GE(turns, 1);
    EXPECT_LE(turns, 8);
}

// While the wait sleeps, other timers tick and their handlers run nested in
// it; an End from one of them leaves the wait at once.
TEST_F(Yield, ATimerWaitServesOtherTicksAndLeavesOnEnd) {
    Timer& pace = form.aTimers.Add(0);
    Timer& other = form.aTimers.Add(1);
    pace.TimerEvent = [&](Integer) { pace.Enabled(False); };
    pace.Interval(60000);
    pace.Enabled(True);
    int ticks = 0;
    other.TimerEvent = [&](Integer) {
        if (++ticks == 3) End(5);
    };
    other.Interval(10);
    other.Enabled(True);
    EXPECT_THROW(WaitWhileEnabled(pace), ProgramEnded);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(hooks::EndCode(), 5);
    EXPECT_EQ(pace.Enabled(), True) << "left long before its tick";
    other.Enabled(False);
    pace.Enabled(False);
}
