#pragma once

#include "engine/registry.hpp"

namespace game {

// The Mermaid inn of Miaron with its cellar quest: the innkeeper's window,
// the way down, the bat counter of the cellar and the innkeeper's chest.
void register_cellar(eng::Registry& reg);

}  // namespace game
