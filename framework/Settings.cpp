/*
 * Reads and writes control.ini through the profile-string API and builds error reports.
 * sGetIniString reads into a buffer of Size characters and keeps only the characters the call
 * reports. WriteIniKey and DeleteIniKey both go through WriteKey, which turns a refused write into
 * a run-time error and then calls the test hook. ReportError shows ErrorReportText in a message
 * box unless a variant takes over.
 */
#include <functional>
#include <optional>

#include "framework/ErrorTraps.h"
#include "framework/ModuleVariants.h"
#include "framework/Saver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/win32/Win32.h"

namespace saver {

String sGetIniString(const String& Section, const String& Key, const String& Default, Integer Size,
                     const String& FileName) {
    String result;
    trapAbort("sGetIniString", ModuleName(), [&] {
        // A Size below 1 raises Invalid procedure call inside the trap, so the API never receives
        // an empty buffer.
        if (Size < 1) vb::Raise(vb::err::InvalidProcedureCall);
        String buffer(static_cast<size_t>(Size), ' ');
        vb::Long n = vb::GetPrivateProfileStringA(Section, Key, Default, buffer, Size, FileName);
        // The returned count cuts the buffer down: with Size 10 and the value "abc", n is 3 and
        // the result is "abc". A negative count gives an empty string.
        result = buffer.substr(0, static_cast<size_t>(std::max<vb::Long>(0, n)));
    });
    return result;
}

namespace {
std::function<void()> afterKeyWritten;

void WriteKey(const String& Section, const String& Key, const std::optional<String>& Value) {
    // With no value, the API deletes the key. The hook runs only after a write the API accepted.
    if (vb::WritePrivateProfileStringA(Section, Key, Value, IniFile) == 0) vb::Raise(vb::err::PathFileAccessError);
    if (afterKeyWritten) afterKeyWritten();
}
}  // namespace

void WriteIniKey(const String& Section, const String& Key, const String& Value) { WriteKey(Section, Key, Value); }

void DeleteIniKey(const String& Section, const String& Key) { WriteKey(Section, Key, std::nullopt); }

namespace hooks {
void AfterKeyWritten(std::function<void()> f) { afterKeyWritten = std::move(f); }
}  // namespace hooks

String ErrorReportText(const String& ProcName, const String& ModuleName, const String& Action, Integer ErrNumber) {
    String text = "\"" + vb::ErrorDescription(ErrNumber) + "\"";
    text += "\r\n\r\n";
    text += "Module Name:  \t" + ModuleName;
    text += "\r\n";
    text += "Procedure Name:  \t" + ProcName;
    // The action is added after a blank line only if it has text beyond blanks, as "Aborting..."
    // does. An empty or all-blank action adds nothing.
    if (!vb::Trim(Action).empty()) text += "\r\n\r\n" + Action;
    return text;
}

void ReportError(const String& ProcName, const String& ModuleName, const String& Action, Integer ErrNumber) {
    // A variant that is present replaces the message box entirely.
    if (Variants().reportError) return Variants().reportError(ProcName, ModuleName, Action, ErrNumber);
    ignoreErrors([&] {
        vb::MsgBox(ErrorReportText(ProcName, ModuleName, Action, ErrNumber), vb::vbCritical | vb::vbOKOnly,
                   EffectName + " - Error");
    });
}

}  // namespace saver
