#pragma once
// Internals of the forms runtime shared by the forms, the controls and the
// event loop: the catch boundary at every entry from Qt into program code,
// the remembered end, the loops that an end must quit, and the count of
// running handlers that keeps a form alive while its code is on the stack.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace vb {
class Form;
namespace runtime {

// Runs f as an entry from Qt into program code. A run-time error is printed
// to stderr and dropped; an end (ProgramEnded) is remembered, every loop we
// run is told to quit, and the end is rethrown where a loop returns.
void Entry(Form* form, const std::function<void()>& f);

// Rethrows a remembered end, once, as ProgramEnded.
void RethrowPendingEnd();
bool EndPending();
void ClearPendingEnd();

// A loop we run (modal show, wait, message box, the main loop) registers
// how to quit it while it runs.
class LoopScope {
public:
    explicit LoopScope(std::function<void()> quit);
    ~LoopScope();
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;

private:
    std::function<void()> quit_;
    LoopScope* outer_;
    friend void QuitAllLoops();
};
void QuitAllLoops();

// While a FormBusy lives, the form is not deleted by DeleteFormLater.
class FormBusy {
public:
    explicit FormBusy(Form* f);
    ~FormBusy();
    FormBusy(const FormBusy&) = delete;
    FormBusy& operator=(const FormBusy&) = delete;

private:
    Form* form_;
};
bool IsBusy(const Form* f);
// Queues a form for deletion once no handler of it runs.
void DeleteLater(Form* f);
void ForgetForm(const Form* f);

// Every form that exists, and whether any of them is loaded.
void RegisterForm(Form* f);
void UnregisterForm(Form* f);
bool AnyFormLoaded();
const std::vector<Form*>& AllForms();

// While a control's widget handles a key that went through RouteKey.
struct ControlKey {
    ControlKey();
    ~ControlKey();
    ControlKey(const ControlKey&) = delete;
    ControlKey& operator=(const ControlKey&) = delete;
};
int ControlKeyDepth();

// The window that is active when a modal window opens gets the activation
// back when it closes, as the system gives it to a modal window's owner:
// without a window manager doing it, the keyboard would still reach the
// window but its access keys would not.
class ModalOwner {
public:
    ModalOwner();
    ~ModalOwner();
    ModalOwner(const ModalOwner&) = delete;
    ModalOwner& operator=(const ModalOwner&) = delete;

private:
    QPointer<QWidget> owner_;
};

// Modal windows are dialogs to the window manager, tied to the window that
// opened them: the innermost form whose handler is running (the one that
// asked for the dialog), else the active window; null when there is none.
QWidget* DialogOwner(const QWidget* dialog);
// Ties a top-level widget to its owner's window (null: to none), so that a
// window manager keeps it above the owner and treats the two as one.
void MakeTransientFor(QWidget* dialog, QWidget* owner);

// The main loop (RunEventLoop) ends when the last form unloads.
void FormUnloaded();
void SetMainLoopQuit(std::function<void()> quit);

}  // namespace runtime
}  // namespace vb
