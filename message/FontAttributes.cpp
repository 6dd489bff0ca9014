/*
 * Converts a message's font between the MessageFont structure and its text record, and puts a font
 * on a drawing surface. FontAttributes writes the record. ParseFontAttributes reads it back one
 * field at a time and stops at the first missing separator or at a value that cannot be converted.
 * ApplyFont checks size and colour before it changes anything on the surface.
 */
#include "message/FontAttributes.h"

#include <cfloat>
#include <cmath>

#include "message/Message.h"
#include "platform/basic/Basic.h"
#include "platform/drawing/Surface.h"

namespace message {

namespace {
// The largest size a font takes, in points.
constexpr double kLargestFontSize = 2160;

// Raises Overflow for NaN, infinity or a magnitude above FLT_MAX, instead of narrowing to
// infinity. A size field such as "1e40" therefore ends the parse through the catch below.
vb::Single CSng(double v) {
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) vb::Raise(vb::err::Overflow);
    return static_cast<vb::Single>(v);
}
}  // namespace

MessageFont DefaultFont() { return {"Times New Roman", 60, vb::True, vb::False, vb::False, vb::False, 65535}; }

// Every field, the colour included, gets a trailing separator, so a record written here parses in
// full.
String FontAttributes(const MessageFont& f) {
    String r;
    for (const String& field : {f.Name, vb::SingleText(f.Size), vb::Str(f.Bold), vb::Str(f.Italic),
                                vb::Str(f.Underline), vb::Str(f.Strikethru), vb::Str(f.Color)})
        r += field + FieldSeparator;
    return r;
}

void ParseFontAttributes(const String& Record, MessageFont& font) {
    const String sep(1, FieldSeparator);
    try {
        // InStr is 1-based and returns 0 when the separator is not found. A record with no
        // separator at all leaves the font untouched, name included.
        Long p1 = vb::InStr(Record, sep);
        if (p1 == 0) return;
        font.Name = Record.substr(0, static_cast<size_t>(p1 - 1));
        // Each further field: the text after the previous separator, up to
        // its own, which must exist.
        Long from = p1;
        // `from` holds the position of the previous separator. Example, with | standing for the
        // separator: for "Arial|12|", p1 is 6 and `to` is 9, so Mid(Record, 7, 2) yields "12".
        auto next = [&](auto take) {
            const Long to = vb::InStr(from + 1, Record, sep);
            if (to == 0) return false;
            take(vb::Val(vb::Mid(Record, from + 1, to - from - 1)));
            from = to;
            return true;
        };
        // Each effect is stored as whatever CInt makes of the number. A value outside Integer
        // range raises, which ends the parse.
        auto flag = [](Boolean& into) { return [&into](double v) { into = vb::CInt(v); }; };
        if (!next([&](double v) { font.Size = CSng(v); })) return;
        if (!next(flag(font.Bold))) return;
        if (!next(flag(font.Italic))) return;
        if (!next(flag(font.Underline))) return;
        if (!next(flag(font.Strikethru))) return;
        // Colour is the last field. Its result is ignored because nothing follows it.
        next([&](double v) { font.Color = vb::CLng(v); });
    } catch (const vb::RuntimeError&) {
        // A field that does not fit ends the parse; what was set stays.
    }
}

void ParseFontAttributes(const String& Record) { ParseFontAttributes(Record, CurrentFont); }

void ApplyFont(const MessageFont& f, vb::Surface& surface) {
    // Both checks come before the surface is touched. A NaN size fails the `> 0` test, and a size
    // above 2160 points is also rejected.
    if (!(f.Size > 0 && f.Size <= kLargestFontSize)) vb::Raise(vb::err::InvalidPropertyValue);
    if (f.Color < 0 || f.Color > 0xFFFFFF) vb::Raise(vb::err::InvalidPropertyValue);
    vb::FontSpec& s = surface.Font();
    s.Name = f.Name;
    s.Size = f.Size;
    // Only exactly True (-1) turns an effect on, so a stored 1 leaves it off.
    s.Bold = vb::CBool(f.Bold == vb::True);
    s.Italic = vb::CBool(f.Italic == vb::True);
    s.Underline = vb::CBool(f.Underline == vb::True);
    s.Strikethrough = vb::CBool(f.Strikethru == vb::True);
    surface.ForeColor(f.Color);
}

}  // namespace message
