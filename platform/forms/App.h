#pragma once
// The runtime around the forms: the event queue and ending the process.
// Message boxes, the beep and the screen have headers of their own,
// included here because every program wants them beside the runtime.
#include <functional>

#include "platform/basic/Types.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Screen.h"

namespace vb {

class Timer;

// Starts the toolkit for the process (idempotent). Every program and every
// test that touches a form calls it first. No X display, or one the drawing
// cannot serve, ends the process (End(1)) with one line on standard error.
void App(int* argc = nullptr, char** argv = nullptr);

// Runs the event loop until the process ends (End) or no form is left.
int RunEventLoop();

// Processes pending input, timer ticks and paints, then returns. May be
// called at any depth; every handler may run nested inside it. In a burst
// of calls (a loop yielding after every small step) only one a millisecond
// goes through the queue; a call outside a burst (among the first few of a
// run, after a pause, or after a wait that did not return at once) always
// does.
void DoEvents();
// Yields to the event queue, sleeping between events, until cond() holds.
// cond is looked at after every event and, since it may depend on the
// clock, at least every 10 ms.
void WaitUntil(const std::function<bool()>& cond);
// Yields to the event queue while timer is enabled: the wait for a one-shot
// timer whose tick switches it off. It sleeps until that tick is due or
// another event comes, however long the interval.
void WaitWhileEnabled(const Timer& timer);

// Ends the process at once: no unload handler runs. Tests replace what it
// does (hooks::CaptureEnd) so that the end is recorded and the running code
// unwinds with ProgramEnded.
[[noreturn]] void End(int exitCode = 0);

struct ProgramEnded {
    int exitCode;
};

namespace hooks {
// End: record instead of ending, and unwind with ProgramEnded.
void CaptureEnd();
void RestoreEnd();
bool Ended();
int EndCode();
void ResetEnded();

// Runs f at every yield (DoEvents, and each turn of WaitUntil's wait) before
// the queue is looked at; a test may throw from it to leave a loop that
// would otherwise run until the process ends. Empty: no hook.
void OnYield(std::function<void()> f);
}  // namespace hooks

}  // namespace vb
