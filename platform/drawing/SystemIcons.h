#pragma once
// The system's message icons, as pictures for picture boxes.
#include "platform/drawing/Picture.h"

namespace vb {

enum class SystemIcon { Exclamation, Critical, Information, Question };
Picture SystemIconImage(SystemIcon icon, int sizePixels = 32);

}  // namespace vb
