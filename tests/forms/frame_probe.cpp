// On a real display, what a form's window holds after its frames went out
// equals the surface pixel for pixel: thin and wide lines in several
// colours, a dot. Prints "same" or the first differing pixel.
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstdio>

#include "platform/forms/App.h"
#include "platform/forms/Form.h"
#include "platform/forms/detail/FormWidget.h"
#include "platform/drawing/detail/SurfaceImages.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vb::App();
    vb::Form f("frmProbe");
    f.BorderStyle(vb::vbBSNone);
    f.Move(0, 0, 400 * vb::TwipsPerPixel, 300 * vb::TwipsPerPixel);
    f.ScaleMode(vb::vbPixels);
    f.BackColor(vb::vbBlack);
    f.Show();
    QWidget* client = f.Window()->Client();
    vb::WaitUntil([&] { return client->isVisible() && client->window()->testAttribute(Qt::WA_Mapped); });
    const auto framesOut = [&] { return vb::detail::ImagesOf(f).dirty.isEmpty(); };
    f.Line(10, 10, 390, 290, 0x0000FF);
    f.Line(390, 12, 5, 280, 0x00FF80);
    f.DrawWidth(7);
    f.Line(30, 250, 370, 40, 0x00FFFF);
    f.PSet(200, 150, 0xFFFF00);
    f.DrawWidth(1);
    vb::WaitUntil(framesOut);
    f.Line(0, 100, 399, 101, vb::vbWhite);
    vb::WaitUntil(framesOut);
    // The image request goes before this grab on the same connection, so
    // the grab sees what was sent.
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(client->window()->winId(), 0, 0, 400, 300).toImage()
                              .convertToFormat(QImage::Format_RGB32);
    const QImage& shown = vb::detail::ImagesOf(f).shown;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if ((screen.pixel(x, y) & 0xFFFFFFu) != (shown.pixel(x, y) & 0xFFFFFFu)) {
                std::printf("differs at %d,%d: window #%06X surface #%06X\n", x, y, screen.pixel(x, y) & 0xFFFFFFu,
                            shown.pixel(x, y) & 0xFFFFFFu);
                return 1;
            }
    std::printf("same\n");
    return 0;
}
