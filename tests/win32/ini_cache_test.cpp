// A run of key reads, or of writes that change nothing, reads the settings
// file once; every read still sees the file as it is at that moment,
// however it changed since the last.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "ChangesShow.h"
#include "TempWindir.h"
#include "WholeSeconds.h"
#include "platform/win32/Win32.h"
#include "platform/win32/detail/FileIdentity.h"

using namespace vb;
namespace fs = std::filesystem;

namespace {
String get(const String& key) {
    String buffer;
    GetPrivateProfileStringA("S", key, "dflt", buffer, 100, "control.ini");
    return buffer;
}

// Bytes this process has read through read(2) and its kin so far.
long long bytesRead() {
    std::ifstream io("/proc/self/io");
    std::string name;
    long long value = 0;
    while (io >> name >> value)
        if (name == "rchar:") return value;
    return -1;
}

// A file of about 200 KB whose keys K0..K99 hold their numbers.
std::string bigFile(const fs::path& ini) {
    std::string bytes = "[Other]\r\n";
    while (bytes.size() < 200000) bytes += "Filler" + std::to_string(bytes.size()) + "=some text of another program\r\n";
    bytes += "[S]\r\n";
    for (int i = 0; i < 100; ++i) bytes += "K" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    WriteBytes(ini, bytes);
    return bytes;
}

void setModified(const fs::path& p, timespec t) {
    const timespec times[2] = {t, t};
    ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
}
}  // namespace

TEST_F(TempWindir, ManyReadsAndUnchangedWritesReadTheFileOnce) {
    const auto size = static_cast<long long>(bigFile(ini()).size());
    ASSERT_GE(bytesRead(), 0);
    WaitUntilChangesShow(ini());

    long long before = bytesRead();
    for (int i = 0; i < 100; ++i) ASSERT_EQ(get("K" + std::to_string(i)), std::to_string(i));
    EXPECT_LT(bytesRead() - before, 2 * size);

    before = bytesRead();
    for (int i = 0; i < 100; ++i)
        ASSERT_NE(WritePrivateProfileStringA("S", "K" + std::to_string(i), std::to_string(i), "control.ini"), 0);
    EXPECT_LT(bytesRead() - before, size);
}

TEST_F(TempWindir, EveryReadSeesTheFileAsItIsNow) {
    const timespec longAgo{1000000000, 0};
    struct Row {
        const char* what;
        std::function<void(const fs::path&)> change;
        String expected;
    };
    const Row rows[] = {
        {"edited in place at once, same size", [](const fs::path& p) { WriteBytes(p, "[S]\r\nK=new\r\n"); }, "new"},
        {"replaced by a rename, same size and time",
         [&](const fs::path& p) {
             WriteBytes(p.parent_path() / "other", "[S]\r\nK=new\r\n");
             setModified(p.parent_path() / "other", longAgo);
             fs::rename(p.parent_path() / "other", p);
         },
         "new"},
        {"deleted and made again, same size and time (the inode number comes back)",
         [&](const fs::path& p) {
             fs::remove(p);
             WriteBytes(p, "[S]\r\nK=new\r\n");
             setModified(p, longAgo);
         },
         "new"},
        {"written by another process",
         [](const fs::path&) {
             const pid_t pid = fork();
             if (pid == 0) _exit(WritePrivateProfileStringA("S", "K", "new", "control.ini") != 0 ? 0 : 1);
             int status = 1;
             waitpid(pid, &status, 0);
             ASSERT_EQ(status, 0);
         },
         "new"},
        {"grown", [](const fs::path& p) { std::ofstream(p, std::ios::app) << "L=1\r\n"; }, "old"},
        {"emptied", [](const fs::path& p) { WriteBytes(p, ""); }, "dflt"},
        {"deleted", [](const fs::path& p) { fs::remove(p); }, "dflt"},
        {"a directory now", [](const fs::path& p) {
             fs::remove(p);
             fs::create_directory(p);
         },
         "dflt"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        fs::remove_all(ini());
        WriteBytes(ini(), "[S]\r\nK=old\r\n");
        setModified(ini(), longAgo);
        WaitUntilChangesShow(ini());  // so that the state read is one the cache keeps
        ASSERT_EQ(get("K"), "old");
        r.change(ini());
        EXPECT_EQ(get("K"), r.expected);
        fs::remove_all(ini());
    }
}

// What a write leaves for the next read: its own value once the file holds
// it, and the file's when it could not be stored.
TEST_F(TempWindir, WritesKeepTheCacheTrueToTheFile) {
    WriteBytes(ini(), "[S]\r\nK=old\r\n");
    ASSERT_EQ(get("K"), "old");
    for (int i = 0; i < 20; ++i) {
        const String digit = std::to_string(i % 10);
        ASSERT_NE(WritePrivateProfileStringA("S", "K", "v" + digit, "control.ini"), 0);
        ASSERT_EQ(get("K"), "v" + digit);
        // Another program's edit in place, of the same size, at once: most
        // often within the same tick of the clock that stamps the file.
        WriteBytes(ini(), "[S]\r\nK=x" + digit + "\r\n");
        ASSERT_EQ(get("K"), "x" + digit) << i;
    }
    fs::permissions(ini(), fs::perms(0444));
    EXPECT_EQ(WritePrivateProfileStringA("S", "K", "lost", "control.ini"), 0);
    EXPECT_EQ(get("K"), "x9");
}

// Changes that leave the file's identity as it was (one size, the times of
// one second, an inode number used again) are still seen: by the next read,
// and by the next write, which must not store a copy of the file before
// them.
TEST_F(TempWindir, SameSecondChangesAreSeenByReadsAndWrites) {
    WholeSecondTimes coarse;
    struct Row {
        const char* what;
        std::function<void(const fs::path&)> change;
    };
    const Row rows[] = {
        {"edited in place", [](const fs::path& p) { WriteBytes(p, "[S]\r\nK=new\r\n"); }},
        {"replaced by a rename",
         [](const fs::path& p) {
             WriteBytes(p.parent_path() / "other", "[S]\r\nK=new\r\n");
             fs::rename(p.parent_path() / "other", p);
         }},
        {"deleted and made again",
         [](const fs::path& p) {
             fs::remove(p);
             WriteBytes(p, "[S]\r\nK=new\r\n");
         }},
        {"written twice by another process",
         [](const fs::path&) {
             const pid_t pid = fork();
             if (pid == 0)
                 _exit(WritePrivateProfileStringA("S", "K", "ne1", "control.ini") != 0 &&
                               WritePrivateProfileStringA("S", "K", "new", "control.ini") != 0
                           ? 0
                           : 1);
             int status = 1;
             waitpid(pid, &status, 0);
             ASSERT_EQ(status, 0);
         }},
    };
    for (const auto& r : rows)
        for (const bool byWrite : {false, true}) {
            SCOPED_TRACE(std::string(r.what) + (byWrite ? ", then a write" : ", then a read"));
            fs::remove_all(ini());
            WriteBytes(ini(), "[S]\r\nK=old\r\n");
            ASSERT_EQ(get("K"), "old");
            r.change(ini());
            if (byWrite) {
                ASSERT_NE(WritePrivateProfileStringA("S", "L", "1", "control.ini"), 0);
                EXPECT_EQ(ReadBytes(ini()), "[S]\r\nK=new\r\nL=1\r\n");
            } else {
                EXPECT_EQ(get("K"), "new");
            }
        }
}

// While the file's times cannot show a later change, each use of the copy
// reads the file to compare, and takes what changed; a kernel that stamps every change apart never
// lets the times fall short, so a file system that keeps whole seconds
// stands in, and the bytes read tell whether the copy was confirmed.
TEST_F(TempWindir, CopyTheTimesCannotVouchForIsConfirmedByContent) {
    WholeSecondTimes coarse;
    const auto size = static_cast<long long>(bigFile(ini()).size());
    ASSERT_EQ(get("K1"), "1");
    for (int i = 2; i < 5; ++i) {
        const long long before = bytesRead();
        ASSERT_EQ(get("K" + std::to_string(i)), std::to_string(i));
        EXPECT_GE(bytesRead() - before, size) << i;
    }
    // An edit of one size far into the file is read, and so is all before it.
    std::string bytes = ReadBytes(ini());
    bytes.replace(bytes.find("K1=1\r\n"), 6, "K1=x\r\n");
    WriteBytes(ini(), bytes);
    String first;
    GetPrivateProfileStringA("Other", "Filler9", "", first, 100, "control.ini");
    EXPECT_EQ(first, "some text of another program");
    EXPECT_EQ(get("K1"), "x");
}

// The moment from which a file's times show any change is one step of
// their resolution past its last change, a resolution its own digits bound.
TEST(FileIdentity, ChangesShowOneResolutionStepAfterTheLastChange) {
    struct Row {
        const char* what;
        timespec changed, from;
    };
    const Row rows[] = {
        {"nanoseconds", {100, 123456789}, {100, 123456790}},
        {"nanoseconds that happen to end in zeros", {100, 123450000}, {100, 123460000}},
        {"hundredths of a second", {100, 120000000}, {100, 130000000}},
        {"the last step of a second", {100, 999999990}, {101, 0}},
        {"whole seconds, or two of them", {100, 0}, {102, 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        vb::detail::FileIdentity id;
        id.changedSeconds = r.changed.tv_sec;
        id.changedNanoseconds = r.changed.tv_nsec;
        const timespec from = vb::detail::ChangesShowFrom(id);
        EXPECT_EQ(from.tv_sec, r.from.tv_sec);
        EXPECT_EQ(from.tv_nsec, r.from.tv_nsec);
    }
}
