// The kaleidoscope program's forms, as the framework's start-up reaches them.
#include "framework/Program.h"
#include "kaleidoscope/frmSaver.h"
#include "kaleidoscope/frmSetup.h"

namespace saver::program {

void ShowSaver() { vb::DefaultInstance<kaleidoscope::frmSaver>::Get().Show(); }
void ShowSetup() { vb::DefaultInstance<kaleidoscope::frmSetup>::Get().Show(); }
vb::Form& SetupForm() { return vb::DefaultInstance<kaleidoscope::frmSetup>::Get(); }

}  // namespace saver::program
