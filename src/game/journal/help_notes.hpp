#pragma once

#include "engine/registry.hpp"

namespace game {

// L_Help: six topics of advice, each a page closed by a tap, and the way
// back to the journal.
void register_help_notes(eng::Registry& reg);

}  // namespace game
