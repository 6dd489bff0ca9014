// Yielding: a loop that yields after every small step still has its ticks
// and posted events served, a caller outside such a burst always gets a
// pass through the queue, and a test can look into (and leave) a loop at
// its yields.
#include <QTimer>
#include <sys/resource.h>

#include <chrono>
#include <ctime>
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

// Waits, through the queue, for a call posted to it.
void WaitForAPostedCall() {
    bool delivered = false;
    QTimer::singleShot(0, [&] { delivered = true; });
    WaitUntil([&] { return delivered; });
}

// The calling thread's own time on a processor, and the times the machine
// set it aside, for another thread or to wait.
struct ThreadTime {
    double cpuMs;
    long setAside;
};
ThreadTime ThreadTimeNow() {
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    rusage use{};
    getrusage(RUSAGE_THREAD, &use);
    return {static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6,
            use.ru_nvcsw + use.ru_nivcsw};
}

class Yield : public FormsTest {
protected:
    void TearDown() override {
        hooks::OnYield({});
        // A test that ends in a burst leaves none to the next.
        WaitForAPostedCall();
        FormsTest::TearDown();
    }
    // Posts a call and says whether one DoEvents delivered it. Nothing
    // waits for it else, so that a run of these is a run of DoEvents calls;
    // one left in the queue goes with the receiver.
    bool OneCallDelivers() {
        const int before = callsDelivered;
        QTimer::singleShot(0, &receiver, [this] { ++callsDelivered; });
        DoEvents();
        return callsDelivered > before;
    }
    YieldForm form;
    QObject receiver;
    int callsDelivered = 0;
};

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

// A loop that yields after every small step pays for a pass through the
// queue about once a millisecond, not at every call; a zero timer runs once
// a pass. Passes by the clock are bounded by the thread's own time on a
// processor, and the passes that open a run by the times the machine set
// the thread aside (each may be a pause that starts a new run). Wall time
// would not do: on a loaded machine it grows until it admits a pass at
// every call.
TEST_F(Yield, ABurstOfYieldsPassesThroughTheQueueAboutOnceAMillisecond) {
    long runs = 0;
    QTimer zero;
    QObject::connect(&zero, &QTimer::timeout, [&runs] { ++runs; });
    zero.start(0);
    constexpr long calls = 100000;
    const ThreadTime before = ThreadTimeNow();
    for (long i = 0; i < calls; ++i) DoEvents();
    const ThreadTime after = ThreadTimeNow();
    zero.stop();
    const double cpuMs = after.cpuMs - before.cpuMs;
    const long setAside = after.setAside - before.setAside;
    EXPECT_GE(runs, 1);
    EXPECT_LE(runs, 2 * cpuMs + 100 * (setAside + 1))
        << calls << " calls in " << cpuMs << " ms on a processor, set aside " << setAside << " times";
}

// However a caller left a burst, by a pause or by a wait, each of the few
// calls it makes in a row from there goes through the queue.
TEST_F(Yield, CallsOutsideABurstEachGetAPass) {
    const std::pair<const char*, void (*)()> ways[] = {
        {"a pause", [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }},
        {"a wait", WaitForAPostedCall},
    };
    for (auto [way, leave] : ways) {
        for (int i = 0; i < 100000; ++i) DoEvents();
        leave();
        for (int i = 0; i < 20; ++i) EXPECT_TRUE(OneCallDelivers()) << "call " << i << " in a row after " << way;
    }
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
    WaitForAPostedCall();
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
