#pragma once

#include "engine/registry.hpp"

namespace game {

// Gates without a lock, the hidden switch and the lever that open them, and
// the two chaos statues, with their messages.
void register_gates(eng::Registry& reg);

}  // namespace game
