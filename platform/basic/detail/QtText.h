#pragma once
// Code page 1252 <-> Unicode, only where text meets the toolkit. Every byte
// goes to a character and back unchanged; the five the code page leaves
// undefined go to the control characters of the same numbers.
#include <QString>

#include "platform/basic/Types.h"

namespace vb {

QString ToQString(const String& s);
String FromQString(const QString& q);
// Whether the code page has a byte for the character (the five bytes it
// leaves undefined count as absent).
bool InCodePage(QChar c);
// Whether the code page has a byte for every character of the text.
bool InCodePage(const QString& s);

}  // namespace vb
