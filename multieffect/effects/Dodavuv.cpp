#include "multieffect/effects/Dodavuv.h"

#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "multieffect/frmSaver.h"
#include "platform/basic/Basic.h"
#include "platform/drawing/Colors.h"

namespace multieffect {

using vb::Integer;

namespace {

// Floor of n times a fresh uniform draw, plus b, as a 16-bit number.
Integer draw(double n, double b = 0) { return vb::CInt(vb::Int(vb::Rnd() * n + b)); }

// One of the upper eight palette colours: dark grey and the bright ones.
Integer upperColour() { return draw(8, 8); }

// An end that would reach the edge (the limit itself included) or pass 0
// turns back at a slow 2 to 6 pixels a step.
void bounce(Integer coordinate, Integer& step, double limit) {
    const Integer p = vb::IAdd(coordinate, step);
    if (p >= limit)
        step = vb::INeg(draw(5, 2));
    else if (p < 0)
        step = draw(5, 2);
}

}  // namespace

void Dodavuv::Start() {
    bool failed = false;
    saver::trap([&] { Initialize(); },
                [&](Integer number) {
                    saver::ReportError("Initialize", "frmSaver", "", number);
                    failed = true;
                });
    // A run that cannot start ends; the system's own saver must come back on,
    // so it ends through Quit rather than by closing the window alone.
    if (failed) {
        saver::QuitOnError();
        return;
    }
    window_.StartStepAndClearTimers(window_.Speed, window_.ClearScreenInterval);
}

void Dodavuv::Step() {
    window_.ClearIfRequested();
    ReboundStep();
}

void Dodavuv::Initialize() {
    vb::Randomize();
    const double w = window_.ScaleWidth(), h = window_.ScaleHeight();
    LineX1 = draw(w);
    LineY1 = draw(h);
    LineX2 = draw(w);
    LineY2 = draw(h);
    // 20 to 100 pixels a step at first, each way with even odds.
    for (Integer* s : {&StepX1, &StepY1, &StepX2, &StepY2}) *s = draw(81, 20);
    for (Integer* s : {&StepX1, &StepY1, &StepX2, &StepY2})
        if (draw(2) == 0) *s = vb::INeg(*s);
    window_.ColorIndex = 0;
    ReboundColor = upperColour();
}

void Dodavuv::ReboundStep() {
    const double w = window_.ScaleWidth(), h = window_.ScaleHeight();
    bounce(LineX1, StepX1, w);
    bounce(LineY1, StepY1, h);
    bounce(LineX2, StepX2, w);
    bounce(LineY2, StepY2, h);

    Integer& ticks = window_.ColorIndex;
    ticks = vb::IAdd(ticks, 1);
    if (ticks > 10) {
        ticks = 0;
        ReboundColor = upperColour();
    }

    LineX1 = vb::IAdd(LineX1, StepX1);
    LineY1 = vb::IAdd(LineY1, StepY1);
    LineX2 = vb::IAdd(LineX2, StepX2);
    LineY2 = vb::IAdd(LineY2, StepY2);
    window_.Line(LineX1, LineY1, LineX2, LineY2, vb::QBColor(ReboundColor));
}

}  // namespace multieffect
