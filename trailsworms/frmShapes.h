#pragma once
// Which shapes the trail may use (Zudidu), or which drawing modes the worms
// may use (Rovuz!). OK puts the choice into the settings variables only;
// the settings dialog's OK stores it.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "trailsworms/Settings.h"

namespace trailsworms {

class frmShapes : public vb::Form {
public:
    static constexpr Long ClientWidth = 3975, ClientHeight = 3270;

    frmShapes();

    vb::Frame fraShapes{*this, nullptr, 0};
    vb::ControlArray<vb::CheckBox> aChkBoxes{*this};
    vb::ControlArray<vb::CommandButton> aCmdButtons{*this};

    void Form_Load() override;
    void aCmdButtons_Click(Integer Index);
};

}  // namespace trailsworms
