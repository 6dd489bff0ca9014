#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>

#include "TempWindir.h"
#include "platform/win32/Win32.h"

using namespace vb;

namespace {
Long write(const String& value) { return WritePrivateProfileStringA("S", "K", value, "control.ini"); }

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

TEST_F(TempWindir, FailedWriteLeavesTheOldFileWhole) {
    const String before = "[S]\r\nK=old\r\n";
    WriteBytes(ini(), before);
    {
        FileSizeLimit limit(before.size());
        EXPECT_EQ(write(String(200, 'v')), 0);
    }
    EXPECT_EQ(ReadBytes(ini()), before);
    EXPECT_EQ(names(dir_), kFileAndLock);  // no temporary left behind
    String buffer;
    GetPrivateProfileStringA("S", "K", "dflt", buffer, 100, "control.ini");
    EXPECT_EQ(buffer, "old");  // what the write could not store is not read back either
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
