#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// Ealeth's challenge in her lair: the touch trigger and her speech, whose tap
// starts the fight against her at once; and the offer to end the game once
// she is dead.
void register_lair(eng::Registry& reg);

// The set-up of L_jungle_lair, at the hero's first arrival only.
void jungle_lair_setup(eng::Runtime& rt);

}  // namespace game
