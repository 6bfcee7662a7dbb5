// The one way into a fight, from the map.
#pragma once

#include "engine/runtime.hpp"

namespace game {

// Starts the fight against enemy number `enemy` from the current map room:
// the map stops where it stands (only its message windows stay awake, the
// window that offered the fight among them, to learn how it went), `enemy`
// and `position` are set, and the battle room is entered at the end of the
// frame. A won fight comes back to this room with `combat_helper` at 1.
void enter_fight(eng::Runtime& rt, double enemy);

}  // namespace game
