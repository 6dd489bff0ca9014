#pragma once
// The font and colour of one message, and its record: seven fields, each
// ended by character 170, stored with the message in the settings file.
#include "platform/basic/Types.h"

namespace vb {
class Surface;
}

namespace message {

struct MessageFont {
    vb::String Name;
    vb::Single Size = 0;  // points, as the saver window draws
    vb::Boolean Bold = vb::False;
    vb::Boolean Italic = vb::False;
    vb::Boolean Underline = vb::False;
    vb::Boolean Strikethru = vb::False;
    vb::Long Color = 0;  // 0x00BBGGRR

    bool operator==(const MessageFont&) const = default;
};

// The font every message has unless its record says otherwise.
MessageFont DefaultFont();

// The record of a font: name, size (always with '.'), the four effects as
// "-1" or "0", the colour, each followed by character 170.
vb::String FontAttributes(const MessageFont& font);

// Sets the fields of `font` from a record. A field is taken only when the
// separator after it exists; a number that does not fit its field ends the
// parse there. Fields not reached keep their values; nothing is reported.
void ParseFontAttributes(const vb::String& Record, MessageFont& font);
// The same on CurrentFont.
void ParseFontAttributes(const vb::String& Record);

// Puts a font and its colour on a drawing surface: each effect on exactly
// when its value is -1. A size or colour that no font or colour can take is
// run-time error 380 and leaves the surface as it was.
void ApplyFont(const MessageFont& font, vb::Surface& surface);

}  // namespace message
