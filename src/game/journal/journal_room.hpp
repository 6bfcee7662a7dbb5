#pragma once

#include "engine/registry.hpp"

namespace game {

// Journal_Room, the journal's screen: "Quests" (the quest log, in place),
// "Journal#Entries", "Tutorial#Notes", "Beastiary" and the way back to the
// map. Returns the room, for the folders above that put more into it (the
// map's quick-travel icon).
eng::RoomDef& register_journal_room(eng::Registry& reg);

}  // namespace game
