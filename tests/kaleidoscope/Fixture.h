/*
 * Builds the fixture shared by the kaleidoscope tests. Each test gets its own temporary directory,
 * set as WINDIR so that control.ini is written there, a 320 by 200 screen and a /s command line.
 * The destructor undoes the scripted random numbers, desktop image and message-box recording, then
 * deletes the directory.
 */
#pragma once
// A fresh process state for each test of the kaleidoscope program: its own
// Windows directory, ends and message boxes recorded, a small screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/Saver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/win32/Gdi.h"
#include "platform/win32/Win32.h"
#include "tests/support/SaverState.h"
#include "tests/support/SettingsFile.h"
#include "tests/support/TempFiles.h"

namespace kstest {

using saver_test::Keys;

inline constexpr int kScreenW = 320, kScreenH = 200;

class Kaleidoscope : public ::testing::Test {
protected:
    std::filesystem::path dir_ = MakeTempDir();
    // Members are built in declaration order, so dir_ already exists when WINDIR is pointed at it.
    EnvVar windir_{"WINDIR", dir_.c_str()};

    Kaleidoscope() {
        ResetSaverProcess();
        vb::hooks::SetScreenSizePixels(kScreenW, kScreenH);
        vb::SetCommandLine("/s");
    }
    ~Kaleidoscope() override {
        vb::hooks::ClearRandomScript();
        vb::hooks::ClearDesktopImage();
        vb::hooks::RestoreMsgBoxes();
        // Removal errors land in ec, so a file that cannot be removed does not make the destructor
        // throw.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::filesystem::path ini() const { return dir_ / "control.ini"; }
    void Store(const Keys& keys) const { saver_test::StoreKeys(ini(), saver::SettingsSection(), keys); }
    std::string Stored(const std::string& key, const std::string& section = "") const {
        // An empty section means the build's own settings section, so other sections such as the
        // shared ScreenSaver one must be named.
        return saver_test::StoredKey(section.empty() ? saver::SettingsSection() : section, key);
    }
    // The two builds differ by effect name, and tests branch on it for their differing defaults.
    static bool LineFigure() { return saver::EffectName == "Duvovazededu"; }
};

}  // namespace kstest
