/*
 * Holds the process-wide state shared by event handlers, nested loops and form lifetimes. Entry
 * wraps each handler: it marks the form busy and running, prints errors, and turns an End into
 * `pendingEnd` while quitting every nested loop. Each LoopScope registers a quit function, and the
 * code that runs a loop calls RethrowPendingEnd afterwards to carry the End outward. Forms queued
 * by DeleteLater are deleted by reap, on a later loop turn, once no FormBusy holds them.
 * DialogOwner and MakeTransientFor tie dialogs to the window of the innermost running form.
 */
#include "platform/forms/detail/Runtime.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <unordered_map>

#include "platform/basic/Errors.h"
#include "platform/forms/App.h"
#include "platform/forms/Form.h"
#include "platform/forms/detail/FormWidget.h"

namespace vb {
namespace runtime {

namespace {

// The exit code of an End caught by Entry, held until RethrowPendingEnd throws it again.
std::optional<int> pendingEnd;
// The top of a stack of loop scopes, linked through each scope's `outer_`.
LoopScope* innermost = nullptr;
std::function<void()> mainLoopQuit;
// Nesting count of FormBusy objects per form. A form is busy while it has an entry, and the entry
// is erased when its count reaches zero.
std::unordered_map<const Form*, int> busy;
std::vector<Form*> forms;
std::vector<Form*> doomed;  // waiting for DeleteFormLater
bool reapScheduled = false;
int controlKeyDepth = 0;
std::vector<Form*> running;  // the forms whose handlers are on the stack, innermost last

struct Running {
    explicit Running(Form* f) { running.push_back(f); }
    ~Running() { running.pop_back(); }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
};

void reap();

void scheduleReap() {
    // At most one reap is posted at a time.
    if (reapScheduled || doomed.empty()) return;
    reapScheduled = true;
    // Posted to the application object, so it runs at the next turn of
    // whichever loop is running, never inside the handler that asked.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        reapScheduled = false;
        reap();
    });
}

void reap() {
    std::vector<Form*> now;
    for (auto it = doomed.begin(); it != doomed.end();) {
        // Busy forms stay in `doomed`; when their last FormBusy ends, another reap is scheduled.
        if (!IsBusy(*it)) {
            now.push_back(*it);
            it = doomed.erase(it);
        } else {
            ++it;
        }
    }
    // The forms are collected first, so the scan of `doomed` is finished before any form is
    // deleted.
    for (Form* f : now) delete f;
}

}  // namespace

void Entry(Form* form, const std::function<void()>& f) {
    // Both objects end in reverse order when the handler returns or throws.
    FormBusy keep(form);
    const Running on(form);
    try {
        f();
        FormWidget::FlushDueFrames();
    } catch (const RuntimeError& e) {
        // A run-time error is printed and only ends this handler; the program goes on.
        std::fprintf(stderr, "Run-time error %d: %s\n", e.Number(), e.what());
    } catch (const ProgramEnded& e) {
        // The End is stored and every loop is asked to quit; each loop's code then carries it out
        // through RethrowPendingEnd.
        pendingEnd = e.exitCode;
        QuitAllLoops();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Unexpected error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Unexpected error\n");
    }
}

bool EndPending() { return pendingEnd.has_value(); }

void ClearPendingEnd() { pendingEnd.reset(); }

void RethrowPendingEnd() {
    if (!pendingEnd) return;
    const int code = *pendingEnd;
    // Cleared before throwing, so each End is thrown once.
    pendingEnd.reset();
    throw ProgramEnded{code};
}

// Pushes itself as the innermost scope; it is popped again in the destructor.
LoopScope::LoopScope(std::function<void()> quit) : quit_(std::move(quit)), outer_(innermost) {
    innermost = this;
    // A loop started while an end is on its way must not block.
    if (pendingEnd) quit_();
}

LoopScope::~LoopScope() { innermost = outer_; }

void QuitAllLoops() {
    // Quits from the innermost loop outward.
    for (LoopScope* s = innermost; s; s = s->outer_)
        if (s->quit_) s->quit_();
}

FormBusy::FormBusy(Form* f) : form_(f) {
    if (form_) ++busy[form_];
}

FormBusy::~FormBusy() {
    if (!form_) return;
    auto it = busy.find(form_);
    // When the last holder of a doomed form lets go, a reap is scheduled for that form.
    if (it != busy.end() && --it->second == 0) {
        busy.erase(it);
        if (std::find(doomed.begin(), doomed.end(), form_) != doomed.end()) scheduleReap();
    }
}

bool IsBusy(const Form* f) { return busy.count(f) != 0; }

void ForgetForm(const Form* f) {
    // Removes the form from `busy` and `doomed`, so reap will not delete it.
    busy.erase(f);
    doomed.erase(std::remove(doomed.begin(), doomed.end(), f), doomed.end());
}

void RegisterForm(Form* f) { forms.push_back(f); }

void UnregisterForm(Form* f) {
    forms.erase(std::remove(forms.begin(), forms.end(), f), forms.end());
    ForgetForm(f);
}

const std::vector<Form*>& AllForms() { return forms; }

bool AnyFormLoaded() {
    return std::any_of(forms.begin(), forms.end(), [](Form* f) { return f->Loaded(); });
}

void FormUnloaded() {
    // The main loop ends when no loaded form remains.
    if (mainLoopQuit && !AnyFormLoaded()) mainLoopQuit();
}

ControlKey::ControlKey() { ++controlKeyDepth; }
ControlKey::~ControlKey() { --controlKeyDepth; }
int ControlKeyDepth() { return controlKeyDepth; }

void SetMainLoopQuit(std::function<void()> quit) { mainLoopQuit = std::move(quit); }

void DeleteLater(Form* f) {
    // A form already queued is not added again, so it is deleted once.
    if (std::find(doomed.begin(), doomed.end(), f) == doomed.end()) doomed.push_back(f);
    scheduleReap();
}

QWidget* DialogOwner(const QWidget* dialog) {
    // Looks for the innermost running form whose window is visible, skipping the dialog itself.
    // The application's active window is the fallback.
    for (auto it = running.rbegin(); it != running.rend(); ++it) {
        QWidget* w = *it ? (*it)->Widget() : nullptr;
        if (w && w != dialog && w->isVisible()) return w;
    }
    QWidget* active = QApplication::activeWindow();
    return active && active != dialog && active->isVisible() ? active : nullptr;
}

void MakeTransientFor(QWidget* dialog, QWidget* owner) {
    // Creating the native window first means windowHandle returns a window.
    dialog->winId();  // the native window, which carries the tie
    QWindow* window = dialog->windowHandle();
    if (!window) return;
    QWindow* parent = owner ? owner->window()->windowHandle() : nullptr;
    // The transient parent is set only when it differs.
    if (window->transientParent() != parent) window->setTransientParent(parent);
}

ModalOwner::ModalOwner() : owner_(QApplication::activeWindow()) {}

ModalOwner::~ModalOwner() {
    if (owner_ && owner_->isVisible()) owner_->activateWindow();
}

}  // namespace runtime

void DeleteFormLater(std::unique_ptr<Form> f) {
    if (!f) return;
    if (!QCoreApplication::instance()) return;  // no loop will ever run: f goes now
    runtime::DeleteLater(f.release());
}

}  // namespace vb
