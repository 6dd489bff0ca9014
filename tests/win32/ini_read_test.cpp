/*
 * Checks how GetPrivateProfileStringA reads control.ini. A fixed file with comments, blank lines,
 * repeated keys, padded values and an over-long value is written once with each of three line
 * endings, and a table of lookups gives the expected buffer and count for each. get() seeds every
 * result with "junk" and a count of 0, so a call that left either untouched would show. Two
 * further tests expect the default back when there is no file, and when the path holds something
 * that cannot be read as one.
 */
#include <regex>

#include "TempWindir.h"
#include "platform/win32/Win32.h"

using namespace vb;

namespace {
// Keeps the returned count beside the buffer so each check can compare both.
struct Read {
    Long count;
    String buffer;
};

Read get(const String& section, const String& key, const String& def, Long size = 100) {
    // The "junk" seed makes an empty result prove the call cleared the buffer, rather than the
    // buffer having started empty.
    Read r{0, "junk"};
    // size is handed through as the buffer size, and the rows below expect text cut to size - 1
    // characters.
    r.count = GetPrivateProfileStringA(section, key, def, r.buffer, size, "control.ini");
    return r;
}

// 150 characters is longer than the size of 100 most rows use, so the Long key shows the cut to
// 99.
const String kLong(150, 'x');
// The Speed=1 line comes before any header, so it belongs to no section and no lookup in a named
// section may return 1.
const String kFile =
    "; family settings\r\n"
    "Speed=1\r\n"  // before any section: in no section
    "[Screen Saver.Deze]\r\n"
    "Speed=12\r\n"
    "  Mixed Case = hello  world \t\r\n"
    "Empty=\r\n"
    "Blanks= \t \r\n"
    "Long=" + kLong + "\r\n"
    ";Commented=1\r\n"
    "NoEquals\r\n"
    "Twice=first\r\n"
    "Twice=second\r\n"
    "\r\n"
    "[ Other ]\r\n"
    "Speed=99\r\n";
}  // namespace

class IniRead : public TempWindir, public ::testing::WithParamInterface<const char*> {};

TEST_P(IniRead, FollowsTheFileRules) {
    // Every "\r\n" in kFile becomes the parameter's ending, for example "\n" in the LF instance,
    // so the same rows run against each ending.
    WriteBytes(ini(), std::regex_replace(kFile, std::regex("\r\n"), GetParam()));
    struct Row {
        const char* what;
        String section, key, def;
        Long size;
        String buffer;
    };
    // Worked cases: Long with size 100 gives 99 'x' and a count of 99; the default "abcdefgh" with
    // size 5 gives "abcd" and 4; size 1 or 0 leaves room for nothing and gives "" and 0.
    const Row rows[] = {
        {"plain key", "Screen Saver.Deze", "Speed", "0", 100, "12"},
        {"case of section and key", "SCREEN saver.deze", "sPEED", "0", 100, "12"},
        {"blanks around key and value", "Screen Saver.Deze", "mixed case", "", 100, "hello  world"},
        {"missing key keeps the default as given", "Screen Saver.Deze", "Nope", " dflt ", 100, " dflt "},
        {"missing section", "Screen Saver.Meandrix", "Speed", "7", 100, "7"},
        {"empty value beats the default", "Screen Saver.Deze", "Empty", "dflt", 100, ""},
        {"value of blanks only", "Screen Saver.Deze", "Blanks", "dflt", 100, ""},
        {"value cut to Size - 1", "Screen Saver.Deze", "Long", "", 100, kLong.substr(0, 99)},
        {"default cut to Size - 1", "Screen Saver.Deze", "Nope", "abcdefgh", 5, "abcd"},
        {"Size 1 holds nothing", "Screen Saver.Deze", "Speed", "0", 1, ""},
        {"Size 0 holds nothing", "Screen Saver.Deze", "Speed", "0", 0, ""},
        {"comment is no key", "Screen Saver.Deze", "Commented", "d", 100, "d"},
        {"line without '=' is no key", "Screen Saver.Deze", "NoEquals", "d", 100, "d"},
        {"first of two copies", "Screen Saver.Deze", "Twice", "", 100, "first"},
        {"same key in another section", "other", "Speed", "0", 100, "99"},
        {"sections do not leak keys", "Other", "Empty", "d", 100, "d"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        Read got = get(r.section, r.key, r.def, r.size);
        EXPECT_EQ(got.buffer, r.buffer);
        // The count must match what is left in the buffer, so a cut value reports its cut length,
        // not the full one.
        EXPECT_EQ(got.count, static_cast<Long>(r.buffer.size()));
    }
}

// Names each instance after its ending, CRLF, LF or CR, in place of an index.
INSTANTIATE_TEST_SUITE_P(LineEndings, IniRead, ::testing::Values("\r\n", "\n", "\r"), [](const auto& info) {
    const std::string eol = info.param;
    return std::string(eol == "\r\n" ? "CRLF" : eol == "\n" ? "LF" : "CR");
});

// No file is written, so the whole default comes back, 7 characters.
TEST_F(TempWindir, MissingFileGivesTheDefault) {
    Read r = get("S", "K", "default");
    EXPECT_EQ(r.buffer, "default");
    EXPECT_EQ(r.count, 7);
}

// As root, permission bits stop no read, so only what fails for everyone
// is tried here.
TEST_F(TempWindir, UnreadableFileGivesTheDefault) {
    struct Row {
        const char* what;
        void (*make)(const std::filesystem::path& ini);
    };
    // Each row puts something other than a plain file at ini(): an empty directory, or a link
    // whose target is its own name, so following it loops.
    const Row rows[] = {
        {"a directory", [](const auto& ini) { std::filesystem::create_directory(ini); }},
        {"a link to itself", [](const auto& ini) { std::filesystem::create_symlink(ini.filename(), ini); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Removes the previous row's directory or link, which an empty directory and a link both
        // allow.
        std::filesystem::remove(ini());
        r.make(ini());
        Read got = get("S", "K", "default");
        EXPECT_EQ(got.buffer, "default");
        EXPECT_EQ(got.count, 7);
    }
}
