#pragma once
// The multi-effect program's settings dialog.
#include "framework/SetupDialog.h"
#include "multieffect/Settings.h"

namespace multieffect {

class frmSetup : public saver::SetupDialog, public DialogSettings {
public:
    frmSetup();

    void aHScrollBars_Change(Integer Index) override;
    void IniRead();
    void IniWrite();
};

}  // namespace multieffect
