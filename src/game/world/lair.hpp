#pragma once

#include "engine/registry.hpp"

namespace game {

// Ealeth's challenge in her lair: the touch trigger and her speech, whose tap
// starts the fight against her at once; the offer to end the game once she
// is dead; and the set-up of L_jungle_lair, at the hero's first arrival only.
void register_lair(eng::Registry& reg);

}  // namespace game
