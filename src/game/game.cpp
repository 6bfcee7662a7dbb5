#include "game/game.hpp"

#include "game/combat/combat_room.hpp"
#include "game/core/game_state.hpp"
#include "game/core/music_volume.hpp"
#include "game/core/screen_room.hpp"
#include "game/items/items.hpp"
#include "game/journal/help_notes.hpp"
#include "game/journal/journal_entries.hpp"
#include "game/journal/journal_room.hpp"
#include "game/journal/quest_log.hpp"
#include "game/journal/tutorials.hpp"
#include "game/map/area_titles.hpp"
#include "game/map/encounter.hpp"
#include "game/map/gates.hpp"
#include "game/map/hazards.hpp"
#include "game/map/locks.hpp"
#include "game/map/map_enemies.hpp"
#include "game/map/map_return.hpp"
#include "game/map/map_rooms.hpp"
#include "game/map/pad.hpp"
#include "game/map/passages.hpp"
#include "game/map/player.hpp"
#include "game/map/quick_travel.hpp"
#include "game/map/travel_points.hpp"
#include "game/shell/ending.hpp"
#include "game/shell/game_over.hpp"
#include "game/shell/ingame_menu.hpp"
#include "game/shell/loading.hpp"
#include "game/shell/main_menu.hpp"
#include "game/shell/profile_room.hpp"
#include "game/skills/skill_room.hpp"
#include "game/world/alchemist.hpp"
#include "game/world/caravans.hpp"
#include "game/world/cellar.hpp"
#include "game/world/fairy_circles.hpp"
#include "game/world/inns.hpp"
#include "game/world/jungle_camp.hpp"
#include "game/world/jungle_captain.hpp"
#include "game/world/lair.hpp"
#include "game/world/messages.hpp"
#include "game/world/quest_givers.hpp"
#include "game/world/scroll_quests.hpp"
#include "game/world/shops.hpp"

namespace game {

std::unique_ptr<eng::GlobalState> make_globals() { return std::make_unique<GameState>(); }

std::vector<std::string> register_game(eng::Registry& reg, const std::filesystem::path& assets_dir,
                                       const std::function<void(eng::Registry&)>& more) {
  // The shell.
  register_main_menu(reg);
  register_music_volume(reg);
  register_profile_room(reg);
  register_loading_room(reg);
  register_game_over(reg);
  register_ingame_menu(reg);
  register_ending(reg);
  register_credits(reg);
  // The map.
  register_player(reg);
  register_pad(reg);
  register_map_return(reg);
  register_passages(reg);
  register_area_titles(reg);
  register_map_enemies(reg);
  register_encounter(reg);
  register_hazards(reg);
  register_gates(reg);
  register_locks(reg);
  register_travel_points(reg);
  // The items.
  register_items(reg);
  // The journal as far as the map needs it.
  register_tutorials(reg);
  eng::RoomDef& journal_room = register_journal_room(reg);
  // The skills.
  register_skill_room(reg);
  register_quick_travel(reg, journal_room);  // its icon stands in Journal_Room
  // The journal's quest log, entries and help notes.
  register_quest_log(reg);
  register_journal_entries(reg);
  register_help_notes(reg);
  // The battle, as far as the map needs it.
  register_combat_room(reg);
  // The world content.
  register_scroll_quests(reg);
  register_lair(reg);
  register_messages(reg);
  register_shops(reg);
  register_alchemist(reg);
  register_quest_givers(reg);
  register_inns(reg);
  register_cellar(reg);
  register_caravans(reg);
  register_fairy_circles(reg);
  register_jungle_captain(reg);
  register_jungle_camp(reg);

  if (more) more(reg);

  // The maps come last: they name the types above.
  std::vector<std::string> problems = register_map_rooms(reg, assets_dir);
  for (auto& p : reg.finalize()) problems.push_back(std::move(p));
  return problems;
}

}  // namespace game
