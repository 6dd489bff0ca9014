// The system's screen-saver activation. The state is held here; whoever
// stands for the system's saver (the forms layer, on a display) listens.
#include "platform/win32/Win32.h"

namespace vb {
namespace {
std::vector<hooks::SpiCall> calls;
Long screenSaveActive = -1;
std::function<void(bool)> listener;

void setActive(Long value) {
    const bool wasOn = screenSaveActive != 0;
    screenSaveActive = value;
    if (listener && wasOn != (value != 0)) listener(value != 0);
}
}  // namespace

Long SystemParametersInfoA(Long uAction, Long uParam, void* /*lpvParam*/, Long /*fuWinIni*/) {
    calls.push_back({uAction, uParam});
    if (uAction != SPI_SETSCREENSAVEACTIVE) return 0;
    setActive(uParam);
    return 1;
}

namespace hooks {
std::vector<SpiCall>& SpiCalls() { return calls; }
Long ScreenSaveActive() { return screenSaveActive; }
void ResetSpi() {
    calls.clear();
    setActive(-1);
}
void OnScreenSaveActiveChange(std::function<void(bool)> f) { listener = std::move(f); }
}  // namespace hooks

}  // namespace vb
