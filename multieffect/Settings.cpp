/*
 * Reads and writes the multi-effect settings for the effect that saver::EffectName names, with one
 * template body serving both the saver window's fields and the dialog's. A reader calls
 * ReadEffectKeys and then FinishRead. The effect's keys go through get, flag and number, and
 * FinishRead applies versionReset last, so a reset overrides what was just read. EffectKeysToWrite
 * gives the dialog's writer those keys back from the dialog's fields. A name that no branch
 * matches reads and writes no effect keys.
 */
#include "multieffect/Settings.h"

#include <type_traits>

#include "framework/Saver.h"
#include "platform/basic/Basic.h"

namespace multieffect {

namespace {

// Chooses the reader, which matters only for Deze and Dodavuv.
enum class Reader { SaverWindow, Dialog };

String get(const char* key, const String& def) {
    return saver::sGetIniString(saver::SettingsSection(), key, def, 100, saver::IniFile);
}

Boolean flag(const char* key, const char* def) { return vb::FlagValue(get(key, def)); }

// A number goes into its field rounded to the field's width; beyond it is
// an overflow.
template <typename T>
void number(T& field, const char* key, const char* def) {
    static_assert(std::is_same_v<T, Integer> || std::is_same_v<T, Long>);
    // Val parses the text first. "10.6" becomes 10.6, and CInt then stores 11. "40000" fits a Long
    // but raises overflow for the dialog's 16-bit Speed.
    double v = vb::Val(get(key, def));
    if constexpr (std::is_same_v<T, Integer>)
        field = vb::CInt(v);
    else
        field = vb::CLng(v);
}

template <typename F>
void readKeys(F& s, Reader reader) {
    const String& effect = saver::EffectName;
    if (effect == "Whorlfan") {
        s.BlankScreen = flag("BlankScreen", "1");
        number(s.Speed, "Speed", "10");
        number(s.ClearScreenInterval, "ClearScreenInterval", "30");
    } else if (effect == "Deze") {
        // The dialog reads no Deze key; only the window reads BlankScreen.
        if (reader == Reader::SaverWindow) s.BlankScreen = flag("BlankScreen", "1");
    } else if (effect == "Dodavuv") {
        s.BlankScreen = flag("BlankScreen", "1");
        if (reader == Reader::SaverWindow) {
            // The window runs at a fixed pace whatever the file holds.
            s.Speed = 20;
            s.ClearScreenInterval = 60;
        } else {
            // The dialog still shows the stored values, with defaults of 1 and 5, and its writer
            // stores them back.
            number(s.Speed, "Speed", "1");
            number(s.ClearScreenInterval, "ClearScreenInterval", "5");
        }
    } else if (effect == "Invertigo") {
        // Invertigo's one key lands in Speed, and EffectKeysToWrite stores Speed back under
        // PauseInterval.
        number(s.Speed, "PauseInterval", "60");
    } else if (effect == "Zazizud") {
        // The method is set before the numbers, so it holds a value even when an overflow stops
        // the read before its own key. The same value then serves as that key's default.
        s.SqueezeMethod = "True Zazizud";
        number(s.Speed, "Speed", "1");
        number(s.SqueezeFactor, "SqueezeFactor", "1");
        s.SqueezeMethod = get("SqueezeMethod", s.SqueezeMethod);
        s.BlankScreen = vb::False;
    } else if (effect == "Rodove") {
        s.BlankScreen = flag("BlankScreen", "1");
        number(s.Speed, "Speed", "1");
        number(s.ClearScreenInterval, "ClearScreenInterval", "5");
        number(s.ThicknessMin, "ThicknessMin", "1");
        number(s.ThicknessMax, "ThicknessMax", "10");
    } else if (effect == "Purrloin!") {
        s.BlankScreen = flag("BlankScreen", "False");
        number(s.Speed, "Speed", "250");
        number(s.ClearScreenInterval, "ClearScreenInterval", "30");
        s.ColorfulPaws = flag("ColorfulPaws", "1");
    }
}

template <typename F>
void versionReset(F& s) {
    const String& effect = saver::EffectName;
    // Whorlfan goes back to its reader defaults whatever was stored. Zazizud's factor becomes 3
    // only with the method "True Zazizud".
    if (effect == "Whorlfan") {
        s.BlankScreen = vb::True;
        s.Speed = 10;
        s.ClearScreenInterval = 30;
    } else if (effect == "Zazizud") {
        if (s.SqueezeMethod == "True Zazizud") s.SqueezeFactor = 3;
    } else if (effect == "Purrloin!") {
        // Only the values an older version shipped as its defaults move.
        if (s.Speed == 150) s.Speed = 250;
        if (s.ClearScreenInterval == 15) s.ClearScreenInterval = 30;
    }
}

template <typename F>
void finishRead(F& s) {
    // An overflow in ReadEffectKeys stops the read before this runs. Here the version check comes
    // last, so a stored Purrloin! Speed of 150 under another Version ends as 250.
    saver::PasswordProtected = vb::False;
    saver::StoredPassword.clear();
    saver::SettingsLoaded = vb::True;
    if (get("Version", "") != saver::ProgramVersion) versionReset(s);
}

}  // namespace

void ReadEffectKeys(SaverSettings& s) { readKeys(s, Reader::SaverWindow); }
void ReadEffectKeys(DialogSettings& s) { readKeys(s, Reader::Dialog); }
void FinishRead(SaverSettings& s) { finishRead(s); }
void FinishRead(DialogSettings& s) { finishRead(s); }
void VersionReset(SaverSettings& s) { versionReset(s); }
void VersionReset(DialogSettings& s) { versionReset(s); }

// The keys come in the readers' order. Whorlfan and Dodavuv share three keys, and Deze returns an
// empty list.
std::vector<KeyValue> EffectKeysToWrite(const DialogSettings& s) {
    const String& effect = saver::EffectName;
    auto n = [](long long v) { return vb::Str(v); };
    if (effect == "Whorlfan" || effect == "Dodavuv")
        return {{"BlankScreen", vb::FlagText(s.BlankScreen)},
                {"Speed", n(s.Speed)},
                {"ClearScreenInterval", n(s.ClearScreenInterval)}};
    if (effect == "Invertigo") return {{"PauseInterval", n(s.Speed)}};
    if (effect == "Zazizud")
        return {{"Speed", n(s.Speed)}, {"SqueezeFactor", n(s.SqueezeFactor)}, {"SqueezeMethod", s.SqueezeMethod}};
    if (effect == "Rodove")
        return {{"BlankScreen", vb::FlagText(s.BlankScreen)},
                {"Speed", n(s.Speed)},
                {"ClearScreenInterval", n(s.ClearScreenInterval)},
                {"ThicknessMin", n(s.ThicknessMin)},
                {"ThicknessMax", n(s.ThicknessMax)}};
    if (effect == "Purrloin!")
        return {{"BlankScreen", vb::FlagText(s.BlankScreen)},
                {"Speed", n(s.Speed)},
                {"ClearScreenInterval", n(s.ClearScreenInterval)},
                {"ColorfulPaws", vb::FlagText(s.ColorfulPaws)}};
    return {};
}

}  // namespace multieffect
