/*
 * Moves the window's image control through four phases kept in the window's Direction: S shrinks
 * it from top and bottom, W from the sides, N grows it upward and downward, and E grows it
 * sideways, each by SqueezeFactor pixels a side per step. Places are read in pixels and written
 * back in the control's twips. Each Step runs one Squeeze under the window's error reporter.
 */
#include "multieffect/effects/Zazizud.h"

#include "multieffect/frmSaver.h"
#include "platform/basic/Basic.h"

namespace multieffect {

using vb::Integer;

namespace {
constexpr double kTwips = vb::TwipsPerPixel;
// A squeezed strip or patch keeps 3 pixels of the picture.
constexpr double kNarrowest = 3;
}  // namespace

void Zazizud::Start() {
    // Starting at S makes the vertical squeeze the first phase.
    window_.Direction = "S";
    vb::Image& img = window_.imgSaver;
    // The control is set to the whole window before the picture is loaded, so the picture starts
    // out covering the screen.
    MoveImage({0, 0, window_.ScaleWidth(), window_.ScaleHeight()});
    img.Picture(window_.PersistentImage());
    // The snapshot now lives in the picture; the window behind it is black.
    window_.AutoRedraw(vb::True);
    window_.Cls();
    window_.AutoRedraw(vb::False);
    img.Visible(vb::True);
    window_.aTimers(frmSaver::StepTimer).Interval(window_.Speed);
    window_.aTimers(frmSaver::StepTimer).Enabled(vb::True);
}

void Zazizud::Step() {
    window_.trapToSaverReporter("Zazizud", [&] { Squeeze(); });
}

Zazizud::Place Zazizud::ImagePlace() const {
    const vb::Image& img = window_.imgSaver;
    return {img.Left() / kTwips, img.Top() / kTwips, img.Width() / kTwips, img.Height() / kTwips};
}

void Zazizud::MoveImage(const Place& p) {
    // CLng rounds half to even and raises error 6 for a place outside the Long range.
    window_.imgSaver.Move(vb::CLng(p.Left * kTwips), vb::CLng(p.Top * kTwips), vb::CLng(p.Width * kTwips),
                          vb::CLng(p.Height * kTwips));
}

void Zazizud::Squeeze() {
    const Integer f = window_.SqueezeFactor;
    const Integer twoF = vb::IMul(2, f);
    String& direction = window_.Direction;
    Place p = ImagePlace();
    if (direction == "W") {
        // Example with factor 3: a width of 100 becomes 94 and the left moves 3 to the right. At a
        // width of 8 the next step would leave 2, fewer than 3, so the width is set to 3 and the
        // phase turns to N.
        if (p.Width > twoF && p.Width - twoF > kNarrowest) {
            MoveImage({p.Left + f, p.Top, p.Width - twoF, p.Height});
        } else {
            MoveImage({p.Left, p.Top, kNarrowest, p.Height});
            direction = "N";
        }
    } else if (direction == "E") {
        // Growing stops before a step would pass the left edge.
        if (p.Left >= f)
            MoveImage({p.Left - f, p.Top, p.Width + twoF, p.Height});
        else
            direction = "S";
    } else if (direction == "S") {
        if (p.Height > twoF && p.Height - twoF > kNarrowest) {
            MoveImage({p.Left, p.Top + f, p.Width, p.Height - twoF});
        } else {
            MoveImage({p.Left, p.Top, p.Width, kNarrowest});
            direction = "W";
        }
    } else if (direction == "N") {
        if (p.Top >= f)
            MoveImage({p.Left, p.Top - f, p.Width, p.Height + twoF});
        else
            direction = "E";
    }
}

}  // namespace multieffect
