#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// The Spider Queen's and Virn's quest checks (the large encounter window
// when the hero carries the right scroll), the scroll buttons that settle
// the quest without a fight, and their messages; the queen's crystals.
void register_scroll_quests(eng::Registry& reg);

// What the map enemy hands to the quest check it has just made.
void set_quest_check(eng::Instance& check, double enemy, eng::InstId source);

}  // namespace game
