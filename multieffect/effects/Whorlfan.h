#pragma once
// Whorlfan: circle fans. Each step picks a random circle inside the window
// and draws a run of outline circles in random colours that shrink while
// drifting away from its centre, grow while drifting in, or shrink or grow
// about it. Every circle yields, so input ends the run mid-fan; with a step
// interval above 1 ms every circle also waits for a tick of the pace timer.
#include "multieffect/effects/Effect.h"

namespace multieffect {

class Whorlfan : public Effect {
public:
    using Effect::Effect;
    // The step and clear timers at Speed and ClearScreenInterval.
    void Start() override;
    // Clears first when asked, sets the pace, draws one fan. A step that
    // falls due while a fan is still being drawn (yielding) is held back by
    // the step timer until this one returns: the fan's state is one record,
    // and a nested fan would overwrite it.
    void Step() override;

    // One whole fan; its errors are reported as Whorlfan's.
    void DrawFan();

    struct FanStateRecord {
        vb::Integer Color = 0;
        vb::Integer Kind = 0;    // 1 to 10
        vb::Integer Chance = 0;  // 0 to 9, decides the small-radius rule
        vb::Long Step = 0;       // the circle being drawn, 1 to Radius
        vb::Long MinCenter = 0;
        vb::Long MaxRadius = 0;
        vb::Long Radius = 0;
        vb::Long MaxCenter = 0;
        vb::Long CenterX = 0, CenterY = 0;  // for kinds 5 to 8 the fan's starting point
    };
    FanStateRecord FanState;

    // Whether each circle waits for the pace timer and yields; a benchmark
    // draws whole fans without.
    bool Paced = true;

private:
    void ChooseFan();
    void DrawCircle(vb::Long s);
    void Pace();
};

}  // namespace multieffect
