#include "framework/ErrorTraps.h"

#include <new>

#include "framework/Saver.h"
#include "platform/basic/Errors.h"
#include "platform/basic/Text.h"
#include "platform/forms/Form.h"

namespace saver {

vb::String indexed(const char* name, vb::Integer index) { return vb::String(name) + "(" + vb::Str(index) + ")"; }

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

void trapAbort(const vb::String& proc, const vb::String& module, const std::function<void()>& body) {
    trap(body, [&](vb::Integer n) {
        ReportError(proc, module, "Aborting...", n);
        Quit(vb::False);
    });
}

void trapClose(const vb::String& proc, const vb::String& module, vb::Form& form, const std::function<void()>& body) {
    trap(body, [&](vb::Integer n) {
        ReportError(proc, module, "", n);
        ignoreErrors([&] { form.Unload(); });
    });
}

void ignoreErrors(const std::function<void()>& body) {
    trap(body, [](vb::Integer) {});
}

ResumeNext& ResumeNext::operator()(const std::function<void()>& step) {
    Ran(step);
    return *this;
}

bool ResumeNext::Ran(const std::function<void()>& step) {
    return trap(step, [&](vb::Integer n) { ReportError(proc_, module_, "Attempting to resume...", n); });
}

}  // namespace saver
