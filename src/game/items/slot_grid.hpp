// The slot grid of the equipment, loot and trade rooms: six worn places, the
// fifteen of the inventory and the four of the belt, each a slot showing the
// icon of its array's code at a fixed screen place; and the equipment room's
// frame and stats panel.
#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// Makes the 25 slots at their places and refreshes them from the arrays
// (slot_family.hpp).
void build_slot_grid(eng::Runtime& rt);

void register_slot_grid(eng::Registry& reg);

}  // namespace game
