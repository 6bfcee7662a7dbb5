// Colours are 24-bit numbers with blue in the high byte: 255 red,
// 65535 yellow, 32768 green, 16777215 white.
#pragma once

#include <cstdint>

namespace eng {

using Colour = uint32_t;

inline constexpr Colour kWhite = 16777215;
inline constexpr Colour kBlack = 0;

struct Rgb {
  uint8_t r, g, b;
};

inline constexpr Rgb to_rgb(Colour c) {
  return {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>((c >> 8) & 0xFF),
          static_cast<uint8_t>((c >> 16) & 0xFF)};
}

inline constexpr Colour make_colour(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<Colour>(r) | (static_cast<Colour>(g) << 8) | (static_cast<Colour>(b) << 16);
}

}  // namespace eng
