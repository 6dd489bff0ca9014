/*
 * Runs the message saver's setup dialog. BuildControls creates every control in code, and the
 * handlers bound in the constructor run the dialog from then on. There are two message lists,
 * single and random, and each has a hidden record list that holds the font record for the entry at
 * the same index. Add, Modify and the password button keep their active state in their fore
 * colour, and an active Modify button is how the dialog tells that an edit is pending. Commands
 * and menus run inside a CommandScope so that they cannot nest. Display copies the shown list's
 * state into the frmSaver window and shows that window modally.
 */
#include "message/frmSetup.h"

#include "framework/CheckBoxes.h"
#include "framework/DialogStyle.h"
#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "framework/frmAbout.h"
#include "framework/frmSetPassword.h"
#include "message/frmSaver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/forms/Application.h"
#include "platform/forms/SendKeys.h"
#include "platform/drawing/Colors.h"
#include "platform/forms/Keys.h"

namespace message {

using saver::BoxValue;
using saver::ResumeNext;

// Text for the status bar, shown after every change that reaches aHScrollBars_Change.
extern const char* const DurationStatusText;

namespace {
// Indexes into aTxtBoxes. Handlers also test Index == kRandom to choose between the random and
// single button sets.
constexpr Integer kSingle = 0, kRandom = 1;  // the edit boxes of the two lists
// AddToList refuses an entry with a beep once a list holds this many entries. For example, at 100
// entries a further Add only beeps.
constexpr Integer kMaxEntries = 100;
// A command button counts as active exactly when its fore colour equals this value. Buttons are
// never disabled, so click handlers must check ButtonActive themselves.
constexpr Long kActiveCaption = 0x80000008;  // the system's window text
constexpr Long kInactiveCaption = vb::vbDarkGray;
// The edit box and combo on frame 0 get the first colour; those on frame 2 get the second.
constexpr Long kYellow = 0x00FFFF, kCyan = 0xFFFF00;
// Topics of message.hlp.
constexpr Long HelpLists = 10, HelpDefault = 20, HelpRandom = 30, HelpDisplay = 40, HelpSaving = 50;

// While a command runs a modal window (a question, the font dialog, the
// display, the password dialog, the About box), a key or click that reaches
// the dialog as that window closes must not start a second command.
class CommandScope {
public:
    // entered_ is true only when no command was running yet. A scope opened while another is live
    // sees the flag already set, reports Entered() false and leaves the flag alone.
    explicit CommandScope(bool& running) : running_(running), entered_(!running) { running_ = true; }
    ~CommandScope() {
        // Only the scope that set the flag clears it, so a refused nested click cannot end the
        // outer command's guard early.
        if (entered_) running_ = false;
    }
    // Copying is deleted so that two objects can never both clear the same flag.
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;
    bool Entered() const { return entered_; }

private:
    bool& running_;
    bool entered_;
};
}  // namespace

// Adds frame frameIndex to aFrames and returns a new combo inside it, owned by the caller.
std::unique_ptr<vb::ComboBox> frmSetup::MakeListFrame(Integer frameIndex) {
    auto& frame = aFrames.Add(frameIndex);
    return std::make_unique<vb::ComboBox>(*this, &frame, 0);
}

// Controls are built before any handler is bound, so every index that the Bind calls and handlers
// reach already exists.
frmSetup::frmSetup() {
    BuildControls();
    // The Click argument is ignored; the single combos have one handler each, not an indexed one.
    cboMessage.Click = [this](Integer) { cboMessage_Click(); };
    cboMessageRandom.Click = [this](Integer) { cboMessageRandom_Click(); };
    aChkBoxes.Bind(&vb::CheckBox::Click, [this](Integer i) { aChkBoxes_Click(i); });
    aCmdButtons.Bind(&vb::CommandButton::Click, [this](Integer i) { aCmdButtons_Click(i); });
    aMnuFile.Bind(&vb::Menu::Click, [this](Integer i) { aMnuFile_Click(i); });
    aMnuOptions.Bind(&vb::Menu::Click, [this](Integer i) { aMnuOptions_Click(i); });
    aTxtBoxes.Bind(&vb::TextBox::Change, [this](Integer i) { aTxtBoxes_Change(i); });
    aTxtBoxes.Bind(&vb::TextBox::KeyDown, [this](Integer i, Integer& k, Integer& s) { aTxtBoxes_KeyDown(i, k, s); });
    aTxtBoxes.Bind(&vb::TextBox::KeyPress, [this](Integer i, Integer& k) { aTxtBoxes_KeyPress(i, k); });
    BindStatusHandlers();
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

    // The two list sets lie on one place; one of them shows at a time.
    struct ListSet {
        // Indexes into aFrames, aLabels, aTxtBoxes and the three buttons. The random set uses 9, 8
        // and 7, which is the same mapping that MakeEditButtons* and the 7-to-9 test in
        // aCmdButtons_Click rely on.
        Integer frame, label, text, add, modify, remove;
        const char* title;
        vb::ComboBox& combo;
    };
    // Both frames get the same rectangle. Each edit box lies over its combo at the same corner but
    // is 285 narrower, so the combo's right end stays uncovered.
    for (const ListSet& set : {ListSet{0, 0, kSingle, 3, 4, 5, "Vivezov List:", cboMessage},
                               ListSet{2, 1, kRandom, 9, 8, 7, "Random Messages List:", cboMessageRandom}}) {
        vb::Frame& frame = aFrames(set.frame);
        frame.Move(240, 240, 4575, 2655);
        frame.Caption("Vivezov Options");
        label(set.label, &frame, set.title, {240, 360, 3855, 255});
        const Long colour = set.frame == 0 ? kYellow : kCyan;
        set.combo.Move(240, 600, 4095, 315);
        set.combo.BackColor(colour);
        auto& edit = aTxtBoxes.Add(set.text, &frame);
        edit.Move(240, 600, 3810, 310);
        edit.BackColor(colour);
        // Typing stops at MessageMaxLength characters.
        edit.MaxLength(MessageMaxLength);
        button(set.add, &frame, "&Add", {240, 1080, 1215, 375});
        button(set.modify, &frame, "&Modify", {1680, 1080, 1215, 375});
        button(set.remove, &frame, "De&lete", {3120, 1080, 1215, 375});
    }
    // Both sets start with Add and Modify inactive, so no edit counts as pending until the user
    // types.
    MakeEditButtonsInactive(false);
    MakeEditButtonsInactive(true);
    // The default check box exists only on the single list's frame; the random list has no
    // default.
    auto& isDefault = aChkBoxes.Add(0, &aFrames(0));
    isDefault.Move(240, 1800, 4095, 255);
    isDefault.Caption("D&efault Screen Saver Vivezov");

    // The end labels show the bar's range of 10 to 60 seconds. Label 4 is the centred caption that
    // aHScrollBars_Change rewrites.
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
    // Hidden so that the dialog opens on the single list.
    random.Visible(vb::False);

    BuildOkCancel(5520, 360, 840);
    button(2, nullptr, "&Display", {5520, 1560, 1215, 375});
    auto& randomBox = aChkBoxes.Add(2);
    randomBox.Move(5040, 2160, 1935, 255);
    randomBox.Caption("&Random Messages");

    // The sizes set just after this call override the group's own for this dialog's layout: frame
    // 1, check box 1 and button 6.
    BuildPasswordGroup(1, 1, 6, 360, 3720);
    aFrames(1).Width(4575);
    aChkBoxes(1).Height(315);
    aCmdButtons(6).Move(2760, 240, 1575, 375);

    // The record lists never show. They only keep font records aligned by index with cboMessage
    // and cboMessageRandom.
    lstFontAttributes.Move(4920, 2400, 1815, 420);
    lstFontAttributes.Visible(vb::False);
    lstRandomFontAttributes.Move(4920, 2640, 1815, 420);
    lstRandomFontAttributes.Visible(vb::False);
    pnlStatusBar.Move(0, 3240, 6975, 255);
    pnlStatusBar.Alignment(vb::vbLeftJustify);

    auto& file = aMnuTop.Add(0);
    file.Caption("&File");
    aMnuFile.Add(0, &file).Caption("&Save");
    // Items at index 1 are separators, and the menu click handlers act only on indexes 0 and 2.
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

    // The help topics F1 opens (message.hlp).
    for (vb::Control* c : std::initializer_list<vb::Control*>{
             &cboMessage, &cboMessageRandom, &aTxtBoxes(0), &aTxtBoxes(1), &aCmdButtons(3), &aCmdButtons(4),
             &aCmdButtons(5), &aCmdButtons(7), &aCmdButtons(8), &aCmdButtons(9)})
        c->HelpContextID(HelpLists);
    aChkBoxes(0).HelpContextID(HelpDefault);
    aChkBoxes(2).HelpContextID(HelpRandom);
    aHScrollBars(0).HelpContextID(HelpRandom);
    aCmdButtons(2).HelpContextID(HelpDisplay);
    aCmdButtons(0).HelpContextID(HelpSaving);
    aCmdButtons(1).HelpContextID(HelpSaving);

    // After the menu bar, which takes its height from the window.
    ClientSize(ClientWidth, ClientHeight);
}

// Reads the state back from the fore colour that SetButtonActive wrote.
bool frmSetup::ButtonActive(Integer Index) const { return aCmdButtons(Index).ForeColor() == kActiveCaption; }

void frmSetup::SetButtonActive(Integer Index, bool active) {
    aCmdButtons(Index).ForeColor(active ? kActiveCaption : kInactiveCaption);
}

// Touches only Add and Modify (3 and 4, or 9 and 8). Delete keeps its colour and is never gated.
void frmSetup::MakeEditButtonsInactive(bool randomList) {
    SetButtonActive(randomList ? 9 : 3, false);
    SetButtonActive(randomList ? 8 : 4, false);
}

void frmSetup::MakeEditButtonsActive(bool randomList) {
    SetButtonActive(randomList ? 9 : 3, true);
    SetButtonActive(randomList ? 8 : 4, true);
}

// An edit is pending while Modify is active. Typing, Delete or Backspace and a font choice set it;
// selecting, adding, modifying and deleting clear it.
bool frmSetup::PendingEdit(bool randomList) const { return ButtonActive(randomList ? 8 : 4); }

// Frame 0 and frame 2 swap visibility in aChkBoxes_Click, so frame 0's visibility tells which list
// is on screen.
bool frmSetup::SingleListShown() const { return aFrames(0).Visible() != vb::False; }

// ---- Load ------------------------------------------------------------------

void frmSetup::Form_Load() {
    // If any step fails, the error handler reports it and unloads the dialog.
    saver::trap(
        [&] {
            Caption(saver::EffectName + " Setup");
            // Puts the random frame on the single frame's place so that the two swap in place.
            aFrames(2).Move(aFrames(0).Left(), aFrames(0).Top());
            saver::CentreOnScreen(*this);
            ShowSeparatorIfLoaded();
            aMnuOptions(2).Checked(vb::CBool(PreventMouseBumps != 0));
            // Clears the guard so that clicks on the default box take effect.
            SuppressDefaultClick = vb::False;
            vb::Application::HelpFile(vb::Application::Path() + "/message.hlp");
            aChkBoxes(1).Value(BoxValue(saver::PasswordProtected));
            SetButtonActive(6, saver::PasswordProtected == vb::True);
            // The change handler is called directly so that the caption and MessageDuration are
            // written even if setting the value raised no Change.
            aHScrollBars(0).Value(vb::CInt(MessageDuration));
            aHScrollBars_Change(0);
        },
        [&](Integer n) {
            saver::ReportError("Form_Load", "frmSetup", "Aborting...", n);
            saver::UnloadOnError(*this);
        });
}

// ---- Selecting an entry ----------------------------------------------------

void frmSetup::cboMessage_Click() {
    // SelectedMessageIndex is set first because ListModify writes to that index.
    // SuppressDefaultClick wraps the Value set so that the Click it may raise on the default box
    // returns at once instead of rewriting DefaultMessageIndex.
    ResumeNext step("cboMessage_Click", "frmSetup");
    step([&] { SelectedMessageIndex = cboMessage.ListIndex(); });
    step([&] { SuppressDefaultClick = vb::True; });
    step([&] {
        aChkBoxes(0).Value(SelectedMessageIndex == DefaultMessageIndex ? vb::vbChecked : vb::vbUnchecked);
    });
    step([&] { SuppressDefaultClick = vb::False; });
    // Setting the text raises only Change, which does not mark an edit. The record at the same
    // index becomes CurrentFont, and the final step clears any pending edit.
    step([&] { aTxtBoxes(kSingle).Text(cboMessage.Text()); });
    step([&] { lstFontAttributes.ListIndex(SelectedMessageIndex); });
    step([&] { ParseFontAttributes(lstFontAttributes.Text()); });
    step([&] { MakeEditButtonsInactive(false); });
    saver::ignoreErrors([&] { aTxtBoxes(kSingle).SetFocus(); });  // fails while the form is hidden
}

// Runs only in random mode. Form_Activate clears RandomMessages, so this stays idle until the
// Random box is ticked.
void frmSetup::cboMessageRandom_Click() {
    if (RandomMessages != vb::True) return;
    ResumeNext step("cboMessageRandom_Click", "frmSetup");
    step([&] { aTxtBoxes(kRandom).Text(cboMessageRandom.Text()); });
    // Selects the record at the combo's own index so that the font matches the text.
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
    if (Index == 0) {
        const Integer value = aHScrollBars(0).Value();
        // The saver multiplies MessageDuration by 1000 for its switch timer, so a value of 25
        // gives 25000 ms between switches.
        step([&] { aLabels(4).Caption("Change the message every " + vb::Str(value) + " seconds"); });
        step([&] { MessageDuration = value; });
    }
    ShowStatusText(DurationStatusText);
}

// ---- Activation, keys and closing ---------------------------------------

void frmSetup::Form_Activate() {
    // The dialog opens on the single list whatever the file held. Only its
    // first showing does this: activations that follow a modal window of
    // its own (the display, the About box) leave the Random Messages box
    // and RandomMessages as the user set them.
    if (activatedOnce_) return;
    // Only the first activation resets the mode.
    activatedOnce_ = true;
    // This matches the random frame being hidden at build; the Random box's value is not touched.
    RandomMessages = vb::False;
}

void frmSetup::Form_KeyPress(Integer&) {}

void frmSetup::Form_Unload(Integer& Cancel) {
    // An open help viewer goes with the dialog.
    saver::ignoreErrors([] {
        // Alt+Space, then C, closes the viewer through its system menu. If no viewer is open, the
        // error is ignored.
        vb::AppActivate(HelpWindowTitle);
        vb::SendKeys("{ESC}% C", vb::True);
    });
    // The base class's unload runs after the viewer is closed.
    SetupDialog::Form_Unload(Cancel);
}

void frmSetup::Form_Resize() {
    // Setting the fixed size below resizes again; that resize has nothing
    // more to do.
    if (resizing_) return;
    // Set before ClientSize below, whose own Resize then returns at once.
    resizing_ = true;
    String keys;
    const bool goOn = saver::trap(
        [&] {
            const Long width = static_cast<Long>(ScaleWidth());
            // Two full-width lines, grey at 0 and white at 15, span the top of the client area.
            linGray.X1(0);
            linGray.Y1(0);
            linGray.X2(width);
            linGray.Y2(0);
            linWhite.X1(0);
            linWhite.Y1(15);
            linWhite.X2(width);
            linWhite.Y2(15);
            if (WindowState() == vb::vbMaximized) {
                // Maximised: no keys, so the help viewer is left as it is.
                keys.clear();
                return;
            }
            if (WindowState() == vb::vbMinimized) {
                // Alt+Space, then N, minimises the viewer along with the dialog. Alt+Space, then
                // R, below restores it.
                keys = "{ESC}% N";
            } else {
                keys = "{ESC}% R";
                ClientSize(ClientWidth, ClientHeight);  // the user cannot change its size
            }
        },
        [&](Integer n) {
            saver::ReportError("Form_Resize", "frmSetup", "Aborting...", n);
            saver::UnloadOnError(*this);
        });
    // Cleared whether or not the trapped body failed, so later resizes still run.
    resizing_ = false;
    // After a failure the dialog is being unloaded, so the viewer is left alone.
    if (!goOn || keys.empty()) return;
    // The help viewer follows the dialog: minimised, restored.
    saver::ignoreErrors([&] {
        vb::AppActivate(HelpWindowTitle);
        saver::ignoreErrors([&] { vb::SendKeys(keys, vb::True); });
    });
}

// ---- Edit boxes ------------------------------------------------------------

void frmSetup::aTxtBoxes_Change(Integer Index) {
    // Text the program sets is no edit. A line break that reaches the box
    // (pasted text) becomes the message's own line-break mark.
    saver::ignoreErrors([&] {
        vb::TextBox& box = aTxtBoxes(Index);
        const String text = box.Text();
        String marked;
        // A CR LF pair counts as one break, and a lone CR or LF as one. For example, a pasted
        // "a\r\nb" becomes 'a', the mark and 'b': three characters.
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' || text[i] == '\n') {
                if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                marked += LineBreakMark;
            } else {
                marked += text[i];
            }
        }
        // Text with no break returns here. This also ends the second Change raised by the Text set
        // below, because its text is already marked.
        if (marked == text) return;
        const Long caret = box.SelStart();
        box.Text(marked);
        // The caret is clamped to the new length. For example, a caret at 4 in "a\r\nb" becomes 3.
        box.SelStart(std::min<Long>(caret, static_cast<Long>(marked.size())));
    });
}

void frmSetup::aTxtBoxes_KeyDown(Integer Index, Integer& KeyCode, Integer&) {
    // Only the two message edit boxes respond.
    if (Index != kSingle && Index != kRandom) return;
    saver::ignoreErrors([&] {
        if (KeyCode == vb::vbKeyDelete || KeyCode == vb::vbKeyBack) {
            // Delete and Backspace change the text, so they mark a pending edit on the box's own
            // list.
            MakeEditButtonsActive(Index == kRandom);
        } else if (KeyCode == vb::vbKeyUp || KeyCode == vb::vbKeyDown) {
            const bool up = KeyCode == vb::vbKeyUp;
            // The key is zeroed so the edit box does nothing with it, and the arrow keys instead
            // move the shown list's selection.
            KeyCode = 0;
            vb::ComboBox& list = SingleListShown() ? cboMessage : cboMessageRandom;
            const Integer at = list.ListIndex();
            if (up && at > 0) list.ListIndex(vb::ISub(at, 1));
            // The selection stops at the ends. With 5 entries at index 4, Down leaves it at 4.
            if (!up && at < vb::ISub(list.ListCount(), 1)) list.ListIndex(vb::IAdd(at, 1));
        }
    });
}

void frmSetup::aTxtBoxes_KeyPress(Integer Index, Integer& KeyAscii) {
    if (Index != kSingle && Index != kRandom) return;
    ResumeNext step(saver::indexed("aTxtBoxes_KeyPress", Index), "frmSetup");
    // Every character key marks a pending edit.
    step([&] { MakeEditButtonsActive(Index == kRandom); });
    step([&] {
        // Return is replaced by the mark that DrawMessage prints as a line break, so no real line
        // break enters the box.
        if (KeyAscii == vb::vbKeyReturn) KeyAscii = static_cast<unsigned char>(LineBreakMark);
    });
}

// ---- Check boxes -----------------------------------------------------------

void frmSetup::aChkBoxes_Click(Integer Index) {
    ResumeNext step(saver::indexed("aChkBoxes_Click", Index), "frmSetup");
    switch (Index) {
    case 0:
        // Set only while cboMessage_Click syncs the box to the selection, which is not a user
        // click.
        if (SuppressDefaultClick) return;
        // Whichever way the box went: the box follows the default again at
        // the next selection.
        step([&] { DefaultMessageIndex = cboMessage.ListIndex(); });
        step([&] { aTxtBoxes(kSingle).SetFocus(); });
        break;
    case 1: {
        // The password button follows the box, and so does the PasswordProtected flag.
        const bool ticked = aChkBoxes(1).Value() == vb::vbChecked;
        step([&] { SetButtonActive(6, ticked); });
        step([&] { saver::PasswordProtected = vb::CBool(ticked); });
        break;
    }
    case 2: {
        // Switches the mode, swaps the frames, and brings the shown list and its edit box to the
        // front before giving the box focus.
        const bool random = aChkBoxes(2).Value() == vb::vbChecked;
        vb::ComboBox& list = random ? cboMessageRandom : cboMessage;
        vb::TextBox& edit = aTxtBoxes(random ? kRandom : kSingle);
        step([&] { RandomMessages = vb::CBool(random); });
        step([&] { aFrames(0).Visible(vb::CBool(!random)); });
        step([&] { aFrames(2).Visible(vb::CBool(random)); });
        step([&] { list.ZOrder(0); });
        step([&] { edit.ZOrder(0); });
        step([&] { edit.SetFocus(); });
        break;
    }
    default: break;
    }
}

// ---- Commands --------------------------------------------------------------

bool frmSetup::PendingEditDropped() {
    // With no pending edit, the answer stays vbNo and the command goes on. Yes returns false so
    // the user can Add or Modify first; No drops the edit.
    Integer answer = vb::vbNo;
    if (PendingEdit(RandomMessages == vb::True))
        answer = vb::MsgBox("Do you want to save your changes?", vb::vbExclamation | vb::vbYesNo, "Warning!");
    return answer != vb::vbYes;
}

void frmSetup::aCmdButtons_Click(Integer Index) {
    // A click that arrives while another command's modal window is still closing is dropped here.
    const CommandScope scope(commandRunning_);
    if (!scope.Entered()) return;
    ResumeNext step(saver::indexed("aCmdButtons_Click", Index), "frmSetup");
    // Buttons 7 to 9 belong to the random list.
    const bool random = Index >= 7 && Index <= 9;
    switch (Index) {
    case 0: {
        bool go = false;
        step([&] { go = PendingEditDropped(); });
        // Answering Yes stops OK, so nothing is written and the dialog stays open.
        if (!go) return;
        step([] { IniWrite(); });
        step([&] { Unload(); });
        break;
    }
    case 1: {
        bool go = false;
        step([&] { go = PendingEditDropped(); });
        if (go) step([&] { Unload(); });
        break;
    }
    case 2:
        // PrepareDisplay fills the saver's lists or commits a single-list edit before
        // DisplayUserMessage reads the edit box.
        step([&] { PrepareDisplay(); });
        step([&] { DisplayUserMessage(); });
        step([&] { aTxtBoxes(SingleListShown() ? kSingle : kRandom).SetFocus(); });
        break;
    case 3:
    case 9:
        step([&] {
            // An inactive Add or Modify does nothing, so a command needs a typed edit first.
            if (!ButtonActive(Index)) return;
            if (random)
                ListAddRandom();
            else
                ListAdd();
            MakeEditButtonsInactive(random);
        });
        break;
    case 4:
    case 8:
        step([&] {
            if (!ButtonActive(Index)) return;
            if (random)
                ListModifyRandom();
            else
                ListModify();
            MakeEditButtonsInactive(random);
        });
        break;
    case 5:
    case 7:
        step([&] {
            // Delete is not gated by its colour; DeleteFromList beeps itself when nothing is
            // selected.
            if (random)
                ListDeleteRandom();
            else
                ListDelete();
        });
        step([&] { MakeEditButtonsInactive(random); });
        break;
    case 6:
        step([&] {
            // The button acts only while the password box keeps it active.
            if (ButtonActive(6)) SetPassword();
        });
        break;
    default: break;
    }
}

void frmSetup::PrepareDisplay() {
    // Cleared before each display. With ShownFromSetup set, frmSaver's Form_Unload quits only
    // while this stays False.
    saver::PasswordVerified = vb::False;
    RandomMessages = vb::False;
    if (aFrames(2).Visible() != vb::False) {
        RandomMessages = vb::True;
        // This is the same default window that DisplayUserMessage shows, so the lists filled here
        // are the ones the saver picks from.
        frmSaver& window = vb::DefaultInstance<frmSaver>::Get();
        window.lstRandomMessages.Clear();
        window.lstRandomFontAttributes.Clear();
        if (PendingEdit(true)) {
            // The edit on trial, alone; the list itself stays as it is.
            window.lstRandomMessages.AddItem(aTxtBoxes(kRandom).Text());
            window.lstRandomFontAttributes.AddItem(FontAttributes(CurrentFont));
        } else {
            // Copies every text together with the record at the same index, so frmSaver's
            // RandomSwitch can use one random index for both.
            for (Integer i = 0; i < cboMessageRandom.ListCount(); i = vb::IAdd(i, 1)) {
                window.lstRandomMessages.AddItem(cboMessageRandom.List(i));
                window.lstRandomFontAttributes.AddItem(lstRandomFontAttributes.List(i));
            }
        }
    } else if (PendingEdit(false)) {
        // The edited text and font replace the selected entry first.
        ListModify();
        // The commit goes through ListModify, which writes to SelectedMessageIndex, the entry
        // cboMessage_Click last chose.
        MakeEditButtonsInactive(false);
    }
}

// ---- The lists ---------------------------------------------------------------

namespace {
// Groups one list's combo, record list and edit box so the add and delete routines serve both
// lists.
struct ListSet {
    vb::ComboBox& texts;
    vb::ListBox& records;
    vb::TextBox& edit;
};
}  // namespace

static void AddToList(const ListSet& set, const char* name) {
    ResumeNext step(name, "frmSetup");
    bool refused = false;
    step([&] {
        // RTrim ignores only trailing spaces, so text of spaces alone is refused while leading
        // spaces count.
        if (set.texts.ListCount() >= kMaxEntries || vb::RTrim(set.edit.Text()).empty()) {
            vb::Beep();
            refused = true;
        }
    });
    if (refused) return;
    step([&] { set.texts.AddItem(set.edit.Text()); });
    step([&] { set.records.AddItem(FontAttributes(CurrentFont)); });
    // Both lists select their new last entry, which keeps text and record at the same index.
    step([&] { set.texts.ListIndex(vb::ISub(set.texts.ListCount(), 1)); });
    step([&] { set.records.ListIndex(vb::ISub(set.records.ListCount(), 1)); });
    step([&] { set.edit.SetFocus(); });
}

void frmSetup::ListAdd() { AddToList({cboMessage, lstFontAttributes, aTxtBoxes(kSingle)}, "ListAdd"); }

void frmSetup::ListAddRandom() {
    AddToList({cboMessageRandom, lstRandomFontAttributes, aTxtBoxes(kRandom)}, "ListAddRandom");
}

void frmSetup::ListModify() {
    ResumeNext step("ListModify", "frmSetup");
    // Uses the index saved by cboMessage_Click rather than the combo's ListIndex. Out of range,
    // including -1, it only beeps.
    const Integer at = SelectedMessageIndex;
    if (at < 0 || at >= cboMessage.ListCount()) {
        vb::Beep();  // no entry to replace
        return;
    }
    step([&] { cboMessage.List(at, aTxtBoxes(kSingle).Text()); });
    step([&] { lstFontAttributes.List(at, FontAttributes(CurrentFont)); });
    step([&] { cboMessage.ListIndex(at); });
    step([&] { lstFontAttributes.ListIndex(at); });
    step([&] { aTxtBoxes(kSingle).SetFocus(); });
}

void frmSetup::ListModifyRandom() {
    ResumeNext step("ListModifyRandom", "frmSetup");
    // The random list has no saved index and uses the combo's current one.
    const Integer at = cboMessageRandom.ListIndex();
    if (at < 0 || at >= cboMessageRandom.ListCount()) {
        vb::Beep();
        return;
    }
    step([&] { cboMessageRandom.List(at, aTxtBoxes(kRandom).Text()); });
    step([&] { lstRandomFontAttributes.List(at, FontAttributes(CurrentFont)); });
    step([&] { aTxtBoxes(kRandom).SetFocus(); });
}

static void DeleteFromList(const ListSet& set, const char* name, Integer* defaultIndex) {
    ResumeNext step(name, "frmSetup");
    const Integer at = set.texts.ListIndex();
    // An empty list or no selection only beeps.
    if (set.texts.ListCount() == 0 || at < 0) {
        vb::Beep();  // nothing selected to delete
        return;
    }
    step([&] { set.texts.RemoveItem(at); });
    step([&] { set.records.RemoveItem(at); });
    if (set.texts.ListCount() == 0) {
        // With the list empty, the edit box is set to a single apostrophe.
        step([&] { set.edit.Text("'"); });
    } else {
        // The default stays on its message when an earlier one goes, and
        // passes to the one before when it goes itself.
        if (defaultIndex)
            step([&] {
                // For example, with entries 0 to 4 and the default at 3, deleting 1 or 3 moves it
                // to 2. A default at 0 stays at 0.
                if (*defaultIndex >= at && *defaultIndex > 0) *defaultIndex = vb::ISub(*defaultIndex, 1);
            });
        // After a delete, both lists select entry 0 and its text fills the edit box.
        step([&] { set.texts.ListIndex(0); });
        step([&] { set.records.ListIndex(0); });
        step([&] { set.edit.Text(set.texts.List(0)); });
    }
    step([&] { set.edit.SetFocus(); });
}

void frmSetup::ListDelete() {
    DeleteFromList({cboMessage, lstFontAttributes, aTxtBoxes(kSingle)}, "ListDelete", &DefaultMessageIndex);
}

void frmSetup::ListDeleteRandom() {
    DeleteFromList({cboMessageRandom, lstRandomFontAttributes, aTxtBoxes(kRandom)}, "ListDeleteRandom", nullptr);
}

// ---- Menus -----------------------------------------------------------------

void frmSetup::aMnuFile_Click(Integer Index) {
    const CommandScope scope(commandRunning_);
    if (!scope.Entered()) return;
    ResumeNext step(saver::indexed("aMnuFile_Click", Index), "frmSetup");
    if (Index == 0) {
        bool go = false;
        step([&] { go = PendingEditDropped(); });
        if (go) step([] { IniWrite(); });
    } else if (Index == 2) {
        // Exit unloads without asking about a pending edit. It clears ShownFromSetup first, which
        // frmSaver's Form_Unload reads.
        step([] { ShownFromSetup = vb::False; });
        step([&] { Unload(); });
    }
}

void frmSetup::aMnuOptions_Click(Integer Index) {
    const CommandScope scope(commandRunning_);
    if (!scope.Entered()) return;
    ResumeNext step(saver::indexed("aMnuOptions_Click", Index), "frmSetup");
    if (Index == 0) {
        step([&] { Fonts(); });
    } else if (Index == 2) {
        // Toggles the tick, and the flag then copies the tick.
        step([&] { aMnuOptions(2).Checked(vb::CBool(aMnuOptions(2).Checked() == vb::False)); });
        step([&] { PreventMouseBumps = aMnuOptions(2).Checked(); });
    }
}

void frmSetup::aMnuHelp_Click(Integer Index) {
    const CommandScope scope(commandRunning_);
    if (!scope.Entered()) return;
    ResumeNext step(saver::indexed("aMnuHelp_Click", Index), "frmSetup");
    if (Index == 0) {
        // F1 with context 0 opens the help file at its contents; the
        // control keeps its own context.
        vb::Control* active = nullptr;
        // A control with no help context leaves context at 0, and restoring 0 is harmless.
        Long context = 0;
        step([&] {
            active = ActiveControl();
            if (active) context = active->HelpContextID();
        });
        step([&] {
            if (active) active->HelpContextID(0);
        });
        // The keys go to the dialog itself, where the user chose the item.
        step([&] {
            // Activation may fail without harm, but the F1 keys are still sent.
            saver::ignoreErrors([&] { vb::AppActivate(Caption()); });
            vb::SendKeys("{F1}", vb::True);
        });
        step([&] {
            if (active) active->HelpContextID(context);
        });
    } else if (Index == 2) {
        // A modal window like any other, guarded by the same command flag.
        step([] { vb::DefaultInstance<saver::frmAbout>::Get().Show(vb::vbModal); });
    }
}

// ---- Fonts -------------------------------------------------------------------

void frmSetup::Fonts() {
    // The report for the preparation step and the reading step has no "Aborting" text, so the
    // dialog stays open.
    auto report = [](Integer n) { saver::ReportError("Fonts", "frmSetup", "", n); };
    // The dialog shows a third of the stored size: the saver draws at three
    // times what the user picks.
    const bool prepared = saver::trap(
        [&] {
            // With CancelError set, Cancel raises an error, which the trap below swallows.
            dlgFonts.CancelError(vb::True);
            dlgFonts.Flags(vb::cdlCFBoth | vb::cdlCFEffects);
            // The name ends at the record's first separator: one inside it
            // would break the record the font is stored in.
            dlgFonts.RefusedInFontName(String(1, FieldSeparator));
            dlgFonts.FontName(CurrentFont.Name);
            // For example, a stored size of 30 shows as 10, and a choice of 10.5 is stored as
            // 31.5.
            dlgFonts.FontSize(CurrentFont.Size / 3);
            dlgFonts.FontBold(vb::CBool(CurrentFont.Bold == vb::True));
            dlgFonts.FontItalic(vb::CBool(CurrentFont.Italic == vb::True));
            dlgFonts.FontUnderline(vb::CBool(CurrentFont.Underline == vb::True));
            dlgFonts.FontStrikethru(vb::CBool(CurrentFont.Strikethru == vb::True));
            dlgFonts.Color(CurrentFont.Color);
        },
        report);
    if (!prepared) return;
    // Cancel, like any failure of the dialog itself, changes nothing.
    if (!saver::trap([&] { dlgFonts.ShowFont(); }, [](Integer) {})) return;
    saver::trap(
        [&] {
            CurrentFont.Name = dlgFonts.FontName();
            // The size passes through its text form and Val before being multiplied by 3.
            CurrentFont.Size = static_cast<Single>(3 * vb::Val(vb::SingleText(dlgFonts.FontSize())));
            CurrentFont.Bold = dlgFonts.FontBold();
            CurrentFont.Italic = dlgFonts.FontItalic();
            CurrentFont.Underline = dlgFonts.FontUnderline();
            CurrentFont.Strikethru = dlgFonts.FontStrikethru();
            CurrentFont.Color = dlgFonts.Color();
            // The font reaches an entry only through Modify or Add.
            SetButtonActive(SingleListShown() ? 4 : 8, true);
        },
        report);
}

// ---- Display and password --------------------------------------------------

void frmSetup::DisplayUserMessage() {
    ResumeNext step("DisplayUserMessage", "frmSetup");
    const bool single = SingleListShown();
    vb::TextBox& edit = aTxtBoxes(single ? kSingle : kRandom);
    // Blank text (trailing spaces trimmed) only beeps and refocuses; nothing is shown.
    if (vb::RTrim(edit.Text()).empty()) {
        vb::Beep();
        saver::ignoreErrors([&] { edit.SetFocus(); });
        return;
    }
    step([&] { CurrentMessage = edit.Text(); });
    // The single list shows in its entry's font; the random list in the
    // current one (its last selected entry's, or the font dialog's choice).
    if (single) step([&] { ParseFontAttributes(lstFontAttributes.List(cboMessage.ListIndex())); });
    step([] { saver::ReadPasswordEntry(); });
    // Tells frmSaver's Form_Unload that this is a display, not a saver run, so closing it does not
    // quit the process unconditionally.
    step([] { ShownFromSetup = vb::True; });
    step([] { vb::DefaultInstance<frmSaver>::Get().Show(vb::vbModal); });
    // Runs after the modal display returns, and shows the pointer again.
    step([] { saver::ShowMousePointer(vb::True); });
}

void frmSetup::SetPassword() {
    ResumeNext step("SetPassword", "frmSetup");
    step([] { saver::ReadPasswordEntry(); });
    step([] { vb::DefaultInstance<saver::frmSetPassword>::Get().Show(vb::vbModal); });
    String plain;
    // The plain text is kept so that StoredPassword can be restored after it is encrypted in place
    // for writing.
    step([&] { plain = saver::StoredPassword; });
    // Stored at once, also after Cancel: the same password, scrambled anew.
    step([] {
        // An empty password is written as empty and is not encrypted.
        if (!saver::StoredPassword.empty()) saver::PasswordEncrypt();
    });
    step([] { saver::WriteIniKey(saver::PasswordSection, saver::PasswordKey, saver::StoredPassword); });
    // Puts back the plain text that the encryption above replaced.
    step([&] { saver::StoredPassword = plain; });
}

}  // namespace message
