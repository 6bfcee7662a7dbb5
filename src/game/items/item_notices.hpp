// The small notices that say why an item action did nothing ("Inventory is
// full!", "Not enough Luxury!") and the loot room's "You earned N luxury".
// Each stops everything else; its closing tap, from the frame after it
// opened, wakes the room and closes the card that led to it.
#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// o_inv_full_msg or o_not_lux_msg, made at (x, y): the place plays no part
// in what it draws. Over a map room (an inn's Rest) it also draws the screen
// frame, as the map's windows do.
void make_notice(eng::Runtime& rt, const char* notice, double x, double y);

void register_item_notices(eng::Registry& reg);

}  // namespace game
