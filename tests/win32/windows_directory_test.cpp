/*
 * Checks how the emulated Windows directory is chosen from the environment and how profile-file
 * names follow it. A non-empty WINDIR is used as it stands, then an absolute XDG_CONFIG_HOME with
 * qlm-savers appended, then HOME's .config/qlm-savers. Each row's EnvVar objects live only inside
 * the loop body.
 */
#include "TempWindir.h"
#include "platform/win32/Win32.h"

using namespace vb;

TEST(WindowsDirectory, ComesFromWindirElseXdgElseHome) {
    struct Row {
        const char *windir, *xdg, *home, *expected;
    };
    // Empty values count as unset, and a relative XDG_CONFIG_HOME falls through to HOME, as the
    // last four rows show.
    const Row rows[] = {
        {"/win", "/xdg", "/home/u", "/win"},
        {nullptr, "/xdg", "/home/u", "/xdg/qlm-savers"},
        {"", "/xdg", "/home/u", "/xdg/qlm-savers"},
        {nullptr, nullptr, "/home/u", "/home/u/.config/qlm-savers"},
        {nullptr, "", "/home/u", "/home/u/.config/qlm-savers"},
        {nullptr, "relative", "/home/u", "/home/u/.config/qlm-savers"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.expected);
        EnvVar windir("WINDIR", r.windir), xdg("XDG_CONFIG_HOME", r.xdg), home("HOME", r.home);
        EXPECT_EQ(WindowsDirectory(), r.expected);
        EXPECT_EQ(IniPath("control.ini"), std::string(r.expected) + "/control.ini");
    }
    // An absolute name is used unchanged and does not depend on the directory.
    EXPECT_EQ(IniPath("/elsewhere/x.ini"), "/elsewhere/x.ini");
}

TEST(WindowsDirectory, FirstWriteCreatesTheXdgDirectory) {
    const auto tmp = MakeTempDir();
    const auto xdgDir = tmp / "deep" / "config";
    {
        EnvVar windir("WINDIR", nullptr), xdg("XDG_CONFIG_HOME", xdgDir.c_str());
        String buffer;
        // A read of a missing file returns the default's length, which is 1 for "d", and only the
        // write creates the nested directory.
        EXPECT_EQ(GetPrivateProfileStringA("S", "K", "d", buffer, 100, "control.ini"), 1);
        EXPECT_FALSE(std::filesystem::exists(xdgDir));  // reading creates nothing
        EXPECT_NE(WritePrivateProfileStringA("S", "K", String("v"), "control.ini"), 0);
    }
    EXPECT_EQ(ReadBytes(xdgDir / "qlm-savers" / "control.ini"), "[S]\r\nK=v\r\n");
    std::filesystem::remove_all(tmp);
}

TEST_F(TempWindir, WindirIsNeverCreated) {
    EnvVar windir("WINDIR", (dir_ / "missing").c_str());
    // An explicit WINDIR that does not exist makes the write return 0, and the directory is not
    // created, unlike the XDG case above.
    EXPECT_EQ(WritePrivateProfileStringA("S", "K", String("v"), "control.ini"), 0);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "missing"));
}
