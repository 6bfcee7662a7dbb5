#pragma once

#include "engine/registry.hpp"

namespace game {

// The objects of Loot_Room (o_loot_handler and its two loot slots); the room
// itself is registered with the other item rooms.
void register_loot_room(eng::Registry& reg);

}  // namespace game
