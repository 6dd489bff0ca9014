#pragma once
// Test helpers: environment variables set for one test and put back after
// it, and a fresh Windows directory per test.
#include <gtest/gtest.h>

#include "tests/support/TempFiles.h"

#include <filesystem>

class TempWindir : public ::testing::Test {
protected:
    std::filesystem::path dir_ = MakeTempDir();
    EnvVar windir_{"WINDIR", dir_.c_str()};

    ~TempWindir() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path ini() const { return dir_ / "control.ini"; }
};
