#pragma once
// Activating and typing into the program's own windows by their titles.
// Only windows of this process are reached (its forms and its help viewer),
// never another program's, and the keys never pass through the system's
// input: they are handed to the window as if typed there.
#include "platform/basic/Types.h"

namespace vb {

// Makes the program's window with this title (case ignored) the active one,
// the window SendKeys types into. No such window: error 5.
void AppActivate(const String& title);

// Types a key string into the active window of the program (or its open
// menu): letters as themselves, "~" Enter, "+" Shift, "^" Ctrl and "%" Alt
// on the next key or on a group in parentheses, names in braces ("{ESC}",
// "{F1}", "{ENTER}", "{TAB}", "{UP}", "{DEL}", ... and "{+}" for a plus),
// and "{X n}" for n times X. A malformed string is error 5 and types
// nothing. With wait, the keys' handling has run when it returns.
void SendKeys(const String& keys, Boolean wait = False);

}  // namespace vb
