#pragma once
// The system's message icons, as pictures for picture boxes.
#include <QImage>

namespace vb {

enum class SystemIcon { Exclamation, Critical, Information, Question };
QImage SystemIconImage(SystemIcon icon, int sizePixels = 32);

}  // namespace vb
