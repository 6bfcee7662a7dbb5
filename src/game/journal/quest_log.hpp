#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// The quest log: its heading, its back button, the rows that list every
// active quest one by one, and the quest pages the rows open.
void register_quest_log(eng::Registry& reg);

// Freezes the journal's screen and starts the log over it.
void open_quest_log(eng::Runtime& rt);

}  // namespace game
