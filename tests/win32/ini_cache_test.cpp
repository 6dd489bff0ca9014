// A run of key reads, or of writes that change nothing, reads the settings
// file once; every read still sees the file as it is at that moment,
// however it changed since the last.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "TempWindir.h"
#include "platform/win32/Win32.h"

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

// Waits until the clock that stamps files has moved past the file's last
// change, after which no edit can leave its identity as it was.
void waitPastLastChange(const fs::path& p) {
    struct stat st {};
    ASSERT_EQ(stat(p.c_str(), &st), 0);
    for (;;) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME_COARSE, &now);
        if (now.tv_sec > st.st_ctim.tv_sec || (now.tv_sec == st.st_ctim.tv_sec && now.tv_nsec > st.st_ctim.tv_nsec))
            return;
        usleep(1000);
    }
}

void setModified(const fs::path& p, timespec t) {
    const timespec times[2] = {t, t};
    ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
}
}  // namespace

TEST_F(TempWindir, ManyReadsAndUnchangedWritesReadTheFileOnce) {
    const auto size = static_cast<long long>(bigFile(ini()).size());
    ASSERT_GE(bytesRead(), 0);
    waitPastLastChange(ini());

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
        waitPastLastChange(ini());  // so that the state read is one the cache keeps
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

// Many file systems stamp changes with a clock that ticks every few
// milliseconds, so two edits in place of the same size within one tick
// leave the file's identity as it was. The second must still be read.
// (Kernels that stamp a change finely once its time was looked at never
// show the case; there the test has nothing to check.)
TEST_F(TempWindir, EditsInPlaceWithinOneTickAreSeen) {
    auto changed = [&] {
        struct stat st {};
        stat(ini().c_str(), &st);
        return st.st_ctim;
    };
    int sameTick = 0;
    for (int i = 0; i < 300 && sameTick < 20; ++i) {
        const String a = std::to_string(i % 10), b = std::to_string((i + 1) % 10);
        WriteBytes(ini(), "[S]\r\nK=" + a + "\r\n");
        const timespec first = changed();
        ASSERT_EQ(get("K"), a);
        WriteBytes(ini(), "[S]\r\nK=" + b + "\r\n");
        const timespec second = changed();
        ASSERT_EQ(get("K"), b) << i;
        if (first.tv_sec == second.tv_sec && first.tv_nsec == second.tv_nsec) ++sameTick;
    }
    if (sameTick == 0) GTEST_SKIP() << "this file system stamps every change apart";
}
