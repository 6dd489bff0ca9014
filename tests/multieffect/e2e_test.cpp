// The real Rodove.scr, started as the system starts a saver, with its own
// settings directory; the test ends a saver run itself once it has seen
// what it waits for.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/basic/Clock.h"
#include "platform/win32/Win32.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

class Scr : public ::testing::Test {
protected:
    std::filesystem::path dir_;
    pid_t pid_ = -1;

    Scr() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "rodove-e2e-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        dir_ = tmpl;
    }
    ~Scr() override {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::filesystem::path ini() const { return dir_ / "control.ini"; }

    void Start(const std::vector<std::string>& args) {
        std::vector<std::string> env{"WINDIR=" + dir_.string(), "QT_QPA_PLATFORM=offscreen"};
        for (char** e = environ; *e; ++e) {
            std::string s = *e;
            if (s.rfind("WINDIR=", 0) != 0 && s.rfind("QT_QPA_PLATFORM=", 0) != 0) env.push_back(s);
        }
        std::vector<char*> envp, argv{const_cast<char*>(RODOVE_SCR)};
        for (auto& s : env) envp.push_back(s.data());
        envp.push_back(nullptr);
        std::vector<std::string> copies = args;
        for (auto& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        ASSERT_EQ(posix_spawn(&pid_, RODOVE_SCR, nullptr, nullptr, argv.data(), envp.data()), 0);
    }

    // The exit status once the process has ended, or nothing before the deadline.
    std::optional<int> WaitForExit(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(20ms);
        }
        return std::nullopt;
    }

    std::string Stored(const std::string& key) const {
        vb::String value;
        vb::GetPrivateProfileStringA("Screen Saver.Rodove", key, "<missing>", value, 200, ini().string());
        return value;
    }
};

}  // namespace

TEST_F(Scr, PreviewEndsAtOnceWritingNothing) {
    Start({"/p", "123"});
    auto status = WaitForExit(20s);
    ASSERT_TRUE(status.has_value()) << "still running";
    EXPECT_EQ(*status, 0);
    EXPECT_FALSE(std::filesystem::exists(ini()));
}

TEST_F(Scr, RefusedSpeedIsRecordedAndTheSaverWaits) {
    std::ofstream(ini(), std::ios::binary) << "[Screen Saver.Rodove]\r\nSpeed=70000\r\n";
    Start({"/s"});
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (Stored("Error") == "<missing>" && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(Stored("Error"), "\"Invalid property value\" in procedure Form_Resize (" + vb::DateText() + ")");
    EXPECT_FALSE(WaitForExit(300ms).has_value()) << "the black window waits for the user";
}

// The saver and the settings dialog both stay up until the user ends them.
TEST_F(Scr, SaverAndDialogRunUntilEnded) {
    const std::vector<std::vector<std::string>> commandLines = {{"/S"}, {}, {"/c:1234"}};
    for (const auto& args : commandLines) {
        SCOPED_TRACE(args.empty() ? "no argument" : args[0]);
        Start(args);
        EXPECT_FALSE(WaitForExit(1000ms).has_value());
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        EXPECT_FALSE(std::filesystem::exists(ini())) << "nothing written before the user acts";
    }
}
