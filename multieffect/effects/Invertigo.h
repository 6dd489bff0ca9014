#pragma once
// Invertigo: sweeps over the desktop picture, pixel pair by pixel pair,
// mirroring it top to bottom or left to right, or inverting its colours and
// back, over the whole window or in five strips or bands; then a pause of
// PauseInterval seconds, and the next sweep. The effect runs in its own loop
// inside the start of the run and yields after every pair, so input ends
// the run mid-sweep and the sweep is seen crossing the screen.
#include <functional>

#include "multieffect/effects/Effect.h"

namespace multieffect {

class Invertigo : public Effect {
public:
    using Effect::Effect;
    // Sweeps and pauses until the process ends; returns only after an error
    // was reported.
    void Start() override;

    // The sweep kind, 1 to 8, for one uniform draw.
    static vb::Integer Kind(double u);
    // One sweep of the given kind, on the picture as it stands.
    void Sweep(vb::Integer kind);
    // The pause after a sweep: PauseInterval seconds on the pace timer,
    // none below 1.
    void Pause();

private:
    using PairStep = void (Invertigo::*)(vb::Long x, vb::Long y);
    void RowSwap(vb::Long x, vb::Long y);
    void ColumnSwap(vb::Long x, vb::Long y);
    void RowInversion(vb::Long x, vb::Long y);
    void ColumnInversion(vb::Long x, vb::Long y);
    // Rows 0..MidY (inward) or MidY..0 (outward), each from x1 to x2.
    void RowSweep(PairStep step, bool inward, vb::Long x1, vb::Long x2);
    // Columns 0..MidX (inward) or MidX..0 (outward), each from y1 to y2.
    void ColumnSweep(PairStep step, bool inward, vb::Long y1, vb::Long y2);
    // The five strips (row sweeps) or bands (column sweeps) of Fifth pixels;
    // the first, third and fifth inward when oddInward, the others the other way.
    void InFifths(bool strips, PairStep step, bool oddInward);

    vb::Long Read(vb::Long x, vb::Long y) const;
    void Write(vb::Long x, vb::Long y, vb::Long colour);
    vb::Long Width() const;
    vb::Long Height() const;
};

}  // namespace multieffect
