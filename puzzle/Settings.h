#pragma once
// The puzzle's settings: the fields each window keeps, named after their
// keys, and the store that reads and writes them in the section
// "Screen Saver." + EffectName. The saver window and the dialog read the
// same keys with the same defaults; each keeps its own copy.
#include <functional>
#include <vector>

#include "platform/basic/Types.h"

namespace puzzle {

using vb::Boolean;
using vb::Integer;
using vb::Long;
using vb::String;

struct PuzzleSettings {
    Integer Speed = 0;        // milliseconds between two slides
    String NumberOfCircles;   // "4x4" or "6x6": the circle picture's grid
    Boolean DoNotFillIn = vb::False;  // the circle picture's last row and column as outlines

    bool operator==(const PuzzleSettings&) const = default;
};

// Only the circle picture has more than a speed to set.
bool HasCircleSettings();
// The speed an empty section gives: the pipes slide slower than the rest.
Integer DefaultSpeed();

// One reader statement each, in the order they run. The saver window stops
// at the first that fails; the dialog reports it and goes on with the next.
// A Speed beyond 16 bits raises overflow.
std::vector<std::function<void()>> ReadSteps(PuzzleSettings& s);

// One writer statement each, in the order they run, for the keys of the own
// section and the shared password entry; the caller holds StoredPassword
// scrambled while they run.
std::vector<std::function<void()>> WriteSteps(const PuzzleSettings& s);

}  // namespace puzzle
