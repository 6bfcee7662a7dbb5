// What three of the hero's skills leave behind for some seconds: Rock Skin
// raises his defence, Swift Strike breaks the enemy's defence and Hex lowers
// the enemy's attack, defence and magic. Each takes hold a frame after it is
// made, shows its seconds in a status row and gives back exactly what it took.
// They belong to no group, so nothing but their own end removes them.
#pragma once

#include "engine/registry.hpp"

namespace game {

void register_skill_effects(eng::Registry& reg);

}  // namespace game
