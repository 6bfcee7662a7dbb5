#pragma once

#include "engine/registry.hpp"

namespace game {

// The border camp's quartermaster and Silva the alchemist.
void register_jungle_camp(eng::Registry& reg);

}  // namespace game
