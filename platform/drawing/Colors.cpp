#include "platform/drawing/Colors.h"

#include <cstdint>
#include <iterator>

#include "platform/basic/Errors.h"

namespace vb {

namespace {
// The classic palette as 0xRRGGBB, the way it is usually written down.
constexpr Long kPaletteRgb[16] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// The system colours a form may name (0x800000nn), in a classic grey scheme.
constexpr Long kSystemRgb[] = {
    0xC0C0C0,  // scroll bars
    0x008080,  // desktop
    0x000080,  // active title bar
    0x808080,  // inactive title bar
    0xC0C0C0,  // menu bar
    0xFFFFFF,  // window background
    0x000000,  // window frame
    0x000000,  // menu text
    0x000000,  // window text
    0xFFFFFF,  // active title bar text
    0xC0C0C0,  // active border
    0xC0C0C0,  // inactive border
    0x808080,  // application workspace
    0x000080,  // highlight
    0xFFFFFF,  // highlight text
    0xC0C0C0,  // button face
    0x808080,  // button shadow
    0x808080,  // disabled text
    0x000000,  // button text
    0xC0C0C0,  // inactive title bar text
    0xFFFFFF,  // button highlight
    0x000000,  // button dark shadow
    0xDFDFDF,  // button light shadow
    0x000000,  // tooltip text
    0xFFFFE1,  // tooltip background
};

constexpr Long swapRedBlue(Long rgb) {
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}
}  // namespace

Long QBColor(Integer n) {
    if (n < 0 || n > 15) Raise(err::InvalidProcedureCall);
    return swapRedBlue(kPaletteRgb[n]);
}

Long NormalColor(Long c) {
    const auto u = static_cast<std::uint32_t>(c);
    if ((u & 0xFFFFFF00u) == 0x80000000u) {
        const auto i = u & 0xFFu;
        if (i < std::size(kSystemRgb)) return swapRedBlue(kSystemRgb[i]);
        return 0;
    }
    return static_cast<Long>(u & 0xFFFFFFu);
}

}  // namespace vb
