/*
 * Each framework test gets a fresh temporary directory set as WINDIR, with the saver process state
 * reset and the scramble keys refilled before it runs. TearDown drains pending events before it
 * drops WINDIR. The helpers read and write control.ini in that directory, either as raw text or
 * through the profile reader, and they report whether code ended the program.
 */
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/SaverState.h"

#include <QFile>
#include <QThread>

#include "framework/Saver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/win32/Win32.h"

void FrameworkTest::SetUp() {
    ResetSaverProcess();
    dir_ = std::make_unique<QTemporaryDir>();
    qputenv("WINDIR", dir_->path().toLocal8Bit());
    // The keys are emptied first, so the fill starts from nothing rather than from keys an earlier
    // test left behind.
    saver::ScrambleKeys = {};
    saver::FillScrambleKeys();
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
    // An end that did not throw ProgramEnded is still seen through the hook's ended flag.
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
    // n is the count of characters copied, so the buffer is cut to that length; an absent key
    // reads back as "<missing>".
    return buf.substr(0, static_cast<size_t>(n));
}

void FrameworkTest::Settle() {
    // Three passes, each swallowing an end, so work posted during one pass can still run in the
    // next.
    for (int i = 0; i < 3; ++i) {
        try {
            vb::DoEvents();
        } catch (const vb::ProgramEnded&) {
        }
    }
}
