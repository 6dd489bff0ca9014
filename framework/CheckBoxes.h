#pragma once
// A setting's true or false shown in a dialog's 3D check box, and read back
// from it: any non-zero setting ticks the box, and only a plain tick reads
// back as true.
#include "platform/forms/Controls.h"

namespace saver {

inline vb::Integer BoxValue(vb::Boolean b) { return b ? vb::vbChecked : vb::vbUnchecked; }
inline vb::Boolean Ticked(const vb::CheckBox& box) { return vb::CBool(box.Value() == vb::vbChecked); }

}  // namespace saver
