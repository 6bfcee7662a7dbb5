#pragma once

#include "engine/registry.hpp"

namespace game {

// The three locked entrances, their windows and the keys that open them.
void register_locks(eng::Registry& reg);

}  // namespace game
