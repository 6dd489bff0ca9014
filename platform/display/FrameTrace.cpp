#include "platform/display/detail/FrameTrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <set>
#include <string>

namespace vb::detail {

namespace {
bool tracing() {
    static const bool on = std::getenv("SAVERS_TRACE_FRAMES") != nullptr;
    return on;
}

double seconds(clockid_t clock, timespec* at = nullptr) {
    timespec ts{};
    clock_gettime(clock, &ts);
    if (at) *at = ts;
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Static objects of the program start after every library it links has
// been loaded and set up: the first step.
struct AtLoad {
    AtLoad() { TracePhase("loaded"); }
} atLoad;
}  // namespace

void TracePhase(const char* step) {
    if (!tracing()) return;
    static std::mutex lock;
    static std::set<std::string> seen;
    std::lock_guard<std::mutex> g(lock);
    if (!seen.insert(step).second) return;
    timespec wall{};
    seconds(CLOCK_REALTIME, &wall);
    timespec cpu{};
    seconds(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    // Whole numbers only: the toolkit may have set a comma locale by now.
    std::fprintf(stderr, "phase %s %lld.%09ld cpu %lld.%06ld\n", step, static_cast<long long>(wall.tv_sec), wall.tv_nsec,
                 static_cast<long long>(cpu.tv_sec), cpu.tv_nsec / 1000);
}

void TraceFirstFrame() {
    if (!tracing()) return;
    static bool done = false;
    if (done) return;
    done = true;
    TracePhase("first-frame");
    timespec ts{};
    seconds(CLOCK_REALTIME, &ts);
    std::fprintf(stderr, "first-frame %lld.%09ld\n", static_cast<long long>(ts.tv_sec), ts.tv_nsec);
}

}  // namespace vb::detail
