// Damage calculators: short-lived objects (group o_dmg_draws_par) that apply
// a hit on the hero, a heal of the enemy or the enemy's answer to a blow in
// their creation, then show their message for 60 frames. Each keeps the
// amount it applied in `aa`.
//   o_dmg_calculator        a hit on the hero
//   o_dmg_calculator_inter  a hit that also ends the hero's charging action
//   o_dmg_calculator_vamp   a hit whose damage heals the enemy
//   o_dmg_calculator_2      damage a thorned block reflects onto the hero
//   o_dmg_calculator_3      the enemy dodges (changes nothing)
//   o_e_heal_calculator     the enemy heals
#pragma once

#include <string_view>

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// Puts `raw` (the damage before the hero's defence) into edmg_1 and makes the
// calculator, which lands it at once.
void hit_player(eng::Runtime& rt, std::string_view calculator, double raw);
// Puts `amount` into e_heal and makes o_e_heal_calculator.
void heal_enemy(eng::Runtime& rt, double amount);

void register_damage_calculators(eng::Registry& reg);

}  // namespace game
