#pragma once

#include "engine/registry.hpp"

namespace game {

// The two caravan masters, their talks, questions and journeys.
void register_caravans(eng::Registry& reg);

}  // namespace game
