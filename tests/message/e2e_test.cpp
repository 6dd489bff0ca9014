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
#include "tests/support/SpawnedSaver.h"

namespace {

using namespace std::chrono_literals;

// Each test starts the executable named by VIVEZOV_SCR as a separate process, and the section name
// given here is the header every test writes into ini().
class Scr : public saver_test::SpawnedSaver {
protected:
    Scr() : SpawnedSaver(VIVEZOV_SCR, "Screen Saver.Vivezov") {}
};

}  // namespace

// The file holds only the keys Speed and ListIndex. The expected text after the run keeps
// Version=2.5, drops Speed, and carries the value 2 over as DefaultScreenSaverMessage.
TEST_F(Scr, PreviewOnAFreshFileLeavesTheMigratedSection) {
    std::ofstream(ini(), std::ios::binary) << "[Screen Saver.Vivezov]\r\nSpeed=3\r\nListIndex=2\r\n";
    Start({"/p", "1"});
    // An empty result means the process was still running when the 20 seconds ran out.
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
    // The stored font record gives a size of 99999. A window refuses any size above 2160 with
    // error 380, so applying this font fails while the saver runs.
    Start({"/s"});
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // The saver writes Error on its own schedule, so the test polls every 50 ms until the key
    // appears or 20 seconds pass.
    while (Stored("Error") == "<missing>" && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(Stored("Error"), "\"Invalid property value\" in procedure Form_Resize (" + vb::DateText() + ")");
    // Here the short wait is expected to time out, because the process must still be running.
    EXPECT_FALSE(WaitForExit(300ms).has_value()) << "the black window waits for the user";
}
