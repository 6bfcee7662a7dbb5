// The enemy's actions (group o_e_action_par): each is one timed move, made by
// the enemy's behaviour, that shows its label and a red charge bar in the
// enemy's action area and, when the charge has run out, takes effect once and
// is gone. Attacks strike the hero; the others poison, heal, guard, raise a
// bone shield or hex.
#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// Cuts the enemy's charging action short: it has no effect at all, and a
// guard it held is down. The behaviour's schedule goes on.
void interrupt_enemy(eng::Runtime& rt);

void register_enemy_actions(eng::Registry& reg);

}  // namespace game
