#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// Quick travel from the journal: its icon (placed in Journal_Room), the
// refusals, the question and its buttons, and the map's enabling trigger.
// Call after Journal_Room is registered.
void register_quick_travel(eng::Registry& reg);

// The set-up of L_jung_cave, at the hero's first arrival: the jungle's
// destination is in force from then on.
void jungle_cave_setup(eng::Runtime& rt);

}  // namespace game
