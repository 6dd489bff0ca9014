#pragma once
// The language's value types as the savers use them: 16-bit Integer and
// Boolean (true = -1), 32-bit Long, Single, and byte-string text in the
// single-byte Windows code page.
#include <cstdint>
#include <string>

namespace vb {

using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;
using Double = double;
using Boolean = std::int16_t;
using String = std::string;  // bytes in code page 1252

inline constexpr Boolean True = -1;
inline constexpr Boolean False = 0;

inline constexpr Boolean CBool(bool b) { return b ? True : False; }

}  // namespace vb
