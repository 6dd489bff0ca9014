// The settings store of every effect name: what each reader makes of the
// stored text, the version reset, and what the writer stores in which order.
#include <filesystem>
#include <functional>

#include "Fixture.h"
#include "Printing.h"
#include "multieffect/frmSaver.h"
#include "multieffect/frmSetup.h"

using multieffect::DialogSettings;
using multieffect::SaverSettings;
using Keys = std::vector<std::pair<std::string, std::string>>;

namespace {

constexpr vb::Boolean T = vb::True;

// One reading case: the effect it belongs to, a label for the trace, the keys stored beforehand,
// and what the window's reader and the dialog's reader should each end with; rows for other
// effects are skipped, so one table serves every build.
struct ReadRow {
    const char* effect;
    const char* what;
    Keys stored;
    SaverSettings saver;
    DialogSettings dialog;
};

// Rodove's values for an empty section, which both readers share, unlike Dodavuv, whose window
// keeps its own pace whatever the dialog reads.
const SaverSettings kRodove{.BlankScreen = T, .Speed = 1, .ClearScreenInterval = 5, .ThicknessMin = 1, .ThicknessMax = 10};
const DialogSettings kRodoveDialog{.BlankScreen = T, .Speed = 1, .ClearScreenInterval = 5, .ThicknessMin = 1, .ThicknessMax = 10};

// Takes f by value, applies the change to that copy and returns it, so a row can be the defaults
// with one field altered while kRodove itself stays as it is.
template <typename F>
F with(F f, void (*change)(F&)) {
    change(f);
    return f;
}

// Examples from the rows: with Version 2.5 present, "2.5" reads as 2 and "3.5" as 4, " 4 " is read
// despite its spaces and "9x" gives 9; without a current Version, Whorlfan drops stored values for
// its defaults, while Purrloin! replaces only Speed 150 and ClearScreenInterval 15, so Speed 200
// stays but interval 15 becomes 30.
const ReadRow kReadRows[] = {
    {"Whorlfan", "empty section", {}, {.BlankScreen = T, .Speed = 10, .ClearScreenInterval = 30},
     {.BlankScreen = T, .Speed = 10, .ClearScreenInterval = 30}},
    {"Whorlfan", "current version keeps the values", {{"BlankScreen", "0"}, {"Speed", "500"}, {"ClearScreenInterval", "7"}, {"Version", "2.5"}},
     {.Speed = 500, .ClearScreenInterval = 7}, {.Speed = 500, .ClearScreenInterval = 7}},
    {"Whorlfan", "no version resets", {{"BlankScreen", "0"}, {"Speed", "500"}, {"ClearScreenInterval", "7"}},
     {.BlankScreen = T, .Speed = 10, .ClearScreenInterval = 30}, {.BlankScreen = T, .Speed = 10, .ClearScreenInterval = 30}},
    {"Whorlfan", "an older version resets", {{"BlankScreen", "0"}, {"Speed", "500"}, {"Version", "2.0"}},
     {.BlankScreen = T, .Speed = 10, .ClearScreenInterval = 30}, {.BlankScreen = T, .Speed = 10, .ClearScreenInterval = 30}},
    {"Deze", "empty section: only the window reads", {}, {.BlankScreen = T}, {}},
    {"Deze", "hand-made BlankScreen", {{"BlankScreen", "0"}}, {}, {}},
    {"Dodavuv", "empty section", {}, {.BlankScreen = T, .Speed = 20, .ClearScreenInterval = 60},
     {.BlankScreen = T, .Speed = 1, .ClearScreenInterval = 5}},
    {"Dodavuv", "the window's pace is fixed", {{"Speed", "500"}, {"ClearScreenInterval", "9"}},
     {.BlankScreen = T, .Speed = 20, .ClearScreenInterval = 60}, {.BlankScreen = T, .Speed = 500, .ClearScreenInterval = 9}},
    {"Invertigo", "empty section", {}, {.Speed = 60}, {.Speed = 60}},
    {"Invertigo", "pause kept in Speed", {{"PauseInterval", "45"}, {"BlankScreen", "1"}}, {.Speed = 45}, {.Speed = 45}},
    {"Zazizud", "empty section takes factor 3", {}, {.Speed = 1, .SqueezeFactor = 3, .SqueezeMethod = "True Zazizud"},
     {.Speed = 1, .SqueezeFactor = 3, .SqueezeMethod = "True Zazizud"}},
    {"Zazizud", "simulated keeps its factor", {{"SqueezeFactor", "7"}, {"SqueezeMethod", "Simulated Zazizud"}},
     {.Speed = 1, .SqueezeFactor = 7, .SqueezeMethod = "Simulated Zazizud"},
     {.Speed = 1, .SqueezeFactor = 7, .SqueezeMethod = "Simulated Zazizud"}},
    {"Zazizud", "current version keeps the factor", {{"SqueezeFactor", "7"}, {"Version", "2.5"}, {"BlankScreen", "1"}},
     {.Speed = 1, .SqueezeFactor = 7, .SqueezeMethod = "True Zazizud"},
     {.Speed = 1, .SqueezeFactor = 7, .SqueezeMethod = "True Zazizud"}},
    {"Rodove", "empty section", {}, kRodove, kRodoveDialog},
    {"Rodove", "flag \"0\"", {{"BlankScreen", "0"}}, with<SaverSettings>(kRodove, [](SaverSettings& s) { s.BlankScreen = 0; }),
     with<DialogSettings>(kRodoveDialog, [](DialogSettings& s) { s.BlankScreen = 0; })},
    {"Rodove", "flag \"-1\" reads +1", {{"BlankScreen", "-1"}}, with<SaverSettings>(kRodove, [](SaverSettings& s) { s.BlankScreen = 1; }),
     with<DialogSettings>(kRodoveDialog, [](DialogSettings& s) { s.BlankScreen = 1; })},
    {"Rodove", "flag \"False\"", {{"BlankScreen", "False"}}, with<SaverSettings>(kRodove, [](SaverSettings& s) { s.BlankScreen = 0; }),
     with<DialogSettings>(kRodoveDialog, [](DialogSettings& s) { s.BlankScreen = 0; })},
    {"Rodove", "numbers round half to even",
     {{"Speed", "2.5"}, {"ClearScreenInterval", "3.5"}, {"ThicknessMin", " 4 "}, {"ThicknessMax", "9x"}, {"Version", "2.5"}},
     {.BlankScreen = T, .Speed = 2, .ClearScreenInterval = 4, .ThicknessMin = 4, .ThicknessMax = 9},
     {.BlankScreen = T, .Speed = 2, .ClearScreenInterval = 4, .ThicknessMin = 4, .ThicknessMax = 9}},
    {"Purrloin!", "empty section", {}, {.Speed = 250, .ClearScreenInterval = 30, .ColorfulPaws = T},
     {.Speed = 250, .ClearScreenInterval = 30, .ColorfulPaws = T}},
    {"Purrloin!", "old defaults move", {{"Speed", "150"}, {"ClearScreenInterval", "15"}, {"ColorfulPaws", "0"}},
     {.Speed = 250, .ClearScreenInterval = 30}, {.Speed = 250, .ClearScreenInterval = 30}},
    {"Purrloin!", "other values stay", {{"Speed", "200"}, {"ClearScreenInterval", "15"}, {"BlankScreen", "1"}},
     {.BlankScreen = T, .Speed = 200, .ClearScreenInterval = 30, .ColorfulPaws = T},
     {.BlankScreen = T, .Speed = 200, .ClearScreenInterval = 30, .ColorfulPaws = T}},
    {"Purrloin!", "current version keeps old defaults", {{"Speed", "150"}, {"ClearScreenInterval", "15"}, {"Version", "2.5"}},
     {.Speed = 150, .ClearScreenInterval = 15, .ColorfulPaws = T}, {.Speed = 150, .ClearScreenInterval = 15, .ColorfulPaws = T}},
    {"Meandrix", "no keys of its own", {{"BlankScreen", "0"}, {"Speed", "5"}}, {}, {}},
};

// Fixture for the reader and writer tests; its helpers set and check the saver state that both
// readers change as they load.
class SettingsStore : public metest::MultiEffect {
protected:
    // Both readers start from a process that had a password in memory.
    void ArmPassword() {
        // Sets up state as if a password had been loaded earlier, and marks settings as not
        // loaded, so the check after a reader shows that the reader itself reset them.
        saver::PasswordProtected = vb::True;
        saver::StoredPassword = "secret";
        saver::SettingsLoaded = vb::False;
    }
    // A read that reaches its end leaves protection off, the stored password empty and
    // SettingsLoaded true; the overflow tests rely on SettingsLoaded staying false when a read
    // stops early.
    void ExpectPasswordCleared() {
        EXPECT_EQ(saver::PasswordProtected, vb::False);
        EXPECT_EQ(saver::StoredPassword, "");
        EXPECT_EQ(saver::SettingsLoaded, vb::True);
    }
};

}  // namespace

TEST_F(SettingsStore, ReadersPerStoredText) {
    int rows = 0;
    for (const ReadRow& r : kReadRows) {
        // Only rows for the effect this build runs are tried.
        if (Effect() != r.effect) continue;
        ++rows;
        SCOPED_TRACE(r.what);
        // Removing the file keeps keys stored by the previous row out of this one.
        std::filesystem::remove(ini());
        Store(r.stored);
        {
            ArmPassword();
            multieffect::frmSaver w;
            w.IniRead();
            // Compares only the SaverSettings part of the window, the fields its reader fills.
            EXPECT_EQ(static_cast<SaverSettings&>(w), r.saver);
            ExpectPasswordCleared();
            // Only the true Zazizud method stretches the picture it squeezes.
            EXPECT_EQ(w.imgSaver.Stretch(), vb::CBool(Effect() == "Zazizud" && r.saver.SqueezeMethod == "True Zazizud"));
        }
        {
            ArmPassword();
            // The dialog reads the same stored text, starting from freshly armed password state.
            multieffect::frmSetup d;
            d.IniRead();
            EXPECT_EQ(static_cast<DialogSettings&>(d), r.dialog);
            ExpectPasswordCleared();
        }
        EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
        EXPECT_FALSE(vb::hooks::Ended());
    }
    // Guards against a build whose effect has no rows, where the loop would otherwise pass without
    // checking anything.
    EXPECT_GT(rows, 0) << "no rows for " << Effect();
}

// A number beyond the dialog's 16-bit Speed stops the dialog's reader at that
// key with a report; the window's 32-bit field takes it.
TEST_F(SettingsStore, SpeedBeyondSixteenBits) {
    // Invertigo keeps its pace under PauseInterval, so the large value goes there.
    const char* key = Effect() == "Invertigo" ? "PauseInterval" : "Speed";
    if (Effect() == "Deze" || Effect() == "Meandrix") GTEST_SKIP() << "the dialog reads no Speed";
    // Version 2.5 is stored so that no version reset replaces the value before the readers see it.
    Store({{key, "40000"}, {"Version", "2.5"}});

    multieffect::frmSaver w;
    w.IniRead();
    // Dodavuv's window ignores the stored Speed and keeps 20, as the read rows show.
    EXPECT_EQ(w.Speed, Effect() == "Dodavuv" ? 20 : 40000);
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());

    // Cleared again so that the dialog's read can be seen to stop before setting it.
    saver::SettingsLoaded = vb::False;
    multieffect::frmSetup d;
    d.IniRead();
    // Speed itself and the fields read after it stay zero: the assignment that overflowed and
    // every later key were never done.
    EXPECT_EQ(d.Speed, 0);
    EXPECT_EQ(d.ClearScreenInterval, 0);
    EXPECT_EQ(d.ThicknessMax, 0);
    EXPECT_EQ(saver::SettingsLoaded, vb::False) << "the read stopped before its end";
    ASSERT_EQ(vb::hooks::MsgBoxCalls().size(), 1u);
    // The report names the error, the module and the procedure, and ends in "Aborting...", where
    // the writer's reports below say it will resume.
    EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].prompt,
              "\"Overflow\"\r\n\r\nModule Name:  \tfrmSetup\r\nProcedure Name:  \tIniRead\r\n\r\nAborting...");
    EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].title, Effect() + " - Error");
    EXPECT_FALSE(vb::hooks::Ended()) << "the dialog's reader only returns";
}

// The window's reader reports through the window's own reporter.
TEST_F(SettingsStore, WindowReaderOverflowIsRecorded) {
    if (Effect() != "Rodove") GTEST_SKIP() << "one build shows it";
    // 40000 is too large for the thickness field, so the read stops at ThicknessMin.
    Store({{"ThicknessMin", "40000"}, {"ThicknessMax", "3"}});
    multieffect::frmSaver w;
    w.IniRead();
    // Speed was read before the failing key and keeps its value; the thickness fields stay zero.
    EXPECT_EQ(w.Speed, 1);
    EXPECT_EQ(w.ThicknessMin, 0);
    EXPECT_EQ(w.ThicknessMax, 0);
    EXPECT_EQ(saver::SettingsLoaded, vb::False);
    // The window records the error in the stored Error key and shows no message box.
    EXPECT_EQ(Stored("Error"), "\"Overflow\" in procedure IniRead (03-07-2024)");
}

namespace {

struct WriteRow {
    const char* effect;
    DialogSettings fields;
    // The test adds the section header before these lines and PWProtected and Version after them.
    std::vector<std::string> keys;  // the effect's own lines, in order
};

// Deze and Meandrix write no keys of their own, Invertigo writes its pace as PauseInterval, and
// Zazizud writes no BlankScreen.
const WriteRow kWriteRows[] = {
    {"Whorlfan", {.BlankScreen = T, .Speed = 10, .ClearScreenInterval = 30},
     {"BlankScreen=1", "Speed=10", "ClearScreenInterval=30"}},
    {"Dodavuv", {.BlankScreen = 0, .Speed = 500, .ClearScreenInterval = 9},
     {"BlankScreen=0", "Speed=500", "ClearScreenInterval=9"}},
    {"Deze", {.BlankScreen = T, .Speed = 7}, {}},
    {"Meandrix", {.BlankScreen = T, .Speed = 7}, {}},
    {"Invertigo", {.Speed = 45}, {"PauseInterval=45"}},
    {"Zazizud", {.Speed = 5, .SqueezeFactor = 3, .SqueezeMethod = "Simulated Zazizud"},
     {"Speed=5", "SqueezeFactor=3", "SqueezeMethod=Simulated Zazizud"}},
    {"Rodove", {.BlankScreen = 1, .Speed = 100, .ClearScreenInterval = 0, .ThicknessMin = 2, .ThicknessMax = 9},
     {"BlankScreen=1", "Speed=100", "ClearScreenInterval=0", "ThicknessMin=2", "ThicknessMax=9"}},
    {"Purrloin!", {.BlankScreen = 0, .Speed = 250, .ClearScreenInterval = 30, .ColorfulPaws = T},
     {"BlankScreen=0", "Speed=250", "ClearScreenInterval=30", "ColorfulPaws=1"}},
};

const WriteRow& RowFor(const std::string& effect) {
    for (const WriteRow& r : kWriteRows)
        if (effect == r.effect) return r;
    // Throwing makes a build whose effect has no row fail clearly instead of comparing against
    // nothing.
    throw std::runtime_error("no write row for " + effect);
}

}  // namespace

TEST_F(SettingsStore, WriterOrderAndRoundTrip) {
    const WriteRow& r = RowFor(Effect());
    // The file is written with protection off and on, since PWProtected follows the flag.
    for (vb::Boolean protectedFlag : {vb::False, vb::True}) {
        std::filesystem::remove(ini());
        multieffect::frmSetup d;
        // Only the DialogSettings part is assigned, which is what IniWrite stores.
        static_cast<DialogSettings&>(d) = r.fields;
        saver::PasswordProtected = protectedFlag;
        d.IniWrite();

        // Expected file: section header, the effect's own keys in order, PWProtected, and
        // Version=2.5 last.
        std::vector<std::string> expected{"[" + saver::SettingsSection() + "]"};
        expected.insert(expected.end(), r.keys.begin(), r.keys.end());
        expected.push_back(protectedFlag ? "PWProtected=1" : "PWProtected=0");
        expected.push_back("Version=2.5");
        EXPECT_EQ(metest::ReadLines(ini()), expected) << "no shared entry: no password was read or set";

        // What the dialog wrote, its reader reads back unchanged.
        multieffect::frmSetup again;
        again.IniRead();
        DialogSettings back = r.fields;
        back.BlankScreen = back.BlankScreen ? T : vb::False;  // a flag is stored as its absolute value
        // Zazizud writes no BlankScreen, so its reader leaves the flag off.
        if (Effect() == "Zazizud") back.BlankScreen = vb::False;
        // These effects store nothing of their own, so every field reads back as default.
        if (Effect() == "Deze" || Effect() == "Meandrix") back = {};
        EXPECT_EQ(static_cast<DialogSettings&>(again), back);
    }
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

// A password set in this process goes into the shared entry scrambled, and
// the plain text is back in memory afterwards.
TEST_F(SettingsStore, WriterStoresAKnownPasswordScrambled) {
    // The scrambler's keys are set directly; the test checks only that the entry differs from the
    // plain text and decrypts back to it.
    saver::ScrambleKeys = {"31415", "92653", "58979", "32384", "62643", "38327", "95028", "84197", "16939", "93751", "", ""};
    // With the password entry known, the writer also writes the shared password entry.
    saver::PasswordEntryKnown = true;
    saver::StoredPassword = "secret";
    multieffect::frmSetup d;
    static_cast<DialogSettings&>(d) = RowFor(Effect()).fields;
    d.IniWrite();
    // The writer scrambles a copy for storage and leaves the plain text in memory.
    EXPECT_EQ(saver::StoredPassword, "secret");
    vb::String entry;
    // Reads the shared entry back from control.ini, at most 100 characters.
    vb::GetPrivateProfileStringA("ScreenSaver", "Password.QLMSavers", "<missing>", entry, 100, "control.ini");
    EXPECT_NE(entry, "<missing>");
    EXPECT_NE(entry, "secret");
    // Decrypting the stored entry must give the original text back.
    saver::StoredPassword = entry;
    saver::PasswordDecrypt();
    EXPECT_EQ(saver::StoredPassword, "secret");
}

// Every refused write is reported as the file-access error and the writer
// goes on with the next key: a directory where the file should be, and a
// file nobody may write (the rename would replace it, root's run too).
TEST_F(SettingsStore, WriterReportsEachRefusedKeyAndGoesOn) {
    // Two ways to make the settings file unwritable, each run in turn below.
    const std::pair<const char*, std::function<void()>> kinds[] = {
        {"directory", [&] { std::filesystem::create_directory(ini()); }},
        {"read-only file", [&] {
             // The file gets one key first, so the test can check that its bytes survive the
             // failed writes.
             Store({{"Kept", "1"}});
             std::filesystem::permissions(ini(), std::filesystem::perms(0444));
         }},
    };
    for (const auto& [what, make] : kinds) {
        SCOPED_TRACE(what);
        // remove_all is used because the previous kind may have left a directory there.
        std::filesystem::remove_all(ini());
        make();
        // Only the read-only case has bytes to keep; the directory case records none.
        const std::string before = std::filesystem::is_regular_file(ini()) ? ReadBytes(ini()) : "";
        vb::hooks::MsgBoxCalls().clear();
        // A known password makes the writer also try the shared entry, adding one more refused
        // write.
        saver::PasswordEntryKnown = true;
        saver::StoredPassword = "pw";
        multieffect::frmSetup d;
        static_cast<DialogSettings&>(d) = RowFor(Effect()).fields;
        d.IniWrite();
        const auto& calls = vb::hooks::MsgBoxCalls();
        // One report per refused write: the effect's own keys plus PWProtected, the shared entry
        // and Version, three more in all.
        EXPECT_EQ(calls.size(), RowFor(Effect()).keys.size() + 3) << "own keys, PWProtected, shared entry, Version";
        for (const auto& c : calls) {
            // rfind at position 0 tests that the prompt starts with the error text.
            EXPECT_EQ(c.prompt.rfind("\"Path/File access error\"", 0), 0u) << c.prompt;
            EXPECT_NE(c.prompt.find("Procedure Name:  \tIniWrite\r\n\r\nAttempting to resume..."), std::string::npos)
                << c.prompt;
            EXPECT_NE(c.prompt.find("\tfrmSetup"), std::string::npos);
        }
        // The plain password is back in memory even though every write failed.
        EXPECT_EQ(saver::StoredPassword, "pw");
        if (!before.empty()) {
            // The read-only file's contents are unchanged after all the refused writes.
            EXPECT_EQ(ReadBytes(ini()), before);
        }
    }
}
