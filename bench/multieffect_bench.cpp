// The multi-effect saver's effects on a 1920 x 1080 screen: one step of a
// timer-driven effect with the repaint that puts it on the screen, and the
// long stretches of the loop-driven ones.
#include <benchmark/benchmark.h>

#include "framework/BuildConstants.h"
#include "framework/Saver.h"
#include "multieffect/effects/Invertigo.h"
#include "multieffect/effects/Meandrix.h"
#include "multieffect/effects/Whorlfan.h"
#include "multieffect/frmSaver.h"
#include "platform/drawing/Colors.h"
#include "platform/win32/Gdi.h"
#include "platform/basic/Random.h"
#include "platform/forms/App.h"

namespace saver {
const vb::String EffectName = "Rodove";
const vb::String ProgramVersion = "2.5";
}  // namespace saver

namespace {

// The application and a 1920 x 1080 screen, made before any window.
struct BenchScreen {
    BenchScreen() {
        vb::App();
        vb::hooks::CaptureEnd();
        vb::hooks::SetScreenSizePixels(1920, 1080);
    }
};

// A shown window whose timers are stopped: each iteration drives the effect
// itself, or an effect of the benchmark's own draws on it.
struct QuietWindow : BenchScreen {
    QuietWindow() {
        w.Show();
        for (vb::Integer i = 0; i < 3; ++i) w.aTimers(i).Enabled(vb::False);
    }
    multieffect::frmSaver w;
};

void BM_RodoveStepWithRepaint(benchmark::State& state) {
    vb::hooks::SeedRandom(7);
    // The timers stay out of it: each iteration is one tick, then the repaint.
    QuietWindow q;
    multieffect::frmSaver& w = q.w;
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

// One Deze generation: the step over all 199 x 147 playing cells, the
// clearing of the window, a box per live cell and the repaint. The grid is
// what a cycle starts from: the seeding (argument 0), or a random soup with
// that percentage of live cells, the busiest screen a cycle could show.
void BM_DezeGenerationWithRedraw(benchmark::State& state) {
    QuietWindow q;
    multieffect::frmSaver& w = q.w;
    multieffect::DezeGrid& life = w.Life;
    life.Paced = false;
    life.YieldHook = [&w] { w.Refresh(); };
    life.SetUpGrid();
    const int percent = static_cast<int>(state.range(0));
    auto seed = [&] {
        life.Grid = multieffect::DezeCells();
        if (percent == 0) {
            life.SeedLife();
            return;
        }
        for (vb::Integer r = 1; r <= life.GridRows; ++r)
            for (vb::Integer c = 1; c <= life.GridCols; ++c) life.Grid(c, r) = vb::Rnd() * 100 < percent;
    };
    vb::hooks::SeedRandom(7);
    long generations = 0;
    for (auto _ : state) {
        // A fresh start every 100 generations, as a cycle of the saver has.
        if (generations % 100 == 0) {
            state.PauseTiming();
            seed();
            state.ResumeTiming();
        }
        // A stops the run after its first double step: two generations.
        life.LifeStopped = vb::True;
        life.RunGenerations();
        generations += 2;
    }
    state.counters["generation"] = benchmark::Counter(static_cast<double>(generations),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cols"] = life.GridCols;
    state.counters["rows"] = life.GridRows;
}
BENCHMARK(BM_DezeGenerationWithRedraw)->Arg(0)->Arg(25)->Unit(benchmark::kMillisecond);

// The step alone: every playing cell of a 1920 x 1080 grid and its eight
// neighbours, whatever lives there.
void BM_DezeStep(benchmark::State& state) {
    const multieffect::DezeGrid::Geometry g = multieffect::DezeGrid::GridGeometry(1920, 1080);
    multieffect::DezeCells from, to;
    vb::hooks::SeedRandom(7);
    for (vb::Integer r = 1; r <= g.rows; ++r)
        for (vb::Integer c = 1; c <= g.cols; ++c) from(c, r) = vb::Rnd() < 0.25;
    for (auto _ : state) {
        multieffect::DezeGrid::NextGeneration(from, to, g.cols, g.rows);
        benchmark::DoNotOptimize(to(1, 1));
    }
}
BENCHMARK(BM_DezeStep)->Unit(benchmark::kMicrosecond);

// One whole sweep over a desktop picture, a yield after every pixel pair:
// kind 1 (a mirror, about a million pairs) and kind 5 (inverting and back,
// twice as many).
void BM_InvertigoSweep(benchmark::State& state) {
    vb::Picture desktop(1920, 1080);
    for (int y = 0; y < 1080; ++y)
        for (int x = 0; x < 1920; ++x) desktop.SetPixel(x, y, vb::RGB(x % 256, y % 256, (x + y) % 256));
    vb::hooks::SetDesktopImage(desktop);
    QuietWindow q;
    q.w.GetBitmapOfScreen();
    multieffect::Invertigo invertigo(q.w);
    for (auto _ : state) invertigo.Sweep(static_cast<vb::Integer>(state.range(0)));
    vb::hooks::ClearDesktopImage();
}
BENCHMARK(BM_InvertigoSweep)->Arg(1)->Arg(5)->Iterations(3)->Unit(benchmark::kMillisecond);

// One order-7 curve (5461 calls, 16383 segments) traced without the pace
// timer, and its repaint.
void BM_MeandrixOrder7Curve(benchmark::State& state) {
    QuietWindow q;
    multieffect::Meandrix meandrix(q.w);
    meandrix.Paced = false;
    meandrix.HilbertLevels = {7, 4};
    bool drawing = true;
    for (auto _ : state) {
        meandrix.TraceCurve(0, drawing);
        q.w.Refresh();
        drawing = !drawing;
    }
}
BENCHMARK(BM_MeandrixOrder7Curve)->Unit(benchmark::kMillisecond);

// One whole Whorlfan fan with its repaint, unpaced: a random base circle
// of up to 537 pixels radius and one outline circle per pixel of it, at the
// default 10 ms pace, where the small-radius rule does not apply.
void BM_WhorlfanFan(benchmark::State& state) {
    QuietWindow q;
    multieffect::frmSaver& w = q.w;
    w.aTimers(multieffect::frmSaver::StepTimer).Interval(10);
    multieffect::Whorlfan fan(w);
    fan.Paced = false;
    vb::hooks::SeedRandom(7);
    long circles = 0;
    for (auto _ : state) {
        fan.DrawFan();
        w.Refresh();
        circles += fan.FanState.Radius;
    }
    state.counters["circles_per_fan"] = benchmark::Counter(static_cast<double>(circles) / state.iterations());
}
BENCHMARK(BM_WhorlfanFan)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
