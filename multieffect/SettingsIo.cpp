// The dialog's reader and writer: the store with the dialog's error reports.
#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "multieffect/frmSetup.h"
#include "platform/basic/Basic.h"

namespace multieffect {

void frmSetup::IniRead() {
    // The report says "Aborting...", yet only the read stops: the load goes
    // on with what was read, and the controls then refuse what they cannot show.
    saver::trap(
        [&] {
            DialogSettings& fields = *this;
            ReadEffectKeys(fields);
            FinishRead(fields);
        },
        [](Integer n) { saver::ReportError("IniRead", "frmSetup", "Aborting...", n); });
}

void frmSetup::IniWrite() {
    const String section = saver::SettingsSection();
    saver::ScrambledForWriting scrambled;
    saver::ResumeNext step("IniWrite", "frmSetup");
    for (const KeyValue& kv : EffectKeysToWrite(*this))
        step([&] { saver::WriteIniKey(section, kv.key, kv.value); });
    step([&] { saver::WriteIniKey(section, "PWProtected", vb::FlagText(saver::PasswordProtected)); });
    step([] { saver::WritePasswordEntry(); });
    step([&] { saver::WriteIniKey(section, "Version", saver::ProgramVersion); });
}

}  // namespace multieffect
