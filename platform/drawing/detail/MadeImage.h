#pragma once
// Qt gives back a null image, with a warning, where it cannot make one; the
// layer's callers would write to its null bits. Every image the layer makes
// passes through here instead, so a program that asks for more than memory
// holds gets the runtime's out-of-memory error.
#include <QImage>

#include "platform/basic/Errors.h"

namespace vb::detail {

// `image` was asked for at a size that is not empty.
inline QImage Made(QImage image) {
    if (image.isNull()) Raise(err::OutOfMemory);
    return image;
}

}  // namespace vb::detail
