#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>

#include "ChangesShow.h"
#include "InChild.h"
#include "TempWindir.h"
#include "platform/win32/Win32.h"

using namespace vb;

namespace {
Long write(const String& value) { return WritePrivateProfileStringA("S", "K", value, "control.ini"); }
String get() {
    String buffer;
    GetPrivateProfileStringA("S", "K", "dflt", buffer, 100, "control.ini");
    return buffer;
}

std::vector<std::string> names(const std::filesystem::path& dir) {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(dir)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}
const std::vector<std::string> kFileAndLock = {".control.ini.lock", "control.ini"};

// Caps the size of any file the process writes, so that a write fails part
// way even for root, whom permission bits do not stop.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit lim = old_;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    sighandler_t oldHandler_;
};
}  // namespace

// A full disk or a quota, stood in for by a cap on the size of the files the
// writer may write (in a child of its own, so that the cap and the cache it
// leaves stay there).
TEST_F(TempWindir, FailedWriteLeavesTheOldFileWhole) {
    const String before = "[S]\r\nK=old\r\n";
    WriteBytes(ini(), before);
    // The cache takes its copy of the file on trust from here, so what the
    // write leaves in it is what the next read gets.
    WaitUntilChangesShow(ini());
    // 1: the first read was wrong; 2: the write did not fail; 3: the read
    // after it gave what the write could not store.
    EXPECT_EQ(InChild([&] {
                  if (get() != "old") return 1;
                  FileSizeLimit limit(before.size());
                  if (write(String(200, 'v')) != 0) return 2;
                  return get() == "old" ? 0 : 3;
              }),
              0);
    EXPECT_EQ(ReadBytes(ini()), before);
    EXPECT_EQ(names(dir_), kFileAndLock);  // no temporary left behind
    EXPECT_EQ(get(), "old");               // nor is the lost value read here
}

TEST_F(TempWindir, ReplacementKeepsTheFileMode) {
    WriteBytes(ini(), "[S]\r\nK=old\r\n");
    std::filesystem::permissions(ini(), std::filesystem::perms(0640));
    ASSERT_NE(write("new"), 0);
    EXPECT_EQ(std::filesystem::status(ini()).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(names(dir_), kFileAndLock);
}

TEST_F(TempWindir, TargetThatIsADirectoryIsAnError) {
    std::filesystem::create_directory(ini());
    EXPECT_EQ(write("v"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(ini()));
}

TEST_F(TempWindir, WindowsDirectoryThatCannotExistIsAnError) {
    WriteBytes(dir_ / "plain", "not a directory");
    EnvVar windir("WINDIR", (dir_ / "plain" / "windows").c_str());
    EXPECT_EQ(write("v"), 0);
    String buffer;
    EXPECT_EQ(GetPrivateProfileStringA("S", "K", "dflt", buffer, 100, "control.ini"), 4);
    EXPECT_EQ(buffer, "dflt");
    EXPECT_EQ(ReadBytes(dir_ / "plain"), "not a directory");
}
