#pragma once

#include "engine/registry.hpp"

namespace game {

// Captain Vellios of the border camp: his briefing and the ending's Quest.
void register_jungle_captain(eng::Registry& reg);

}  // namespace game
