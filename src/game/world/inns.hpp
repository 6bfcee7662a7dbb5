#pragma once

#include "engine/registry.hpp"
#include "game/core/game_state.hpp"

namespace game {

// The two plain inns, the Rest button every inn window uses and the rest
// message.
void register_inns(eng::Registry& reg);

// What Rest, wherever it is tapped, and the Mermaid's Back settle of the
// cellar quest: an offer is accepted, a cleared cellar is paid.
void cellar_settlement(GameState& g);

}  // namespace game
