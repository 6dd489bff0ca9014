#pragma once
// The current date as text, from a clock that tests can set.
#include "platform/basic/Types.h"

namespace vb {

// "mm-dd-yyyy".
String DateText();

namespace hooks {
void SetDate(int year, int month, int day);
void ClearDate();
}  // namespace hooks

}  // namespace vb
