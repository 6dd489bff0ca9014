/*
 * Checks Picture from the outside: a fixed grid of colours read and written with Pixel and
 * SetPixel, where any point off the grid reads -1 and ignores writes, and a picture with no width
 * or height, or none given, counts as empty. Copies share no pixels once either one changes.
 * Toolkit images of any format come in through PictureOf as opaque RGB32 pixels, and an empty
 * image gives an empty picture.
 */
#include <QImage>

#include "platform/drawing/Colors.h"
#include "platform/drawing/Picture.h"
#include "platform/drawing/detail/PictureImage.h"
#include "surface_test_util.h"

using namespace vb;

TEST(PictureTest, PixelsReadBackAsColoursAndOutsideIsMinusOne) {
    Picture p(4, 3, RGB(10, 20, 30));
    EXPECT_FALSE(p.Empty());
    EXPECT_EQ(p.Width(), 4);
    EXPECT_EQ(p.Height(), 3);
    EXPECT_EQ(p.Pixel(3, 2), RGB(10, 20, 30));
    p.SetPixel(1, 2, RGB(255, 0, 1));
    EXPECT_EQ(p.Pixel(1, 2), RGB(255, 0, 1));
    // Each pair lies one step past an edge of the 4 x 3 grid: x or y of -1, x equal to the width
    // 4, or y equal to the height 3.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}}) {
        EXPECT_EQ(p.Pixel(x, y), -1) << x << "," << y;
        p.SetPixel(x, y, vbWhite);  // nothing happens, nothing breaks
    }
    for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-2, 3}}) EXPECT_TRUE(Picture(w, h).Empty()) << w << "x" << h;
    EXPECT_TRUE(Picture().Empty());
    EXPECT_EQ(Picture().Pixel(0, 0), -1);
}

TEST(PictureTest, CopiesChangeOnTheirOwn) {
    Picture a(2, 2, vbBlack);
    Picture b = a;
    EXPECT_EQ(a, b);
    b.SetPixel(0, 0, vbWhite);
    EXPECT_EQ(a.Pixel(0, 0), vbBlack);
    EXPECT_FALSE(a == b);
    a = b;
    b.SetPixel(1, 1, vbWhite);
    EXPECT_EQ(a.Pixel(0, 0), vbWhite);
    EXPECT_EQ(a.Pixel(1, 1), vbBlack);
    Picture moved = std::move(b);
    EXPECT_EQ(moved.Pixel(1, 1), vbWhite);
}

TEST(PictureTest, ToolkitImagesOfAnyFormatBecomeOpaquePixels) {
    QImage argb(3, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, qRgba(255, 0, 0, 255));
    argb.setPixel(1, 0, qRgba(0, 255, 0, 255));
    argb.setPixel(2, 0, qRgba(0, 0, 255, 255));
    const Picture p = detail::PictureOf(argb);
    EXPECT_EQ(detail::ImageOf(p).format(), QImage::Format_RGB32);
    EXPECT_EQ(p.Pixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(p.Pixel(1, 0), RGB(0, 255, 0));
    EXPECT_EQ(p.Pixel(2, 0), RGB(0, 0, 255));
    EXPECT_TRUE(detail::PictureOf(QImage()).Empty());
}
