/*
 * Turns one of the four message kinds into the current widget style's standard message-box icon,
 * rendered square as a Picture.
 */
#include "platform/drawing/SystemIcons.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

#include "platform/drawing/detail/PictureImage.h"

namespace vb {

Picture SystemIconImage(SystemIcon icon, int sizePixels) {
    // Starts at the warning icon, so a value outside the four cases still gets one.
    QStyle::StandardPixmap which = QStyle::SP_MessageBoxWarning;
    switch (icon) {
    case SystemIcon::Exclamation: which = QStyle::SP_MessageBoxWarning; break;
    case SystemIcon::Critical: which = QStyle::SP_MessageBoxCritical; break;
    case SystemIcon::Information: which = QStyle::SP_MessageBoxInformation; break;
    case SystemIcon::Question: which = QStyle::SP_MessageBoxQuestion; break;
    }
    QStyle* style = QApplication::style();
    // Without a style there is nothing to draw, so the picture is empty.
    if (!style) return {};
    return detail::PictureOf(style->standardIcon(which).pixmap(sizePixels, sizePixels).toImage());
}

}  // namespace vb
