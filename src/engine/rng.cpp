/*
 * Draws numbers from a four-word state that seed_with fills and next advances; below, unit and
 * choose take their randomness from next. Queued picks come first in choose and leave the state
 * untouched.
 */
#include "engine/rng.hpp"

#include <string>

#include "engine/log.hpp"

namespace eng {
namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Rng::seed_with(uint64_t seed) {
  uint64_t x = seed;
  // Even seed 0 gives words that are not all zero, a state next could never leave.
  for (auto& s : s_) s = splitmix(x);
}

uint64_t Rng::next() {
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

uint64_t Rng::below(uint64_t n) {
  if (n <= 1) return 0;
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
  uint64_t v;
  // limit is a multiple of n. For n = 10 the top six values are drawn again, as they would favour
  // 0 to 5.
  do v = next(); while (v >= limit);
  return v % n;
}

double Rng::unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

double Rng::choose(std::span<const double> values) {
  if (values.empty()) return 0;
  if (!picks_.empty()) {
    const size_t pick = picks_.front();
    picks_.pop_front();
    if (pick < values.size()) return values[pick];
    fault("rng: a queued pick " + std::to_string(pick) + " is outside a choice of " + std::to_string(values.size()));
  } else if (no_other_draws_) {
    fault("rng: a choice of " + std::to_string(values.size()) + " with no pick queued");
  }
  // Also reached after a fault that returns, so the caller still gets a listed value.
  return values[below(values.size())];
}

void Rng::queue_picks(std::initializer_list<size_t> picks, bool no_other_draws) {
  picks_.insert(picks_.end(), picks.begin(), picks.end());
  no_other_draws_ = no_other_draws;
}

}  // namespace eng
