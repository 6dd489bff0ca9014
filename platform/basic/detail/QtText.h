#pragma once
// Code page 1252 <-> Unicode, only where text meets the toolkit.
#include <QString>

#include "platform/basic/Types.h"

namespace vb {

QString ToQString(const String& s);
String FromQString(const QString& q);

}  // namespace vb
