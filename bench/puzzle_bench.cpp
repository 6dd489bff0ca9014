// The puzzle saver on a 1920 x 1080 screen: one move of the automatic
// puzzle (a piece copied into the old blank, the blank piece into the new
// one) and the repaint that puts it on the screen.
#include <benchmark/benchmark.h>

#include "framework/BuildConstants.h"
#include "framework/Saver.h"
#include "platform/basic/Random.h"
#include "platform/forms/App.h"
#include "puzzle/frmSaver.h"

namespace saver {
const vb::String EffectName = "Slidewise";
const vb::String ProgramVersion = "2.5";
}  // namespace saver

namespace {

void BM_PuzzleMoveWithRepaint(benchmark::State& state) {
    vb::App();
    vb::hooks::CaptureEnd();
    vb::hooks::SetScreenSizePixels(1920, 1080);
    vb::hooks::SeedRandom(7);
    puzzle::frmSaver w;
    w.Show();
    // The timers stay out of it: each iteration is one tick, then the repaint.
    w.aTimers(puzzle::frmSaver::MoveTimer).Enabled(vb::False);
    for (auto _ : state) {
        // The show between two cycles slides nothing: end it at once.
        if (w.Showing()) w.aTimers(puzzle::frmSaver::ShowTimer).Tick();
        w.aTimers(puzzle::frmSaver::MoveTimer).Tick();
        w.Refresh();
    }
    state.counters["cell_w_px"] = w.CellWidth;
    state.counters["cell_h_px"] = w.CellHeight;
}
BENCHMARK(BM_PuzzleMoveWithRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
