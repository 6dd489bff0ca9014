#pragma once
// The message saver's settings dialog. Its list controls are the message
// store of every run: the settings reader loads the dialog hidden and fills
// them, the writer reads them back.
#include <map>

#include "framework/SetupDialog.h"
#include "message/Message.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Lists.h"

namespace message {

class frmSetup : public saver::SetupDialog {
public:
    // The client area the dialog is laid out in, in twips.
    static constexpr Long ClientWidth = 6975;
    static constexpr Long ClientHeight = 3495;

    frmSetup();

    vb::ControlArray<vb::TextBox> aTxtBoxes{*this};
    vb::ControlArray<vb::Menu> aMnuOptions{*this};

private:
    // Each combo box is made with its list frame, before anything else in
    // it: the edit box laid over its edit part must lie in front of it.
    std::unique_ptr<vb::ComboBox> MakeListFrame(Integer frameIndex);
    std::unique_ptr<vb::ComboBox> single_ = MakeListFrame(0);
    std::unique_ptr<vb::ComboBox> random_ = MakeListFrame(2);

public:
    vb::ComboBox& cboMessage = *single_;
    vb::ComboBox& cboMessageRandom = *random_;
    vb::ListBox lstFontAttributes{*this, nullptr, 0};
    vb::ListBox lstRandomFontAttributes{*this, nullptr, 0};
    vb::Panel3D pnlStatusBar{*this, nullptr, 0};

    // Form state.
    Boolean SuppressDefaultClick = vb::False;
    Integer SelectedMessageIndex = 0;

    void cboMessage_Click();
    void cboMessageRandom_Click();
    void aHScrollBars_Change(Integer Index) override;
    void Form_Load() override;

    // Add and Modify of a list carry their state: a click on an inactive
    // one does nothing. Index: the button's index in aCmdButtons.
    bool ButtonActive(Integer Index) const;
    void MakeEditButtonsInactive(bool randomList);

private:
    void BuildControls();
    std::map<Integer, bool> active_;
};

}  // namespace message
