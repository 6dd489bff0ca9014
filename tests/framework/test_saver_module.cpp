/*
 * Exercises the saver module's entry points against the platform hooks: command-line dispatch, the
 * mouse-pointer counter, Quit with and without a password prompt, reading ini strings, the text of
 * error reports, and the exit status after errors. The hooks record message boxes, Spi calls, the
 * cursor counter and the end code. The fixture's Ends runs a call and reports whether it ended the
 * program. The saver globals persist between rows, so each row resets the ones it depends on
 * before calling in.
 */
#include <QTimer>

#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "framework/frmBadPassword.h"
#include "framework/frmGetPassword.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/win32/Win32.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/program/TestForms.h"

using saver::frmGetPassword;
using testprogram::frmSaver;
using testprogram::frmSetup;
using vb::DefaultInstance;

class SaverModule : public FrameworkTest {};

// Only "/s" in either case, also after "/p" or with trailing words, starts the saver. "/p" with or
// without a number ends at once. An empty line or "/c:1" opens setup.
TEST_F(SaverModule, CommandLineDispatch) {
    enum What { Saver, Preview, Setup };
    struct Row { const char* line; What what; };
    const Row rows[] = {{"/s", Saver},   {"/S", Saver},    {"/s extra", Saver}, {"/p /s", Saver},
                        {"/p 123", Preview}, {"/P", Preview}, {"", Setup},       {"/c:1", Setup}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        vb::SetCommandLine(r.line);
        vb::hooks::ResetEnded();
        // Starts the counter at -3 so the checks show Main setting it. Setup must bring it to 0
        // and the saver run to -1.
        vb::hooks::ResetCursor(-3);
        bool ended = Ends([] { saver::Main(); });
        EXPECT_EQ(ended, r.what == Preview);
        EXPECT_EQ(DefaultInstance<frmSaver>::Exists() && DefaultInstance<frmSaver>::Get().Visible(), r.what == Saver);
        EXPECT_EQ(DefaultInstance<frmSetup>::Exists() && DefaultInstance<frmSetup>::Get().Visible(), r.what == Setup);
        if (r.what == Setup) {
            EXPECT_EQ(vb::hooks::CursorCount(), 0);  // the dialog shows the pointer
        }
        if (r.what == Saver) {
            EXPECT_EQ(vb::hooks::CursorCount(), -1);  // the run hides it
        }
        // Main fills ScrambleKeys on every path, including the preview that ends straight away.
        // Entry 0 must hold the expected literal and entry 10 must stay empty.
        EXPECT_EQ(saver::ScrambleKeys[0], "31415");
        EXPECT_TRUE(saver::ScrambleKeys[10].empty());
        // Releasing both instances makes the next row's Exists checks start from false.
        if (DefaultInstance<frmSaver>::Exists()) DefaultInstance<frmSaver>::Release();
        if (DefaultInstance<frmSetup>::Exists()) DefaultInstance<frmSetup>::Release();
        Settle();
    }
}

TEST_F(SaverModule, ShowMousePointerSettlesTheCounter) {
    struct Row { vb::Long start; vb::Boolean arg; vb::Long end; };
    // True brings the counter to 0 from either side and False brings it to -1. An argument of 1
    // leaves the counter where it started, as in 5 stays 5 and -2 stays -2.
    const Row rows[] = {{-3, vb::True, 0}, {2, vb::True, 0}, {0, vb::True, 0},  {2, vb::False, -1},
                        {-4, vb::False, -1}, {-1, vb::False, -1}, {5, 1, 5}, {-2, 1, -2}};
    for (const auto& r : rows) {
        vb::hooks::ResetCursor(r.start);
        saver::ShowMousePointer(r.arg);
        EXPECT_EQ(vb::hooks::CursorCount(), r.end) << r.start << " " << r.arg;
    }
}

namespace {
// None means Quit is expected to end without showing the prompt, so no answer is scheduled.
enum class Prompt { None, Correct, Cancel, Timeout, Error };

// Quit with the prompt answered the given way, from inside its modal loop.
bool QuitWith(vb::Boolean check, Prompt answer) {
    if (answer != Prompt::None) {
        QTimer::singleShot(0, [answer] {
            auto& p = DefaultInstance<frmGetPassword>::Get();
            switch (answer) {
            case Prompt::Correct:
                // Differs in case from the stored "secret" and still verifies.
                p.aTxtBoxes(0).Text("Secret");
                p.aCmdButtons_Click(0);
                break;
            case Prompt::Cancel: p.aCmdButtons_Click(1); break;
            case Prompt::Timeout: p.aTimers(0).Tick(); break;
            case Prompt::Error:
                // The notice is up already, so showing it from the prompt fails.
                DefaultInstance<saver::frmBadPassword>::Get().Show();
                p.aTxtBoxes(0).Text("wrong");
                p.aCmdButtons_Click(0);
                break;
            case Prompt::None: break;
            }
        });
    }
    try {
        saver::Quit(check);
    } catch (const vb::ProgramEnded&) {
        return true;
    }
    return false;
}
}  // namespace

// Quit ends when no check is asked for, when protection is off, or when the prompt is answered
// correctly. Cancel, a timeout and a trapped error all leave the program running.
TEST_F(SaverModule, QuitMatrix) {
    struct Row { vb::Boolean check, prot; Prompt prompt; bool ends; };
    const Row rows[] = {
        {vb::False, vb::False, Prompt::None, true},    {vb::False, vb::True, Prompt::None, true},
        {vb::True, vb::False, Prompt::None, true},     {vb::True, vb::True, Prompt::Correct, true},
        {vb::True, vb::True, Prompt::Cancel, false},   {vb::True, vb::True, Prompt::Timeout, false},
        {vb::True, vb::True, Prompt::Error, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.prompt));
        // Quit and the prompt change these globals, so each row sets them again.
        saver::PasswordProtected = r.prot;
        saver::PasswordVerified = vb::False;
        saver::StoredPassword = "secret";
        saver::PasswordEntryKnown = true;
        saver::MouseOriginPending = vb::False;
        vb::hooks::SpiCalls().clear();
        vb::hooks::ResetCursor(-1);
        vb::hooks::MsgBoxCalls().clear();
        EXPECT_EQ(QuitWith(r.check, r.prompt), r.ends);
        Settle();
        if (r.ends) {
            // An ending Quit makes exactly one Spi call, with action 17 and param -1, and brings
            // the pointer counter back to 0.
            ASSERT_EQ(vb::hooks::SpiCalls().size(), 1u);
            EXPECT_EQ(vb::hooks::SpiCalls()[0].action, 17);
            EXPECT_EQ(vb::hooks::SpiCalls()[0].param, -1);
            EXPECT_EQ(vb::hooks::CursorCount(), 0);
        } else {
            EXPECT_TRUE(vb::hooks::SpiCalls().empty());
            EXPECT_EQ(saver::MouseOriginPending, vb::True);
            // A Quit that does not end makes no Spi call and keeps the pointer hidden at -1.
            EXPECT_EQ(vb::hooks::CursorCount(), -1);
        }
        EXPECT_EQ(vb::hooks::MsgBoxCalls().size(), r.prompt == Prompt::Error ? 1u : 0u);
        if (r.prompt == Prompt::Error) {
            EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].prompt,
                      "\"Form already displayed; can't show modally\"\r\n\r\nModule Name:  \tfrmGetPassword\r\n"
                      "Procedure Name:  \tVerifyPassword");
            // The Error row leaves the notice loaded. Unloading it lets later rows show it again.
            DefaultInstance<saver::frmBadPassword>::Get().Unload();
        }
        EXPECT_FALSE(DefaultInstance<frmGetPassword>::Exists() && DefaultInstance<frmGetPassword>::Get().Visible());
    }
}

// The saver window still gets input while the prompt is open or closing
// (hiding the prompt hands the pointer back to it). None of it may start a
// second Quit: the answer of the one prompt decides.
TEST_F(SaverModule, InputWhileThePromptIsUpStartsNoSecondQuit) {
    enum class When { Open, Closing };
    struct Row {
        const char* what;
        When when;
        bool click;  // else a long mouse move
        bool right;  // else Cancel
        bool ends;
    };
    const Row rows[] = {
        {"move while open, then the right password", When::Open, false, true, true},
        {"move while closing after the right password", When::Closing, false, true, true},
        {"click while closing after the right password", When::Closing, true, true, true},
        {"move while closing after Cancel", When::Closing, false, false, false},
    };
    // One saver window is reused for every row. LastMouseX and LastMouseY are reset each time, so
    // a move to 500,400 is far from the last recorded position.
    frmSaver w;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        saver::PasswordProtected = vb::True;
        saver::StoredPassword = "secret";
        saver::PasswordEntryKnown = true;
        saver::PasswordVerified = vb::False;
        saver::MouseOriginPending = vb::False;
        w.LastMouseX = w.LastMouseY = 0;
        vb::hooks::MsgBoxCalls().clear();
        int morePrompts = 0;
        // Sends either a click or a far mouse move to the saver window. It first queues a check
        // that counts and cancels any second prompt that input might open.
        auto input = [&] {
            // A prompt that a second Quit brought up is counted and cancelled.
            QTimer::singleShot(0, [&] {
                if (!DefaultInstance<frmGetPassword>::Exists()) return;
                auto& again = DefaultInstance<frmGetPassword>::Get();
                if (!again.Visible()) return;
                ++morePrompts;
                again.aCmdButtons_Click(1);
            });
            if (r.click)
                w.Form_Click();
            else
                w.Form_MouseMove(0, 0, 500, 400);
        };
        // Runs inside Quit's modal prompt. For Open the input comes before the answer. For Closing
        // it comes right after the click that hides the prompt and returns the pointer to the
        // saver window.
        QTimer::singleShot(0, [&] {
            auto& p = DefaultInstance<frmGetPassword>::Get();
            if (r.when == When::Open) input();
            if (r.right) {
                p.aTxtBoxes(0).Text("secret");
                p.aCmdButtons_Click(0);
            } else {
                p.aCmdButtons_Click(1);
            }
            if (r.when == When::Closing) input();
        });
        bool ended = false;
        try {
            saver::Quit(vb::True);
        } catch (const vb::ProgramEnded&) {
            ended = true;
        }
        Settle();
        EXPECT_EQ(ended, r.ends);
        // Zero means the saver window's handlers started no second Quit while the first was still
        // deciding.
        EXPECT_EQ(morePrompts, 0);
        EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
        if (!r.ends) {
            EXPECT_EQ(saver::MouseOriginPending, vb::True);  // the next move only records the origin
        }
    }
}

TEST_F(SaverModule, sGetIniStringCutsAndDefaults) {
    // Padded has spaces on both sides of the 7, and Long holds 150 characters, more than the 100
    // asked for below.
    WriteIni("[Screen Saver.TestSaver]\r\nEmpty=\r\nLong=" + std::string(150, 'x') + "\r\nPadded=  7  \r\n");
    auto get = [](const char* key, const char* def) {
        return saver::sGetIniString("Screen Saver.TestSaver", key, def, 100, "control.ini");
    };
    EXPECT_EQ(get("Missing", "dflt"), "dflt");
    EXPECT_EQ(get("Empty", "dflt"), "");
    // A buffer size of 100 yields at most 99 characters, one fewer than the size passed.
    EXPECT_EQ(get("Long", ""), std::string(99, 'x'));
    EXPECT_EQ(get("Padded", ""), "7");
    // A missing section falls back to the default just as a missing key does. An existing key with
    // an empty value returns empty, not the default.
    EXPECT_EQ(saver::sGetIniString("No Such Section", "Key", "d", 100, "control.ini"), "d");
}

TEST_F(SaverModule, ReportErrorText) {
    // Error numbers 6 and 380 must produce the quoted texts "Overflow" and "Invalid property
    // value". A blank extra text ("   ") adds no trailing paragraph, while "Aborting..." is
    // appended after a blank line.
    saver::ReportError("IniRead", "frmSetup", "   ", 6);
    saver::ReportError("Main", "saver", "Aborting...", 380);
    auto& calls = vb::hooks::MsgBoxCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].prompt, "\"Overflow\"\r\n\r\nModule Name:  \tfrmSetup\r\nProcedure Name:  \tIniRead");
    EXPECT_EQ(calls[1].prompt,
              "\"Invalid property value\"\r\n\r\nModule Name:  \tsaver\r\nProcedure Name:  \tMain\r\n\r\nAborting...");
    EXPECT_EQ(calls[1].title, "TestSaver - Error");
    EXPECT_EQ(calls[1].buttons, vb::vbCritical);
}

// An end that an error causes tells whatever started the program that it
// failed; every other end is a success, also after a report that let the
// program go on. The report's box comes before the end.
TEST_F(SaverModule, EndsAfterAnErrorExitNonZero) {
    // Raises one error for each trap helper below to catch.
    const auto fails = [] { vb::Raise(vb::err::InvalidPropertyValue); };
    const auto saverWindow = [] () -> vb::Form& {
        auto& f = DefaultInstance<frmSaver>::Get();
        f.Load();
        return f;
    };
    const auto setupLoaded = [] { DefaultInstance<frmSetup>::Get().Load(); };
    // status is the end code the hook must hold afterwards. boxes is the number of message boxes
    // expected before the end.
    struct Row {
        const char* what;
        std::function<void()> run;
        bool ends;
        int status;
        size_t boxes;
    };
    const Row rows[] = {
        {"report and abort", [&] { saver::trapAbort("Form_Load", "frmSetup", fails); }, true, 1, 1},
        {"Quit after an error", [] { saver::QuitOnError(); }, true, 1, 0},
        {"report and close, the last form", [&] { saver::trapClose("Form_Load", "frmSaver", saverWindow(), fails); },
         true, 1, 1},
        {"report and close, another form left",
         [&] {
             setupLoaded();
             saver::trapClose("Form_Load", "frmSaver", saverWindow(), fails);
             // The saver window was closed after the report, but setup is still loaded. So the
             // program goes on and the end code stays 0.
             EXPECT_EQ(vb::Forms::Count(), 1);
         },
         false, 0, 1},
        {"a dialog closed after an error ends through Quit",
         [&] {
             setupLoaded();
             // Closing a form after an error ends through Quit when no other form remains, with
             // status 1 and no box.
             saver::UnloadOnError(DefaultInstance<frmSetup>::Get());
         },
         true, 1, 0},
        {"report and resume, then Quit",
         [&] {
             // ResumeNext returns a callable that runs the action, reports its error once and
             // carries on. The later Quit still ends with 0.
             saver::ResumeNext("IniRead", "frmSetup")(fails);
             saver::Quit(vb::False);
         },
         true, 0, 1},
        {"Quit", [] { saver::Quit(vb::False); }, true, 0, 0},
        {"an error closed a form, then Quit",
         [&] {
             setupLoaded();
             // The form closed by the error is not the last one, so nothing ends here. The later
             // plain Quit reports success with 0.
             saver::UnloadOnError(saverWindow());
             saver::Quit(vb::False);
         },
         true, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        vb::hooks::MsgBoxCalls().clear();
        // Clears the end code left by the previous row so the status check sees only this row's
        // end.
        vb::hooks::ResetEnded();
        EXPECT_EQ(Ends(r.run), r.ends);
        EXPECT_EQ(vb::hooks::EndCode(), r.status);
        EXPECT_EQ(vb::hooks::MsgBoxCalls().size(), r.boxes);
        if (DefaultInstance<frmSaver>::Exists()) {
            // The unload runs inside Ends because closing the last form can end the program, and
            // that end must not escape the loop.
            Ends([] { DefaultInstance<frmSaver>::Get().Unload(); });
            DefaultInstance<frmSaver>::Release();
        }
        if (DefaultInstance<frmSetup>::Exists()) {
            Ends([] { DefaultInstance<frmSetup>::Get().Unload(); });
            DefaultInstance<frmSetup>::Release();
        }
        Settle();
    }
}
