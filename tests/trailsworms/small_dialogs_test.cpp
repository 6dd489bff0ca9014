// The shapes and options dialogs of both builds: their layout, where they
// open, the options bars' snapping by keys and clicks, what their OK and
// Cancel change, and a stored value the options bars refuse.
#include <array>
#include <string>
#include <vector>

#include "Driving.h"
#include "Fixture.h"
#include "trailsworms/frmOptions.h"
#include "trailsworms/frmSetup.h"
#include "trailsworms/frmShapes.h"

namespace tw = trailsworms;
using tw::frmOptions;
using tw::frmSetup;
using tw::frmShapes;
using twtest::ClickBar;
using twtest::PressOn;

namespace {

constexpr vb::Boolean T = vb::True, F = vb::False;

// The variable each options bar edits in this build.
void SetBarVariable(int bar, vb::Integer v) {
    // The build decides which three variables bars 0, 1 and 2 stand for: the trail's shape
    // duration, colour duration and length, or the worms' number, width and length; any other bar
    // number sets nothing.
    if (tw::IsZudidu()) {
        if (bar == 0) tw::ShapeDuration = v;
        if (bar == 1) tw::ColorDuration = v;
        if (bar == 2) tw::TrailLength = v;
    } else {
        if (bar == 0) tw::NumberOfWorms = v;
        if (bar == 1) tw::WormWidth = v;
        if (bar == 2) tw::WormLength = v;
    }
}

// Both builds' six numbers, so a test sees which of them a dialog touched.
std::array<vb::Long, 6> Numbers() {
    // The first three entries belong to the trail build and the last three to the worms build, so
    // a test picks its own build's three by starting at index 0 or 3.
    return {tw::ShapeDuration, tw::ColorDuration, tw::TrailLength, tw::NumberOfWorms, tw::WormWidth, tw::WormLength};
}

// Shape flags and drawing modes as bit masks (bit i: box i).
int ShapeMask() {
    // Only a flag equal to T sets its bit; any other value counts as clear.
    int m = 0;
    for (int i = 0; i < 9; ++i)
        if (tw::ShapeFlag(i) == T) m |= 1 << i;
    return m;
}
int ModeMask() {
    // Eleven drawing-mode entries, two more than the shapes dialog has boxes, so a test also sees
    // bits 9 and 10, which no box shows: bit 10 of 0x40F is still set after the worms' OK.
    int m = 0;
    for (int i = 0; i < 11; ++i)
        if (tw::DrawModeFlags[static_cast<size_t>(i)] == T) m |= 1 << i;
    return m;
}
void SetMasks(int shapes, int modes) {
    // Bit i of each mask sets flag i to T and a clear bit sets it to F; bits above 8 of the shapes
    // and above 10 of the modes are ignored.
    for (int i = 0; i < 9; ++i) tw::ShapeFlag(i) = (shapes >> i) & 1 ? T : F;
    for (int i = 0; i < 11; ++i) tw::DrawModeFlags[static_cast<size_t>(i)] = (modes >> i) & 1 ? T : F;
}
int BoxMask(frmShapes& s) {
    // Only a box whose Value is vbChecked sets its bit.
    int m = 0;
    for (int i = 0; i < 9; ++i)
        if (s.aChkBoxes(i).Value() == vb::vbChecked) m |= 1 << i;
    return m;
}

class SmallDialogs : public twtest::TrailsWorms {
protected:
    SmallDialogs() {
        // Each test starts with no command line, the default settings and Speed 50; neither small
        // dialog edits Speed, so the tests check it stays 50 to show a dialog changed nothing else
        // and read nothing from the file, where Speed is stored as 70.
        vb::SetCommandLine("");
        tw::RestoreDefaults();
        tw::Speed = 50;
    }
    // Tests reach both small dialogs through their default instances, whose Exists() later tells
    // whether a button unloaded the dialog.
    static frmShapes& Shapes() { return vb::DefaultInstance<frmShapes>::Get(); }
    static frmOptions& Options() { return vb::DefaultInstance<frmOptions>::Get(); }
};

}  // namespace

TEST_F(SmallDialogs, ShapesLayoutPerBuild) {
    // The two masks differ, so BoxMask shows whether the boxes took the shape flags (0x0A5) or the
    // drawing modes (0x15A).
    SetMasks(0x0A5, 0x15A);
    frmShapes& s = Shapes();
    s.Load();
    const bool z = Zudidu();
    EXPECT_EQ(s.Caption(), z ? "Zudidu Shapes" : "Rovuz! DrawMode");
    EXPECT_EQ(s.fraShapes.Caption(), z ? "Shapes" : "DrawMode");
    EXPECT_EQ(s.BorderStyle(), vb::vbFixedDialog);
    EXPECT_EQ(s.BackColor(), 0xC0C0C0);
    // The outer size adds the frame on both sides, and for the height the caption too, to a client
    // area of 3975 x 3270 twips.
    EXPECT_EQ(s.Width(), 3975 + 2 * vb::Form::FrameTwips);
    EXPECT_EQ(s.Height(), 3270 + 2 * vb::Form::FrameTwips + vb::Form::CaptionTwips);
    const char* const shapes[] = {"Check Mark", "Diamond", "Ellipse", "Flying V", "Rectangle",
                                  "Right Angles", "Triangle", "W/M", "X"};
    for (int i = 0; i < 9; ++i) {
        auto& box = s.aChkBoxes(static_cast<vb::Integer>(i));
        // The worms' captions are the numbers 2 to 10, box i showing i + 2.
        EXPECT_EQ(box.Caption(), z ? shapes[i] : std::to_string(i + 2)) << i;
        EXPECT_EQ(box.Container(), &s.fraShapes);
        // Boxes sit 240 twips apart from 360, so box 8 is at 2280.
        EXPECT_EQ(box.Top(), 360 + 240 * i);
        EXPECT_EQ(box.Left(), 360);
    }
    EXPECT_EQ(BoxMask(s), z ? 0x0A5 : 0x15A) << "the boxes show this build's flags";
    struct Button {
        const char* caption;
        vb::Long top;
        bool visible;
    };
    // Help shows only in the worms build.
    const Button buttons[] = {{"&OK", 360, true}, {"&Cancel", 840, true}, {"&Help", 1560, !z}};
    for (int i = 0; i < 3; ++i) {
        auto& b = s.aCmdButtons(static_cast<vb::Integer>(i));
        EXPECT_EQ(b.Caption(), buttons[i].caption);
        EXPECT_EQ(b.Left(), 2520);
        EXPECT_EQ(b.Top(), buttons[i].top);
        EXPECT_EQ(b.Visible(), vb::CBool(buttons[i].visible)) << i;
    }
    EXPECT_EQ(s.aCmdButtons(0).Default(), T);
    EXPECT_EQ(s.aCmdButtons(1).Cancel(), T);
}

TEST_F(SmallDialogs, OptionsLayoutPerBuild) {
    // Values of 1 check the singular unit in the value label ("1 second", "1 pixel", "1 segment");
    // the other three lie inside their bars' ranges.
    tw::ShapeDuration = 12;
    tw::ColorDuration = 1;
    tw::TrailLength = 300;
    tw::NumberOfWorms = 70;
    tw::WormWidth = 1;
    tw::WormLength = 1;
    struct Bar {
        const char* frame;
        vb::Integer max, large, value;
        const char *low, *value_text, *high;
    };
    // Label 3i is a bar's low end, 3i + 1 its value and unit, and 3i + 2 its high end; the number
    // of worms and the trail length carry no unit.
    const Bar zudidu[] = {{"Shape Duration", 60, 5, 12, "1", "12 seconds", "60"},
                          {"Color Duration", 60, 5, 1, "1", "1 second", "60"},
                          {"Trail Length", 500, 50, 300, "1", "300", "500"}};
    const Bar rovuz[] = {{"Number of Rovuz", 100, 5, 70, "1", "70", "100"},
                         {"Worm Width", 20, 5, 1, "1", "1 pixel", "20"},
                         {"Worm Length", 100, 10, 1, "1", "1 segment", "100"}};
    frmOptions& o = Options();
    o.Load();
    EXPECT_EQ(o.Caption(), saver::EffectName + " Options");
    EXPECT_EQ(o.BorderStyle(), vb::vbFixedDialog);
    EXPECT_EQ(o.Width(), 6300 + 2 * vb::Form::FrameTwips);
    EXPECT_EQ(o.Height(), 3900 + 2 * vb::Form::FrameTwips + vb::Form::CaptionTwips);
    for (vb::Integer i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Bar& b = Zudidu() ? zudidu[i] : rovuz[i];
        EXPECT_EQ(o.aFrames(i).Caption(), b.frame);
        // Each frame is 1200 twips below the last: 240, 1440, 2640.
        EXPECT_EQ(o.aFrames(i).Top(), 240 + 1200 * i);
        auto& bar = o.aHScrollBars(i);
        EXPECT_EQ(bar.Container(), &o.aFrames(i));
        EXPECT_EQ(bar.Min(), 1);
        EXPECT_EQ(bar.Max(), b.max);
        EXPECT_EQ(bar.SmallChange(), 1);
        EXPECT_EQ(bar.LargeChange(), b.large);
        EXPECT_EQ(bar.Value(), b.value);
        EXPECT_EQ(o.aLabels(3 * i).Caption(), b.low);
        EXPECT_EQ(o.aLabels(3 * i + 1).Caption(), b.value_text);
        EXPECT_EQ(o.aLabels(3 * i + 1).Alignment(), vb::vbCenter);
        EXPECT_EQ(o.aLabels(3 * i + 2).Caption(), b.high);
        EXPECT_GE(o.aLabels(3 * i + 2).Width(), static_cast<vb::Long>(o.TextWidth(b.high))) << "the whole text shows";
    }
    EXPECT_EQ(o.aCmdButtons(0).Caption(), "&OK");
    EXPECT_EQ(o.aCmdButtons(0).Default(), T);
    EXPECT_EQ(o.aCmdButtons(1).Caption(), "&Cancel");
    EXPECT_EQ(o.aCmdButtons(1).Cancel(), T);
}

// Both small dialogs open 750 twips right of and below the setup dialog,
// pulled back to end 120 twips inside the screen (1024 x 768 pixels here).
TEST_F(SmallDialogs, OpenBesideTheSetupDialog) {
    // At 15 twips a pixel the screen is 15360 x 11520 twips, so a pulled-back dialog ends at 15240
    // across or 11400 down.
    vb::hooks::SetScreenSizePixels(1024, 768);
    struct Row {
        vb::Long setupLeft, setupTop;
        vb::Long shapesLeft, shapesTop, optionsLeft, optionsTop;
    };
    // Outer sizes: shapes 4095 x 3720, options 6420 x 4350; screen 15360 x 11520.
    // Places are whole pixels (15 twips).
    const Row rows[] = {
        {3000, 1995, 3750, 2745, 3750, 2745},
        {12000, 1995, 11145, 2745, 8820, 2745},
        {3000, 9000, 3750, 7680, 3750, 7050},
        {10515, 7050, 11265, 7800, 8820, 7050},  // the shapes dialog ends exactly at both edges
        {15000, 10995, 11145, 7680, 8820, 7050},
    };
    frmSetup& setup = vb::DefaultInstance<frmSetup>::Get();
    setup.Load();
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.setupLeft << ", " << r.setupTop);
        // Traced for the second row: 12000 + 750 = 12750, and 12750 + 4095 passes 15360, so the
        // shapes dialog goes to 15240 - 4095 = 11145 and the options dialog to 15240 - 6420 =
        // 8820, while the top, 1995 + 750 = 2745, fits. In the fourth row the shapes dialog ends
        // exactly at 15360 and 11520 and stays put: only passing the edge pulls a dialog back.
        setup.Move(r.setupLeft, r.setupTop);
        // Each dialog is unloaded before the next load, so every load places it anew from the
        // setup dialog's current place.
        Shapes().Load();
        EXPECT_EQ(Shapes().Left(), r.shapesLeft);
        EXPECT_EQ(Shapes().Top(), r.shapesTop);
        Shapes().Unload();
        Options().Load();
        EXPECT_EQ(Options().Left(), r.optionsLeft);
        EXPECT_EQ(Options().Top(), r.optionsTop);
        Options().Unload();
    }
}

// The first large step from 1 lands on a whole step; later steps, and steps
// from elsewhere, do not snap. Keys go to the bar, clicks to its parts.
TEST_F(SmallDialogs, OptionsBarsSnapByKeysAndClicks) {
    // Right, Left and PageDown go to the bar as keys; Trough, Arrow and TroughLeft click the part
    // right of the thumb, the right arrow and the part left of the thumb.
    enum Act { Right, Left, PageDown, Trough, Arrow, TroughLeft };
    struct Row {
        bool zudidu;
        int bar;
        vb::Integer start;
        std::vector<Act> acts;
        vb::Integer value;
        const char* text;
    };
    // The trail length's large step is 50: from 1 the first step lands on 50, not 51, and the next
    // adds 50 to reach 100; from 2 the shape duration's step of 5 gives 7, unsnapped; from 98 the
    // worms' count stops at its maximum of 100.
    const Row rows[] = {
        {true, 2, 1, {Trough}, 50, "50"},
        {true, 2, 1, {PageDown}, 50, "50"},
        {true, 2, 1, {Trough, Trough}, 100, "100"},
        {true, 0, 1, {Trough}, 5, "5 seconds"},
        {true, 0, 2, {Trough}, 7, "7 seconds"},
        {true, 1, 1, {PageDown, PageDown}, 10, "10 seconds"},
        {true, 1, 1, {Right}, 2, "2 seconds"},
        {true, 1, 2, {Left}, 1, "1 second"},
        {true, 1, 5, {Arrow}, 6, "6 seconds"},
        {true, 1, 10, {TroughLeft}, 5, "5 seconds"},
        {false, 2, 1, {Trough}, 10, "10 segments"},
        {false, 2, 1, {Right}, 2, "2 segments"},
        {false, 1, 2, {Left}, 1, "1 pixel"},
        {false, 1, 1, {PageDown}, 5, "5 pixels"},
        {false, 0, 1, {Trough}, 5, "5"},
        {false, 0, 98, {PageDown}, 100, "100"},
    };
    for (const Row& r : rows) {
        if (r.zudidu != Zudidu()) continue;
        SCOPED_TRACE(testing::Message() << "bar " << r.bar << " from " << r.start << " to " << r.value);
        // Defaults first, so each row's other bars start from the same values, then this row's bar
        // gets its start value.
        tw::RestoreDefaults();
        SetBarVariable(r.bar, r.start);
        frmOptions& o = Options();
        o.Show();
        auto& bar = o.aHScrollBars(static_cast<vb::Integer>(r.bar));
        for (Act a : r.acts) {
            switch (a) {
                case Right: PressOn(bar.Widget(), Qt::Key_Right); break;
                case Left: PressOn(bar.Widget(), Qt::Key_Left); break;
                case PageDown: PressOn(bar.Widget(), Qt::Key_PageDown); break;
                case Trough: ClickBar(bar, QStyle::SC_ScrollBarAddPage); break;
                case Arrow: ClickBar(bar, QStyle::SC_ScrollBarAddLine); break;
                case TroughLeft: ClickBar(bar, QStyle::SC_ScrollBarSubPage); break;
            }
        }
        // The middle label follows the bar: the value and its unit, singular only at 1.
        EXPECT_EQ(bar.Value(), r.value);
        EXPECT_EQ(o.aLabels(static_cast<vb::Integer>(3 * r.bar + 1)).Caption(), r.text);
        o.Unload();
        // Events still queued from the unload run before the next row shows the dialog again.
        vb::DoEvents();
    }
    // No error box came up for any key or click.
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

// OK puts the boxes into this build's flags and nothing else; the trail
// needs a shape, so no box ticked means all nine, while the worms take
// none as their plain drawing mode. Cancel keeps every flag. The file is
// never touched.
TEST_F(SmallDialogs, ShapesOkAndCancelChangeOnlyTheVariables) {
    struct Row {
        const char* what;
        int ticked;  // boxes ticked before the button
        int button;
        int shapes, modes;  // flags afterwards, both builds' (they start at 0x0F0 and 0x40F)
    };
    const bool z = Zudidu();
    // Both masks start at 0x0F0 and 0x40F. In the trail build OK with 0x111 gives shapes 0x111,
    // and none ticked gives all nine, 0x1FF. In the worms build the modes become 0x400 | ticked,
    // keeping bit 10, so 0x511, or 0x400 with none ticked.
    const Row rows[] = {
        {"OK with some ticked", 0x111, 0, z ? 0x111 : 0x0F0, z ? 0x40F : 0x511},
        {"OK with none ticked", 0, 0, z ? 0x1FF : 0x0F0, z ? 0x40F : 0x400},
        {"Cancel", 0x111, 1, 0x0F0, 0x40F},
    };
    Store({{"Speed", "70"}});
    // The file's bytes, Speed 70 included, are taken once and must still match after every row.
    const std::string before = ReadBytes(ini());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Flags are reset each row, so a row's result never rests on the one before.
        SetMasks(0x0F0, 0x40F);
        const auto numbers = Numbers();
        frmShapes& s = Shapes();
        s.Load();
        for (vb::Integer i = 0; i < 9; ++i) s.aChkBoxes(i).Value((r.ticked >> i) & 1 ? vb::vbChecked : vb::vbUnchecked);
        // Setting a button's Value to T presses it; OK is button 0 and Cancel button 1.
        s.aCmdButtons(static_cast<vb::Integer>(r.button)).Value(T);
        EXPECT_FALSE(vb::DefaultInstance<frmShapes>::Exists()) << "the dialog unloaded";
        EXPECT_EQ(ShapeMask(), r.shapes);
        EXPECT_EQ(ModeMask(), r.modes);
        // The six numbers are unchanged whatever button was pressed.
        EXPECT_EQ(Numbers(), numbers);
        EXPECT_EQ(tw::Speed, 50);
    }
    EXPECT_EQ(ReadBytes(ini()), before);
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

// OK puts the bars into this build's three numbers only; Cancel keeps
// them; and an Options OK followed by Cancel in the setup dialog leaves
// the file as it was.
TEST_F(SmallDialogs, OptionsOkAndCancelChangeOnlyTheVariables) {
    Store({{"Speed", "70"}, {"Version", "2.5"}});
    const std::string before = ReadBytes(ini());
    frmSetup& setup = vb::DefaultInstance<frmSetup>::Get();
    // The setup dialog is loaded first so the test can press its Cancel at the end.
    setup.Load();
    tw::RestoreDefaults();
    const auto start = Numbers();
    // Cancel comes first, so its bar values would show if Cancel kept them; only OK's 9, 3 and 17
    // remain.
    for (int button : {1, 0}) {
        SCOPED_TRACE(button);
        frmOptions& o = Options();
        o.Load();
        o.aHScrollBars(0).Value(9);
        o.aHScrollBars(1).Value(3);
        o.aHScrollBars(2).Value(17);
        o.aCmdButtons(static_cast<vb::Integer>(button)).Value(T);
        EXPECT_FALSE(vb::DefaultInstance<frmOptions>::Exists()) << "the dialog unloaded";
    }
    auto expected = start;
    // The build's three numbers start at index 0 for the trail and 3 for the worms.
    const size_t first = Zudidu() ? 0 : 3;
    expected[first] = 9;
    expected[first + 1] = 3;
    expected[first + 2] = 17;
    EXPECT_EQ(Numbers(), expected);
    EXPECT_EQ(tw::Speed, 50);
    EXPECT_EQ(ReadBytes(ini()), before);
    // Cancel in the setup dialog ends the program, and the file still holds its earlier bytes, so
    // the options' OK changed memory only.
    EXPECT_TRUE(Ends([&] { setup.aCmdButtons(1).Value(T); })) << "Cancel";
    EXPECT_EQ(ReadBytes(ini()), before);
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

TEST_F(SmallDialogs, DrawModeHelp) {
    if (Zudidu()) GTEST_SKIP() << "the worms' dialog only";
    frmShapes& s = Shapes();
    s.Load();
    // Button 2 is Help, visible only in this build.
    s.aCmdButtons(2).Value(T);
    ASSERT_EQ(vb::hooks::MsgBoxCalls().size(), 1u);
    const auto& box = vb::hooks::MsgBoxCalls()[0];
    EXPECT_EQ(box.title, "Help - DrawMode");
    EXPECT_EQ(box.buttons, vb::vbOKOnly);
    EXPECT_EQ(box.prompt,
              "Changing the DrawMode allows you to create different visual effects because it changes the way the "
              "worms are drawn on the screen.\r\n\r\nIf multiple options are selected then one will be chosen at "
              "random.\r\n\r\nTo restore the default display type, simply de-select all of the check boxes.");
    EXPECT_TRUE(vb::DefaultInstance<frmShapes>::Exists()) << "the dialog stays open";
}

// A stored number the options bars refuse ends the program when the
// dialog opens, reported as its load.
TEST_F(SmallDialogs, NumberOutsideItsBarEndsTheOptionsLoad) {
    struct Row {
        bool zudidu;
        int bar;
        vb::Integer value;
    };
    // Each value lies one past a bar's end: 61, 0 and 501 against 1 to 60, 1 to 60 and 1 to 500;
    // 101, 21 and 0 against 1 to 100, 1 to 20 and 1 to 100.
    const Row rows[] = {{true, 0, 61}, {true, 1, 0}, {true, 2, 501}, {false, 0, 101}, {false, 1, 21}, {false, 2, 0}};
    for (const Row& r : rows) {
        if (r.zudidu != Zudidu()) continue;
        SCOPED_TRACE(testing::Message() << "bar " << r.bar << " at " << r.value);
        vb::hooks::MsgBoxCalls().clear();
        tw::RestoreDefaults();
        // Only this row's bar is out of range; the defaults fill the other two.
        SetBarVariable(r.bar, r.value);
        EXPECT_TRUE(Ends([&] { Options().Load(); }));
        ASSERT_EQ(vb::hooks::MsgBoxCalls().size(), 1u);
        EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].prompt,
                  "\"Invalid property value\"\r\n\r\nModule Name:  \tfrmOptions\r\nProcedure Name:  \tForm_Load\r\n\r\n"
                  "Aborting...");
        // The instance left by the ended load is released and its events run, so the next row's
        // Load starts fresh.
        vb::DefaultInstance<frmOptions>::Release();
        vb::DoEvents();
    }
}
