#pragma once
// Rovuz: worms on a grid of square cells. They start together at the centre,
// turn at random (never straight back), wrap round the edges, and once they
// are WormLength cells long each step blackens their tails. Every box goes
// through one raster-operation drawing mode picked at the start.
#include <array>

#include "platform/basic/Types.h"

namespace vb {
class Surface;
}

namespace trailsworms {

using vb::Boolean;
using vb::Integer;
using vb::String;

class RovuzWorms {
public:
    static constexpr int kWorms = 102;
    static constexpr int kCells = 102;

    struct Cell {
        Integer x = 0, y = 0;
    };
    struct Worm {
        Integer Color = 0;
        Integer Head = 0;
        Integer Tail = 0;
        Integer StepX = 0, StepY = 0;
        String Heading;
        std::array<Cell, kCells> Cells{};
    };

    explicit RovuzWorms(vb::Surface& surface) : surface_(surface) {}

    void InitWormVars();
    void Rovuz();

    // The drawing mode for the enabled DrawModeFlags: up to eleven random
    // draws, then the lowest enabled entry; 13 when none is enabled. The
    // mode of entry 1 is 15.
    static Integer PickDrawMode();
    // Takes heading "N", "S", "E" or "W" with its step.
    static void SetHeading(Worm& w, const char* heading);

    // Worm w and cell slot c of a worm; outside the table is error 9.
    Worm& WormAt(Integer w);
    static Cell& CellAt(Worm& worm, Integer c);

    Integer GridWidth = 0;
    Integer GridHeight = 0;
    Integer TurnChance = 0;
    Boolean FullLength = vb::False;

private:
    void DrawCell(const Cell& c, vb::Long colour);
    void Turn(Worm& w);

    vb::Surface& surface_;
    std::array<Worm, kWorms> WormTable_{};
};

}  // namespace trailsworms
