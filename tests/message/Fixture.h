#pragma once
// A fresh process for each test of the message saver: its own Windows
// directory, ends and message boxes recorded, a known screen, module saver's
// and module message's state as a new process starts, and no forms left
// over from the test before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "message/Message.h"
#include "message/frmSaver.h"
#include "message/frmSetup.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/win32/Win32.h"
#include "tests/support/SaverState.h"
#include "tests/support/TempFiles.h"

namespace mtest {

inline constexpr int kScreenW = 640, kScreenH = 480;
inline const std::string kSection = "Screen Saver.Vivezov";
inline const std::string kSep = "\xAA";
inline const std::string kBreak = "\xA9";

inline void ResetMessageModule() {
    message::CurrentFont = {};
    message::CurrentMessage.clear();
    message::DefaultMessageIndex = 0;
    message::PreventMouseBumps = vb::False;
    message::RandomMessages = vb::False;
    message::MessageDuration = 0;
    message::MessageCount = message::RandomMessageCount = 0;
    message::SavedMessageCount = message::SavedRandomMessageCount = 0;
    message::ShownFromSetup = vb::False;
}

// Drops the default instances without their unload handlers (which end the
// process), as a new process would start without them.
inline void DropForms() {
    if (vb::DefaultInstance<message::frmSaver>::Exists()) {
        auto& w = vb::DefaultInstance<message::frmSaver>::Get();
        w.aTimers.ForEach([](vb::Timer& t) { t.Enabled(vb::False); });
        vb::DefaultInstance<message::frmSaver>::Release();
    }
    if (vb::DefaultInstance<message::frmSetup>::Exists()) vb::DefaultInstance<message::frmSetup>::Release();
}

class MessageTest : public ::testing::Test {
protected:
    std::filesystem::path dir_ = MakeTempDir();
    EnvVar windir_{"WINDIR", dir_.c_str()};

    MessageTest() {
        ResetSaverProcess();
        ResetMessageModule();
        DropForms();
        vb::hooks::SetScreenSizePixels(kScreenW, kScreenH);
        vb::hooks::SetDate(2024, 3, 7);
    }
    ~MessageTest() override {
        DropForms();
        vb::DoEvents();
        vb::hooks::ClearRandomScript();
        vb::hooks::ClearDate();
        vb::hooks::RestoreMsgBoxes();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::filesystem::path ini() const { return dir_ / "control.ini"; }
    void Store(const std::vector<std::pair<std::string, std::string>>& keys, const std::string& section = kSection) const {
        std::ofstream out(ini(), std::ios::binary | std::ios::app);
        out << "[" << section << "]\r\n";
        for (auto& [k, v] : keys) out << k << "=" << v << "\r\n";
    }
    std::string Stored(const std::string& key, const std::string& section = kSection) const {
        vb::String buffer;
        vb::GetPrivateProfileStringA(section, key, "<missing>", buffer, 600, "control.ini");
        return buffer;
    }
    // The keys of the section in file order.
    std::vector<std::string> Keys(const std::string& section = kSection) const {
        std::vector<std::string> keys;
        std::istringstream in(ReadBytes(ini()));
        bool inside = false;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty() && line[0] == '[') {
                inside = line == "[" + section + "]";
                continue;
            }
            if (inside && line.find('=') != std::string::npos) keys.push_back(line.substr(0, line.find('=')));
        }
        return keys;
    }
    static message::frmSetup& Dialog() { return vb::DefaultInstance<message::frmSetup>::Get(); }
    static message::frmSaver& Saver() { return vb::DefaultInstance<message::frmSaver>::Get(); }
};

}  // namespace mtest
