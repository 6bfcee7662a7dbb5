/*
 * Registers the journal's parts by calling each one's own function in turn, and hands back the
 * room that the journal screen's registration returned.
 */
#include "game/journal/journal.hpp"

#include "game/journal/help_notes.hpp"
#include "game/journal/journal_entries.hpp"
#include "game/journal/journal_room.hpp"
#include "game/journal/quest_log.hpp"
#include "game/journal/tutorials.hpp"

namespace game {

eng::RoomDef& register_journal(eng::Registry& reg) {
  register_tutorials(reg);
  eng::RoomDef& room = register_journal_room(reg);
  register_quest_log(reg);
  register_journal_entries(reg);
  register_help_notes(reg);
  return room;
}

}  // namespace game
