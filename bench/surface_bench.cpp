// The drawing surface on a 1920 x 1080 area: the costs every effect builds on.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/drawing/detail/ScreenSize.h"
#include "platform/drawing/Surface.h"
#include "platform/drawing/detail/SurfaceImages.h"

namespace {
constexpr int W = 1920, H = 1080;

struct Screen {
    vb::Surface s;
    int repaints = 0;
    Screen() {
        s.SetClientSizePixels(W, H);
        s.ScaleMode(vb::vbPixels);
        // What the window does: note that a repaint is due, take the region later.
        s.onDirty = [this] { ++repaints; };
    }
};

std::vector<int> randomCoords(size_t n, int seed) {
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> x(0, W - 1), y(0, H - 1);
    std::vector<int> v(n * 2);
    for (size_t i = 0; i < n; ++i) {
        v[2 * i] = x(gen);
        v[2 * i + 1] = y(gen);
    }
    return v;
}

void BM_ClsFullScreen(benchmark::State& state) {
    Screen sc;
    sc.s.AutoRedraw(state.range(0) ? vb::True : vb::False);
    for (auto _ : state) {
        sc.s.Cls();
        benchmark::DoNotOptimize(vb::detail::TakeDirty(sc.s));
    }
    state.SetLabel(state.range(0) ? "AutoRedraw on" : "AutoRedraw off");
}
BENCHMARK(BM_ClsFullScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void lines(benchmark::State& state, vb::Integer mode) {
    Screen sc;
    sc.s.AutoRedraw(vb::True);
    sc.s.DrawMode(mode);
    sc.s.DrawWidth(static_cast<vb::Integer>(state.range(0)));
    const auto p = randomCoords(20000, 1);
    for (auto _ : state) {
        for (size_t i = 0; i < 10000; ++i)
            sc.s.Line(p[4 * i], p[4 * i + 1], p[4 * i + 2], p[4 * i + 3], static_cast<vb::Long>(i * 2654435761u & 0xFFFFFF));
        benchmark::DoNotOptimize(vb::detail::TakeDirty(sc.s));
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
void BM_Lines10k(benchmark::State& state) { lines(state, vb::vbCopyPen); }
void BM_XorLines10k(benchmark::State& state) { lines(state, vb::vbXorPen); }
BENCHMARK(BM_Lines10k)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XorLines10k)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);

void BM_FilledBoxes30k(benchmark::State& state) {
    Screen sc;
    sc.s.AutoRedraw(vb::True);
    const auto p = randomCoords(30000, 2);
    for (auto _ : state) {
        for (size_t i = 0; i < 30000; ++i) {
            const int x = p[2 * i], y = p[2 * i + 1];
            sc.s.Line(x, y, x + 6, y + 6, 0xFFFFFF, vb::LineBox::BF);
        }
        benchmark::DoNotOptimize(vb::detail::TakeDirty(sc.s));
    }
    state.SetItemsProcessed(state.iterations() * 30000);
}
BENCHMARK(BM_FilledBoxes30k)->Unit(benchmark::kMillisecond);

void BM_Circles(benchmark::State& state) {
    Screen sc;
    sc.s.AutoRedraw(vb::True);
    sc.s.FillStyle(vb::vbFSSolid);
    const auto p = randomCoords(1000, 3);
    for (auto _ : state) {
        for (size_t i = 0; i < 1000; ++i) sc.s.Circle(p[2 * i], p[2 * i + 1], 40, 0xFFFFFF);
        benchmark::DoNotOptimize(vb::detail::TakeDirty(sc.s));
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Circles)->Unit(benchmark::kMillisecond);

// One circle in the middle of the screen, outline or filled: an outline
// costs about its circumference, a fill its area.
void BM_OneCircle(benchmark::State& state) {
    Screen sc;
    sc.s.AutoRedraw(vb::True);
    const bool filled = state.range(1) != 0;
    sc.s.FillStyle(filled ? vb::vbFSSolid : vb::vbFSTransparent);
    const auto radius = static_cast<vb::Single>(state.range(0));
    vb::Long colour = 0;
    for (auto _ : state) {
        sc.s.Circle(W / 2, H / 2, radius, colour++ & 0xFFFFFF);
        benchmark::DoNotOptimize(vb::detail::TakeDirty(sc.s));
    }
    state.SetLabel(filled ? "filled" : "outline");
}
BENCHMARK(BM_OneCircle)->ArgsProduct({{10, 100, 500}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The sliding puzzle's pipes: a quarter ellipse drawn with a pen a third
// of a cell wide (a 1920 x 1080 screen in 6 x 6 cells), which lays
// thousands of overlapping rows.
void BM_PipeArc(benchmark::State& state) {
    Screen sc;
    sc.s.AutoRedraw(vb::True);
    sc.s.DrawWidth(72);
    vb::Long colour = 0;
    for (auto _ : state) {
        sc.s.Circle(640, 360, 160, colour++ & 0xFFFFFF, 0.0, 3.14159265 / 2, 180.0 / 320.0);
        benchmark::DoNotOptimize(vb::detail::TakeDirty(sc.s));
    }
}
BENCHMARK(BM_PipeArc)->Unit(benchmark::kMicrosecond);

// Read a pixel, write it back changed: the sweeping effects' inner loop.
// The forms layer adds a DoEvents between pairs to this later.
void BM_PSetPoint1M(benchmark::State& state) {
    Screen sc;
    for (auto _ : state) {
        int n = 0;
        for (int y = 0; y < H && n < 1000000; ++y)
            for (int x = 0; x < W && n < 1000000; ++x, ++n) sc.s.PSet(x, y, sc.s.Point(W - 1 - x, y) ^ 0xFFFFFF);
        benchmark::DoNotOptimize(vb::detail::TakeDirty(sc.s));
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_PSetPoint1M)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    vb::SetScreenSizeOverride(QSize(W, H));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
