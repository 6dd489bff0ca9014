#include "platform/forms/Colors.h"
#include "platform/forms/detail/ScreenSize.h"
#include "surface_test_util.h"

using namespace vb;
using surface_test::at;
using surface_test::persistent;
using surface_test::shown;

namespace {
constexpr Long W = 0xFFFFFF, R = 0x0000FF, B = 0xFF0000, G = 0x00FF00;
}

TEST(SurfaceImages, AreScreenSizedFromTheStartAndGrowKeepingTheirContent) {
    Surface s;
    EXPECT_EQ(persistent(s).size(), ScreenSizePixels());
    EXPECT_EQ(shown(s).size(), ScreenSizePixels());
    EXPECT_EQ(persistent(s).format(), QImage::Format_RGB32);
    s.ScaleMode(vbPixels);
    s.SetClientSizePixels(10, 10);
    EXPECT_EQ(persistent(s).size(), ScreenSizePixels());  // never below the screen
    s.BackColor(G);
    s.PSet(5, 5, R);
    s.SetClientSizePixels(100, 70);
    EXPECT_EQ(shown(s).size(), QSize(100, 70));
    EXPECT_EQ(persistent(s).size(), QSize(100, 70));
    EXPECT_EQ(s.Point(5, 5), R);
    EXPECT_EQ(s.Point(90, 60), G);  // the new part in the background colour
    s.SetClientSizePixels(20, 20);
    EXPECT_EQ(shown(s).size(), QSize(100, 70));
}

TEST(SurfaceImages, AutoRedrawChoosesWhereDrawingLandsAndClsBringsTheBackingImageBack) {
    Surface s;
    surface_test::pixels(s, 20, 20, W);
    s.AutoRedraw(True);
    s.PSet(1, 1, R);
    s.AutoRedraw(False);
    s.PSet(2, 2, B);
    EXPECT_EQ(at(shown(s), 1, 1), R);
    EXPECT_EQ(at(shown(s), 2, 2), B);
    EXPECT_EQ(at(persistent(s), 1, 1), R);
    EXPECT_EQ(at(persistent(s), 2, 2), W);
    EXPECT_EQ(s.Point(2, 2), B);  // reads what the window shows
    s.AutoRedraw(True);
    EXPECT_EQ(s.Point(2, 2), W);  // reads the backing image
    s.AutoRedraw(False);

    s.CurrentX(7);
    s.CurrentY(8);
    s.Cls();  // the window's own drawing goes, the backing image shows again
    EXPECT_EQ(at(shown(s), 1, 1), R);
    EXPECT_EQ(at(shown(s), 2, 2), W);
    EXPECT_EQ(s.CurrentX(), 0);
    EXPECT_EQ(s.CurrentY(), 0);

    s.AutoRedraw(True);
    s.BackColor(W);
    s.PSet(3, 3, R);
    s.ForeColor(G);
    s.CurrentX(5);
    s.Cls();  // persistent mode: the backing image is cleared and shown
    EXPECT_EQ(at(persistent(s), 3, 3), W);
    EXPECT_EQ(at(shown(s), 3, 3), W);
    EXPECT_EQ(s.CurrentX(), 0);
}

TEST(SurfaceImages, BackColorClearsBothImages) {
    Surface s;
    surface_test::pixels(s, 20, 20, W);
    s.AutoRedraw(True);
    s.PSet(1, 1, R);
    s.AutoRedraw(False);
    s.PSet(2, 2, R);
    s.BackColor(B);
    for (const QImage* img : {&persistent(s), &shown(s)}) {
        EXPECT_EQ(at(*img, 1, 1), B);
        EXPECT_EQ(at(*img, 2, 2), B);
        EXPECT_EQ(at(*img, img->width() - 1, img->height() - 1), B);
    }
    EXPECT_EQ(s.BackColor(), B);
}

TEST(SurfaceImages, PointOutsideTheClientAreaIsMinusOne) {
    Surface s;
    surface_test::pixels(s, 20, 10, W);
    EXPECT_EQ(s.Point(19, 9), W);
    EXPECT_EQ(s.Point(20, 0), -1);
    EXPECT_EQ(s.Point(0, 10), -1);
    EXPECT_EQ(s.Point(-1, 0), -1);
    EXPECT_EQ(s.Point(0, -1), -1);
    EXPECT_EQ(s.Point(1e30f, 0), -1);
}

TEST(Scale, FixedModesConvertToPixels) {
    Surface s;
    s.SetClientSizePixels(40, 30);
    EXPECT_EQ(s.ScaleMode(), vbTwips);
    EXPECT_EQ(s.ScaleWidth(), 40 * 15);
    s.PSet(150, 165, R);  // twips
    EXPECT_EQ(at(shown(s), 10, 11), R);
    s.ScaleMode(vbPoints);
    EXPECT_FLOAT_EQ(s.ScaleHeight(), 30 * 0.75f);
    s.PSet(7.5f, 3, B);
    EXPECT_EQ(at(shown(s), 10, 4), B);
    s.ScaleMode(vbPixels);
    EXPECT_EQ(s.ScaleWidth(), 40);
    EXPECT_DOUBLE_EQ(s.ToPixelX(12.4), 12.4);
    // Rounded to the nearest pixel.
    s.PSet(12.4f, 12.6f, G);
    EXPECT_EQ(at(shown(s), 12, 13), G);
    s.Scale();
    EXPECT_EQ(s.ScaleMode(), vbTwips);
}

TEST(Scale, UserSystemWithFractionalOriginAndFlippedAxis) {
    Surface s;
    s.SetClientSizePixels(20, 10);
    s.BackColor(W);
    s.Scale(-1.5f, 2.5f, 8.5f, -2.5f);  // 0.5 units a pixel across, -0.5 down
    EXPECT_EQ(s.ScaleMode(), vbUser);
    EXPECT_FLOAT_EQ(s.ScaleLeft(), -1.5f);
    EXPECT_FLOAT_EQ(s.ScaleTop(), 2.5f);
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 10);
    EXPECT_FLOAT_EQ(s.ScaleHeight(), -5);
    EXPECT_DOUBLE_EQ(s.ToPixelX(0), 3);
    EXPECT_DOUBLE_EQ(s.ToPixelY(0), 5);
    EXPECT_DOUBLE_EQ(s.FromPixelY(5), 0);
    s.PSet(0, 0, R);
    EXPECT_EQ(at(shown(s), 3, 5), R);
    s.PSet(1.1f, 1.1f, B);  // 5.2, 2.8
    EXPECT_EQ(at(shown(s), 5, 3), B);
    EXPECT_EQ(s.Point(1.1f, 1.1f), B);
    s.Line(-1.5f, 0, 8.5f, 0, G);  // across the middle row
    EXPECT_EQ(at(shown(s), 0, 5), G);
    EXPECT_EQ(at(shown(s), 19, 5), G);

    // The system keeps its extent when the area changes size.
    s.SetClientSizePixels(40, 10);
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 10);
    EXPECT_DOUBLE_EQ(s.ToPixelX(0), 6);

    // Choosing vbUser keeps the current system as it stands.
    s.ScaleMode(vbPixels);
    s.ScaleMode(vbUser);
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 40);
    EXPECT_DOUBLE_EQ(s.ToPixelX(7), 7);

    EXPECT_EQ(errorOf([&] { s.Scale(1, 0, 1, 5); }), 5);
}

TEST(Dirty, EveryDrawingCallReportsItsVisibleRect) {
    Surface s;
    surface_test::pixels(s, 30, 20, W);
    int calls = 0;
    s.onDirty = [&] { ++calls; };
    vb::detail::TakeDirty(s);
    s.PSet(3, 4, R);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(vb::detail::TakeDirty(s), QRegion(3, 4, 1, 1));
    EXPECT_TRUE(vb::detail::TakeDirty(s).isEmpty());

    s.Line(5, 5, 10, 8, R, LineBox::BF);
    s.Line(25, 15, 40, 30, R);  // partly outside the client area
    const QRegion d = vb::detail::TakeDirty(s);
    EXPECT_TRUE(d.contains(QRect(5, 5, 6, 4)));
    EXPECT_TRUE(QRect(0, 0, 30, 20).contains(d.boundingRect()));
    EXPECT_TRUE(d.contains(QPoint(29, 19)));
    EXPECT_EQ(calls, 3);

    s.PSet(35, 5, R);  // off the client area: nothing to show
    EXPECT_TRUE(vb::detail::TakeDirty(s).isEmpty());

    // Many small changes fold into few rects.
    for (int i = 0; i < 500; ++i) s.PSet(static_cast<Single>(i % 30), static_cast<Single>(i % 20), R);
    EXPECT_LE(vb::detail::TakeDirty(s).rectCount(), 17);

    s.Cls();
    EXPECT_EQ(vb::detail::TakeDirty(s), QRegion(0, 0, 30, 20));
}
