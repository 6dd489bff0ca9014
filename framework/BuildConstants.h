#pragma once
// Per-build constants, compiled into each deliverable.
#include "platform/basic/Types.h"

namespace saver {
extern const vb::String EffectName;      // "Rodove", "Purrloin!", ...
extern const vb::String ProgramVersion;  // "2.0" or "2.5"
}  // namespace saver
