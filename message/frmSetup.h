#pragma once
// The message saver's settings dialog. Its list controls are the message
// store of every run: the settings reader loads the dialog hidden and fills
// them, the writer reads them back.
#include "framework/SetupDialog.h"
#include "message/Message.h"
#include "platform/forms/Controls.h"
#include "platform/forms/FontDialog.h"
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
    vb::CommonDialog dlgFonts{*this};

    // Form state.
    Boolean SuppressDefaultClick = vb::False;
    Integer SelectedMessageIndex = 0;

    // The title of the help viewer's window, by which the dialog finds it.
    static constexpr const char* HelpWindowTitle = "Help for Vivezov Screen Saver Setup";

    // Edit boxes hold at most this many characters: with the mark that
    // keeps its leading blanks, a stored message still fits the reader.
    static constexpr Long MessageMaxLength = 498;

    void aChkBoxes_Click(Integer Index);
    void aChkBoxes_GotFocus(Integer Index);
    void aChkBoxes_MouseMove(Integer Index, Integer Button, Integer Shift, Single X, Single Y);
    void aCmdButtons_Click(Integer Index);
    void aCmdButtons_GotFocus(Integer Index);
    void aCmdButtons_MouseMove(Integer Index, Integer Button, Integer Shift, Single X, Single Y);
    void aFrames_MouseMove(Integer Index, Integer Button, Integer Shift, Single X, Single Y);
    void aHScrollBars_Change(Integer Index) override;
    void aLabels_MouseMove(Integer Index, Integer Button, Integer Shift, Single X, Single Y);
    void aMnuFile_Click(Integer Index);
    void aMnuHelp_Click(Integer Index) override;
    void aMnuOptions_Click(Integer Index);
    void aMnuTop_Click(Integer Index);
    void aTxtBoxes_Change(Integer Index);
    void aTxtBoxes_GotFocus(Integer Index);
    void aTxtBoxes_KeyDown(Integer Index, Integer& KeyCode, Integer& Shift);
    void aTxtBoxes_KeyPress(Integer Index, Integer& KeyAscii);
    void aTxtBoxes_MouseMove(Integer Index, Integer Button, Integer Shift, Single X, Single Y);
    void cboMessage_Click();
    void cboMessage_GotFocus();
    void cboMessageRandom_Click();
    void cboMessageRandom_GotFocus();
    void ShowStatusText(const String& Text);
    void DisplayUserMessage();
    void Fonts();
    void Form_Activate() override;
    void Form_KeyPress(Integer& KeyAscii) override;
    void Form_Load() override;
    void Form_MouseMove(Integer Button, Integer Shift, Single X, Single Y) override;
    void Form_Resize() override;
    void Form_Unload(Integer& Cancel) override;
    void ListAdd();
    void ListAddRandom();
    void ListDelete();
    void ListDeleteRandom();
    void ListModify();
    void ListModifyRandom();
    void SetPassword();

    // Add, Modify and Set Password carry their state in their caption's
    // colour: a click on an inactive one does nothing. Index: the button's
    // index in aCmdButtons.
    bool ButtonActive(Integer Index) const;
    void SetButtonActive(Integer Index, bool active);
    void MakeEditButtonsInactive(bool randomList);
    void MakeEditButtonsActive(bool randomList);
    // A list has a pending edit while its Modify button is active.
    bool PendingEdit(bool randomList) const;
    // OK, Cancel and File/Save ask first when an edit is pending; true: the
    // command goes on.
    bool PendingEditDropped();

private:
    void BuildControls();
    void BindStatusHandlers();
    void PrepareDisplay();
    bool SingleListShown() const;
    bool activatedOnce_ = false;
    bool resizing_ = false;
    bool commandRunning_ = false;
};

}  // namespace message
