// The real Vivezov.scr, started as the system starts a saver, with its own
// settings directory.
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
        std::string tmpl = (std::filesystem::temp_directory_path() / "vivezov-e2e-XXXXXX").string();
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
        std::vector<char*> envp, argv{const_cast<char*>(VIVEZOV_SCR)};
        for (auto& s : env) envp.push_back(s.data());
        envp.push_back(nullptr);
        std::vector<std::string> copies = args;
        for (auto& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        ASSERT_EQ(posix_spawn(&pid_, VIVEZOV_SCR, nullptr, nullptr, argv.data(), envp.data()), 0);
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
        vb::GetPrivateProfileStringA("Screen Saver.Vivezov", key, "<missing>", value, 200, ini().string());
        return value;
    }
};

}  // namespace

TEST_F(Scr, PreviewOnAFreshFileLeavesTheMigratedSection) {
    std::ofstream(ini(), std::ios::binary) << "[Screen Saver.Vivezov]\r\nSpeed=3\r\nListIndex=2\r\n";
    Start({"/p", "1"});
    auto status = WaitForExit(20s);
    ASSERT_TRUE(status.has_value()) << "still running";
    EXPECT_EQ(*status, 0);
    std::ifstream in(ini(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "[Screen Saver.Vivezov]\r\nVersion=2.5\r\nDefaultScreenSaverMessage=2\r\n");
}

TEST_F(Scr, ARecordNoFontTakesIsRecordedAndTheSaverWaits) {
    std::ofstream(ini(), std::ios::binary)
        << "[Screen Saver.Vivezov]\r\nVersion=2.5\r\nRandomMessages=0\r\nNumberOfMessages=1\r\n"
           "DefaultScreenSaverMessage=1\r\nVivezov(1)=x\r\nVivezov(1) Font=Arial\xAA" "99999\xAA\r\n";
    Start({"/s"});
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (Stored("Error") == "<missing>" && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(Stored("Error"), "\"Invalid property value\" in procedure Form_Resize (" + vb::DateText() + ")");
    EXPECT_FALSE(WaitForExit(300ms).has_value()) << "the black window waits for the user";
}
