// Device contexts: handles to our drawing surfaces, and the desktop's, which
// is a picture of the screen taken when it is asked for.
#include "platform/win32/Gdi.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/drawing/detail/PictureImage.h"
#include "platform/display/detail/ScreenGrab.h"
#include "platform/drawing/detail/ScreenSize.h"
#include "platform/drawing/detail/SurfaceImages.h"

namespace vb {

namespace {
constexpr Long kDesktopWindow = 0x00010010;
constexpr Long kDesktopDC = 0x00010014;

struct Desktop {
    std::optional<QImage> hook;
    QImage picture;  // the snapshot behind the desktop's DC
};

Desktop& desktop() {
    static Desktop* d = new Desktop;
    return *d;
}

QImage grabScreen() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    if (QImage shared = detail::GrabScreenShared(); !shared.isNull()) return shared;
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {};
    // The grab comes in device pixels; everything else the program measures
    // (the screen's size, the saver window, the mouse) is in the display's
    // logical pixels, so on a scaled display the picture is brought to that.
    QImage img = s->grabWindow(0).toImage();
    img.setDevicePixelRatio(1);
    if (!img.isNull() && img.size() != s->size())
        img = img.scaled(s->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return img;
}

QImage* imageOf(Long hDC) {
    if (hDC == kDesktopDC) return desktop().picture.isNull() ? nullptr : &desktop().picture;
    Surface* s = detail::SurfaceOfDC(hDC);
    return s ? &detail::Target(*s) : nullptr;
}

QImage desktopImage() {
    QImage img;
    if (desktop().hook) {
        img = *desktop().hook;
    } else if (const QByteArray file = qgetenv("SAVERS_DESKTOP_IMAGE"); !file.isEmpty()) {
        img.load(QString::fromLocal8Bit(file));
    }
    if (img.isNull() && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) img = grabScreen();
    if (img.isNull()) {
        img = QImage(ScreenSizePixels(), QImage::Format_RGB32);
        img.fill(0xFF000000u);
    }
    return img.convertToFormat(QImage::Format_RGB32);
}
}  // namespace

Picture DesktopPicture() { return detail::PictureOf(desktopImage()); }

Long GetDesktopWindow() { return kDesktopWindow; }

Long GetDC(Long hWnd) {
    if (hWnd == 0 || hWnd == kDesktopWindow) {
        desktop().picture = desktopImage();
        return kDesktopDC;
    }
    return detail::SurfaceOfDC(hWnd) ? hWnd : 0;
}

Long ReleaseDC(Long hWnd, Long hDC) {
    (void)hWnd;
    if (hDC == kDesktopDC) {
        desktop().picture = QImage();
        return 1;
    }
    return detail::SurfaceOfDC(hDC) ? 1 : 0;
}

Long BitBlt(Long hDestDC, Long x, Long y, Long nWidth, Long nHeight, Long hSrcDC, Long xSrc, Long ySrc, Long dwRop) {
    if (dwRop != SRCCOPY) return 0;
    QImage* dst = imageOf(hDestDC);
    QImage* src = imageOf(hSrcDC);
    if (!dst || !src) return 0;
    std::int64_t dx = x, dy = y, sx = xSrc, sy = ySrc, w = nWidth, h = nHeight;
    // Clip the block to both images; the two rects shrink together.
    auto clipLow = [&](std::int64_t& a, std::int64_t& b, std::int64_t& len) {
        const std::int64_t cut = std::max<std::int64_t>({0, -a, -b});
        a += cut;
        b += cut;
        len -= cut;
    };
    clipLow(dx, sx, w);
    clipLow(dy, sy, h);
    w = std::min({w, std::int64_t{dst->width()} - dx, std::int64_t{src->width()} - sx});
    h = std::min({h, std::int64_t{dst->height()} - dy, std::int64_t{src->height()} - sy});
    if (w <= 0 || h <= 0) return 1;

    const size_t bytes = static_cast<size_t>(w) * sizeof(QRgb);
    auto row = [&](std::int64_t i) {
        std::memmove(dst->scanLine(static_cast<int>(dy + i)) + dx * sizeof(QRgb),
                     src->constScanLine(static_cast<int>(sy + i)) + sx * sizeof(QRgb), bytes);
    };
    // Within one image a block moving down is copied from its bottom row up.
    if (dst == src && dy > sy)
        for (std::int64_t i = h - 1; i >= 0; --i) row(i);
    else
        for (std::int64_t i = 0; i < h; ++i) row(i);

    if (Surface* s = detail::SurfaceOfDC(hDestDC)) {
        const QRect changed(static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(w), static_cast<int>(h));
        if (s->AutoRedraw()) detail::CopyPersistentToShown(*s, changed);
        detail::Changed(*s, changed);
    }
    return 1;
}

namespace hooks {
void SetDesktopImage(const Picture& picture) { desktop().hook = detail::ImageOf(picture); }
void ClearDesktopImage() { desktop().hook.reset(); }
}  // namespace hooks

}  // namespace vb
