// The hero's blows (group o_dmg_draws_par): made by his striking actions when
// their charge has run out, each lands its hit on the enemy in the frame it is
// made, against the enemy's defence and guard, then shows "You hit for N
// damage!" for 60 frames. Against a thorned guard the enemy reflects a hit
// onto the hero (but not Kick's), against tumbling every blow misses; Vampiric
// Strike heals the hero and Kick may cut the enemy's action short.
#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// Plays the hurt sound of the enemy fought; none for a number that is no
// enemy.
void scr_snd_ehited(eng::Runtime& rt);

void register_player_blows(eng::Registry& reg);

}  // namespace game
