#pragma once
// What the saver window drives: one effect, chosen once from EffectName.
// A timer-driven effect starts its timers in Start and draws one step per
// tick of the step timer; a loop-driven one runs its loop inside Start.
#include <memory>

#include "platform/basic/Types.h"

namespace multieffect {

class frmSaver;

class Effect {
public:
    explicit Effect(frmSaver& window) : window_(window) {}
    virtual ~Effect() = default;
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    // The effect's part of the start of the run (the window has already
    // hidden the pointer, seeded the generator and reset the clear request).
    virtual void Start() = 0;
    // One tick of the step timer.
    virtual void Step() {}

protected:
    frmSaver& window_;
};

// The effect for an effect name; none for a name without one, whose window
// shows its snapshot or black and draws nothing.
std::unique_ptr<Effect> MakeEffect(const vb::String& effectName, frmSaver& window);

}  // namespace multieffect
