// The puzzle's saver window for each effect name: the start of the run, the
// pieces through whole cycles, the viewer's play mode, the show between
// cycles, and the keys.
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <set>

#include "Window.h"
#include "platform/drawing/Colors.h"
#include "platform/forms/Keys.h"
#include "tests/support/Keyboard.h"

using pztest::AllPieces;
using pztest::frmSaver;
using pztest::InnerCells;
using pztest::IsBlank;
using pztest::Piece;
using pztest::PieceAt;

namespace {

// Cells of 20 x 12 pixels, with strips of 3 and 2 pixels right and below.
constexpr int kW = 103, kH = 62;

// A desktop whose every pixel has its own colour, so a piece one pixel
// off its place shows.
vb::Long DesktopColor(int x, int y) { return vb::RGB(x * 2, y * 4, 128); }

class Window : public pztest::Puzzle {
protected:
    Window() {
        vb::hooks::SetScreenSizePixels(kW, kH);
        vb::Picture desktop(kW, kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) desktop.SetPixel(x, y, DesktopColor(x, y));
        vb::hooks::SetDesktopImage(desktop);
        vb::hooks::SeedRandom(19);
    }

    static void Tick(frmSaver& w, vb::Integer timer = frmSaver::MoveTimer) { w.aTimers(timer).Tick(); }
    static void Key(frmSaver& w, vb::Integer code) {
        vb::Integer shift = 0;
        w.Form_KeyDown(code, shift);
    }
    // True when the key ends the program.
    static bool KeyEnds(frmSaver& w, vb::Integer code) {
        vb::hooks::ResetEnded();
        try {
            Key(w, code);
        } catch (const vb::ProgramEnded&) {
        }
        return vb::hooks::Ended();
    }
    // Ticks the move timer until the show starts; returns the ticks it took.
    static int TickUntilShow(frmSaver& w, int limit = 2000) {
        int ticks = 0;
        while (!w.Showing() && ticks < limit) {
            Tick(w);
            ++ticks;
        }
        return ticks;
    }
    // Every cell holds its own piece, but the top-left one, which is blank.
    static void ExpectWhole(const frmSaver& w, const std::map<vb::Integer, Piece>& original) {
        for (vb::Integer cell : InnerCells()) {
            if (cell == frmSaver::Start)
                EXPECT_TRUE(IsBlank(PieceAt(w, cell))) << "the top-left cell is blank";
            else
                EXPECT_TRUE(PieceAt(w, cell) == original.at(cell)) << "cell " << cell;
        }
    }
};

}  // namespace

TEST_F(Window, StartOfTheRun) {
    Store({{"Speed", "30"}});
    vb::hooks::ResetCursor(2);
    frmSaver w;
    w.Show();
    ASSERT_TRUE(w.RunStarted());
    EXPECT_EQ(w.WindowState(), vb::vbMaximized);
    EXPECT_EQ(w.CellWidth, 20);
    EXPECT_EQ(w.CellHeight, 12);
    EXPECT_EQ(w.aTimers(frmSaver::MoveTimer).Interval(), 30);
    EXPECT_TRUE(w.aTimers(frmSaver::MoveTimer).Enabled());
    EXPECT_EQ(w.BlankCell, frmSaver::Start);
    EXPECT_EQ(w.HistoryTop, 0);
    EXPECT_EQ(w.MoveHistory[0], frmSaver::Start);
    EXPECT_EQ(vb::hooks::CursorCount(), -1);
    ASSERT_EQ(vb::hooks::SpiCalls().size(), 1u);
    EXPECT_EQ(vb::hooks::SpiCalls()[0].param, 0);
    // The pipes yield while they are drawn, and the pointer's first move
    // may come then; it only records the origin.
    if (Effect() != "Ruvazidud") {
        EXPECT_EQ(saver::MouseOriginPending, vb::True);
    }
    EXPECT_EQ(Stored("Error"), "<missing>");

    // The board's edge: the border of the grid holds no piece.
    for (vb::Integer cell = 0; cell < 49; ++cell) {
        const bool inner = cell / 7 >= 1 && cell / 7 <= 5 && cell % 7 >= 1 && cell % 7 <= 5;
        EXPECT_EQ(w.OnBorder(cell), !inner) << cell;
    }
    // The strips right of and below the board are black.
    for (int y = 0; y < kH; y += 5)
        for (int x = 100; x < kW; ++x) EXPECT_EQ(w.Point(x, y), vb::vbBlack) << x << "," << y;
    for (int x = 0; x < kW; x += 5)
        for (int y = 60; y < kH; ++y) EXPECT_EQ(w.Point(x, y), vb::vbBlack) << x << "," << y;

    // The pieces: a black blank with a border, and a copy of the top-left corner.
    auto& blank = w.picPuzzle(frmSaver::BlankPiece);
    auto& missing = w.picPuzzle(frmSaver::MissingPiece);
    EXPECT_FALSE(blank.Visible());
    EXPECT_FALSE(missing.Visible());
    EXPECT_EQ(blank.Width(), 22 * 15);
    EXPECT_EQ(blank.Height(), 14 * 15);
    EXPECT_EQ(blank.BorderStyle(), 1);
    EXPECT_EQ(missing.Width(), 21 * 15);
    EXPECT_EQ(missing.Height(), 13 * 15);
    for (int y = 0; y <= 12; ++y)
        for (int x = 0; x <= 20; ++x)
            ASSERT_EQ(missing.Point(static_cast<vb::Single>(x * 15), static_cast<vb::Single>(y * 15)), w.Point(x, y))
                << x << "," << y;

    if (Effect() == "Slidewise") {
        EXPECT_EQ(w.Point(25, 15), DesktopColor(25, 15)) << "the desktop is the picture";
    }
    if (Effect() != "Ruvazidud") {
        for (int k = 0; k <= 4; ++k) {
            EXPECT_EQ(w.Point(20 * k, 7), vb::vbBlack) << "grid line at x " << 20 * k;
            EXPECT_EQ(w.Point(7, 12 * k), vb::vbBlack) << "grid line at y " << 12 * k;
        }
    }
    int lit = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) lit += w.Point(x, y) != vb::vbBlack;
    EXPECT_GT(lit, 1000) << "a picture was drawn";
}

// After every tick each cell holds one piece of the picture, none twice, or
// the blank; after the shuffle and the solve the picture is whole again, and
// the next cycle starts from it.
TEST_F(Window, EveryTickKeepsThePiecesAndTheCycleEndsWhole) {
    frmSaver w;
    w.Show();
    const std::map<vb::Integer, Piece> original = AllPieces(w);
    std::map<Piece, vb::Integer> home;
    for (auto& [cell, piece] : original) home[piece] = cell;
    ASSERT_EQ(home.size(), 25u) << "every piece of the picture differs from the others";

    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(testing::Message() << "cycle " << cycle);
        int ticks = 0;
        vb::Integer twoBack = -1;
        while (!w.Showing() && ticks < 400) {
            const vb::Integer before = w.BlankCell;
            const bool shuffling = !w.AutoSolving;
            Tick(w);
            ++ticks;
            if (w.Showing()) break;
            if (ticks == 1) {
                EXPECT_TRUE(w.BlankCell == 9 || w.BlankCell == 15) << "the first slide goes right or down";
            }
            if (shuffling && ticks > 1) {
                EXPECT_NE(w.BlankCell, twoBack) << "a random slide never goes straight back";
            }
            twoBack = before;
            std::set<vb::Integer> seen;
            for (vb::Integer cell : InnerCells()) {
                const Piece p = PieceAt(w, cell);
                if (cell == w.BlankCell) {
                    ASSERT_TRUE(IsBlank(p)) << "tick " << ticks << ": the blank cell " << cell;
                    continue;
                }
                auto it = home.find(p);
                ASSERT_NE(it, home.end()) << "tick " << ticks << ": cell " << cell << " holds no piece of the picture";
                ASSERT_TRUE(seen.insert(it->second).second) << "tick " << ticks << ": a piece shows twice";
            }
            if (ticks == 75) {
                EXPECT_EQ(w.AutoSolving, vb::True) << "the solve starts after 75 slides";
            }
        }
        EXPECT_EQ(ticks, 151) << "75 slides, 75 back, then the show";
        ASSERT_TRUE(w.Showing());
        EXPECT_TRUE(w.picPuzzle(frmSaver::MissingPiece).Visible());
        EXPECT_EQ(w.aTimers(frmSaver::ShowTimer).Interval(), 3000);
        EXPECT_TRUE(w.aTimers(frmSaver::ShowTimer).Enabled());
        EXPECT_TRUE(w.aTimers(frmSaver::MoveTimer).Enabled()) << "the move timer keeps running";
        ExpectWhole(w, original);

        // Move ticks during the show wait for its end.
        for (int i = 0; i < 5; ++i) Tick(w);
        EXPECT_EQ(w.BlankCell, frmSaver::Start);
        EXPECT_TRUE(w.Showing());

        Tick(w, frmSaver::ShowTimer);
        EXPECT_FALSE(w.Showing());
        EXPECT_FALSE(w.aTimers(frmSaver::ShowTimer).Enabled());
        EXPECT_FALSE(w.picPuzzle(frmSaver::MissingPiece).Visible());
        ExpectWhole(w, original);
    }
}

TEST_F(Window, KeysOutsidePlayMode) {
    struct Row {
        const char* name;
        vb::Integer code;
        bool ends;
    };
    const Row rows[] = {
        {"Escape", vb::vbKeyEscape, true}, {"space", vb::vbKeySpace, true},  {"A", vb::vbKeyA, true},
        {"Up", vb::vbKeyUp, true},         {"keypad 5", 101, true},          {"Enter", vb::vbKeyReturn, true},
        {"Shift", vb::vbKeyShift, true},   {"S", vb::vbKeyS, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        frmSaver w;
        w.Show();
        Tick(w);
        EXPECT_EQ(KeyEnds(w, r.code), r.ends);
        EXPECT_EQ(w.PlayMode != 0, !r.ends);
        if (r.ends) {
            EXPECT_EQ(vb::hooks::ScreenSaveActive(), -1);
            EXPECT_EQ(vb::hooks::CursorCount(), 0);
        }
    }
}

// Sequences of keys from the start of a run (the blank in the top-left cell).
TEST_F(Window, PlayModeKeys) {
    using namespace vb;
    struct Row {
        const char* what;
        std::vector<Integer> keys;  // after S
        Integer blank, top;
        bool play;
    };
    const Row rows[] = {
        {"S alone", {}, 8, 0, true},
        {"edge above and left", {vbKeyUp, vbKeyLeft}, 8, 0, true},
        {"one right", {vbKeyRight}, 9, 1, true},
        {"straight back is a slide of its own", {vbKeyRight, vbKeyLeft}, 8, 2, true},
        {"there and back twice", {vbKeyDown, vbKeyUp, vbKeyDown, vbKeyUp}, 8, 4, true},
        {"round a square is four slides", {vbKeyRight, vbKeyDown, vbKeyLeft, vbKeyUp}, 8, 4, true},
        {"down to the edge", {vbKeyDown, vbKeyDown, vbKeyDown, vbKeyDown, vbKeyDown}, 36, 4, true},
        {"keypad, Num Lock and the navigation keys do nothing",
         {vbKeyRight, 12, 33, 34, 35, 36, 45, 46, 96, 100, 105, 106, 107, 109, 110, 111, 144}, 9, 1, true},
        {"Enter starts the solve", {vbKeyRight, vbKeyReturn}, 9, 1, false},
        {"the keypad separator starts the solve", {vbKeyRight, vbKeySeparator}, 9, 1, false},
        {"S again starts the solve", {vbKeyRight, vbKeyS}, 9, 1, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        frmSaver w;
        w.Show();
        Key(w, vbKeyS);
        for (Integer k : r.keys) ASSERT_FALSE(KeyEnds(w, k));
        EXPECT_EQ(w.BlankCell, r.blank);
        EXPECT_EQ(w.HistoryTop, r.top);
        EXPECT_EQ(w.PlayMode != 0, r.play);
        EXPECT_EQ(w.AutoSolving != 0, !r.play);
        EXPECT_EQ(w.aTimers(frmSaver::MoveTimer).Enabled() != 0, !r.play);
    }
}

// The viewer's slides move the pieces as the automatic ones do, the blank
// marked with a red and a green box; the solve then takes them back.
TEST_F(Window, ArrowsSlideThePiecesAndTheSolveTakesThemBack) {
    frmSaver w;
    w.Show();
    const auto original = AllPieces(w);
    for (int i = 0; i < 3; ++i) Tick(w);
    const auto shuffled = AllPieces(w);
    const vb::Integer from = w.BlankCell;

    Key(w, vb::vbKeyS);
    EXPECT_FALSE(w.aTimers(frmSaver::MoveTimer).Enabled());
    struct Arrow {
        vb::Integer key, back, step;
    };
    const Arrow arrows[] = {{vb::vbKeyRight, vb::vbKeyLeft, 1},
                            {vb::vbKeyLeft, vb::vbKeyRight, -1},
                            {vb::vbKeyDown, vb::vbKeyUp, 7},
                            {vb::vbKeyUp, vb::vbKeyDown, -7}};
    vb::Integer target = 0, back = 0;
    for (const Arrow& a : arrows) {
        const vb::Integer t = static_cast<vb::Integer>(from + a.step);
        if (w.OnBorder(t)) continue;
        target = t;
        back = a.back;
        Key(w, a.key);
        break;
    }
    ASSERT_EQ(w.BlankCell, target);
    EXPECT_TRUE(PieceAt(w, from) == shuffled.at(target)) << "the piece moved into the old blank";
    const vb::Long x = w.CellX(target), y = w.CellY(target);
    EXPECT_EQ(w.Point(x + 1, y + 1), vb::QBColor(12));
    EXPECT_EQ(w.Point(x + 19, y + 11), vb::QBColor(12));
    EXPECT_EQ(w.Point(x + 3, y + 3), vb::QBColor(10));
    EXPECT_EQ(w.Point(x + 2, y + 2), vb::vbBlack);
    EXPECT_EQ(w.Point(x + 10, y + 6), vb::vbBlack);

    // Straight back: the piece returns, and the history holds both slides.
    Key(w, back);
    ASSERT_EQ(w.BlankCell, from);
    EXPECT_TRUE(PieceAt(w, target) == shuffled.at(target));
    EXPECT_EQ(w.HistoryTop, 5);

    Key(w, vb::vbKeyReturn);
    EXPECT_EQ(TickUntilShow(w), 6) << "two viewer's slides and three shuffle slides back, then the show";
    ExpectWhole(w, original);
}

// The history never overflows: every slide is refused once it is full, one
// straight back too, and the solve takes back all that were made.
TEST_F(Window, SixHundredSlidesThenTheSolve) {
    frmSaver w;
    w.Show();
    const auto original = AllPieces(w);
    Key(w, vb::vbKeyS);
    // Round and round a square of four cells: never straight back.
    const vb::Integer round[] = {vb::vbKeyRight, vb::vbKeyDown, vb::vbKeyLeft, vb::vbKeyUp};
    int presses = 0;
    for (; presses < 499; ++presses) Key(w, round[presses % 4]);
    ASSERT_EQ(w.HistoryTop, 499);
    ASSERT_EQ(w.BlankCell, 15);

    Key(w, vb::vbKeyUp);
    EXPECT_EQ(w.BlankCell, 15) << "the history is full";
    EXPECT_EQ(w.HistoryTop, 499);
    Key(w, vb::vbKeyRight);
    EXPECT_EQ(w.BlankCell, 15) << "straight back is refused as well";
    EXPECT_EQ(w.HistoryTop, 499);
    presses += 2;

    for (; presses < 600; ++presses) {
        Key(w, round[presses % 4]);
        ASSERT_EQ(w.HistoryTop, 499);
    }
    Key(w, vb::vbKeyEscape);
    EXPECT_EQ(TickUntilShow(w), 500);
    ExpectWhole(w, original);
}

// During the show an S and the keys after it wait for its end; any other
// key ends the saver at once.
TEST_F(Window, KeysDuringTheShow) {
    frmSaver w;
    w.Show();
    TickUntilShow(w);
    ASSERT_TRUE(w.Showing());

    Key(w, vb::vbKeyS);
    Key(w, vb::vbKeyRight);
    Key(w, vb::vbKeyDown);
    Key(w, vb::vbKeyEscape);
    Tick(w);
    EXPECT_EQ(w.PlayMode, vb::False);
    EXPECT_EQ(w.BlankCell, frmSaver::Start);
    EXPECT_TRUE(w.Showing());
    EXPECT_FALSE(vb::hooks::Ended());

    // The show ends: S, Right and Down play, and Escape starts the solve.
    Tick(w, frmSaver::ShowTimer);
    EXPECT_FALSE(w.Showing());
    EXPECT_EQ(w.BlankCell, 16);
    EXPECT_EQ(w.HistoryTop, 2);
    EXPECT_EQ(w.PlayMode, vb::False);
    EXPECT_EQ(w.AutoSolving, vb::True);
    EXPECT_FALSE(w.picPuzzle(frmSaver::MissingPiece).Visible());
    EXPECT_EQ(TickUntilShow(w), 3);

    EXPECT_TRUE(KeyEnds(w, vb::vbKeyA)) << "nothing held: the key ends the saver during the show";
}

// Keys that come before the run has started act on no board: they are ignored.
TEST_F(Window, KeysBeforeTheRunStartsAreIgnored) {
    frmSaver w;
    EXPECT_FALSE(KeyEnds(w, vb::vbKeyEscape));
    EXPECT_FALSE(KeyEnds(w, vb::vbKeyS));
    EXPECT_EQ(w.PlayMode, vb::False);
    w.Show();
    EXPECT_EQ(w.PlayMode, vb::False);
    EXPECT_TRUE(KeyEnds(w, vb::vbKeyEscape));
}

// The pipes yield to the event queue while they are drawn: a key typed then
// ends the saver as at any other time, and an S, with the keys after it,
// waits until the board is set and then plays.
TEST_F(Window, KeysWhileThePipesAreDrawn) {
    if (Effect() != "Ruvazidud") GTEST_SKIP() << "only the pipes yield while they are drawn";
    using namespace vb;
    struct Row {
        const char* what;
        std::vector<int> keys;  // Qt keys, typed while the pipes are drawn
        bool ends;
        bool play, solving;
        Integer blank, top;
    };
    const Row rows[] = {
        {"Escape ends the saver", {Qt::Key_Escape}, true},
        {"an arrow ends the saver", {Qt::Key_Right}, true},
        {"S and the arrows play once the board is set", {Qt::Key_S, Qt::Key_Right, Qt::Key_Down}, false, true, false,
         16, 2},
        {"S, an arrow and Escape: the solve starts", {Qt::Key_S, Qt::Key_Right, Qt::Key_Escape}, false, false, true,
         9, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        vb::hooks::ResetEnded();
        frmSaver w;
        // The keys are typed at the first turn of the event queue after the
        // run has measured its cells, while the pipes are still being drawn.
        bool typedWhileDrawing = false;
        QTimer typist;
        typist.setInterval(0);
        QObject::connect(&typist, &QTimer::timeout, [&] {
            if (w.CellWidth == 0 || w.RunStarted()) return;
            typist.stop();
            typedWhileDrawing = true;
            for (int key : r.keys) saver_test::SendKey(w.Widget(), key);
        });
        typist.start();
        try {
            w.Show();
        } catch (const vb::ProgramEnded&) {
        }
        typist.stop();
        ASSERT_TRUE(typedWhileDrawing);
        EXPECT_EQ(vb::hooks::Ended(), r.ends);
        if (r.ends) {
            EXPECT_FALSE(w.RunStarted()) << "the run ends before the pipes are done";
            continue;
        }
        EXPECT_TRUE(w.RunStarted());
        EXPECT_EQ(w.PlayMode != 0, r.play);
        EXPECT_EQ(w.AutoSolving != 0, r.solving);
        EXPECT_EQ(w.BlankCell, r.blank);
        EXPECT_EQ(w.HistoryTop, r.top);
        EXPECT_EQ(w.aTimers(frmSaver::MoveTimer).Enabled() != 0, !r.play);
    }
}

// A later resize keeps the board and what the window shows of it.
TEST_F(Window, ASecondResizeKeepsTheBoard) {
    frmSaver w;
    w.Show();
    for (int i = 0; i < 10; ++i) Tick(w);
    const auto pieces = AllPieces(w);
    const vb::Integer blank = w.BlankCell, top = w.HistoryTop;
    const auto spiCalls = vb::hooks::SpiCalls().size();

    w.WindowState(vb::vbNormal);
    w.Move(0, 0, 900, 600);
    w.WindowState(vb::vbMaximized);
    w.Form_Resize();
    w.Refresh();

    EXPECT_EQ(w.BlankCell, blank);
    EXPECT_EQ(w.HistoryTop, top);
    EXPECT_EQ(vb::hooks::SpiCalls().size(), spiCalls);
    EXPECT_TRUE(AllPieces(w) == pieces);
}

// An error stops the move and show timers, leaves the window black, records
// the error, and the keys still end the saver.
TEST_F(Window, AnErrorStopsThePuzzle) {
    Store({{"Speed", "-5"}});
    frmSaver w;
    w.Show();
    EXPECT_EQ(Stored("Error"), "\"Invalid property value\" in procedure Form_Resize (03-07-2024)");
    EXPECT_FALSE(w.aTimers(frmSaver::MoveTimer).Enabled());
    EXPECT_FALSE(w.aTimers(frmSaver::ShowTimer).Enabled());
    EXPECT_EQ(w.Point(30, 20), vb::vbBlack);
    EXPECT_EQ(w.Point(70, 40), vb::vbBlack);
    EXPECT_TRUE(KeyEnds(w, vb::vbKeyEscape));
}

TEST_F(Window, SpeedZeroNeverSlides) {
    Store({{"Speed", "0"}});
    frmSaver w;
    w.Show();
    EXPECT_EQ(w.aTimers(frmSaver::MoveTimer).Interval(), 0);
    EXPECT_EQ(w.aTimers(frmSaver::MoveTimer).RemainingMs(), -1);
    EXPECT_EQ(Stored("Error"), "<missing>");
}
