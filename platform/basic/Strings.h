#pragma once
// The language's text functions that count from 1, and the text form of a
// single-precision number.
#include "platform/basic/Types.h"

namespace vb {

// The text without its trailing blanks.
String RTrim(const String& s);

// One-based position of the first `find` in `s` at or after `start`; 0 when
// there is none. An empty `find` gives `start` while it lies within the text
// (or just past an empty one). A start below 1 is error 5.
Long InStr(Long start, const String& s, const String& find);
inline Long InStr(const String& s, const String& find) { return InStr(1, s, find); }

// The `length` characters from one-based position `start`, or all the rest
// when no length is given. A start below 1 or a negative length is error 5;
// a start past the end gives "".
String Mid(const String& s, Long start);
String Mid(const String& s, Long start, Long length);

// A single-precision number as text: the shortest form that reads back as
// the same single, at most seven significant digits, always '.' as the
// decimal point, without a leading blank; exponent form ("1E+08", "1E-05")
// outside the range the plain form covers.
String SingleText(Single v);

}  // namespace vb
