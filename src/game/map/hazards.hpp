#pragma once

#include "engine/registry.hpp"

namespace game {

// What hurts the hero on the map: the fourteen projectiles, the wall traps,
// the floating damage numbers; and the fire decoration.
void register_hazards(eng::Registry& reg);

// A wall trap fires while the hero's box comes nearer to its own than this,
// in pixels: up to three tiles along its row, walls or not.
inline constexpr double kWallTrapRange = 97;

}  // namespace game
