// Files as users and other programs leave them: every line end, a
// byte-order mark, no final line end, NUL bytes. Each is read right and
// comes back from a write with only the changed lines changed.
#include "TempWindir.h"
#include "platform/win32/Win32.h"

using namespace vb;
using namespace std::string_literals;

// Each row writes its bytes raw, reads them, makes three writes and compares the whole file. In
// the LF row, Speed=3 becomes Speed=5, Extra=x follows it, and [New] is added after a blank line,
// all ending in LF. In the lone-CR row, the changed Speed line keeps its own CR while the new
// Extra line gets CR LF.
TEST_F(TempWindir, EveryFileShapeReadsAndWritesInPlace) {
    struct Row {
        const char* what;
        std::string before, after;
    };
    // after: Speed changed to 5, a new key Extra in the same section, a new
    // section [New] at the end.
    const Row rows[] = {
        {"LF", "[Screen Saver.Rodove]\nSpeed=3\n[Other]\nKeep=1\n",
         "[Screen Saver.Rodove]\nSpeed=5\nExtra=x\n[Other]\nKeep=1\n\n[New]\nK=v\n"},
        {"CR LF", "[Screen Saver.Rodove]\r\nSpeed=3\r\n[Other]\r\nKeep=1\r\n",
         "[Screen Saver.Rodove]\r\nSpeed=5\r\nExtra=x\r\n[Other]\r\nKeep=1\r\n\r\n[New]\r\nK=v\r\n"},
        {"CR only", "[Screen Saver.Rodove]\rSpeed=3\r[Other]\rKeep=1\r",
         "[Screen Saver.Rodove]\rSpeed=5\rExtra=x\r[Other]\rKeep=1\r\r[New]\rK=v\r"},
        {"lone CR in a CR LF file", "[Screen Saver.Rodove]\r\nSpeed=3\r[Other]\r\nKeep=1\r\n",
         "[Screen Saver.Rodove]\r\nSpeed=5\rExtra=x\r\n[Other]\r\nKeep=1\r\n\r\n[New]\r\nK=v\r\n"},
        {"CR before CR LF", "[Screen Saver.Rodove]\r\r\nSpeed=3\r\n[Other]\r\nKeep=1\r\n",
         "[Screen Saver.Rodove]\r\r\nSpeed=5\r\nExtra=x\r\n[Other]\r\nKeep=1\r\n\r\n[New]\r\nK=v\r\n"},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF[Screen Saver.Rodove]\r\nSpeed=3\r\n[Other]\r\nKeep=1\r\n",
         "\xEF\xBB\xBF[Screen Saver.Rodove]\r\nSpeed=5\r\nExtra=x\r\n[Other]\r\nKeep=1\r\n\r\n[New]\r\nK=v\r\n"},
        {"no final line end", "[Screen Saver.Rodove]\r\nSpeed=3\r\n[Other]\r\nKeep=1",
         "[Screen Saver.Rodove]\r\nSpeed=5\r\nExtra=x\r\n[Other]\r\nKeep=1\r\n\r\n[New]\r\nK=v\r\n"},
        {"CR only, no final line end", "[Screen Saver.Rodove]\rSpeed=3\r[Other]\rKeep=1",
         "[Screen Saver.Rodove]\rSpeed=5\rExtra=x\r[Other]\rKeep=1\r\r[New]\rK=v\r"},
        {"NUL bytes", "[Screen Saver.Rodove]\r\nSpeed=3\r\nBin=a\0b\r\n;\0\r\n[Other]\r\nKeep=1\r\n"s,
         "[Screen Saver.Rodove]\r\nSpeed=5\r\nBin=a\0b\r\nExtra=x\r\n;\0\r\n[Other]\r\nKeep=1\r\n\r\n[New]\r\nK=v\r\n"s},
    };
    // "<missing>" tells an absent key from an empty value. The count is not checked here.
    auto get = [](const String& section, const String& key) {
        String buffer;
        GetPrivateProfileStringA(section, key, "<missing>", buffer, 100, "control.ini");
        return buffer;
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        WriteBytes(ini(), r.before);
        EXPECT_EQ(get("Screen Saver.Rodove", "Speed"), "3");
        // Keep exists only in [Other], so this shows that each line ending still marks where
        // [Screen Saver.Rodove] stops.
        EXPECT_EQ(get("Screen Saver.Rodove", "Keep"), "<missing>");
        EXPECT_EQ(get("Other", "Keep"), "1");
        // A zero return counts as a failed write.
        EXPECT_NE(WritePrivateProfileStringA("Screen Saver.Rodove", "Speed", "5", "control.ini"), 0);
        EXPECT_NE(WritePrivateProfileStringA("Screen Saver.Rodove", "Extra", "x", "control.ini"), 0);
        EXPECT_NE(WritePrivateProfileStringA("New", "K", "v", "control.ini"), 0);
        // The comparison is byte for byte, so the mark, the NUL bytes and every untouched line's
        // own ending must come back exactly. The NUL rows use the s suffix so their strings keep
        // the bytes after each \0.
        EXPECT_EQ(ReadBytes(ini()), r.after);
        // Reading again after the writes shows the rewritten file still parses.
        EXPECT_EQ(get("Screen Saver.Rodove", "Speed"), "5");
        EXPECT_EQ(get("Other", "Keep"), "1");
    }
}

// A file holding only the three mark bytes gets its first section right after them, with no blank
// line before it and with CR LF endings, as a new file would.
TEST_F(TempWindir, ByteOrderMarkAloneIsAnEmptyFile) {
    WriteBytes(ini(), "\xEF\xBB\xBF");
    EXPECT_NE(WritePrivateProfileStringA("S", "K", "v", "control.ini"), 0);
    EXPECT_EQ(ReadBytes(ini()), "\xEF\xBB\xBF[S]\r\nK=v\r\n");
}
