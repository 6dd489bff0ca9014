/*
 * Runs a procedure's body inside try/catch and turns a RuntimeError or bad_alloc into an error
 * number that goes to a handler. Any other exception passes through. The handlers either report
 * and quit, report and unload the form, report and go on, or stay silent. An RAII counter,
 * ErrorEnding, marks the span in which an error is ending the run. EndStatus reads that counter to
 * choose the exit status.
 */
#include "framework/ErrorTraps.h"

#include <new>

#include "framework/Saver.h"
#include "platform/basic/Errors.h"
#include "platform/basic/Text.h"
#include "platform/forms/App.h"
#include "platform/forms/Form.h"

namespace saver {

vb::String indexed(const char* name, vb::Integer index) { return vb::String(name) + "(" + vb::Str(index) + ")"; }

// Returns true only when the body finishes. The handler runs after the catch block has ended, so
// an exception it throws is not caught here.
bool trap(const std::function<void()>& body, const std::function<void(vb::Integer)>& onError) {
    vb::Integer number = 0;
    try {
        body();
        return true;
    } catch (const vb::RuntimeError& e) {
        number = static_cast<vb::Integer>(e.Number());
    } catch (const std::bad_alloc&) {
        number = vb::err::OutOfMemory;
    }
    onError(number);
    return false;
}

namespace {
// How many error ends are on the stack. Only the end itself is inside one:
// the report's box comes before it, so a normal end the user makes while
// the box is open stays a success.
int errorEnds = 0;

// It cannot be copied, so each increment is matched by exactly one decrement when the scope ends,
// even if the end throws.
struct ErrorEnding {
    ErrorEnding() { ++errorEnds; }
    ~ErrorEnding() { --errorEnds; }
    ErrorEnding(const ErrorEnding&) = delete;
    ErrorEnding& operator=(const ErrorEnding&) = delete;
};
}  // namespace

int EndStatus() { return errorEnds > 0 ? ErrorExitStatus : 0; }

void QuitOnError() {
    // The counter is raised before Quit, so any end reached inside Quit reports ErrorExitStatus.
    const ErrorEnding ending;
    Quit(vb::False);
}

void UnloadOnError(vb::Form& form) {
    const ErrorEnding ending;
    ignoreErrors([&] { form.Unload(); });
    if (vb::Forms::Count() == 0) vb::End(ErrorExitStatus);
}

void trapAbort(const vb::String& proc, const vb::String& module, const std::function<void()>& body) {
    trap(body, [&](vb::Integer n) {
        // The report comes before QuitOnError, so while its box is open the counter is still zero.
        ReportError(proc, module, "Aborting...", n);
        QuitOnError();
    });
}

void trapClose(const vb::String& proc, const vb::String& module, vb::Form& form, const std::function<void()>& body) {
    trap(body, [&](vb::Integer n) {
        ReportError(proc, module, "", n);
        UnloadOnError(form);
    });
}

void ignoreErrors(const std::function<void()>& body) {
    trap(body, [](vb::Integer) {});
}

// Returning *this lets steps chain, as r(a)(b)(c). Each one runs whether or not the previous step
// failed.
ResumeNext& ResumeNext::operator()(const std::function<void()>& step) {
    Ran(step);
    return *this;
}

bool ResumeNext::Ran(const std::function<void()>& step) {
    return trap(step, [&](vb::Integer n) { ReportError(proc_, module_, "Attempting to resume...", n); });
}

}  // namespace saver
