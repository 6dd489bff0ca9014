#pragma once
// A font as the forms describe one: name, size in points and the effects.
#include "platform/basic/Types.h"

namespace vb {

struct FontSpec {
    String Name = "MS Sans Serif";
    Single Size = 8.25f;
    Boolean Bold = False;
    Boolean Italic = False;
    Boolean Underline = False;
    Boolean Strikethrough = False;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

}  // namespace vb
