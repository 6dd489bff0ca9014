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
void trapAbort(const vb::String& proc, const vb::String& module, const std::function<void()>& body);

// Report and close: an empty action line, then the form unloads itself.
void trapClose(const vb::String& proc, const vb::String& module, vb::Form& form, const std::function<void()>& body);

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
