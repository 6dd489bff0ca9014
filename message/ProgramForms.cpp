// The message program's forms and module, as the framework reaches them.
#include "framework/ModuleVariants.h"
#include "framework/Program.h"
#include "message/Message.h"
#include "message/frmSaver.h"
#include "message/frmSetup.h"

namespace saver::program {

void ShowSaver() { vb::DefaultInstance<message::frmSaver>::Get().Show(); }
void ShowSetup() { vb::DefaultInstance<message::frmSetup>::Get().Show(); }
vb::Form& SetupForm() { return vb::DefaultInstance<message::frmSetup>::Get(); }

}  // namespace saver::program

namespace {
// Module message takes module saver's place for Main, Quit and ReportError
// before anything runs.
const bool registered = [] {
    saver::UseModuleVariants({"message", message::Main, message::Quit, message::ReportError});
    return true;
}();
}  // namespace
