// Whorlfan's circle fans: where a fan's base circle may lie, the rule that
// keeps unpaced fans small, each kind's run of circles, the pace, and the
// step that falls due while a fan is still being drawn.
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Fixture.h"
#include "multieffect/effects/Whorlfan.h"
#include "multieffect/frmSaver.h"
#include "platform/drawing/Colors.h"

using multieffect::frmSaver;
using multieffect::Whorlfan;
using vb::Long;

namespace {

using Pixels = std::set<std::pair<int, int>>;

struct Circle {
    Long x, y, r;
};

class WhorlfanRun : public metest::MultiEffect {
protected:
    ~WhorlfanRun() override { vb::hooks::SetScreenSizePixels(metest::kScreenW, metest::kScreenH); }

    static Whorlfan& EffectOf(frmSaver& w) {
        auto* f = dynamic_cast<Whorlfan*>(w.RunningEffect());
        if (!f) throw std::logic_error("not a Whorlfan window");
        return *f;
    }
    // The draws that choose a base circle of radius r centred at (x, y) on
    // a window w x h: radius, then centre across, then down.
    static std::vector<double> BaseCircle(int w, int h, Long r, Long x, Long y) {
        const double maxRadius = std::min(h / 2 - 3, w / 2 - 3);
        const double spanX = (w - r - 5) - (r + 1) + 1, spanY = (h - r - 5) - (r + 1) + 1;
        return {(r - 1 + 0.5) / maxRadius, (x - (r + 1) + 0.5) / spanX, (y - (r + 1) + 0.5) / spanY};
    }
    static double KindDraw(int kind) { return (kind - 1 + 0.5) / 10; }
    static double ColourDraw(int colour) { return (colour + 0.5) / 16; }

    // The pixels a circle covers, drawn alone on a black window.
    static Pixels CirclePixels(const Circle& c) {
        frmSaver ref;
        ref.SetClientSizePixels(metest::kScreenW, metest::kScreenH);
        ref.BackColor(vb::vbBlack);
        ref.Circle(static_cast<vb::Single>(c.x), static_cast<vb::Single>(c.y), static_cast<vb::Single>(c.r), vb::vbWhite);
        Pixels p;
        for (int y = 0; y < metest::kScreenH; ++y)
            for (int x = 0; x < metest::kScreenW; ++x)
                if (ref.Point(x, y) == vb::vbWhite) p.insert({x, y});
        return p;
    }
    static std::vector<vb::Long> Screen(frmSaver& w) {
        std::vector<vb::Long> s;
        for (int y = 0; y < metest::kScreenH; ++y)
            for (int x = 0; x < metest::kScreenW; ++x) s.push_back(w.Point(x, y));
        return s;
    }
};

}  // namespace

// A fan's base circle lies wholly inside the window: its radius up to the
// smaller half-side less 3 (rounded half to even), its centre at least the
// radius + 1 from the top left and the radius + 5 from the other edges.
TEST_F(WhorlfanRun, RadiusAndCentreRanges) {
    struct Row {
        int w, h;
        double ur, ux, uy;
        Long maxRadius, radius, centerX, centerY;
    };
    const double top = 0.99999;
    const Row rows[] = {
        {1024, 768, 0, 0, 0, 381, 1, 2, 2},
        {1024, 768, top, top, top, 381, 381, 638, 382},  // 1019 - 381 and 763 - 381
        {1024, 768, top, 0, 0, 381, 381, 382, 382},
        {1024, 768, 0, top, top, 381, 1, 1018, 762},
        {1024, 768, 0.5, 0.5, 0.25, 381, 191, 510, 287},
        {1025, 767, top, 0, 0, 380, 380, 381, 381},  // 380.5 rounds to 380
        {1023, 765, top, 0, 0, 380, 380, 381, 381},  // 379.5 rounds to 380
        {300, 768, top, 0, 0, 147, 147, 148, 148},   // the narrow side bounds it
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.w << "x" << r.h << " " << r.ur << " " << r.ux << " " << r.uy);
        vb::hooks::SetScreenSizePixels(r.w, r.h);
        frmSaver w;
        w.Show();
        Whorlfan fan(w);
        fan.Paced = false;
        vb::hooks::ScriptRandom({r.ur, r.ux, r.uy, KindDraw(9)});
        fan.DrawFan();
        const Whorlfan::FanStateRecord& f = fan.FanState;
        EXPECT_EQ(f.MaxRadius, r.maxRadius);
        EXPECT_EQ(f.Radius, r.radius);
        EXPECT_EQ(f.MinCenter, r.radius + 1);
        EXPECT_EQ(f.MaxCenter, r.h - r.radius - 5);
        EXPECT_EQ(f.CenterX, r.centerX);
        EXPECT_EQ(f.CenterY, r.centerY);
        EXPECT_EQ(f.Kind, 9);
        EXPECT_EQ(f.Step, r.radius + 1) << "one circle per pixel of radius";
        EXPECT_EQ(Stored("Error"), "<missing>");
    }
}

// With the step timer at 1 ms, nine fans in ten whose radius is above a
// tenth of both sides get a radius up to a tenth of the height instead,
// about the centre chosen for the larger one. At other paces no chance is
// drawn.
TEST_F(WhorlfanRun, SmallRadiusRule) {
    struct Row {
        const char* what;
        Long interval;
        Long radius;
        std::vector<double> draws;  // after the base circle's
        Long radiusAfter;
        vb::Integer chance;
    };
    const Row rows[] = {
        {"chance 8 reduces", 1, 200, {0.85, 0.5, KindDraw(9)}, 39, 8},  // floor(0.5 * 76.8 + 1)
        {"chance 0 reduces to the most", 1, 200, {0.0, 0.99999, KindDraw(9)}, 77, 0},
        {"chance 9 keeps it", 1, 200, {0.95, KindDraw(9)}, 200, 9},
        {"103 is above a tenth of the width", 1, 103, {0.0, 0.0, KindDraw(9)}, 1, 0},
        {"102 is not", 1, 102, {0.0, KindDraw(9)}, 102, 0},
        {"a slower pace draws no chance", 10, 200, {KindDraw(9)}, 200, 0},
    };
    vb::hooks::SetScreenSizePixels(1024, 768);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        frmSaver w;
        w.Show();
        w.aTimers(frmSaver::StepTimer).Interval(r.interval);
        Whorlfan fan(w);
        fan.Paced = false;
        std::vector<double> draws = BaseCircle(1024, 768, r.radius, 500, 380);
        draws.insert(draws.end(), r.draws.begin(), r.draws.end());
        vb::hooks::ScriptRandom(draws);
        fan.DrawFan();
        EXPECT_EQ(fan.FanState.Radius, r.radiusAfter);
        EXPECT_EQ(fan.FanState.Chance, r.chance);
        EXPECT_EQ(fan.FanState.Kind, 9) << "the kind is the next draw";
        EXPECT_EQ(fan.FanState.CenterX, 500) << "the centre stays";
        EXPECT_EQ(fan.FanState.CenterY, 380);
    }
}

// Each kind's circles, one at a time as the window shows them at each yield,
// for a base circle of radius 3 centred at (100, 50): shrinking kinds end in
// a point at a corner of its square, growing ones in the base circle moved
// one pixel up and left.
TEST_F(WhorlfanRun, CirclesOfEachKind) {
    struct Row {
        int kind;
        Long radius;
        std::vector<Circle> circles;
    };
    const Row rows[] = {
        {1, 3, {{101, 51, 2}, {102, 52, 1}, {103, 53, 0}}},
        {2, 3, {{99, 49, 2}, {98, 48, 1}, {97, 47, 0}}},
        {3, 3, {{101, 49, 2}, {102, 48, 1}, {103, 47, 0}}},
        {4, 3, {{99, 51, 2}, {98, 52, 1}, {97, 53, 0}}},
        {5, 3, {{97, 47, 1}, {98, 48, 2}, {99, 49, 3}}},
        {6, 3, {{101, 51, 1}, {100, 50, 2}, {99, 49, 3}}},
        {7, 3, {{97, 51, 1}, {98, 50, 2}, {99, 49, 3}}},
        {8, 3, {{101, 47, 1}, {100, 48, 2}, {99, 49, 3}}},
        {9, 3, {{100, 50, 2}, {100, 50, 1}, {100, 50, 0}}},
        {10, 3, {{100, 50, 1}, {100, 50, 2}, {100, 50, 3}}},
        {9, 1, {{100, 50, 0}}},  // a single point
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << r.kind << " radius " << r.radius);
        std::filesystem::remove(ini());
        Store({{"Speed", "1"}, {"Version", "2.5"}});
        frmSaver w;
        w.Show();
        std::vector<double> draws = BaseCircle(metest::kScreenW, metest::kScreenH, r.radius, 100, 50);
        draws.push_back(0.95);  // chance 9: the radius stays
        draws.push_back(KindDraw(r.kind));
        // Every circle its own colour, so each one's pixels show.
        for (size_t i = 0; i < r.circles.size(); ++i) draws.push_back(ColourDraw(static_cast<int>(9 + i)));
        vb::hooks::ScriptRandom(draws);

        std::vector<Pixels> drawn;
        std::vector<std::set<vb::Long>> colours;
        std::vector<vb::Long> before = Screen(w);
        vb::hooks::OnYield([&] {
            const std::vector<vb::Long> now = Screen(w);
            Pixels changed;
            std::set<vb::Long> in;
            for (size_t i = 0; i < now.size(); ++i)
                if (now[i] != before[i]) {
                    changed.insert({static_cast<int>(i % metest::kScreenW), static_cast<int>(i / metest::kScreenW)});
                    in.insert(now[i]);
                }
            drawn.push_back(changed);
            colours.push_back(in);
            before = now;
        });
        w.aTimers(frmSaver::StepTimer).Tick();
        vb::hooks::OnYield({});

        ASSERT_EQ(drawn.size(), r.circles.size()) << "one yield per circle";
        for (size_t i = 0; i < drawn.size(); ++i) {
            SCOPED_TRACE(i);
            const Circle& c = r.circles[i];
            EXPECT_EQ(drawn[i], CirclePixels(c)) << "circle at " << c.x << "," << c.y << " radius " << c.r;
            EXPECT_EQ(colours[i], std::set<vb::Long>{vb::QBColor(static_cast<vb::Integer>(9 + i))});
        }
    }
}

// Above 1 ms each circle waits for a tick of the pace timer, which the step
// sets to 1 ms; the first circle is drawn at once.
TEST_F(WhorlfanRun, PacedCirclesWaitForThePaceTimer) {
    frmSaver w;
    w.Show();
    Whorlfan& fan = EffectOf(w);
    auto& pace = w.aTimers(frmSaver::PaceTimer);
    std::vector<double> draws = BaseCircle(metest::kScreenW, metest::kScreenH, 4, 100, 50);
    draws.push_back(KindDraw(10));
    vb::hooks::ScriptRandom(draws);

    std::vector<Long> circlesAtTick;
    vb::hooks::OnYield([&] {
        if (!pace.Enabled()) return;
        circlesAtTick.push_back(fan.FanState.Step);
        pace.Tick();
    });
    w.aTimers(frmSaver::StepTimer).Tick();
    vb::hooks::OnYield({});

    EXPECT_EQ(pace.Interval(), 1);
    EXPECT_EQ(circlesAtTick, (std::vector<Long>{1, 2, 3, 4})) << "each circle, then one pace tick";
    EXPECT_EQ(pace.Enabled(), vb::True) << "the last wait leaves it running";
}

// A step or a clearing that falls due while a fan is being drawn waits: the
// fan goes on undisturbed, and the next step clears before its own fan.
TEST_F(WhorlfanRun, StepDueDuringAFanIsHeldBack) {
    std::filesystem::remove(ini());
    Store({{"Speed", "1"}, {"Version", "2.5"}});
    frmSaver w;
    w.Show();
    Whorlfan& fan = EffectOf(w);
    std::vector<double> draws = BaseCircle(metest::kScreenW, metest::kScreenH, 5, 100, 50);
    draws.push_back(0.95);
    draws.push_back(KindDraw(9));
    for (int i = 0; i < 5; ++i) draws.push_back(ColourDraw(15));
    vb::hooks::ScriptRandom(draws);

    int yields = 0;
    vb::hooks::OnYield([&] {
        ++yields;
        if (yields != 1) return;
        w.aTimers(frmSaver::ClearTimer).Tick();
        w.aTimers(frmSaver::StepTimer).Tick();
        EXPECT_EQ(fan.FanState.Step, 1) << "no nested fan";
        EXPECT_EQ(fan.FanState.Radius, 5);
    });
    w.aTimers(frmSaver::StepTimer).Tick();
    vb::hooks::OnYield({});

    EXPECT_EQ(yields, 5);
    EXPECT_EQ(w.ClearRequested, vb::True) << "still waiting for the next step";
    const Pixels first = CirclePixels({100, 50, 4});
    for (const auto& [x, y] : first) ASSERT_EQ(w.Point(x, y), vb::vbWhite) << "the fan was not cleared midway";

    // The next fan, far away, starts on a cleared window.
    draws = BaseCircle(metest::kScreenW, metest::kScreenH, 3, 250, 150);
    draws.push_back(0.95);
    draws.push_back(KindDraw(9));
    vb::hooks::ScriptRandom(draws);
    w.aTimers(frmSaver::StepTimer).Tick();
    EXPECT_EQ(w.ClearRequested, vb::False);
    for (const auto& [x, y] : first) ASSERT_EQ(w.Point(x, y), vb::vbBlack);
}
