#pragma once

#include "engine/registry.hpp"

namespace game {

// The Spider Queen's and Virn's quest checks (the large encounter window
// when the hero carries the right scroll), the scroll buttons that settle
// the quest without a fight, and their messages; the queen's crystals.
void register_scroll_quests(eng::Registry& reg);

}  // namespace game
