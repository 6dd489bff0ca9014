#pragma once
// The base of every program's full-screen saver window: black, borderless,
// loaded hidden; ends the run on a click or a real mouse move; takes the
// desktop snapshot; and reports its errors without interrupting the screen.
#include <functional>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace saver {

class SaverWindow : public vb::Form {
public:
    SaverWindow();

    vb::TimerArray aTimers{*this};
    vb::Single LastMouseX = 0;
    vb::Single LastMouseY = 0;

    void Form_Click() override;
    void Form_MouseMove(vb::Integer Button, vb::Integer Shift, vb::Single X, vb::Single Y) override;
    // The rule of a mouse move at X, Y of the window, whichever surface of
    // the window received it: the first records the origin, a later one more
    // than 1 away from it ends the run. Errors are reported as proc's.
    void MouseMoved(const vb::String& proc, vb::Single X, vb::Single Y);
    void GetBitmapOfScreen();
    void ReportSaverError(const vb::String& ProcName, vb::Integer ErrNumber);

    // Runs a procedure of the window; its run-time errors go to ReportSaverError.
    void trapToSaverReporter(const vb::String& proc, const std::function<void()>& body);

protected:
    // What every run starts with: the pointer hidden, the system's own
    // saver switched off while ours runs, a fresh random sequence, and the
    // next mouse move taken as the origin.
    void BeginRun();
    // How many timers (0, 1, ...) the reporter stops.
    virtual int TimersStoppedOnError() const { return 3; }
};

}  // namespace saver
