// The game's colours (24-bit, blue in the high byte).
#pragma once

#include "engine/colour.hpp"

namespace game {

// Red is the low byte, so a bare 255 is full red.
inline constexpr eng::Colour kRed = 255;
inline constexpr eng::Colour kGreen = 32768;
inline constexpr eng::Colour kYellow = 65535;
inline constexpr eng::Colour kLime = 65280;
inline constexpr eng::Colour kWhite = 16777215;
inline constexpr eng::Colour kGrey = 8421504;
inline constexpr eng::Colour kSilver = 12632256;
inline constexpr eng::Colour kTeal = 8421376;
// Blue 64, green 160, red 255: 64 * 65536 + 160 * 256 + 255 = 4235519. Web-style RRGGBB values
// need their outer bytes swapped.
inline constexpr eng::Colour kOrange = 4235519;
inline constexpr eng::Colour kMaroon = 128;
inline constexpr eng::Colour kBlue = 16711680;
inline constexpr eng::Colour kBlack = 0;

}  // namespace game
