#include "tests/framework/FrameworkFixture.h"

#include <QFile>
#include <QThread>

#include "framework/Saver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/win32/Win32.h"

void FrameworkTest::SetUp() {
    vb::App();
    dir_ = std::make_unique<QTemporaryDir>();
    qputenv("WINDIR", dir_->path().toLocal8Bit());
    vb::hooks::CaptureEnd();
    vb::hooks::ResetEnded();
    vb::hooks::CaptureMsgBoxes();
    vb::hooks::MsgBoxCalls().clear();
    vb::hooks::ResetCursor(0);
    vb::hooks::SpiCalls().clear();
    vb::hooks::ClearRandomScript();
    vb::SetCommandLine("");
    saver::MouseOriginPending = vb::False;
    saver::PasswordVerified = vb::False;
    saver::PasswordProtected = vb::False;
    saver::SettingsLoaded = vb::False;
    saver::StoredPassword.clear();
    saver::PasswordEntryKnown = false;
    saver::ScrambleKeys = {};
    const char* rows[10] = {"31415", "92653", "58979", "32384", "62643", "38327", "95028", "84197", "16939", "93751"};
    for (int i = 0; i < 10; ++i) saver::ScrambleKeys[i] = rows[i];
}

void FrameworkTest::TearDown() {
    Settle();
    qunsetenv("WINDIR");
}

bool FrameworkTest::Ends(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::ProgramEnded&) {
        return true;
    }
    return vb::hooks::Ended();
}

std::string FrameworkTest::IniText() const {
    QFile f(dir_->filePath("control.ini"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

void FrameworkTest::WriteIni(const std::string& text) const {
    QFile f(dir_->filePath("control.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), static_cast<qint64>(text.size()));
}

vb::String FrameworkTest::Read(const vb::String& section, const vb::String& key) {
    vb::String buf;
    vb::Long n = vb::GetPrivateProfileStringA(section, key, "<missing>", buf, 500, "control.ini");
    return buf.substr(0, static_cast<size_t>(n));
}

void FrameworkTest::Settle() {
    for (int i = 0; i < 3; ++i) {
        try {
            vb::DoEvents();
        } catch (const vb::ProgramEnded&) {
        }
    }
}
