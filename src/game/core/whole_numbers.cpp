/*
 * Turns reals into whole numbers by rounding, for show and for use as an int.
 */
#include "game/core/whole_numbers.hpp"

#include <cmath>
#include <cstdio>

#include "engine/numeric.hpp"

namespace game {

std::string whole_text(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

// The range is tested before the cast, so the value fits an int; on false `out` is left untouched.
bool whole_in(double v, int lo, int hi, int* out) {
  const double r = std::round(v);
  if (!eng::approx_eq(v, r) || r < lo || r > hi) return false;
  if (out) *out = static_cast<int>(r);
  return true;
}

}  // namespace game
