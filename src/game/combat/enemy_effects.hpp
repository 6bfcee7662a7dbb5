// What the enemy's status actions leave behind: the poison on the hero and its
// text, the Bone Shield on the enemy, and the hexes on the hero. Each works on
// its own timers, belongs to no group (interrupts leave it running) and gives
// back exactly what it took.
#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// The hero carries one poison at most: a new one replaces the old and starts
// its timings afresh.
void poison_hero(eng::Runtime& rt);

void register_enemy_effects(eng::Registry& reg);

}  // namespace game
