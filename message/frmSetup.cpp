#include "message/frmSetup.h"

#include "framework/DialogStyle.h"
#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "platform/basic/Basic.h"

namespace message {

using saver::ResumeNext;

namespace {
constexpr Integer kSingle = 0, kRandom = 1;  // the edit boxes of the two lists

Integer BoxValue(Boolean b) { return b ? vb::vbChecked : vb::vbUnchecked; }
}  // namespace

std::unique_ptr<vb::ComboBox> frmSetup::MakeListFrame(Integer frameIndex) {
    auto& frame = aFrames.Add(frameIndex);
    return std::make_unique<vb::ComboBox>(*this, &frame, 0);
}

frmSetup::frmSetup() {
    BuildControls();
    cboMessage.Click = [this](Integer) { cboMessage_Click(); };
    cboMessageRandom.Click = [this](Integer) { cboMessageRandom_Click(); };
}

// ---- Design ----------------------------------------------------------------

void frmSetup::BuildControls() {
    struct Place {
        Long left, top, width, height;
    };
    auto button = [&](Integer i, vb::Control* in, const char* caption, Place p) {
        auto& b = aCmdButtons.Add(i, in);
        b.Move(p.left, p.top, p.width, p.height);
        b.Caption(caption);
    };
    auto label = [&](Integer i, vb::Control* in, const char* caption, Place p) -> vb::Label& {
        auto& l = aLabels.Add(i, in);
        l.Move(p.left, p.top, p.width, p.height);
        l.BackStyle(0);
        l.Caption(caption);
        return l;
    };

    ClientSize(ClientWidth, ClientHeight);

    // The two list sets lie on one place; one of them shows at a time.
    struct ListSet {
        Integer frame, label, text, add, modify, remove;
        const char* title;
        vb::ComboBox& combo;
    };
    for (const ListSet& set : {ListSet{0, 0, kSingle, 3, 4, 5, "Vivezov List:", cboMessage},
                               ListSet{2, 1, kRandom, 9, 8, 7, "Random Messages List:", cboMessageRandom}}) {
        vb::Frame& frame = aFrames(set.frame);
        frame.Move(240, 240, 4575, 2655);
        frame.Caption("Vivezov Options");
        label(set.label, &frame, set.title, {240, 360, 3855, 255});
        set.combo.Move(240, 600, 4095, 315);
        auto& edit = aTxtBoxes.Add(set.text, &frame);
        edit.Move(240, 600, 3810, 310);
        button(set.add, &frame, "&Add", {240, 1080, 1215, 375});
        button(set.modify, &frame, "&Modify", {1680, 1080, 1215, 375});
        button(set.remove, &frame, "De&lete", {3120, 1080, 1215, 375});
    }
    auto& isDefault = aChkBoxes.Add(0, &aFrames(0));
    isDefault.Move(240, 1800, 4095, 255);
    isDefault.Caption("D&efault Screen Saver Vivezov");

    vb::Frame& random = aFrames(2);
    label(3, &random, "10", {240, 1800, 255, 255});
    label(2, &random, "60", {4080, 1800, 255, 255});
    label(4, &random, "", {390, 1800, 3705, 255}).Alignment(vb::vbCenter);
    auto& duration = aHScrollBars.Add(0, &random);
    duration.Move(240, 2040, 4095, 255);
    duration.Min(10);
    duration.Max(60);
    duration.SmallChange(1);
    duration.LargeChange(5);
    random.Visible(vb::False);

    BuildOkCancel(5520, 360, 840);
    button(2, nullptr, "&Display", {5520, 1560, 1215, 375});
    auto& randomBox = aChkBoxes.Add(2);
    randomBox.Move(5040, 2160, 1935, 255);
    randomBox.Caption("&Random Messages");

    BuildPasswordGroup(1, 1, 6, 360, 3720);
    aFrames(1).Width(4575);
    aChkBoxes(1).Height(315);
    aCmdButtons(6).Move(2760, 240, 1575, 375);

    lstFontAttributes.Move(4920, 2400, 1815, 420);
    lstFontAttributes.Visible(vb::False);
    lstRandomFontAttributes.Move(4920, 2640, 1815, 420);
    lstRandomFontAttributes.Visible(vb::False);
    pnlStatusBar.Move(0, 3240, 6975, 255);
    pnlStatusBar.Alignment(vb::vbLeftJustify);

    auto& file = aMnuTop.Add(0);
    file.Caption("&File");
    aMnuFile.Add(0, &file).Caption("&Save");
    aMnuFile.Add(1, &file).Caption("-");
    aMnuFile.Add(2, &file).Caption("E&xit");
    auto& options = aMnuTop.Add(1);
    options.Caption("Op&tions");
    aMnuOptions.Add(0, &options).Caption("&Fonts...");
    aMnuOptions.Add(1, &options).Caption("-");
    aMnuOptions.Add(2, &options).Caption("&Prevent Mouse Bumps");
    auto& help = aMnuTop.Add(2);
    help.Caption("&Help");
    aMnuHelp.Add(0, &help).Caption("&Contents");
    aMnuHelp.Add(1, &help).Caption("-");
    aMnuHelp.Add(2, &help);
    SetAboutCaption(2);
}

bool frmSetup::ButtonActive(Integer Index) const {
    const auto it = active_.find(Index);
    return it != active_.end() && it->second;
}

void frmSetup::MakeEditButtonsInactive(bool randomList) {
    const Integer add = randomList ? 9 : 3, modify = randomList ? 8 : 4;
    active_[add] = false;
    active_[modify] = false;
}

// ---- Load ------------------------------------------------------------------

void frmSetup::Form_Load() {
    saver::trap(
        [&] {
            Caption(saver::EffectName + " Setup");
            aFrames(2).Move(aFrames(0).Left(), aFrames(0).Top());
            saver::CentreOnScreen(*this);
            ShowSeparatorIfLoaded();
            aMnuOptions(2).Checked(vb::CBool(PreventMouseBumps != 0));
            SuppressDefaultClick = vb::False;
            aChkBoxes(1).Value(BoxValue(saver::PasswordProtected));
            active_[6] = saver::PasswordProtected == vb::True;
            MakeEditButtonsInactive(false);
            MakeEditButtonsInactive(true);
            aHScrollBars(0).Value(vb::CInt(MessageDuration));
            aHScrollBars_Change(0);
        },
        [&](Integer n) {
            saver::ReportError("Form_Load", "frmSetup", "Aborting...", n);
            saver::ignoreErrors([&] { Unload(); });
        });
}

// ---- Selecting an entry ----------------------------------------------------

void frmSetup::cboMessage_Click() {
    ResumeNext step("cboMessage_Click", "frmSetup");
    step([&] { SelectedMessageIndex = cboMessage.ListIndex(); });
    step([&] { SuppressDefaultClick = vb::True; });
    step([&] {
        aChkBoxes(0).Value(SelectedMessageIndex == DefaultMessageIndex ? vb::vbChecked : vb::vbUnchecked);
    });
    step([&] { SuppressDefaultClick = vb::False; });
    step([&] { aTxtBoxes(kSingle).Text(cboMessage.Text()); });
    step([&] { lstFontAttributes.ListIndex(SelectedMessageIndex); });
    step([&] { ParseFontAttributes(lstFontAttributes.Text()); });
    step([&] { MakeEditButtonsInactive(false); });
    saver::ignoreErrors([&] { aTxtBoxes(kSingle).SetFocus(); });  // fails while the form is hidden
}

void frmSetup::cboMessageRandom_Click() {
    if (RandomMessages != vb::True) return;
    ResumeNext step("cboMessageRandom_Click", "frmSetup");
    step([&] { aTxtBoxes(kRandom).Text(cboMessageRandom.Text()); });
    step([&] { lstRandomFontAttributes.ListIndex(cboMessageRandom.ListIndex()); });
    step([&] { ParseFontAttributes(lstRandomFontAttributes.Text()); });
    step([&] { MakeEditButtonsInactive(true); });
    saver::ignoreErrors([&] { aTxtBoxes(kRandom).SetFocus(); });
}

// ---- Duration bar ----------------------------------------------------------

void frmSetup::aHScrollBars_Change(Integer Index) {
    // Setting the bar's range while the form is built moves its value; that
    // is design, not a change.
    if (!Loaded()) return;
    ResumeNext step(saver::indexed("aHScrollBars_Change", Index), "frmSetup");
    if (Index != 0) return;
    const Integer value = aHScrollBars(0).Value();
    step([&] { aLabels(4).Caption("Change the message every " + vb::Str(value) + " seconds"); });
    step([&] { MessageDuration = value; });
}

}  // namespace message
