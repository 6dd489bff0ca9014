#pragma once
// A fresh process state for each test of the puzzle program: its own
// Windows directory, ends and message boxes recorded instead of acted on,
// a small screen, and the framework's process-wide state cleared.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/Saver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Screen.h"
#include "platform/win32/Gdi.h"
#include "platform/win32/Win32.h"
#include "tests/support/SaverState.h"
#include "tests/support/SettingsFile.h"
#include "tests/support/TempFiles.h"

namespace pztest {

using saver_test::Keys;

class Puzzle : public ::testing::Test {
protected:
    std::filesystem::path dir_ = MakeTempDir();
    EnvVar windir_{"WINDIR", dir_.c_str()};

    Puzzle() {
        ResetSaverProcess();
        vb::hooks::SetScreenSizePixels(320, 200);
        vb::hooks::SetDate(2024, 3, 7);
        vb::SetCommandLine("/s");
    }
    ~Puzzle() override {
        vb::hooks::ClearRandomScript();
        vb::hooks::ClearDesktopImage();
        vb::hooks::ClearDate();
        vb::hooks::RestoreMsgBoxes();
        vb::hooks::ClearScreenSize();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::filesystem::path ini() const { return dir_ / "control.ini"; }
    // Stores key=value lines in this effect's own section.
    void Store(const Keys& keys) const { saver_test::StoreKeys(ini(), saver::SettingsSection(), keys); }
    std::string Stored(const std::string& key) const {
        return saver_test::StoredKey(saver::SettingsSection(), key);
    }
    // The file as text, without its CRs.
    std::string FileText() const {
        std::string s = ReadBytes(ini()), out;
        for (char c : s)
            if (c != '\r') out += c;
        return out;
    }
    const std::string& Effect() const { return saver::EffectName; }
    bool Huetile() const { return Effect() == "Huetile"; }
};

}  // namespace pztest
