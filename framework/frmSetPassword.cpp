/*
 * Lets the user set, change or clear StoredPassword through three masked boxes: old (0), new (1)
 * and retype (2), with OK (0) and Cancel (1). Form_Load enables the rows according to whether a
 * password is stored, and the Change handlers then enable the new rows and OK as the boxes fill.
 * OK lowercases all three boxes, then checks the old entry, the match of new and retype, and
 * RefuseNewPassword, in that order. The first failure shows a message and resets boxes; only full
 * success stores the new password and unloads.
 */
#include "framework/frmSetPassword.h"

#include "framework/DialogStyle.h"
#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"

namespace saver {

frmSetPassword::frmSetPassword() : vb::Form("frmSetPassword") {
    ApplyFixedDialogStyle(*this, 4590, 2205, vb::vbWhite);
    Caption("Set Password");

    struct Row {
        const char* label;
        vb::Long top, labelWidth;
    };
    // The rows sit 480 units apart, and the third label is wider to fit its longer caption.
    const Row rows[] = {{"Old Password:", 120, 1335}, {"New Password:", 600, 1335}, {"Retype New Password:", 1080, 2055}};
    for (vb::Integer i = 0; i < 3; ++i) {
        auto& label = aLabels.Add(i);
        label.Move(120, rows[i].top, rows[i].labelWidth, 255);
        label.BackStyle(0);
        label.BackColor(vb::vbWhite);
        label.Caption(rows[i].label);
        auto& box = aTxtBoxes.Add(i);
        box.Move(2280, rows[i].top, 2175, 375);
        box.PasswordChar("*");
    }
    AddOkCancel(aCmdButtons, 840, 1680, 2520, 1680).cancel.Cancel(vb::True);

    aCmdButtons.Bind(&vb::CommandButton::Click, [this](vb::Integer i) { aCmdButtons_Click(i); });
    aTxtBoxes.Bind(&vb::TextBox::Change, [this](vb::Integer i) { aTxtBoxes_Change(i); });
    aTxtBoxes.Bind(&vb::TextBox::GotFocus, [this](vb::Integer i) { aTxtBoxes_GotFocus(i); });
    aTxtBoxes.Bind(&vb::TextBox::LostFocus, [this](vb::Integer i) { aTxtBoxes_LostFocus(i); });
}

void frmSetPassword::Form_Load() {
    trap(
        [&] {
            PlaceBesideSetup(*this);
            // With a password stored, the new rows wait for text in the old box and OK is default.
            // With none stored, the old row and OK stay disabled and Cancel is default until New
            // Password changes.
            if (!StoredPassword.empty()) {
                SetNewBoxesEnabled(vb::False);
                MakeDefault(0);
            } else {
                aTxtBoxes(0).Enabled(vb::False);
                aLabels(0).Enabled(vb::False);
                aCmdButtons(0).Enabled(vb::False);
                MakeDefault(1);
            }
        },
        [](vb::Integer n) {
            ReportError("Form_Load", "frmSetPassword", "", n);
            QuitOnError();
        });
}

void frmSetPassword::Form_Unload(vb::Integer&) {}

void frmSetPassword::SetNewBoxesEnabled(vb::Boolean on) {
    for (vb::Integer i = 1; i <= 2; ++i) {
        aTxtBoxes(i).Enabled(on);
        aLabels(i).Enabled(on);
    }
}

// Works only for 0 and 1: 1 - button names the other button, so MakeDefault(1) makes Cancel
// default and takes default from OK.
void frmSetPassword::MakeDefault(vb::Integer button) {
    aCmdButtons(button).Default(vb::True);
    aCmdButtons(static_cast<vb::Integer>(1 - button)).Default(vb::False);
}

void frmSetPassword::aTxtBoxes_Change(vb::Integer Index) {
    trapClose(indexed("aTxtBoxes_Change", Index), "frmSetPassword", *this, [&] {
        if (Index == 0) {
            // Any text in the old box enables the new rows; emptying it disables them again and
            // sends focus back to the old box.
            if (!aTxtBoxes(1).Enabled()) SetNewBoxesEnabled(vb::True);
            if (aTxtBoxes(0).Text().empty()) {
                SetNewBoxesEnabled(vb::False);
                aTxtBoxes(0).SetFocus();
            }
        } else if (Index == 1) {
            // The first change in New Password enables OK, which the load or a failed attempt had
            // disabled, and makes it default. A change in the retype box does nothing.
            if (!aCmdButtons(0).Enabled()) {
                aCmdButtons(0).Enabled(vb::True);
                MakeDefault(0);
            }
        }
    });
}

void frmSetPassword::aTxtBoxes_GotFocus(vb::Integer Index) {
    ignoreErrors([&] {
        auto& box = aTxtBoxes(Index);
        // LostFocus puts the caret back at 0, so returning to a box selects its whole text.
        if (box.SelStart() == 0) box.SelLength(static_cast<vb::Long>(box.Text().size()));
    });
}

void frmSetPassword::aTxtBoxes_LostFocus(vb::Integer Index) {
    ignoreErrors([&] {
        auto& box = aTxtBoxes(Index);
        box.SelStart(0);
        box.SelLength(0);
    });
}

void frmSetPassword::aCmdButtons_Click(vb::Integer Index) {
    trapClose(indexed("aCmdButtons_Click", Index), "frmSetPassword", *this, [&] {
        if (Index == 1) {
            Unload();
            return;
        }
        // Lowercasing in place makes every comparison below case-insensitive and stores the
        // password lowercase, matching frmGetPassword, which lowercases what it checks.
        for (vb::Integer i = 0; i < 3; ++i) aTxtBoxes(i).Text(vb::LCase(aTxtBoxes(i).Text()));
        // With no password stored, the old box is disabled and empty, so it equals the empty
        // StoredPassword and this check passes.
        if (StoredPassword != aTxtBoxes(0).Text()) {
            ErrorOldPassword();
        } else if (aTxtBoxes(2).Text() != aTxtBoxes(1).Text()) {
            ErrorNewPassword();
        } else if (!RefuseNewPassword(aTxtBoxes(1).Text())) {
            StoredPassword = aTxtBoxes(1).Text();
            // frmGetPassword matches no entry while PasswordEntryKnown is false, so the flag is
            // set together with the new value.
            PasswordEntryKnown = true;
            Unload();
        }
    });
}

bool frmSetPassword::RefuseNewPassword(const vb::String& password) {
    vb::String reason;
    // Returns true after refusing. For example, 49 characters fail on length without the row
    // checks; otherwise rows 0 to 9 are tried, and the loop stops at the first row that cannot
    // hold the password.
    if (password.size() > MaxPasswordLength) {
        reason = "The value for New Password is too long.\r\n\r\nUse at most " + vb::Str(MaxPasswordLength) +
                 " characters, and then\r\ntry again.";
    } else {
        // A new password must fit every key row, so that any deliverable can
        // store it again with whichever row it draws.
        for (Integer row = 0; row < 10 && reason.empty(); ++row) {
            if (!RowHoldsPassword(password, row))
                reason = "The value for New Password holds a character\r\nthat cannot be stored.\r\n\r\n"
                         "Use other characters, and then try again.";
        }
    }
    if (reason.empty()) return false;
    vb::MsgBox(reason, vb::vbCritical, "Set Password");
    // A refusal resets the dialog the same way ErrorNewPassword does: both new boxes are cleared,
    // OK is disabled and Cancel made default until New Password changes again, and focus goes to
    // New Password.
    aTxtBoxes(1).Text("");
    aTxtBoxes(2).Text("");
    aCmdButtons(0).Enabled(vb::False);
    MakeDefault(1);
    aTxtBoxes(1).SetFocus();
    return true;
}

void frmSetPassword::ErrorOldPassword() {
    trapClose("ErrorOldPassword", "frmSetPassword", *this, [&] {
        vb::MsgBox("The value for Old Password is not correct.\r\n\r\nCheck your screen-saver password, and then\r\n"
                   "try again.",
                   vb::vbCritical, "Set Password");
        // All three boxes are emptied and the new rows disabled, so the user starts again from the
        // old box.
        for (vb::Integer i = 0; i < 3; ++i) aTxtBoxes(i).Text("");
        SetNewBoxesEnabled(vb::False);
    });
}

void frmSetPassword::ErrorNewPassword() {
    trapClose("ErrorNewPassword", "frmSetPassword", *this, [&] {
        vb::MsgBox("The values for New Password and Retype New\r\nPassword do not match.\r\n\r\nTry again.",
                   vb::vbCritical, "Set Password");
        aTxtBoxes(1).Text("");
        aTxtBoxes(2).Text("");
        aCmdButtons(0).Enabled(vb::False);
        MakeDefault(1);
        aTxtBoxes(1).SetFocus();
    });
}

}  // namespace saver
