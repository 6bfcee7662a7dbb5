#include "game/game.hpp"

#include "game/journal/tutorials.hpp"
#include "game/map/area_titles.hpp"
#include "game/map/map_return.hpp"
#include "game/map/map_rooms.hpp"
#include "game/map/pad.hpp"
#include "game/map/passages.hpp"
#include "game/map/player.hpp"
#include "game/screen_room.hpp"
#include "game/shell/ending.hpp"
#include "game/shell/game_over.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/ingame_menu.hpp"
#include "game/shell/loading.hpp"
#include "game/shell/main_menu.hpp"
#include "game/shell/music_volume.hpp"
#include "game/shell/profile_room.hpp"

namespace game {

std::unique_ptr<eng::GlobalState> make_globals() { return std::make_unique<GameState>(); }

std::vector<std::string> register_game(eng::Registry& reg, const std::filesystem::path& assets_dir) {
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
  // The journal, items and skills as far as the map needs them.
  register_tutorials(reg);
  register_screen_room(reg, "Equip_Room", "Equipment");
  register_screen_room(reg, "Journal_Room", "Journal");
  register_screen_room(reg, "Skill_Room", "Skills");

  std::vector<std::string> problems = reg.finalize();
  // The maps come last: they name the types above.
  for (auto& p : register_map_rooms(reg, assets_dir)) problems.push_back(std::move(p));
  return problems;
}

}  // namespace game
