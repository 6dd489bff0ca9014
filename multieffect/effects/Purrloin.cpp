#include "multieffect/effects/Purrloin.h"

#include "multieffect/frmSaver.h"
#include "platform/basic/Basic.h"
#include "platform/drawing/Colors.h"

namespace multieffect {

using vb::Integer;

namespace {

// Floor of n times a fresh uniform draw.
double below(double n) { return vb::Int(vb::Rnd() * n); }

enum class Edge { Right, Left, Bottom, Top };

struct Heading {
    const char* direction;
    Integer stepX, stepY;
};

// The three headings a walker may take in from each edge.
constexpr Heading kEntries[4][3] = {
    {{"NW", -75, -75}, {"SW", -75, 75}, {"WW", -50, 50}},  // right
    {{"SE", 75, 75}, {"NE", 75, -75}, {"EE", 50, 50}},     // left
    {{"NW", -75, -75}, {"NE", 75, -75}, {"NN", 50, -50}},  // bottom
    {{"SW", -75, 75}, {"SE", 75, 75}, {"SS", -50, 50}},    // top
};

struct Toes {
    const char* direction;
    Integer offsets[4][2];
};

// The toes sit ahead of the pad in the walking direction.
constexpr Toes kToes[] = {
    {"NN", {{-15, -15}, {15, -15}, {-5, -20}, {5, -20}}},
    {"SS", {{-15, 15}, {15, 15}, {-5, 20}, {5, 20}}},
    {"EE", {{15, 15}, {15, -15}, {20, -5}, {20, 5}}},
    {"WW", {{-15, 15}, {-15, -15}, {-20, -5}, {-20, 5}}},
    {"NW", {{0, -20}, {-20, 0}, {-17, -10}, {-10, -17}}},
    {"SW", {{0, 20}, {-20, 0}, {-17, 10}, {-10, 17}}},
    {"SE", {{0, 20}, {20, 0}, {17, 10}, {10, 17}}},
    {"NE", {{0, -20}, {20, 0}, {17, -10}, {10, -17}}},  // also any other heading
};

constexpr Integer PadRadius = 11, ToeRadius = 5;

}  // namespace

void Purrloin::Start() {
    // At 0 the first step finds the walker on the left edge and brings it in.
    PawX = 0;
    // Past the end of the order, so the first colour asked for reshuffles.
    window_.ColorIndex = 17;
    window_.FillStyle(vb::vbFSSolid);
    window_.StartStepAndClearTimers(window_.Speed, window_.ClearScreenInterval);
}

void Purrloin::Step() {
    window_.trapToSaverReporter("Purrloin", [&] {
        Walk();
        const double w = window_.ScaleWidth(), h = window_.ScaleHeight();
        if (PawX >= w || PawX <= 0 || PawY >= h || PawY <= 0) EnterFromEdge();
        if (window_.ColorfulPaws) {
            PawColor = window_.FillColor() == vb::QBColor(0) ? 15 : 0;
        } else {
            PawColor = 15;
            window_.FillColor(vb::QBColor(0));
        }
        DrawPrint();
    });
}

void Purrloin::Walk() {
    const vb::String& d = window_.Direction;
    if (d == "NW" || d == "SW" || d == "NE" || d == "SE") {
        // A staircase: the feet take turns moving along x and along y.
        if (Foot == "L") {
            PawX = vb::IAdd(PawX, PawStepX);
            Foot = "R";
        } else {
            PawY = vb::IAdd(PawY, PawStepY);
            Foot = "L";
        }
        return;
    }
    PawX = vb::IAdd(PawX, PawStepX);
    PawY = vb::IAdd(PawY, PawStepY);
    // Straight on, left and right prints alternate across the line of travel.
    if (d == "NN" || d == "SS")
        PawStepX = vb::INeg(PawStepX);
    else
        PawStepY = vb::INeg(PawStepY);
}

void Purrloin::EnterFromEdge() {
    const double w = window_.ScaleWidth(), h = window_.ScaleHeight();
    // Beyond two edges at once, the first in this order wins.
    const Edge edge = PawX >= w ? Edge::Right : PawX <= 0 ? Edge::Left : PawY >= h ? Edge::Bottom : Edge::Top;

    window_.ClearIfRequested();
    window_.FillColor(vb::QBColor(iGetColor()));
    switch (edge) {
        case Edge::Right:
            PawX = vb::CInt(w - 20);
            PawY = vb::CInt(below(h - 40) + 20);
            break;
        case Edge::Left:
            PawX = 20;
            PawY = vb::CInt(below(h - 40) + 20);
            break;
        case Edge::Bottom:
            PawX = vb::CInt(below(w - 40) + 20);
            PawY = vb::CInt(h - 20);
            break;
        case Edge::Top:
            PawX = vb::CInt(below(w - 40) + 20);
            PawY = 20;
            break;
    }
    const Heading& heading = kEntries[static_cast<int>(edge)][static_cast<int>(below(3))];
    window_.Direction = heading.direction;
    PawStepX = heading.stepX;
    PawStepY = heading.stepY;
}

void Purrloin::DrawPrint() {
    const vb::Long outline = vb::QBColor(PawColor);
    window_.Circle(PawX, PawY, PadRadius, outline);
    const Toes* toes = &kToes[std::size(kToes) - 1];
    for (const Toes& t : kToes)
        if (window_.Direction == t.direction) toes = &t;
    for (const auto& [dx, dy] : toes->offsets)
        window_.Circle(vb::IAdd(PawX, dx), vb::IAdd(PawY, dy), ToeRadius, outline);
}

Integer Purrloin::iGetColor() {
    Integer colour = 0;
    window_.trapToSaverReporter("iGetColor", [&] {
        Integer& index = window_.ColorIndex;
        index = vb::IAdd(index, 1);
        if (index >= 16) {
            index = 0;
            ColorOrder.fill(-1);
            // Colours 0 to 10 go to random free places ...
            for (Integer j = 0; j <= 10; ++j) {
                Integer p;
                do p = static_cast<Integer>(below(16));
                while (ColorOrder[p] != -1);
                ColorOrder[p] = j;
            }
            // ... and 11 to 15 fill the places left, lowest first.
            std::size_t k = 0;
            for (Integer j = 11; j <= 15; ++j) {
                while (ColorOrder[k] != -1) ++k;
                ColorOrder[k] = j;
            }
        }
        colour = ColorOrder[index];
    });
    return colour;
}

}  // namespace multieffect
