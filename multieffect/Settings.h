#pragma once
// The multi-effect program's settings: the fields each window keeps, named
// after their keys, and the store that reads and writes them in the
// section "Screen Saver." + EffectName.
//
// The saver window and the dialog keep separate fields; the dialog's Speed
// is 16 bits wide and the window's 32, so a value the window runs with can
// still overflow the dialog's reader.
#include <vector>

#include "platform/basic/Types.h"

namespace multieffect {

using vb::Boolean;
using vb::Integer;
using vb::Long;
using vb::String;

template <typename SpeedType>
struct SettingsFields {
    Boolean BlankScreen = vb::False;
    SpeedType Speed = 0;  // milliseconds; Invertigo keeps its PauseInterval (seconds) here
    Long ClearScreenInterval = 0;  // seconds
    Integer SqueezeFactor = 0;
    String SqueezeMethod;
    Integer ThicknessMin = 0;
    Integer ThicknessMax = 0;
    Boolean ColorfulPaws = vb::False;

    bool operator==(const SettingsFields&) const = default;
};
using SaverSettings = SettingsFields<Long>;
using DialogSettings = SettingsFields<Integer>;

// The effect's own keys, in the table's order, into the fields; the
// window's reader and the dialog's differ for Deze and Dodavuv. A value
// that does not fit its field raises overflow and leaves the keys after it
// unread.
void ReadEffectKeys(SaverSettings& s);
void ReadEffectKeys(DialogSettings& s);

// What every reader does after the effect's keys: password off and empty,
// SettingsLoaded set, and the version reset when Version differs from
// ProgramVersion.
void FinishRead(SaverSettings& s);
void FinishRead(DialogSettings& s);

// The reset a reader applies to the fields in memory when the stored
// Version is not this build's.
void VersionReset(SaverSettings& s);
void VersionReset(DialogSettings& s);

// The keys the dialog's writer stores for this effect, in its order, with
// their values, before PWProtected, the shared entry and Version.
struct KeyValue {
    String key;
    String value;
    bool operator==(const KeyValue&) const = default;
};
std::vector<KeyValue> EffectKeysToWrite(const DialogSettings& s);

}  // namespace multieffect
