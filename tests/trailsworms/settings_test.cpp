// The settings store of both builds: what each reader makes of the stored
// text, the version reset, the overflow paths, and what OK writes in which
// order, the password included.
#include <ostream>

#include "Fixture.h"
#include "trailsworms/frmSaver.h"
#include "trailsworms/frmSetup.h"

namespace tw = trailsworms;

namespace {

constexpr vb::Boolean T = vb::True;
constexpr int kAllShapes = 0x1FF;

// Every settings variable at once; shape flags and drawing modes as bit
// masks (bit i: the i-th key of its list).
struct Vars {
    vb::Boolean BlankScreen = 0;
    vb::Integer Speed = 0;
    vb::Long ShapeDuration = 0, ColorDuration = 0;
    vb::Integer TrailLength = 0;
    int shapes = 0;
    vb::Integer NumberOfWorms = 0, WormWidth = 0, WormLength = 0;
    int modes = 0;
    bool operator==(const Vars&) const = default;
};

void PrintTo(const Vars& v, std::ostream* os) {
    *os << "{Blank " << v.BlankScreen << ", Speed " << v.Speed << ", Shape " << v.ShapeDuration << ", Color "
        << v.ColorDuration << ", Trail " << v.TrailLength << ", shapes 0x" << std::hex << v.shapes << std::dec
        << ", Worms " << v.NumberOfWorms << ", Width " << v.WormWidth << ", Length " << v.WormLength << ", modes 0x"
        << std::hex << v.modes << std::dec << "}";
}

Vars Capture() {
    Vars v{tw::BlankScreen, tw::Speed,         tw::ShapeDuration, tw::ColorDuration, tw::TrailLength, 0,
           tw::NumberOfWorms, tw::WormWidth, tw::WormLength, 0};
    const vb::Boolean shapes[] = {tw::CheckMark, tw::Diamond, tw::Ellipse, tw::FlyingV, tw::Rectangle,
                                  tw::RightAngles, tw::Triangle, tw::WM, tw::X};
    for (int i = 0; i < 9; ++i) {
        if (shapes[i] == T) v.shapes |= 1 << i;
        if (tw::DrawModeFlags[static_cast<size_t>(i)] == T) v.modes |= 1 << i;
    }
    return v;
}

struct ReadRow {
    const char* effect;
    const char* what;
    twtest::Keys stored;
    Vars expected;  // both readers
};

const Vars kZudidu{.BlankScreen = T, .Speed = 50, .ShapeDuration = 15, .ColorDuration = 1, .TrailLength = 35,
                   .shapes = kAllShapes, .NumberOfWorms = 25};
const Vars kRovuz{.Speed = 50, .NumberOfWorms = 25, .WormWidth = 6, .WormLength = 40};

const ReadRow kReadRows[] = {
    {"Zudidu", "empty section", {}, kZudidu},
    {"Zudidu", "an older version resets durations and length only",
     {{"BlankScreen", "0"}, {"Speed", "200"}, {"ShapeDuration", "30"}, {"ColorDuration", "9"}, {"TrailLength", "100"},
      {"Ellipse", "0"}, {"X", "0"}, {"Version", "2.0"}},
     {.Speed = 200, .ShapeDuration = 15, .ColorDuration = 1, .TrailLength = 35, .shapes = kAllShapes & ~0x104,
      .NumberOfWorms = 25}},
    {"Zudidu", "this version keeps what is stored",
     {{"ShapeDuration", "30"}, {"ColorDuration", "9"}, {"TrailLength", "100"}, {"Version", "2.5"}},
     {.BlankScreen = T, .Speed = 50, .ShapeDuration = 30, .ColorDuration = 9, .TrailLength = 100,
      .shapes = kAllShapes, .NumberOfWorms = 25}},
    {"Zudidu", "flag texts; the worms' keys are not this build's",
     {{"BlankScreen", "-1"}, {"CheckMark", "False"}, {"Diamond", "yes"}, {"DrawMode5", "1"}, {"WormWidth", "9"},
      {"Speed", "2.5"}, {"Version", "2.5"}},
     {.BlankScreen = 1, .Speed = 2, .ShapeDuration = 15, .ColorDuration = 1, .TrailLength = 35,
      .shapes = kAllShapes & ~0x3, .NumberOfWorms = 25}},
    {"Rovuz!", "empty section", {}, kRovuz},
    {"Rovuz!", "an older version resets the three numbers, not the modes",
     {{"BlankScreen", "1"}, {"NumberOfWorms", "80"}, {"WormWidth", "3"}, {"WormLength", "90"}, {"DrawMode7", "1"},
      {"Version", "2.0"}},
     {.BlankScreen = T, .Speed = 50, .NumberOfWorms = 25, .WormWidth = 6, .WormLength = 40, .modes = 1 << 5}},
    {"Rovuz!", "this version keeps what is stored",
     {{"NumberOfWorms", "80"}, {"WormWidth", "3"}, {"WormLength", "90"}, {"DrawMode2", "1"}, {"DrawMode10", "1"},
      {"Version", "2.5"}},
     {.Speed = 50, .NumberOfWorms = 80, .WormWidth = 3, .WormLength = 90, .modes = 0x101}},
    {"Rovuz!", "a number without digits reads 0; the trail's keys are not this build's",
     {{"NumberOfWorms", "many"}, {"TrailLength", "7"}, {"X", "1"}, {"Version", "2.5"}},
     {.Speed = 50, .NumberOfWorms = 0, .WormWidth = 6, .WormLength = 40}},
};

class SettingsStore : public twtest::TrailsWorms {
protected:
    // Both readers start from a process that had a password in memory.
    static void ArmPassword() {
        saver::PasswordProtected = vb::True;
        saver::StoredPassword = "secret";
        saver::SettingsLoaded = vb::False;
    }
    // Writes the shared entry scrambled, as another deliverable's OK would.
    void StorePassword(const std::string& plain) const {
        saver::StoredPassword = plain;
        saver::PasswordEncrypt();
        vb::WritePrivateProfileStringA("ScreenSaver", "Password.QLMSavers", saver::StoredPassword, "control.ini");
        saver::StoredPassword.clear();
    }
};

}  // namespace

TEST_F(SettingsStore, ReadersPerStoredText) {
    int rows = 0;
    for (const ReadRow& r : kReadRows) {
        if (saver::EffectName != r.effect) continue;
        ++rows;
        SCOPED_TRACE(r.what);
        std::filesystem::remove(ini());
        Store(r.stored);
        {
            tw::ClearSettingsVariables();
            ArmPassword();
            tw::frmSaver w;
            w.IniRead();
            EXPECT_EQ(Capture(), r.expected) << "window";
            EXPECT_EQ(saver::PasswordProtected, vb::False);
            EXPECT_EQ(saver::StoredPassword, "");
            EXPECT_EQ(saver::SettingsLoaded, T);
        }
        {
            tw::ClearSettingsVariables();
            ArmPassword();
            tw::frmSetup d;
            d.IniRead();
            EXPECT_EQ(Capture(), r.expected) << "dialog";
            EXPECT_EQ(saver::PasswordProtected, vb::False) << "PWProtected missing";
            EXPECT_EQ(saver::StoredPassword, "") << "no shared entry";
            EXPECT_EQ(saver::SettingsLoaded, T);
        }
        EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
        EXPECT_FALSE(vb::hooks::Ended());
    }
    EXPECT_GT(rows, 0);
}

// Only the dialog reads the protection flag and the password; the window
// switches protection off, so a saver run never asks.
TEST_F(SettingsStore, OnlyTheDialogReadsThePassword) {
    StorePassword("Secret7");
    Store({{"PWProtected", "1"}});
    {
        tw::frmSaver w;
        w.IniRead();
        EXPECT_EQ(saver::PasswordProtected, vb::False);
        EXPECT_EQ(saver::StoredPassword, "");
    }
    tw::frmSetup d;
    d.IniRead();
    EXPECT_EQ(saver::PasswordProtected, T);
    EXPECT_EQ(saver::StoredPassword, "secret7") << "plain and lower case";
}

// A value beyond its variable: the window's reader stops at that key and
// records the error; the dialog's reports it and reads on.
TEST_F(SettingsStore, OverflowStopsTheWindowReaderAndNotTheDialogs) {
    const char* key = Zudidu() ? "TrailLength" : "WormWidth";
    for (const char* failing : {"Speed", key}) {
        SCOPED_TRACE(failing);
        std::filesystem::remove(ini());
        vb::hooks::MsgBoxCalls().clear();
        StorePassword("pw");
        Store({{failing, "40000"}, {"Version", "2.5"}});
        const bool speed = std::string(failing) == "Speed";

        tw::ClearSettingsVariables();
        saver::SettingsLoaded = vb::False;
        {
            tw::frmSaver w;
            w.IniRead();
            EXPECT_EQ(Stored("Error"), "\"Overflow\" in procedure IniRead (03-07-2024)");
            EXPECT_EQ(saver::SettingsLoaded, vb::False);
            EXPECT_EQ(tw::Speed, speed ? 0 : 50);
            EXPECT_EQ(tw::BlankScreen, speed || !Zudidu() ? vb::False : T) << "keys after the failing one unread";
            if (Zudidu()) EXPECT_EQ(tw::X, vb::False) << "the shape flags come after TrailLength";
            else EXPECT_EQ(tw::WormLength, 0) << "WormLength comes after WormWidth";
        }
        EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());

        tw::ClearSettingsVariables();
        saver::SettingsLoaded = vb::False;
        tw::frmSetup d;
        d.IniRead();
        ASSERT_EQ(vb::hooks::MsgBoxCalls().size(), 1u);
        EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].prompt,
                  "\"Overflow\"\r\n\r\nModule Name:  \tfrmSetup\r\nProcedure Name:  \tIniRead\r\n\r\nAttempting to resume...");
        EXPECT_EQ(saver::SettingsLoaded, T);
        EXPECT_EQ(tw::Speed, speed ? 0 : 50) << "the failing key keeps its value";
        EXPECT_EQ(saver::StoredPassword, "pw") << "the read went on";
        if (Zudidu()) {
            EXPECT_EQ(tw::TrailLength, speed ? 35 : 0);
            EXPECT_EQ(tw::X, T);
        } else {
            EXPECT_EQ(tw::WormWidth, speed ? 6 : 0);
            EXPECT_EQ(tw::WormLength, 40);
        }
        EXPECT_FALSE(vb::hooks::Ended());
    }
}

namespace {

std::vector<std::string> ExpectedLines(const std::vector<std::string>& own, const char* pw, const std::string& entry) {
    std::vector<std::string> lines{"[" + saver::SettingsSection() + "]"};
    lines.insert(lines.end(), {own[0], pw, own[1]});
    lines.insert(lines.end(), own.begin() + 2, own.end());
    lines.push_back("Version=2.5");
    lines.push_back("");  // a new section starts after a blank line
    lines.push_back("[ScreenSaver]");
    lines.push_back("Password.QLMSavers=" + entry);
    return lines;
}

}  // namespace

// OK of a dialog that read the file writes every key of its build in order,
// the protection flag and the password as they were read, and Version; the
// password is scrambled afresh, decodes to the same text and is plain in
// memory again afterwards.
TEST_F(SettingsStore, WriterOrderAndPasswordRoundTrip) {
    for (const char* password : {"", "hunter2"}) {
        SCOPED_TRACE(password);
        std::filesystem::remove(ini());
        Store({{"PWProtected", *password ? "1" : "0"}, {"Version", "2.0"}, {Zudidu() ? "TrailLength" : "WormLength", "100"}});
        // The stored form takes the first row and noise "12", the writer's
        // draws the last row and "87": a writer that scrambles afresh cannot
        // store what it read, whatever the clock gives.
        vb::hooks::ScriptRandom({0.05, 0.15, 0.25});
        if (*password) StorePassword(password);
        const std::string before = Stored("Password.QLMSavers", "ScreenSaver");
        vb::hooks::ScriptRandom({0.95, 0.85, 0.75});

        tw::ClearSettingsVariables();
        tw::frmSetup d;
        d.IniRead();
        tw::Speed = 300;
        tw::BlankScreen = 1;  // a flag read as +1 is written as its absolute value
        std::filesystem::remove(ini());  // the order shows in a fresh file
        d.IniWrite();

        EXPECT_EQ(saver::StoredPassword, password);
        const std::string entry = Stored("Password.QLMSavers", "ScreenSaver");
        std::vector<std::string> own =
            Zudidu() ? std::vector<std::string>{"BlankScreen=1", "Speed=300", "ShapeDuration=15", "ColorDuration=1",
                                                "TrailLength=35", "CheckMark=1", "Diamond=1", "Ellipse=1", "FlyingV=1",
                                                "Rectangle=1", "RightAngles=1", "Triangle=1", "WM=1", "X=1"}
                     : std::vector<std::string>{"BlankScreen=1", "Speed=300", "NumberOfWorms=25", "WormWidth=6",
                                                "WormLength=40", "DrawMode2=0", "DrawMode3=0", "DrawMode4=0",
                                                "DrawMode5=0", "DrawMode6=0", "DrawMode7=0", "DrawMode8=0",
                                                "DrawMode9=0", "DrawMode10=0"};
        EXPECT_EQ(twtest::ReadLines(ini()), ExpectedLines(own, *password ? "PWProtected=1" : "PWProtected=0", entry));
        if (*password) {
            EXPECT_NE(entry, before) << "a fresh row and fresh noise";
            saver::StoredPassword = entry;
            saver::PasswordDecrypt();
            EXPECT_EQ(saver::StoredPassword, password);
        } else {
            EXPECT_EQ(entry, "") << "written with an empty value, not deleted";
        }
    }
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

// Every refused write is reported and the writer goes on; the plain
// password is back in memory at the end.
TEST_F(SettingsStore, WriterReportsEachRefusedKeyAndGoesOn) {
    std::filesystem::create_directory(ini());
    saver::PasswordEntryKnown = true;
    saver::StoredPassword = "pw";
    tw::frmSetup d;
    d.IniWrite();
    EXPECT_EQ(vb::hooks::MsgBoxCalls().size(), 17u) << "sixteen keys of the section and the shared entry";
    for (const auto& c : vb::hooks::MsgBoxCalls())
        EXPECT_NE(c.prompt.find("\tfrmSetup\r\nProcedure Name:  \tIniWrite\r\n\r\nAttempting to resume..."),
                  std::string::npos);
    EXPECT_EQ(saver::StoredPassword, "pw");
}
