// What the belt's scrolls and powders do in a fight. A Scroll of Protection,
// a Scroll of Guardian and Smoke Powder change the hero's defence (and the
// powder his attack) for ten seconds, drawn over the belt place they came
// from with their seconds left; Flash Powder cuts the enemy's action short
// and ends its guard. Like the skills' effects they belong to no group.
#pragma once

#include "engine/registry.hpp"

namespace game {

// The effect a belt item makes when used, or nullptr for a code that makes
// none (potions heal instead).
const char* belt_effect(double code);

void register_belt_effects(eng::Registry& reg);

}  // namespace game
