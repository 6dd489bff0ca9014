#pragma once
// The message saver's full-screen window, measured in points. It writes the
// current message a character at a time from the top-left corner of a black
// screen: in single-message mode the one message, cleared and drawn again
// after three seconds of black every minute; in random mode a message picked
// from its own copy of the random list every MessageDuration seconds, or at
// once on N or the keypad's decimal key.
#include "framework/SaverWindow.h"
#include "message/Message.h"
#include "platform/forms/Lists.h"

namespace message {

class frmSaver : public saver::SaverWindow {
public:
    static constexpr Integer DrawTimer = 0;
    static constexpr Integer BlankTimer = 1;
    static constexpr Integer SwitchTimer = 2;
    // The draw timer's interval says what its next tick does.
    static constexpr Long DrawOnly = 1;
    static constexpr Long ClearAndDraw = 2;
    static constexpr Long BlankThenDraw = 60000;

    frmSaver();

    vb::ListBox lstRandomMessages{*this, nullptr, 0};
    vb::ListBox lstRandomFontAttributes{*this, nullptr, 0};

    void aTimers_Timer(Integer Index);
    void Form_KeyDown(Integer& KeyCode, Integer& Shift) override;
    void Form_Load() override;
    void Form_MouseMove(Integer Button, Integer Shift, Single X, Single Y) override;
    void Form_Resize() override;
    void Form_Unload(Integer& Cancel) override;

    // Inside the three seconds of black that precede a redraw.
    bool Blanking() const { return blanking_; }

private:
    void DrawMessage();
    void RandomSwitch();
    void RestartSwitchTimer();
    bool runStarted_ = false;
    bool blanking_ = false;
};

}  // namespace message
