#pragma once

#include "engine/registry.hpp"

namespace game {

// The hero (o_Player) and the floating "Quest" notice.
void register_player(eng::Registry& reg);

}  // namespace game
