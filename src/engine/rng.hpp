// The game's one random generator. Our own algorithm (xoshiro256**), so a seed
// gives the same sequence on every platform and standard library.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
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

  // The generator's state: a saved game keeps it, so a loaded game draws what
  // the saved one would have.
  using State = std::array<uint64_t, 4>;
  State state() const { return s_; }
  void set_state(const State& s) { s_ = s; }

  // For tests: the next picks of choose, as indices into its list of values,
  // taken in order before anything is drawn. A pick outside the list is a
  // fault; with `no_other_draws`, so is a choose with nothing queued.
  void queue_picks(std::initializer_list<size_t> picks, bool no_other_draws = false);
  size_t picks_left() const { return picks_.size(); }
  void clear_picks() {
    picks_.clear();
    no_other_draws_ = false;
  }

 private:
  State s_{};
  std::deque<size_t> picks_;
  bool no_other_draws_ = false;
};

}  // namespace eng
