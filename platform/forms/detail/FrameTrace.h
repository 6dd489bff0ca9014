#pragma once
// For measuring start-up from outside: with SAVERS_TRACE_FRAMES set, the
// first paint of a window is written to standard error with the wall-clock
// time, in seconds, so a script can subtract the moment it started the
// program.
namespace vb::detail {

void TraceFirstFrame();

}  // namespace vb::detail
