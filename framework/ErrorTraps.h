#pragma once
// The ways a procedure goes on after a run-time error, written once: the
// caller says which at its top and hands over its body.
#include <functional>

#include "platform/basic/Types.h"

namespace vb {
class Form;
}

namespace saver {

// "aTimers_Timer(0)": the name an array handler reports.
vb::String indexed(const char* name, vb::Integer index);

// Runs body; calls onError with the error number of a run-time error that
// escapes it (out of memory counts as error 7). ProgramEnded passes through.
bool trap(const std::function<void()>& body, const std::function<void(vb::Integer)>& onError);

// Report and abort: "Aborting...", then Quit without the password check.
// The process, when that ends it, exits with ErrorExitStatus.
void trapAbort(const vb::String& proc, const vb::String& module, const std::function<void()>& body);

// Report and close: an empty action line, then the form unloads itself
// (UnloadOnError).
void trapClose(const vb::String& proc, const vb::String& module, vb::Form& form, const std::function<void()>& body);

// An end of the process that an error causes tells whatever started the
// program (a screen-saver daemon, a script) that it failed; every other end
// is a success, also after a report that let the program go on.
inline constexpr int ErrorExitStatus = 1;
// The status an end of the process has now: ErrorExitStatus while an error
// is ending the run (inside QuitOnError or UnloadOnError), else 0. Quit ends
// with it.
int EndStatus();
// Quit without the password check, after an error was reported.
void QuitOnError();
// An error handler closing its form: the form unloads (errors ignored) and,
// when no form is left, which would end the program, the process ends with
// ErrorExitStatus.
void UnloadOnError(vb::Form& form);

// Errors ignored: the body stops at the error and the caller goes on.
void ignoreErrors(const std::function<void()>& body);

// Report and resume: each step runs; a step that fails is reported with
// "Attempting to resume..." and the next one runs.
class ResumeNext {
public:
    ResumeNext(vb::String proc, vb::String module) : proc_(std::move(proc)), module_(std::move(module)) {}
    ResumeNext& operator()(const std::function<void()>& step);
    // The same, telling whether the step ended without an error.
    bool Ran(const std::function<void()>& step);

private:
    vb::String proc_, module_;
};

// Errors ignored statement by statement (each step runs whatever the last did).
class IgnoreEach {
public:
    IgnoreEach& operator()(const std::function<void()>& step) {
        ignoreErrors(step);
        return *this;
    }
};

}  // namespace saver
