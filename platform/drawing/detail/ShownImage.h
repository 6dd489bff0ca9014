#pragma once
// Where the image a window shows is made. Drawing knows nothing of the
// display: the forms, which show surfaces on it, install a maker that puts
// the pixels in memory the X server can read itself. Without one a shown
// image is ordinary memory.
#include <QImage>

namespace vb::detail {

// A w x h Format_RGB32 image, each row exactly w pixels; a null image where
// it cannot be made, which NewShownImage raises as the out-of-memory error.
using ShownImageMaker = QImage (*)(int w, int h);
void SetShownImageMaker(ShownImageMaker make);
QImage NewShownImage(int w, int h);

}  // namespace vb::detail
