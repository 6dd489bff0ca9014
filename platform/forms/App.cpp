#include "platform/forms/App.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/forms/Form.h"
#include "platform/forms/detail/FormWidget.h"
#include "platform/display/detail/FrameTrace.h"
#include "platform/forms/detail/Runtime.h"
#include "platform/drawing/detail/ScreenSize.h"
#include "platform/display/detail/ServerSaver.h"
#include "platform/win32/Win32.h"

namespace vb {

namespace {

bool endCaptured = false;
bool ended = false;
int endCode = 0;

// While waiting, wake up now and then even if no event comes, so that a
// condition that depends on the clock is seen soon after it turns true.
constexpr int WaitWakeMs = 10;

// A loop that yields after every small step (a pixel pair) calls DoEvents
// hundreds of thousands of times a second, and a real pass through the
// queue costs microseconds. Once calls come in such a burst, only one a
// millisecond passes through the queue: input and ticks are still served
// at once, repaints keep to the display's frame rate, and the loop runs at
// the speed of its own work. A caller outside a burst always gets a pass.
using YieldClock = std::chrono::steady_clock;
constexpr auto BurstGap = std::chrono::microseconds(200);
constexpr int BurstCalls = 64;
constexpr auto BurstPassEvery = std::chrono::milliseconds(1);
YieldClock::time_point lastYieldReturn{}, lastPass{};
int burstCalls = 0;

std::function<void()> yieldHook;

void cursorChanged(Long count) {
    for (Form* f : runtime::AllForms())
        if (FormWidget* w = f->Window()) w->ApplyCursor(count < 0);
}

}  // namespace

void App(int* argc, char** argv) {
    static int defaultArgc = 1;
    static char defaultName[] = "saver";
    static char* defaultArgv[] = {defaultName, nullptr};
    // Never destroyed: at exit, Qt's own globals may be gone before a static
    // application object would be, and the shipped program ends by _Exit.
    static QApplication* app = nullptr;
    if (!app) {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) return;
        if (argc && argv)
            app = new QApplication(*argc, argv);
        else
            app = new QApplication(defaultArgc, defaultArgv);
        QApplication::setQuitOnLastWindowClosed(false);
        detail::TracePhase("application");
        hooks::OnCursorChange(cursorChanged);
        // The system's saver that a run switches off is the X server's.
        hooks::OnScreenSaveActiveChange([](bool on) { detail::SetServerSaverActive(on); });
        if (hooks::ScreenSaveActive() == 0) detail::SetServerSaverActive(false);
    }
}

int RunEventLoop() {
    App();
    runtime::RethrowPendingEnd();
    if (!runtime::AnyFormLoaded()) return 0;
    QEventLoop loop;
    runtime::LoopScope scope([&loop] { loop.exit(0); });
    runtime::SetMainLoopQuit([&loop] { loop.exit(0); });
    loop.exec();
    runtime::SetMainLoopQuit({});
    runtime::RethrowPendingEnd();
    return 0;
}

void DoEvents() {
    App();
    if (yieldHook) yieldHook();
    runtime::RethrowPendingEnd();
    const auto now = YieldClock::now();
    burstCalls = now - lastYieldReturn < BurstGap ? burstCalls + 1 : 0;
    if (burstCalls < BurstCalls || now - lastPass >= BurstPassEvery) {
        lastPass = now;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    lastYieldReturn = YieldClock::now();
    runtime::RethrowPendingEnd();
}

void WaitUntil(const std::function<bool()>& cond) {
    App();
    runtime::RethrowPendingEnd();
    if (cond()) return;
    QTimer wake;
    wake.setInterval(WaitWakeMs);
    wake.start();
    bool quit = false;
    runtime::LoopScope scope([&quit] { quit = true; });
    while (!quit && !cond()) {
        if (yieldHook) yieldHook();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    runtime::RethrowPendingEnd();
}

void End(int exitCode) {
    if (endCaptured) {
        ended = true;
        endCode = exitCode;
        throw ProgramEnded{exitCode};
    }
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(exitCode);
}

namespace Screen {
Long Width() { return ScreenSizePixels().width() * TwipsPerPixel; }
Long Height() { return ScreenSizePixels().height() * TwipsPerPixel; }
Long TwipsPerPixelX() { return TwipsPerPixel; }
Long TwipsPerPixelY() { return TwipsPerPixel; }
}  // namespace Screen

namespace hooks {
void CaptureEnd() {
    runtime::ClearPendingEnd();
    endCaptured = true;
    ended = false;
    endCode = 0;
}
void RestoreEnd() { endCaptured = false; }
bool Ended() { return ended; }
int EndCode() { return endCode; }
void ResetEnded() {
    runtime::ClearPendingEnd();
    ended = false;
    endCode = 0;
}
void OnYield(std::function<void()> f) { yieldHook = std::move(f); }
void SetScreenSizePixels(int w, int h) { SetScreenSizeOverride(QSize(w, h)); }
void ClearScreenSize() { SetScreenSizeOverride(std::nullopt); }
}  // namespace hooks

}  // namespace vb
