#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// The pad, the room buttons, the top bar, the blocking group and the back
// buttons of the full-screen rooms.
void register_pad(eng::Registry& reg);

// Stops the pad and the room buttons, as a window does, while the rest of the
// world runs: the hero waits where he stands (to be carried off). Releasing
// the world wakes them again.
void hold_pad(eng::Runtime& rt);

}  // namespace game
