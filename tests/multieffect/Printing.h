/*
 * Gives googletest a PrintTo for settings fields, found by argument-dependent lookup in their
 * namespace, so failed comparisons print the fields by name.
 */
#pragma once
// Readable failure output for the settings fields.
#include <ostream>

#include "multieffect/Settings.h"

namespace multieffect {
// SqueezeMethod alone is quoted, so an empty or space-padded text still shows in the output.
template <typename T>
void PrintTo(const SettingsFields<T>& s, std::ostream* os) {
    *os << "{BlankScreen " << s.BlankScreen << ", Speed " << s.Speed << ", ClearScreenInterval "
        << s.ClearScreenInterval << ", SqueezeFactor " << s.SqueezeFactor << ", SqueezeMethod \"" << s.SqueezeMethod
        << "\", ThicknessMin " << s.ThicknessMin << ", ThicknessMax " << s.ThicknessMax << ", ColorfulPaws "
        << s.ColorfulPaws << "}";
}
}  // namespace multieffect
