/*
 * Runs the Zudidu effect: a box given by two corners, whose four coordinates move by separate
 * steps and bounce off the surface edges, with a line shape drawn in each new box. InitTrailVars
 * must run first. It seeds the random numbers, places the first box in slot 1, fills ShapeList
 * from the enabled flags, and picks the colour and shape. Each Zudidu call adjusts the steps,
 * moves CurrentSlot round a ring of TrailLength slots, and blacks out the oldest shape once the
 * ring is full. It then builds and draws the new box through Draw, which can route to the window's
 * DrawShapeCall; slot 0 carries the newest box across the wrap.
 */
#include "trailsworms/effects/ZudiduTrail.h"

#include <cmath>

#include "platform/basic/Basic.h"
#include "platform/drawing/Colors.h"
#include "platform/drawing/Surface.h"
#include "trailsworms/Settings.h"

namespace trailsworms {

namespace {

// floor(n * r) for a fresh uniform r.
Integer Below(double n) { return vb::CInt(vb::Int(vb::Rnd() * n)); }
// A step of 2 to 10 pixels.
Integer StepSize() { return vb::CInt(vb::Int(vb::Rnd() * 9 + 2)); }

// Position in ShapeList, letter and the setting that enables it.
struct ShapeEntry {
    const char* letter;
    Boolean* enabled;
};
// The order here is ShapeList's order, so PickShape's fallback tries right angles first and
// ellipse last; this differs from the keys' order in Settings.
const ShapeEntry kShapes[9] = {{"A", &RightAngles}, {"X", &X},    {"D", &Diamond}, {"T", &Triangle}, {"V", &FlyingV},
                               {"C", &CheckMark},   {"W", &WM},   {"R", &Rectangle}, {"E", &Ellipse}};

// The edge's step after a bounce off 0 or the limit.
void Bounce(Integer v, Integer& step, Integer limit) {
    // Looks one step ahead. If the coordinate would reach limit or go below 0, a fresh size of 2
    // to 10 pointing back replaces the step before the move. For example, v 795, step 8 and limit
    // 800 give 803, so the step becomes -2 to -10.
    const Integer next = vb::IAdd(v, step);
    if (next >= limit)
        step = vb::INeg(StepSize());
    else if (next < 0)
        step = StepSize();
}

}  // namespace

Integer ZudiduTrail::Width() const { return vb::CInt(surface_.ScaleWidth()); }
Integer ZudiduTrail::Height() const { return vb::CInt(surface_.ScaleHeight()); }

ZudiduTrail::Box& ZudiduTrail::Slot(Integer i) {
    if (i < 0 || i >= kSlots) vb::Raise(vb::err::SubscriptOutOfRange);
    return TrailRing_[static_cast<size_t>(i)];
}

void ZudiduTrail::Centre(Box& b) {
    // The difference is 16-bit; halving and sum are single precision.
    const vb::Single cx = static_cast<vb::Single>(vb::ISub(b.X2, b.X1)) / 2 + b.X1;
    const vb::Single cy = static_cast<vb::Single>(vb::ISub(b.Y2, b.Y1)) / 2 + b.Y1;
    b.CX = vb::CInt(cx);
    b.CY = vb::CInt(cy);
}

String ZudiduTrail::PickShape() const {
    String candidate;
    int n = 0;
    do {
        // Below(9) is 0 to 8, an index into ShapeList; an empty entry is a disabled shape and
        // draws again.
        candidate = ShapeList[static_cast<size_t>(Below(9))];
        ++n;
    } while (candidate.empty() && n < 10);
    if (n == 10) {
        candidate.clear();
        for (const String& s : ShapeList)
            if (!s.empty()) {
                candidate = s;
                break;
            }
    }
    return candidate;
}

void ZudiduTrail::SetColor(Integer number) {
    ColorNumber = number;
    TrailColor = vb::QBColor(number);
}

void ZudiduTrail::NewRandomColor() {
    // Only 8 to 14 are drawn, so a current colour of 15 (reached by the C
    // key) ends the loop on the first draw as well.
    Integer c = 0;
    do {
        c = vb::IAdd(Below(7), 8);
    } while (c == ColorNumber);
    SetColor(c);
}

void ZudiduTrail::NextColor() {
    Integer c = vb::IAdd(ColorNumber, 1);
    if (c > 15) c = 8;
    SetColor(c);
}

void ZudiduTrail::InitTrailVars() {
    vb::Randomize();
    // Slot 0 is kept for the carried box, so a run starts in slot 1 and the first step builds slot
    // 2 from it.
    CurrentSlot = 1;
    Box& first = Slot(1);
    const Integer w = Width(), h = Height();
    first.X1 = Below(w);
    first.Y1 = Below(h);
    first.X2 = Below(w);
    first.Y2 = Below(h);
    Integer* steps[] = {&StepX1, &StepY1, &StepX2, &StepY2};
    // Each of the four steps gets its own size of 2 to 10, then its own coin flip for its sign.
    for (Integer* s : steps) *s = StepSize();
    for (Integer* s : steps)
        if (Below(2) == 0) *s = vb::INeg(*s);
    Centre(first);
    // Each enabled flag puts its letter at the same index as its kShapes entry.
    for (size_t i = 0; i < 9; ++i)
        if (*kShapes[i].enabled) ShapeList[i] = kShapes[i].letter;
    // The first colour is 8 to 14.
    SetColor(vb::IAdd(Below(7), 8));
    // With no shape enabled this is empty, and DrawShape then draws nothing.
    CurrentShape = PickShape();
    first.Letter = CurrentShape;
    FullLength = vb::False;
    ShapeChangeDue = vb::False;
}

bool ZudiduTrail::Zudidu() {
    {
        const Box& now = Slot(CurrentSlot);
        const Integer w = Width(), h = Height();
        // X1 and X2 bounce against the width, and Y1 and Y2 against the height, each with its own
        // step.
        Bounce(now.X1, StepX1, w);
        Bounce(now.Y1, StepY1, h);
        Bounce(now.X2, StepX2, w);
        Bounce(now.Y2, StepY2, h);
    }
    CurrentSlot = vb::IAdd(CurrentSlot, 1);
    // Ring wrap: for example, with TrailLength 35, the move from slot 35 to 36 copies slot 35's
    // corners into slot 0 and restarts at slot 1. TrailLength must stay below 512, or Slot raises
    // error 9.
    if (CurrentSlot > TrailLength) {
        const Box& newest = Slot(vb::ISub(CurrentSlot, 1));
        Box& carry = Slot(0);
        carry.X1 = newest.X1;
        carry.X2 = newest.X2;
        carry.Y1 = newest.Y1;
        carry.Y2 = newest.Y2;
        CurrentSlot = 1;
        FullLength = vb::True;
    }
    // The slot still holds the box from TrailLength steps back, so this draws that shape in black
    // before it is replaced.
    if (FullLength) Draw(vb::True);
    bool picked = false;
    // A shape change the window has flagged takes effect from this step's box.
    if (ShapeChangeDue) {
        CurrentShape = PickShape();
        Slot(CurrentSlot).Letter = CurrentShape;
        ShapeChangeDue = vb::False;
        picked = true;
    }
    const Box& previous = Slot(vb::ISub(CurrentSlot, 1));
    Box next;
    next.X1 = vb::IAdd(previous.X1, StepX1);
    next.Y1 = vb::IAdd(previous.Y1, StepY1);
    next.X2 = vb::IAdd(previous.X2, StepX2);
    next.Y2 = vb::IAdd(previous.Y2, StepY2);
    Centre(next);
    next.Letter = CurrentShape;
    Slot(CurrentSlot) = next;
    Draw(vb::False);
    // True tells the window to restart its shape and colour timers.
    return picked;
}

void ZudiduTrail::Draw(Boolean Erase) {
    if (DrawShapeCall)
        DrawShapeCall(Erase);
    else
        DrawShape(Erase);
}

void ZudiduTrail::DrawShape(Boolean Erase) {
    // Any nonzero Erase counts, and erasing draws in QBColor(0), black.
    const Long colour = Erase != 0 ? vb::QBColor(0) : TrailColor;
    const Box& b = Slot(CurrentSlot);
    auto line = [&](Integer x1, Integer y1, Integer x2, Integer y2) { surface_.Line(x1, y1, x2, y2, colour); };
    const String& l = b.Letter;
    // Each letter is a fixed line figure on the box's corners and centre; an empty or unknown
    // letter draws nothing.
    if (l == "X") {
        line(b.X1, b.Y1, b.X2, b.Y2);
        line(b.X2, b.Y1, b.X1, b.Y2);
    } else if (l == "D") {
        line(b.CX, b.Y1, b.X2, b.CY);
        line(b.X2, b.CY, b.CX, b.Y2);
        line(b.CX, b.Y2, b.X1, b.CY);
        line(b.X1, b.CY, b.CX, b.Y1);
    } else if (l == "T") {
        line(b.CX, b.Y1, b.X2, b.Y2);
        line(b.X2, b.Y2, b.X1, b.Y2);
        line(b.X1, b.Y2, b.CX, b.Y1);
    } else if (l == "V") {
        line(b.X1, b.Y1, b.CX, b.Y2);
        line(b.CX, b.Y2, b.X2, b.Y1);
    } else if (l == "R") {
        line(b.X1, b.Y1, b.X2, b.Y1);
        line(b.X2, b.Y1, b.X2, b.Y2);
        line(b.X2, b.Y2, b.X1, b.Y2);
        line(b.X1, b.Y2, b.X1, b.Y1);
    } else if (l == "E") {
        const Integer dx = vb::ISub(b.X2, b.X1);
        vb::Single w = dx;
        // A zero-width box would make the aspect divide by zero; a tiny width gives a huge aspect
        // instead, so the radius comes from the height.
        if (w == 0) w = 0.0001f;
        const vb::Single h = vb::ISub(b.Y2, b.Y1);
        // The radius is half the larger side; for example, a box 40 wide and 20 high gives aspect
        // 0.5 and radius 20.
        const vb::Single aspect = std::abs(h / w);
        const vb::Single d = aspect >= 1 ? h : static_cast<vb::Single>(dx);
        const Integer r = vb::CInt(std::abs(d / 2));
        surface_.Circle(b.CX, b.CY, r, colour, {}, {}, aspect);
    } else if (l == "C") {
        line(b.X1, b.CY, b.X1, b.Y2);
        line(b.X1, b.Y2, b.X2, b.Y1);
    } else if (l == "W") {
        line(b.X1, b.Y1, b.X1, b.Y2);
        line(b.X1, b.Y2, b.CX, b.CY);
        line(b.CX, b.CY, b.X2, b.Y2);
        line(b.X2, b.Y2, b.X2, b.Y1);
    } else if (l == "A") {
        line(b.X1, b.CY, b.X1, b.Y1);
        line(b.X1, b.Y1, b.CX, b.Y1);
        line(b.CX, b.Y2, b.X2, b.Y2);
        line(b.X2, b.Y2, b.X2, b.CY);
    }
}

}  // namespace trailsworms
