#pragma once
// For measuring start-up from outside: with SAVERS_TRACE_FRAMES set, the
// program writes to standard error when it reaches each step of its start
// (libraries loaded, application made, first window shown, first frame
// painted), each with the wall-clock time in seconds, so a script can
// subtract the moment it started the program, and the CPU time the process
// had used by then:
//   phase <step> <wall-clock seconds> cpu <process CPU seconds>
// The first paint also writes "first-frame <wall-clock seconds>".
namespace vb::detail {

// Each step is written once, the first time it is reached.
void TracePhase(const char* step);
void TraceFirstFrame();

}  // namespace vb::detail
