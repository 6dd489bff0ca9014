#include "platform/forms/App.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/detail/FormWidget.h"
#include "platform/display/detail/DisplayCheck.h"
#include "platform/display/detail/FrameTrace.h"
#include "platform/forms/detail/Runtime.h"
#include "platform/forms/detail/YieldBurst.h"
#include "platform/drawing/detail/ScreenSize.h"
#include "platform/display/detail/ServerSaver.h"
#include "platform/win32/Win32.h"

namespace vb {

namespace {

bool endCaptured = false;
bool ended = false;
int endCode = 0;

// While waiting on a condition that may depend on the clock, wake up now
// and then even if no event comes, so that it is seen soon after it turns
// true.
constexpr int WaitWakeMs = 10;

std::function<void()> yieldHook;

// A display the toolkit cannot open, or the drawing cannot serve, ends the
// program with one line that says so: the toolkit would abort, or draw
// nothing and crash later.
void endOnFault(const detail::DisplayCheck& display, const char* program) {
    if (display.Fault().empty()) return;
    const char* slash = std::strrchr(program, '/');
    std::fprintf(stderr, "%s: %s\n", slash ? slash + 1 : program, display.Fault().c_str());
    End(1);
}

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
        int& useArgc = argc && argv ? *argc : defaultArgc;
        char** useArgv = argc && argv ? argv : defaultArgv;
        const detail::DisplayCheck display(useArgc, useArgv);
        endOnFault(display, useArgc > 0 && useArgv[0] ? useArgv[0] : defaultName);
        // In a Wayland session the toolkit would look for Wayland first.
        if (!display.PlatformNamed()) qputenv("QT_QPA_PLATFORM", "xcb");
        app = new QApplication(useArgc, useArgv);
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
    if (yieldburst::Passes()) QCoreApplication::processEvents(QEventLoop::AllEvents);
    yieldburst::Returned();
    runtime::RethrowPendingEnd();
}

namespace {
// Yields, sleeping between events, until cond() holds; with wakeMs above 0
// it also wakes that often when no event comes.
void waitFor(const std::function<bool()>& cond, int wakeMs) {
    App();
    runtime::RethrowPendingEnd();
    if (cond()) return;
    QTimer wake;
    if (wakeMs > 0) {
        wake.setInterval(wakeMs);
        wake.start();
    }
    bool quit = false;
    runtime::LoopScope scope([&quit] { quit = true; });
    while (!quit && !cond()) {
        if (yieldHook) yieldHook();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    yieldburst::End();
    runtime::RethrowPendingEnd();
}
}  // namespace

void WaitUntil(const std::function<bool()>& cond) { waitFor(cond, WaitWakeMs); }

// Only the timer's tick (an event) or another handler can switch it off, so
// the wait needs no clock of its own.
void WaitWhileEnabled(const Timer& timer) {
    waitFor([&timer] { return !timer.Enabled(); }, 0);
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
