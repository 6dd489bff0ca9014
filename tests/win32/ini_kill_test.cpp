// A writer killed before any one of its system calls leaves the settings
// file as one of the states its writes pass through, in their order, and
// the next writer finishes the job and clears what the dead one left; and
// what only a stop of the whole system would show, the order of its calls.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <cstdlib>
#include <sstream>

#include "TempWindir.h"
#include "platform/win32/Win32.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {
bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

enum class Ended { Finished, Failed, Killed };

Ended spawnAndWait(const char* program, std::vector<std::string> args, const fs::path& windir) {
    // The leak checker of a sanitizer build refuses to run under a tracer.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::vector<std::string> env{"WINDIR=" + windir.string(),
                                 "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":detect_leaks=0"};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("WINDIR=", 0) != 0 && std::string(*e).rfind("ASAN_OPTIONS=", 0) != 0)
            env.emplace_back(*e);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program, &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) return Ended::Failed;
    int status = 0;
    waitpid(pid, &status, 0);
    // strace ends itself with the signal that ended its tracee.
    if ((WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) || (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL))
        return Ended::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Ended::Finished : Ended::Failed;
}

// The writes made here, as the next writer after a dead one.
bool writeHere(const std::vector<std::string>& writes) {
    for (const auto& w : writes) {
        const size_t eq = w.find('=');
        if (vb::WritePrivateProfileStringA("S", w.substr(0, eq), w.substr(eq + 1), "control.ini") == 0) return false;
    }
    return true;
}

// Runs the writer under strace, killed on entering the `n`-th call of
// `syscall`, before the kernel carries it out.
Ended runWriterKilledAt(const fs::path& windir, const std::string& syscall, int n,
                        const std::vector<std::string>& writes) {
    std::vector<std::string> args{"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + syscall,
                                  "-e", "inject=" + syscall + ":signal=KILL:when=" + std::to_string(n),
                                  INI_WRITE_SEQUENCE};
    args.insert(args.end(), writes.begin(), writes.end());
    return spawnAndWait("strace", args, windir);
}

// How often the writer makes each system call before its first write:
// loading and starting, which kills need not visit one by one.
std::map<std::string, int> callsBeforeWriting(const fs::path& windir) {
    const fs::path counts = windir / "counts";
    spawnAndWait("strace", {"strace", "-f", "-c", "-o", counts.string(), INI_WRITE_SEQUENCE}, windir);
    std::map<std::string, int> r;
    std::istringstream in(ReadBytes(counts));
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string w; fields >> w;) f.push_back(w);
        if (f.size() >= 5 && std::isdigit(static_cast<unsigned char>(f[3][0]))) r[f.back()] = std::stoi(f[3]);
    }
    fs::remove(counts);
    return r;
}

std::vector<std::string> names(const fs::path& dir) {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(dir)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}
}  // namespace

TEST_F(TempWindir, WriterKilledAtAnySystemCallLeavesAWholeState) {
    if (!onPath("strace")) GTEST_SKIP() << "strace is not installed";
    const std::vector<std::string> writes{"A=new", "N=added", "B=changed too"};
    // The file before the writes and after each of them.
    const std::vector<std::string> states{
        "; kept\r\n[S]\r\nA=old\r\nB=old\r\n\r\n[T]\r\nC=keep\r\n",
        "; kept\r\n[S]\r\nA=new\r\nB=old\r\n\r\n[T]\r\nC=keep\r\n",
        "; kept\r\n[S]\r\nA=new\r\nB=old\r\nN=added\r\n\r\n[T]\r\nC=keep\r\n",
        "; kept\r\n[S]\r\nA=new\r\nB=changed too\r\nN=added\r\n\r\n[T]\r\nC=keep\r\n",
    };
    WriteBytes(ini(), states[0]);
    ASSERT_EQ(runWriterKilledAt(dir_, "rename", 4, writes), Ended::Finished) << "strace cannot run the writer here";
    ASSERT_EQ(ReadBytes(ini()), states.back());
    const auto before = callsBeforeWriting(dir_);

    const char* calls[] = {"openat", "read", "newfstatat", "fstat", "faccessat2", "flock", "getdents64", "fchmod",
                           "write", "fsync", "close", "rename", "unlink"};
    int kills = 0;
    for (const char* call : calls) {
        // A few calls early: a kill while the writer starts is harmless too.
        const int first = std::max(1, (before.count(call) ? before.at(call) : 0) - 2);
        for (int n = first;; ++n) {
            SCOPED_TRACE(std::string(call) + " #" + std::to_string(n));
            WriteBytes(ini(), states[0]);
            const Ended ended = runWriterKilledAt(dir_, call, n, writes);
            ASSERT_NE(ended, Ended::Failed);
            ASSERT_LT(n, first + 1000);
            const auto now = ReadBytes(ini());
            EXPECT_NE(std::find(states.begin(), states.end(), now), states.end()) << now;
            if (ended == Ended::Finished) {
                EXPECT_EQ(now, states.back());
                break;
            }
            ++kills;
            // The next writer is not held up by the dead one's lock or its
            // temporary, and leaves no temporary behind.
            ASSERT_TRUE(writeHere(writes));
            EXPECT_EQ(ReadBytes(ini()), states.back());
            EXPECT_EQ(names(dir_), (std::vector<std::string>{".control.ini.lock", "control.ini"}));
        }
    }
    // Each write makes at least a lock, a read or look, a temporary, a
    // write, a sync and a rename.
    EXPECT_GE(kills, 3 * 6);
}

// A file renamed over the settings file before its data reached the disk
// may be empty after the system stops; no kill of the writer shows that,
// but its system calls do: each temporary is written, then synced, and
// only then renamed over the settings file.
TEST_F(TempWindir, TemporaryIsSyncedBeforeItsRename) {
    if (!onPath("strace")) GTEST_SKIP() << "strace is not installed";
    WriteBytes(ini(), "[S]\r\nA=old\r\n");
    const fs::path trace = dir_ / "calls";
    ASSERT_EQ(spawnAndWait("strace",
                           {"strace", "-qq", "-o", trace.string(), "-e",
                            "trace=openat,write,fsync,fdatasync,close,/^rename", INI_WRITE_SEQUENCE, "A=new", "B=added"},
                           dir_),
              Ended::Finished);
    ASSERT_EQ(ReadBytes(ini()), "[S]\r\nA=new\r\nB=added\r\n");

    // Each line is "call(arguments) = result"; paths are the quoted ones.
    auto quoted = [](const std::string& line) {
        std::vector<std::string> r;
        for (size_t at = line.find('"'); at != std::string::npos; at = line.find('"', at + 1)) {
            const size_t end = line.find('"', at + 1);
            r.push_back(line.substr(at + 1, end - at - 1));
            at = end;
        }
        return r;
    };
    enum class State { Opened, Written, Synced };
    std::map<std::string, std::string> pathOfFd;
    std::map<std::string, State> state;
    int renames = 0;
    std::istringstream calls(ReadBytes(trace));
    for (std::string line; std::getline(calls, line);) {
        const std::string call = line.substr(0, line.find('('));
        const std::string fd = line.substr(call.size() + 1, line.find_first_of(",)") - call.size() - 1);
        const std::string result = line.substr(line.rfind(" = ") + 3);
        if (call == "openat" && std::isdigit(static_cast<unsigned char>(result[0]))) {
            pathOfFd[result.substr(0, result.find(' '))] = quoted(line).at(0);
            state[quoted(line).at(0)] = State::Opened;
        } else if (pathOfFd.count(fd) && call == "write") {
            state[pathOfFd[fd]] = State::Written;
        } else if (pathOfFd.count(fd) && (call == "fsync" || call == "fdatasync")) {
            if (state[pathOfFd[fd]] == State::Written) state[pathOfFd[fd]] = State::Synced;
        } else if (call == "close") {
            pathOfFd.erase(fd);
        } else if (call.rfind("rename", 0) == 0 && quoted(line).size() == 2 && quoted(line)[1] == ini().string()) {
            ++renames;
            EXPECT_TRUE(state.count(quoted(line)[0]) && state[quoted(line)[0]] == State::Synced) << line;
        }
    }
    EXPECT_EQ(renames, 2);
}
