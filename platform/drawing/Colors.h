#pragma once
// Colours are 0x00BBGGRR (red in the low byte), as the Windows colour values.
#include "platform/basic/Types.h"

namespace vb {

Long QBColor(Integer n);  // the classic 16-colour palette; outside 0..15 is error 5
// The plain 0x00BBGGRR value of a colour: system colours (0x800000nn) are
// looked up, any other high byte is dropped.
Long NormalColor(Long c);
constexpr Long RGB(int r, int g, int b) { return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16); }

inline constexpr Long vbBlack = 0x000000;
inline constexpr Long vbWhite = 0xFFFFFF;
inline constexpr Long vbLightGray = 0xC0C0C0;
inline constexpr Long vbDarkGray = 0x808080;

}  // namespace vb
