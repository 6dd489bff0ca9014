// Module message: start-up by command line, ending, and its place in the
// framework (every caller of Quit and ReportError reaches this module's).
#include "Fixture.h"
#include "framework/ErrorTraps.h"
#include "framework/ModuleVariants.h"
#include "framework/frmGetPassword.h"
#include "message/BuiltInMessages.h"

using namespace mtest;
using vb::DefaultInstance;

namespace {
class Module : public MessageTest {};

enum class Kind { Saver, Setup, Ended };
}  // namespace

TEST_F(Module, TheCommandLineChoosesTheRunAfterTheSettingsAreRead) {
    struct Row { const char* line; Kind run; };
    const Row rows[] = {
        {"/s", Kind::Saver}, {"/S", Kind::Saver}, {"/s 123", Kind::Setup}, {"/p 1234", Kind::Ended},
        {"", Kind::Setup},   {"/c:77", Kind::Setup}, {"/s /p", Kind::Ended},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        std::filesystem::remove(ini());
        DropForms();
        vb::DoEvents();
        ResetSaverProcess();
        vb::hooks::ResetCursor(-3);
        vb::SetCommandLine(r.line);
        bool ended = false;
        try {
            message::Main();
        } catch (const vb::ProgramEnded&) {
            ended = true;
        }
        EXPECT_EQ(ended, r.run == Kind::Ended);
        // Every run read (and so migrated) the section first.
        EXPECT_EQ(Stored("Version"), "2.5");
        EXPECT_EQ(Stored("DefaultScreenSaverMessage"), "0");
        EXPECT_TRUE(Dialog().Loaded());
        EXPECT_EQ(Dialog().Visible() != 0, r.run == Kind::Setup);
        const bool saverShown = DefaultInstance<message::frmSaver>::Exists() && Saver().Visible();
        EXPECT_EQ(saverShown, r.run == Kind::Saver);
        if (r.run == Kind::Setup) {
            EXPECT_EQ(vb::hooks::CursorCount(), 0);
        }
        EXPECT_EQ(saver::ScrambleKeys[9].size(), 5u);
    }
}

TEST_F(Module, ASaverRunCopiesTheRandomListOnlyInRandomMode) {
    for (const char* randomMessages : {"1", "0"}) {
        SCOPED_TRACE(randomMessages);
        std::filesystem::remove(ini());
        DropForms();
        vb::DoEvents();
        Store({{"Version", "2.5"}, {"RandomMessages", randomMessages}});
        vb::SetCommandLine("/s");
        message::Main();
        const vb::Integer expected = randomMessages[0] == '1' ? 27 : 0;
        ASSERT_EQ(Saver().lstRandomMessages.ListCount(), expected);
        ASSERT_EQ(Saver().lstRandomFontAttributes.ListCount(), expected);
        if (expected) {
            EXPECT_EQ(Saver().lstRandomMessages.List(26), message::BuiltInRandomMessages()[26].text);
            EXPECT_EQ(Saver().lstRandomFontAttributes.List(26), message::BuiltInRandomMessages()[26].record);
        }
        EXPECT_EQ(message::ShownFromSetup, vb::False);
    }
}

// Also when an error in the display ends it: the dialog goes on, and its
// closing afterwards is a normal end.
TEST_F(Module, QuitDuringADisplayClosesOnlyTheSaverWindow) {
    struct Row { const char* what; void (*quit)(); };
    const Row rows[] = {{"the user", [] { message::Quit(vb::True); }}, {"an error", [] { saver::QuitOnError(); }}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        DropForms();
        vb::DoEvents();
        ResetSaverProcess();
        vb::SetCommandLine("");
        message::Main();
        message::ShownFromSetup = vb::True;
        Saver().Show();
        ASSERT_TRUE(Saver().Loaded());
        vb::hooks::ResetSpi();
        r.quit();
        EXPECT_FALSE(vb::hooks::Ended());
        EXPECT_FALSE(DefaultInstance<message::frmSaver>::Exists() && Saver().Loaded());
        EXPECT_EQ(message::ShownFromSetup, vb::False);
        EXPECT_EQ(vb::hooks::CursorCount(), 0);
        EXPECT_EQ(vb::hooks::ScreenSaveActive(), -1);
        EXPECT_TRUE(Dialog().Visible());
        // Closing the dialog afterwards ends the process, as a success.
        EXPECT_THROW(Dialog().Unload(), vb::ProgramEnded);
        EXPECT_TRUE(vb::hooks::Ended());
        EXPECT_EQ(vb::hooks::EndCode(), 0);
    }
}

TEST_F(Module, OnlyAnExactlyTruePasswordFlagPrompts) {
    saver::PasswordProtected = 1;  // read as a number, not true
    EXPECT_THROW(message::Quit(vb::True), vb::ProgramEnded);
    EXPECT_FALSE(DefaultInstance<saver::frmGetPassword>::Exists());
    EXPECT_EQ(vb::hooks::ScreenSaveActive(), -1);
}

TEST_F(Module, TheFrameworksCallersReachThisModule) {
    EXPECT_EQ(saver::ModuleName(), "message");
    // The framework's Quit is this module's: during a display it only closes the window.
    vb::SetCommandLine("");
    message::Main();
    message::ShownFromSetup = vb::True;
    Saver().Show();
    Saver().Form_Click();  // the framework's click handler
    EXPECT_FALSE(vb::hooks::Ended());
    EXPECT_EQ(message::ShownFromSetup, vb::False);
    // Framework procedures name this module in their reports.
    vb::hooks::MsgBoxCalls().clear();
    EXPECT_THROW(saver::sGetIniString("a", "b", "", 0, "control.ini"), vb::ProgramEnded);
    EXPECT_EQ(vb::hooks::EndCode(), saver::ErrorExitStatus);
    ASSERT_FALSE(vb::hooks::MsgBoxCalls().empty());
    EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].prompt,
              "\"Invalid procedure call or argument\"\r\n\r\nModule Name:  \tmessage\r\n"
              "Procedure Name:  \tsGetIniString\r\n\r\nAborting...");
    EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].title, "Vivezov - Error");
}

TEST_F(Module, TheDialogLoadsHiddenWithItsListsOnOnePlace) {
    message::IniRead();
    auto& d = Dialog();
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(d.Caption(), "Vivezov Setup");
    // The whole design fits the client area below the menu bar, status bar included.
    EXPECT_NEAR(d.ScaleWidth(), message::frmSetup::ClientWidth, 15);
    EXPECT_NEAR(d.ScaleHeight(), message::frmSetup::ClientHeight, 15);
    EXPECT_LE(d.pnlStatusBar.Top() + d.pnlStatusBar.Height(), d.ScaleHeight());
    EXPECT_EQ(d.aFrames(2).Left(), d.aFrames(0).Left());
    EXPECT_EQ(d.aFrames(2).Top(), d.aFrames(0).Top());
    EXPECT_FALSE(d.aFrames(2).Visible());
    EXPECT_FALSE(d.aFrames(1).Visible());
    EXPECT_FALSE(d.lstFontAttributes.Visible());
    EXPECT_EQ(d.aMnuHelp(2).Caption(), "&About Vivezov...");
    EXPECT_EQ(d.aMnuOptions(2).Checked(), vb::False);
}
