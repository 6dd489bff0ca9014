// Prints what a saver sees of a real display: the screen's size in pixels,
// the desktop picture's size, and the picture's colour a quarter and three
// quarters across its middle line.
#include <QApplication>
#include <cstdio>

#include "platform/drawing/detail/PictureImage.h"
#include "platform/drawing/detail/ScreenSize.h"
#include "platform/win32/Gdi.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QSize screen = vb::ScreenSizePixels();
    const QImage picture = vb::detail::ImageOf(vb::DesktopPicture());
    const int y = picture.height() / 2;
    std::printf("screen %dx%d picture %dx%d left #%06X right #%06X\n", screen.width(), screen.height(),
                picture.width(), picture.height(), picture.pixel(picture.width() / 4, y) & 0xFFFFFFu,
                picture.pixel(picture.width() * 3 / 4, y) & 0xFFFFFFu);
    return 0;
}
