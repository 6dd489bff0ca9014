// What a form sends to the screen: only the pixels that changed, and
// nothing at all when nothing did.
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

TEST_F(Repaint, ATickThatDrawsNothingPaintsNothingAndALinePaintsOnlyItsBand) {
    vb::Form f("frmPaint");
    f.Move(0, 0, 640 * vb::TwipsPerPixel, 480 * vb::TwipsPerPixel);
    f.ScaleMode(vb::vbPixels);
    f.Show();
    QWidget* client = f.Window()->Client();
    vb::WaitUntil([&] { return client->isVisible(); });
    f.Refresh();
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

}  // namespace
