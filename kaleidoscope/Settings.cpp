/*
 * Reads the kaleidoscope settings from the program's INI section, picks the defaults by
 * EffectName, and lists the keys for the writer. A read also resets the shared password state.
 */
#include "kaleidoscope/Settings.h"

#include "framework/Saver.h"
#include "platform/basic/Basic.h"

namespace kaleidoscope {

namespace {

String get(const char* key, const String& def) {
    return saver::sGetIniString(saver::SettingsSection(), key, def, 100, saver::IniFile);
}

}  // namespace

Settings EffectDefaults() {
    if (saver::EffectName == "Duvovazededu") return {vb::True, 100, 5};
    return {vb::True, 1, 60};
}

// Keys are read as BlankScreen, Speed, ClearScreenInterval. Then a Version other than
// ProgramVersion replaces all three fields with the defaults and leaves the password reset in
// place.
void ReadSettings(Settings& s) {
    const Settings d = EffectDefaults();
    s.BlankScreen = vb::FlagValue(get("BlankScreen", "1"));
    // PasswordProtected and StoredPassword are cleared on every read, whatever the file holds, and
    // PWProtected is not read here.
    saver::PasswordProtected = vb::False;
    s.Speed = vb::CInt(vb::Val(get("Speed", vb::Str(d.Speed))));
    s.ClearScreenInterval = vb::CLng(vb::Val(get("ClearScreenInterval", vb::Str(d.ClearScreenInterval))));
    saver::StoredPassword.clear();
    saver::SettingsLoaded = vb::True;
    // Nothing is written here: the next OK stores the reset values together
    // with the current Version.
    if (get("Version", "") != saver::ProgramVersion) s = d;
}

std::vector<KeyValue> SectionKeysBeforePassword(const Settings& s) {
    return {{"BlankScreen", vb::FlagText(s.BlankScreen)},
            {"PWProtected", vb::FlagText(saver::PasswordProtected)},
            {"Speed", vb::Str(s.Speed)},
            {"ClearScreenInterval", vb::Str(s.ClearScreenInterval)}};
}

}  // namespace kaleidoscope
