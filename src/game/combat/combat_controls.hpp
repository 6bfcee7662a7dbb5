// The ten controls of a fight: Attack, Block, the four skill slots (group
// o_sk_comb_par) and the four belt slots (group o_inv_comb_par). They stand
// in the battle room from its creation, all off, and are switched on and off
// together (control_switch.hpp). Attack and Block start the hero's actions;
// a skill slot casts the skill on its bar place and then cools down for the
// skill's seconds; a belt slot uses its item at once and leaves its place
// empty. Each acts in every frame it is held down.
#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// Where they stand, for the room.
struct ControlPlace {
  const char* object;
  double x, y;
};
extern const ControlPlace kControlPlaces[10];

void register_combat_controls(eng::Registry& reg);

}  // namespace game
