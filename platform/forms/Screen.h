#pragma once
// The screen's size, in twips as the forms measure.
#include "platform/basic/Types.h"

namespace vb {

namespace Screen {
Long Width();   // twips
Long Height();  // twips
Long TwipsPerPixelX();
Long TwipsPerPixelY();
}  // namespace Screen

namespace hooks {
// Pins the screen's size, so that surfaces and forms have a known size.
void SetScreenSizePixels(int w, int h);
void ClearScreenSize();
}  // namespace hooks

}  // namespace vb
