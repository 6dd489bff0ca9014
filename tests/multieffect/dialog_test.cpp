// The settings dialog of every effect name: its layout, the texts under
// its bars, Restore, and what OK, Cancel, Exit and closing leave in the file.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <set>

#include "Fixture.h"
#include "Printing.h"
#include "multieffect/frmSaver.h"
#include "multieffect/frmSetup.h"

using multieffect::frmSetup;
using multieffect::DialogSettings;
using multieffect::SaverSettings;
using Keys = std::vector<std::pair<std::string, std::string>>;

namespace {

// Alias for vb::True, so the designated initialisers in the settings tables below stay short.
constexpr vb::Boolean T = vb::True;

// Fixture for the setup dialog. Each test branches on Effect(), the name of the effect under test,
// and compares it with the names in the tables.
class Dialog : public metest::MultiEffect {
protected:
    // An empty command line is set before each test builds its frmSetup.
    Dialog() { vb::SetCommandLine(""); }

    // True for every effect except Deze and Meandrix, the two that kLayouts gives no frames.
    // Invertigo counts, although its bar 0 is a pause in seconds rather than a speed.
    bool IsSpeedEffect() const { return Effect() != "Deze" && Effect() != "Meandrix"; }
    // Labels 1, 4, 7, 10 and 13 hold the texts under bars 0 to 4. Labels 0 and 2 hold the fast and
    // slow end captions of bar 0.
    static std::string Text(frmSetup& d, vb::Integer label) { return d.aLabels(label).Caption(); }
};

// The expected layout of one effect's dialog. frames lists the indexes 0 to 5 that must be on
// screen, and every other frame index must be hidden. The speed fields give bar 0's captions,
// range and large change.
struct LayoutRow {
    const char* effect;
    vb::Long height;
    std::set<int> frames;  // visible frames
    bool blankBox, pawsBox, life, restoreItem;
    const char* speedCaption;
    const char* fast;
    const char* slow;
    vb::Integer speedMin, speedMax, speedLarge;
};

// Deze and Meandrix show no frames and no Restore item but show the life label. Invertigo's bar
// runs 0 to 60 with a large change of 10; every other bar 0 runs 1 to 1000 with 100.
const LayoutRow kLayouts[] = {
    {"Whorlfan", 3210, {0, 1}, true, false, false, true, "Speed", "Fast", "Slow", 1, 1000, 100},
    {"Dodavuv", 3210, {0, 1}, true, false, false, true, "Speed", "Fast", "Slow", 1, 1000, 100},
    {"Deze", 2025, {}, false, false, true, false, "Speed", "Fast", "Slow", 1, 1000, 100},
    {"Meandrix", 2025, {}, false, false, true, false, "Speed", "Fast", "Slow", 1, 1000, 100},
    {"Invertigo", 2010, {0}, false, false, false, true, "Pause Interval After Invertigo", "0", "60", 0, 60, 10},
    {"Zazizud", 3210, {0, 3}, false, false, false, true, "Speed", "Fast", "Slow", 1, 1000, 100},
    {"Rodove", 5235, {0, 1, 5}, true, false, false, true, "Speed", "Fast", "Slow", 1, 1000, 100},
    {"Purrloin!", 3210, {0, 1}, true, true, false, true, "Speed", "Fast", "Slow", 1, 1000, 100},
};

}  // namespace

// Finds the effect's row by linear search; a later duplicate name would win. The ASSERT stops the
// test if the effect has no row at all.
TEST_F(Dialog, LayoutPerEffect) {
    const LayoutRow* row = nullptr;
    for (const LayoutRow& r : kLayouts)
        if (Effect() == r.effect) row = &r;
    ASSERT_NE(row, nullptr);
    const LayoutRow& r = *row;
    frmSetup d;
    d.Show();

    EXPECT_EQ(d.Caption(), Effect() + " Setup");
    EXPECT_EQ(d.Width(), 6375);
    EXPECT_EQ(d.Height(), r.height);
    // After the move to 9000 by 9000, width and height are checked again. They must be back at
    // 6375 and the row's height.
    d.Move(0, 0, 9000, 9000);  // a user's resize snaps back
    EXPECT_EQ(d.Width(), 6375);
    EXPECT_EQ(d.Height(), r.height);
    // Because frames is a std::set, count(f) is 0 or 1. A frame is expected on screen exactly when
    // its index is in the row.
    for (int f = 0; f <= 5; ++f) EXPECT_EQ(d.aFrames(f).ShownOnScreen(), r.frames.count(f) == 1) << "frame " << f;
    EXPECT_EQ(d.aChkBoxes(0).ShownOnScreen(), r.blankBox);
    EXPECT_EQ(d.aChkBoxes(2).ShownOnScreen(), r.pawsBox);
    EXPECT_EQ(d.lblLife.ShownOnScreen(), r.life);
    // The life label's position is checked only for the effects that show it.
    if (r.life) {
        EXPECT_EQ(d.lblLife.Top(), 480);
    }
    // Visible() is a vb Boolean, so it is compared with zero rather than with true. Items 0 and 1
    // appear or hide together; item 0 is the Restore that later tests trigger.
    EXPECT_EQ(d.aMnuFile(0).Visible() != 0, r.restoreItem);
    EXPECT_EQ(d.aMnuFile(1).Visible() != 0, r.restoreItem);
    EXPECT_EQ(d.aMnuFile(2).Caption(), "E&xit");
    EXPECT_EQ(d.aMnuHelp(0).Caption(), "&About " + Effect() + "...");
    EXPECT_EQ(d.aFrames(0).Caption(), r.speedCaption);
    EXPECT_EQ(Text(d, 0), r.fast);
    EXPECT_EQ(Text(d, 2), r.slow);
    auto& speed = d.aHScrollBars(0);
    EXPECT_EQ(speed.Min(), r.speedMin);
    EXPECT_EQ(speed.Max(), r.speedMax);
    EXPECT_EQ(speed.LargeChange(), r.speedLarge);
    // Frame 3 sits at 1320 only for Zazizud and at 4560 for every other effect. Frame 5 sits at
    // 2520 for all.
    EXPECT_EQ(d.aFrames(3).Top(), Effect() == "Zazizud" ? 1320 : 4560);
    EXPECT_EQ(d.aFrames(5).Top(), 2520);
    if (Effect() == "Zazizud") {
        // Each move shifts the ones set before it; the order is what stays.
        EXPECT_LT(d.aHScrollBars(2).TabIndex(), d.aOptButtons(0).TabIndex());
        EXPECT_EQ(d.aOptButtons(1).TabIndex(), 7);
    }
    // Rodove's From and To bars follow each other at tab indexes 6 and 7.
    if (Effect() == "Rodove") {
        EXPECT_EQ(d.aHScrollBars(3).TabIndex(), 6);
        EXPECT_EQ(d.aHScrollBars(4).TabIndex(), 7);
    }
    if (Effect() == "Purrloin!") {
        EXPECT_EQ(d.aChkBoxes(2).TabIndex(), 3);
    }
    EXPECT_EQ(d.aCmdButtons(0).Caption(), "&OK");
    EXPECT_TRUE(d.aCmdButtons(0).Default());
    // The third command button starts disabled for every effect.
    EXPECT_EQ(d.aCmdButtons(2).Enabled(), vb::False);
    EXPECT_TRUE(d.linGray.Visible() && d.linWhite.Visible());
    // The white line must reach the right edge of the client area. ScaleWidth is cast so both
    // sides compare as vb::Long.
    EXPECT_EQ(d.linWhite.X2(), static_cast<vb::Long>(d.ScaleWidth()));
    // Building and checking the layout must not raise any message box.
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

// What an empty section shows.
TEST_F(Dialog, LoadedFromAnEmptySection) {
    // Expected control values when the effect's section holds no keys. Deze and Meandrix have
    // empty rows, so for them only the message-box check applies.
    struct Row {
        const char* effect;
        std::vector<std::pair<vb::Integer, vb::Integer>> bars;  // index, value
        std::vector<std::pair<vb::Integer, const char*>> texts;  // label, text
        std::vector<std::pair<vb::Integer, vb::Integer>> boxes;  // index, value
    };
    // Purrloin! is the one row whose blank box (index 0) starts unchecked; its paws box (index 2)
    // starts checked.
    const Row rows[] = {
        {"Whorlfan", {{0, 10}, {1, 30}}, {{1, "10 milliseconds"}, {4, "Every 30 seconds"}}, {{0, 1}}},
        {"Dodavuv", {{0, 1}, {1, 5}}, {{1, "1 millisecond"}, {4, "Every 5 seconds"}}, {{0, 1}}},
        {"Invertigo", {{0, 60}}, {{1, "Pause for 60 seconds"}}, {}},
        {"Zazizud", {{0, 1}, {2, 3}}, {{1, "1 millisecond"}, {7, "3 pixels"}}, {}},
        {"Rodove", {{0, 1}, {1, 5}, {3, 1}, {4, 10}},
         {{1, "1 millisecond"}, {4, "Every 5 seconds"}, {10, "From:  1 pixel"}, {13, "To:  10 pixels"}}, {{0, 1}}},
        {"Purrloin!", {{0, 250}, {1, 30}}, {{1, "250 milliseconds"}, {4, "Every 30 seconds"}}, {{0, 0}, {2, 1}}},
        {"Deze", {}, {}, {}},
        {"Meandrix", {}, {}, {}},
    };
    frmSetup d;
    d.Show();
    for (const Row& r : rows) {
        if (Effect() != r.effect) continue;
        for (auto [i, v] : r.bars) EXPECT_EQ(d.aHScrollBars(i).Value(), v) << "bar " << i;
        for (auto [i, t] : r.texts) EXPECT_EQ(Text(d, i), t) << "label " << i;
        for (auto [i, v] : r.boxes) EXPECT_EQ(d.aChkBoxes(i).Value(), v) << "box " << i;
    }
    // With no stored method, option button 0 is the selected one for Zazizud.
    if (Effect() == "Zazizud") {
        EXPECT_TRUE(d.aOptButtons(0).Value());
    }
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

TEST_F(Dialog, BarTexts) {
    struct Row {
        const char* only;  // an effect name, "speed" for every other, or "" for all
        vb::Integer bar, value;
        const char* label;
        vb::Integer labelIndex;
    };
    // A speed value of 11 must read "10 milliseconds" and 101 must read "100 milliseconds".
    // Invertigo's pause of 11 stays "Pause for 11 seconds". Whorlfan shows "Turbo" at 1 instead of
    // "1 millisecond".
    const Row rows[] = {
        {"Whorlfan", 0, 1, "Turbo", 1},
        {"Invertigo", 0, 0, "Don't pause", 1},
        {"Invertigo", 0, 1, "Pause for 1 second", 1},
        {"Invertigo", 0, 45, "Pause for 45 seconds", 1},
        {"Invertigo", 0, 11, "Pause for 11 seconds", 1},
        {"speed", 0, 1, "1 millisecond", 1},
        {"speed", 0, 250, "250 milliseconds", 1},
        {"speed", 0, 11, "10 milliseconds", 1},
        {"speed", 0, 101, "100 milliseconds", 1},
        {"", 1, 0, "Never", 4},
        {"", 1, 1, "Every second", 4},
        {"", 1, 60, "Every 60 seconds", 4},
        {"", 2, 1, "1 pixel", 7},
        {"", 2, 100, "100 pixels", 7},
        {"", 3, 1, "From:  1 pixel", 10},
        {"", 3, 42, "From:  42 pixels", 10},
        {"", 4, 1, "To:  1 pixel", 13},
        {"", 4, 2, "To:  2 pixels", 13},
    };
    frmSetup d;
    d.Show();
    for (const Row& r : rows) {
        std::string only = r.only;
        // A "speed" row applies to every effect except Invertigo, whose bar 0 is a pause. It also
        // skips Whorlfan's value 1, which its own "Turbo" row covers.
        bool applies = only.empty() || only == Effect() ||
                       (only == "speed" && Effect() != "Invertigo" && !(Effect() == "Whorlfan" && r.value == 1));
        if (!applies) continue;
        SCOPED_TRACE(testing::Message() << "bar " << r.bar << " = " << r.value);
        auto& bar = d.aHScrollBars(r.bar);
        // The start is 3 only when bar 0's target would itself be 2. Every other row starts at 2,
        // which no row uses as a target.
        bar.Value(r.bar == 0 && r.value == 2 ? 3 : 2);  // start elsewhere, so setting the value changes it
        bar.Value(r.value);
        EXPECT_EQ(Text(d, r.labelIndex), r.label);
    }
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

// The speed's steps of 10 and 100 from 1 land on 10 and 100, by arrow, by
// trough or by dragging; the Invertigo pause does not snap.
TEST_F(Dialog, SpeedSnapsToTensAndHundreds) {
    // Deze and Meandrix have no bar 0 to snap, so the test is skipped for them.
    if (!IsSpeedEffect()) GTEST_SKIP() << "no speed bar";
    struct Row {
        const char* how;
        vb::Integer target;
        bool dragging;
    };
    // Each row starts from 1: a small step lands on 11, a large step on 101, and a drag ends on
    // 11.
    const Row rows[] = {{"right arrow", 11, false}, {"right trough", 101, false}, {"dragged onto 11", 11, true}};
    frmSetup d;
    d.Show();
    auto& speed = d.aHScrollBars(0);
    for (const Row& r : rows) {
        // Invertigo's bar stops at 60, so the 101 row cannot apply to it.
        if (Effect() == "Invertigo" && r.target > 60) continue;
        SCOPED_TRACE(r.how);
        speed.Value(1);
        // The value is set as the user would set it, with the flag telling a drag apart from an
        // arrow or trough click.
        speed.UserValue(r.target, r.dragging);
        // Worked example: from 1, a target of 11 must become 10 and 101 must become 100. Invertigo
        // keeps the target as it is.
        vb::Integer expected = Effect() == "Invertigo" ? r.target : r.target - 1;
        EXPECT_EQ(speed.Value(), expected);
        // The label must contain the snapped value as formatted by vb::Str. This catches a label
        // left at the unsnapped number.
        EXPECT_NE(Text(d, 1).find(vb::Str(expected)), std::string::npos) << Text(d, 1);
    }
}

// The dialog as the keyboard meets it: it opens with the focus on the first
// control of the design order, Tab walks the effect's controls in that
// order, Space on the opening control changes no box, and the arrow keys on
// the speed bar go the way of their arrows.
TEST_F(Dialog, KeyboardTabOrderAndArrowKeys) {
    // walk lists the controls in the order Tab must reach them, starting with the one focused at
    // opening.
    struct Row {
        const char* effect;
        std::vector<std::string> walk;  // from the control that has the focus at opening
    };
    const Row rows[] = {
        {"Whorlfan", {"Speed", "Clear", "Blank", "OK", "Cancel"}},
        {"Dodavuv", {"Speed", "Clear", "Blank", "OK", "Cancel"}},
        {"Deze", {"OK", "Cancel"}},
        {"Meandrix", {"OK", "Cancel"}},
        {"Invertigo", {"Speed", "OK", "Cancel"}},
        {"Zazizud", {"Speed", "Factor", "OK", "Cancel"}},
        {"Rodove", {"Speed", "Clear", "Blank", "From", "To", "OK", "Cancel"}},
        {"Purrloin!", {"Speed", "Clear", "Blank", "Paws", "OK", "Cancel"}},
    };
    const Row* row = nullptr;
    for (const Row& r : rows)
        if (Effect() == r.effect) row = &r;
    ASSERT_NE(row, nullptr);
    frmSetup d;
    // Maps the dialog's focusable controls to the names used in walk. Option buttons are listed so
    // that a focus landing on one is reported by name rather than as "none".
    const std::vector<std::pair<vb::Control*, std::string>> named = {
        {&d.aHScrollBars(0), "Speed"}, {&d.aHScrollBars(1), "Clear"}, {&d.aHScrollBars(2), "Factor"},
        {&d.aHScrollBars(3), "From"},  {&d.aHScrollBars(4), "To"},    {&d.aChkBoxes(0), "Blank"},
        {&d.aChkBoxes(2), "Paws"},     {&d.aCmdButtons(0), "OK"},     {&d.aCmdButtons(1), "Cancel"},
        {&d.aOptButtons(0), "True"},   {&d.aOptButtons(1), "Simulated"}};
    // Returns the name of the first listed control that has the focus, or "none" if none of them
    // has it.
    auto focused = [&]() -> std::string {
        for (auto& [c, name] : named)
            if (c->HasFocus()) return name;
        return "none";
    };
    // Sends a single key press, with no release, to whichever widget has the application focus. If
    // no widget has the focus, it does nothing.
    auto press = [](int key, const QString& text = {}) {
        QWidget* w = QApplication::focusWidget();
        if (!w) return;
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &e);
    };
    d.Show();
    // The window takes the focus once the system has activated it.
    QElapsedTimer limit;
    limit.start();
    // Polls until some listed control holds the focus or 2000 ms have passed. A timeout then fails
    // the ASSERT below as "none".
    vb::WaitUntil([&] { return focused() != "none" || limit.elapsed() > 2000; });
    ASSERT_EQ(focused(), row->walk.front());

    // The box values are read before Space is pressed so that any change the key causes is caught.
    const vb::Integer blank = d.aChkBoxes(0).Value(), paws = d.aChkBoxes(2).Value();
    press(Qt::Key_Space, " ");
    EXPECT_EQ(d.aChkBoxes(0).Value(), blank);
    EXPECT_EQ(d.aChkBoxes(2).Value(), paws);

    // Bars 0 of speed effects step by their small change. Worked example: from 1, Right gives 11,
    // which snaps to 10; Down then gives 20 and Up gives 10 again. Invertigo goes 30, 31, 32, 31
    // with no snapping.
    if (IsSpeedEffect()) {
        auto& speed = d.aHScrollBars(0);
        const vb::Integer from = speed.Value();
        const vb::Integer step = speed.SmallChange();
        press(Qt::Key_Left);
        // Left from the opening value is bounded below by Min, so an opening value at the minimum
        // stays put.
        EXPECT_EQ(speed.Value(), std::max<int>(speed.Min(), from - step)) << "Left takes the small change";
        speed.Value(Effect() == "Invertigo" ? 30 : 1);
        press(Qt::Key_Right);
        EXPECT_EQ(speed.Value(), Effect() == "Invertigo" ? 31 : 10) << "Right adds it (and 11 snaps to 10)";
        press(Qt::Key_Down);
        EXPECT_EQ(speed.Value(), Effect() == "Invertigo" ? 32 : 20) << "Down adds it";
        press(Qt::Key_Up);
        EXPECT_EQ(speed.Value(), Effect() == "Invertigo" ? 31 : 10) << "Up takes it";
    }

    // Tab is pressed once per walk entry. The extra entry expected at the end shows that the cycle
    // wraps to the start with no control outside the list.
    std::vector<std::string> walk{focused()};
    for (size_t i = 0; i < row->walk.size(); ++i) {
        press(Qt::Key_Tab);
        walk.push_back(focused());
    }
    std::vector<std::string> expected = row->walk;
    expected.push_back(row->walk.front());  // and round again
    EXPECT_EQ(walk, expected);
}

// Restore changes only the dialog; every way to close it without OK leaves
// the file byte for byte, and ends the program with the pointer shown and
// the system saver on.
TEST_F(Dialog, RestoreThenCloseWritesNothing) {
    // The three ways of closing tried below; none of them presses OK.
    struct Way {
        const char* name;
        std::function<void(frmSetup&)> close;
    };
    const Way ways[] = {
        {"Cancel", [](frmSetup& d) { d.aCmdButtons(1).Value(vb::True); }},
        {"Exit", [](frmSetup& d) { d.aMnuFile(2).Trigger(); }},
        {"close button", [](frmSetup& d) { d.Unload(); }},
    };
    // Valid for every bar, and far from every default.
    const Keys stored = {{"BlankScreen", "0"},   {"Speed", "40"},         {"ClearScreenInterval", "50"},
                         {"ThicknessMin", "7"},  {"ThicknessMax", "70"},  {"SqueezeFactor", "9"},
                         {"SqueezeMethod", "Simulated Zazizud"}, {"PauseInterval", "20"}, {"ColorfulPaws", "0"},
                         {"Version", "2.5"}};
    // Stores the values and keeps the file's exact bytes for comparison after each close.
    Store(stored);
    const std::string before = ReadBytes(ini());
    // Each way gets a fresh dialog and a reset of the system-parameter hooks. This way the saver
    // and pointer checks reflect only that close.
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        vb::hooks::ResetSpi();
        frmSetup d;
        d.Show();
        // Item 0 is Restore. The spot checks below show it moved the controls to the effect's
        // defaults while the file stays as stored.
        d.aMnuFile(0).Trigger();
        if (Effect() == "Rodove") {
            EXPECT_EQ(d.aHScrollBars(0).Value(), 1);
            EXPECT_EQ(d.aHScrollBars(4).Value(), 10);
            EXPECT_EQ(Text(d, 13), "To:  10 pixels");
            EXPECT_EQ(d.aChkBoxes(0).Value(), vb::vbChecked);
        }
        if (Effect() == "Zazizud") {
            EXPECT_TRUE(d.aOptButtons(0).Value());
            EXPECT_EQ(Text(d, 7), "3 pixels");
        }
        if (Effect() == "Invertigo") {
            EXPECT_EQ(Text(d, 1), "Pause for 60 seconds");
        }
        if (Effect() == "Dodavuv") {
            EXPECT_EQ(Text(d, 4), "Every 5 seconds");
        }
        // Each way must end the program. The file must then still match the bytes read before the
        // loop.
        EXPECT_TRUE(Ends([&] { w.close(d); }));
        EXPECT_EQ(ReadBytes(ini()), before);
        EXPECT_EQ(vb::hooks::ScreenSaveActive(), -1);
        EXPECT_EQ(vb::hooks::CursorCount(), 0);
    }
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

// Restore sets every field the effect has to its default and every control
// and text to the field, from stored values that differ from each default.
TEST_F(Dialog, RestoreSetsEveryValueOfTheEffect) {
    // fields is the expected settings object after Restore. Members not named in a row's
    // initialiser keep their default member values, so they are compared too.
    struct Row {
        const char* effect;
        Keys stored;
        DialogSettings fields;                                     // after Restore
        std::vector<std::pair<vb::Integer, vb::Integer>> bars;     // index, value
        std::vector<std::pair<vb::Integer, vb::Integer>> boxes;    // index, value
        std::vector<std::pair<vb::Integer, const char*>> texts;    // label, text
    };
    // These values differ from both Whorlfan's defaults (10, 30) and Dodavuv's (1, 5), and the
    // blank box is stored unchecked.
    const Keys far = {{"BlankScreen", "0"}, {"Speed", "400"}, {"ClearScreenInterval", "12"}, {"Version", "2.5"}};
    const Row rows[] = {
        {"Whorlfan", far, {.BlankScreen = T, .Speed = 10, .ClearScreenInterval = 30}, {{0, 10}, {1, 30}}, {{0, 1}},
         {{1, "10 milliseconds"}, {4, "Every 30 seconds"}}},
        {"Dodavuv", far, {.BlankScreen = T, .Speed = 1, .ClearScreenInterval = 5}, {{0, 1}, {1, 5}}, {{0, 1}},
         {{1, "1 millisecond"}, {4, "Every 5 seconds"}}},
        {"Invertigo", {{"PauseInterval", "20"}, {"Version", "2.5"}}, {.Speed = 60}, {{0, 60}}, {},
         {{1, "Pause for 60 seconds"}}},
        {"Zazizud",
         {{"Speed", "400"}, {"SqueezeFactor", "9"}, {"SqueezeMethod", "Simulated Zazizud"}, {"Version", "2.5"}},
         {.Speed = 1, .SqueezeFactor = 3, .SqueezeMethod = "True Zazizud"}, {{0, 1}, {2, 3}}, {{0, 0}},
         {{1, "1 millisecond"}, {7, "3 pixels"}}},
        {"Rodove",
         {{"BlankScreen", "0"}, {"Speed", "400"}, {"ClearScreenInterval", "12"}, {"ThicknessMin", "7"},
          {"ThicknessMax", "70"}, {"Version", "2.5"}},
         {.BlankScreen = T, .Speed = 1, .ClearScreenInterval = 5, .ThicknessMin = 1, .ThicknessMax = 10},
         {{0, 1}, {1, 5}, {3, 1}, {4, 10}}, {{0, 1}},
         {{1, "1 millisecond"}, {4, "Every 5 seconds"}, {10, "From:  1 pixel"}, {13, "To:  10 pixels"}}},
        {"Purrloin!",
         {{"BlankScreen", "1"}, {"Speed", "400"}, {"ClearScreenInterval", "12"}, {"ColorfulPaws", "0"}, {"Version", "2.5"}},
         {.Speed = 250, .ClearScreenInterval = 30, .ColorfulPaws = T}, {{0, 250}, {1, 30}}, {{0, 0}, {2, 1}},
         {{1, "250 milliseconds"}, {4, "Every 30 seconds"}}},
    };
    const Row* row = nullptr;
    for (const Row& r : rows)
        if (Effect() == r.effect) row = &r;
    // Effects with no row must hide the Restore item; nothing else is checked for them.
    if (!row) {
        frmSetup d;
        d.Show();
        EXPECT_FALSE(d.aMnuFile(0).Visible()) << "no defaults to restore, no item";
        return;
    }
    Store(row->stored);
    frmSetup loaded;
    loaded.Show();
    // Controls the effect keeps hidden are set the other way first, so that
    // Restore has to set them too.
    if (Effect() == "Zazizud") loaded.aChkBoxes(0).Value(vb::vbChecked);
    // Each bar must start away from its restored value. Otherwise a Restore that did nothing would
    // still pass the checks after it.
    for (auto [i, v] : row->bars) ASSERT_NE(loaded.aHScrollBars(i).Value(), v) << "bar " << i << " starts at its default";
    loaded.aMnuFile(0).Trigger();
    // The cast compares only the DialogSettings part of the dialog with the row's fields.
    EXPECT_EQ(static_cast<DialogSettings&>(loaded), row->fields);
    for (auto [i, v] : row->bars) EXPECT_EQ(loaded.aHScrollBars(i).Value(), v) << "bar " << i;
    for (auto [i, v] : row->boxes) EXPECT_EQ(loaded.aChkBoxes(i).Value(), v) << "box " << i;
    for (auto [i, t] : row->texts) EXPECT_EQ(Text(loaded, i), t) << "label " << i;
    if (Effect() == "Zazizud") {
        EXPECT_TRUE(loaded.aOptButtons(0).Value());
        EXPECT_FALSE(loaded.aOptButtons(1).Value());
    }
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

namespace {

// set changes the dialog's controls, and saverReads is what frmSaver::IniRead must then produce
// from the written file.
struct OkRow {
    const char* effect;
    void (*set)(frmSetup&);
    SaverSettings saverReads;
};

// Dodavuv's row sets speed 300 and clear 12, yet the saver must read 20 and 60. The test below
// also checks that the file itself holds 300.
const OkRow kOkRows[] = {
    {"Whorlfan", [](frmSetup& d) { d.aHScrollBars(0).Value(300), d.aHScrollBars(1).Value(12), d.aChkBoxes(0).Value(0); },
     {.BlankScreen = 0, .Speed = 300, .ClearScreenInterval = 12}},
    {"Dodavuv", [](frmSetup& d) { d.aHScrollBars(0).Value(300), d.aHScrollBars(1).Value(12), d.aChkBoxes(0).Value(0); },
     {.BlankScreen = 0, .Speed = 20, .ClearScreenInterval = 60}},
    {"Invertigo", [](frmSetup& d) { d.aHScrollBars(0).Value(45); }, {.Speed = 45}},
    {"Zazizud", [](frmSetup& d) { d.aHScrollBars(0).Value(500), d.aHScrollBars(2).Value(7), d.aOptButtons(1).Value(T); },
     {.Speed = 500, .SqueezeFactor = 7, .SqueezeMethod = "Simulated Zazizud"}},
    {"Rodove",
     [](frmSetup& d) {
         // The comma operator runs these Value calls left to right as one statement.
         d.aHScrollBars(0).Value(100), d.aHScrollBars(1).Value(0), d.aChkBoxes(0).Value(0);
         d.aHScrollBars(3).Value(3), d.aHScrollBars(4).Value(20);
     },
     {.BlankScreen = 0, .Speed = 100, .ClearScreenInterval = 0, .ThicknessMin = 3, .ThicknessMax = 20}},
    {"Purrloin!",
     [](frmSetup& d) {
         d.aHScrollBars(0).Value(200), d.aHScrollBars(1).Value(45), d.aChkBoxes(0).Value(1), d.aChkBoxes(2).Value(0);
     },
     {.BlankScreen = T, .Speed = 200, .ClearScreenInterval = 45, .ColorfulPaws = 0}},
    {"Deze", [](frmSetup&) {}, {.BlankScreen = T}},
    {"Meandrix", [](frmSetup&) {}, {}},
};

}  // namespace

// OK writes what the saver window's reader then reads back.
TEST_F(Dialog, OkWritesWhatTheSaverReads) {
    for (const OkRow& r : kOkRows) {
        if (Effect() != r.effect) continue;
        frmSetup d;
        d.Show();
        r.set(d);
        // Setting the OK button's value must end the program and leave the system saver on (-1).
        EXPECT_TRUE(Ends([&] { d.aCmdButtons(0).Value(vb::True); }));
        EXPECT_EQ(vb::hooks::ScreenSaveActive(), -1);
        EXPECT_EQ(Stored("Version"), "2.5");
        EXPECT_EQ(Stored("PWProtected"), "0");
        if (Effect() == "Dodavuv") {
            EXPECT_EQ(Stored("Speed"), "300") << "OK keeps what the user set";
        }

        // The flag is cleared before a fresh saver window reads the file. Only its SaverSettings
        // part is then compared with the row.
        saver::SettingsLoaded = vb::False;
        multieffect::frmSaver w;
        w.IniRead();
        EXPECT_EQ(static_cast<SaverSettings&>(w), r.saverReads);
    }
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

TEST_F(Dialog, StoredSpeedElevenIsStoredAsTen) {
    // Invertigo is excluded because its pause bar does not snap.
    if (!IsSpeedEffect() || Effect() == "Invertigo") GTEST_SKIP() << "no speed bar that snaps";
    Store({{"Speed", "11"}, {"Version", "2.5"}});
    frmSetup d;
    d.Show();
    // A stored 11 loads as 10, and OK then writes 10 back.
    EXPECT_EQ(d.aHScrollBars(0).Value(), 10);
    EXPECT_TRUE(Ends([&] { d.aCmdButtons(0).Value(vb::True); }));
    EXPECT_EQ(Stored("Speed"), "10");
}

// A stored value a bar refuses ends the load with the report.
TEST_F(Dialog, ValueABarRefusesEndsTheLoad) {
    struct Row {
        const char* only;  // "speed": every effect with a speed bar, "milliseconds": but Invertigo's; else that name
        Keys stored;
        std::vector<std::string> reports;  // description and procedure, in order
    };
    // Speed 5000 is above bar 0's maximum of 1000, and a pause of 5000 is above Invertigo's 60, so
    // the load fails. 40000 does not fit a 16-bit vb::Integer, so IniRead reports an Overflow
    // first and the load then fails on the bar.
    const Row rows[] = {
        {"speed", {{"Speed", "5000"}, {"PauseInterval", "5000"}}, {"\"Invalid property value\"|Form_Load"}},
        {"milliseconds", {{"Speed", "40000"}}, {"\"Overflow\"|IniRead", "\"Invalid property value\"|Form_Load"}},
        // The pause bar takes the 0 the failed read leaves.
        {"Invertigo", {{"PauseInterval", "40000"}}, {"\"Overflow\"|IniRead"}},
        {"Rodove", {{"ClearScreenInterval", "90"}}, {"\"Invalid property value\"|Form_Load"}},
        {"Purrloin!", {{"ClearScreenInterval", "70000"}}, {"\"Overflow\"|Form_Load"}},
        {"Rodove", {{"ThicknessMax", "0"}}, {"\"Invalid property value\"|Form_Load"}},
    };
    for (const Row& r : rows) {
        std::string only = r.only;
        // "speed" means every effect with bar 0, Invertigo included. "milliseconds" excludes
        // Invertigo. Any other value must equal the effect's name.
        bool applies = only == "speed"          ? IsSpeedEffect()
                       : only == "milliseconds" ? IsSpeedEffect() && Effect() != "Invertigo"
                                                : only == Effect();
        if (!applies) continue;
        SCOPED_TRACE(r.stored[0].first + "=" + r.stored[0].second);
        // The file is removed first, so each row's load sees only its own key plus Version.
        std::filesystem::remove(ini());
        Keys stored = r.stored;
        stored.emplace_back("Version", "2.5");  // no reset to hide the value
        Store(stored);
        // Reports from earlier rows are cleared so that the counts and order below cover this load
        // alone.
        vb::hooks::MsgBoxCalls().clear();
        frmSetup d;
        // The program must end only when the last report comes from Form_Load. An IniRead-only
        // report lets the dialog open.
        const bool loadFails = r.reports.back().ends_with("Form_Load");
        EXPECT_EQ(Ends([&] { d.Show(); }), loadFails);
        const auto& calls = vb::hooks::MsgBoxCalls();
        ASSERT_EQ(calls.size(), r.reports.size());
        for (size_t i = 0; i < calls.size(); ++i) {
            const std::string& expect = r.reports[i];
            // Splits at '|'. For example, "\"Overflow\"|IniRead" yields the description
            // "\"Overflow\"" and the procedure IniRead, which go into the fixed frmSetup prompt.
            const auto bar = expect.find('|');
            EXPECT_EQ(calls[i].prompt, expect.substr(0, bar) + "\r\n\r\nModule Name:  \tfrmSetup\r\nProcedure Name:  \t" +
                                           expect.substr(bar + 1) + "\r\n\r\nAborting...");
            EXPECT_EQ(calls[i].title, Effect() + " - Error");
        }
        // A load that ends the program must leave the system saver on.
        if (loadFails) {
            EXPECT_EQ(vb::hooks::ScreenSaveActive(), -1);
        }
    }
}
