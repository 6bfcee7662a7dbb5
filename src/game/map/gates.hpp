#pragma once

#include "engine/registry.hpp"

namespace game {

// Gates without a lock and the hidden switch that opens them, with their
// small messages. The lever that opens them too is one of the world's
// one-page messages.
void register_gates(eng::Registry& reg);

}  // namespace game
