// The store is tested before the program has forms of its own.
#include "framework/Program.h"
#include "platform/basic/Errors.h"

namespace saver::program {
void ShowSaver() {}
void ShowSetup() {}
vb::Form& SetupForm() { vb::Raise(vb::err::InvalidProcedureCall); }
}  // namespace saver::program
