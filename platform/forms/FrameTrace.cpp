/*
 * Writes one wall-clock timestamp, as seconds and nanoseconds, to stderr the first time
 * TraceFirstFrame runs, and only if SAVERS_TRACE_FRAMES was set when it first ran.
 */
#include "platform/forms/detail/FrameTrace.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace vb::detail {

void TraceFirstFrame() {
    // The environment is read once; setting or clearing the variable later has no effect.
    static const bool on = std::getenv("SAVERS_TRACE_FRAMES") != nullptr;
    static bool done = false;
    if (!on || done) return;
    done = true;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::fprintf(stderr, "first-frame %lld.%09ld\n", static_cast<long long>(ts.tv_sec), ts.tv_nsec);
}

}  // namespace vb::detail
