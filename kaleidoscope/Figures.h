#pragma once
// The kaleidoscope's grid of tiles and its two figures. A figure is a small
// random shape in the upper-left quarter of a tile, drawn with its seven
// mirror images about the tile's centre and repeated in every tile, so each
// tile shows the same eight-fold symmetric pattern.
//
// The surface's coordinate system puts (0, 0) at the centre of the top-left
// tile, one unit a pixel; all tiles share one grid until the next Tile().
#include <array>
#include <functional>

#include "platform/basic/Types.h"

namespace vb {
class Surface;
}

namespace kaleidoscope {

using vb::Integer;
using vb::Long;
using vb::Single;

class Figures {
public:
    static constexpr int MaxCopies = 32;

    Integer TileWidth = 0;
    Integer TileHeight = 0;
    Integer TileFactor = 0;
    Integer BaseTileFactor = 3;
    Integer HalfTileWidth = 0;
    double AspectRatio = 0;
    Long WindowWidth = 0;
    Long WindowHeight = 0;
    Integer FigureColor = 0;

    // The line figure: copy i (1..CopyCount) of the segment.
    std::array<Single, MaxCopies> SegX1{}, SegY1{}, ScaledX1{}, ScaledY1{};
    std::array<Integer, MaxCopies> SegX2{}, SegY2{}, ScaledX2{}, ScaledY2{};
    Integer CopyStepX = 0;
    Integer CopyStepY = 0;
    Integer CopyCount = 0;

    // The point figure.
    Integer PointX = 0, PointY = 0, ScaledPointX = 0, ScaledPointY = 0;

    // Three or four tiles a side, with equal chance.
    void NewTileFactor();
    // Tile size, aspect and the surface's coordinate system for the stored
    // window size and TileFactor.
    void Tile(vb::Surface& s);

    // One line figure; yield runs after each copy has been drawn into every
    // tile, and once more at the end, so input is not kept waiting.
    void Duvovazededu(vb::Surface& s, const std::function<void()>& yield);
    // One point figure: eight pixels per tile, no yield.
    void Vitralux(vb::Surface& s);
};

}  // namespace kaleidoscope
