#pragma once
// A fresh process state for each test of the multi-effect program: its own
// Windows directory, ends and message boxes recorded instead of acted on,
// a small screen, and the framework's process-wide state cleared.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Saver.h"
#include "tests/support/SaverState.h"
#include "tests/support/TempFiles.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/forms/Form.h"
#include "platform/win32/Gdi.h"
#include "platform/win32/Win32.h"

namespace metest {

// The file's lines without their line ends.
inline std::vector<std::string> ReadLines(const std::filesystem::path& p) {
    std::vector<std::string> lines;
    std::istringstream in(ReadBytes(p));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

inline constexpr int kScreenW = 320, kScreenH = 200;

// Thrown from the yield hook to come back from an effect's own loop.
struct LeftTheLoop {};

// Shows the saver window as Main does. An effect that runs its own loop
// keeps Show from returning while the run lasts; the test leaves it at its
// first yield, with the start of the run done.
inline void ShowSaver(vb::Form& w) {
    vb::hooks::OnYield([] { throw LeftTheLoop{}; });
    try {
        w.Show();
    } catch (const LeftTheLoop&) {
    }
    vb::hooks::OnYield({});
}

class MultiEffect : public ::testing::Test {
protected:
    std::filesystem::path dir_ = MakeTempDir();
    EnvVar windir_{"WINDIR", dir_.c_str()};

    MultiEffect() {
        ResetSaverProcess();
        vb::hooks::SetScreenSizePixels(kScreenW, kScreenH);
        vb::hooks::SetDate(2024, 3, 7);
        vb::SetCommandLine("/s");
    }
    ~MultiEffect() override {
        vb::hooks::OnYield({});
        vb::hooks::ClearRandomScript();
        vb::hooks::ClearDesktopImage();
        vb::hooks::ClearDate();
        vb::hooks::RestoreMsgBoxes();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::filesystem::path ini() const { return dir_ / "control.ini"; }
    // Stores key=value lines in this effect's own section.
    void Store(const std::vector<std::pair<std::string, std::string>>& keys) const {
        std::ofstream out(ini(), std::ios::binary | std::ios::app);
        out << "[" << saver::SettingsSection() << "]\r\n";
        for (auto& [k, v] : keys) out << k << "=" << v << "\r\n";
    }
    std::string Stored(const std::string& key) const {
        vb::String buffer;
        vb::GetPrivateProfileStringA(saver::SettingsSection(), key, "<missing>", buffer, 200, "control.ini");
        return buffer;
    }
    const std::string& Effect() const { return saver::EffectName; }
};

}  // namespace metest
