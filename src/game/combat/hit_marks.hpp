// What both sides of a fight see of a hit: hit marks (short animations on the
// point that was hit), "Blocked!" over a mark, floating numbers rising from
// the enemy's portrait, and what the hero loses to poison or gains by a heal.
// None of them changes the fight.
#pragma once

#include <string_view>

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// The side a mark stands on decides its place and which guard shows
// "Blocked!" over it: the hero's (40, 350) while PBlock is 1, the enemy's
// portrait (160, 100) while EBlock is 1.
enum class MarkSide { Hero, Enemy };
void show_mark(eng::Runtime& rt, std::string_view mark, MarkSide side);

// o_dmg_txt, o_mdmg_txt or o_heal_txt showing `amount`, made at the portrait's
// top-left corner.
void float_number(eng::Runtime& rt, std::string_view number, double amount);

// o_poison_mt ("- 1 Poison") or o_healing_mt ("+ 12") over the hero's hit
// points.
void show_hero_text(eng::Runtime& rt, std::string_view text, double amount);

void register_hit_marks(eng::Registry& reg);

}  // namespace game
