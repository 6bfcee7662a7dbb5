// The hero's actions (group o_player_action_par): Attack, Block and the eight
// combat skills. Each charges a green bar under the enemy's, keeps every
// control off while it does and, when the charge has run out, makes its blow
// or its effect, gives the controls back and is gone. Block and Shield Slam
// hold the hero's guard up while they charge.
#pragma once

#include "engine/registry.hpp"

namespace game {

// The action a skill number casts, or nullptr for a number that is no
// combat skill.
const char* cast_object(double skill);

void register_player_actions(eng::Registry& reg);

}  // namespace game
