#include <QTemporaryDir>
#include <memory>

#include "platform/win32/Gdi.h"
#include "platform/drawing/detail/PictureImage.h"
#include "platform/drawing/detail/ScreenSize.h"
#include "surface_test_util.h"

using namespace vb;
using surface_test::at;
using surface_test::persistent;
using surface_test::shown;

namespace {
// A picture where every pixel tells where it came from.
Long code(int x, int y) { return (x & 0xFF) | ((y & 0xFF) << 8) | 0x400000; }

void paintCodes(Surface& s) {
    for (int y = 0; y < vb::detail::Target(s).height(); ++y)
        for (int x = 0; x < vb::detail::Target(s).width(); ++x)
            vb::detail::Target(s).setPixel(x, y, 0xFF000000u | ((x & 0xFFu) << 16) | ((y & 0xFFu) << 8) | 0x40u);
}

QImage codedImage(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 4 & 0xFF, y * 4 & 0xFF, 0x55));
    return img;
}

class Gdi : public ::testing::Test {
protected:
    void SetUp() override {
        surface_test::pixels(a, 40, 30, 0xFFFFFF);
        surface_test::pixels(b, 40, 30, 0xFFFFFF);
        a.AutoRedraw(True);
        paintCodes(a);
        ha = vb::detail::RegisterDC(a);
        hb = vb::detail::RegisterDC(b);
    }
    void TearDown() override { hooks::ClearDesktopImage(); }
    Surface a, b;
    Long ha = 0, hb = 0;
};
}  // namespace

TEST_F(Gdi, HandlesMapToSurfaces) {
    EXPECT_NE(ha, 0);
    EXPECT_NE(ha, hb);
    EXPECT_EQ(vb::detail::RegisterDC(a), ha);
    EXPECT_EQ(GetDC(ha), ha);
    EXPECT_EQ(ReleaseDC(ha, ha), 1);
    Long gone = 0;
    {
        Surface c;
        gone = vb::detail::RegisterDC(c);
        EXPECT_EQ(GetDC(gone), gone);
    }
    EXPECT_EQ(GetDC(gone), 0);  // the surface unregistered as it went
    EXPECT_EQ(BitBlt(gone, 0, 0, 1, 1, ha, 0, 0, SRCCOPY), 0);
    EXPECT_EQ(BitBlt(hb, 0, 0, 1, 1, ha, 0, 0, 0x00660046), 0);  // only SRCCOPY
}

TEST_F(Gdi, BitBltCopiesABlockClippedToBothSurfaces) {
    int dirtyCalls = 0;
    b.onDirty = [&] { ++dirtyCalls; };
    vb::detail::TakeDirty(b);
    EXPECT_NE(BitBlt(hb, 2, 3, 4, 5, ha, 10, 11, SRCCOPY), 0);
    EXPECT_EQ(at(shown(b), 2, 3), code(10, 11));
    EXPECT_EQ(at(shown(b), 5, 7), code(13, 15));
    EXPECT_EQ(at(shown(b), 6, 3), 0xFFFFFF);
    EXPECT_EQ(at(shown(b), 2, 8), 0xFFFFFF);
    EXPECT_EQ(vb::detail::TakeDirty(b), QRegion(2, 3, 4, 5));
    EXPECT_EQ(dirtyCalls, 1);

    // Off the top-left of the destination, and past the end of the source.
    BitBlt(hb, -3, -2, 6, 6, ha, 0, 0, SRCCOPY);
    EXPECT_EQ(at(shown(b), 0, 0), code(3, 2));
    EXPECT_EQ(at(shown(b), 2, 3), code(5, 5));
    const int sw = vb::detail::Target(a).width(), sh = vb::detail::Target(a).height();
    BitBlt(hb, 20, 20, 10, 10, ha, sw - 2, sh - 1, SRCCOPY);
    EXPECT_EQ(at(shown(b), 21, 20), code(sw - 1, sh - 1));
    EXPECT_EQ(at(shown(b), 22, 20), 0xFFFFFF);
    EXPECT_EQ(at(shown(b), 20, 21), 0xFFFFFF);
    // Far larger than any screen, with extreme offsets: clipped, no error.
    EXPECT_NE(BitBlt(hb, 0, 0, 2000000000, 2000000000, ha, 0, 0, SRCCOPY), 0);
    EXPECT_EQ(at(shown(b), 39, 29), code(39, 29));
    EXPECT_NE(BitBlt(hb, -2000000000, 5, 2147483647, 1, ha, 0, 0, SRCCOPY), 0);
    EXPECT_NE(BitBlt(hb, 0, 0, 0, 10, ha, 0, 0, SRCCOPY), 0);
}

TEST_F(Gdi, DestinationWithAutoRedrawGetsBothImages) {
    b.AutoRedraw(True);
    BitBlt(hb, 0, 0, 5, 5, ha, 1, 1, SRCCOPY);
    EXPECT_EQ(at(persistent(b), 4, 4), code(5, 5));
    EXPECT_EQ(at(shown(b), 4, 4), code(5, 5));
    // The source side reads what its DC draws on: with AutoRedraw off, the
    // shown image.
    a.AutoRedraw(False);
    a.PSet(0, 0, 0x123456);
    BitBlt(hb, 0, 0, 1, 1, ha, 0, 0, SRCCOPY);
    EXPECT_EQ(at(persistent(b), 0, 0), 0x123456);
}

TEST_F(Gdi, OverlappingBlocksWithinOneSurfaceMoveLikeMemmove) {
    struct Move { int dx, dy; };
    for (Move m : {Move{3, 2}, Move{-3, -2}, Move{5, 0}, Move{-1, 0}, Move{0, 4}, Move{2, -3}}) {
        SCOPED_TRACE(testing::Message() << m.dx << "," << m.dy);
        paintCodes(a);
        const QImage before = vb::detail::Target(a).copy();
        BitBlt(ha, 10 + m.dx, 10 + m.dy, 12, 9, ha, 10, 10, SRCCOPY);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 12; ++x)
                ASSERT_EQ(at(vb::detail::Target(a), 10 + m.dx + x, 10 + m.dy + y), at(before, 10 + x, 10 + y)) << x << "," << y;
        // Just outside the destination nothing changes.
        EXPECT_EQ(at(vb::detail::Target(a), 9 + m.dx, 11 + m.dy), at(before, 9 + m.dx, 11 + m.dy));
        EXPECT_EQ(at(vb::detail::Target(a), 22 + m.dx, 11 + m.dy), at(before, 22 + m.dx, 11 + m.dy));
    }
}

TEST_F(Gdi, DesktopPictureComesFromTheHookTheFileOrIsBlack) {
    EXPECT_NE(GetDesktopWindow(), 0);
    const QImage supplied = codedImage(16, 12);
    hooks::SetDesktopImage(detail::PictureOf(supplied));
    const Long dc = GetDC(GetDesktopWindow());
    ASSERT_NE(dc, 0);
    EXPECT_NE(BitBlt(hb, 0, 0, 40, 30, dc, 0, 0, SRCCOPY), 0);
    EXPECT_EQ(shown(b).pixel(15, 11), supplied.pixel(15, 11));
    EXPECT_EQ(shown(b).pixel(3, 2), supplied.pixel(3, 2));
    EXPECT_EQ(at(shown(b), 16, 0), 0xFFFFFF);
    EXPECT_EQ(ReleaseDC(GetDesktopWindow(), dc), 1);
    hooks::ClearDesktopImage();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("desk.png");
    ASSERT_TRUE(codedImage(20, 10).save(file));
    qputenv("SAVERS_DESKTOP_IMAGE", file.toLocal8Bit());
    EXPECT_EQ(detail::ImageOf(DesktopPicture()), codedImage(20, 10));
    qunsetenv("SAVERS_DESKTOP_IMAGE");

    // The offscreen display allows no grab.
    const Picture black = DesktopPicture();
    EXPECT_EQ(QSize(black.Width(), black.Height()), ScreenSizePixels());
    EXPECT_EQ(black.Pixel(5, 5), vbBlack);
}

// A saver window takes the desktop snapshot before it is maximised: the
// backing image holds the size reserved for it whatever the area, and what
// the window shows, grown to the full area, shows the snapshot there.
TEST(GdiReserved, ASnapshotLandsInTheReservedSizeAndShowsWhenTheAreaGrows) {
    Surface desk, s;
    surface_test::pixels(desk, 640, 480, 0x00FF00);
    desk.Line(600, 400, 620, 400, 0x0000FF);
    surface_test::pixels(s, 32, 24, 0);
    s.ReserveSizePixels(640, 480);
    EXPECT_EQ(persistent(s).size(), QSize(640, 480));
    EXPECT_EQ(shown(s).size(), QSize(32, 24));
    s.AutoRedraw(True);
    EXPECT_EQ(BitBlt(vb::detail::RegisterDC(s), 0, 0, 640, 480, vb::detail::RegisterDC(desk), 0, 0, SRCCOPY), 1);
    s.AutoRedraw(False);
    EXPECT_EQ(at(shown(s), 31, 23), 0x00FF00);
    s.SetClientSizePixels(16, 16);  // a smaller area cuts nothing reserved
    EXPECT_EQ(persistent(s).size(), QSize(640, 480));
    s.PSet(5, 5, 0xFF0000);
    s.SetClientSizePixels(800, 500);
    EXPECT_EQ(persistent(s).size(), QSize(800, 500));
    EXPECT_EQ(shown(s).size(), QSize(800, 500));
    EXPECT_EQ(s.Point(5, 5), 0xFF0000);      // what the window showed stays
    EXPECT_EQ(s.Point(610, 400), 0x0000FF);  // the snapshot shows where it grew
    EXPECT_EQ(s.Point(630, 470), 0x00FF00);
    EXPECT_EQ(s.Point(700, 490), 0);         // beyond it the background
    s.Cls();
    EXPECT_EQ(s.Point(5, 5), 0x00FF00);
}
