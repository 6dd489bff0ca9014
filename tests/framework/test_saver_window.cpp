
/*
 * Checks the shared saver window on a 64 by 48 pixel screen, with three kinds of behaviour. Mouse
 * moves end the saver only once they pass a one-unit threshold from the first position seen, and a
 * click ends it at once. The desktop snapshot lands at the window's origin only after settings
 * have been read. An error report either goes quietly into the Error key or, with DEBUG on the
 * command line, into a message box that ends the program.
 */
#include "framework/Saver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/drawing/Colors.h"
#include "platform/win32/Gdi.h"
#include "platform/win32/Win32.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/program/TestForms.h"

using testprogram::frmSaver;

class SaverWindowTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        vb::hooks::SetScreenSizePixels(64, 48);
    }
    void TearDown() override {
        // The screen size and desktop image are process-wide hooks, so they are cleared here or
        // the next test would inherit them.
        vb::hooks::ClearDesktopImage();
        vb::hooks::ClearScreenSize();
        FrameworkTest::TearDown();
    }
};

TEST_F(SaverWindowTest, MouseMoveThresholdAndDrift) {
    frmSaver w;
    struct Step { float x, y; bool ends; };
    // Origin (10, 10); moves of at most 1 on both axes are ignored and do not
    // move the origin, so drift adds up.
    const Step steps[] = {{10, 10, false}, {11, 11, false}, {9, 9, false}, {11, 10, false},
                          {11.5f, 10, true}};
    // While the origin is pending, the first move only records (10, 10) and clears the flag; every
    // later move is measured against that point, so 11.5 - 10 = 1.5 on x is the first to exceed 1.
    saver::MouseOriginPending = vb::True;
    for (const auto& s : steps) {
        // Ended stays set once raised, so it is reset before each step to judge that step alone.
        vb::hooks::ResetEnded();
        EXPECT_EQ(Ends([&] { w.Form_MouseMove(0, 0, s.x, s.y); }), s.ends) << s.x << "," << s.y;
    }
    // LastMouseX is still 10 after moves to 11 and 9, which shows that ignored moves never shift
    // the origin.
    EXPECT_EQ(w.LastMouseX, 10.0f);
    EXPECT_EQ(saver::MouseOriginPending, vb::False);
    EXPECT_TRUE(Ends([&] { w.Form_Click(); }));
}

TEST_F(SaverWindowTest, SnapshotLandsAtOriginOnlyAfterSettingsRead) {
    vb::Picture desktop(64, 48, vb::RGB(0, 0, 255));
    desktop.SetPixel(0, 0, vb::RGB(255, 0, 0));
    vb::hooks::SetDesktopImage(desktop);
    for (vb::Boolean loaded : {vb::False, vb::True}) {
        saver::SettingsLoaded = loaded;
        frmSaver w;
        w.SetClientSizePixels(64, 48);
        w.GetBitmapOfScreen();
        w.Cls();  // the window's own drawing goes, the snapshot stays
        // Before settings are read the snapshot sits one pixel right and down, so (0, 0) stays
        // black and the desktop's corner is found at (1, 1).
        int at = loaded ? 0 : 1;
        EXPECT_EQ(w.Point(at, at), 0x0000FF) << loaded;      // the desktop's red corner
        EXPECT_EQ(w.Point(at + 1, at + 1), 0xFF0000) << loaded;
        if (!loaded) {
            EXPECT_EQ(w.Point(0, 0), 0);
        }
        EXPECT_EQ(w.AutoRedraw(), vb::False);
    }
}

TEST_F(SaverWindowTest, ReportSaverErrorRecordsOrShows) {
    // A fixed date makes the stamp in the stored message predictable; it appears as
    // month-day-year.
    vb::hooks::SetDate(2026, 1, 9);
    {
        frmSaver w;
        w.SetClientSizePixels(64, 48);
        for (int i = 0; i < 3; ++i) {
            w.aTimers(static_cast<vb::Integer>(i)).Interval(100);
            w.aTimers(static_cast<vb::Integer>(i)).Enabled(vb::True);
        }
        w.Line(0, 0, 30, 30, vb::QBColor(15));
        // Without DEBUG the report does not end the program: it stops all three timers, clears the
        // window so the white line's pixel reads 0, and writes the message to the Error key.
        EXPECT_FALSE(Ends([&] { w.ReportSaverError("Rodove", 6); }));
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(w.aTimers(static_cast<vb::Integer>(i)).Enabled());
        EXPECT_EQ(w.Point(10, 10), 0);
        EXPECT_EQ(Read("Screen Saver.TestSaver", "Error"), "\"Overflow\" in procedure Rodove (01-09-2026)");
        w.ReportSaverError("Form_Resize", 380);  // a second error replaces the first
        EXPECT_EQ(Read("Screen Saver.TestSaver", "Error"),
                  "\"Invalid property value\" in procedure Form_Resize (01-09-2026)");
        EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
    }
    // With DEBUG after /s, the same report shows a message box naming the module and procedure and
    // ends the program.
    vb::SetCommandLine("/s DEBUG");
    frmSaver w;
    EXPECT_TRUE(Ends([&] { w.ReportSaverError("aTimers_Timer(0)", 6); }));
    ASSERT_EQ(vb::hooks::MsgBoxCalls().size(), 1u);
    EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].prompt,
              "\"Overflow\"\r\n\r\nModule Name:  \tfrmSaver\r\nProcedure Name:  \taTimers_Timer(0)\r\n\r\nAborting...");
    // The fixed date is cleared here because TearDown does not reset it.
    vb::hooks::ClearDate();
}
