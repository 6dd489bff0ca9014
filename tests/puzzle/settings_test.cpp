// The puzzle's settings store for each effect name: what both readers make
// of the stored text, and what the writer stores in which order.
#include "Fixture.h"
#include "puzzle/Settings.h"
#include "tests/support/ErrorOf.h"

using puzzle::PuzzleSettings;

namespace {

constexpr vb::Boolean T = vb::True;

class SettingsStore : public pztest::Puzzle {
protected:
    // A process that had a password in memory before the read.
    void ArmPassword() {
        saver::PasswordProtected = vb::True;
        saver::StoredPassword = "secret";
        saver::SettingsLoaded = vb::False;
    }
    // Runs every read step; returns the error numbers in step order (0: none).
    static std::vector<int> ReadAll(PuzzleSettings& s) {
        std::vector<int> errors;
        for (auto& step : puzzle::ReadSteps(s)) errors.push_back(errorOf(step));
        return errors;
    }
    static void WriteAll(const PuzzleSettings& s) {
        saver::ScrambledForWriting scrambled;
        for (auto& step : puzzle::WriteSteps(s)) step();
    }
};

struct ReadRow {
    const char* only;  // an effect name, or "" for every one
    const char* what;
    pztest::Keys stored;
    PuzzleSettings expected;
};

const ReadRow kReadRows[] = {
    {"Ruvazidud", "empty section", {}, {.Speed = 1000}},
    {"Slidewise", "empty section", {}, {.Speed = 500}},
    {"Huetile", "empty section", {}, {.Speed = 500, .NumberOfCircles = "4x4", .DoNotFillIn = T}},
    {"", "any version changes nothing", {{"Speed", "70"}, {"Version", "1.0"}},
     {.Speed = 70, .NumberOfCircles = "4x4", .DoNotFillIn = T}},
    {"", "numbers round half to even; no range check", {{"Speed", "2.5"}}, {.Speed = 2, .NumberOfCircles = "4x4", .DoNotFillIn = T}},
    {"", "a speed the dialog cannot show", {{"Speed", "5000"}}, {.Speed = 5000, .NumberOfCircles = "4x4", .DoNotFillIn = T}},
    {"", "text without a number", {{"Speed", "fast"}}, {.Speed = 0, .NumberOfCircles = "4x4", .DoNotFillIn = T}},
    {"", "circle keys read only by the circle picture",
     {{"Speed", "300"}, {"NumberOfCircles", "6x6"}, {"DoNotFillIn", "0"}},
     {.Speed = 300, .NumberOfCircles = "6x6", .DoNotFillIn = 0}},
    {"Huetile", "DoNotFillIn stored as -1 is +1", {{"DoNotFillIn", "-1"}},
     {.Speed = 500, .NumberOfCircles = "4x4", .DoNotFillIn = 1}},
    {"Huetile", "an unknown grid is kept as stored", {{"NumberOfCircles", "5x5"}},
     {.Speed = 500, .NumberOfCircles = "5x5", .DoNotFillIn = T}},
};

}  // namespace

TEST_F(SettingsStore, ReadPerStoredText) {
    for (const ReadRow& r : kReadRows) {
        if (*r.only && Effect() != r.only) continue;
        SCOPED_TRACE(r.what);
        std::filesystem::remove(ini());
        Store(r.stored);
        PuzzleSettings expected = r.expected;
        if (!Huetile()) {
            expected.NumberOfCircles.clear();
            expected.DoNotFillIn = vb::False;
        }
        ArmPassword();
        PuzzleSettings s;
        for (int e : ReadAll(s)) EXPECT_EQ(e, 0);
        EXPECT_EQ(s.Speed, expected.Speed);
        EXPECT_EQ(s.NumberOfCircles, expected.NumberOfCircles);
        EXPECT_EQ(s.DoNotFillIn, expected.DoNotFillIn);
        EXPECT_EQ(saver::PasswordProtected, vb::False);
        EXPECT_EQ(saver::StoredPassword, "");
        EXPECT_EQ(saver::SettingsLoaded, vb::True);
    }
}

// A speed beyond 16 bits fails its own statement only: the dialog's reader,
// which resumes, still reads the rest and clears the password.
TEST_F(SettingsStore, SpeedOverflowFailsOnlyItsStatement) {
    Store({{"Speed", "40000"}, {"NumberOfCircles", "6x6"}});
    ArmPassword();
    PuzzleSettings s;
    s.Speed = 77;
    std::vector<int> errors = ReadAll(s);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0], vb::err::Overflow);
    for (size_t i = 1; i < errors.size(); ++i) EXPECT_EQ(errors[i], 0) << "step " << i;
    EXPECT_EQ(s.Speed, 77);
    EXPECT_EQ(s.NumberOfCircles, Huetile() ? "6x6" : "");
    EXPECT_EQ(saver::SettingsLoaded, vb::True);
    EXPECT_EQ(saver::StoredPassword, "");
}

TEST_F(SettingsStore, WriteOrderAndKeys) {
    Store({{"Error", "old"}});
    PuzzleSettings s{.Speed = 250, .NumberOfCircles = "6x6", .DoNotFillIn = vb::False};
    WriteAll(s);
    const std::string section = "[" + saver::SettingsSection() + "]\n";
    const std::string circles = Huetile() ? "NumberOfCircles=6x6\nDoNotFillIn=0\n" : "";
    EXPECT_EQ(FileText(), section + "Error=old\nSpeed=250\n" + circles + "PWProtected=0\nVersion=" +
                              saver::ProgramVersion + "\n");
}

// The shared entry is written only once this process knows it, so a dialog
// that never read the password cannot erase the family's one.
TEST_F(SettingsStore, PasswordEntryOnlyWhenKnown) {
    WriteBytes(ini(), "[ScreenSaver]\r\nPassword.QLMSavers=kept\r\n");
    PuzzleSettings s{.Speed = 10};
    WriteAll(s);
    vb::String entry;
    vb::GetPrivateProfileStringA("ScreenSaver", "Password.QLMSavers", "", entry, 100, "control.ini");
    EXPECT_EQ(entry, "kept");

    saver::FillScrambleKeys();
    saver::PasswordEntryKnown = true;
    saver::PasswordProtected = vb::True;
    saver::StoredPassword = "abc";
    WriteAll(s);
    EXPECT_EQ(saver::StoredPassword, "abc") << "the plain text comes back after the write";
    EXPECT_EQ(Stored("PWProtected"), "1");
    vb::GetPrivateProfileStringA("ScreenSaver", "Password.QLMSavers", "", entry, 100, "control.ini");
    EXPECT_EQ(entry.size(), 9u) << "three scrambled characters and three digits";
    saver::StoredPassword = entry;
    saver::PasswordDecrypt();
    EXPECT_EQ(saver::StoredPassword, "abc");
}
