// The settings store: reading a section into the module and the dialog's
// lists, the built-in lists, the migration of old sections, and writing.
#include <algorithm>

#include "Fixture.h"
#include "message/BuiltInMessages.h"
#include "message/FontAttributes.h"

using namespace mtest;
using message::CurrentFont;
using message::CurrentMessage;

namespace {

// The record every built-in single message carries and every stored message without a Font key
// receives. It has seven fields, each followed by kSep: the font name, size 60, then -1, three
// zeros, and colour 65535. 65535 is the same value as kYellow in the window tests.
const std::string kDefaultRecord = "Times New Roman" + kSep + "60" + kSep + "-1" + kSep + "0" + kSep + "0" + kSep +
                                   "0" + kSep + "65535" + kSep;

// Builds a record with the same seven-field shape as kDefaultRecord, but the third field is 0
// instead of -1. So RecordOf("Times New Roman", "60", "65535") differs from kDefaultRecord only in
// that field.
std::string RecordOf(const char* name, const char* size, const char* colour) {
    return std::string(name) + kSep + size + kSep + "0" + kSep + "0" + kSep + "0" + kSep + "0" + kSep + colour + kSep;
}

// Counts non-overlapping matches, because each search resumes just past the last match. For
// example, Count("aaaa", "aa") is 2, not 3.
int Count(const std::string& s, const std::string& what) {
    int n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + what.size())) ++n;
    return n;
}

class SettingsStore : public MessageTest {};

}  // namespace

// Reads with no section at all. The built-in lists fill the dialog, and the only keys written are
// the two the migration adds.
TEST_F(SettingsStore, EmptySectionGivesTheBuiltInListsAndLeavesOnlyTheMigratedKeys) {
    message::IniRead();
    auto& s = Dialog();
    EXPECT_TRUE(s.Loaded());
    EXPECT_FALSE(s.Visible());
    // The built-ins hold 4 single messages and 27 random ones, and each list box of records pairs
    // one record with each text.
    ASSERT_EQ(s.cboMessage.ListCount(), 4);
    ASSERT_EQ(s.lstFontAttributes.ListCount(), 4);
    ASSERT_EQ(s.cboMessageRandom.ListCount(), 27);
    ASSERT_EQ(s.lstRandomFontAttributes.ListCount(), 27);
    for (vb::Integer i = 0; i < 4; ++i) EXPECT_EQ(s.cboMessage.List(i), message::BuiltInMessages()[i].text);
    EXPECT_EQ(message::RandomMessages, vb::True);
    EXPECT_EQ(message::PreventMouseBumps, vb::False);
    EXPECT_EQ(message::MessageDuration, 10);
    // -1 means no default message has been chosen. The store keeps the index plus one, which is
    // why this reads back as "0" below.
    EXPECT_EQ(message::DefaultMessageIndex, -1);
    EXPECT_EQ(saver::SettingsLoaded, vb::True);
    // The migration, whatever the mode, leaves the default message (none
    // chosen yet) in the first message's font.
    EXPECT_EQ(CurrentMessage, message::PlaceholderMessage());
    EXPECT_EQ(CurrentFont, message::DefaultFont());
    // Each text box shows its list's first entry with trailing blanks removed.
    EXPECT_EQ(s.aTxtBoxes(0).Text(), vb::RTrim(s.cboMessage.List(0)));
    EXPECT_EQ(s.aTxtBoxes(1).Text(), vb::RTrim(s.cboMessageRandom.List(0)));
    EXPECT_EQ(s.cboMessage.ListIndex(), 0);
    EXPECT_EQ(s.lstRandomFontAttributes.ListIndex(), 0);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"Version", "DefaultScreenSaverMessage"}));
    EXPECT_EQ(Stored("Version"), "2.5");
    EXPECT_EQ(Stored("DefaultScreenSaverMessage"), "0");
    // Reading alone writes no message keys, so the count of saved message keys stays 0.
    EXPECT_EQ(message::SavedMessageCount, 0);
}

TEST_F(SettingsStore, BuiltInListsHaveTheirShapes) {
    const auto& single = message::BuiltInMessages();
    ASSERT_EQ(single.size(), 4u);
    for (const auto& m : single) EXPECT_EQ(m.record, kDefaultRecord);
    // rfind with position 0 matches only at the start, so this is a starts-with check: one break,
    // then eight blanks.
    EXPECT_EQ(single[0].text.rfind(kBreak + std::string(8, ' '), 0), 0u);
    EXPECT_EQ(Count(single[0].text, kBreak), 3);  // three lines after one leading break
    EXPECT_EQ(single[1].text.rfind(kBreak + kBreak + std::string(5, ' '), 0), 0u);
    EXPECT_NE(single[1].text.find("Brannoc"), std::string::npos);
    EXPECT_EQ(single[2].text.rfind(kBreak + kBreak + std::string(8, ' '), 0), 0u);
    EXPECT_EQ(Count(single[3].text, kBreak + std::string(8, ' ')), 2);

    const auto& random = message::BuiltInRandomMessages();
    ASSERT_EQ(random.size(), 27u);
    int fourBreaks = 0, threeBreaks = 0, sourceOwnLine = 0, sourceSameLine = 0, indentFour = 0, nested = 0;
    const std::string record30 = RecordOf("Times New Roman", "30", "65535");
    for (const auto& m : random) {
        SCOPED_TRACE(m.text);
        // The first 18 characters of a record are compared with a RecordOf record of the same font
        // and size. That prefix stops before the third field, the only one in which the two shapes
        // differ.
        EXPECT_EQ(m.record.substr(0, 18), record30.substr(0, 18));
        EXPECT_EQ(m.record, "Times New Roman" + kSep + "30" + kSep + "-1" + kSep + "0" + kSep + "0" + kSep + "0" + kSep +
                                "65535" + kSep);
        // Counts the text's leading breaks by comparing one character at a time with kBreak.
        size_t breaks = 0;
        while (breaks < m.text.size() && m.text.substr(breaks, 1) == kBreak) ++breaks;
        fourBreaks += breaks == 4;
        threeBreaks += breaks == 3;
        // Every break after the leading ones starts a new line. For example, 4 leading breaks and
        // 6 breaks in all give 6 - 4 + 1 = 3 lines.
        const size_t lines = static_cast<size_t>(Count(m.text, kBreak)) - breaks + 1;
        const std::string indent = m.text.substr(breaks, 5) == std::string(5, ' ') ? std::string(5, ' ') : std::string(4, ' ');
        indentFour += indent.size() == 4;
        // Every line carries the indentation.
        EXPECT_EQ(static_cast<size_t>(Count(m.text, kBreak + indent)), lines);
        // Each message's first line opens with a quotation mark, directly after its indentation.
        EXPECT_EQ(m.text.substr(breaks + indent.size(), 1), "\"");
        // The attribution sits on its own line when a closing quote and blank are followed by a
        // break, the indentation and "- ". Otherwise it must follow the quote on the same line as
        // "\" - ".
        if (m.text.find("\" " + kBreak + indent + "- ") != std::string::npos) {
            ++sourceOwnLine;
            EXPECT_GE(lines, 3u);
            EXPECT_LE(lines, 6u);
        } else {
            EXPECT_NE(m.text.find("\" - "), std::string::npos);
            ++sourceSameLine;
            EXPECT_GE(lines, 2u);
            EXPECT_LE(lines, 5u);
        }
        // A doubled quote followed by a blank marks the one message with a quotation inside it.
        nested += m.text.find("\"\" ") != std::string::npos;
    }
    // 19 + 8 and 20 + 7 both make 27, so each message falls into exactly one group of each split.
    EXPECT_EQ(fourBreaks, 19);
    EXPECT_EQ(threeBreaks, 8);
    EXPECT_EQ(sourceSameLine, 20);
    EXPECT_EQ(sourceOwnLine, 7);
    EXPECT_EQ(indentFour, 1);
    EXPECT_EQ(nested, 1);
}

// Stored values below 10, above 60 or not numeric all read as a number from 10 to 60. The duration
// scroll bar and its label then show that value.
TEST_F(SettingsStore, DurationIsClampedToTenToSixtySeconds) {
    struct Row { const char* stored; vb::Long read; };
    for (const Row& r : {Row{"5", 10}, Row{"90", 60}, Row{"30", 30}, Row{"abc", 10}, Row{"10", 10}, Row{"60", 60}}) {
        SCOPED_TRACE(r.stored);
        std::filesystem::remove(ini());
        DropForms();
        vb::DoEvents();
        Store({{"Version", "2.5"}, {"MessageDuration", r.stored}});
        message::IniRead();
        EXPECT_EQ(message::MessageDuration, r.read);
        EXPECT_EQ(Dialog().aHScrollBars(0).Value(), r.read);
        EXPECT_EQ(Dialog().aLabels(4).Caption(), "Change the message every " + std::to_string(r.read) + " seconds");
    }
}

// Shows three ways a stored text is read. kSep in front keeps leading blanks. A bare value is
// trimmed at both ends. A missing entry reads as "". Missing Font keys take kDefaultRecord.
TEST_F(SettingsStore, StoredListsKeepTheirTextsAndTakeTheDefaultRecordWhereNoneIsStored) {
    const std::string arial = RecordOf("Arial", "20", "255");
    Store({{"Version", "2.5"},
           {"RandomMessages", "0"},
           {"NumberOfMessages", "3"},
           {"DefaultScreenSaverMessage", "2"},
           {"Vivezov(1)", kSep + "     five blanks kept"},
           {"Vivezov(1) Font", arial},
           {"Vivezov(2)", "  taken whole, as the reader trims it  "},
           {"NumberOfRandomMessages", "2"},
           {"RandomMessage(2)", kSep + "second"},
           {"RandomMessage(2) Font", RecordOf("Courier New", "12", "0")}});
    message::IniRead();
    auto& s = Dialog();
    ASSERT_EQ(s.cboMessage.ListCount(), 3);
    EXPECT_EQ(s.cboMessage.List(0), "     five blanks kept");
    EXPECT_EQ(s.cboMessage.List(1), "taken whole, as the reader trims it");
    EXPECT_EQ(s.cboMessage.List(2), "");
    EXPECT_EQ(s.lstFontAttributes.List(0), arial);
    EXPECT_EQ(s.lstFontAttributes.List(1), kDefaultRecord);
    EXPECT_EQ(s.lstFontAttributes.List(2), kDefaultRecord);
    // The default message, drawn in the first message's font.
    EXPECT_EQ(message::DefaultMessageIndex, 1);
    EXPECT_EQ(CurrentMessage, s.cboMessage.List(1));
    // The font comes from the first message's record (Arial), not from the default message's
    // record.
    EXPECT_EQ(CurrentFont.Name, "Arial");
    // A random message without a record takes the font the single list left.
    ASSERT_EQ(s.cboMessageRandom.ListCount(), 2);
    // RandomMessage(1) has no Font key, so it takes the font the single list left, which is the
    // first single message's Arial record.
    EXPECT_EQ(s.lstRandomFontAttributes.List(0), arial);
    EXPECT_EQ(s.cboMessageRandom.List(1), "second");
    EXPECT_EQ(message::RandomMessages, vb::False);
    // The default box follows the selected entry (0), which is not the default.
    EXPECT_EQ(s.aChkBoxes(0).Value(), vb::vbUnchecked);
    EXPECT_EQ(s.aTxtBoxes(0).Text(), "     five blanks kept");
}

// With RandomMessages 0 and no stored list, there are 4 built-ins. 0 names none, 9 is past the end
// and -4 is below the start, so each case shows the placeholder.
TEST_F(SettingsStore, ADefaultThatNamesNoEntryShowsThePlaceholder) {
    for (const char* stored : {"0", "9", "-4"}) {
        SCOPED_TRACE(stored);
        std::filesystem::remove(ini());
        DropForms();
        vb::DoEvents();
        Store({{"Version", "2.5"}, {"RandomMessages", "0"}, {"DefaultScreenSaverMessage", stored}});
        message::IniRead();
        EXPECT_EQ(CurrentMessage, message::PlaceholderMessage());
    }
}

// The section has no Version, so it is treated as old. Its layout keys are deleted, and ListIndex
// 2 becomes DefaultScreenSaverMessage "2", which is index 1.
TEST_F(SettingsStore, AnOldSectionIsMigrated) {
    Store({{"LetterWidth", "5"}, {"LetterHeight", "5"}, {"LetterThickness", "1"}, {"LetterSpacing", "2"},
           {"LineSpacing", "2"}, {"Color", "14"}, {"BlankScreen", "1"}, {"Speed", "3"}, {"ListIndex", "2"},
           {"RandomMessages", "1"}, {"NumberOfMessages", "3"}, {"Vivezov(1)", kSep + "one"},
           {"Vivezov(1) Font", RecordOf("Arial", "20", "255")}, {"Vivezov(2)", kSep + "two"}, {"Vivezov(3)", kSep + "three"}});
    // A second section in the same file must come through the migration untouched.
    Store({{"Other", "kept"}}, "Screen Saver.Deze");
    message::IniRead();
    EXPECT_EQ(message::DefaultMessageIndex, 1);
    // Whatever RandomMessages says: the default message in the first message's font.
    EXPECT_EQ(CurrentMessage, "two");
    EXPECT_EQ(CurrentFont.Name, "Arial");
    // The surviving keys keep their order. Version and DefaultScreenSaverMessage are appended at
    // the end.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"RandomMessages", "NumberOfMessages", "Vivezov(1)", "Vivezov(1) Font",
                                                "Vivezov(2)", "Vivezov(3)", "Version", "DefaultScreenSaverMessage"}));
    EXPECT_EQ(Stored("DefaultScreenSaverMessage"), "2");
    EXPECT_EQ(Stored("Version"), "2.5");
    EXPECT_EQ(Stored("Other", "Screen Saver.Deze"), "kept");
}

// Any Version value, even one that is not a number, skips the migration. Old keys stay and
// ListIndex sets no default.
TEST_F(SettingsStore, AnyVersionSkipsTheMigration) {
    for (const char* version : {"2.0", "x"}) {
        SCOPED_TRACE(version);
        std::filesystem::remove(ini());
        DropForms();
        vb::DoEvents();
        Store({{"Version", version}, {"ListIndex", "2"}, {"Speed", "3"}});
        message::IniRead();
        EXPECT_EQ(message::DefaultMessageIndex, -1);
        EXPECT_EQ(Keys(), (std::vector<std::string>{"Version", "ListIndex", "Speed"}));
    }
}

// 40000 is above 32767, the most a 16-bit count can hold. Reading any of these counts therefore
// shows one overflow report naming the module and IniRead, then ends the process.
TEST_F(SettingsStore, AReadErrorIsReportedAndEndsTheProcess) {
    for (const char* key : {"NumberOfMessages", "DefaultScreenSaverMessage", "NumberOfRandomMessages"}) {
        SCOPED_TRACE(key);
        std::filesystem::remove(ini());
        vb::hooks::ResetEnded();
        vb::hooks::MsgBoxCalls().clear();
        Store({{key, "40000"}});
        EXPECT_THROW(message::IniRead(), vb::ProgramEnded);
        ASSERT_EQ(vb::hooks::MsgBoxCalls().size(), 1u);
        EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].title, "Vivezov - Error");
        EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].prompt,
                  "\"Overflow\"\r\n\r\nModule Name:  \tmessage\r\nProcedure Name:  \tIniRead\r\n\r\nAborting...");
        EXPECT_TRUE(vb::hooks::Ended());
    }
}

// Five single messages shrink to three and the random list empties. The keys for the dropped
// entries must go, while the rest keep their places.
TEST_F(SettingsStore, WritingLeavesNoStaleKeysWhenAListShrinks) {
    Store({{"Version", "2.5"}, {"RandomMessages", "0"}, {"NumberOfMessages", "5"}, {"Vivezov(1)", kSep + "1"},
           {"Vivezov(2)", kSep + "2"}, {"Vivezov(3)", kSep + "3"}, {"Vivezov(4)", kSep + "4"}, {"Vivezov(5)", kSep + "5"},
           {"NumberOfRandomMessages", "2"}, {"RandomMessage(1)", kSep + "r1"}, {"RandomMessage(2)", kSep + "r2"}});
    message::IniRead();
    // This first write appends the keys the read section lacked, which fixes the order that the
    // second write is checked against.
    message::IniWrite();  // the file now holds five with their Font keys
    auto& s = Dialog();
    for (vb::ComboBox* c : {&s.cboMessage}) {
        c->RemoveItem(4);
        // Removing index 4 first keeps index 0 valid, leaving the texts "2", "3" and "4".
        c->RemoveItem(0);
    }
    s.lstFontAttributes.RemoveItem(4);
    s.lstFontAttributes.RemoveItem(0);
    // A fractional size is written back exactly as given.
    s.lstFontAttributes.List(0, RecordOf("Arial", "31.5", "255"));
    s.cboMessageRandom.Clear();
    s.lstRandomFontAttributes.Clear();
    // Index 2 is the third entry, so it is stored as "3".
    message::DefaultMessageIndex = 2;
    message::PreventMouseBumps = vb::True;
    message::MessageDuration = 45;
    message::IniWrite();

    // Entries are written over the old ones where they stand; new keys go
    // to the end of the section.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"Version", "RandomMessages", "NumberOfMessages", "Vivezov(1)",
                                                "Vivezov(2)", "Vivezov(3)", "NumberOfRandomMessages",
                                                "PreventMouseBumps", "PWProtected", "DefaultScreenSaverMessage",
                                                "Vivezov(1) Font", "Vivezov(2) Font", "Vivezov(3) Font",
                                                "MessageDuration"}));
    EXPECT_EQ(Stored("NumberOfMessages"), "3");
    EXPECT_EQ(Stored("Vivezov(1)"), kSep + "2");
    EXPECT_EQ(Stored("Vivezov(1) Font"), RecordOf("Arial", "31.5", "255"));
    EXPECT_EQ(Stored("Vivezov(3)"), kSep + "4");
    // An emptied random list stores a count of 0, and none of its entries or Font keys remain.
    EXPECT_EQ(Stored("NumberOfRandomMessages"), "0");
    EXPECT_EQ(Stored("DefaultScreenSaverMessage"), "3");
    EXPECT_EQ(Stored("PreventMouseBumps"), "1");
    EXPECT_EQ(Stored("RandomMessages"), "0");
    EXPECT_EQ(Stored("MessageDuration"), "45");
    EXPECT_EQ(Stored("PWProtected"), "0");
    // The saved counts equal the counts just written; the failed-write tests rely on them.
    EXPECT_EQ(message::SavedMessageCount, 3);
    EXPECT_EQ(message::SavedRandomMessageCount, 0);
}

// Fills the scramble keys before any write, because this test calls IniRead and IniWrite without
// Main.
TEST_F(SettingsStore, AFreshWriteStoresKeysInTheirOrderAndThePasswordOnlyWhenKnown) {
    saver::FillScrambleKeys();
    message::IniRead();
    // Removing the file after reading makes every key new, so the section lists keys in the order
    // IniWrite writes them.
    std::filesystem::remove(ini());
    message::IniWrite();
    // A fresh section: each count ahead of its entries, as every earlier
    // version wrote it.
    std::vector<std::string> expected{"PreventMouseBumps", "RandomMessages", "PWProtected", "DefaultScreenSaverMessage",
                                      "Version", "NumberOfMessages"};
    for (int n = 1; n <= 4; ++n) {
        expected.push_back("Vivezov(" + std::to_string(n) + ")");
        expected.push_back("Vivezov(" + std::to_string(n) + ") Font");
    }
    expected.push_back("NumberOfRandomMessages");
    expected.push_back("MessageDuration");
    for (int n = 1; n <= 27; ++n) {
        expected.push_back("RandomMessage(" + std::to_string(n) + ")");
        expected.push_back("RandomMessage(" + std::to_string(n) + ") Font");
    }
    EXPECT_EQ(Keys(), expected);
    // The built-in texts go to the file with their leading character 170.
    EXPECT_EQ(Stored("Vivezov(2)"), kSep + message::BuiltInMessages()[1].text);
    // With no known password entry, nothing is written to the password file.
    EXPECT_EQ(Stored("Password.QLMSavers", "ScreenSaver"), "<missing>");

    saver::StoredPassword = "secret";
    saver::PasswordEntryKnown = true;
    message::IniWrite();
    // The password goes to another file and section, scrambled. The variable keeps the plain text,
    // and decrypting the stored value gives the plain text back.
    const std::string scrambled = Stored("Password.QLMSavers", "ScreenSaver");
    EXPECT_NE(scrambled, "<missing>");
    EXPECT_NE(scrambled, "secret");
    EXPECT_EQ(saver::StoredPassword, "secret");
    saver::StoredPassword = scrambled;
    saver::PasswordDecrypt();
    EXPECT_EQ(saver::StoredPassword, "secret");
}
