#pragma once
// A fresh process for each test of the trails-and-worms program: its own
// Windows directory, ends and message boxes recorded, a small screen with a
// red desktop, the settings variables and module saver's state cleared.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/Saver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/drawing/Picture.h"
#include "platform/win32/Gdi.h"
#include "platform/win32/Win32.h"
#include "tests/support/SaverState.h"
#include "tests/support/SettingsFile.h"
#include "tests/support/TempFiles.h"
#include "trailsworms/Settings.h"
#include "trailsworms/frmOptions.h"
#include "trailsworms/frmSetup.h"
#include "trailsworms/frmShapes.h"

namespace twtest {

using saver_test::Keys;

inline constexpr int kScreenW = 320, kScreenH = 200;
inline constexpr vb::Long kDesktopRed = 0x0000FF;

inline std::vector<std::string> ReadLines(const std::filesystem::path& p) {
    std::vector<std::string> lines;
    std::istringstream in(ReadBytes(p));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The family's key rows as a deliverable's Main fills them.
inline void FillKeys() { saver::FillScrambleKeys(); }

class TrailsWorms : public ::testing::Test {
protected:
    std::filesystem::path dir_ = MakeTempDir();
    EnvVar windir_{"WINDIR", dir_.c_str()};

    TrailsWorms() {
        ResetSaverProcess();
        trailsworms::ClearSettingsVariables();
        FillKeys();
        vb::hooks::SetScreenSizePixels(kScreenW, kScreenH);
        vb::hooks::SetDate(2024, 3, 7);
        vb::SetCommandLine("/s");
        vb::hooks::SetDesktopImage(vb::Picture(kScreenW, kScreenH, kDesktopRed));
    }
    ~TrailsWorms() override {
        // Dialogs a test opened through their default instances.
        ReleaseDefaultInstances<trailsworms::frmShapes, trailsworms::frmOptions, trailsworms::frmSetup>();
        vb::hooks::ClearRandomScript();
        vb::hooks::ClearDesktopImage();
        vb::hooks::ClearDate();
        vb::hooks::RestoreMsgBoxes();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::filesystem::path ini() const { return dir_ / "control.ini"; }
    void Store(const Keys& keys) const { saver_test::StoreKeys(ini(), saver::SettingsSection(), keys); }
    std::string Stored(const std::string& key, const std::string& section = saver::SettingsSection()) const {
        return saver_test::StoredKey(section, key);
    }
    static bool Zudidu() { return trailsworms::IsZudidu(); }
};

}  // namespace twtest
