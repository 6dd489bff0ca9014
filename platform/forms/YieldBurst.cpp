#include "platform/forms/detail/YieldBurst.h"

#include <chrono>

namespace vb::yieldburst {

namespace {
using Clock = std::chrono::steady_clock;
// Calls closer together than the gap are one run; a run of more than
// BurstCalls of them is a burst.
constexpr auto BurstGap = std::chrono::microseconds(200);
constexpr int BurstCalls = 64;
constexpr auto BurstPassEvery = std::chrono::milliseconds(1);
Clock::time_point lastReturn{}, lastPass{};
int runCalls = 0;
}  // namespace

bool Passes() {
    const auto now = Clock::now();
    runCalls = now - lastReturn < BurstGap ? runCalls + 1 : 0;
    if (runCalls < BurstCalls || now - lastPass >= BurstPassEvery) {
        lastPass = now;
        return true;
    }
    return false;
}

void Returned() { lastReturn = Clock::now(); }

void End() { runCalls = 0; }

}  // namespace vb::yieldburst
