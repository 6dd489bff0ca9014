// Something other than a plain, writable file where the settings file or
// its lock file should be: a FIFO, a socket, a device, a link planted by
// someone else, a file the user may not write. Reads give the defaults,
// writes fail and leave it as it was, and nothing hangs.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "InChild.h"
#include "TempWindir.h"
#include "platform/win32/Win32.h"

using namespace vb;
namespace fs = std::filesystem;

namespace {
String get(const String& key = "K") {
    String buffer;
    GetPrivateProfileStringA("S", key, "dflt", buffer, 100, "control.ini");
    return buffer;
}
Long write(const String& value) { return WritePrivateProfileStringA("S", "K", value, "control.ini"); }

void makeFifo(const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0666), 0); }

void makeSocket(const fs::path& p) {
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    ASSERT_LT(p.string().size(), sizeof addr.sun_path);
    p.string().copy(addr.sun_path, sizeof addr.sun_path - 1);
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    close(s);  // the socket file stays
}

fs::file_type typeOf(const fs::path& p) { return fs::symlink_status(p).type(); }

// Whether process `pid` waits for a lock on the file with inode `inode`, as
// the kernel lists it: "1: -> FLOCK ADVISORY WRITE <pid> <dev>:<inode> ...".
bool waitsForLock(pid_t pid, ino_t inode) {
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, arrow, kind, advisory, access, owner, file;
        fields >> number >> arrow >> kind >> advisory >> access >> owner >> file;
        if (arrow == "->" && owner == std::to_string(pid) && file.ends_with(":" + std::to_string(inode))) return true;
    }
    return false;
}
}  // namespace

TEST_F(TempWindir, SpecialFileInPlaceOfTheSettingsFileReadsAsUnreadable) {
    struct Row {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Row rows[] = {
        {"FIFO", makeFifo},
        {"socket", makeSocket},
        {"directory", [](const fs::path& p) { fs::create_directory(p); }},
        {"link to a FIFO", [this](const fs::path& p) {
             makeFifo(dir_ / "fifo");
             fs::create_symlink("fifo", p);
         }},
        {"link to a character device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        r.make(ini());
        const auto type = typeOf(ini());
        // 1: the read gave the default; 2: and the write failed.
        EXPECT_EQ(InChild([] { return get() != "dflt" ? 1 : write("v") != 0 ? 2 : 0; }), 0);
        EXPECT_EQ(typeOf(ini()), type);
    }
}

// A file the user may not write stays as it is, even where the directory
// would let a rename replace it. Root passes every access check, so a mode
// that lets nobody write is read-only for root as well.
TEST_F(TempWindir, ReadOnlySettingsFileIsNotReplaced) {
    const String before = "[S]\r\nK=old\r\n";
    struct Row {
        const char* what;
        fs::perms mode;
        std::optional<String> value;
        bool asOtherUser = false;
    };
    const Row rows[] = {
        {"mode 0444, new value", fs::perms(0444), "new"},
        {"mode 0444, same value", fs::perms(0444), "old"},
        {"mode 0400, deleting", fs::perms(0400), std::nullopt},
        {"mode 0555", fs::perms(0555), "new"},
        {"another user's file, mode 0644", fs::perms(0644), "new", true},
    };
    fs::permissions(dir_, fs::perms::all);  // anyone may rename in it
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.asOtherUser && geteuid() != 0) continue;  // only root can act as another user
        // Each row starts from nothing but its settings file.
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        WriteBytes(ini(), before);
        fs::permissions(ini(), r.mode);
        struct stat was {};
        ASSERT_EQ(stat(ini().c_str(), &was), 0);
        EXPECT_EQ(InChild([&] {
                      if (r.asOtherUser && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
                      return WritePrivateProfileStringA("S", "K", r.value, "control.ini") == 0 ? 0 : 1;
                  }),
                  0);
        struct stat now {};
        ASSERT_EQ(stat(ini().c_str(), &now), 0);
        EXPECT_EQ(now.st_ino, was.st_ino);
        EXPECT_EQ(now.st_mode, was.st_mode);
        EXPECT_EQ(ReadBytes(ini()), before);
        EXPECT_EQ(get(), "old");
    }
    // The same file made writable again takes the write.
    fs::permissions(ini(), fs::perms(0644));
    EXPECT_NE(write("new"), 0);
    EXPECT_EQ(get(), "new");
}

// The lock file is made beside the settings file in a directory others may
// write to; what stands in its place is never followed, created or locked.
// A user who may only read what is there (root passes every access check,
// so another user stands in) opens it read-only: a FIFO must not hold him
// there waiting for a writer.
TEST_F(TempWindir, LockFileThatIsNotAPlainFileRefusesTheWrite) {
    const auto lock = dir_ / ".control.ini.lock";
    struct Row {
        const char* what;
        std::function<void()> make;
        fs::file_type type;
        bool asOtherUser = false;
    };
    const Row rows[] = {
        {"link to a file not there", [&] { fs::create_symlink(dir_ / "victim", lock); }, fs::file_type::symlink},
        {"relative link to a file not there", [&] { fs::create_symlink("victim", lock); }, fs::file_type::symlink},
        {"link to an existing file", [&] {
             WriteBytes(dir_ / "victim", "mine");
             fs::create_symlink("victim", lock);
         },
         fs::file_type::symlink},
        {"FIFO", [&] { makeFifo(lock); }, fs::file_type::fifo},
        {"directory", [&] { fs::create_directory(lock); }, fs::file_type::directory},
        {"FIFO of another user, which we may only read",
         [&] {
             makeFifo(lock);
             fs::permissions(lock, fs::perms(0644));
         },
         fs::file_type::fifo, true},
    };
    fs::permissions(dir_, fs::perms::all);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.asOtherUser && geteuid() != 0) continue;  // only root can act as another user
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        WriteBytes(ini(), "[S]\r\nK=old\r\n");
        // The settings file is the writer's, so only the lock can stop him.
        if (r.asOtherUser) {
            ASSERT_EQ(chown(ini().c_str(), 65534, 65534), 0);
        }
        r.make();
        const bool victimWas = fs::exists(dir_ / "victim");
        // 1: the write was made; 3: no other user to be; a hang fails too.
        EXPECT_EQ(InChild([&] {
                      if (r.asOtherUser && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
                      return write("new") == 0 ? 0 : 1;
                  }),
                  0);
        EXPECT_EQ(typeOf(lock), r.type);
        EXPECT_EQ(fs::exists(dir_ / "victim"), victimWas);
        if (victimWas) {
            EXPECT_EQ(ReadBytes(dir_ / "victim"), "mine");
        }
        EXPECT_EQ(ReadBytes(ini()), "[S]\r\nK=old\r\n");
        EXPECT_EQ(get(), "old");  // reading takes no lock
    }
}

// In a settings directory shared by users, the lock file is the first
// writer's (root's, made with umask 022), and the others may only read it.
// Their writes still take the lock: they wait while someone holds it, and
// go on when it is free.
TEST_F(TempWindir, LockFileOfAnotherUserStillLocks) {
    const auto lock = dir_ / ".control.ini.lock";
    fs::permissions(dir_, fs::perms::all);
    const mode_t mask = umask(022);
    ASSERT_NE(write("old"), 0);
    umask(mask);
    // Root writes as another user, to whom the settings file now belongs;
    // anyone else may not give files away, so his own lock file is made
    // read-only instead, which stops him as another user's would.
    const bool asOtherUser = geteuid() == 0;
    if (asOtherUser)
        ASSERT_EQ(chown(ini().c_str(), 65534, 65534), 0);
    else
        fs::permissions(lock, fs::perms(0444));
    struct stat was {};
    ASSERT_EQ(stat(lock.c_str(), &was), 0);

    const int held = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(held);  // a copy of it would hold the lock in the child too
        alarm(20);
        if (asOtherUser && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        _exit(write("new") != 0 ? 0 : 1);
    }
    ASSERT_GT(pid, 0);
    // The writer must come to wait for the lock, neither failing nor
    // writing past it.
    int status = 0;
    pid_t ended = 0;
    bool waiting = false;
    while (!waiting && (ended = waitpid(pid, &status, WNOHANG)) == 0)
        if (!(waiting = waitsForLock(pid, was.st_ino))) usleep(1000);
    EXPECT_TRUE(waiting);
    EXPECT_EQ(ReadBytes(ini()), "[S]\r\nK=old\r\n");
    ::close(held);
    if (ended == 0) {
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(get(), "new");
    struct stat now {};
    ASSERT_EQ(stat(lock.c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, was.st_ino);
    EXPECT_EQ(now.st_uid, was.st_uid);
    EXPECT_EQ(now.st_mode, was.st_mode);
}
