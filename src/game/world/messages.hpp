#pragma once

#include "engine/registry.hpp"

namespace game {

// The people, sign posts, bodies and altars that answer with one page.
void register_messages(eng::Registry& reg);

}  // namespace game
