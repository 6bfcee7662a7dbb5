// The loot sources of the map (groups o_chest_parent and o_dbody_par: 22
// chest-like sources, 18 bodies and camps, and the innkeeper's chest
// o_chest_inn that the inn theft makes with chest_special at 1) and the two
// helpers (o_loot_lux_helper, o_loot_item_helper) that the hero's step makes
// on the return from the loot room.
#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// The chest over a dark disc, both centred on the centre button (view 0).
void draw_chest_icon(eng::Runtime& rt, const eng::ViewInfo& view);

void register_loot_sources(eng::Registry& reg);

}  // namespace game
