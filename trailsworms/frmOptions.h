#pragma once
// The effect's numbers: shape and colour durations and the trail's length
// (Zudidu), or the number, width and length of the worms (Rovuz!). OK puts
// them into the settings variables only; the settings dialog's OK stores them.
#include <array>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "trailsworms/Settings.h"

namespace trailsworms {

class frmOptions : public vb::Form {
public:
    static constexpr Long ClientWidth = 6300, ClientHeight = 3900;

    frmOptions();

    vb::ControlArray<vb::Frame> aFrames{*this};
    vb::ControlArray<vb::HScrollBar> aHScrollBars{*this};
    vb::ControlArray<vb::Label> aLabels{*this};
    vb::ControlArray<vb::CommandButton> aCmdButtons{*this};

    void Form_Load() override;
    void aCmdButtons_Click(Integer Index);
    void aHScrollBars_Change(Integer Index);

private:
    void BuildControls();
    // Each bar's value as its last change left it: the first large step
    // from 1 is told from a later one by it.
    std::array<Integer, 3> previous_{};
};

}  // namespace trailsworms
