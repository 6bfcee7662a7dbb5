#pragma once

#include "engine/registry.hpp"

namespace game {

// The pad, the room buttons, the top bar, the blocking group and the back
// buttons of the full-screen rooms.
void register_pad(eng::Registry& reg);

}  // namespace game
