// Real-number helpers shared by the whole game: one tolerance, one rounding rule.
#pragma once

#include <cmath>

namespace eng {

// Two reals closer than this count as equal (1 - 20 * 0.05 is 0).
inline constexpr double kEps = 1e-6;

inline bool approx_eq(double a, double b) { return std::fabs(a - b) < kEps; }
inline bool approx_zero(double a) { return std::fabs(a) < kEps; }
inline bool approx_lt(double a, double b) { return a < b - kEps; }
inline bool approx_le(double a, double b) { return a < b + kEps; }

// Nearest whole number; a half (within kEps) goes away from zero, so
// 45 * 0.7 = 31.499999999999996 rounds to 32.
inline double round_half_away(double x) {
  const double f = std::floor(x);
  const double frac = x - f;
  if (std::fabs(frac - 0.5) < kEps) return x < 0 ? f : f + 1.0;
  return std::round(x);
}

}  // namespace eng
