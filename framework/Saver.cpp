#include "framework/Saver.h"

#include "framework/ErrorTraps.h"
#include "framework/ModuleVariants.h"
#include "framework/Program.h"
#include "framework/frmGetPassword.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/win32/Win32.h"

namespace saver {

Boolean MouseOriginPending = vb::False;
Boolean PasswordVerified = vb::False;
Boolean PasswordProtected = vb::False;
Boolean SettingsLoaded = vb::False;
String StoredPassword;
std::array<String, 12> ScrambleKeys;
bool PasswordEntryKnown = false;

namespace {
// The family's key rows: every deliverable must hold the same ten, or one
// cannot read the password another wrote.
constexpr const char* kScrambleRows[10] = {"31415", "92653", "58979", "32384", "62643",
                                           "38327", "95028", "84197", "16939", "93751"};
}  // namespace

String SettingsSection() { return "Screen Saver." + EffectName; }

void FillScrambleKeys() {
    for (int i = 0; i < 10; ++i) ScrambleKeys[i] = kScrambleRows[i];
}

void Main() {
    if (Variants().main) return Variants().main();
    trapAbort("Main", "saver", [] {
        FillScrambleKeys();
        if (vb::Contains(vb::LCase(vb::Command()), "/s")) {
            program::ShowSaver();
            return;
        }
        if (vb::Contains(vb::LCase(vb::Command()), "/p")) vb::End();
        ShowMousePointer(vb::True);
        program::ShowSetup();
    });
}

void ShowMousePointer(Boolean Show) {
    ignoreErrors([&] {
        if (Show == vb::True) {
            vb::Long n;
            do n = vb::ShowCursor(vb::True);
            while (n < 0);
            while (n > 0) n = vb::ShowCursor(vb::False);
        } else if (Show == vb::False) {
            vb::Long n;
            do n = vb::ShowCursor(vb::False);
            while (n > -1);
            while (n < -1) n = vb::ShowCursor(vb::True);
        }
    });
}

namespace {
// Set while a Quit that asks for the password is on the stack: from the
// prompt's showing until Quit has acted on its answer.
bool promptOpen = false;
}  // namespace

void Quit(Boolean CheckPassword) {
    if (Variants().quit) return Variants().quit(CheckPassword);
    bool ask = (PasswordProtected & CheckPassword) != 0;
    // The saver window still gets events while the prompt is open or closing:
    // hiding the prompt hands the pointer back to it, which counts as a move,
    // and that move calls Quit again. The prompt already asks; a second one
    // would come up over the answer of the first and the run could never end.
    if (ask && promptOpen) return;
    struct PromptScope {
        bool on;
        explicit PromptScope(bool asking) : on(asking) {
            if (on) promptOpen = true;
        }
        ~PromptScope() {
            if (on) promptOpen = false;
        }
    } scope(ask);
    // A move that reaches the saver window meanwhile only records where the
    // pointer is, as after a failed prompt.
    if (ask) MouseOriginPending = vb::True;
    bool failed = !trap(
        [&] {
            if (ask) vb::DefaultInstance<frmGetPassword>::Get().Show(vb::vbModal);
        },
        [](Integer n) { ReportError("Quit", "saver", "Aborting...", n); });
    // A prompt that could not be shown or answered keeps a protected saver
    // running: ending here would let anyone past the password.
    if (ask && (failed || PasswordVerified != vb::True)) {
        MouseOriginPending = vb::True;
        return;
    }
    ShowMousePointer(vb::True);
    ignoreErrors([] { vb::SystemParametersInfoA(vb::SPI_SETSCREENSAVEACTIVE, -1, nullptr, 0); });
    vb::End(EndStatus());
}

}  // namespace saver
