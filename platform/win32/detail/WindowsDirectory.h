#pragma once
// Inside the win32 layer: making the stand-in Windows directory exist.
#include <string>

namespace vb::detail {

// Creates the project's configuration directory when it is the stand-in in
// use ($WINDIR unset). A directory named by $WINDIR is never created: a
// wrong $WINDIR is an error the caller sees. Returns false on failure.
bool CreateWindowsDirectory();

}  // namespace vb::detail
