#include "multieffect/effects/Whorlfan.h"

#include "multieffect/frmSaver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/drawing/Colors.h"

namespace multieffect {

using vb::Integer;
using vb::Long;

namespace {

// Floor of n times a fresh uniform draw, plus b.
double draw(double n, double b = 0) { return vb::Int(vb::Rnd() * n + b); }

// How each kind's circles move from the fan's centre, by s each: the signs
// along x and y, and whether the radius grows with s or shrinks from R.
struct Drift {
    int dx, dy;
    bool grows;
};
constexpr Drift kDrifts[10] = {
    {1, 1, false},  {-1, -1, false}, {1, -1, false}, {-1, 1, false},  // shrinking, drifting out
    {1, 1, true},   {-1, -1, true},  {1, -1, true},  {-1, 1, true},   // growing, drifting in
    {0, 0, false},  {0, 0, true},                                      // concentric
};

}  // namespace

void Whorlfan::Start() { window_.StartStepAndClearTimers(window_.Speed, window_.ClearScreenInterval); }

void Whorlfan::Step() {
    window_.ClearIfRequested();
    window_.aTimers(frmSaver::PaceTimer).Interval(1);
    DrawFan();
}

void Whorlfan::DrawFan() {
    window_.trapToSaverReporter("Whorlfan", [&] {
        const bool waits = Paced && window_.aTimers(frmSaver::StepTimer).Interval() > 1;
        if (waits) window_.aTimers(frmSaver::PaceTimer).Enabled(vb::True);
        ChooseFan();
        // The number of circles is fixed when the fan starts.
        const Long last = FanState.Radius;
        for (FanState.Step = 1; FanState.Step <= last; FanState.Step = vb::LAdd(FanState.Step, 1)) {
            FanState.Color = vb::CInt(draw(16));
            DrawCircle(FanState.Step);
            Pace();
        }
    });
}

void Whorlfan::ChooseFan() {
    FanStateRecord& f = FanState;
    const double w = window_.ScaleWidth(), h = window_.ScaleHeight();
    f.MaxRadius = vb::CLng(h / 2 - 3);
    if (w / 2 - 3 < f.MaxRadius) f.MaxRadius = vb::CLng(w / 2 - 3);
    f.Radius = vb::CLng(draw(static_cast<double>(f.MaxRadius), 1));
    f.MinCenter = vb::LAdd(f.Radius, 1);
    // The base circle lies wholly inside the window, 1 pixel from the top
    // left edges and 5 from the others.
    f.MaxCenter = vb::CLng(w - f.Radius - 5);
    f.CenterX = vb::CLng(draw(static_cast<double>(f.MaxCenter) - f.MinCenter + 1, static_cast<double>(f.MinCenter)));
    f.MaxCenter = vb::CLng(h - f.Radius - 5);
    f.CenterY = vb::CLng(draw(static_cast<double>(f.MaxCenter) - f.MinCenter + 1, static_cast<double>(f.MinCenter)));
    // Unpaced fans come back to back; most of them are kept small.
    if (window_.aTimers(frmSaver::StepTimer).Interval() == 1) {
        f.Chance = vb::CInt(draw(10));
        if (f.Chance <= 8 && w / 10 < f.Radius && h / 10 < f.Radius) f.Radius = vb::CLng(draw(h / 10, 1));
    }
    f.Kind = vb::CInt(draw(10, 1));
    // The growing kinds start near a corner of the base circle's square.
    const Long r = f.Radius;
    switch (f.Kind) {
        case 5:
            f.CenterX = vb::LSub(vb::LSub(f.CenterX, r), 1), f.CenterY = vb::LSub(vb::LSub(f.CenterY, r), 1);
            break;
        case 6:
            f.CenterX = vb::LSub(vb::LAdd(f.CenterX, r), 1), f.CenterY = vb::LSub(vb::LAdd(f.CenterY, r), 1);
            break;
        case 7:
            f.CenterX = vb::LSub(vb::LSub(f.CenterX, r), 1), f.CenterY = vb::LSub(vb::LAdd(f.CenterY, r), 1);
            break;
        case 8:
            f.CenterX = vb::LSub(vb::LAdd(f.CenterX, r), 1), f.CenterY = vb::LSub(vb::LSub(f.CenterY, r), 1);
            break;
    }
}

void Whorlfan::DrawCircle(Long s) {
    const FanStateRecord& f = FanState;
    const Drift& d = kDrifts[f.Kind - 1];
    const Long x = vb::LAdd(f.CenterX, vb::LMul(d.dx, s)), y = vb::LAdd(f.CenterY, vb::LMul(d.dy, s));
    const Long radius = d.grows ? s : vb::LSub(f.Radius, s);
    window_.Circle(static_cast<vb::Single>(x), static_cast<vb::Single>(y), static_cast<vb::Single>(radius),
                   vb::QBColor(f.Color));
}

void Whorlfan::Pace() {
    if (!Paced) return;
    auto& pace = window_.aTimers(frmSaver::PaceTimer);
    if (window_.aTimers(frmSaver::StepTimer).Interval() > 1) {
        vb::WaitUntil([&] { return !pace.Enabled(); });
        pace.Enabled(vb::True);
    } else {
        vb::DoEvents();
    }
}

}  // namespace multieffect
