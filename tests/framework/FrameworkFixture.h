#pragma once
// Common ground of the framework tests: the application, a fresh settings
// directory, ends and message boxes captured, process-wide state reset.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "platform/basic/Types.h"

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs code that may end the program; true when it ended.
    static bool Ends(const std::function<void()>& f);
    // The text of control.ini (empty when there is none).
    std::string IniText() const;
    void WriteIni(const std::string& text) const;
    static vb::String Read(const vb::String& section, const vb::String& key);
    // Lets queued deletions and posted calls run.
    static void Settle();

    std::unique_ptr<QTemporaryDir> dir_;
};
