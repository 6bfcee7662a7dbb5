#pragma once

#include "engine/registry.hpp"

namespace game {

// L_GO: after a defeat; a tap from the 15th frame on restarts the game.
void register_game_over(eng::Registry& reg);

}  // namespace game
