/*
 * Checks WritePrivateProfileStringA on control.ini. A table of starting files and single writes
 * compares each result byte for byte; a round trip through GetPrivateProfileStringA covers high
 * bytes, empty text and padding; and a second table lists section, key and value texts that must
 * be refused, leaving the file as it was. IniWrite's write() passes the value as an optional,
 * where an empty one deletes the key.
 */
#include "TempWindir.h"
#include "platform/win32/Win32.h"

using namespace vb;

namespace {
// kNoFile and kDelete are the same nullopt. The two names only tell which meaning a row's empty
// optional has: no file before or after, or deletion as the value.
constexpr auto kNoFile = std::nullopt;
constexpr auto kDelete = std::nullopt;
}  // namespace

class IniWrite : public TempWindir {
protected:
    Long write(const String& section, const String& key, const std::optional<String>& value) {
        return WritePrivateProfileStringA(section, key, value, "control.ini");
    }
};

TEST_F(IniWrite, ChangesOnlyTheLinesItMust) {
    struct Row {
        const char* what;
        std::optional<String> before;
        String section, key;
        std::optional<String> value;
        std::optional<String> after;
    };
    // The new key goes after the section's last key, not at the section's end: N=v lands after A=1
    // and before the comment and blank line, which stay ahead of [T]. A replaced line keeps the
    // file's spelling of the key but loses the blanks around it.
    const Row rows[] = {
        {"new file is CR LF", kNoFile, "S", "K", "V", "[S]\r\nK=V\r\n"},
        {"replace keeps every other line", "; c\r\n[S]\r\nA=1\r\nK=old\r\nB=2\r\n\r\n[T]\r\nK=x\r\n", "S", "K", "new",
         "; c\r\n[S]\r\nA=1\r\nK=new\r\nB=2\r\n\r\n[T]\r\nK=x\r\n"},
        {"replace matches without case, keeps the file's spelling", "[Sec]\r\n  Key = old \r\n", "SEC", "KEY", "v",
         "[Sec]\r\nKey=v\r\n"},
        {"new key after the section's last key", "[S]\r\nA=1\r\n; note\r\n\r\n[T]\r\nB=2\r\n", "s", "N", "v",
         "[S]\r\nA=1\r\nN=v\r\n; note\r\n\r\n[T]\r\nB=2\r\n"},
        {"new key in an empty section", "[S]\r\n\r\n[T]\r\n", "S", "N", "v", "[S]\r\nN=v\r\n\r\n[T]\r\n"},
        {"new section at the end", "[S]\r\nA=1\r\n", "New", "K", "v", "[S]\r\nA=1\r\n\r\n[New]\r\nK=v\r\n"},
        {"LF file stays LF", "[S]\nA=1\n\n[T]\n", "S", "K", "v", "[S]\nA=1\nK=v\n\n[T]\n"},
        {"LF file, new section", "[S]\nA=1\n", "T", "K", "v", "[S]\nA=1\n\n[T]\nK=v\n"},
        {"mixed endings kept per line", "[S]\nA=1\r\n[T]\r\n", "S", "A", "2", "[S]\nA=2\r\n[T]\r\n"},
        {"no final line break", "[S]\r\nA=1", "S", "K", "v", "[S]\r\nA=1\r\nK=v\r\n"},
        {"empty text stores Key=", "[S]\r\nK=old\r\n", "S", "K", "", "[S]\r\nK=\r\n"},
        {"no value deletes the key", "[S]\r\nA=1\r\nk = x\r\nB=2\r\n", "s", "K", kDelete, "[S]\r\nA=1\r\nB=2\r\n"},
        {"deleting takes every copy", "[S]\r\nK=1\r\nK=2\r\n[T]\r\nK=3\r\n", "S", "K", kDelete, "[S]\r\n[T]\r\nK=3\r\n"},
        {"deleting a missing key changes nothing", "[S]\nA=1", "S", "K", kDelete, "[S]\nA=1"},
        {"deleting in a missing file makes none", kNoFile, "S", "K", kDelete, kNoFile},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Every row starts without a file, so the kNoFile rows truly see none.
        std::filesystem::remove(ini());
        if (r.before) WriteBytes(ini(), *r.before);
        // Every row counts as success, including deleting a missing key or deleting in a missing
        // file.
        EXPECT_NE(write(r.section, r.key, r.value), 0);
        // after's presence decides whether the file must exist, so the last row shows a delete
        // never creates one.
        ASSERT_EQ(std::filesystem::exists(ini()), r.after.has_value());
        if (r.after) {
            EXPECT_EQ(ReadBytes(ini()), *r.after);
        }
    }
}

TEST_F(IniWrite, WhatIsWrittenReadsBack) {
    String high;
    // Bytes 161 to 176 and two more, all above 127, test that such bytes are stored as they are.
    for (int c = 161; c <= 176; ++c) high += static_cast<char>(c);
    high += "\xA9\xAA";
    const String values[] = {high, "", "  padded  "};
    // Padding around a value is trimmed on read, so "  padded  " reads back as "padded" with a
    // count of 6.
    const String expected[] = {high, "", "padded"};
    for (size_t i = 0; i < std::size(values); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(write("ScreenSaver", "Password.QLMSavers", values[i]), 0);
        String buffer;
        // A buffer of 500 is far larger than any value here, so nothing is cut.
        Long n = GetPrivateProfileStringA("ScreenSaver", "Password.QLMSavers", "dflt", buffer, 500, "control.ini");
        EXPECT_EQ(buffer, expected[i]);
        EXPECT_EQ(n, static_cast<Long>(expected[i].size()));
    }
    // The high bytes went to the file one byte each, not as UTF-8.
    ASSERT_NE(write("ScreenSaver", "Password.QLMSavers", high), 0);
    EXPECT_EQ(ReadBytes(ini()), "[ScreenSaver]\r\nPassword.QLMSavers=" + high + "\r\n");
}

// Each row would split a line, start a new line or header, or hide the key. write must return 0
// and leave before untouched.
TEST_F(IniWrite, RefusesWhatWouldChangeTheFileStructure) {
    const String before = "[S]\r\nK=1\r\n";
    WriteBytes(ini(), before);
    struct Row {
        const char* what;
        String section, key;
        std::optional<String> value;
    };
    const Row rows[] = {
        {"CR LF in the value", "S", "K", "a\r\n[X]"}, {"LF in the value", "S", "K", "a\nb"},
        {"CR in the value", "S", "K", "a\rb"},        {"LF in the key", "S", "K\nB", "1"},
        {"CR in the section", "S\r", "K", "1"},       {"LF in the section, deleting", "S\n", "K", std::nullopt},
        {"empty key", "S", " ", "1"},                 {"'=' in the key", "S", "K=2", "1"},
        {"key that is a comment", "S", ";K", "1"},    {"key that is a header", "S", "[K]", "1"},
        {"']' in the section", "S]x", "K", "1"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(write(r.section, r.key, r.value), 0);
        EXPECT_EQ(ReadBytes(ini()), before);
    }
}
