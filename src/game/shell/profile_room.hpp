#pragma once

#include "engine/registry.hpp"

namespace game {

// Profile_Room: three profiles named, chosen, loaded or deleted.
void register_profile_room(eng::Registry& reg);

}  // namespace game
