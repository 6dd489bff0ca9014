#pragma once
// A picture's pixels are a QImage inside the layer: RGB32, or premultiplied
// ARGB32 for a picture with see-through parts (an icon).
#include <QImage>

#include "platform/drawing/Picture.h"

namespace vb::detail {

struct PictureData {
    QImage image;
    static QImage& Of(Picture& p) { return p.d_->image; }
    static const QImage& Of(const Picture& p) { return p.d_->image; }
};

inline QImage& ImageOf(Picture& p) { return PictureData::Of(p); }
inline const QImage& ImageOf(const Picture& p) { return PictureData::Of(p); }
// Any format is turned into RGB32, or premultiplied ARGB32 when some pixel
// is not fully opaque.
Picture PictureOf(const QImage& image);

}  // namespace vb::detail
