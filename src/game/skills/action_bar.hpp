// The action bar in the skill room: its four places, the Equip button of an
// active skill's window, the bar window with Unequip, and the refresh that
// copies the bar into the places. The bar itself is the global skill_slot.
#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// The four bar places at (36, 410), (116, 410), (196, 410) and (276, 410).
void make_bar_places(eng::Runtime& rt);

void register_action_bar(eng::Registry& reg);

}  // namespace game
