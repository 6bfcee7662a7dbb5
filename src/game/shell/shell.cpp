/*
 * Registers the parts of the shell on one registry by calling their register functions in turn,
 * with no state or logic of its own.
 */
#include "game/shell/shell.hpp"

#include "game/shell/ending.hpp"
#include "game/shell/game_over.hpp"
#include "game/shell/ingame_menu.hpp"
#include "game/shell/loading.hpp"
#include "game/shell/main_menu.hpp"
#include "game/shell/profile_room.hpp"
#include "game/shell/volume_boxes.hpp"

namespace game {

void register_shell(eng::Registry& reg) {
  register_main_menu(reg);
  register_volume_boxes(reg);
  register_profile_room(reg);
  register_loading_room(reg);
  register_game_over(reg);
  register_ingame_menu(reg);
  register_ending(reg);
  register_credits(reg);
}

}  // namespace game
