#pragma once
// A form's font description as the toolkit's font.
#include <QFont>

#include "platform/drawing/Font.h"

namespace vb {

// Maps the classic face names onto what the machine has.
QFont ToQFont(const FontSpec& f);

}  // namespace vb
