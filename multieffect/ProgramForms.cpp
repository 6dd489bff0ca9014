// The multi-effect program's forms, as the framework's start-up reaches them.
#include "framework/Program.h"
#include "multieffect/frmSaver.h"
#include "multieffect/frmSetup.h"

namespace saver::program {

void ShowSaver() { vb::DefaultInstance<multieffect::frmSaver>::Get().Show(); }
void ShowSetup() { vb::DefaultInstance<multieffect::frmSetup>::Get().Show(); }
vb::Form& SetupForm() { return vb::DefaultInstance<multieffect::frmSetup>::Get(); }

}  // namespace saver::program
