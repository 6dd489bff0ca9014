#include "puzzle/frmSaver.h"

#include <cmath>

#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/win32/Gdi.h"
#include "platform/forms/Keys.h"
#include "platform/win32/Win32.h"
#include "puzzle/Pictures.h"

namespace puzzle {

namespace {

// Enough for a held arrow key's repeats during the whole show.
constexpr size_t kMaxHeldKeys = 256;

// Keys the play mode passes over: the keypad, Num Lock, and the keys of the
// navigation block other than the arrows. The keypad's separator is not
// among them.
bool IgnoredInPlay(Integer code) {
    if (code >= vb::vbKeyNumpad0 && code <= vb::vbKeyAdd) return true;
    switch (code) {
        case vb::vbKeyClear:
        case vb::vbKeyPageUp:
        case vb::vbKeyPageDown:
        case vb::vbKeyEnd:
        case vb::vbKeyHome:
        case vb::vbKeyInsert:
        case vb::vbKeyDelete:
        case vb::vbKeySubtract:
        case vb::vbKeyDecimal:
        case vb::vbKeyDivide:
        case vb::vbKeyNumlock:
            return true;
        default:
            return false;
    }
}

}  // namespace

frmSaver::frmSaver() {
    auto& move = aTimers.Add(MoveTimer);
    move.Enabled(vb::False);
    move.Interval(1);
    auto& show = aTimers.Add(ShowTimer);
    show.Interval(1000);
    show.Enabled(vb::True);
    aTimers.Bind(&vb::Timer::TimerEvent, [this](Integer i) { aTimers_Timer(i); });

    auto& blank = picPuzzle.Add(BlankPiece);
    blank.BorderStyle(1);
    blank.BackColor(vb::vbBlack);
    blank.Visible(vb::False);
    auto& missing = picPuzzle.Add(MissingPiece);
    missing.BorderStyle(0);
    missing.BackColor(vb::vbBlack);
    missing.Visible(vb::False);
    missing.Move(0, 0);
    KeyPreview(vb::True);
    Reset();
}

void frmSaver::IniRead() {
    trapToSaverReporter("IniRead", [&] {
        for (auto& step : ReadSteps(*this)) step();
    });
}

void frmSaver::Form_Load() {
    IniRead();
    trapToSaverReporter("Form_Load", [&] {
        if (saver::EffectName == "Slidewise") GetBitmapOfScreen();
        WindowState(vb::vbMaximized);
    });
}

void frmSaver::Form_Resize() {
    // A display change, or a second resize from the window system, must not
    // cut a fresh picture under the pieces the board holds.
    if (runStarting_) return;
    runStarting_ = true;
    trapToSaverReporter("Form_Resize", [&] { StartRun(); });
    runStarted_ = true;
    PlayHeldKeys();
}

void frmSaver::StartRun() {
    BeginRun();

    const auto width = static_cast<Long>(ScaleWidth()), height = static_cast<Long>(ScaleHeight());
    CellWidth = vb::CInt(std::floor(width / 5.0));
    CellHeight = vb::CInt(std::floor(height / 5.0));
    Reset();

    // Everything from here on lands in the window's one picture, which a
    // repaint shows as it stands: the slides copy pieces within it.
    AutoRedraw(vb::True);
    if (saver::EffectName == "Huetile")
        DrawCircles();
    else if (saver::EffectName == "Ruvazidud")
        DrawPipelines();
    if (saver::EffectName == "Huetile" || saver::EffectName == "Slidewise") {
        for (Long k = 0; k <= 4; ++k) {
            const auto x = static_cast<vb::Single>(Long{CellWidth} * k), y = static_cast<vb::Single>(Long{CellHeight} * k);
            Line(x, 0, x, static_cast<vb::Single>(height), vb::vbBlack);
            Line(0, y, static_cast<vb::Single>(width), y, vb::vbBlack);
        }
    }
    const Long boardW = Long{CellWidth} * 5, boardH = Long{CellHeight} * 5;
    if (width > boardW)
        Line(static_cast<vb::Single>(boardW), 0, static_cast<vb::Single>(width - 1), static_cast<vb::Single>(height - 1),
             vb::vbBlack, vb::LineBox::BF);
    if (height > boardH)
        Line(0, static_cast<vb::Single>(boardH), static_cast<vb::Single>(width - 1), static_cast<vb::Single>(height - 1),
             vb::vbBlack, vb::LineBox::BF);

    auto& blank = picPuzzle(BlankPiece);
    blank.Move(0, 0, (Long{CellWidth} + 2) * vb::TwipsPerPixel, (Long{CellHeight} + 2) * vb::TwipsPerPixel);
    blank.AutoRedraw(vb::True);
    auto& missing = picPuzzle(MissingPiece);
    missing.Move(0, 0, (Long{CellWidth} + 1) * vb::TwipsPerPixel, (Long{CellHeight} + 1) * vb::TwipsPerPixel);
    missing.AutoRedraw(vb::True);
    vb::BitBlt(missing.hDC(), 0, 0, Long{CellWidth} + 1, Long{CellHeight} + 1, hDC(), 0, 0, vb::SRCCOPY);
    missing.AutoRedraw(vb::False);

    BlankCell = Start;
    PreviousBlankCell = 0;
    aTimers(MoveTimer).Interval(Speed);
    aTimers(MoveTimer).Enabled(vb::True);
}

void frmSaver::DrawCircles() {
    trapToSaverReporter("DrawCircles",
                        [&] { puzzle::DrawCircles(*this, {CellWidth, CellHeight}, NumberOfCircles, DoNotFillIn); });
}

void frmSaver::DrawPipelines() {
    trapToSaverReporter("DrawPipelines", [&] { puzzle::DrawPipelines(*this, {CellWidth, CellHeight}, [] { vb::DoEvents(); }); });
}

void frmSaver::aTimers_Timer(Integer Index) {
    trapToSaverReporter(saver::indexed("aTimers_Timer", Index), [&] {
        if (Index == MoveTimer) {
            MoveCells();
        } else if (Index == ShowTimer) {
            aTimers(ShowTimer).Enabled(vb::False);
            if (showing_) EndShow();
        }
    });
}

void frmSaver::MoveCells() {
    trapToSaverReporter("MoveCells", [&] {
        // The show is a state, not a wait: ticks during it slide nothing.
        if (showing_) return;
        if (!AutoMove()) {
            picPuzzle(MissingPiece).Visible(vb::True);
            aTimers(ShowTimer).Interval(ShowMs);
            aTimers(ShowTimer).Enabled(vb::True);
            showing_ = true;
            return;
        }
        Slide();
        if (PlayMode) MarkBlank();
    });
}

void frmSaver::EndShow() {
    showing_ = false;
    picPuzzle(MissingPiece).Visible(vb::False);
    // The blank takes the top-left cell exactly, so the pieces beside it
    // keep their edges.
    CopyBlankPieceTo(Start);
    PlayHeldKeys();
}

void frmSaver::PlayHeldKeys() {
    trapToSaverReporter("Form_KeyDown", [&] {
        std::deque<Integer> keys;
        keys.swap(heldKeys_);
        for (Integer code : keys) KeyDown(code);
    });
}

void frmSaver::Form_KeyDown(Integer& KeyCode, Integer&) {
    trapToSaverReporter("Form_KeyDown", [&] {
        // Before the run starts setting up there is no window to type at.
        if (!runStarting_) return;
        // While the picture is drawn (the pipes yield to the queue) and
        // during the show, an S, and every key after it, waits until the
        // board moves again; any other key ends the saver at once.
        const bool boardBusy = !runStarted_ || showing_;
        if (boardBusy && (KeyCode == vb::vbKeyS || !heldKeys_.empty())) {
            if (heldKeys_.size() < kMaxHeldKeys) heldKeys_.push_back(KeyCode);
            return;
        }
        KeyDown(KeyCode);
    });
}

void frmSaver::KeyDown(Integer KeyCode) {
    if (!PlayMode) {
        if (KeyCode == vb::vbKeyS)
            EnterPlayMode();
        else
            saver::Quit(vb::True);
        return;
    }
    Integer step = 0;
    switch (KeyCode) {
        case vb::vbKeyUp: step = Board::Up; break;
        case vb::vbKeyDown: step = Board::Down; break;
        case vb::vbKeyLeft: step = Board::Left; break;
        case vb::vbKeyRight: step = Board::Right; break;
        default: break;
    }
    if (step != 0) {
        if (!PlayMove(step)) return;
        CopyBlankPieceTo(PreviousBlankCell);
        Slide();
        MarkBlank();
        return;
    }
    if (IgnoredInPlay(KeyCode)) return;
    // The solve takes back the viewer's slides and then the shuffle's.
    PlayMode = vb::False;
    AutoSolving = vb::True;
    aTimers(MoveTimer).Enabled(vb::True);
}

void frmSaver::EnterPlayMode() {
    aTimers(MoveTimer).Enabled(vb::False);
    AutoSolving = vb::False;
    MarkBlank();
    PlayMode = vb::True;
}

void frmSaver::Slide() {
    vb::BitBlt(hDC(), CellX(PreviousBlankCell), CellY(PreviousBlankCell), CellWidth, CellHeight, hDC(),
               CellX(BlankCell), CellY(BlankCell), vb::SRCCOPY);
    CopyBlankPieceTo(BlankCell);
}

void frmSaver::CopyBlankPieceTo(Integer cell) {
    vb::BitBlt(hDC(), CellX(cell), CellY(cell), CellWidth, CellHeight, picPuzzle(BlankPiece).hDC(), 0, 0, vb::SRCCOPY);
}

void frmSaver::MarkBlank() {
    const auto x = static_cast<vb::Single>(CellX(BlankCell)), y = static_cast<vb::Single>(CellY(BlankCell));
    const auto w = static_cast<vb::Single>(CellWidth), h = static_cast<vb::Single>(CellHeight);
    Line(x + 1, y + 1, x + w - 1, y + h - 1, vb::QBColor(12), vb::LineBox::B);
    Line(x + 3, y + 3, x + w - 3, y + h - 3, vb::QBColor(10), vb::LineBox::B);
}

}  // namespace puzzle
