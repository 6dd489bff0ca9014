// Keys typed into the program's own windows by title, and the help viewer
// that F1 opens.
#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "FormsTest.h"
#include "platform/basic/Errors.h"
#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"
#include "platform/forms/SendKeys.h"
#include "platform/forms/detail/HelpViewer.h"

namespace {

class SendKeysTest : public FormsTest {
protected:
    // Runs after every test, even a failed one, so the next test starts with no help file set, no
    // viewer window left open and no file on disk; the base fixture's teardown comes last.
    void TearDown() override {
        vb::Application::HelpFile("");
        if (QWidget* v = vb::help::Viewer()) delete v;
        std::filesystem::remove(helpPath_);
        FormsTest::TearDown();
    }
    // Returns the number of the runtime error that f throws, or 0 when f returns normally; any
    // other exception is not caught here.
    static int ErrorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const vb::RuntimeError& e) {
            return e.Number();
        }
        return 0;
    }
    // Binary mode keeps the CRLF line endings exactly as written; the file has the title the tests
    // look for and topics 0, 7 and 9, so context 7 exists and 42 does not.
    std::string WriteHelp() {
        std::ofstream out(helpPath_, std::ios::binary);
        out << "; test help\r\ntitle Help for Testing\r\ntopic 0 Contents\r\nAll topics.\r\n"
               "topic 7 Boxes\r\n- a point\r\ntopic 9 Buttons\r\nPress them.\r\n";
        return helpPath_.string();
    }
    std::filesystem::path helpPath_ = std::filesystem::temp_directory_path() / "send_keys_test.hlp";
};

}  // namespace

TEST_F(SendKeysTest, TypesIntoTheActiveWindowOfOurs) {
    vb::Form f("f");
    f.Caption("Typing Target");
    vb::TextBox box(f, nullptr, 0);
    box.Move(0, 0, 3000, 300);
    vb::CommandButton ok(f, nullptr, 1);
    ok.Default(vb::True);
    int pressed = 0;
    std::vector<vb::Integer> codes;
    ok.Click = [&](vb::Integer) { ++pressed; };
    box.KeyDown = [&](vb::Integer, vb::Integer& code, vb::Integer&) { codes.push_back(code); };
    f.Show();
    box.SetFocus();
    // Title matching ignores case: "typing TARGET" finds the form captioned "Typing Target".
    vb::AppActivate("typing TARGET");
    // Trace: "ab", then +c types "C", {BS} deletes it, {LEFT} puts the caret before "b", x gives
    // "axb", {+} types a literal "+", and {X 2} types X twice, leaving "ax+XXb".
    vb::SendKeys("ab+c{BS}{LEFT}x{+}{X 2}~", vb::True);
    EXPECT_EQ(box.Text(), "ax+XXb");
    EXPECT_EQ(pressed, 1) << "~ is Enter, which presses the default button";
    EXPECT_EQ(codes.size(), 10u);

    // Malformed strings type nothing; an unknown title is error 5.
    for (const char* bad : {"{NOKEY}", "{ESC", "(ab", "ab)", "x+", "{A q}"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(ErrorOf([&] { vb::SendKeys(bad, vb::True); }), 5);
    }
    EXPECT_EQ(box.Text(), "ax+XXb");
    EXPECT_EQ(ErrorOf([] { vb::AppActivate("No Such Window"); }), 5);
    f.Unload();
    EXPECT_EQ(ErrorOf([] { vb::AppActivate("Typing Target"); }), 5) << "a hidden form is not found";
}

// F1 opens the help file at the focused control's context; the viewer's
// window menu, reached by keys, minimises, restores and closes it.
TEST_F(SendKeysTest, HelpViewerByF1AndItsWindowMenu) {
    vb::Application::HelpFile(WriteHelp());
    vb::Form f("f");
    f.Caption("Owner");
    vb::TextBox box(f, nullptr, 0);
    box.HelpContextID(7);
    f.Show();
    box.SetFocus();
    vb::AppActivate("Owner");
    vb::SendKeys("{F1}", vb::True);
    QWidget* viewer = vb::help::Viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), "Help for Testing");
    EXPECT_EQ(vb::help::ShownContext(), 7);

    box.HelpContextID(42);  // no such topic: the contents
    vb::AppActivate("Owner");
    vb::SendKeys("{F1}", vb::True);
    EXPECT_EQ(vb::help::Viewer(), viewer) << "one viewer for the file";
    EXPECT_EQ(vb::help::ShownContext(), 0);

    vb::AppActivate("help for testing");
    // % is Alt, so Alt+Space opens the window menu and N, R or C picks minimise, restore or close.
    vb::SendKeys("{ESC}% N", vb::True);
    EXPECT_TRUE(viewer->isMinimized());
    vb::AppActivate("Help for Testing");
    vb::SendKeys("{ESC}% R", vb::True);
    EXPECT_FALSE(viewer->isMinimized());
    EXPECT_TRUE(viewer->isVisible());
    vb::AppActivate("Help for Testing");
    vb::SendKeys("{ESC}% C", vb::True);
    // Lets the close finish before the test checks that no viewer is left.
    vb::DoEvents();
    EXPECT_EQ(vb::help::Viewer(), nullptr);
    EXPECT_EQ(ErrorOf([] { vb::AppActivate("Help for Testing"); }), 5);
    f.Unload();
}
