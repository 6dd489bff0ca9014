#pragma once
// Meandrix: two space-filling curves of different random orders are traced
// one after the other in cycling colours on the black window, then traced
// again in black, and the next pair follows, for as long as the run lasts.
// The effect runs in its own loop inside the start of the run; every call of
// the recursive tracer waits for a tick of the pace timer, yielding, so input
// ends the run at any depth.
#include <array>
#include <functional>

#include "multieffect/effects/Effect.h"

namespace multieffect {

class Meandrix : public Effect {
public:
    using Effect::Effect;
    // Runs Hilbert; returns only after an error was reported.
    void Start() override { Hilbert(); }

    void Hilbert();
    // The order (4 to 7, at 50, 25, 15 and 10 per cent) for one uniform draw.
    static vb::Integer CurveOrder(double u);

    // The pieces of one cycle, for the loop and for tests.
    void ChooseOrders();
    // A drawing or erasing phase starts at the slow pace.
    void BeginPhase();
    // Curve i (0 or 1) of the pair, from its start point.
    void TraceCurve(int i, bool drawing);
    // Both phases of a cycle with the current orders.
    void DrawAndErase();

    // Whether each call of the tracer waits for the pace timer; a benchmark
    // or a test that looks at whole curves traces without.
    bool Paced = true;

    std::array<vb::Integer, 2> HilbertLevels{};
    vb::Integer Level = 0;
    vb::Integer SegmentLength = 0;
    vb::Long PrevX = 0, PrevY = 0, CurX = 0, CurY = 0;
    vb::Boolean CycleColors = vb::False;

private:
    void PrepareCurve(int i, bool drawing);
    void DrawLine(vb::Integer dx, vb::Integer dy);
    void Segment(vb::Long dx, vb::Long dy);
    void WaitForPace();
    void Trap(const char* proc, const std::function<void()>& body);

    vb::Long height_ = 0;
    // Set once an error was reported: the effect draws no more.
    bool stopped_ = false;
};

}  // namespace multieffect
