// What a form sends to the screen: only the pixels that changed, and
// nothing at all when nothing did.
#include <QCoreApplication>
#include <QPaintEvent>
#include <QWidget>
#include <vector>

#include "FormsTest.h"
#include "platform/forms/Controls.h"
#include "platform/forms/detail/FormWidget.h"

namespace {

class PaintLog : public QObject {
public:
    std::vector<QRegion> regions;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(e)->region());
        return false;
    }
};

long long area(const QRegion& r) {
    long long a = 0;
    for (const QRect& q : r) a += static_cast<long long>(q.width()) * q.height();
    return a;
}

class Repaint : public FormsTest {};

// A form of w x h pixels on the screen with its first paint done; its
// client area, which the paints go to.
QWidget* shownForm(vb::Form& f, int w, int h) {
    f.Move(0, 0, w * vb::TwipsPerPixel, h * vb::TwipsPerPixel);
    f.ScaleMode(vb::vbPixels);
    f.Show();
    QWidget* client = f.Window()->Client();
    vb::WaitUntil([&] { return client->isVisible(); });
    f.Refresh();
    return client;
}

TEST_F(Repaint, ATickThatDrawsNothingPaintsNothingAndALinePaintsOnlyItsBand) {
    vb::Form f("frmPaint");
    QWidget* client = shownForm(f, 640, 480);
    vb::DoEvents();

    PaintLog log;
    client->installEventFilter(&log);
    vb::TimerArray timers(f);
    int ticks = 0;
    timers.Add(0).TimerEvent = [&](vb::Integer) { ++ticks; };
    for (int i = 0; i < 5; ++i) {
        timers(0).Tick();
        vb::DoEvents();
        f.Refresh();
    }
    EXPECT_EQ(ticks, 5);
    EXPECT_TRUE(log.regions.empty());

    f.Line(10, 10, 500, 300, vb::vbWhite);
    f.Line(500, 10, 20, 290, vb::vbWhite);
    f.Refresh();
    ASSERT_EQ(log.regions.size(), 1u);  // both lines in one paint
    const QRegion& painted = log.regions[0];
    for (QPoint p : {QPoint(10, 10), QPoint(255, 155), QPoint(499, 299), QPoint(500, 10), QPoint(21, 290)})
        EXPECT_TRUE(painted.contains(p)) << p.x() << "," << p.y();
    EXPECT_LT(area(painted) * 3, 491LL * 291);  // far less than the boxes
    f.Refresh();
    EXPECT_EQ(log.regions.size(), 1u);
    client->removeEventFilter(&log);
    f.Unload();
}

// Counts the timer events the whole application handles.
class TimerEvents : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Timer) ++count;
        return false;
    }
};

// A saver that draws on every tick of a fast timer sends its frames at the
// ticks: the frame timer does not wake it once more between them.
TEST_F(Repaint, FramesOfAFormDrawnOnEveryTickGoOutAtTheTicks) {
    vb::Form f("frmTicks");
    QWidget* client = shownForm(f, 320, 240);

    PaintLog frames;
    client->installEventFilter(&frames);
    TimerEvents wakes;
    qApp->installEventFilter(&wakes);
    vb::TimerArray timers(f);
    auto& t = timers.Add(0);
    int ticks = 0;
    t.TimerEvent = [&](vb::Integer) { ++ticks; };
    t.Interval(10);
    t.Enabled(vb::True);
    // As a saver drawing in a loop that waits for each tick: the drawing
    // comes after the tick's handler has ended. The wait goes through the
    // event loop itself: a wait with a clock of its own would add timer
    // events.
    int drawn = 0;
    while (ticks < 60) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (drawn == ticks) continue;
        drawn = ticks;
        f.PSet(static_cast<vb::Single>(ticks % 300), 100, vb::vbWhite);
    }
    t.Enabled(vb::False);
    qApp->removeEventFilter(&wakes);
    client->removeEventFilter(&frames);

    // About one frame every second tick; the frame timer wakes it once
    // every second tick too if it keeps its own time.
    EXPECT_GE(frames.regions.size() * 4, static_cast<size_t>(ticks)) << frames.regions.size() << " frames";
    EXPECT_LE(wakes.count, ticks + ticks / 4) << wakes.count << " timer events for " << ticks << " ticks";
    f.Unload();
}

}  // namespace
