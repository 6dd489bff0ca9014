#include "platform/drawing/detail/ShownImage.h"

#include "platform/drawing/detail/MadeImage.h"

namespace vb::detail {

namespace {
// Set before main by whoever installs it, so read without a lock.
constinit ShownImageMaker installed = nullptr;
}  // namespace

void SetShownImageMaker(ShownImageMaker make) { installed = make; }

QImage NewShownImage(int w, int h) {
    return Made(installed ? installed(w, h) : QImage(w, h, QImage::Format_RGB32));
}

}  // namespace vb::detail
