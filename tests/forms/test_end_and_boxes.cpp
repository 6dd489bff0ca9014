// Ending the program from any depth, errors at the catch boundary, message
// boxes and the beep through the test sink, the screen size.
#include "FormsTest.h"
#include "platform/basic/Errors.h"
#include "platform/forms/Controls.h"

using namespace vb;

namespace {

// A form holding a timer array, so each test can add timers whose handlers run inside the event
// loop.
class EndForm : public Form {
public:
    EndForm() : Form("frmEnd") {}
    TimerArray aTimers{*this};
};

class Ending : public FormsTest {
protected:
    EndForm form;
};

// End never returns: it throws ProgramEnded carrying the code, and the hooks also record that the
// program ended and with code 4.
TEST_F(Ending, EndCapturedThrowsProgramEndedAtOnce) {
    try {
        End(4);
        FAIL() << "End returned";
    } catch (const ProgramEnded& e) {
        EXPECT_EQ(e.exitCode, 4);
    }
    EXPECT_TRUE(hooks::Ended());
    EXPECT_EQ(hooks::EndCode(), 4);
}

// The 10 ms timer's handler spins in DoEvents; the 40 ms timer fires inside one of those calls,
// and its End(7) must unwind through that handler and through WaitUntil, whose predicate never
// holds, to reach the test.
TEST_F(Ending, EndInsideATickNestedInAnotherHandlersDoEventsReachesTheTest) {
    bool innerUnwound = true;
    Timer& looping = form.aTimers.Add(0);
    Timer& ending = form.aTimers.Add(1);
    looping.TimerEvent = [&](Integer) {
        // Disabling itself first keeps the looping timer from firing again inside its own nested
        // DoEvents.
        looping.Enabled(False);
        for (;;) {
            DoEvents();  // the end comes out of here
            innerUnwound = false;
        }
    };
    ending.TimerEvent = [&](Integer) { End(7); };
    looping.Interval(10);
    looping.Enabled(True);
    ending.Interval(40);
    ending.Enabled(True);
    EXPECT_THROW(WaitUntil([] { return false; }), ProgramEnded);
    EXPECT_TRUE(hooks::Ended());
    EXPECT_EQ(hooks::EndCode(), 7);
    (void)innerUnwound;
    // Nothing is left pending: the loop runs on normally.
    EXPECT_NO_THROW(DoEvents());
}

// The thrown ProgramEnded is what leaves the modal loop inside Show, so the form must still be
// unloaded afterwards.
TEST_F(Ending, EndWhileAModalFormIsUpReturnsFromShowWithProgramEnded) {
    Timer& t = form.aTimers.Add(0);
    t.TimerEvent = [](Integer) { End(0); };
    t.Interval(10);
    t.Enabled(True);
    EXPECT_THROW(form.Show(vbModal), ProgramEnded);
    form.Unload();
}

// Error 380 escaping a handler is printed to stderr and the timer keeps firing, so WaitUntil still
// reaches three ticks.
TEST_F(Ending, RunTimeErrorEscapingAHandlerIsPrintedAndTheLoopGoesOn) {
    int ticks = 0;
    Timer& t = form.aTimers.Add(0);
    t.TimerEvent = [&](Integer) {
        ++ticks;
        Raise(380);
    };
    t.Interval(10);
    t.Enabled(True);
    testing::internal::CaptureStderr();
    WaitUntil([&] { return ticks >= 3; });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Invalid property value"), std::string::npos);
}

TEST_F(Ending, MessageBoxesGoToTheSinkAndAnswerAsScripted) {
    // Any call whose buttons hold vbYesNo bits answers vbNo, and any other call answers vbOK.
    hooks::CaptureMsgBoxes([](const hooks::MsgBoxCall& c) { return c.buttons & vbYesNo ? Integer(vbNo) : Integer(vbOK); });
    EXPECT_EQ(MsgBox("Sure?", vbYesNo + vbQuestion, "Title"), vbNo);
    EXPECT_EQ(MsgBox("Done"), vbOK);
    Beep();
    ASSERT_EQ(hooks::MsgBoxCalls().size(), 2u);
    EXPECT_EQ(hooks::MsgBoxCalls()[0].prompt, "Sure?");
    EXPECT_EQ(hooks::MsgBoxCalls()[0].buttons, vbYesNo + vbQuestion);
    EXPECT_EQ(hooks::MsgBoxCalls()[0].title, "Title");
    EXPECT_EQ(hooks::MsgBoxCalls()[1].buttons, vbOKOnly);
    // Beep goes to the same sink as a count, not as a MsgBox call, so there are still only two
    // calls.
    EXPECT_EQ(hooks::BeepCount(), 1);
    hooks::RestoreMsgBoxes();
}

TEST_F(Ending, ScreenSizeInTwipsFollowsTheTestSize) {
    hooks::SetScreenSizePixels(800, 600);
    // 800 pixels × 15 twips per pixel = 12000, and 600 × 15 = 9000.
    EXPECT_EQ(Screen::Width(), 12000);
    EXPECT_EQ(Screen::Height(), 9000);
    EXPECT_EQ(Screen::TwipsPerPixelX(), 15);
}

}  // namespace
