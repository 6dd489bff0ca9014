#pragma once
// The font selection dialog of the common dialog component: the form sets
// the font it starts from, ShowFont shows it modally, and the properties
// hold the user's choice afterwards. With the effects flag it also offers
// strikeout, underline and a text colour.
#include <functional>

#include "platform/basic/Types.h"

namespace vb {

class Form;

// Flags of ShowFont.
inline constexpr Long cdlCFScreenFonts = 0x1;
inline constexpr Long cdlCFPrinterFonts = 0x2;
inline constexpr Long cdlCFBoth = 0x3;
inline constexpr Long cdlCFEffects = 0x100;

// What the dialog starts from and what it hands back.
struct FontChoice {
    String FontName;
    Single FontSize = 8;  // points, as the dialog shows them
    Boolean FontBold = False;
    Boolean FontItalic = False;
    Boolean FontUnderline = False;
    Boolean FontStrikethru = False;
    Long Color = 0;  // 0x00BBGGRR
};

class CommonDialog {
public:
    explicit CommonDialog(Form& owner) : owner_(owner) {}

    const String& FontName() const { return choice_.FontName; }
    void FontName(const String& v) { choice_.FontName = v; }
    Single FontSize() const { return choice_.FontSize; }
    void FontSize(Single v) { choice_.FontSize = v; }
    Boolean FontBold() const { return choice_.FontBold; }
    void FontBold(Boolean v) { choice_.FontBold = CBool(v != 0); }
    Boolean FontItalic() const { return choice_.FontItalic; }
    void FontItalic(Boolean v) { choice_.FontItalic = CBool(v != 0); }
    Boolean FontUnderline() const { return choice_.FontUnderline; }
    void FontUnderline(Boolean v) { choice_.FontUnderline = CBool(v != 0); }
    Boolean FontStrikethru() const { return choice_.FontStrikethru; }
    void FontStrikethru(Boolean v) { choice_.FontStrikethru = CBool(v != 0); }
    Long Color() const { return choice_.Color; }
    void Color(Long v) { choice_.Color = v; }
    Long Flags() const { return flags_; }
    void Flags(Long v) { flags_ = v; }
    // Characters a chosen font name may not hold (a program that keeps the
    // name in a record of its own keeps the record's separators out): OK
    // with such a name shows a message and leaves the dialog open.
    const String& RefusedInFontName() const { return refusedInName_; }
    void RefusedInFontName(const String& v) { refusedInName_ = v; }
    // Cancelling raises error 32755 ("Cancel was selected.") when set.
    Boolean CancelError() const { return cancelError_; }
    void CancelError(Boolean v) { cancelError_ = CBool(v != 0); }

    // Shows the dialog modally over the owner; other forms get no input
    // meanwhile but timers tick. OK takes the choice into the properties;
    // Cancel leaves them.
    void ShowFont();

private:
    Form& owner_;
    FontChoice choice_;
    Long flags_ = 0;
    Boolean cancelError_ = False;
    String refusedInName_;
};

namespace hooks {
// Answer every ShowFont with a script instead of the dialog: it gets the
// dialog's starting choice and the flags, may change the choice, and
// returns true for OK, false for Cancel.
void CaptureFontDialog(std::function<bool(FontChoice&, Long flags)> answer);
void RestoreFontDialog();
}  // namespace hooks

}  // namespace vb
