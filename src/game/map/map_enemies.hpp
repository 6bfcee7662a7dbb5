#pragma once

#include "engine/registry.hpp"

namespace game {

// The 46 map enemies (group o_e_p1): figures that watch for the hero, offer
// their fight on the centre button and, some of them, shoot.
void register_map_enemies(eng::Registry& reg);

}  // namespace game
