// Saved games changed byte by byte: damaged ones, and ones as an earlier
// version of the game wrote them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/instance.hpp"

namespace testing_support {

// The snapshot changed inside, given the length and checksum that match again.
std::string reseal(std::string bytes);

// One field of an instance's own, as the snapshot stores it.
struct SavedField {
  std::string name;
  std::variant<double, int64_t, std::vector<double>> value;
};

// The snapshot with the own fields of instance `id` of `object`, saved now as
// `now` (in that order), stored as `before` instead; empty when they are not
// found there.
std::string with_own_fields(std::string bytes, std::string_view object, eng::InstId id,
                            const std::vector<SavedField>& now, const std::vector<SavedField>& before);

}  // namespace testing_support
