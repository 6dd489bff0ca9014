// The surface's images, properties, scale and change tracking. The drawing
// primitives live in SurfaceDraw.cpp, text in SurfaceText.cpp.
#include "platform/drawing/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>

#include "platform/basic/Errors.h"
#include "platform/drawing/detail/Raster.h"
#include "platform/drawing/detail/ShownImage.h"
#include "platform/drawing/detail/SurfaceImages.h"

namespace vb {

namespace {
// Scale units per pixel of the fixed modes (index = ScaleMode); 96 pixels an inch.
constexpr double kUnitsPerPixelX[8] = {1, TwipsPerPixel, 0.75, 1, 1.0 / 8, 1.0 / 96, 25.4 / 96, 2.54 / 96};
constexpr double kUnitsPerPixelY[8] = {1, TwipsPerPixel, 0.75, 1, 1.0 / 16, 1.0 / 96, 25.4 / 96, 2.54 / 96};

// Length of a line's piece, along its longer axis, that one changed rect
// covers: shorter pieces hug a diagonal more closely, in more rects.
constexpr int kBandPiece = 16;

}  // namespace

Surface::Surface() : images_(std::make_unique<detail::SurfaceImages>()) {
    images_->persistent.fill(raster::ToPixel(NormalColor(backColor_)));
}

Surface::~Surface() { detail::UnregisterDC(*this); }

namespace {
// What the window shows at its new size: what fits of the old image; beyond
// it what the backing image holds there, or will hold once grown to cover
// it (its background colour). Every pixel is written once.
QImage resizedShown(const QImage& old, int w, int h, const detail::BackingImage& under, bool shared) {
    if (w <= 0 || h <= 0) return QImage();
    QImage img = shared ? detail::NewShownImage(w, h) : detail::NewImage(w, h);
    const int oldW = std::min(old.width(), w), oldH = std::min(old.height(), h);
    const int underW = std::min(under.size().width(), w), underH = under.size().height();
    const QImage* underPixels = under.made() ? &under.madePixels() : nullptr;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        int x = 0;
        if (y < oldH && oldW > 0) {
            std::memcpy(row, old.constScanLine(y), static_cast<size_t>(oldW) * sizeof(QRgb));
            x = oldW;
        }
        if (y < underH && x < underW) {
            if (underPixels)
                std::memcpy(row + x, underPixels->constScanLine(y) + x * sizeof(QRgb),
                            static_cast<size_t>(underW - x) * sizeof(QRgb));
            else
                std::fill(row + x, row + underW, under.blank());
            x = underW;
        }
        std::fill(row + x, row + w, under.blank());
    }
    return img;
}
}  // namespace

void Surface::fitImages(int clientW, int clientH, int reserveW, int reserveH) {
    detail::SurfaceImages& im = *images_;
    // What the window shows covers its area only; where it grows, the
    // backing image shows, as a repaint would show it. Both images are made
    // before either changes: one that cannot be made leaves the surface as
    // it was.
    const bool reshow = clientW != im.shown.width() || clientH != im.shown.height();
    QImage shown;
    if (reshow) shown = resizedShown(im.shown, clientW, clientH, im.persistent, im.onScreen);
    im.persistent.resize(QSize(std::max(clientW, reserveW), std::max(clientH, reserveH)));
    if (reshow) im.shown = std::move(shown);
    clientW_ = clientW;
    clientH_ = clientH;
    reserveW_ = reserveW;
    reserveH_ = reserveH;
}

void Surface::SetClientSizePixels(int w, int h) {
    fitImages(std::max(0, w), std::max(0, h), reserveW_, reserveH_);
    if (scaleMode_ == vbUser) {
        // A user system keeps its extent: the units stretch with the area.
        const int aw = clientW_ > 0 ? clientW_ : images_->persistent.size().width();
        const int ah = clientH_ > 0 ? clientH_ : images_->persistent.size().height();
        if (aw > 0 && ah > 0) {
            unitsPerPixelX_ = userW_ / aw;
            unitsPerPixelY_ = userH_ / ah;
        }
    }
}

void Surface::ReserveSizePixels(int w, int h) { fitImages(clientW_, clientH_, std::max(0, w), std::max(0, h)); }

void Surface::AutoRedraw(Boolean on) { autoRedraw_ = on ? True : False; }

void Surface::BackColor(Long c) {
    backColor_ = c;
    const QRgb p = raster::ToPixel(NormalColor(c));
    images_->persistent.fill(p);
    images_->shown.fill(p);
    detail::ChangedAll(*this);
}

void Surface::DrawWidth(Integer w) {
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
    if (m == vbUser) {
        const double w = ScaleWidth(), h = ScaleHeight();
        scaleMode_ = vbUser;
        if (w != 0 && h != 0) {
            userW_ = w;
            userH_ = h;
        } else {
            // No area yet: keep the units as they are.
            userW_ = unitsPerPixelX_ * images_->persistent.size().width();
            userH_ = unitsPerPixelY_ * images_->persistent.size().height();
        }
        return;
    }
    scaleMode_ = m;
    scaleLeft_ = scaleTop_ = 0;
    unitsPerPixelX_ = kUnitsPerPixelX[m];
    unitsPerPixelY_ = kUnitsPerPixelY[m];
}

void Surface::Scale(Single x1, Single y1, Single x2, Single y2) {
    if (x1 == x2 || y1 == y2) Raise(err::InvalidProcedureCall);
    scaleMode_ = vbUser;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    userW_ = static_cast<double>(x2) - x1;
    userH_ = static_cast<double>(y2) - y1;
    SetClientSizePixels(clientW_, clientH_);
}

void Surface::Scale() { ScaleMode(vbTwips); }

Single Surface::ScaleWidth() const {
    return static_cast<Single>(scaleMode_ == vbUser ? userW_ : clientW_ * unitsPerPixelX_);
}

Single Surface::ScaleHeight() const {
    return static_cast<Single>(scaleMode_ == vbUser ? userH_ : clientH_ * unitsPerPixelY_);
}

double Surface::ToPixelX(double x) const { return (x - scaleLeft_) / unitsPerPixelX_; }
double Surface::ToPixelY(double y) const { return (y - scaleTop_) / unitsPerPixelY_; }
double Surface::FromPixelX(double px) const { return scaleLeft_ + px * unitsPerPixelX_; }
double Surface::FromPixelY(double py) const { return scaleTop_ + py * unitsPerPixelY_; }

// ---- Clearing and change tracking -------------------------------------------

void Surface::Cls() {
    detail::BackingImage& backing = images_->persistent;
    if (autoRedraw_) backing.fill(raster::ToPixel(NormalColor(backColor_)));
    if (backing.made() && images_->shown.size() == backing.size()) {
        // One copy of the whole; made pixels are never an empty image.
        std::memcpy(images_->shown.bits(), backing.madePixels().constBits(),
                    static_cast<size_t>(backing.madePixels().sizeInBytes()));
    } else {
        detail::CopyRows(backing, images_->shown, images_->shown.rect());
    }
    curX_ = curY_ = 0;
    detail::ChangedAll(*this);
}

std::uint32_t Surface::penPixel(Long c) const { return raster::ToPixel(NormalColor(c == -1 ? foreColor_ : c)); }

namespace detail {

SurfaceImages& ImagesOf(Surface& s) { return *s.images_; }
const SurfaceImages& ImagesOf(const Surface& s) { return *s.images_; }

QImage& Target(Surface& s) { return s.AutoRedraw() ? ImagesOf(s).persistent.pixels() : ImagesOf(s).shown; }

namespace {
bool addDirty(Surface& s, const QRect& pixels) {
    const QSize area(s.ClientWidthPixels(), s.ClientHeightPixels());
    const QRect r = pixels & QRect(QPoint(0, 0), area);
    if (r.isEmpty()) return false;
    ImagesOf(s).dirty.Add(r, area);
    return true;
}
}  // namespace

void Changed(Surface& s, const QRect& pixels) {
    if (addDirty(s, pixels) && s.onDirty) s.onDirty();
}

void ChangedAlong(Surface& s, QPoint a, QPoint b, int grow) {
    // Only the part of the line inside the area (grown by the band) counts;
    // far ends off the surface would otherwise cost one rect per piece.
    const QRect area = QRect(0, 0, s.ClientWidthPixels(), s.ClientHeightPixels()).adjusted(-grow - 1, -grow - 1, grow + 1, grow + 1);
    double t0 = 0, t1 = 1;
    const double ax = a.x(), ay = a.y(), dx = double(b.x()) - a.x(), dy = double(b.y()) - a.y();
    auto clip = [&](double p, double q) {  // p t <= q
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!clip(-dx, ax - area.left()) || !clip(dx, area.right() - ax) || !clip(-dy, ay - area.top()) ||
        !clip(dy, area.bottom() - ay))
        return;
    const QPointF from(ax + t0 * dx, ay + t0 * dy), to(ax + t1 * dx, ay + t1 * dy);
    const double major = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    const int pieces = std::max(1, static_cast<int>(std::ceil(major / kBandPiece)));
    // A pixel of the line may round half a pixel away from the exact line,
    // and the clipped ends are not whole: one pixel more on every side.
    const int g = grow + 1;
    bool any = false;
    for (int i = 0; i < pieces; ++i) {
        const QPointF p = from + (to - from) * (double(i) / pieces);
        const QPointF q = from + (to - from) * (double(i + 1) / pieces);
        const QRect r(QPoint(static_cast<int>(std::floor(std::min(p.x(), q.x()))) - g,
                             static_cast<int>(std::floor(std::min(p.y(), q.y()))) - g),
                      QPoint(static_cast<int>(std::ceil(std::max(p.x(), q.x()))) + g,
                             static_cast<int>(std::ceil(std::max(p.y(), q.y()))) + g));
        any = addDirty(s, r) || any;
    }
    if (any && s.onDirty) s.onDirty();
}

void ChangedOnLine(Surface& s, QPoint a, QPoint b, bool includeEnd) {
    const QSize area(s.ClientWidthPixels(), s.ClientHeightPixels());
    const raster::LinePath path(a, b, includeEnd, QRect(QPoint(0, 0), area));
    if (path.empty()) return;
    DirtyArea& dirty = ImagesOf(s).dirty;
    raster::LineStrips(path, DirtyArea::kCell, [&](const QRect& r) { dirty.Add(r, area); });
    if (s.onDirty) s.onDirty();
}

void ChangedAll(Surface& s) { Changed(s, QRect(0, 0, s.ClientWidthPixels(), s.ClientHeightPixels())); }

void ShowOnScreen(Surface& s) {
    SurfaceImages& im = ImagesOf(s);
    if (im.onScreen) return;
    if (!im.shown.isNull()) {
        QImage shared = NewShownImage(im.shown.width(), im.shown.height());
        CopyRows(im.shown, shared, shared.rect());
        im.shown = std::move(shared);
    }
    im.onScreen = true;
}

void CopyPersistentToShown(Surface& s, const QRect& pixels) {
    CopyRows(ImagesOf(s).persistent, ImagesOf(s).shown, pixels);
}

QRegion TakeDirty(Surface& s) { return ImagesOf(s).dirty.Take(QSize(s.ClientWidthPixels(), s.ClientHeightPixels())); }

}  // namespace detail

}  // namespace vb
