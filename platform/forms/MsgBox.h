#pragma once
// Message boxes and the beep.
#include <functional>
#include <vector>

#include "platform/basic/Types.h"

namespace vb {

enum MsgBoxStyle : Integer {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton2 = 256, vbDefaultButton3 = 512
};
enum MsgBoxResult : Integer { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };
// A modal box; the other forms get no input meanwhile but timers tick.
Integer MsgBox(const String& prompt, Integer buttons = vbOKOnly, const String& title = "");
void Beep();

namespace hooks {
// Record every call and answer with the scripted result (vbOK by default)
// instead of showing a box.
struct MsgBoxCall {
    String prompt;
    Integer buttons;
    String title;
};
void CaptureMsgBoxes(std::function<Integer(const MsgBoxCall&)> answer = {});
void RestoreMsgBoxes();
std::vector<MsgBoxCall>& MsgBoxCalls();
int BeepCount();
}  // namespace hooks

}  // namespace vb
