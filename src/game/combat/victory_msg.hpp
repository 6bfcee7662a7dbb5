// The victory message o_victory_msg: it stops the music, plays the enemy's
// death sound, applies what beating the enemy changes in the story, freezes
// the fight for good and shows "Victory!" with the learning points. A press on
// it pays them (with the Spider Queen's late quest states) and goes back to
// the map room the fight was started from.
#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// Made by the controller in the first step that finds the enemy fallen: the
// frame after the blow that felled it.
void open_victory_message(eng::Runtime& rt, double lp);

void register_victory_msg(eng::Registry& reg);

}  // namespace game
