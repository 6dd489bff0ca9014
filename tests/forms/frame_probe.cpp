// On a real display, what a form's window holds after its frames went out
// equals the surface pixel for pixel: what was drawn before the window
// appeared, then thin and wide lines in several colours, a dot. Every frame,
// the first included, goes from the surface straight to the window: the
// toolkit paints nothing. Prints "same" or what went wrong.
#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "platform/forms/App.h"
#include "platform/forms/Form.h"
#include "platform/forms/detail/FormWidget.h"
#include "platform/drawing/detail/SurfaceImages.h"

namespace {
struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

int differs(vb::Form& f, QWidget* client) {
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
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vb::App();
    vb::Form f("frmProbe");
    f.BorderStyle(vb::vbBSNone);
    f.Move(0, 0, 400 * vb::TwipsPerPixel, 300 * vb::TwipsPerPixel);
    f.ScaleMode(vb::vbPixels);
    f.BackColor(vb::vbBlack);
    f.AutoRedraw(vb::True);
    for (int x = 0; x < 400; x += 8) f.Line(x, 0, 399 - x, 299, 0x3060F0 + x);
    f.AutoRedraw(vb::False);
    f.PSet(3, 3, vb::vbWhite);
    PaintCount count;
    QWidget* client = f.Window()->Client();
    client->installEventFilter(&count);
    f.Show();
    const auto framesOut = [&] { return vb::detail::ImagesOf(f).dirty.isEmpty(); };
    vb::WaitUntil([&] {
        const QWindow* w = client->window()->windowHandle();
        return w && w->isExposed() && framesOut();
    });
    if (differs(f, client)) return 1;
    f.Line(10, 10, 390, 290, 0x0000FF);
    f.Line(390, 12, 5, 280, 0x00FF80);
    f.DrawWidth(7);
    f.Line(30, 250, 370, 40, 0x00FFFF);
    f.PSet(200, 150, 0xFFFF00);
    f.DrawWidth(1);
    vb::WaitUntil(framesOut);
    f.Line(0, 100, 399, 101, vb::vbWhite);
    vb::WaitUntil(framesOut);
    if (differs(f, client)) return 1;
    if (count.paints != 0) {
        std::printf("the toolkit painted the surface %d times\n", count.paints);
        return 1;
    }
    std::printf("same\n");
    return 0;
}
