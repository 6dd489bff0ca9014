#pragma once
// A real saver executable started as the system starts it, with a settings
// directory of its own (WINDIR) and the offscreen platform; killed, if it
// still runs, when the test ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/win32/Win32.h"

extern char** environ;

namespace saver_test {

class SpawnedSaver : public ::testing::Test {
protected:
    // `exe`: the saver's path; `section`: its section in control.ini.
    SpawnedSaver(const char* exe, std::string section) : exe_(exe), section_(std::move(section)) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "saver-e2e-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        dir_ = tmpl;
    }
    ~SpawnedSaver() override {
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
        std::vector<char*> envp, argv{const_cast<char*>(exe_)};
        for (auto& s : env) envp.push_back(s.data());
        envp.push_back(nullptr);
        std::vector<std::string> copies = args;
        for (auto& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        ASSERT_EQ(posix_spawn(&pid_, exe_, nullptr, nullptr, argv.data(), envp.data()), 0);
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
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return std::nullopt;
    }

    std::string Stored(const std::string& key) const {
        vb::String value;
        vb::GetPrivateProfileStringA(section_, key, "<missing>", value, 200, ini().string());
        return value;
    }

    std::filesystem::path dir_;
    pid_t pid_ = -1;

private:
    const char* exe_;
    std::string section_;
};

}  // namespace saver_test
