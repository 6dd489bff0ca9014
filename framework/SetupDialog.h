#pragma once
// The frame every program's settings dialog builds on: caption, fixed size,
// OK and Cancel, the File and Help menus with the About item, the hidden
// password group, the etched separator under the menu bar, the forwarding of
// scroll-bar drags, and closing through Quit.
#include "framework/ErrorTraps.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace saver {

class SetupDialog : public vb::Form {
public:
    SetupDialog();

    vb::ControlArray<vb::CommandButton> aCmdButtons{*this};
    vb::ControlArray<vb::HScrollBar> aHScrollBars{*this};
    vb::ControlArray<vb::CheckBox> aChkBoxes{*this};
    vb::ControlArray<vb::Frame> aFrames{*this};
    vb::ControlArray<vb::Label> aLabels{*this};
    vb::ControlArray<vb::Menu> aMnuTop{*this};
    vb::ControlArray<vb::Menu> aMnuFile{*this};
    vb::ControlArray<vb::Menu> aMnuHelp{*this};
    vb::LineControl linGray{*this, nullptr, 0};
    vb::LineControl linWhite{*this, nullptr, 0};

    // Framework handlers.
    void aHScrollBars_Scroll(vb::Integer Index);
    virtual void aMnuHelp_Click(vb::Integer Index);
    void Form_Unload(vb::Integer& Cancel) override;

    // Each program's own.
    virtual void aHScrollBars_Change(vb::Integer Index) = 0;

protected:
    // File menu (first item, separator, "E&xit") and the Help menu at
    // aMnuTop(helpTop) holding only the About item, whose caption Load sets.
    void BuildStandardMenus(const vb::String& firstFileItem, vb::Integer helpTop = 2);
    // The About item's caption: "&About " + EffectName + "...".
    void SetAboutCaption(vb::Integer helpIndex = 0);
    // "&OK" (the default button) and "&Cancel" below it, 1215 x 375 twips each.
    void BuildOkCancel(vb::Long left, vb::Long okTop, vb::Long cancelTop);
    // The hidden "Password Options" group: frame, check box and button at
    // the indices the program gives.
    void BuildPasswordGroup(vb::Integer frameIndex, vb::Integer checkIndex, vb::Integer buttonIndex, vb::Long left,
                            vb::Long top);
    // Last step of every load: the separator shows once settings were read.
    void ShowSeparatorIfLoaded();
    // Every resize: back to the fixed outer size, separator across the client width.
    void SnapToSize(vb::Long outerWidth, vb::Long outerHeight);
    // "&Set Password...": the change-password dialog, then OK gets the focus.
    void ShowSetPassword();
    // The speed bar's Change, first part: a step of 10 or 100 from the
    // minimum 1 would land on 11 or 101, so the value keeps to whole tens and
    // hundreds (tens only when the bar's small step is 10). Setting the value
    // runs the program's handler again for the new one.
    void SnapSpeedSteps(ResumeNext& step, vb::HScrollBar& bar, bool tens = true);
    // "1 millisecond" or "N milliseconds".
    static vb::String Milliseconds(vb::Integer v);
};

}  // namespace saver
