// The dialog's reader and writer: the store with the dialog's error reports.
#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "platform/basic/Basic.h"
#include "trailsworms/frmSetup.h"

namespace trailsworms {

void frmSetup::IniRead() {
    // A key that fails keeps its variable's value; the read goes on.
    saver::ResumeNext step("IniRead", "frmSetup");
    step([] { NumberOfWorms = 25; });
    step([] { saver::PasswordProtected = vb::FlagValue(GetSetting("PWProtected", "False")); });
    step([] { ReadSpeed(); });
    step([] {
        saver::StoredPassword =
            saver::sGetIniString(saver::PasswordSection, saver::PasswordKey, "", 100, saver::IniFile);
        saver::PasswordEntryKnown = true;
    });
    ReadEffectKeys([&](const Step& key) { step(key); });
    step([] { saver::SettingsLoaded = vb::True; });
    step([] {
        if (GetSetting("Version", "") != saver::ProgramVersion) VersionReset();
    });
    // From here on the password is plain text, which the change-password
    // dialog compares with and replaces.
    step([] {
        if (!saver::StoredPassword.empty()) saver::PasswordDecrypt();
    });
}

void frmSetup::IniWrite() {
    const String section = saver::SettingsSection();
    saver::ScrambledForWriting scrambled;
    saver::ResumeNext step("IniWrite", "frmSetup");
    step([&] { saver::WriteIniKey(section, "BlankScreen", vb::FlagText(BlankScreen)); });
    step([&] { saver::WriteIniKey(section, "PWProtected", vb::FlagText(saver::PasswordProtected)); });
    step([&] { saver::WriteIniKey(section, "Speed", vb::Str(Speed)); });
    step([] { saver::WritePasswordEntry(); });
    for (const KeyValue& kv : EffectKeysToWrite()) step([&] { saver::WriteIniKey(section, kv.key, kv.value); });
    step([&] { saver::WriteIniKey(section, "Version", saver::ProgramVersion); });
}

}  // namespace trailsworms
