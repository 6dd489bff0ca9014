#include <set>

#include "framework/Saver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "tests/framework/FrameworkFixture.h"

class PasswordScramble : public FrameworkTest {};

TEST_F(PasswordScramble, GoldenValueForScriptedDraws) {
    // Row 2 ("58979"), noise digits 4 and 7.
    vb::hooks::ScriptRandom({0.25, 0.4, 0.7});
    saver::StoredPassword = "abc";
    saver::PasswordEncrypt();
    EXPECT_EQ(saver::StoredPassword, "\xA7\xA7\xA7\xAB\xA7\xAD" "472");
    saver::PasswordDecrypt();
    EXPECT_EQ(saver::StoredPassword, "abc");
}

TEST_F(PasswordScramble, RoundTripsAndShiftPositions) {
    vb::hooks::SeedRandom(7);
    for (size_t n : {1u, 6u, 7u, 13u, 48u}) {
        std::string plain;
        for (size_t i = 0; i < n; ++i) plain += static_cast<char>('a' + (i * 7) % 26);
        saver::StoredPassword = plain;
        saver::PasswordEncrypt();
        ASSERT_EQ(saver::StoredPassword.size(), 2 * n + 3) << n;
        if (n >= 7) {
            // The sixth character is stored as its own code; the seventh uses the first digit again.
            const std::string& s = saver::StoredPassword;
            int k = s.back() - '0';
            auto pair = [&](size_t i) { return (static_cast<unsigned char>(s[2 * i]) - 161) * 16 +
                                               (static_cast<unsigned char>(s[2 * i + 1]) - 161); };
            EXPECT_EQ(pair(5), static_cast<unsigned char>(plain[5]));
            EXPECT_EQ(pair(6), static_cast<unsigned char>(plain[6]) + (saver::ScrambleKeys[k][0] - '0'));
        }
        saver::PasswordDecrypt();
        EXPECT_EQ(saver::StoredPassword, plain) << n;
    }
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

TEST_F(PasswordScramble, TwoScramblesDifferButDecodeAlike) {
    vb::hooks::ScriptRandom({0.05, 0.1, 0.2, 0.95, 0.8, 0.3});
    saver::StoredPassword = "hunter";
    saver::PasswordEncrypt();
    std::string first = saver::StoredPassword;
    saver::StoredPassword = "hunter";
    saver::PasswordEncrypt();
    std::string second = saver::StoredPassword;
    EXPECT_NE(first, second);
    for (const auto& s : {first, second}) {
        saver::StoredPassword = s;
        saver::PasswordDecrypt();
        EXPECT_EQ(saver::StoredPassword, "hunter");
    }
    // The noise digits do not matter; the row digit does.
    saver::StoredPassword = first.substr(0, first.size() - 3) + "99" + first.back();
    saver::PasswordDecrypt();
    EXPECT_EQ(saver::StoredPassword, "hunter");
}

TEST_F(PasswordScramble, MalformedStoredValuesAreReportedAndLeftAlone) {
    const std::string malformed[] = {"1", "12", "\xA7\xA7\xA7" "001", "AA000", "\xA7"};
    for (const auto& value : malformed) {
        SCOPED_TRACE(value);
        vb::hooks::MsgBoxCalls().clear();
        WriteIni("[ScreenSaver]\r\nPassword.QLMSavers=" + value + "\r\n");
        EXPECT_FALSE(Ends([] { saver::ReadPasswordEntry(); }));
        EXPECT_EQ(saver::StoredPassword, "");
        EXPECT_FALSE(saver::PasswordEntryKnown);
        ASSERT_EQ(vb::hooks::MsgBoxCalls().size(), 1u);
        EXPECT_NE(vb::hooks::MsgBoxCalls()[0].prompt.find("PasswordDecrypt\r\n\r\nAttempting to resume..."),
                  std::string::npos);
        // A writer that never learned the password leaves the entry as it was.
        {
            saver::ScrambledForWriting scrambled;
            saver::WritePasswordEntry();
        }
        EXPECT_EQ(IniText(), "[ScreenSaver]\r\nPassword.QLMSavers=" + value + "\r\n");
    }
}

TEST_F(PasswordScramble, WriterRestoresPlainTextAndWritesOnlyKnownEntries) {
    saver::StoredPassword = "pw";
    saver::PasswordEntryKnown = true;
    {
        saver::ScrambledForWriting scrambled;
        EXPECT_EQ(saver::StoredPassword.size(), 7u);
        saver::WritePasswordEntry();
    }
    EXPECT_EQ(saver::StoredPassword, "pw");
    saver::StoredPassword.clear();
    saver::ReadPasswordEntry();
    EXPECT_EQ(saver::StoredPassword, "pw");

    saver::StoredPassword.clear();
    {
        saver::ScrambledForWriting scrambled;
        saver::WritePasswordEntry();  // known and empty: written as an empty value
    }
    EXPECT_NE(IniText().find("Password.QLMSavers=\r\n"), std::string::npos);
}

// A password read from the file may fit only some key rows ("\xFE" at the
// first position takes a first digit of at most 1). Writing it again picks
// among those rows only, so it always decodes to what was read.
TEST_F(PasswordScramble, RewritingPicksOnlyRowsThatHoldEveryCharacter) {
    struct Row {
        const char* password;
        std::set<char> rows;  // the row digits that hold it
    };
    const Row rows[] = {
        {"\xFE" "ab", {'8'}},                     // "16939"
        {"\xFC" "ab", {'0', '3', '5', '8'}},      // first digit 3 or less
        {"abcdef", {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.password);
        std::set<char> used;
        for (int i = 0; i < 20; ++i) {
            vb::hooks::ScriptRandom({(i + 0.5) / 20, 0.5, 0.5});
            saver::StoredPassword = r.password;
            saver::PasswordEncrypt();
            used.insert(saver::StoredPassword.back());
            saver::PasswordDecrypt();
            EXPECT_EQ(saver::StoredPassword, r.password);
        }
        EXPECT_EQ(used, r.rows);
    }
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

// No row holds five characters 255 (every row has a non-zero digit in the
// first five places): such a password is reported and never written.
TEST_F(PasswordScramble, APasswordNoRowHoldsIsNeverWritten) {
    WriteIni("[ScreenSaver]\r\nPassword.QLMSavers=\r\n");
    saver::StoredPassword = "\xFF\xFF\xFF\xFF\xFF";
    saver::PasswordEntryKnown = true;
    EXPECT_TRUE(Ends([] {
        saver::ScrambledForWriting scrambled;
        saver::WritePasswordEntry();
    }));
    EXPECT_EQ(IniText(), "[ScreenSaver]\r\nPassword.QLMSavers=\r\n");
    ASSERT_EQ(vb::hooks::MsgBoxCalls().size(), 1u);
    EXPECT_NE(vb::hooks::MsgBoxCalls()[0].prompt.find("PasswordEncrypt\r\n\r\nAborting..."), std::string::npos);
}
