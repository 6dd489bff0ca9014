#pragma once
// The runtime around the forms: the event queue, ending the process, the
// screen, message boxes and the beep.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/basic/Types.h"

class QApplication;

namespace vb {

// Creates the one QApplication of the process (idempotent). Every program and
// every test that touches a form calls it first.
QApplication& App(int* argc = nullptr, char** argv = nullptr);

// Runs the event loop until the process ends (End) or no form is left.
int RunEventLoop();

// Processes pending input, timer ticks and paints, then returns. May be
// called at any depth; every handler may run nested inside it. In a burst
// of calls (a loop yielding after every small step) only one a millisecond
// goes through the queue.
void DoEvents();
// Yields to the event queue, sleeping between events, until cond() holds.
void WaitUntil(const std::function<bool()>& cond);

// Ends the process at once: no unload handler runs. Tests replace what it
// does (hooks::CaptureEnd) so that the end is recorded and the running code
// unwinds with ProgramEnded.
[[noreturn]] void End(int exitCode = 0);

struct ProgramEnded {
    int exitCode;
};

namespace Screen {
Long Width();   // twips
Long Height();  // twips
Long TwipsPerPixelX();
Long TwipsPerPixelY();
}  // namespace Screen

// Message boxes.
enum MsgBoxStyle : Integer {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton2 = 256, vbDefaultButton3 = 512
};
enum MsgBoxResult : Integer { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };
Integer MsgBox(const String& prompt, Integer buttons = vbOKOnly, const String& title = "");
void Beep();

namespace hooks {
// End: record instead of ending, and unwind with ProgramEnded.
void CaptureEnd();
void RestoreEnd();
bool Ended();
int EndCode();
void ResetEnded();

// Message boxes: record every call and answer with the scripted result
// (vbOK by default) instead of showing a box.
struct MsgBoxCall {
    String prompt;
    Integer buttons;
    String title;
};
void CaptureMsgBoxes(std::function<Integer(const MsgBoxCall&)> answer = {});
void RestoreMsgBoxes();
std::vector<MsgBoxCall>& MsgBoxCalls();
int BeepCount();

// Runs f at every yield (DoEvents, and each turn of WaitUntil's wait) before
// the queue is looked at; a test may throw from it to leave a loop that
// would otherwise run until the process ends. Empty: no hook.
void OnYield(std::function<void()> f);

void SetScreenSizePixels(int w, int h);
void ClearScreenSize();
}  // namespace hooks

}  // namespace vb
