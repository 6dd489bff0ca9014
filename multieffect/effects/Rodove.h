#pragma once
// Rodove: random straight lines of random colour and width pile up, one per
// step, until the next clearing.
#include "multieffect/effects/Effect.h"

namespace multieffect {

class Rodove : public Effect {
public:
    using Effect::Effect;
    void Start() override;
    void Step() override;

    // The pen width for one uniform draw u: from ThicknessMin up to but not
    // including ThicknessMax (both ways round); equal bounds give that width.
    static vb::Integer LineWidth(vb::Integer thicknessMin, vb::Integer thicknessMax, double u);

private:
    void DrawLine();
};

}  // namespace multieffect
