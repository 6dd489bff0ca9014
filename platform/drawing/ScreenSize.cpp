/*
 * Reports the screen size in pixels: a set override first, else the primary screen's size while a
 * GUI application runs, else 1920 by 1080.
 */
#include "platform/drawing/detail/ScreenSize.h"

#include <QGuiApplication>
#include <QScreen>

namespace vb {

namespace {
std::optional<QSize>& override_() {
    static std::optional<QSize> s;
    return s;
}
}  // namespace

QSize ScreenSizePixels() {
    if (override_()) return *override_();
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            QSize sz = s->size();
            if (sz.width() > 0 && sz.height() > 0) return sz;
        }
    }
    return {1920, 1080};
}

void SetScreenSizeOverride(std::optional<QSize> size) {
    // A side of zero or less clears the override instead of storing it.
    if (size && (size->width() <= 0 || size->height() <= 0)) size.reset();
    override_() = size;
}

}  // namespace vb
