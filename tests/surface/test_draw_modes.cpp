/*
 * Checks Surface's raster operation modes. Each of the sixteen modes is applied to filled boxes,
 * single points and lines, and the modes must act on each colour channel on its own. The
 * self-inverse modes must undo themselves across every primitive kind. Out-of-range drawing
 * properties must raise an error and leave the old value in place. Point reads back the resulting
 * pixel colour.
 */
#include <cmath>
#include <numbers>

#include "platform/drawing/Colors.h"
#include "surface_test_util.h"

using namespace vb;
using surface_test::at;
using surface_test::persistent;
using surface_test::shown;

// Destination bytes 0xCC and pen bytes 0xAA give every mode's truth table
// in one byte: the results are the classic 0x00, 0x11, ..., 0xFF pattern.
TEST(DrawModes, AllSixteenOnAFilledBoxAgainstAKnownDestination) {
    // With destination 0xCC and pen 0xAA, each result byte is the mode's bitwise function of the
    // two. For example, 0xCC ^ 0xAA = 0x66 is mode 7, and mode 13 returns the pen's 0xAA
    // unchanged.
    struct Row { Integer mode; Long result; };
    const Row rows[] = {
        {1, 0x000000},  {2, 0x111111},  {3, 0x444444},  {4, 0x555555},  {5, 0x222222},  {6, 0x333333},
        {7, 0x666666},  {8, 0x777777},  {9, 0x888888},  {10, 0x999999}, {11, 0xCCCCCC}, {12, 0xDDDDDD},
        {13, 0xAAAAAA}, {14, 0xBBBBBB}, {15, 0xEEEEEE}, {16, 0xFFFFFF},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mode);
        Surface s;
        surface_test::pixels(s, 20, 20, 0xCCCCCC);
        s.DrawMode(r.mode);
        // The BF box fills (2,2) to (5,4) inclusive, 4 by 3 pixels. The points (6,3) and (3,5),
        // just outside it, must keep the destination colour.
        s.Line(2, 2, 5, 4, 0xAAAAAA, LineBox::BF);
        for (int y = 2; y <= 4; ++y)
            for (int x = 2; x <= 5; ++x) ASSERT_EQ(s.Point(x, y), r.result) << x << "," << y;
        EXPECT_EQ(s.Point(6, 3), 0xCCCCCC);
        EXPECT_EQ(s.Point(3, 5), 0xCCCCCC);
        // A single pixel and a plain line go through the same mode.
        s.PSet(10, 10, 0xAAAAAA);
        EXPECT_EQ(s.Point(10, 10), r.result);
        s.Line(12, 12, 16, 12, 0xAAAAAA);
        EXPECT_EQ(s.Point(14, 12), r.result);
    }
}

TEST(DrawModes, ModeActsOnEachChannelSeparately) {
    Surface s;
    surface_test::pixels(s, 10, 10, RGB(0x10, 0x20, 0x30));
    s.DrawMode(vbXorPen);
    // XOR works per channel: 0x10^0x01, 0x20^0x02 and 0x30^0x03 give 0x11, 0x22 and 0x33.
    s.PSet(1, 1, RGB(0x01, 0x02, 0x03));
    EXPECT_EQ(s.Point(1, 1), RGB(0x11, 0x22, 0x33));
    // Merge is a bitwise OR: green 0x20|0x00 stays 0x20, and blue 0x30|0x0F becomes 0x3F.
    s.DrawMode(vbMergePen);
    s.PSet(2, 2, RGB(0x01, 0x00, 0x0F));
    EXPECT_EQ(s.Point(2, 2), RGB(0x11, 0x20, 0x3F));
}

// Drawing every kind of primitive twice in an involutive mode brings the
// picture back only if no pixel is touched twice within one primitive.
TEST(DrawModes, XorAndInvertTwiceRestoreThePicture) {
    // Each of these modes, applied twice with the same pen, returns the original bits.
    for (Integer mode : {Integer(vbXorPen), Integer(vbInvert), Integer(vbNotXorPen)}) {
        SCOPED_TRACE(mode);
        Surface s;
        surface_test::pixels(s, 60, 40, 0x204060);
        s.AutoRedraw(True);
        // Striped lines in QBColor colours make a skipped or doubled pixel show up as a changed
        // colour.
        for (int i = 0; i < 40; i += 3) s.Line(0, i, 59, 39 - i, QBColor(static_cast<Integer>(i % 16)));
        const QImage before = persistent(s).copy();
        s.DrawMode(mode);
        s.FillStyle(vbFSSolid);
        s.FillColor(0x00FF00);
        auto picture = [&] {
            s.DrawWidth(1);
            s.Line(3, 3, 50, 30, 0xFF00FF);
            s.Line(50, 3, 3, 30, 0x00FFFF);  // crosses the first
            s.Line(5, 5, 20, 20, 0x123456, LineBox::B);
            s.Line(25, 5, 30, 9, 0x654321, LineBox::BF);
            s.PSet(40, 10, 0xFFFFFF);
            s.Circle(30, 20, 12, 0xABCDEF);
            s.Circle(30, 20, 8, 0x0000FF, -0.5, -2.5, 0.5);
            // A width of 4 repeats lines, boxes, arcs and points through the wide-pen path.
            s.DrawWidth(4);
            s.Line(2, 35, 55, 5, 0x0F0F0F);
            s.Line(8, 8, 40, 30, 0x777777, LineBox::B);
            s.Circle(15, 25, 9, 0x333333, 1.0, 4.0, 1.5);
            s.PSet(50, 35, 0xFFFFFF);
        };
        picture();
        // The first pass must change something, or the equality after the second pass would prove
        // nothing.
        EXPECT_NE(persistent(s), before);
        picture();
        EXPECT_EQ(persistent(s), before);
        // The shown image must come back too, not only the persistent one.
        EXPECT_EQ(shown(s), before);
    }
}

TEST(DrawModes, PropertiesRefuseInvalidValuesWith380) {
    Surface s;
    // Width must be at least 1 and mode must be in 1 to 16. FillStyle 8 and ScaleMode 8 are out of
    // range.
    EXPECT_EQ(errorOf([&] { s.DrawWidth(0); }), 380);
    EXPECT_EQ(errorOf([&] { s.DrawWidth(-5); }), 380);
    EXPECT_EQ(errorOf([&] { s.DrawMode(0); }), 380);
    EXPECT_EQ(errorOf([&] { s.DrawMode(17); }), 380);
    EXPECT_EQ(errorOf([&] { s.FillStyle(8); }), 380);
    EXPECT_EQ(errorOf([&] { s.ScaleMode(8); }), 380);
    // Failed sets leave the properties at their defaults, width 1 and copy pen.
    EXPECT_EQ(s.DrawWidth(), 1);
    EXPECT_EQ(s.DrawMode(), vbCopyPen);
    EXPECT_EQ(errorOf([&] { s.DrawWidth(3); }), 0);
    EXPECT_EQ(s.DrawWidth(), 3);
}
