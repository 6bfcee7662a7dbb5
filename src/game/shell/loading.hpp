#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// L_Loading_Room: loads the chosen profile's saved game after 30 frames.
void register_loading_room(eng::Registry& reg);

// What L_1 runs when a new game enters it: the profile's first snapshot,
// then the opening popup.
void start_new_game(eng::Runtime& rt);

}  // namespace game
