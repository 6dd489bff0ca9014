#pragma once
// A fresh process for each test of code built on the framework: ends and
// message boxes recorded instead of acted on, the pointer counter, the
// system-saver calls and the random script cleared, and module saver's
// process-wide state back to what a new process starts with.
#include <functional>

#include "framework/Saver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/forms/Form.h"
#include "platform/win32/Win32.h"

inline void ResetSaverProcess() {
    vb::App();
    vb::hooks::CaptureEnd();
    vb::hooks::ResetEnded();
    vb::hooks::CaptureMsgBoxes();
    vb::hooks::MsgBoxCalls().clear();
    vb::hooks::ResetCursor(0);
    vb::hooks::ResetSpi();
    vb::hooks::ClearRandomScript();
    vb::SetCommandLine("");
    saver::MouseOriginPending = vb::False;
    saver::PasswordVerified = vb::False;
    saver::PasswordProtected = vb::False;
    saver::SettingsLoaded = vb::False;
    saver::StoredPassword.clear();
    saver::PasswordEntryKnown = false;
}

// Runs f (a click, a key, a dialog's command) and tells whether the program
// ended meanwhile, through Quit or End.
inline bool Ends(const std::function<void()>& f) {
    vb::hooks::ResetEnded();
    try {
        f();
    } catch (const vb::ProgramEnded&) {
    }
    return vb::hooks::Ended();
}

// Unloads the default instances a test left loaded, then lets the deleted
// forms go. An unload that ends the program (a dialog's unload goes through
// Quit) ends before the runtime lets go of the instance: it is let go here,
// or the next test would get the old, already loaded form.
template <typename... F>
void ReleaseDefaultInstances() {
    auto release = [](auto instance) {
        using Instance = decltype(instance);
        if (!Instance::Exists()) return;
        Ends([] { Instance::Get().Unload(); });
        Instance::Release();
    };
    (release(vb::DefaultInstance<F>{}), ...);
    Ends([] { vb::DoEvents(); });
}
