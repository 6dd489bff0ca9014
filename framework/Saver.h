#pragma once
// Module saver: the spine of every deliverable. Process-wide state, start-up,
// the pointer, the one orderly way to end, settings reading, error reports
// and the password scramble.
#include <array>
#include <functional>

#include "framework/BuildConstants.h"
#include "platform/basic/Types.h"

namespace saver {

using vb::Boolean;
using vb::Integer;
using vb::String;

// Process-wide state; everything starts false, 0 or empty.
extern Boolean MouseOriginPending;
extern Boolean PasswordVerified;
extern Boolean PasswordProtected;
extern Boolean SettingsLoaded;
extern String StoredPassword;
extern std::array<String, 12> ScrambleKeys;

// True once the shared password entry was read and decoded, or a password
// was set, in this process: only then may a writer store the entry, so a
// dialog that never looked at the password cannot erase the family's one.
extern bool PasswordEntryKnown;

inline const char* const IniFile = "control.ini";
inline const char* const PasswordSection = "ScreenSaver";
inline const char* const PasswordKey = "Password.QLMSavers";
String SettingsSection();  // "Screen Saver." + EffectName

// Fills slots 0 to 9 with the family's key rows (the first step of Main).
void FillScrambleKeys();

void Main();
void ShowMousePointer(Boolean Show);
void Quit(Boolean CheckPassword);

String sGetIniString(const String& Section, const String& Key, const String& Default, Integer Size,
                     const String& FileName);
void ReportError(const String& ProcName, const String& ModuleName, const String& Action, Integer ErrNumber);
// The report's text, also used by the saver window's reporter.
String ErrorReportText(const String& ProcName, const String& ModuleName, const String& Action, Integer ErrNumber);

// Writes one key to control.ini. A write the file refuses is the run-time
// error "Path/File access error", so the writer's own handling reports it
// instead of losing the settings silently.
void WriteIniKey(const String& Section, const String& Key, const String& Value);
// Deletes one key of control.ini, with the same error as WriteIniKey.
void DeleteIniKey(const String& Section, const String& Key);

void PasswordEncrypt();
void PasswordDecrypt();

// Whether the stored form made with key row k holds every character of the
// password: each character's code plus its row digit must lie in 16..255,
// the two hexadecimal digits a character is stored as.
bool RowHoldsPassword(const String& password, Integer k);

// The writer's side of the shared entry: scrambles StoredPassword for the
// moment of writing and puts the plain text back afterwards.
class ScrambledForWriting {
public:
    ScrambledForWriting();
    ~ScrambledForWriting();
    ScrambledForWriting(const ScrambledForWriting&) = delete;
    ScrambledForWriting& operator=(const ScrambledForWriting&) = delete;

private:
    String plain_;
};
// Writes Password.QLMSavers from StoredPassword (as it stands, scrambled
// inside a ScrambledForWriting) when the entry is known.
void WritePasswordEntry();
// Reads the shared entry into StoredPassword and unscrambles it.
void ReadPasswordEntry();

namespace hooks {
// Called after each key that WriteIniKey or DeleteIniKey has written, so a
// test can end the process between any two of them; an empty function
// removes it.
void AfterKeyWritten(std::function<void()> f);
}  // namespace hooks

}  // namespace saver
