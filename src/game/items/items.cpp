#include "game/items/items.hpp"

#include "game/items/item_notices.hpp"
#include "game/items/item_windows.hpp"
#include "game/items/loot_room.hpp"
#include "game/items/loot_sources.hpp"
#include "game/items/slot_grid.hpp"
#include "game/items/trade_room.hpp"

namespace game {
namespace {

// The three item rooms are built anew from the globals on every entry: the
// equipment frame and the way back stand in them, their creation makes the
// slot grid and the room's own panel or handler.
eng::RoomDef& item_room(eng::Registry& reg, const char* name, const char* back) {
  eng::RoomDef& def = reg.room(name);
  def.background = 0x201010;
  def.place("o_equip_draws", 16, 16);
  def.place(back, 75, 600);
  return def;
}

}  // namespace

void register_items(eng::Registry& reg) {
  register_slot_grid(reg);
  register_item_windows(reg);
  register_item_notices(reg);
  register_loot_sources(reg);
  register_loot_room(reg);
  register_trade_room(reg);

  item_room(reg, "Equip_Room", "o_butt_eq_back").creation_code = [](eng::Runtime& rt) {
    build_slot_grid(rt);
    rt.create("o_eq_stats_draw", 0, 0);
  };
  item_room(reg, "Loot_Room", "o_butt_eq_back").creation_code = [](eng::Runtime& rt) {
    build_slot_grid(rt);
    rt.create("o_loot_handler", 24, 380);
  };
  item_room(reg, "Trade_Room", "o_butt_trade_back").creation_code = [](eng::Runtime& rt) {
    build_slot_grid(rt);
    rt.create("o_trader_handler", 24, 380);
  };
}

}  // namespace game
