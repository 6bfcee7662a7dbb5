// The three ways a skill is drawn: its window in the skill room, the question
// that buys its next rank, and one place of the action bar in a fight. Each
// is called from a draw handler and changes nothing.
#pragma once

#include "engine/runtime.hpp"

namespace game {

// The skill window of a skill at its current rank, in screen pixels.
void scr_skilldraws_1(eng::Runtime& rt, double skill);
// The upgrade question of a skill: the line of the rank it buys and its price.
void scr_sk_upg_ques(eng::Runtime& rt, double skill);
// One of the battle's four skill slots at (x, y): the skill on bar place `a`
// in its frame, shaded once while the slot cannot be used (`active` 0) and
// once more while it cools down (`cooldown` not 0). The seconds left are the
// slot's to write.
void scr_sk_comb_slots_draw(eng::Runtime& rt, double x, double y, double a, double active, double cooldown);

}  // namespace game
