#pragma once
// The running program as the forms see it: its folder, and the help file
// that F1 opens.
#include "platform/basic/Types.h"

namespace vb::Application {

// The folder of the program file, without a trailing separator.
String Path();
// The help file F1 shows ("" for none): in a form, F1 opens it at the help
// context of the control with the focus, at its contents for context 0.
const String& HelpFile();
void HelpFile(const String& path);

}  // namespace vb::Application
