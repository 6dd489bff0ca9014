#pragma once
// Purrloin!: a walker leaves a trail of cat paw prints, one per step. When it
// walks off the window it comes back in from the edge it left by, with a new
// heading and a new colour; only then is a requested clearing carried out, so
// a trail is never cut off mid-walk.
#include <array>

#include "multieffect/effects/Effect.h"

namespace multieffect {

class Purrloin : public Effect {
public:
    using Effect::Effect;
    void Start() override;
    void Step() override;

    // The next of the 16 palette colours in a shuffled order: every 16 calls
    // hand out each colour once.
    vb::Integer iGetColor();

    // The walker: the pad centre of the current print, its steps along x and
    // y, and which axis the next diagonal step moves ("L": x, else y). The
    // heading is the window's Direction.
    vb::Integer PawX = 0, PawY = 0;
    vb::Integer PawStepX = 0, PawStepY = 0;
    vb::String Foot;
    // Outline of every disc of a print: black, or white on a black print.
    vb::Integer PawColor = 0;
    // Palette numbers in the order iGetColor hands them out.
    std::array<vb::Integer, 16> ColorOrder{};

private:
    void Walk();
    void EnterFromEdge();
    void DrawPrint();
};

}  // namespace multieffect
