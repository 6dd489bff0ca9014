#pragma once
// Text helpers: numeric value of a text, the flag encoding of the settings
// file, case mapping in code page 1252.
#include "platform/basic/Types.h"

namespace vb {

// The leading number of a text: blanks skipped, sign, digits, a decimal
// point and an exponent; no number gives 0. The decimal point is always '.'.
double Val(const String& s);

// A flag as stored in the settings file: written as "1" or "0" (the absolute
// value), read back as the negated numeric value as a 16-bit integer.
String FlagText(Boolean b);
Integer FlagValue(const String& s);

// Plain decimal text of a whole number, "-" when negative.
String Str(long long n);

String LCase(const String& s);
String UCase(const String& s);
String Trim(const String& s);
bool Contains(const String& haystack, const String& needle);

inline constexpr char CR_LF[] = "\r\n";

}  // namespace vb
