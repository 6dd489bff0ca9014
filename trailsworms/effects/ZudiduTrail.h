#pragma once
// Zudidu: a box whose four edges travel and bounce on their own, a line
// drawing of the current shape in each new box, and a trail of fixed length
// whose oldest shape is drawn over in black.
//
// The effect draws on any surface and is driven step by step; the window
// owns the shape and colour timers and restarts them when a step reports
// that it picked a new shape.
#include <array>
#include <functional>

#include "platform/basic/Types.h"

namespace vb {
class Surface;
}

namespace trailsworms {

using vb::Boolean;
using vb::Integer;
using vb::Long;
using vb::String;

class ZudiduTrail {
public:
    struct Box {
        Integer X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, CX = 0, CY = 0;
        String Letter;
    };
    static constexpr int kSlots = 512;

    explicit ZudiduTrail(vb::Surface& surface) : surface_(surface) {}

    // The start of a run, up to the timers: first box, steps, shape list,
    // colour and first shape.
    void InitTrailVars();
    // One step; true when it picked a new shape (the timers start again).
    bool Zudidu();
    // Draws the shape of slot CurrentSlot, in black when Erase is not 0.
    void DrawShape(Boolean Erase);

    // The shape pick: up to ten random draws from ShapeList, then the first
    // enabled shape in list order; empty when none is enabled.
    String PickShape() const;
    // The colour timer's tick: a colour of 8 to 14 other than the current one.
    void NewRandomColor();
    // The C key: the next colour of 8 to 15, round to 8.
    void NextColor();
    void SetColor(Integer number);

    // Slot i of the ring; outside 0 to 511 is error 9.
    Box& Slot(Integer i);
    // The box's centre from its corners (half to even).
    static void Centre(Box& b);

    // How a step draws and erases; the window's version reports a failure
    // under DrawShape's own name and lets the step go on. Unset: DrawShape.
    std::function<void(Boolean)> DrawShapeCall;

    // Window state the timers and keys use.
    Boolean ShapeChangeDue = vb::False;
    Integer ColorNumber = 0;
    Long TrailColor = 0;

    // The effect's own state.
    Integer CurrentSlot = 0;
    Integer StepX1 = 0, StepY1 = 0, StepX2 = 0, StepY2 = 0;
    Boolean FullLength = vb::False;
    std::array<String, 9> ShapeList;
    String CurrentShape;

private:
    void Draw(Boolean Erase);
    Integer Width() const;
    Integer Height() const;

    vb::Surface& surface_;
    std::array<Box, kSlots> TrailRing_;
};

}  // namespace trailsworms
