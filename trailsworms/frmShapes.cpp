/*
 * Shows nine check boxes that stand for the trail's shapes under Zudidu or the worms' draw modes
 * under Rovuz. Form_Load ticks them from ShapeFlag or DrawModeFlags, and OK writes them back to
 * the same flags. Under Rovuz, the captions become the numbers 2 to 10 and the Help button
 * appears. Cancel closes without touching any flag.
 */
#include "trailsworms/frmShapes.h"

#include "framework/CheckBoxes.h"
#include "framework/DialogStyle.h"
#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"

namespace trailsworms {

using saver::BoxValue;
using saver::Ticked;
using saver::EffectName;

namespace {

// kBoxes sizes both the caption table and the loops. ModeFlag indexes DrawModeFlags from 0 to 8.
constexpr int kBoxes = 9;
const char* const kShapeCaptions[kBoxes] = {"Check Mark", "Diamond",      "Ellipse", "Flying V", "Rectangle",
                                            "Right Angles", "Triangle", "W/M",     "X"};

// Returns a writable reference, so Form_Load and OK read and set the same element.
Boolean& ModeFlag(int i) { return DrawModeFlags[static_cast<size_t>(i)]; }

}  // namespace

frmShapes::frmShapes() : vb::Form("frmShapes") {
    saver::ApplyFixedDialogStyle(*this, ClientWidth, ClientHeight);

    fraShapes.Move(240, 240, 1935, 2775);
    fraShapes.Caption("Shapes");
    for (Integer i = 0; i < kBoxes; ++i) {
        auto& box = aChkBoxes.Add(i, &fraShapes);
        // The boxes stack 240 apart from 360, so box 8 sits at 2280 inside the frame.
        box.Move(360, 360 + 240 * i, 1455, 255);
        box.Caption(kShapeCaptions[i]);
    }
    auto button = [&](Integer i, const char* caption, Long top) -> vb::CommandButton& {
        auto& b = aCmdButtons.Add(i);
        b.Move(2520, top, 1215, 375);
        b.Caption(caption);
        return b;
    };
    button(0, "&OK", 360).Default(vb::True);
    button(1, "&Cancel", 840).Cancel(vb::True);
    // Help stays hidden until Form_Load shows it under Rovuz.
    button(2, "&Help", 1560).Visible(vb::False);

    aCmdButtons.Bind(&vb::CommandButton::Click, [this](Integer i) { aCmdButtons_Click(i); });
}

void frmShapes::Form_Load() {
    saver::trapAbort("Form_Load", "frmShapes", [&] {
        Caption(EffectName + (IsZudidu() ? " Shapes" : " DrawMode"));
        saver::PlaceBesideSetup(*this);
        // The shape flags are loaded first in every mode. Under Rovuz, the loop below overwrites
        // the ticks with the draw-mode flags.
        for (Integer i = 0; i < kBoxes; ++i) aChkBoxes(i).Value(BoxValue(ShapeFlag(i)));
        if (IsRovuz()) {
            fraShapes.Caption("DrawMode");
            for (Integer i = 0; i < kBoxes; ++i) {
                // Box n stands for the key DrawMode n.
                aChkBoxes(i).Caption(vb::Str(i + 2));
                aChkBoxes(i).Value(BoxValue(ModeFlag(i)));
            }
            aCmdButtons(2).Visible(vb::True);
        }
    });
}

void frmShapes::aCmdButtons_Click(Integer Index) {
    saver::ResumeNext step(saver::indexed("aCmdButtons_Click", Index), "frmShapes");
    switch (Index) {
        case 0:
            if (IsZudidu()) {
                // The trail needs a shape to draw: none chosen means all.
                step([&] {
                    bool any = false;
                    // If no box is ticked, all nine are ticked on screen, and the next step then
                    // copies them into ShapeFlag.
                    for (Integer i = 0; i < kBoxes; ++i) any = any || aChkBoxes(i).Value() == vb::vbChecked;
                    if (!any)
                        for (Integer i = 0; i < kBoxes; ++i) aChkBoxes(i).Value(vb::vbChecked);
                });
                step([&] {
                    for (Integer i = 0; i < kBoxes; ++i) ShapeFlag(i) = Ticked(aChkBoxes(i));
                });
            } else {
                // None ticked is allowed: the worms then draw in the plain mode.
                step([&] {
                    // The boxes are copied straight into DrawModeFlags, with no check on how many
                    // are ticked.
                    for (Integer i = 0; i < kBoxes; ++i) ModeFlag(i) = Ticked(aChkBoxes(i));
                });
            }
            step([&] { Unload(); });
            break;
        case 1:
            step([&] { Unload(); });
            break;
        case 2:
            step([] {
                vb::MsgBox(
                    "Changing the DrawMode allows you to create different visual effects "
                    "because it changes the way the worms are drawn on the screen.\r\n"
                    "\r\n"
                    "If multiple options are selected then one will be chosen at random.\r\n"
                    "\r\n"
                    "To restore the default display type, simply de-select all of the check boxes.",
                    vb::vbOKOnly, "Help - DrawMode");
            });
            break;
    }
}

}  // namespace trailsworms
