#pragma once
// The trails-and-worms program's settings: process-wide variables named after
// their keys, shared by the saver window and the three dialogs, and the store
// that moves them to and from the section "Screen Saver." + EffectName.
//
// Each build reads and writes only its own effect's keys; the restore item
// sets both effects' values.
#include <array>
#include <functional>
#include <vector>

#include "platform/basic/Types.h"

namespace trailsworms {

using vb::Boolean;
using vb::Integer;
using vb::Long;
using vb::String;

// Both builds.
extern Boolean BlankScreen;
extern Integer Speed;  // milliseconds between steps
// Zudidu.
extern Long ShapeDuration;  // seconds
extern Long ColorDuration;  // seconds
extern Integer TrailLength;
extern Boolean CheckMark, Diamond, Ellipse, FlyingV, Rectangle, RightAngles, Triangle, WM, X;
// Rovuz.
extern Integer NumberOfWorms;
extern Integer WormWidth;   // pixels, the side of a cell
extern Integer WormLength;  // cells
// Entry i (0 to 8) enables drawing mode i + 2; 9 and 10 are spare.
extern std::array<Boolean, 11> DrawModeFlags;

// The nine shape flags in their keys' order (CheckMark first, X last).
Boolean& ShapeFlag(int i);

inline const char* const ThisVersion = "2.5";

bool IsZudidu();  // EffectName is "Zudidu"
bool IsRovuz();   // EffectName is "Rovuz!"

// The variables as a fresh process has them (all zero).
void ClearSettingsVariables();

// The effect's own keys in their order into the variables. A value that
// does not fit its variable raises overflow; in the window's reader that
// ends the read, in the dialog's the step goes on with the next key, so the
// reader hands each key to `step`.
using Step = std::function<void()>;
void ReadEffectKeys(const std::function<void(const Step&)>& step);

// The version reset the readers apply in memory when the stored Version is
// not this build's.
void VersionReset();
// What the dialog's restore item sets (both effects' values).
void RestoreDefaults();

// The effect's keys with their texts, in the writer's order.
struct KeyValue {
    String key;
    String value;
    bool operator==(const KeyValue&) const = default;
};
std::vector<KeyValue> EffectKeysToWrite();

// One key of the section, through the framework's reader.
String GetSetting(const char* key, const String& def);
// Speed, common to both builds.
void ReadSpeed();

}  // namespace trailsworms
