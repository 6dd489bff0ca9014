// Writers that meet: another process writing at the same time, a linked
// settings file, temporaries left by a writer that died.
#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "TempWindir.h"
#include "WholeSeconds.h"
#include "platform/win32/Win32.h"

using namespace vb;

namespace {
String get(const String& section, const String& key, const String& file = "control.ini") {
    String buffer;
    GetPrivateProfileStringA(section, key, "<missing>", buffer, 100, file);
    return buffer;
}

bool isLink(const std::filesystem::path& p) { return std::filesystem::is_symlink(std::filesystem::symlink_status(p)); }
}  // namespace

// A dialog's OK and a saver recording its error write the same file at the
// same time; each write is a read-modify-replace, and neither may undo the
// other's: not when the file grows with each, and not when every edit keeps
// its size on a file system whose times and inode numbers cannot tell the
// states apart.
TEST_F(TempWindir, TwoProcessesWritingDifferentKeysLoseNothing) {
    constexpr int kWrites = 100;
    auto writeAll = [](const char* prefix) {
        int failed = 0;
        for (int i = 0; i < kWrites; ++i)
            if (WritePrivateProfileStringA("S", prefix + std::to_string(i), "1", "control.ini") == 0) ++failed;
        return failed;
    };
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "edits of one size, whole-second times" : "new keys");
        std::filesystem::remove(ini());
        std::optional<WholeSecondTimes> coarse;
        if (inPlace) {
            coarse.emplace();
            std::string bytes = "[S]\r\n";
            for (const char* prefix : {"Parent", "Child"})
                for (int i = 0; i < kWrites; ++i) bytes += prefix + std::to_string(i) + "=0\r\n";
            WriteBytes(ini(), bytes);
        }
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            char c;
            ::close(go[1]);
            const bool started = ::read(go[0], &c, 1) == 1;
            _exit(started && writeAll("Child") == 0 ? 0 : 1);
        }
        ::close(go[0]);
        ASSERT_EQ(::write(go[1], "x", 1), 1);  // both start together
        ::close(go[1]);
        EXPECT_EQ(writeAll("Parent"), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);

        int lost = 0;
        for (const char* prefix : {"Parent", "Child"})
            for (int i = 0; i < kWrites; ++i)
                if (get("S", prefix + std::to_string(i)) != "1") ++lost;
        EXPECT_EQ(lost, 0);
    }
}

TEST_F(TempWindir, LinkedFileIsWrittenThroughToItsTarget) {
    const auto windir = dir_ / "windows";
    EnvVar windirVar("WINDIR", windir.c_str());
    const auto link = windir / "control.ini";
    struct Row {
        const char* what;
        const char* linkText;  // nullptr: the target's absolute path
        const char* target;    // below the test's directory
        bool targetExists;
        const char* secondLink = nullptr;  // below the test's directory, pointing at the target
    };
    const Row rows[] = {
        {"absolute link", nullptr, "elsewhere/real.ini", true},
        {"relative link down", "sub/real.ini", "windows/sub/real.ini", true},
        {"relative link up and over", "../elsewhere/real.ini", "elsewhere/real.ini", true},
        {"link to a link", "../elsewhere/second", "elsewhere/real.ini", true, "elsewhere/second"},
        {"link to a file not there yet", "../elsewhere/real.ini", "elsewhere/real.ini", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        for (const char* d : {"windows", "elsewhere"}) std::filesystem::remove_all(dir_ / d);
        const auto target = dir_ / r.target;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::create_directories(windir);
        if (r.targetExists) WriteBytes(target, "[S]\r\nOld=1\r\n");
        if (r.secondLink) std::filesystem::create_symlink("real.ini", dir_ / r.secondLink);
        std::filesystem::create_symlink(r.linkText ? std::filesystem::path(r.linkText) : target, link);

        ASSERT_NE(WritePrivateProfileStringA("S", "K", "v", "control.ini"), 0);
        EXPECT_TRUE(isLink(link));
        EXPECT_EQ(ReadBytes(target), r.targetExists ? "[S]\r\nOld=1\r\nK=v\r\n" : "[S]\r\nK=v\r\n");
        EXPECT_EQ(get("S", "K"), "v");
        // The temporary was made, and renamed, in the target's directory.
        for (const auto& e : std::filesystem::directory_iterator(target.parent_path())) {
            const auto name = e.path().filename();
            EXPECT_TRUE(name == "real.ini" || name == ".real.ini.lock" || isLink(e.path())) << e.path();
        }
    }
}

TEST_F(TempWindir, LinkLoopIsAnError) {
    std::filesystem::create_symlink("control.ini", ini());
    EXPECT_EQ(WritePrivateProfileStringA("S", "K", "v", "control.ini"), 0);
    EXPECT_TRUE(isLink(ini()));
}

// A writer killed between making its temporary and the rename leaves the
// temporary behind; the next write clears such leftovers, and nothing that
// might be anyone else's: a file that merely looks like one (a backup, the
// old naming), one another writer holds, one linked elsewhere too, one of
// another user, anything but a plain file.
TEST_F(TempWindir, StaleTemporariesGoAndNothingElse) {
    WriteBytes(ini(), "[S]\r\nK=old\r\n");
    const std::string ours = ".control.ini.being-written.";
    const std::string stale[] = {ours + "AbC123", ours + "000000"};
    const std::string kept[] = {".control.ini.backup", ".control.ini.2024v1", ".control.ini.AbC123",
                                ours + "AbC1234", ours + "AbC12", ours + "AbC-12", "control.ini.being-written.AbC123",
                                ".other.ini.being-written.AbC123", ours + "Held12", ours + "Linked", "hard link",
                                ours + "Others"};
    for (const auto& n : stale) WriteBytes(dir_ / n, "[S]\r\nK=half");
    for (const auto& n : kept)
        if (n != "hard link") WriteBytes(dir_ / n, "keep");
    std::filesystem::create_hard_link(dir_ / (ours + "Linked"), dir_ / "hard link");
    std::filesystem::create_directory(dir_ / (ours + "Dir123"));
    std::filesystem::create_symlink("control.ini", dir_ / (ours + "Lnk123"));
    // Only root can give a file away; for anyone else the file stays his own
    // and goes as a leftover would.
    const bool othersApart = geteuid() != 65534 && ::chown((dir_ / (ours + "Others")).c_str(), 65534, 65534) == 0;
    // A live writer holds its temporary locked.
    const int held = ::open((dir_ / (ours + "Held12")).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    ASSERT_NE(WritePrivateProfileStringA("S", "K", "new", "control.ini"), 0);
    ::close(held);
    for (const auto& n : stale) EXPECT_FALSE(std::filesystem::exists(dir_ / n)) << n;
    for (const auto& n : kept) {
        if (othersApart || n != ours + "Others") {
            EXPECT_EQ(ReadBytes(dir_ / n), "keep") << n;
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / (ours + "Dir123")));
    EXPECT_TRUE(isLink(dir_ / (ours + "Lnk123")));
    EXPECT_EQ(ReadBytes(ini()), "[S]\r\nK=new\r\n");
}
