#pragma once

#include "engine/registry.hpp"

namespace game {

// Loovir's shop in Shimal: trader 3, and the three quests that lead from
// his diagnosis of the hero's lost memory to its cure.
void register_alchemist(eng::Registry& reg);

}  // namespace game
