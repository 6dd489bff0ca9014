// Message boxes and the beep, with the test sink that records and answers.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "platform/basic/Text.h"
#include "platform/basic/detail/QtText.h"
#include "platform/forms/App.h"
#include "platform/forms/detail/Runtime.h"

namespace vb {

namespace {

// Set by CaptureMsgBoxes and cleared by RestoreMsgBoxes. While it is set, MsgBox and Beep record
// their calls instead of showing a box or making a sound.
bool capturing = false;
std::function<Integer(const hooks::MsgBoxCall&)> scripted;
std::vector<hooks::MsgBoxCall> calls;
int beeps = 0;

QString boxText(const String& s) {
    QString q = ToQString(s);
    // "\r\n" is replaced first, so the pair becomes one line break and not two.
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return q;
}

struct ButtonSet {
    std::vector<std::pair<QMessageBox::StandardButton, Integer>> buttons;
};

ButtonSet buttonsOf(Integer style) {
    using B = QMessageBox;
    // The low three bits choose the button set. Example: vbYesNo | vbQuestion = 36, and 36 & 7 = 4
    // gives Yes and No. Values 6 and 7 fall to OK alone.
    switch (style & 7) {
    case vbOKCancel: return {{{B::Ok, vbOK}, {B::Cancel, vbCancel}}};
    case vbAbortRetryIgnore: return {{{B::Abort, vbAbort}, {B::Retry, vbRetry}, {B::Ignore, vbIgnore}}};
    case vbYesNoCancel: return {{{B::Yes, vbYes}, {B::No, vbNo}, {B::Cancel, vbCancel}}};
    case vbYesNo: return {{{B::Yes, vbYes}, {B::No, vbNo}}};
    case vbRetryCancel: return {{{B::Retry, vbRetry}, {B::Cancel, vbCancel}}};
    default: return {{{B::Ok, vbOK}}};
    }
}

QMessageBox::Icon iconOf(Integer style) {
    // Bits 4 to 6 choose the icon. Example: 36 & 0x70 = 32 gives Question.
    switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

Integer MsgBox(const String& prompt, Integer buttons, const String& title) {
    if (capturing) {
        calls.push_back({prompt, buttons, title});
        // In capture mode there is no App and no pending-End check. The answer comes from the
        // script, or is vbOK without one.
        return scripted ? scripted(calls.back()) : Integer(vbOK);
    }
    App();
    runtime::RethrowPendingEnd();
    QMessageBox box;
    box.setIcon(iconOf(buttons));
    box.setWindowTitle(title.empty() ? QCoreApplication::applicationName() : ToQString(title));
    box.setText(boxText(prompt));
    const ButtonSet set = buttonsOf(buttons);
    QMessageBox::StandardButtons all;
    for (auto& [b, r] : set.buttons) all |= b;
    box.setStandardButtons(all);
    // Button3 is tested before Button2, so setting both picks the third button. An index past the
    // set, such as Button3 on OK/Cancel, keeps Qt's own default.
    const std::size_t def = (buttons & vbDefaultButton3) ? 2 : (buttons & vbDefaultButton2) ? 1 : 0;
    if (def < set.buttons.size()) box.setDefaultButton(set.buttons[def].first);
    // Escape answers Cancel where there is one, else the only button.
    for (auto& [b, r] : set.buttons)
        if (r == vbCancel || set.buttons.size() == 1) box.setEscapeButton(b);
    runtime::MakeTransientFor(&box, runtime::DialogOwner(&box));
    QPointer<QMessageBox> guard(&box);
    int clicked;
    // Remembers the window that was active before the box, and activates it again when the box
    // goes.
    const runtime::ModalOwner owner;
    {
        // QuitAllLoops closes the box with Cancel. If an End is already pending, the scope does
        // this at once, so exec returns right away. The QPointer skips a box that is already gone.
        runtime::LoopScope scope([guard] {
            if (guard) guard->done(QMessageBox::Cancel);
        });
        clicked = box.exec();
    }
    // Carries out an End that arrived while the box was open.
    runtime::RethrowPendingEnd();
    for (auto& [b, r] : set.buttons)
        if (b == clicked) return r;
    // A result that matches no button, such as a Yes/No box closed with Cancel by the loop scope,
    // gives vbCancel. A single-button box gives that button's result instead.
    return set.buttons.size() == 1 ? set.buttons[0].second : Integer(vbCancel);
}

void Beep() {
    // Beeps are counted even in capture mode, so BeepCount sees them. The sound plays only outside
    // capture and only when an application object exists.
    ++beeps;
    if (!capturing && QCoreApplication::instance()) QApplication::beep();
}

namespace hooks {
void CaptureMsgBoxes(std::function<Integer(const MsgBoxCall&)> answer) {
    capturing = true;
    scripted = std::move(answer);
    // Each capture starts with no recorded calls and a zero beep count. RestoreMsgBoxes leaves the
    // calls in place, so they can still be read afterwards.
    calls.clear();
    beeps = 0;
}
void RestoreMsgBoxes() {
    capturing = false;
    scripted = {};
}
std::vector<MsgBoxCall>& MsgBoxCalls() { return calls; }
int BeepCount() { return beeps; }
}  // namespace hooks

}  // namespace vb
