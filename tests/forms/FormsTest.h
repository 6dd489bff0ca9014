#pragma once
// Shared set-up of the forms tests: the application, a known screen, the
// end captured, and a way to let time pass inside the event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include "platform/forms/App.h"
#include "platform/forms/Form.h"

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        vb::App();
        vb::hooks::SetScreenSizePixels(1024, 768);
        vb::hooks::CaptureEnd();
    }
    void TearDown() override {
        vb::DoEvents();  // deletes the forms released by the test
        vb::hooks::ClearScreenSize();
        vb::hooks::RestoreEnd();
    }
    // Runs the event loop for ms milliseconds.
    static void Pass(int ms) {
        QElapsedTimer t;
        t.start();
        vb::WaitUntil([&] { return t.elapsed() >= ms; });
    }
};
