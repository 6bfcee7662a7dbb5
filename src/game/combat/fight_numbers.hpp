// What every part of a fight counts with.
#pragma once

#include "engine/numeric.hpp"

namespace game {

// A fight rounds halves away from zero.
inline double R(double x) { return eng::round_half_away(x); }

// How fast the icons of actions and effects animate, in images a frame.
inline constexpr double kIconSpeed = 0.25;

}  // namespace game
