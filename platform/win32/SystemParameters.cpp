// The system's screen-saver activation. Nothing outside the process reads
// it; it is held so that tests can see what a saver switched and when.
#include "platform/win32/Win32.h"

namespace vb {
namespace {
std::vector<hooks::SpiCall> calls;
Long screenSaveActive = -1;
}  // namespace

Long SystemParametersInfoA(Long uAction, Long uParam, void* /*lpvParam*/, Long /*fuWinIni*/) {
    calls.push_back({uAction, uParam});
    if (uAction != SPI_SETSCREENSAVEACTIVE) return 0;
    screenSaveActive = uParam;
    return 1;
}

namespace hooks {
std::vector<SpiCall>& SpiCalls() { return calls; }
Long ScreenSaveActive() { return screenSaveActive; }
void ResetSpi() {
    calls.clear();
    screenSaveActive = -1;
}
}  // namespace hooks

}  // namespace vb
