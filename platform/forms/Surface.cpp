// The surface's images, properties, scale and change tracking. The drawing
// primitives live in SurfaceDraw.cpp, text in SurfaceText.cpp.
#include "platform/forms/Surface.h"

#include <algorithm>
#include <cstring>

#include "platform/basic/Errors.h"
#include "platform/forms/detail/Raster.h"
#include "platform/forms/detail/ScreenSize.h"
#include "platform/forms/detail/SurfaceImages.h"

namespace vb {

namespace {
// Scale units per pixel of the fixed modes (index = ScaleMode); 96 pixels an inch.
constexpr double kUnitsPerPixelX[8] = {1, TwipsPerPixel, 0.75, 1, 1.0 / 8, 1.0 / 96, 25.4 / 96, 2.54 / 96};
// The two rows differ only at index 4 (1/8 unit a pixel across, 1/16 down).
constexpr double kUnitsPerPixelY[8] = {1, TwipsPerPixel, 0.75, 1, 1.0 / 16, 1.0 / 96, 25.4 / 96, 2.54 / 96};

// A region of many small rects costs more to grow than it saves in
// painting; past this many the region folds into its bounding rect.
constexpr int kMaxDirtyRects = 16;

// Copies row by row because images of different widths have different line strides; the rect is
// first clipped to both images, and each pixel is taken as 4 bytes.
void copyRows(const QImage& from, QImage& to, const QRect& r) {
    const QRect c = r & from.rect() & to.rect();
    if (c.isEmpty()) return;
    const size_t bytes = static_cast<size_t>(c.width()) * sizeof(QRgb);
    for (int y = c.top(); y <= c.bottom(); ++y)
        std::memcpy(to.scanLine(y) + c.left() * sizeof(QRgb), from.constScanLine(y) + c.left() * sizeof(QRgb), bytes);
}
}  // namespace

// Images start at screen size, so client sizes up to it need no regrowth.
Surface::Surface() : images_(std::make_unique<detail::SurfaceImages>()) {
    const QSize s = ScreenSizePixels();
    ensureSize(s.width(), s.height());
}

Surface::~Surface() { detail::UnregisterDC(*this); }

// Grows only: each side becomes the larger of old and asked, new area takes the back colour, and
// old pixels stay at the top left. Both images grow together, which the whole-buffer copy in Cls
// relies on.
void Surface::ensureSize(int w, int h) {
    const int nw = std::max(w, images_->persistent.width());
    const int nh = std::max(h, images_->persistent.height());
    if (nw == images_->persistent.width() && nh == images_->persistent.height()) return;
    const QRgb back = raster::ToPixel(NormalColor(backColor_));
    for (QImage* img : {&images_->persistent, &images_->shown}) {
        QImage grown(nw, nh, QImage::Format_RGB32);
        grown.fill(back);
        if (!img->isNull()) copyRows(*img, grown, img->rect());
        *img = std::move(grown);
    }
}

void Surface::SetClientSizePixels(int w, int h) {
    clientW_ = std::max(0, w);
    clientH_ = std::max(0, h);
    ensureSize(clientW_, clientH_);
    if (scaleMode_ == vbUser) {
        // A user system keeps its extent: the units stretch with the area.
        const int aw = clientW_ > 0 ? clientW_ : images_->persistent.width();
        const int ah = clientH_ > 0 ? clientH_ : images_->persistent.height();
        unitsPerPixelX_ = userW_ / aw;
        unitsPerPixelY_ = userH_ / ah;
    }
}

void Surface::AutoRedraw(Boolean on) { autoRedraw_ = on ? True : False; }

// Filling both images erases every drawing, and the whole client area is reported changed.
void Surface::BackColor(Long c) {
    backColor_ = c;
    const QRgb p = raster::ToPixel(NormalColor(c));
    images_->persistent.fill(p);
    images_->shown.fill(p);
    detail::ChangedAll(*this);
}

void Surface::DrawWidth(Integer w) {
    // Out-of-range values raise before storing, so the old value stays.
    if (w < 1) Raise(err::InvalidPropertyValue);
    drawWidth_ = w;
}

void Surface::DrawMode(Integer m) {
    if (m < vbBlackness || m > vbWhiteness) Raise(err::InvalidPropertyValue);
    drawMode_ = m;
}

void Surface::FillStyle(Integer s) {
    if (s < 0 || s > 7) Raise(err::InvalidPropertyValue);
    fillStyle_ = s;
}

// ---- Scale -----------------------------------------------------------------

void Surface::ScaleMode(Integer m) {
    if (m < 0 || m > 7) Raise(err::InvalidPropertyValue);
    // Switching to user mode keeps the present extent and origin, so coordinates do not move.
    if (m == vbUser) {
        const double w = ScaleWidth(), h = ScaleHeight();
        scaleMode_ = vbUser;
        if (w != 0 && h != 0) {
            userW_ = w;
            userH_ = h;
        } else {
            // No area yet: keep the units as they are.
            userW_ = unitsPerPixelX_ * images_->persistent.width();
            userH_ = unitsPerPixelY_ * images_->persistent.height();
        }
        return;
    }
    // A fixed mode resets the origin to 0 and takes its units from the table, which the range
    // check keeps m inside.
    scaleMode_ = m;
    scaleLeft_ = scaleTop_ = 0;
    unitsPerPixelX_ = kUnitsPerPixelX[m];
    unitsPerPixelY_ = kUnitsPerPixelY[m];
}

void Surface::Scale(Single x1, Single y1, Single x2, Single y2) {
    // A zero extent would make the units per pixel 0, and the pixel conversions divide by them.
    if (x1 == x2 || y1 == y2) Raise(err::InvalidProcedureCall);
    scaleMode_ = vbUser;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    // Extents may be negative: Scale(0, 100, 100, 0) gives userH_ = -100, so y grows upward.
    userW_ = static_cast<double>(x2) - x1;
    userH_ = static_cast<double>(y2) - y1;
    SetClientSizePixels(clientW_, clientH_);
}

void Surface::Scale() { ScaleMode(vbTwips); }

Single Surface::ScaleWidth() const {
    // For example, 640 pixels in points is 640 × 0.75 = 480.
    return static_cast<Single>(scaleMode_ == vbUser ? userW_ : clientW_ * unitsPerPixelX_);
}

Single Surface::ScaleHeight() const {
    return static_cast<Single>(scaleMode_ == vbUser ? userH_ : clientH_ * unitsPerPixelY_);
}

// With Scale(0, 0, 100, 100) on 200 pixels, x = 50 maps to (50 - 0) / 0.5 = 100 pixels; the From
// functions invert this.
double Surface::ToPixelX(double x) const { return (x - scaleLeft_) / unitsPerPixelX_; }
double Surface::ToPixelY(double y) const { return (y - scaleTop_) / unitsPerPixelY_; }
double Surface::FromPixelX(double px) const { return scaleLeft_ + px * unitsPerPixelX_; }
double Surface::FromPixelY(double py) const { return scaleTop_ + py * unitsPerPixelY_; }

// ---- Clearing and change tracking -------------------------------------------

void Surface::Cls() {
    // Without AutoRedraw the persistent image is kept, and copying it over the shown one brings
    // back what it holds; the current point returns to 0, 0.
    if (autoRedraw_) images_->persistent.fill(raster::ToPixel(NormalColor(backColor_)));
    std::memcpy(images_->shown.bits(), images_->persistent.constBits(), static_cast<size_t>(images_->persistent.sizeInBytes()));
    curX_ = curY_ = 0;
    detail::ChangedAll(*this);
}

// -1 picks the fore colour.
std::uint32_t Surface::penPixel(Long c) const { return raster::ToPixel(NormalColor(c == -1 ? foreColor_ : c)); }

namespace detail {

SurfaceImages& ImagesOf(Surface& s) { return *s.images_; }
const SurfaceImages& ImagesOf(const Surface& s) { return *s.images_; }

// With AutoRedraw, drawing goes to the persistent image; otherwise it goes straight to the shown
// one.
QImage& Target(Surface& s) { return s.AutoRedraw() ? ImagesOf(s).persistent : ImagesOf(s).shown; }

void Changed(Surface& s, const QRect& pixels) {
    // Clipped to the client area, not the images, which may be larger.
    const QRect r = pixels & QRect(0, 0, s.ClientWidthPixels(), s.ClientHeightPixels());
    if (r.isEmpty()) return;
    QRegion& dirty = ImagesOf(s).dirty;
    // Past kMaxDirtyRects the region becomes its bounding rect before the new rect joins.
    if (dirty.rectCount() >= kMaxDirtyRects) dirty = dirty.boundingRect();
    dirty += r;
    // onDirty fires on every non-empty change.
    if (s.onDirty) s.onDirty();
}

void ChangedAll(Surface& s) { Changed(s, QRect(0, 0, s.ClientWidthPixels(), s.ClientHeightPixels())); }

void CopyPersistentToShown(Surface& s, const QRect& pixels) {
    copyRows(ImagesOf(s).persistent, ImagesOf(s).shown, pixels);
}

// Swapping leaves an empty region behind, so each change is handed out once.
QRegion TakeDirty(Surface& s) {
    QRegion r;
    r.swap(ImagesOf(s).dirty);
    return r;
}

}  // namespace detail

}  // namespace vb
