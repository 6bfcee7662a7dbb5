#include "game/game.hpp"

#include "game/combat/combat.hpp"
#include "game/core/game_state.hpp"
#include "game/items/items.hpp"
#include "game/journal/journal.hpp"
#include "game/map/map.hpp"
#include "game/shell/shell.hpp"
#include "game/skills/skills.hpp"
#include "game/world/world.hpp"

namespace game {

std::unique_ptr<eng::GlobalState> make_globals() { return std::make_unique<GameState>(); }

std::vector<std::string> register_game(eng::Registry& reg, const std::filesystem::path& assets_dir,
                                       const std::function<void(eng::Registry&)>& more) {
  // The folders from the floor up, each after the folders it uses. Objects
  // and rooms name each other freely (finalize links the names); what a
  // folder puts into another's room is handed to it: the map's quick-travel
  // icon goes into the journal's room. The game starts in the shell's
  // Main_Menu, which it names the first room itself.
  register_items(reg);
  register_skills(reg);
  eng::RoomDef& journal_room = register_journal(reg);
  register_combat(reg);
  register_map(reg, journal_room);
  register_shell(reg);
  register_world(reg);
  if (more) more(reg);

  // The maps name the objects of every folder, so they are read once all are
  // known (an object the game lacks is logged and left out); each map room
  // takes the set-up that the shell, the map or the world gave it by name.
  std::vector<std::string> problems = register_map_rooms(reg, assets_dir);
  // Then the names are linked; a set-up whose room never came is a problem.
  for (auto& p : reg.finalize()) problems.push_back(std::move(p));
  return problems;
}

}  // namespace game
