// The trails-and-worms effects on a 1920 x 1080 surface: one step of the
// Zudidu trail once it is full, and one step of 100 Rovuz worms once they
// have their length (each step then erases as much as it draws).
#include <benchmark/benchmark.h>

#include "framework/BuildConstants.h"
#include "platform/basic/Random.h"
#include "platform/forms/App.h"
#include "platform/drawing/Surface.h"
#include "trailsworms/Settings.h"
#include "trailsworms/effects/RovuzWorms.h"
#include "trailsworms/effects/ZudiduTrail.h"

namespace saver {
const vb::String EffectName = "Zudidu";
const vb::String ProgramVersion = "2.5";
}  // namespace saver

namespace {

namespace tw = trailsworms;

void Screen(vb::Surface& s) {
    s.SetClientSizePixels(1920, 1080);
    s.ScaleMode(vb::vbPixels);
    s.BackColor(vb::vbBlack);
}

// Argument: TrailLength (35 by default, 500 at most in the dialog).
void BM_ZudiduStepFullTrail(benchmark::State& state) {
    vb::App();
    vb::Surface surface;
    Screen(surface);
    tw::TrailLength = static_cast<vb::Integer>(state.range(0));
    tw::CheckMark = tw::Diamond = tw::Ellipse = tw::FlyingV = tw::Rectangle = tw::RightAngles = tw::Triangle =
        tw::WM = tw::X = vb::True;
    vb::hooks::SeedRandom(7);
    tw::ZudiduTrail trail(surface);
    trail.InitTrailVars();
    int n = 0;
    while (!trail.FullLength) trail.Zudidu();
    for (auto _ : state) {
        // A new shape every 300 steps, as the default 15 s at 50 ms gives.
        if (++n % 300 == 0) trail.ShapeChangeDue = vb::True;
        trail.Zudidu();
    }
}
BENCHMARK(BM_ZudiduStepFullTrail)->Arg(35)->Arg(500);

// Argument: WormWidth in pixels (6 by default).
void BM_RovuzStep100Worms(benchmark::State& state) {
    vb::App();
    vb::Surface surface;
    Screen(surface);
    tw::NumberOfWorms = 100;
    tw::WormWidth = static_cast<vb::Integer>(state.range(0));
    tw::WormLength = 40;
    tw::DrawModeFlags.fill(vb::False);
    vb::hooks::SeedRandom(7);
    tw::RovuzWorms worms(surface);
    worms.InitWormVars();
    while (!worms.FullLength) worms.Rovuz();
    for (auto _ : state) worms.Rovuz();
}
BENCHMARK(BM_RovuzStep100Worms)->Arg(6)->Arg(20);

}  // namespace

BENCHMARK_MAIN();
