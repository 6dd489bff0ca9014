#pragma once
// The size of the screen in pixels, as the forms layer sees it: the primary
// screen when an application exists, else 1920 x 1080. Tests and benchmarks
// pin it with an override so that surfaces have a known size.
#include <QSize>
#include <optional>

namespace vb {

QSize ScreenSizePixels();
// nullopt goes back to the real screen.
void SetScreenSizeOverride(std::optional<QSize> size);

}  // namespace vb
