// Making, growing and copying a surface's images.
#include "platform/drawing/detail/SurfaceImages.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>

#include "platform/drawing/detail/MadeImage.h"

namespace vb::detail {

// A screen-sized image is megabytes that are all touched at once: asking
// for large pages turns thousands of page faults (costly in a virtual
// machine) into a handful.
QImage NewImage(int w, int h) {
    constexpr size_t kLargePage = size_t{2} << 20;
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * sizeof(QRgb);
    if (bytes < kLargePage) return Made(QImage(w, h, QImage::Format_RGB32));
    const size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void* p = std::aligned_alloc(kLargePage, rounded);
    if (!p) return Made(QImage(w, h, QImage::Format_RGB32));
    ::madvise(p, rounded, MADV_HUGEPAGE);
    QImage img(static_cast<uchar*>(p), w, h, static_cast<qsizetype>(w) * static_cast<qsizetype>(sizeof(QRgb)),
               QImage::Format_RGB32, [](void* data) { std::free(data); }, p);
    // Qt refuses rows too long for it without taking the memory along.
    if (img.isNull()) std::free(p);
    return Made(std::move(img));
}

void CopyRows(const QImage& from, QImage& to, const QRect& r) {
    const QRect c = r & from.rect() & to.rect();
    if (c.isEmpty()) return;
    const size_t bytes = static_cast<size_t>(c.width()) * sizeof(QRgb);
    for (int y = c.top(); y <= c.bottom(); ++y)
        std::memcpy(to.scanLine(y) + c.left() * sizeof(QRgb), from.constScanLine(y) + c.left() * sizeof(QRgb), bytes);
}

void CopyRows(const BackingImage& from, QImage& to, const QRect& r) {
    if (from.made()) {
        CopyRows(from.madePixels(), to, r);
        return;
    }
    const QRect c = r & from.rect() & to.rect();
    for (int y = c.top(); y <= c.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(to.scanLine(y));
        std::fill(row + c.left(), row + c.right() + 1, from.blank());
    }
}

QImage& BackingImage::pixels() {
    if (image_.isNull() && !size_.isEmpty()) {
        image_ = NewImage(size_.width(), size_.height());
        image_.fill(blank_);
    }
    return image_;
}

void BackingImage::resize(QSize size) {
    if (size.isEmpty()) size = QSize(0, 0);
    if (size == size_) return;
    // Still one colour: it grows with that colour, so there is nothing to make.
    if (image_.isNull() || size.isEmpty()) {
        image_ = QImage();
        size_ = size;
        return;
    }
    QImage img = NewImage(size.width(), size.height());
    const int keepW = std::min(image_.width(), size.width()), keepH = std::min(image_.height(), size.height());
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        int x = 0;
        if (y < keepH) {
            std::memcpy(row, image_.constScanLine(y), static_cast<size_t>(keepW) * sizeof(QRgb));
            x = keepW;
        }
        std::fill(row + x, row + size.width(), blank_);
    }
    image_ = std::move(img);
    size_ = size;
}

void BackingImage::fill(QRgb p) {
    blank_ = p;
    // Pixels once made are kept: a saver that clears and draws again would
    // otherwise pay for fresh pages every time.
    if (!image_.isNull()) image_.fill(p);
}

}  // namespace vb::detail
