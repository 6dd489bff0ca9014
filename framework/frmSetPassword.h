#pragma once
// The change-password dialog: sets, changes or removes the family's
// password in StoredPassword; the calling dialog's writer stores it.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace saver {

class frmSetPassword : public vb::Form {
public:
    frmSetPassword();

    vb::ControlArray<vb::Label> aLabels{*this};
    vb::ControlArray<vb::TextBox> aTxtBoxes{*this};
    vb::ControlArray<vb::CommandButton> aCmdButtons{*this};

    void Form_Load() override;
    void Form_Unload(vb::Integer& Cancel) override;
    void aCmdButtons_Click(vb::Integer Index);
    void aTxtBoxes_Change(vb::Integer Index);
    void aTxtBoxes_GotFocus(vb::Integer Index);
    void aTxtBoxes_LostFocus(vb::Integer Index);
    void ErrorOldPassword();
    void ErrorNewPassword();

    // Longest password whose scrambled form still fits the 100-character reader.
    static constexpr size_t MaxPasswordLength = 48;

private:
    void SetNewBoxesEnabled(vb::Boolean on);
    void MakeDefault(vb::Integer button);
    // The password the scramble cannot store, with the reason for the box.
    bool RefuseNewPassword(const vb::String& password);
};

}  // namespace saver
