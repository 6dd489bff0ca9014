// The grid of tiles and the two figures, on a plain drawing surface: the
// tile sizes per window, the eight mirrored points of the point figure, and
// tiles of the line figure that are exact translations and mirror images of
// each other.
#include <set>

#include "Fixture.h"
#include "kaleidoscope/Figures.h"
#include "platform/drawing/Colors.h"
#include "platform/drawing/Surface.h"

using kaleidoscope::Figures;

namespace {

struct Pixel2 {
    int px, py;
    int x() const { return px; }
    int y() const { return py; }
};

class Grid : public kstest::Kaleidoscope {
protected:
    vb::Surface s;
    Figures f;

    void Prepare(int w, int h, vb::Integer factor) {
        s.SetClientSizePixels(w, h);
        s.BackColor(vb::vbBlack);
        f.WindowWidth = w;
        f.WindowHeight = h;
        f.TileFactor = factor;
        f.Tile(s);
    }
    // The pixel of the centre of tile (c, k).
    Pixel2 Centre(int c, int k) const {
        return {static_cast<int>(std::floor(s.ToPixelX(c * f.TileWidth) + 0.5)),
                static_cast<int>(std::floor(s.ToPixelY(k * f.TileHeight) + 0.5))};
    }
    vb::Long Pixel(int x, int y) const { return s.Point(static_cast<vb::Single>(s.FromPixelX(x)),
                                                         static_cast<vb::Single>(s.FromPixelY(y))); }
};

struct TilingRow {
    int w, h;
    vb::Integer factor;
    vb::Integer tileW, tileH, half;
    double aspect;
    double originX, originY;  // pixels from the left and top edges
};

const TilingRow kTilings[] = {
    {1024, 768, 3, 341, 256, 170, 0.75, 170.5, 128},  // 170.5 halves to the even 170
    {1024, 768, 4, 256, 192, 128, 0.75, 128, 96},
    {800, 600, 3, 267, 200, 134, 0.75, 133.5, 100},  // 133.5 halves to the even 134
    {1920, 1080, 3, 640, 360, 320, 0.5625, 320, 180},
    {1920, 1080, 4, 480, 270, 240, 0.5625, 240, 135},
};

}  // namespace

TEST_F(Grid, TilingPerWindowAndFactor) {
    for (const TilingRow& r : kTilings) {
        SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h) + " factor " + std::to_string(r.factor));
        Prepare(r.w, r.h, r.factor);
        EXPECT_EQ(f.TileWidth, r.tileW);
        EXPECT_EQ(f.TileHeight, r.tileH);
        EXPECT_EQ(f.HalfTileWidth, r.half);
        EXPECT_DOUBLE_EQ(f.AspectRatio, r.aspect);
        // One unit a pixel, the origin at the centre of the top-left tile.
        EXPECT_DOUBLE_EQ(s.ToPixelX(0), r.originX);
        EXPECT_DOUBLE_EQ(s.ToPixelY(0), r.originY);
        EXPECT_DOUBLE_EQ(s.ToPixelX(100) - s.ToPixelX(0), 100);
        EXPECT_DOUBLE_EQ(s.ToPixelY(100) - s.ToPixelY(0), 100);
    }
}

TEST_F(Grid, TileFactorIsThreeOrFourWithEqualChance) {
    vb::hooks::ScriptRandom({0.0, 0.4999, 0.5, 0.9999});
    for (vb::Integer expected : {3, 3, 4, 4}) {
        f.NewTileFactor();
        EXPECT_EQ(f.TileFactor, expected);
    }
}

TEST_F(Grid, PointFigureSetsTheEightMirroredPixelsOfEveryTile) {
    Prepare(1024, 768, 3);
    // Colour 12; PointX -(floor(0.3 * 170) + 1) = -52, PointY -18.
    vb::hooks::ScriptRandom({12.5 / 16, 0.3, 0.1});
    f.Vitralux(s);
    EXPECT_EQ(f.FigureColor, 12);
    EXPECT_EQ(f.PointX, -52);
    EXPECT_EQ(f.PointY, -18);
    EXPECT_EQ(f.ScaledPointX, -39);
    EXPECT_EQ(f.ScaledPointY, -14);  // -13.5 halves to the even -14

    std::set<std::pair<int, int>> expected;
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 3; ++k) {
            Pixel2 o = Centre(c, k);
            for (int sx : {-1, 1})
                for (int sy : {-1, 1}) {
                    expected.insert({o.x() + sx * 52, o.y() + sy * 14});
                    expected.insert({o.x() + sx * 18, o.y() + sy * 39});
                }
        }
    ASSERT_EQ(expected.size(), 72u);
    const vb::Long red = vb::QBColor(12);
    int lit = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            const vb::Long p = Pixel(x, y);
            if (p == vb::vbBlack) continue;
            ++lit;
            EXPECT_EQ(p, red);
            EXPECT_TRUE(expected.count({x, y})) << x << "," << y;
        }
    EXPECT_EQ(lit, 72);
}

TEST_F(Grid, LineFigureTilesAreTranslationsAndMirrorImages) {
    struct Case {
        int w, h;
        vb::Integer factor;
        std::vector<double> draws;
    };
    // Segments near the centre, so no copy reaches into a neighbouring tile;
    // steps of 4 and -3 and five copies make lines of every slope class.
    const Case cases[] = {
        {1024, 768, 3, {0.31, 0.07, 0.02, 0.29, 0.99, 0.12, 0.99, 0.6}},
        {800, 600, 3, {0.05, 0.33, 0.27, 0.01, 0.2, 0.55, 0.81, 0.3, 0.7}},
        {1024, 768, 4, {0.2, 0.21, 0.37, 0.02, 0.0, 0.99, 0.5, 0.95}},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(std::to_string(cs.w) + "x" + std::to_string(cs.h));
        Prepare(cs.w, cs.h, cs.factor);
        vb::hooks::ScriptRandom(cs.draws);
        int yields = 0;
        f.Duvovazededu(s, [&] { ++yields; });
        EXPECT_EQ(yields, f.CopyCount + 1);

        const int hx = (f.TileWidth - 1) / 2, hy = (f.TileHeight - 1) / 2;
        const Pixel2 o0 = Centre(0, 0);
        int lit = 0;
        for (int c = 0; c < cs.factor; ++c)
            for (int k = 0; k < cs.factor; ++k) {
                const Pixel2 o = Centre(c, k);
                if (o.x() - hx < 0 || o.x() + hx >= cs.w || o.y() - hy < 0 || o.y() + hy >= cs.h) continue;
                for (int dy = -hy; dy <= hy; ++dy)
                    for (int dx = -hx; dx <= hx; ++dx) {
                        const vb::Long p = Pixel(o.x() + dx, o.y() + dy);
                        if (c == 0 && k == 0 && p != vb::vbBlack) ++lit;
                        ASSERT_EQ(p, Pixel(o0.x() + dx, o0.y() + dy)) << "tile " << c << "," << k;
                        ASSERT_EQ(p, Pixel(o.x() - dx, o.y() + dy)) << "left-right at " << dx << "," << dy;
                        ASSERT_EQ(p, Pixel(o.x() + dx, o.y() - dy)) << "top-bottom at " << dx << "," << dy;
                    }
            }
        EXPECT_GT(lit, 8 * f.CopyCount);
    }
}

// One copy of a segment, drawn by hand as the eight lines of every tile:
// the figure draws exactly those pixels. The diagonal images (y, x) swap the
// axes, so their vertical offsets are the scaled x ends.
TEST_F(Grid, LineFigureDrawsTheEightImagesOfTheSegmentInEveryTile) {
    Prepare(1024, 768, 3);
    // Ends (-53, -12) and (-4, -50), one copy, colour 9. Scaled by 0.75:
    // x1 -39.75 (to -40 once placed), y1 -9, x2 -3, y2 -37.5 (to -38).
    vb::hooks::ScriptRandom({0.31, 0.07, 0.02, 0.29, 0.99, 0.12, 0.0, 9.5 / 16});
    f.Duvovazededu(s, nullptr);
    ASSERT_EQ(f.CopyCount, 1);
    struct Segment {
        int x1, y1, x2, y2;
    };
    const Segment lines[8] = {
        {-53, -9, -4, -38},  // (x, y)
        {-12, -40, -50, -3}, // (y, x)
        {-12, 40, -50, 3},   // (y, -x)
        {-53, 9, -4, 38},    // (x, -y)
        {53, 9, 4, 38},      // (-x, -y)
        {12, 40, 50, 3},     // (-y, -x)
        {12, -40, 50, -3},   // (-y, x)
        {53, -9, 4, -38},    // (-x, y)
    };
    vb::Surface expected;
    expected.SetClientSizePixels(1024, 768);
    expected.BackColor(vb::vbBlack);
    Figures grid = f;
    grid.Tile(expected);
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 3; ++k)
            for (const Segment& l : lines) {
                const int tx = 341 * c, ty = 256 * k;
                expected.Line(static_cast<vb::Single>(tx + l.x1), static_cast<vb::Single>(ty + l.y1),
                              static_cast<vb::Single>(tx + l.x2), static_cast<vb::Single>(ty + l.y2), vb::QBColor(9));
            }
    int lit = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            const auto ux = static_cast<vb::Single>(s.FromPixelX(x)), uy = static_cast<vb::Single>(s.FromPixelY(y));
            const vb::Long want = expected.Point(ux, uy);
            lit += want != vb::vbBlack;
            ASSERT_EQ(s.Point(ux, uy), want) << x << "," << y;
        }
    EXPECT_GT(lit, 9 * 8 * 40);
}

TEST_F(Grid, LineFigureCopiesAndTheirScaledEnds) {
    Prepare(1024, 768, 3);
    // Ends -53, -12, -4 and -50; steps 4 and -3; three copies; colour 9.
    vb::hooks::ScriptRandom({0.31, 0.07, 0.02, 0.29, 0.99, 0.12, 0.5, 9.5 / 16});
    f.Duvovazededu(s, nullptr);
    EXPECT_EQ(f.CopyStepX, 4);
    EXPECT_EQ(f.CopyStepY, -3);
    EXPECT_EQ(f.CopyCount, 3);
    EXPECT_EQ(f.FigureColor, 9);
    const float x1[] = {-53, -49, -45}, y1[] = {-12, -15, -18};
    const vb::Integer x2[] = {-4, 0, 4}, y2[] = {-50, -53, -56};
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.SegX1[i], x1[i - 1]);
        EXPECT_EQ(f.SegY1[i], y1[i - 1]);
        EXPECT_EQ(f.SegX2[i], x2[i - 1]);
        EXPECT_EQ(f.SegY2[i], y2[i - 1]);
        EXPECT_FLOAT_EQ(f.ScaledX1[i], x1[i - 1] * 0.75f);  // kept unrounded
        EXPECT_EQ(f.ScaledX2[i], vb::CInt(x2[i - 1] * 0.75));
        EXPECT_EQ(f.ScaledY2[i], vb::CInt(y2[i - 1] * 0.75));
    }
}

TEST_F(Grid, CopyStepsAreDrawnAgainUntilNotZero) {
    Prepare(1024, 768, 3);
    // 4/9 gives the step 0 and is drawn again, twice for X, once for Y.
    vb::hooks::ScriptRandom({0.1, 0.1, 0.1, 0.1, 4.5 / 9, 4.5 / 9, 0.0, 4.5 / 9, 8.5 / 9, 0.0, 0.0});
    f.Duvovazededu(s, nullptr);
    EXPECT_EQ(f.CopyStepX, -4);
    EXPECT_EQ(f.CopyStepY, 4);
    EXPECT_EQ(f.CopyCount, 1);
}
