// The game's one random generator. Our own algorithm (xoshiro256**), so a seed
// gives the same sequence on every platform and standard library.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

namespace eng {

class Rng {
 public:
  explicit Rng(uint64_t seed = 1) { seed_with(seed); }

  void seed_with(uint64_t seed);
  uint64_t next();
  // Uniform whole number in [0, n); n > 0.
  uint64_t below(uint64_t n);
  // Real in [0, 1).
  double unit();

  // One of the listed values, each listed value with equal chance; a value
  // listed twice counts twice.
  double choose(std::span<const double> values);
  double choose(std::initializer_list<double> values) {
    return choose(std::span<const double>(values.begin(), values.size()));
  }

 private:
  uint64_t s_[4]{};
};

}  // namespace eng
