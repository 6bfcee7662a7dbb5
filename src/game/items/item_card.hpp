// The one drawing of an item (its card: name, text and, for equipment, the
// four stat lines) that every item window, loot card and trade card shows,
// and the recycle question drawn in its place. Both draw at fixed screen
// places of the item rooms.
#pragma once

#include <string>

#include "engine/runtime.hpp"

namespace game {

// scr_invdraws_1: the card of a code; a code the catalogue lacks gets the
// frame alone.
void scr_invdraws_1(eng::Runtime& rt, double code);
// scr_recycle_draws: "Recycle <name> for <lux> Luxury?" under the name.
void scr_recycle_draws(eng::Runtime& rt, const std::string& name, double lux);
// One stat line of the card: "Attack : + 1", or "Attack : -" without a bonus.
std::string stat_line(const char* label, double bonus);

}  // namespace game
