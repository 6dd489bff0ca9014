#pragma once
// A desktop picture from outside, for tests of a running saver that need a
// known desktop. Only test builds set it; a shipped saver always takes the
// screen.
#include <QImage>

namespace vb::detail {

// Asked whenever the desktop's picture is taken and no in-process hook
// supplies one; a null image (or a null source, the default) falls through
// to the screen.
using DesktopImageSource = QImage (*)();
void SetDesktopImageSource(DesktopImageSource source);

}  // namespace vb::detail
