#include "framework/ModuleVariants.h"

namespace saver {

namespace {
// Reached from static registrars: constructed on first use.
ModuleVariants& registered() {
    static ModuleVariants v;
    return v;
}
}  // namespace

void UseModuleVariants(ModuleVariants variants) { registered() = std::move(variants); }

const ModuleVariants& Variants() { return registered(); }

const vb::String& ModuleName() { return registered().moduleName; }

}  // namespace saver
