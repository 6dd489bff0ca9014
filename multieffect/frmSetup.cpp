#include "multieffect/frmSetup.h"

namespace multieffect {

frmSetup::frmSetup() {}

void frmSetup::aHScrollBars_Change(Integer) {}

}  // namespace multieffect
