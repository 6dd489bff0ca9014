// The kaleidoscope's figures on a 1920 x 1080 screen: one figure drawn into
// every tile of the grid, and the repaint that puts it on the screen.
#include <benchmark/benchmark.h>

#include "framework/BuildConstants.h"
#include "kaleidoscope/frmSaver.h"
#include "platform/basic/Random.h"
#include "platform/forms/App.h"

namespace saver {
const vb::String EffectName = "Duvovazededu";
const vb::String ProgramVersion = "2.5";
}  // namespace saver

namespace {

template <typename Draw>
void figureWithRepaint(benchmark::State& state, Draw draw) {
    vb::App();
    vb::hooks::CaptureEnd();
    vb::hooks::SetScreenSizePixels(1920, 1080);
    kaleidoscope::frmSaver w;
    w.Show();
    // The timers stay out of it: each iteration is one figure, then the repaint.
    w.aTimers(0).Enabled(vb::False);
    w.aTimers(1).Enabled(vb::False);
    w.figures.TileFactor = static_cast<vb::Integer>(state.range(0));
    w.figures.Tile(w);
    vb::hooks::SeedRandom(7);
    int n = 0;
    for (auto _ : state) {
        if (++n % 500 == 0) w.Cls();  // a clearing now and then, as a run sees
        draw(w);
        w.Refresh();
    }
    state.counters["tiles_per_side"] = static_cast<double>(state.range(0));
}

void BM_DuvovazededuFigureWithRepaint(benchmark::State& state) {
    figureWithRepaint(state, [](kaleidoscope::frmSaver& w) { w.figures.Duvovazededu(w, nullptr); });
}
BENCHMARK(BM_DuvovazededuFigureWithRepaint)->Arg(3)->Arg(4);

void BM_VitraluxFigureWithRepaint(benchmark::State& state) {
    figureWithRepaint(state, [](kaleidoscope::frmSaver& w) { w.figures.Vitralux(w); });
}
BENCHMARK(BM_VitraluxFigureWithRepaint)->Arg(3)->Arg(4);

}  // namespace

BENCHMARK_MAIN();
