// Device contexts: handles to our drawing surfaces, and the desktop's, which
// is a picture of the screen taken when it is asked for.
#include "platform/forms/Gdi.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "platform/forms/ScreenSize.h"
#include "platform/forms/Surface.h"

namespace vb {

namespace {
// The two desktop handles lie below kFirstSurfaceDC, so surface handles counting up from it never
// equal either of them.
constexpr Long kDesktopWindow = 0x00010010;
constexpr Long kDesktopDC = 0x00010014;
constexpr Long kFirstSurfaceDC = 0x00020000;

// byHandle and bySurface are kept as inverse maps by RegisterDC and UnregisterDC. A surface's
// handle is both its window handle and its DC.
struct Registry {
    std::unordered_map<Long, Surface*> byHandle;
    std::unordered_map<const Surface*, Long> bySurface;
    Long next = kFirstSurfaceDC;
    // When set through hooks::SetDesktopImage, this image is used before the SAVERS_DESKTOP_IMAGE
    // file and the screen grab.
    std::optional<QImage> desktopHook;
    QImage desktop;  // the snapshot behind the desktop's DC
};

// Never destroyed: surfaces held in statics may unregister at exit after
// any ordinary static here would be gone.
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

QImage grabScreen() {
    // Grabbing is tried only on the xcb platform; anywhere else the null image sends
    // DesktopPicture on to its black fallback.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {};
    return s->grabWindow(0).toImage();
}

QImage* imageOf(Long hDC) {
    auto& r = registry();
    // The desktop DC resolves only while a snapshot is held, that is between GetDC and ReleaseDC.
    if (hDC == kDesktopDC) return r.desktop.isNull() ? nullptr : &r.desktop;
    auto it = r.byHandle.find(hDC);
    return it == r.byHandle.end() ? nullptr : &it->second->Target();
}
}  // namespace

// Sources are tried in turn: hook, image file, screen grab, then a black screen-sized image. The
// result is always RGB32, so BitBlt can copy rows as 4-byte pixels.
QImage DesktopPicture() {
    auto& r = registry();
    QImage img;
    if (r.desktopHook) {
        img = *r.desktopHook;
    } else if (const QByteArray file = qgetenv("SAVERS_DESKTOP_IMAGE"); !file.isEmpty()) {
        img.load(QString::fromLocal8Bit(file));
    }
    // A grab needs a QGuiApplication, not just a core application.
    if (img.isNull() && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) img = grabScreen();
    if (img.isNull()) {
        img = QImage(ScreenSizePixels(), QImage::Format_RGB32);
        img.fill(0xFF000000u);
    }
    return img.convertToFormat(QImage::Format_RGB32);
}

Long GetDesktopWindow() { return kDesktopWindow; }

Long GetDC(Long hWnd) {
    auto& r = registry();
    // Each GetDC on the desktop takes a fresh snapshot. Later screen changes are not seen until
    // the next call.
    if (hWnd == 0 || hWnd == kDesktopWindow) {
        r.desktop = DesktopPicture();
        return kDesktopDC;
    }
    // Unknown window handles give 0.
    return r.byHandle.count(hWnd) ? hWnd : 0;
}

Long ReleaseDC(Long hWnd, Long hDC) {
    (void)hWnd;
    auto& r = registry();
    if (hDC == kDesktopDC) {
        r.desktop = QImage();
        return 1;
    }
    return r.byHandle.count(hDC) ? 1 : 0;
}

Long BitBlt(Long hDestDC, Long x, Long y, Long nWidth, Long nHeight, Long hSrcDC, Long xSrc, Long ySrc, Long dwRop) {
    // Raster operations other than SRCCOPY copy nothing and return 0.
    if (dwRop != SRCCOPY) return 0;
    QImage* dst = imageOf(hDestDC);
    QImage* src = imageOf(hSrcDC);
    if (!dst || !src) return 0;
    // 64-bit arithmetic keeps negative offsets and offset plus width sums from overflowing.
    std::int64_t dx = x, dy = y, sx = xSrc, sy = ySrc, w = nWidth, h = nHeight;
    // Clip the block to both images; the two rects shrink together.
    auto clipLow = [&](std::int64_t& a, std::int64_t& b, std::int64_t& len) {
        // Example: x = -3, xSrc = 5 gives cut 3, so dx = 0, sx = 8 and the width shrinks by 3.
        const std::int64_t cut = std::max<std::int64_t>({0, -a, -b});
        a += cut;
        b += cut;
        len -= cut;
    };
    clipLow(dx, sx, w);
    clipLow(dy, sy, h);
    // Right and bottom edges are clipped against both images.
    w = std::min({w, std::int64_t{dst->width()} - dx, std::int64_t{src->width()} - sx});
    h = std::min({h, std::int64_t{dst->height()} - dy, std::int64_t{src->height()} - sy});
    // A block clipped to nothing still counts as success.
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

    // Only registered surfaces are told of the change; a copy into the desktop snapshot notifies
    // no one.
    if (auto it = registry().byHandle.find(hDestDC); it != registry().byHandle.end()) {
        Surface& s = *it->second;
        const QRect changed(static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(w), static_cast<int>(h));
        // With AutoRedraw on, the persistent image's changed area is copied to the shown one
        // before Changed is reported.
        if (s.AutoRedraw()) s.CopyPersistentToShown(changed);
        s.Changed(changed);
    }
    return 1;
}

Long RegisterDC(Surface& s) {
    auto& r = registry();
    // Registering a surface twice returns its existing handle.
    if (auto it = r.bySurface.find(&s); it != r.bySurface.end()) return it->second;
    const Long h = r.next;
    // Handles step by 4 and are never reused after UnregisterDC.
    r.next += 4;
    r.byHandle[h] = &s;
    r.bySurface[&s] = h;
    return h;
}

void UnregisterDC(Surface& s) {
    auto& r = registry();
    auto it = r.bySurface.find(&s);
    // Unregistering a surface that was never registered does nothing.
    if (it == r.bySurface.end()) return;
    r.byHandle.erase(it->second);
    r.bySurface.erase(it);
}

namespace hooks {
void SetDesktopImage(const QImage& img) { registry().desktopHook = img; }
void ClearDesktopImage() { registry().desktopHook.reset(); }
}  // namespace hooks

}  // namespace vb
