#pragma once
// Windows virtual key codes, as the key-down events deliver them, and the
// bits of the Shift and Button arguments of key and mouse events.
#include "platform/basic/Types.h"

namespace vb {

inline constexpr Integer vbKeyBack = 8;
inline constexpr Integer vbKeyTab = 9;
inline constexpr Integer vbKeyClear = 12;
inline constexpr Integer vbKeyReturn = 13;
inline constexpr Integer vbKeyShift = 16;
inline constexpr Integer vbKeyControl = 17;
inline constexpr Integer vbKeyMenu = 18;  // Alt
inline constexpr Integer vbKeyPause = 19;
inline constexpr Integer vbKeyCapital = 20;
inline constexpr Integer vbKeyEscape = 27;
inline constexpr Integer vbKeySpace = 32;
inline constexpr Integer vbKeyPageUp = 33;
inline constexpr Integer vbKeyPageDown = 34;
inline constexpr Integer vbKeyEnd = 35;
inline constexpr Integer vbKeyHome = 36;
inline constexpr Integer vbKeyLeft = 37;
inline constexpr Integer vbKeyUp = 38;
inline constexpr Integer vbKeyRight = 39;
inline constexpr Integer vbKeyDown = 40;
inline constexpr Integer vbKeySnapshot = 44;
inline constexpr Integer vbKeyInsert = 45;
inline constexpr Integer vbKeyDelete = 46;
inline constexpr Integer vbKey0 = 48;  // vbKey0 + n for the digit n
inline constexpr Integer vbKeyA = 65;  // vbKeyA + n for the n-th letter
inline constexpr Integer vbKeyB = 66, vbKeyC = 67, vbKeyD = 68, vbKeyE = 69, vbKeyF = 70, vbKeyG = 71,
                         vbKeyH = 72, vbKeyI = 73, vbKeyJ = 74, vbKeyK = 75, vbKeyL = 76, vbKeyM = 77,
                         vbKeyN = 78, vbKeyO = 79, vbKeyP = 80, vbKeyQ = 81, vbKeyR = 82, vbKeyS = 83,
                         vbKeyT = 84, vbKeyU = 85, vbKeyV = 86, vbKeyW = 87, vbKeyX = 88, vbKeyY = 89,
                         vbKeyZ = 90;
inline constexpr Integer vbKeyNumpad0 = 96;  // vbKeyNumpad0 + n for keypad n
inline constexpr Integer vbKeyMultiply = 106;
inline constexpr Integer vbKeyAdd = 107;
inline constexpr Integer vbKeySeparator = 108;
inline constexpr Integer vbKeySubtract = 109;
inline constexpr Integer vbKeyDecimal = 110;
inline constexpr Integer vbKeyDivide = 111;
inline constexpr Integer vbKeyF1 = 112;  // vbKeyF1 + n - 1 for Fn, up to F12 = 123
inline constexpr Integer vbKeyF12 = 123;
inline constexpr Integer vbKeyNumlock = 144;
inline constexpr Integer vbKeyScrollLock = 145;
inline constexpr Integer vbKeyVolumeMute = 173;
inline constexpr Integer vbKeyVolumeDown = 174;
inline constexpr Integer vbKeyVolumeUp = 175;
inline constexpr Integer vbKeyMediaPlayPause = 179;
// The code of every key that has none of its own (letters of other
// layouts such as "\xE4", dead keys, keys the system does not name): every
// key press reaches the key-down events with a code.
inline constexpr Integer vbKeyOther = 223;

// Bits of the Shift argument of key and mouse events.
inline constexpr Integer vbShiftMask = 1;
inline constexpr Integer vbCtrlMask = 2;
inline constexpr Integer vbAltMask = 4;

// Mouse buttons of the Button argument.
inline constexpr Integer vbLeftButton = 1;
inline constexpr Integer vbRightButton = 2;
inline constexpr Integer vbMiddleButton = 4;

}  // namespace vb
