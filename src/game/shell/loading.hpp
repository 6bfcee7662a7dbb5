#pragma once

#include "engine/registry.hpp"

namespace game {

// L_Loading_Room: loads the chosen profile's saved game after 30 frames.
// And what the map room L_1 runs when a new game enters it: the profile's
// first snapshot, then the opening popup.
void register_loading_room(eng::Registry& reg);

}  // namespace game
