#pragma once
// The kaleidoscope program's three settings, as each window keeps them, and
// the store that reads and writes them in the section "Screen Saver." +
// EffectName. Both readers read the same keys with the same defaults; they
// differ only in where an error is reported, which the caller decides.
#include <vector>

#include "platform/basic/Types.h"

namespace kaleidoscope {

using vb::Boolean;
using vb::Integer;
using vb::Long;
using vb::String;

struct Settings {
    Boolean BlankScreen = vb::False;
    Integer Speed = 0;              // milliseconds between two figures
    Long ClearScreenInterval = 0;   // seconds between two clears, 0: never

    bool operator==(const Settings&) const = default;
};

// What a first run, the Version reset and "Restore the Default Values"
// give this build: black screen, 100 ms and 5 s for the line figure,
// 1 ms and 60 s for the point figure.
Settings EffectDefaults();

// Reads the keys into s in the store's order. A value that does not fit its
// field raises overflow and leaves the keys after it (and the Version
// reset) undone; what was read before stays in s.
void ReadSettings(Settings& s);

// The section's keys that the writer stores before the shared password
// entry, in its order (BlankScreen, PWProtected, Speed, ClearScreenInterval);
// Version follows the entry.
struct KeyValue {
    String key;
    String value;
};
std::vector<KeyValue> SectionKeysBeforePassword(const Settings& s);

}  // namespace kaleidoscope
