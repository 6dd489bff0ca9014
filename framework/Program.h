#pragma once
// What each program gives the framework: its saver window and its settings
// dialog, reached through their default instances. Each program library
// defines these three functions, so a deliverable links exactly one program
// and the framework never includes program code.
namespace vb {
class Form;
}

namespace saver::program {
void ShowSaver();        // frmSaver, modeless
void ShowSetup();        // frmSetup, modeless
vb::Form& SetupForm();   // frmSetup's default instance (loaded on first use)
}  // namespace saver::program
