#pragma once

#include "engine/registry.hpp"

namespace game {

// The ten tutorial popups and the six map triggers that open them.
void register_tutorials(eng::Registry& reg);

}  // namespace game
