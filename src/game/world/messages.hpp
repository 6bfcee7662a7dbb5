#pragma once

#include "engine/registry.hpp"

namespace game {

// The people, sign posts, bodies, altars, chaos statues and the lever that
// answer with one page, and the lever's pulled picture.
void register_messages(eng::Registry& reg);

}  // namespace game
