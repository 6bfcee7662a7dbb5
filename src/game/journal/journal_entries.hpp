#pragma once

#include "engine/registry.hpp"

namespace game {

// L_JEntries: the journal's entries, up to eight a chapter, opened one by one
// as the quests advance, with the four chapter tabs and the entry pages.
void register_journal_entries(eng::Registry& reg);

}  // namespace game
