// The real Rodove.scr, started as the system starts a saver, with its own
// settings directory; the test ends a saver run itself once it has seen
// what it waits for.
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

class Scr : public saver_test::SpawnedSaver {
protected:
    Scr() : SpawnedSaver(RODOVE_SCR, "Screen Saver.Rodove") {}
};

}  // namespace

TEST_F(Scr, PreviewEndsAtOnceWritingNothing) {
    Start({"/p", "123"});
    auto status = WaitForExit(20s);
    ASSERT_TRUE(status.has_value()) << "still running";
    EXPECT_EQ(*status, 0);
    EXPECT_FALSE(std::filesystem::exists(ini()));
}

TEST_F(Scr, RefusedSpeedIsRecordedAndTheSaverWaits) {
    std::ofstream(ini(), std::ios::binary) << "[Screen Saver.Rodove]\r\nSpeed=70000\r\n";
    Start({"/s"});
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (Stored("Error") == "<missing>" && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(Stored("Error"), "\"Invalid property value\" in procedure Form_Resize (" + vb::DateText() + ")");
    EXPECT_FALSE(WaitForExit(300ms).has_value()) << "the black window waits for the user";
}

// The saver and the settings dialog both stay up until the user ends them.
TEST_F(Scr, SaverAndDialogRunUntilEnded) {
    const std::vector<std::vector<std::string>> commandLines = {{"/S"}, {}, {"/c:1234"}};
    for (const auto& args : commandLines) {
        SCOPED_TRACE(args.empty() ? "no argument" : args[0]);
        Start(args);
        EXPECT_FALSE(WaitForExit(1000ms).has_value());
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        EXPECT_FALSE(std::filesystem::exists(ini())) << "nothing written before the user acts";
    }
}
