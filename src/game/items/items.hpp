// Everything of the items the game registers: the catalogue's slot grid, the
// item windows and notices, the loot sources of the map, and the three item
// rooms Equip_Room, Loot_Room and Trade_Room.
#pragma once

#include "engine/registry.hpp"

namespace game {

void register_items(eng::Registry& reg);

}  // namespace game
