// journal: Journal_Room and what it opens (the quest log, the journal
// entries, the help notes), and the tutorial popups with the map triggers
// that open them. It uses core only.
#pragma once

#include "engine/registry.hpp"

namespace game {

// Returns Journal_Room, for the folders above that put more into it (the
// map's quick-travel icon).
eng::RoomDef& register_journal(eng::Registry& reg);

}  // namespace game
