// The toolkit's own floor for bench/multieffect_startup.sh: the least a
// program on the system's Qt does to put a screen-sized borderless window
// on the display, with the same start-up trace as a saver, so that both
// are measured in one run on one machine state.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace {

void trace(const char* step) {
    if (!std::getenv("SAVERS_TRACE_FRAMES")) return;
    timespec wall{};
    timespec cpu{};
    clock_gettime(CLOCK_REALTIME, &wall);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    // Whole numbers only: the toolkit may have set a comma locale by now.
    std::fprintf(stderr, "phase %s %lld.%09ld cpu %ld.%06ld\n", step, static_cast<long long>(wall.tv_sec), wall.tv_nsec,
                 static_cast<long>(cpu.tv_sec), cpu.tv_nsec / 1000);
    if (std::string_view(step) == "first-frame")
        std::fprintf(stderr, "first-frame %lld.%09ld\n", static_cast<long long>(wall.tv_sec), wall.tv_nsec);
}

struct AtLoad {
    AtLoad() { trace("loaded"); }
} atLoad;

class Black : public QWidget {
protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter(this).fillRect(e->rect(), Qt::black);
        if (!painted_) {
            painted_ = true;
            trace("first-frame");
        }
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    trace("application");
    Black w;
    w.setWindowFlags(Qt::FramelessWindowHint);
    w.setGeometry(QApplication::primaryScreen()->geometry());
    w.show();
    trace("window-shown");
    return app.exec();
}
