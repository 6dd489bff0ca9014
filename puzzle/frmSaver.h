#pragma once
// The puzzle's full-screen window: cuts its picture into 5 x 5 pieces,
// shuffles them one slide per tick of its move timer, solves them again,
// shows the missing piece for three seconds, and starts over. S hands the
// blank to the viewer's arrow keys until another key lets the solve finish.
#include <deque>

#include "framework/SaverWindow.h"
#include "platform/forms/Controls.h"
#include "puzzle/Board.h"
#include "puzzle/Settings.h"

namespace puzzle {

class frmSaver : public saver::SaverWindow, public PuzzleSettings, public Board {
public:
    static constexpr Integer MoveTimer = 0;
    static constexpr Integer ShowTimer = 1;
    static constexpr Integer BlankPiece = 0;
    static constexpr Integer MissingPiece = 1;
    static constexpr Long ShowMs = 3000;

    frmSaver();

    // 0: the blank piece, black, with a border; 1: the missing top-left piece.
    vb::ControlArray<vb::PictureBox> picPuzzle{*this};

    Integer CellWidth = 0;
    Integer CellHeight = 0;

    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyDown(Integer& KeyCode, Integer& Shift) override;
    void aTimers_Timer(Integer Index);
    void MoveCells();
    void IniRead();
    void DrawCircles();
    void DrawPipelines();

    bool RunStarted() const { return runStarted_; }
    // The whole picture is on show between two cycles.
    bool Showing() const { return showing_; }
    // Pixel position of a cell's piece.
    Long CellX(Integer cell) const { return Long{CellWidth} * (Column(cell) - 1); }
    Long CellY(Integer cell) const { return Long{CellHeight} * (Row(cell) - 1); }

protected:
    int TimersStoppedOnError() const override { return 2; }

private:
    void StartRun();
    void KeyDown(Integer KeyCode);
    void EnterPlayMode();
    void EndShow();
    // Plays the keys held while the board could not move.
    void PlayHeldKeys();
    // The piece at the new blank cell moves into the old one; the blank
    // piece takes its place.
    void Slide();
    void CopyBlankPieceTo(Integer cell);
    void MarkBlank();

    // The run starts once. The pictures yield while they are drawn; an S
    // then would act on a board not yet set, so it waits until the run has
    // started.
    bool runStarting_ = false;
    bool runStarted_ = false;
    bool showing_ = false;
    // Keys that arrive after an S while the picture is drawn or the show is
    // on, played once the board moves again.
    std::deque<Integer> heldKeys_;
};

}  // namespace puzzle
