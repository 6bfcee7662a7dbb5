// items: the item catalogue and the rules of the three item arrays, the slot
// grid, the item windows, cards and notices, the battle's belt, the loot
// sources of the map, and the three item rooms Equip_Room, Loot_Room and
// Trade_Room. It uses core only.
#pragma once

#include "engine/registry.hpp"

namespace game {

void register_items(eng::Registry& reg);

}  // namespace game
