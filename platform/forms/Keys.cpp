/*
 * Translates Qt key and mouse input into Windows virtual-key codes, Shift bits, Button bits and a
 * character code. WindowsKeyCode uses the keypad table when the event carries KeypadModifier.
 * Otherwise it maps letters, digits and function keys by offset and looks other keys up by name.
 * Any key still without a code gets vbKeyOther. KeyAscii takes the first character of the event's
 * text after FromQString conversion.
 */
#include "platform/forms/detail/QtInput.h"

#include <QKeyEvent>

#include "platform/basic/Text.h"
#include "platform/basic/detail/QtText.h"

namespace vb {

namespace {

// Keys whose Windows code does not follow from Qt's code by arithmetic.
Integer namedKey(int k) {
    // Returns 0 for keys not listed; ownCode and WindowsKeyCode treat 0 as "no code of its own".
    switch (k) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Clear: return vbKeyClear;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return vbKeyMenu;
    case Qt::Key_Pause: return vbKeyPause;
    case Qt::Key_CapsLock: return vbKeyCapital;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Print: return vbKeySnapshot;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return vbKeyNumlock;
    case Qt::Key_ScrollLock: return vbKeyScrollLock;
    // The punctuation keys of a US keyboard, shifted or not.
    case Qt::Key_Semicolon:
    // Both characters of one key share its code: ";" and ":" both give 186.
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    // Shifted digits of a US keyboard give their digit's key.
    case Qt::Key_ParenRight: return vbKey0;
    // "!" gives vbKey0 + 1 = 49, the same code as "1".
    case Qt::Key_Exclam: return vbKey0 + 1;
    case Qt::Key_At: return vbKey0 + 2;
    case Qt::Key_NumberSign: return vbKey0 + 3;
    case Qt::Key_Dollar: return vbKey0 + 4;
    case Qt::Key_Percent: return vbKey0 + 5;
    case Qt::Key_AsciiCircum: return vbKey0 + 6;
    case Qt::Key_Ampersand: return vbKey0 + 7;
    case Qt::Key_Asterisk: return vbKey0 + 8;
    case Qt::Key_ParenLeft: return vbKey0 + 9;
    // Keys of the browser, sound and media rows.
    case Qt::Key_Cancel: return 3;
    case Qt::Key_Select: return 41;
    case Qt::Key_Printer: return 42;
    case Qt::Key_Execute: return 43;
    case Qt::Key_Help: return 47;
    case Qt::Key_Super_L: return 91;
    case Qt::Key_Super_R: return 92;
    case Qt::Key_Sleep: return 95;
    case Qt::Key_Back: return 166;
    case Qt::Key_Forward: return 167;
    case Qt::Key_Refresh: return 168;
    case Qt::Key_Stop: return 169;
    case Qt::Key_Search: return 170;
    case Qt::Key_Favorites: return 171;
    case Qt::Key_HomePage: return 172;
    case Qt::Key_VolumeMute: return vbKeyVolumeMute;
    case Qt::Key_VolumeDown: return vbKeyVolumeDown;
    case Qt::Key_VolumeUp: return vbKeyVolumeUp;
    case Qt::Key_MediaNext: return 176;
    case Qt::Key_MediaPrevious: return 177;
    case Qt::Key_MediaStop: return 178;
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaPause:
    case Qt::Key_MediaTogglePlayPause: return vbKeyMediaPlayPause;
    case Qt::Key_LaunchMail: return 180;
    case Qt::Key_LaunchMedia: return 181;
    case Qt::Key_Launch0: return 182;
    case Qt::Key_Launch1: return 183;
    case Qt::Key_Zoom: return 251;
    default: return 0;
    }
}

Integer keypadKey(int k) {
    // Keypad digits are offset from vbKeyNumpad0: keypad 5 gives 96 + 5 = 101.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<Integer>(vbKeyNumpad0 + (k - Qt::Key_0));
    switch (k) {
    case Qt::Key_Asterisk: return vbKeyMultiply;
    case Qt::Key_Plus: return vbKeyAdd;
    case Qt::Key_Comma: return vbKeySeparator;
    case Qt::Key_Minus: return vbKeySubtract;
    case Qt::Key_Period: return vbKeyDecimal;
    case Qt::Key_Slash: return vbKeyDivide;
    default: return namedKey(k);  // keypad Home, arrows, Enter, ... with Num Lock off
    }
}

}  // namespace

namespace {
Integer ownCode(int k, bool keypad) {
    if (keypad) return keypadKey(k);
    // Qt's letter, digit and F-key codes are contiguous, so an offset maps them: Key_C gives 65 +
    // 2 = 67.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<Integer>(vbKeyA + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<Integer>(vbKey0 + (k - Qt::Key_0));
    // F5 gives 112 + 4 = 116. F13 to F24 continue past vbKeyF12 in the same way.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return static_cast<Integer>(vbKeyF1 + (k - Qt::Key_F1));
    return namedKey(k);
}
}  // namespace

Integer WindowsKeyCode(int k, bool keypad) {
    // A key without a code of its own still is a key press: a saver ends on
    // any key it does not claim, a volume key or an "\xE4" included.
    const Integer code = ownCode(k, keypad);
    return code != 0 ? code : vbKeyOther;
}

Integer WindowsKeyCode(const QKeyEvent& e) {
    // KeypadModifier alone decides between the keypad and main-keyboard mappings.
    return WindowsKeyCode(e.key(), e.modifiers().testFlag(Qt::KeypadModifier));
}

Integer ShiftState(Qt::KeyboardModifiers m) {
    Integer s = 0;
    // Bits combine: Shift+Alt gives 1 | 4 = 5.
    if (m.testFlag(Qt::ShiftModifier)) s |= vbShiftMask;
    if (m.testFlag(Qt::ControlModifier)) s |= vbCtrlMask;
    if (m.testFlag(Qt::AltModifier)) s |= vbAltMask;
    return s;
}

Integer ShiftState(const QKeyEvent& e) { return ShiftState(e.modifiers()); }

Integer ButtonState(Qt::MouseButtons b) {
    Integer r = 0;
    // Left and middle held together give 1 | 4 = 5.
    if (b.testFlag(Qt::LeftButton)) r |= vbLeftButton;
    if (b.testFlag(Qt::RightButton)) r |= vbRightButton;
    if (b.testFlag(Qt::MiddleButton)) r |= vbMiddleButton;
    return r;
}

Integer KeyAscii(const QKeyEvent& e) {
    const QString t = e.text();
    // Keys that type nothing, such as arrows and modifiers, give 0.
    if (t.isEmpty()) return 0;
    const String b = FromQString(t.left(1));
    if (b.empty() || b[0] == '\x7f') return 0;  // Delete types nothing
    // Only the first byte counts, read unsigned so values 128 to 255 stay positive.
    return static_cast<Integer>(static_cast<unsigned char>(b[0]));
}

}  // namespace vb
