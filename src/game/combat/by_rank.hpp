// Values that a skill's rank picks: one for each of the ranks 1 to 5. A rank
// that is not one of them (only a damaged save can make one) picks nothing.
#pragma once

#include <array>
#include <optional>

#include "game/core/whole_numbers.hpp"

namespace game {

using ByRank = std::array<double, 5>;

// The place of a rank in a ByRank, or nothing for any other number.
inline std::optional<int> rank_place(double rank) {
  int r = 0;
  if (!whole_in(rank, 1, 5, &r)) return std::nullopt;
  return r - 1;
}

}  // namespace game
