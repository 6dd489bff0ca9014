#include "multieffect/effects/Meandrix.h"

#include <cmath>

#include "framework/ErrorTraps.h"
#include "multieffect/frmSaver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/drawing/Colors.h"

namespace multieffect {

using vb::Integer;
using vb::Long;

namespace {
constexpr Long SlowPaceMs = 50;
constexpr Long FastPaceMs = 1;
}  // namespace

Integer Meandrix::CurveOrder(double u) {
    const double r = vb::Int(100 * u);
    return r < 50 ? 4 : r < 75 ? 5 : r < 90 ? 6 : 7;
}

// Runs a procedure of the effect; after an error it reports, the effect
// draws no more and the window waits, black, to be dismissed.
void Meandrix::Trap(const char* proc, const std::function<void()>& body) {
    saver::trap(body, [&](Integer number) {
        window_.ReportSaverError(proc, number);
        stopped_ = true;
    });
}

void Meandrix::Hilbert() {
    Trap("Hilbert", [&] {
        window_.aTimers(frmSaver::PaceTimer).Enabled(vb::True);
        height_ = vb::CLng(window_.ScaleHeight());
        while (!stopped_) {
            ChooseOrders();
            DrawAndErase();
        }
    });
}

void Meandrix::ChooseOrders() {
    HilbertLevels[0] = CurveOrder(vb::Rnd());
    // The two curves of a pair always differ.
    do HilbertLevels[1] = CurveOrder(vb::Rnd());
    while (HilbertLevels[1] == HilbertLevels[0]);
}

void Meandrix::DrawAndErase() {
    for (bool drawing : {true, false}) {
        BeginPhase();
        for (int i = 0; i < 2 && !stopped_; ++i) TraceCurve(i, drawing);
    }
}

void Meandrix::BeginPhase() {
    auto& pace = window_.aTimers(frmSaver::PaceTimer);
    pace.Interval(SlowPaceMs);
    pace.Enabled(vb::True);
}

void Meandrix::TraceCurve(int i, bool drawing) {
    if (height_ == 0) height_ = vb::CLng(window_.ScaleHeight());
    PrepareCurve(i, drawing);
    DrawLine(SegmentLength, 0);
}

void Meandrix::PrepareCurve(int i, bool drawing) {
    // The second curve starts 7 pixels right of and below the first.
    const Long offset = 5 + 7 * i;
    Level = HilbertLevels[i];
    // Only an order-4 curve traced first in its phase is slow enough to
    // watch at 50 ms a call; once faster, the phase stays fast.
    if (Level > 4) window_.aTimers(frmSaver::PaceTimer).Interval(FastPaceMs);
    window_.ColorIndex = 0;
    CycleColors = drawing ? vb::True : vb::False;
    SegmentLength = vb::CInt(vb::Int(height_ / std::pow(2.0, Level)));
    // A square of the window's height, centred across its width.
    PrevX = CurX = vb::CLng((window_.ScaleWidth() - height_) / 2 + offset);
    PrevY = CurY = offset;
}

void Meandrix::WaitForPace() {
    if (!Paced) return;
    auto& pace = window_.aTimers(frmSaver::PaceTimer);
    vb::WaitUntil([&] { return !pace.Enabled(); });
    pace.Enabled(vb::True);
}

void Meandrix::DrawLine(Integer dx, Integer dy) {
    if (stopped_) return;
    Trap("DrawLine", [&] {
        WaitForPace();
        if (CycleColors) {
            Integer& colour = window_.ColorIndex;
            colour = vb::IAdd(colour, 1);
            if (colour > 15) colour = 1;
        }
        Level = vb::ISub(Level, 1);
        if (Level > 0) DrawLine(dy, dx);
        if (stopped_) return;
        Segment(dx, dy);
        if (Level > 0) DrawLine(dx, dy);
        if (stopped_) return;
        Segment(dy, dx);
        if (Level > 0) DrawLine(dx, dy);
        if (stopped_) return;
        Segment(vb::LNeg(dx), vb::LNeg(dy));
        if (Level > 0) DrawLine(vb::INeg(dy), vb::INeg(dx));
        if (stopped_) return;
        Level = vb::IAdd(Level, 1);
    });
}

void Meandrix::Segment(Long dx, Long dy) {
    CurX = vb::LAdd(CurX, dx);
    CurY = vb::LAdd(CurY, dy);
    window_.Line(PrevX, PrevY, CurX, CurY, vb::QBColor(window_.ColorIndex));
    PrevX = CurX;
    PrevY = CurY;
}

}  // namespace multieffect
