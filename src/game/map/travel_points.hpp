#pragma once

#include "engine/registry.hpp"

namespace game {

// The four travel points: a question, then the journey to a distant area.
void register_travel_points(eng::Registry& reg);

}  // namespace game
