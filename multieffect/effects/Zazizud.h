#pragma once
// Zazizud: the desktop picture, moved into the window's image control over
// a black window, is squeezed from top and bottom to a strip 3 pixels high,
// then from the sides to a patch 3 pixels wide, then grows back up and down
// and then sideways, and the cycle starts again. Stretched ("True Zazizud")
// the picture is scaled with the control; otherwise ("Simulated Zazizud")
// it keeps its size and is cut off at the control's edges.
#include "multieffect/effects/Effect.h"

namespace multieffect {

class Zazizud : public Effect {
public:
    using Effect::Effect;
    // The picture moves into imgSaver, the window turns black, and the step
    // timer starts at Speed; the clear timer stays off.
    void Start() override;
    // One move of the picture, or a change of phase; errors are Zazizud's.
    void Step() override;

    // The picture's place on the window, in pixels.
    struct Place {
        double Left, Top, Width, Height;
        bool operator==(const Place&) const = default;
    };
    Place ImagePlace() const;

private:
    void Squeeze();
    void MoveImage(const Place& p);
};

}  // namespace multieffect
