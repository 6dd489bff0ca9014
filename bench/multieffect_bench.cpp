// The multi-effect saver's effects on a 1920 x 1080 screen: one step of the
// effect as its timer runs it, and the repaint that puts it on the screen.
#include <benchmark/benchmark.h>

#include "framework/BuildConstants.h"
#include "framework/Saver.h"
#include "multieffect/frmSaver.h"
#include "platform/basic/Random.h"
#include "platform/forms/App.h"

namespace saver {
const vb::String EffectName = "Rodove";
const vb::String ProgramVersion = "2.5";
}  // namespace saver

namespace {

void BM_RodoveStepWithRepaint(benchmark::State& state) {
    vb::App();
    vb::hooks::CaptureEnd();
    vb::hooks::SetScreenSizePixels(1920, 1080);
    vb::hooks::SeedRandom(7);
    multieffect::frmSaver w;
    w.Show();
    // The timers stay out of it: each iteration is one tick, then the repaint.
    w.aTimers(multieffect::frmSaver::StepTimer).Enabled(vb::False);
    w.aTimers(multieffect::frmSaver::ClearTimer).Enabled(vb::False);
    vb::hooks::SeedRandom(7);
    int n = 0;
    for (auto _ : state) {
        // A clearing every 1000 steps, as a run at its default pace would see.
        if (++n % 1000 == 0) w.ClearRequested = vb::True;
        w.aTimers(multieffect::frmSaver::StepTimer).Tick();
        w.Refresh();
    }
    state.counters["width_px"] = w.ScaleWidth();
    state.counters["height_px"] = w.ScaleHeight();
}
BENCHMARK(BM_RodoveStepWithRepaint);

}  // namespace

BENCHMARK_MAIN();
