// The forms runtime: drawing with a yield after every pixel, as the
// loop-driven effects do, and painting a whole full-screen window.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <cstdio>
#include <cstdlib>

#include "platform/forms/App.h"
#include "platform/forms/Form.h"
#include "platform/drawing/detail/SurfaceImages.h"
#include "platform/forms/detail/FormWidget.h"

namespace {

constexpr int W = 1920, H = 1080;

class BenchForm : public vb::Form {
public:
    BenchForm() : vb::Form("frmBench") {}
    void Form_Load() override {
        ScaleMode(vb::vbPixels);
        BackColor(vb::vbBlack);
        WindowState(vb::vbMaximized);
    }
};

BenchForm& shownForm() {
    static BenchForm* form = [] {
        vb::hooks::SetScreenSizePixels(W, H);
        auto* f = new BenchForm;
        f->Show();
        vb::DoEvents();
        return f;
    }();
    return *form;
}

void BM_PSetPointThenDoEvents(benchmark::State& state) {
    BenchForm& f = shownForm();
    int i = 0;
    vb::Long sum = 0;
    for (auto _ : state) {
        const int x = (i * 7919) % W, y = (i * 104729) % H;
        f.PSet(static_cast<vb::Single>(x), static_cast<vb::Single>(y), i & 0xFFFFFF);
        sum += f.Point(static_cast<vb::Single>(x), static_cast<vb::Single>(y));
        vb::DoEvents();
        ++i;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PSetPointThenDoEvents)->Iterations(1000000)->Unit(benchmark::kMicrosecond);

void BM_RepaintWholeWindow(benchmark::State& state) {
    BenchForm& f = shownForm();
    for (auto _ : state) {
        vb::detail::ChangedAll(f);
        f.Window()->FlushNow();
    }
}
BENCHMARK(BM_RepaintWholeWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vb::App(&argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::fflush(stdout);
    std::_Exit(0);  // as the program ends: no teardown of the windows
}
