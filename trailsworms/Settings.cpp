/*
 * Holds the trails-and-worms settings in process-wide variables and moves them between those
 * variables and the settings section through the framework's INI reader. The effect name decides
 * which keys apply. Zudidu uses the durations, the trail length and nine shape flags. Rovuz uses
 * the worm count, width, length and nine draw-mode flags. ReadEffectKeys wraps each key read in a
 * callable, so the caller decides what a failing read does. EffectKeysToWrite returns the same
 * effect's keys with their texts, for the writer to store after the common keys.
 */
#include "trailsworms/Settings.h"

#include "framework/Saver.h"
#include "platform/basic/Basic.h"

namespace trailsworms {

Boolean BlankScreen = vb::False;
Integer Speed = 0;
Long ShapeDuration = 0;
Long ColorDuration = 0;
Integer TrailLength = 0;
Boolean CheckMark = vb::False, Diamond = vb::False, Ellipse = vb::False, FlyingV = vb::False,
        Rectangle = vb::False, RightAngles = vb::False, Triangle = vb::False, WM = vb::False, X = vb::False;
Integer NumberOfWorms = 0;
Integer WormWidth = 0;
Integer WormLength = 0;
// Only entries 0 to 8 are read, written or reset in this file.
std::array<Boolean, 11> DrawModeFlags{};

// Both tests are exact comparisons, so any other effect name makes both false, and then
// ReadEffectKeys hands out no steps and EffectKeysToWrite returns an empty list.
bool IsZudidu() { return saver::EffectName == "Zudidu"; }
bool IsRovuz() { return saver::EffectName == "Rovuz!"; }

void ClearSettingsVariables() {
    BlankScreen = vb::False;
    Speed = 0;
    ShapeDuration = ColorDuration = 0;
    TrailLength = 0;
    CheckMark = Diamond = Ellipse = FlyingV = Rectangle = RightAngles = Triangle = WM = X = vb::False;
    NumberOfWorms = WormWidth = WormLength = 0;
    DrawModeFlags.fill(vb::False);
}

// Every key comes from the current effect's section of IniFile through the framework reader, with
// a size of 100.
String GetSetting(const char* key, const String& def) {
    return saver::sGetIniString(saver::SettingsSection(), key, def, 100, saver::IniFile);
}

namespace {

// kShapeKeys and kShapeFlags are parallel arrays: index i names and points at the same setting,
// which ShapeFlag and both loops below rely on.
const char* const kShapeKeys[] = {"CheckMark", "Diamond", "Ellipse", "FlyingV", "Rectangle",
                                  "RightAngles", "Triangle", "WM", "X"};
Boolean* const kShapeFlags[] = {&CheckMark, &Diamond, &Ellipse, &FlyingV, &Rectangle,
                                &RightAngles, &Triangle, &WM, &X};

// Each reads into the variable only once the value is known to fit.
void ReadFlag(Boolean& var, const String& key, const char* def) { var = vb::FlagValue(GetSetting(key.c_str(), def)); }
// Val parses the text and CInt or CLng narrows it, so the conversion raises overflow for a value
// outside the variable's type.
void ReadNumber(Integer& var, const char* key, const String& def) { var = vb::CInt(vb::Val(GetSetting(key, def))); }
void ReadNumber(Long& var, const char* key, const String& def) { var = vb::CLng(vb::Val(GetSetting(key, def))); }

}  // namespace

// i must be 0 to 8; the pointer table is indexed without a check.
Boolean& ShapeFlag(int i) { return *kShapeFlags[i]; }

namespace {

// The key number is entry + 2, so entry 0 pairs with drawing mode 2, as the header describes.
String DrawModeKey(int entry) { return "DrawMode" + vb::Str(entry + 2); }

}  // namespace

void ReadSpeed() { ReadNumber(Speed, "Speed", "50"); }

// Steps are handed out in storage order, and each lambda touches only globals, so the caller can
// run them now, one by one, under its own error handling.
void ReadEffectKeys(const std::function<void(const Step&)>& step) {
    if (IsZudidu()) {
        step([] { ReadFlag(BlankScreen, "BlankScreen", "1"); });
        step([] { ReadNumber(ShapeDuration, "ShapeDuration", "15"); });
        step([] { ReadNumber(ColorDuration, "ColorDuration", "1"); });
        step([] { ReadNumber(TrailLength, "TrailLength", "35"); });
        // Shape flags default to enabled for Zudidu, while Rovuz's draw-mode flags below default
        // to "0".
        for (int i = 0; i < 9; ++i) step([i] { ReadFlag(*kShapeFlags[i], kShapeKeys[i], "1"); });
    } else if (IsRovuz()) {
        step([] { ReadFlag(BlankScreen, "BlankScreen", "False"); });
        // The default is the variable itself, which the reader has just set to 25.
        step([] { ReadNumber(NumberOfWorms, "NumberOfWorms", vb::Str(NumberOfWorms)); });
        step([] { ReadNumber(WormWidth, "WormWidth", "6"); });
        step([] { ReadNumber(WormLength, "WormLength", "40"); });
        for (int i = 0; i < 9; ++i)
            step([i] { ReadFlag(DrawModeFlags[static_cast<size_t>(i)], DrawModeKey(i), "0"); });
    }
}

// Any name other than Zudidu, including an unknown one, resets the Rovuz values.
void VersionReset() {
    if (IsZudidu()) {
        ShapeDuration = 15;
        ColorDuration = 1;
        TrailLength = 35;
    } else {
        NumberOfWorms = 25;
        WormWidth = 6;
        WormLength = 40;
    }
}

// Sets both effects' numbers at once. BlankScreen becomes true only under Zudidu, every draw-mode
// flag goes off, and the nine shape flags are not assigned here.
void RestoreDefaults() {
    NumberOfWorms = 25;
    Speed = 50;
    BlankScreen = vb::CBool(IsZudidu());
    ShapeDuration = 15;
    ColorDuration = 1;
    TrailLength = 35;
    WormWidth = 6;
    WormLength = 40;
    for (int i = 0; i < 9; ++i) DrawModeFlags[static_cast<size_t>(i)] = vb::False;
}

// Both effects give twelve entries, three numbers then nine flags. Speed, BlankScreen, the
// password and Version are written by the caller around them.
std::vector<KeyValue> EffectKeysToWrite() {
    std::vector<KeyValue> keys;
    if (IsZudidu()) {
        keys = {{"ShapeDuration", vb::Str(ShapeDuration)},
                {"ColorDuration", vb::Str(ColorDuration)},
                {"TrailLength", vb::Str(TrailLength)}};
        for (int i = 0; i < 9; ++i) keys.push_back({kShapeKeys[i], vb::FlagText(*kShapeFlags[i])});
    } else if (IsRovuz()) {
        keys = {{"NumberOfWorms", vb::Str(NumberOfWorms)},
                {"WormWidth", vb::Str(WormWidth)},
                {"WormLength", vb::Str(WormLength)}};
        for (int i = 0; i < 9; ++i) keys.push_back({DrawModeKey(i), vb::FlagText(DrawModeFlags[static_cast<size_t>(i)])});
    }
    return keys;
}

}  // namespace trailsworms
