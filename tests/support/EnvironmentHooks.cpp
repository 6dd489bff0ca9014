// Linked only into test builds (the test executables and the test builds of
// the savers, never a shipped saver): lets a test reach into a running
// saver from outside through its environment.
//   SAVERS_DESKTOP_IMAGE  an image file to use as the desktop's picture
//   SAVERS_NO_DIRECT_PUT  frames go the toolkit's way, not straight to the
//                         window
// Both are read each time they are asked for, so a test may change them
// while the program runs.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>

#include "platform/display/detail/DirectPutSwitch.h"
#include "platform/win32/detail/DesktopSource.h"

namespace {

QImage desktopFromFile() {
    QImage img;
    if (const QByteArray file = qgetenv("SAVERS_DESKTOP_IMAGE"); !file.isEmpty()) img.load(QString::fromLocal8Bit(file));
    return img;
}

bool directPutRefused() { return qEnvironmentVariableIsSet("SAVERS_NO_DIRECT_PUT"); }

const bool installed = [] {
    vb::detail::SetDesktopImageSource(&desktopFromFile);
    vb::detail::SetDirectPutRefusal(&directPutRefused);
    return true;
}();

}  // namespace
