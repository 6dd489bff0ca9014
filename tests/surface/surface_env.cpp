// A QApplication for fonts and a small, fixed screen for every surface test.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "platform/drawing/detail/ScreenSize.h"

namespace {
class SurfaceEnvironment : public ::testing::Environment {
public:
    // The offscreen platform is chosen only when no platform is set, and an existing QApplication
    // is reused. The 64 by 48 override fixes the screen size that surface code reports during the
    // tests.
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!QCoreApplication::instance()) app_ = std::make_unique<QApplication>(argc_, argv_);
        vb::SetScreenSizeOverride(QSize(64, 48));
    }
    // app_ is null when SetUp reused an existing application, so resetting it destroys nothing.
    void TearDown() override {
        vb::SetScreenSizeOverride(std::nullopt);
        app_.reset();
    }

private:
    // QApplication holds on to argc and argv, so they are members that live as long as app_.
    int argc_ = 1;
    char name_[16] = "test_surface";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

const auto* const env = ::testing::AddGlobalTestEnvironment(new SurfaceEnvironment);
}  // namespace
