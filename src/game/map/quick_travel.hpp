#pragma once

#include "engine/registry.hpp"

namespace game {

// Quick travel from the journal: its icon (placed in the journal's room), the
// refusals, the question and its buttons, and the map's enabling trigger;
// and the set-up of L_jung_cave, at the hero's first arrival: the jungle's
// destination is in force from then on.
void register_quick_travel(eng::Registry& reg, eng::RoomDef& journal);

}  // namespace game
