// The trails-and-worms program's forms, as the framework's start-up reaches them.
#include "framework/Program.h"
#include "trailsworms/frmSaver.h"
#include "trailsworms/frmSetup.h"

namespace saver::program {

void ShowSaver() { vb::DefaultInstance<trailsworms::frmSaver>::Get().Show(); }
void ShowSetup() { vb::DefaultInstance<trailsworms::frmSetup>::Get().Show(); }
vb::Form& SetupForm() { return vb::DefaultInstance<trailsworms::frmSetup>::Get(); }

}  // namespace saver::program
