#pragma once

#include "engine/registry.hpp"

namespace game {

// What hurts the hero on the map: the fourteen projectiles, the wall traps,
// the floating damage numbers; and the fire decoration.
void register_hazards(eng::Registry& reg);

}  // namespace game
