#pragma once
// A program whose own module takes the place of module saver for Main, Quit
// and ReportError registers its variants here, from a static registrar in the
// program's hooks, so they are in place before main runs. The framework's
// procedures of those names then hand over to them, so every caller (the
// framework's forms and handlers included) reaches the program's variant.
// A program that registers nothing runs on the framework's own.
#include <functional>

#include "platform/basic/Types.h"

namespace saver {

struct ModuleVariants {
    // The name the framework's own procedures report as their module.
    vb::String moduleName = "saver";
    std::function<void()> main;
    std::function<void(vb::Boolean CheckPassword)> quit;
    std::function<void(const vb::String& ProcName, const vb::String& ModuleName, const vb::String& Action,
                       vb::Integer ErrNumber)>
        reportError;
};

void UseModuleVariants(ModuleVariants variants);
const ModuleVariants& Variants();
// "saver", or the module of the program that took its place.
const vb::String& ModuleName();

}  // namespace saver
