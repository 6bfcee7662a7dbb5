// The victory message o_victory_msg: it freezes the fight for good, shows
// "Victory!" with the learning points, and a press on it pays them and goes
// back to the map room the fight was started from.
#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// Made by the controller in the frame in which the enemy falls.
void open_victory_message(eng::Runtime& rt, double lp);

void register_victory_msg(eng::Registry& reg);

}  // namespace game
