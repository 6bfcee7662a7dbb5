/*
 * Lays out the slots of the item rooms from constant tables and keeps each slot's shown code in
 * step with the global arrays. Registration makes one object type per table row and hangs the row
 * on it; build_slot_grid then creates the instances by the same names and fills them through
 * refresh_slots. A slot copies its code in refresh and works from that copy afterwards, so a
 * changed array shows once its family is refreshed. Taps hand the copied code and the place to an
 * item window. The stats panel needs no refresh, as it reads the globals while drawing.
 */
#include "game/items/slot_grid.hpp"

#include <string>

#include "game/core/game_state.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"
#include "game/items/item_catalogue.hpp"
#include "game/items/item_windows.hpp"
#include "game/items/slot_family.hpp"

namespace game {
namespace {

// One slot: a is both the index into the family's array and the number in the object's name; x and
// y are its place in the room.
struct SlotRow {
  SlotFamily family;
  int a;
  double x, y;
};

// Columns and rows 56 pixels apart; the belt's rows 40.
constexpr SlotRow kEqSlots[6] = {{SlotFamily::Equipment, 0, 32, 64},  {SlotFamily::Equipment, 1, 88, 64},
                                 {SlotFamily::Equipment, 2, 32, 120}, {SlotFamily::Equipment, 3, 88, 120},
                                 {SlotFamily::Equipment, 4, 32, 176}, {SlotFamily::Equipment, 5, 88, 176}};
constexpr SlotRow kInvSlots[15] = {
    {SlotFamily::Inventory, 0, 184, 64},   {SlotFamily::Inventory, 1, 240, 64},   {SlotFamily::Inventory, 2, 296, 64},
    {SlotFamily::Inventory, 3, 184, 120},  {SlotFamily::Inventory, 4, 240, 120},  {SlotFamily::Inventory, 5, 296, 120},
    {SlotFamily::Inventory, 6, 184, 176},  {SlotFamily::Inventory, 7, 240, 176},  {SlotFamily::Inventory, 8, 296, 176},
    {SlotFamily::Inventory, 9, 184, 232},  {SlotFamily::Inventory, 10, 240, 232}, {SlotFamily::Inventory, 11, 296, 232},
    {SlotFamily::Inventory, 12, 184, 288}, {SlotFamily::Inventory, 13, 240, 288}, {SlotFamily::Inventory, 14, 296, 288}};
constexpr SlotRow kBeltSlots[4] = {{SlotFamily::Belt, 0, 32, 248},
                                   {SlotFamily::Belt, 1, 88, 248},
                                   {SlotFamily::Belt, 2, 32, 288},
                                   {SlotFamily::Belt, 3, 88, 288}};

// Registration and make_slots both build their names here, so the two agree. Worn places have no
// underscore before the number: place 3 gives o_eq_slot3, but o_inv_slot_3 in the inventory.
std::string slot_name(const SlotRow& r) {
  switch (r.family) {
    case SlotFamily::Equipment: return "o_eq_slot" + std::to_string(r.a);
    case SlotFamily::Inventory: return "o_inv_slot_" + std::to_string(r.a);
    case SlotFamily::Belt: return "o_belt_slot_" + std::to_string(r.a);
  }
  return {};
}

// Whether the family's refresh knows the code: the inventory every code, the
// worn places equipment, the belt potions and combat consumables.
bool family_shows(SlotFamily f, double code) {
  // Empty has to pass in every family, or a slot could not go back to its empty look after its
  // item has left.
  if (code == item::kNone) return true;
  const ItemRow* r = find_item(code);
  if (!r) return false;
  switch (f) {
    case SlotFamily::Inventory: return true;
    case SlotFamily::Equipment: return r->kind == ItemKind::Equipment;
    case SlotFamily::Belt: return r->kind == ItemKind::Potion || r->kind == ItemKind::Consumable;
  }
  return false;
}

class ItemSlot : public eng::Instance, public FamilySlot {
 public:
  double a = 0;
  double item = 0;  // the code it shows
  double held = 0;  // 1 from a press on a worn place until the pointer is up
  void fields(eng::FieldVisitor& v) override {
    v.field("a", a);
    v.field("item", item);
    v.field("held", held);
  }

  void on_create(eng::Runtime&) override { a = row().a; }
  void on_step(eng::Runtime& rt) override {
    // Until the pointer is up, held blocks further presses, so a worn place opens one window per
    // touch.
    if (!rt.pointer().down) held = 0;
  }
  // A worn piece's window opens while the finger is still down, once a press.
  void on_press(eng::Runtime& rt) override {
    if (row().family != SlotFamily::Equipment || held == 1) return;
    held = 1;
    open(rt, "o_eq_item_draw");
  }
  void on_release(eng::Runtime& rt) override {
    switch (row().family) {
      case SlotFamily::Equipment: return;
      // Codes below 100 get the window for pieces, the others the one for consumables and quest
      // items. An empty place comes through here too, and open turns it away.
      case SlotFamily::Inventory: open(rt, item < 100 ? "o_inv_item_draw" : "o_inv_cons_draw"); return;
      case SlotFamily::Belt: open(rt, "o_eq_cons_draw"); return;
    }
  }

  // scr_invslot_trans1, scr_eqslot_trans1, scr_beltslot_trans1: the code of
  // its place, the belt's twins shown and handed on as their base codes.
  void refresh(eng::Runtime& rt) override {
    const GameState& g = G(rt);
    const int i = row().a;
    double code = 0;
    switch (row().family) {
      case SlotFamily::Equipment: code = g.eq_slot[i]; break;
      case SlotFamily::Inventory: code = g.inv_slot[i]; break;
      case SlotFamily::Belt: code = g.belt_slot[i]; break;
    }
    // A code the family does not show leaves item and sprite as they were, so the slot keeps its
    // last content. The test sees the raw code, before a belt twin is turned into its base.
    if (!family_shows(row().family, code)) return;
    if (row().family == SlotFamily::Belt) code = twin_base(code);
    item = code;
    sprite = rt.assets().sprite(item_icon(code));
  }

 private:
  const SlotRow& row() const { return type().row_as<SlotRow>(); }
  void open(eng::Runtime& rt, const char* window) {
    // Before :: the name finds the namespace, not the field item. An empty slot gives no click and
    // opens nothing.
    if (item == item::kNone) return;
    rt.play_sound("snd_click_2");
    open_item_window(rt, window, x, y, item, a);
  }
};

// The hero, his name and his attributes, drawn from the globals every frame.
class StatsPanel : public eng::Instance {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    const GameState& g = G(rt);
    rt.draw_sprite("spr_player_frame", 0, 180, 416);
    rt.draw_sprite("spr_Player", 0, 180, 416);
    if (const std::string* name = chosen_profile_name(g)) draw_name(rt, "font_msg_2", 180, 380, *name, kGreen, 300);
    draw_centred(rt, "font_msg_2", 180, 452, "Level " + whole_text(g.level), kGreen);
    draw_centred(rt, "font_msg_2", 180, 475, "Hit Points : " + whole_text(g.cur_hp) + " / " + whole_text(g.max_hp),
                 kRed);
    draw_centred(rt, "font_msg_2", 180, 500, "Attack : " + whole_text(g.main_att), kOrange);
    draw_centred(rt, "font_msg_2", 180, 525, "Defence : " + whole_text(g.main_def), kSilver);
    draw_centred(rt, "font_msg_2", 180, 550, "Magic : " + whole_text(g.main_mag), kTeal);
    draw_centred(rt, "font_msg_2", 285, 600, "Luxury : " + whole_text(g.luxury), kYellow);
  }
};

template <size_t N>
void make_slots(eng::Runtime& rt, const SlotRow (&rows)[N]) {
  for (const SlotRow& r : rows) rt.create(slot_name(r), r.x, r.y);
}

}  // namespace

void build_slot_grid(eng::Runtime& rt) {
  make_slots(rt, kEqSlots);
  make_slots(rt, kInvSlots);
  make_slots(rt, kBeltSlots);
  // The slots must exist by now: refresh_slots finds them among the live instances, and a slot
  // made later would stay at code 0 until the next refresh.
  refresh_slots(rt, SlotFamily::Inventory);
  refresh_slots(rt, SlotFamily::Equipment);
  refresh_slots(rt, SlotFamily::Belt);
}

void register_slot_grid(eng::Registry& reg) {
  for (SlotFamily f : {SlotFamily::Equipment, SlotFamily::Inventory, SlotFamily::Belt}) reg.group(family_parent(f));
  // The spans and the loop's reference copy no rows, so &r points into the constant tables and
  // stays valid after registration.
  for (std::span<const SlotRow> rows : {std::span<const SlotRow>(kEqSlots), std::span<const SlotRow>(kInvSlots),
                                        std::span<const SlotRow>(kBeltSlots)})
    for (const SlotRow& r : rows)
      reg.object<ItemSlot>(slot_name(r))
          .parent(family_parent(r.family))
          .sprite("spr_empty_slot")
          .mask("spr_empty_slot")
          .depth(50)
          .row(&r);
  reg.object<eng::PlainInstance>("o_equip_draws").sprite("spr_eq_frame").depth(100);
  reg.object<StatsPanel>("o_eq_stats_draw");
}

}  // namespace game
