#pragma once
// The process's command line: the arguments after the program name, joined
// by single blanks, as the screen-saver protocol hands them over.
#include "platform/basic/Types.h"

namespace vb {

String Command();
void SetCommandLine(int argc, char** argv);
void SetCommandLine(const String& line);

}  // namespace vb
