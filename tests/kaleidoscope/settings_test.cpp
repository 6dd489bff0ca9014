// The store of both builds: what each reader takes from the section, the
// Version reset, the errors of an oversized number, and the writer's order.
#include "Fixture.h"
#include "kaleidoscope/Settings.h"
#include "kaleidoscope/frmSaver.h"
#include "kaleidoscope/frmSetup.h"

using kaleidoscope::Settings;
using kstest::Keys;

namespace {

class StoreTest : public kstest::Kaleidoscope {};

// Each row gives the keys to store and the Settings each build should read back, in the order
// BlankScreen, Speed, ClearScreenInterval.
struct ReadRow {
    const char* what;
    Keys stored;
    Settings line;   // the Duvovazededu build
    Settings point;  // the Vitralux build
};

constexpr vb::Boolean T = vb::True, F = vb::False;

// The rows cover no section, a missing key, a foreign Version, text after or instead of a number,
// and halves that round to even.
const ReadRow kReads[] = {
    {"no section", {}, {T, 100, 5}, {T, 1, 60}},
    {"current version, keys missing", {{"Version", "2.5"}}, {T, 100, 5}, {T, 1, 60}},
    {"values of the current version",
     {{"BlankScreen", "0"}, {"Speed", "400"}, {"ClearScreenInterval", "20"}, {"Version", "2.5"}},
     {F, 400, 20},
     {F, 400, 20}},
    {"another version resets all three",
     {{"BlankScreen", "0"}, {"Speed", "400"}, {"ClearScreenInterval", "20"}, {"Version", "2.0"}},
     {T, 100, 5},
     {T, 1, 60}},
    {"leading numbers", {{"Speed", "250 fast"}, {"ClearScreenInterval", "x"}, {"Version", "2.5"}}, {T, 250, 0},
     {T, 250, 0}},
    {"-1 is not true", {{"BlankScreen", "-1"}, {"Version", "2.5"}}, {1, 100, 5}, {1, 1, 60}},
    {"halves to even", {{"Speed", "2.5"}, {"ClearScreenInterval", "100000.5"}, {"Version", "2.5"}}, {T, 2, 100000},
     {T, 2, 100000}},
};

}  // namespace

TEST_F(StoreTest, BothReadersTakeTheSameValues) {
    for (const ReadRow& r : kReads) {
        SCOPED_TRACE(r.what);
        std::filesystem::remove(ini());
        if (!r.stored.empty()) Store(r.stored);
        const Settings& expected = LineFigure() ? r.line : r.point;

        // The password state and SettingsLoaded start from other values, so the read is seen to
        // reset them.
        saver::PasswordProtected = vb::True;
        saver::StoredPassword = "old";
        saver::SettingsLoaded = vb::False;
        kaleidoscope::frmSaver w;
        w.IniRead();
        EXPECT_EQ(static_cast<const Settings&>(w), expected);
        EXPECT_EQ(w.figures.BaseTileFactor, 3);
        EXPECT_EQ(saver::PasswordProtected, vb::False);
        EXPECT_EQ(saver::StoredPassword, "");
        EXPECT_EQ(saver::SettingsLoaded, vb::True);

        // The dialog's reader must arrive at the same Settings as the saver's from the same file.
        kaleidoscope::frmSetup d;
        d.IniRead();
        EXPECT_EQ(static_cast<const Settings&>(d), expected);
    }
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
    // Version is still the 2.5 that the last row stored.
    EXPECT_EQ(Stored("Version"), "2.5");  // a read writes nothing
}

TEST_F(StoreTest, AnOversizedSpeedEndsTheReadWithAReport) {
    // 40000 is out of Speed's range and raises Overflow; with no Version key, the values read
    // would otherwise be reset to the defaults afterwards.
    Store({{"BlankScreen", "0"}, {"Speed", "40000"}, {"ClearScreenInterval", "20"}});

    kaleidoscope::frmSaver w;
    w.IniRead();
    // Read up to the error; the reset after it never ran.
    EXPECT_EQ(w.BlankScreen, vb::False);
    // BlankScreen already holds the stored 0, but Speed and the interval stay 0 because the read
    // stopped at Speed.
    EXPECT_EQ(w.Speed, 0);
    EXPECT_EQ(w.ClearScreenInterval, 0);
    // BaseTileFactor is 3 even though the read failed.
    EXPECT_EQ(w.figures.BaseTileFactor, 3);
    EXPECT_EQ(Stored("Error").rfind("\"Overflow\" in procedure IniRead (", 0), 0u) << Stored("Error");

    // The dialog reports the same error in a message box ending with Aborting... instead of in the
    // Error key.
    kaleidoscope::frmSetup d;
    d.IniRead();
    ASSERT_EQ(vb::hooks::MsgBoxCalls().size(), 1u);
    const std::string& text = vb::hooks::MsgBoxCalls()[0].prompt;
    EXPECT_NE(text.find("\"Overflow\""), std::string::npos) << text;
    EXPECT_NE(text.find("IniRead"), std::string::npos);
    EXPECT_NE(text.find("Aborting..."), std::string::npos);
    EXPECT_EQ(d.BlankScreen, vb::False);
    EXPECT_EQ(d.Speed, 0);
}

TEST_F(StoreTest, WriterStoresTheKeysInItsOrder) {
    std::filesystem::remove(ini());
    kaleidoscope::frmSetup d;
    d.BlankScreen = vb::False;
    d.Speed = 730;
    d.ClearScreenInterval = 42;
    saver::PasswordProtected = vb::False;
    d.IniWrite();
    // Keys are written in the writer's own order, each line ending in CRLF, with Version last.
    const std::string section = "[Screen Saver." + saver::EffectName + "]";
    EXPECT_EQ(ReadBytes(ini()), section +
                                    "\r\nBlankScreen=0\r\nPWProtected=0\r\nSpeed=730\r\nClearScreenInterval=42\r\n"
                                    "Version=2.5\r\n");
}

TEST_F(StoreTest, WriterStoresAKnownPasswordScrambledAndKeepsItPlain) {
    std::filesystem::remove(ini());
    kaleidoscope::frmSetup d;
    d.BlankScreen = vb::True;
    d.Speed = 1;
    d.ClearScreenInterval = 0;
    saver::StoredPassword = "secret";
    // With the entry known, IniWrite also stores the password scrambled under Password.QLMSavers
    // in the shared ScreenSaver section, while the copy in memory stays plain.
    saver::PasswordEntryKnown = true;
    d.IniWrite();
    EXPECT_EQ(saver::StoredPassword, "secret");
    const std::string scrambled = Stored("Password.QLMSavers", "ScreenSaver");
    EXPECT_NE(scrambled, "secret");
    EXPECT_NE(scrambled, "<missing>");
    // Decrypting the stored text must give back the plain password.
    saver::StoredPassword = scrambled;
    saver::PasswordDecrypt();
    EXPECT_EQ(saver::StoredPassword, "secret");
    // The shared entry comes between the section's keys and Version.
    const std::string bytes = ReadBytes(ini());
    // The shared entry is placed after the last of the section's keys, yet Version is still found
    // in the section.
    EXPECT_LT(bytes.find("ClearScreenInterval=0"), bytes.find("[ScreenSaver]"));
    EXPECT_EQ(Stored("Version"), "2.5");
}
