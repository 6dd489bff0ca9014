/*
 * Draws one random line per tick of the step timer, after clearing the window if a clearing was
 * asked for. Errors in drawing go to the saver reporter.
 */
#include "multieffect/effects/Rodove.h"

#include "multieffect/frmSaver.h"
#include "platform/basic/Basic.h"
#include "platform/drawing/Colors.h"

namespace multieffect {

using vb::Integer;

void Rodove::Start() { window_.StartStepAndClearTimers(window_.Speed, window_.ClearScreenInterval); }

void Rodove::Step() {
    window_.ClearIfRequested();
    window_.trapToSaverReporter("Rodove", [&] { DrawLine(); });
}

Integer Rodove::LineWidth(Integer thicknessMin, Integer thicknessMax, double u) {
    // Floors u times the span and adds the minimum: a minimum of 1, a maximum of 5 and u = 0.6
    // give Int(2.4) + 1 = 3.
    return vb::CInt(vb::Int(u * vb::ISub(thicknessMax, thicknessMin)) + thicknessMin);
}

void Rodove::DrawLine() {
    // The draws come in a fixed order: colour, both end points, width.
    auto below = [](double n) { return vb::CInt(vb::Int(vb::Rnd() * n)); };
    Integer colour = below(16);
    double w = window_.ScaleWidth(), h = window_.ScaleHeight();
    Integer x1 = below(w), y1 = below(h), x2 = below(w), y2 = below(h);
    // The width is set before Line, so this line is drawn at it.
    window_.DrawWidth(LineWidth(window_.ThicknessMin, window_.ThicknessMax, vb::Rnd()));
    window_.Line(x1, y1, x2, y2, vb::QBColor(colour));
}

}  // namespace multieffect
