/*
 * Tests ShowCursor's display counter and the screen-saver state that SystemParametersInfoA keeps,
 * through hooks that reset them, read them back, list the calls made and notify a listener. Each
 * test resets the hooks first and last, so no test depends on what another left behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/win32/Win32.h"

using namespace vb;

TEST(ShowCursor, CountsFromZeroAndTellsTheListener) {
    hooks::ResetCursor();
    std::vector<Long> seen;
    hooks::OnCursorChange([&](Long n) { seen.push_back(n); });

    // From a reset count of zero, a zero argument lowers the count by one (0, -1, -2) and the new
    // count is returned.
    EXPECT_EQ(ShowCursor(0), -1);
    EXPECT_EQ(ShowCursor(0), -2);
    EXPECT_EQ(ShowCursor(-1), -1);  // any nonzero argument raises the count
    EXPECT_EQ(ShowCursor(1), 0);
    EXPECT_EQ(ShowCursor(1), 1);
    EXPECT_EQ(hooks::CursorCount(), 1);
    // Setting the count directly still notifies the listener, which is why -1 ends the expected
    // list.
    hooks::ResetCursor(-1);
    EXPECT_EQ(hooks::CursorCount(), -1);
    EXPECT_EQ(seen, (std::vector<Long>{-1, -2, -1, 0, 1, -1}));

    // An empty function removes the listener, so the change to 0 below adds nothing to seen.
    hooks::OnCursorChange({});
    EXPECT_EQ(ShowCursor(1), 0);
    EXPECT_EQ(seen.size(), 6u);
    hooks::ResetCursor();
}

TEST(SystemParametersInfo, HoldsTheSaverStateAndRecordsEveryCall) {
    hooks::ResetSpi();
    // After ResetSpi the saver is on, and that is read back as -1.
    EXPECT_EQ(hooks::ScreenSaveActive(), -1);

    EXPECT_NE(SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, 0, nullptr, 0), 0);
    EXPECT_EQ(hooks::ScreenSaveActive(), 0);
    EXPECT_EQ(SystemParametersInfoA(16, 5, nullptr, 0), 0);  // not supported: recorded, state kept
    EXPECT_EQ(hooks::ScreenSaveActive(), 0);
    EXPECT_NE(SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, -1, nullptr, 0), 0);
    EXPECT_EQ(hooks::ScreenSaveActive(), -1);

    // Calls are listed in order with their arguments as given, unsupported ones included.
    const auto& calls = hooks::SpiCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].action, 17);
    EXPECT_EQ(calls[0].param, 0);
    EXPECT_EQ(calls[1].action, 16);
    EXPECT_EQ(calls[2].param, -1);

    hooks::ResetSpi();
    EXPECT_TRUE(hooks::SpiCalls().empty());
}

TEST(SystemParametersInfo, TellsTheListenerWhenTheSaverGoesOffAndOnAgain) {
    hooks::ResetSpi();
    std::vector<bool> seen;
    hooks::OnScreenSaveActiveChange([&](bool on) { seen.push_back(on); });

    // Only on/off flips notify: off, off, another action, on, on, off and the reset give four
    // entries, the reset adding the final true.
    SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, 0, nullptr, 0);
    SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, 0, nullptr, 0);   // already off: nothing new
    SystemParametersInfoA(16, 0, nullptr, 0);                        // another action: nothing
    SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, 1, nullptr, 0);   // any nonzero value is on
    SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, -1, nullptr, 0);  // still on
    SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, 0, nullptr, 0);
    hooks::ResetSpi();  // back on, as a process that ends gives it back
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));

    hooks::OnScreenSaveActiveChange({});
    SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, 0, nullptr, 0);
    EXPECT_EQ(seen.size(), 4u);
    hooks::ResetSpi();
}
