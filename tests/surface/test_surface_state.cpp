#include <functional>
#include <vector>

#include "platform/drawing/Colors.h"
#include "platform/drawing/detail/DirtyArea.h"
#include "platform/display/detail/SharedImage.h"
#include "surface_test_util.h"

using namespace vb;
using surface_test::at;
using surface_test::persistent;
using surface_test::shown;

namespace {
constexpr Long W = 0xFFFFFF, R = 0x0000FF, B = 0xFF0000, G = 0x00FF00;
}

// The images are as large as the area they show, whatever the screen: grown
// with it (the old pixels kept, the new part in the background colour) and
// cut with it; drawing stops at their edge wherever that lies.
TEST(SurfaceImages, AreAsLargeAsTheirAreaAndFollowIt) {
    Surface s;
    EXPECT_TRUE(persistent(s).isNull());
    EXPECT_TRUE(shown(s).isNull());
    s.Cls();  // nothing to clear yet
    s.ScaleMode(vbPixels);
    s.SetClientSizePixels(10, 10);
    EXPECT_EQ(persistent(s).size(), QSize(10, 10));
    EXPECT_EQ(shown(s).size(), QSize(10, 10));
    EXPECT_EQ(persistent(s).format(), QImage::Format_RGB32);
    s.BackColor(G);
    s.PSet(5, 5, R);
    s.Line(0, 9, 1000, 9, B);  // runs off the area
    EXPECT_EQ(s.Point(9, 9), B);

    s.SetClientSizePixels(100, 70);
    EXPECT_EQ(shown(s).size(), QSize(100, 70));
    EXPECT_EQ(persistent(s).size(), QSize(100, 70));
    EXPECT_EQ(s.Point(5, 5), R);
    EXPECT_EQ(s.Point(9, 9), B);
    EXPECT_EQ(s.Point(10, 9), G);  // drawn beyond the area then: clipped, not kept
    EXPECT_EQ(s.Point(90, 60), G);  // the new part in the background colour
    // Drawing reaches the new edge and stops there.
    s.Line(50, 65, 5000, 65, B);
    EXPECT_EQ(s.Point(99, 65), B);
    EXPECT_EQ(s.Point(100, 65), -1);
    s.AutoRedraw(True);
    s.Line(0, 69, 5000, 69, R);
    s.AutoRedraw(False);
    EXPECT_EQ(at(shown(s), 99, 69), R);
    EXPECT_EQ(at(persistent(s), 99, 69), R);
    EXPECT_EQ(persistent(s).size(), QSize(100, 70));

    s.SetClientSizePixels(20, 20);
    EXPECT_EQ(shown(s).size(), QSize(20, 20));
    EXPECT_EQ(persistent(s).size(), QSize(20, 20));
    EXPECT_EQ(s.Point(5, 5), R);
    s.Cls();
    EXPECT_EQ(at(shown(s), 19, 19), G);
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

// A saver window reserves its backing image at the screen's size while its
// client area is smaller: Cls shows the kept drawing's top-left part, row by
// row, and reads nothing beyond either image.
TEST(SurfaceImages, ClsShowsTheKeptDrawingOfABackingImageLargerThanTheArea) {
    const QSize reserved[] = {{64, 30}, {40, 48}, {64, 48}};
    for (const QSize& r : reserved) {
        SCOPED_TRACE(testing::Message() << r.width() << "x" << r.height());
        Surface s;
        s.ScaleMode(vbPixels);
        s.ReserveSizePixels(r.width(), r.height());
        surface_test::pixels(s, 40, 30, G);
        s.AutoRedraw(True);
        s.Line(0, 0, 63, 47, R);
        s.PSet(39, 29, B);
        s.PSet(0, 29, B);
        s.AutoRedraw(False);
        s.PSet(10, 20, W);  // the window's own drawing, which Cls takes away
        s.Cls();
        ASSERT_EQ(persistent(s).size(), r);
        EXPECT_EQ(shown(s), persistent(s).copy(0, 0, 40, 30));
        EXPECT_EQ(at(shown(s), 39, 29), B);
        EXPECT_EQ(at(shown(s), 10, 20), G);
    }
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

    // Many scattered changes fold into a bounded region that still holds them all.
    for (int i = 0; i < 5000; ++i) s.PSet(static_cast<Single>(i * 7 % 30), static_cast<Single>(i * 13 % 20), R);
    const QRegion many = vb::detail::TakeDirty(s);
    EXPECT_LE(many.rectCount(), 1100);
    for (int i = 0; i < 5000; ++i) ASSERT_TRUE(many.contains(QPoint(i * 7 % 30, i * 13 % 20))) << i;

    s.Cls();
    EXPECT_EQ(vb::detail::TakeDirty(s), QRegion(0, 0, 30, 20));
}

// What a window shows lives in memory the display can map, told apart from
// any later image even at the same address, so the display never reads an
// image that is gone.
TEST(SurfaceImages, ShownImageIsSharedOnceOnTheScreenAndEachSharedImageHasItsOwnSerial) {
    Surface s;
    s.ScaleMode(vbPixels);
    s.SetClientSizePixels(30, 20);
    s.BackColor(G);
    s.PSet(3, 4, R);
    // Not on the screen: ordinary memory.
    EXPECT_EQ(vb::detail::SharedImageSerial(shown(s)), 0u);
    vb::detail::ShowOnScreen(s);
    EXPECT_GE(vb::detail::SharedImageFile(shown(s)), 0);
    EXPECT_NE(vb::detail::SharedImageSerial(shown(s)), 0u);
    EXPECT_EQ(vb::detail::SharedImageSerial(persistent(s)), 0u);
    EXPECT_EQ(vb::detail::SharedImageFile(QImage(4, 4, QImage::Format_RGB32)), -1);
    EXPECT_EQ(s.Point(3, 4), R);  // what it showed moved along
    EXPECT_EQ(s.Point(29, 19), G);
    s.SetClientSizePixels(60, 40);  // and it stays shared as it grows
    EXPECT_NE(vb::detail::SharedImageSerial(shown(s)), 0u);
    EXPECT_EQ(shown(s).bytesPerLine(), 60 * 4);
    EXPECT_EQ(s.Point(3, 4), R);
    EXPECT_EQ(s.Point(59, 39), G);

    unsigned long long before = 0;
    const uchar* at = nullptr;
    {
        QImage a = vb::detail::NewSharedImage(300, 200);
        ASSERT_EQ(a.size(), QSize(300, 200));
        EXPECT_EQ(a.bytesPerLine(), 300 * 4);
        before = vb::detail::SharedImageSerial(a);
        at = a.constBits();
        a.fill(0xFF123456u);
    }
    QImage b = vb::detail::NewSharedImage(300, 200);
    EXPECT_NE(vb::detail::SharedImageSerial(b), 0u);
    EXPECT_NE(vb::detail::SharedImageSerial(b), before) << (b.constBits() == at ? "same address" : "new address");
}

// A screen-sized shared image given back is kept for the next one of its
// size (the desktop's picture, then the saver window's), under a new
// number: its pages are already written. One of another size is not.
TEST(SurfaceImages, OneScreenSizedSharedImageIsKeptForTheNextOfItsSize) {
    unsigned long long first = 0;
    {
        QImage desktop = vb::detail::NewSharedImage(1920, 1080);
        first = vb::detail::SharedImageSerial(desktop);
        ASSERT_NE(first, 0u);
        desktop.fill(0xFF123456u);
    }
    {
        QImage other = vb::detail::NewSharedImage(1920, 1079);
        EXPECT_NE(other.pixel(5, 5), 0xFF123456u);
    }
    QImage window = vb::detail::NewSharedImage(1920, 1080);
    EXPECT_EQ(window.pixel(1919, 1079), 0xFF123456u);  // the same memory
    EXPECT_NE(vb::detail::SharedImageSerial(window), first);
    EXPECT_GE(vb::detail::SharedImageFile(window), 0);
    // While it is in use it is nobody's spare.
    QImage second = vb::detail::NewSharedImage(1920, 1080);
    EXPECT_NE(second.pixel(1919, 1079), 0xFF123456u);
}

// Past a few changes the area goes coarse (cells), but it must still hold
// every changed pixel, stay within the surface, keep what a paint did not
// show, and follow the surface when it grows between frames.
TEST(Dirty, ManyChangesStayCoveredThroughPaintsAndGrowth) {
    vb::detail::DirtyArea d;
    const QSize small(100, 60), big(203, 125);
    std::vector<QRect> added;
    for (int i = 0; i < 40; ++i) added.emplace_back(i * 37 % 95, i * 23 % 55, 1 + i % 5, 1 + i % 4);
    for (const QRect& r : added) d.Add(r, small);
    EXPECT_FALSE(d.isEmpty());
    QRegion all = d.Take(small);
    EXPECT_TRUE(d.isEmpty());
    EXPECT_TRUE(QRect(QPoint(0, 0), small).contains(all.boundingRect()));
    for (const QRect& r : added) EXPECT_TRUE((QRegion(r) - all).isEmpty()) << r.x() << "," << r.y();
    long long area = 0;
    for (const QRect& r : all) area += static_cast<long long>(r.width()) * r.height();
    EXPECT_LT(area, 100 * 60 / 2);  // cells, not the bounding box

    // A paint over the left half: the right half's changes remain.
    for (const QRect& r : added) d.Add(r, small);
    const QRegion painted(0, 0, 50, 60);
    d.Subtract(painted, small);
    const QRegion rest = d.Take(small);
    for (const QRect& r : added) EXPECT_TRUE((QRegion(r) - painted - rest).isEmpty()) << r.x() << "," << r.y();
    for (const QRect& r : added) d.Add(r, small);
    d.Subtract(QRegion(0, 0, 100, 60), small);
    EXPECT_TRUE(d.isEmpty());

    // The surface grew: changes in the new part count, the old ones stay.
    for (const QRect& r : added) d.Add(r, small);
    d.Add(QRect(190, 120, 13, 5), big);
    const QRegion grown = d.Take(big);
    EXPECT_TRUE((QRegion(190, 120, 13, 5) - grown).isEmpty());
    for (const QRect& r : added) EXPECT_TRUE((QRegion(r) - grown).isEmpty());
    EXPECT_TRUE(QRect(QPoint(0, 0), big).contains(grown.boundingRect()));
}

// The area a line marks as changed holds every pixel it changed, and for a
// long slanted line it is a band along it, far smaller than its box; a
// one-pixel line marks no cell of the grid that it leaves untouched.
TEST(Dirty, ALineMarksABandAlongItsPixels) {
    struct Case {
        int x1, y1, x2, y2, width;
        bool slanted;  // long and diagonal: the band must be much smaller than the box
    };
    const Case cases[] = {
        {2, 3, 390, 290, 1, true},     {395, 5, 4, 280, 1, true},   {10, 250, 380, 20, 7, true},
        {20, 10, 60, 290, 2, false},   {20, 10, 300, 200, 2, true},  {5, 150, 395, 150, 1, false}, {200, 10, 200, 290, 4, false},
        {-500, -400, 900, 700, 3, true}, {-5000, 100, 5000, 180, 1, false}, {100, 100, 100, 100, 9, false},
        {380, 290, 20, 240, 1, false}, {250, 295, 236, -60, 1, false}, {-40, 10, 450, 330, 1, true},
    };
    for (bool autoRedraw : {false, true}) {
        for (const Case& c : cases) {
            Surface s;
            surface_test::pixels(s, 400, 300, W);
            s.AutoRedraw(autoRedraw ? True : False);
            vb::detail::TakeDirty(s);
            s.DrawWidth(static_cast<Integer>(c.width));
            s.Line(c.x1, c.y1, c.x2, c.y2, R);
            const QRegion d = vb::detail::TakeDirty(s);
            int changed = 0;
            for (int y = 0; y < 300; ++y)
                for (int x = 0; x < 400; ++x)
                    if (at(shown(s), x, y) != W) {
                        ++changed;
                        ASSERT_TRUE(d.contains(QPoint(x, y))) << c.x1 << "," << c.y1 << " " << x << "," << y;
                    }
            EXPECT_GT(changed, 0);
            long long area = 0;
            for (const QRect& r : d) area += static_cast<long long>(r.width()) * r.height();
            const QRect box = QRect(QPoint(std::min(c.x1, c.x2), std::min(c.y1, c.y2)),
                                    QPoint(std::max(c.x1, c.x2), std::max(c.y1, c.y2))) &
                              QRect(0, 0, 400, 300);
            if (c.slanted) {
                EXPECT_LT(area * 4, static_cast<long long>(box.width()) * box.height()) << c.x1 << "," << c.y1;
            }
            EXPECT_LE(d.rectCount(), 200);
            if (c.width != 1) continue;
            constexpr int cell = vb::detail::DirtyArea::kCell;
            for (int cy = 0; cy < 300; cy += cell)
                for (int cx = 0; cx < 400; cx += cell) {
                    if (!d.intersects(QRect(cx, cy, cell, cell))) continue;
                    bool touched = false;
                    for (int y = cy; y < cy + cell && !touched; ++y)
                        for (int x = cx; x < cx + cell && !touched; ++x) touched = at(shown(s), x, y) != W;
                    EXPECT_TRUE(touched) << c.x1 << "," << c.y1 << ": cell at " << cx << "," << cy;
                }
        }
    }
}

// The backing image is made only when something draws into it. A surface
// whose backing pixels exist from the start and one that makes them late
// (or never) must show the same pixels after any run of operations.
TEST(SurfaceImages, BackingMadeLateShowsWhatOneMadeAtOnceShows) {
    using Step = std::function<void(Surface&)>;
    const std::vector<std::pair<const char*, std::vector<Step>>> runs = {
        {"clear after drawing on the shown image",
         {[](Surface& s) { s.PSet(3, 3, R); }, [](Surface& s) { s.Cls(); }}},
        {"grow, then clear",
         {[](Surface& s) { s.Line(0, 0, 50, 50, R); }, [](Surface& s) { s.SetClientSizePixels(60, 45); },
          [](Surface& s) { s.Cls(); }}},
        {"shrink, grow back, clear",
         {[](Surface& s) { s.SetClientSizePixels(10, 8); }, [](Surface& s) { s.SetClientSizePixels(40, 30); },
          [](Surface& s) { s.PSet(30, 20, R); }, [](Surface& s) { s.Cls(); }}},
        {"new background colour, grow",
         {[](Surface& s) { s.BackColor(G); }, [](Surface& s) { s.PSet(1, 1, R); },
          [](Surface& s) { s.SetClientSizePixels(50, 50); }}},
        {"kept drawing, then clear without keeping",
         {[](Surface& s) { s.AutoRedraw(True); }, [](Surface& s) { s.Line(0, 5, 39, 5, B); },
          [](Surface& s) { s.AutoRedraw(False); }, [](Surface& s) { s.PSet(2, 2, R); },
          [](Surface& s) { s.SetClientSizePixels(60, 40); }, [](Surface& s) { s.Cls(); }}},
        {"new background colour, grow past a reserved size, keep a drawing there, clear",
         {[](Surface& s) { s.BackColor(B); }, [](Surface& s) { s.ReserveSizePixels(50, 20); },
          [](Surface& s) { s.SetClientSizePixels(70, 50); }, [](Surface& s) { s.AutoRedraw(True); },
          [](Surface& s) { s.PSet(65, 45, R); }, [](Surface& s) { s.AutoRedraw(False); },
          [](Surface& s) { s.Cls(); }}},
        {"clear while keeping, after a new colour",
         {[](Surface& s) { s.BackColor(B); }, [](Surface& s) { s.AutoRedraw(True); },
          [](Surface& s) { s.PSet(4, 4, R); }, [](Surface& s) { s.BackColor(G); }, [](Surface& s) { s.Cls(); },
          [](Surface& s) { s.AutoRedraw(False); }, [](Surface& s) { s.PSet(6, 6, R); },
          [](Surface& s) { s.SetClientSizePixels(45, 35); }, [](Surface& s) { s.Cls(); }}},
    };
    for (const auto& [name, steps] : runs) {
        SCOPED_TRACE(name);
        Surface late, early;
        surface_test::pixels(late);
        surface_test::pixels(early);
        (void)persistent(early);  // made now
        ASSERT_TRUE(vb::detail::ImagesOf(early).persistent.made());
        for (const Step& step : steps) {
            step(late);
            step(early);
            ASSERT_EQ(shown(late), shown(early));
        }
        EXPECT_EQ(persistent(late), persistent(early));
    }
}

// Before any colour is chosen the backing image has the surface's own
// background colour, and grows with it whether its pixels are made or not.
TEST(SurfaceImages, ASurfaceGivenNoColourGrowsInItsBackgroundColour) {
    Surface s;
    s.ScaleMode(vbPixels);
    s.ReserveSizePixels(30, 20);
    s.SetClientSizePixels(10, 10);
    s.SetClientSizePixels(30, 20);  // shows the backing image's one colour
    EXPECT_EQ(at(shown(s), 29, 19), s.BackColor());
    s.AutoRedraw(True);
    s.PSet(1, 1, R);
    s.SetClientSizePixels(50, 40);  // grows the made pixels
    s.AutoRedraw(False);
    s.Cls();
    EXPECT_EQ(at(shown(s), 1, 1), R);
    EXPECT_EQ(at(shown(s), 49, 39), s.BackColor());
    EXPECT_EQ(at(persistent(s), 29, 19), s.BackColor());
}

// A saver window that never keeps its drawing holds no backing pixels: a
// screen-sized one would be 8 MB at start-up.
TEST(SurfaceImages, NoBackingPixelsUntilSomethingIsKept) {
    Surface s;
    s.ScaleMode(vbPixels);
    s.ReserveSizePixels(1920, 1080);
    s.SetClientSizePixels(640, 480);
    s.BackColor(0);
    s.Line(0, 0, 639, 479, R);
    s.Circle(100, 100, 50, B);
    s.Cls();
    s.SetClientSizePixels(1920, 1080);
    EXPECT_EQ(at(shown(s), 1919, 1079), 0);
    const auto& backing = vb::detail::ImagesOf(s).persistent;
    EXPECT_FALSE(backing.made());
    EXPECT_EQ(backing.size(), QSize(1920, 1080));
    s.AutoRedraw(True);
    s.PSet(5, 5, R);
    EXPECT_TRUE(backing.made());
    EXPECT_EQ(at(persistent(s), 5, 5), R);
    EXPECT_EQ(at(persistent(s), 1919, 1079), 0);
}
