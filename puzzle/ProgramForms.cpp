// The puzzle program's forms, as the framework's start-up reaches them.
#include "framework/Program.h"
#include "puzzle/frmSaver.h"
#include "puzzle/frmSetup.h"

namespace saver::program {

void ShowSaver() { vb::DefaultInstance<puzzle::frmSaver>::Get().Show(); }
void ShowSetup() { vb::DefaultInstance<puzzle::frmSetup>::Get().Show(); }
vb::Form& SetupForm() { return vb::DefaultInstance<puzzle::frmSetup>::Get(); }

}  // namespace saver::program
