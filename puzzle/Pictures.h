#pragma once
// The pictures the puzzle cuts into pieces: a random field of coloured pipes
// and a field of coloured circles, each drawn once over a 5 x 5 grid of
// cells on the saver window's surface. The desktop picture needs no
// drawing: it is the snapshot the window already holds.
#include <functional>

#include "platform/basic/Types.h"

namespace vb {
class Surface;
}

namespace puzzle {

struct Cells {
    vb::Integer width, height;  // pixels
};

// Circles centred on the crossings of the cell grid: "4x4" uses the inner
// crossings, "6x6" all of them including the window's left and top edges,
// anything else the top-left corner only. Each circle's colour differs from
// the one drawn before it; with doNotFillIn the last row and column are
// outlines. Leaves the fill transparent.
void DrawCircles(vb::Surface& s, Cells cells, const vb::String& numberOfCircles, vb::Boolean doNotFillIn);

// Six by six tiles of one cell each, every tile two elbows or a crossing, so
// that every tile edge's midpoint meets one pipe end and neighbouring tiles
// join into continuous pipelines. afterTile runs after each tile (the
// window yields there). Leaves the pen width at 1.
void DrawPipelines(vb::Surface& s, Cells cells, const std::function<void()>& afterTile);

// The radius to give an ellipse whose half-axes are across and across *
// aspect, whichever of the two is longer: the drawing takes the radius along
// the longer axis.
double RadiusFor(double across, double aspect);

}  // namespace puzzle
