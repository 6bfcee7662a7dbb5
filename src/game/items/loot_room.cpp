// The loot screen of an opened chest, camp or body: its title, its luxury and
// its item over the chest frame, and under them the slot grid of the
// equipment room, so that room can be made in the inventory while looting.
// What is taken is reported to the map by loot_lux_helper and
// loot_item_helper; the map empties the source.
#include "game/items/loot_room.hpp"

#include "game/core/game_state.hpp"
#include "game/core/ui.hpp"
#include "game/items/item_catalogue.hpp"
#include "game/items/item_notices.hpp"
#include "game/items/item_windows.hpp"

namespace game {
namespace {

class LootHandler : public eng::Instance {
 public:
  double draw = 0;  // 1 from the frame after it was made
  void fields(eng::FieldVisitor& v) override { v.field("draw", draw); }

  void on_create(eng::Runtime& rt) override {
    const GameState& g = G(rt);
    if (g.loot_lux > 0) rt.create("o_loot_slot_lux", 135, 465);
    if (g.loot_item_1 > 0) rt.create("o_loot_slot_item", 190, 465);
    draw = 0;
    set_alarm(0, 1);
  }
  void on_alarm(eng::Runtime&, int) override { draw = 1; }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    if (draw != 1) return;
    if (const char* t = title(G(rt).loot_type)) draw_centred(rt, "font_msg", 180, 396, t, kYellow);
    rt.draw_sprite("spr_chest_frame", 0, 180, 480);
  }

 private:
  static const char* title(double loot_type) {
    if (loot_type == 1) return "CHEST";
    if (loot_type == 2) return "CAMP";
    if (loot_type == 3) return "DEAD BODY";
    return nullptr;  // the inn chest
  }
};

// Pays the luxury at once; its notice removes the slot when it closes.
class LuxurySlot : public eng::Instance {
 public:
  void on_release(eng::Runtime& rt) override {
    GameState& g = G(rt);
    rt.play_sound("snd_luxury");
    g.loot_lux_helper = 1;
    g.luxury += g.loot_lux;
    rt.create("o_loot_lux_msg", x, y);
  }
};

class LootItemSlot : public eng::Instance {
 public:
  double item = 0;
  void fields(eng::FieldVisitor& v) override { v.field("item", item); }

  void on_create(eng::Runtime& rt) override {
    item = G(rt).loot_item_1;
    // scr_lootslot_trans1: no source holds the dearer twins.
    if (const ItemRow* r = find_item(item); r && twin_base(item) == item) sprite = rt.assets().sprite(r->icon);
  }
  void on_release(eng::Runtime& rt) override {
    rt.play_sound("snd_click_2");
    open_item_window(rt, "o_loot_item_draw", x, y, item, 0);
  }
};

}  // namespace

void register_loot_room(eng::Registry& reg) {
  reg.object<LootHandler>("o_loot_handler");
  reg.object<LuxurySlot>("o_loot_slot_lux").sprite("spr_loot_lux").depth(-10);
  reg.object<LootItemSlot>("o_loot_slot_item").sprite("spr_empty_slot").mask("spr_empty_slot").depth(-10);
}

}  // namespace game
