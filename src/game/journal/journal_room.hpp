#pragma once

#include "engine/registry.hpp"

namespace game {

// Journal_Room, the journal's screen: "Quests" (the quest log, in place),
// "Journal#Entries", "Tutorial#Notes", "Beastiary" and the way back to the
// map. Call before the quick-travel icon is put into it.
void register_journal_room(eng::Registry& reg);

}  // namespace game
