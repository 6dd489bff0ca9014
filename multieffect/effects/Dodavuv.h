#pragma once
// Dodavuv: a straight line whose two ends wander about the window and bounce
// off its edges. It is drawn again at every step and never erased, so a
// sheaf of lines in the upper eight palette colours fills the screen until
// the next clearing.
#include "multieffect/effects/Effect.h"

namespace multieffect {

class Dodavuv : public Effect {
public:
    using Effect::Effect;
    // Initialize, then the step and clear timers at the window's fixed pace.
    void Start() override;
    // Clears first when asked, then ReboundStep. An error of the step goes
    // to the window's tick handler, which reports it.
    void Step() override;

    // The ends at random places, fast random steps in random directions, a
    // random colour. An error here is reported in the common error box and
    // ends the run.
    void Initialize();
    // Bounces the ends that would reach an edge, changes the colour every
    // eleventh step, moves the ends and draws the line.
    void ReboundStep();

    vb::Integer LineX1 = 0, LineY1 = 0, LineX2 = 0, LineY2 = 0;
    vb::Integer StepX1 = 0, StepY1 = 0, StepX2 = 0, StepY2 = 0;
    vb::Integer ReboundColor = 0;
};

}  // namespace multieffect
