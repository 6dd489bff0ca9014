/*
 * A Picture owns its PictureData through a pointer that stays non-null even after a move, and the
 * data's image holds the pixels: null when empty, Format_RGB32 when made by size, or the format
 * PictureOf chose. Colours go in and come out through raster::ToPixel and raster::FromPixel.
 */
#include "platform/drawing/Picture.h"

#include "platform/drawing/detail/MadeImage.h"
#include "platform/drawing/detail/PictureImage.h"
#include "platform/drawing/detail/Raster.h"

namespace vb {

Picture::Picture() : d_(std::make_unique<detail::PictureData>()) {}

Picture::Picture(int width, int height, Long color) : Picture() {
    // A zero or negative side leaves the picture empty rather than failing.
    if (width <= 0 || height <= 0) return;
    d_->image = detail::Made(QImage(width, height, QImage::Format_RGB32));
    d_->image.fill(raster::ToPixel(color));
}

Picture::Picture(const Picture& other) : d_(std::make_unique<detail::PictureData>(*other.d_)) {}
// The source is left holding the fresh empty data, so it still answers Empty and Width.
Picture::Picture(Picture&& other) noexcept : Picture() { std::swap(d_, other.d_); }
Picture& Picture::operator=(const Picture& other) {
    // Only the image is assigned, into the data this object already holds.
    d_->image = other.d_->image;
    return *this;
}
Picture& Picture::operator=(Picture&& other) noexcept {
    std::swap(d_, other.d_);
    return *this;
}
Picture::~Picture() = default;

bool Picture::Empty() const { return d_->image.isNull(); }
int Picture::Width() const { return d_->image.width(); }
int Picture::Height() const { return d_->image.height(); }

Long Picture::Pixel(int x, int y) const {
    if (!d_->image.valid(x, y)) return -1;
    return raster::FromPixel(d_->image.pixel(x, y));
}

void Picture::SetPixel(int x, int y, Long color) {
    if (d_->image.valid(x, y)) d_->image.setPixel(x, y, raster::ToPixel(color));
}

bool operator==(const Picture& a, const Picture& b) { return a.d_->image == b.d_->image; }

namespace detail {
namespace {
bool seeThrough(const QImage& image) {
    if (!image.hasAlphaChannel()) return false;
    // Converted so every pixel reads as a QRgb whatever the source format.
    const QImage argb = Made(image.convertToFormat(QImage::Format_ARGB32));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255) return true;
    }
    return false;
}
}  // namespace

// A null image gives an empty picture; an image with an alpha channel whose pixels are all opaque
// becomes Format_RGB32, and only a truly see-through pixel keeps premultiplied alpha.
Picture PictureOf(const QImage& image) {
    Picture p;
    if (image.isNull()) return p;
    // A picture with see-through parts (an icon) keeps them, so that what
    // it is drawn on shows through there, as around any icon.
    ImageOf(p) = Made(image.convertToFormat(seeThrough(image) ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32));
    return p;
}
}  // namespace detail

}  // namespace vb
