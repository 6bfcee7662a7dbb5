/*
 * Opens the trade room for a numbered trader and fills it with his four goods. open_trade_room
 * leaves the number in the globals and changes room; the handler made there reads it back one
 * frame later, looks up the trader's row and creates a slot for each good. A slot takes its price
 * from the catalogue, draws icon and price, and on a tap passes code and price to the trade card.
 */
#include "game/items/trade_room.hpp"

#include <array>

#include "game/core/game_state.hpp"
#include "game/core/reach.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"
#include "game/items/item_catalogue.hpp"
#include "game/items/item_windows.hpp"

namespace game {
namespace {

struct TraderRow {
  const char* title;
  std::array<int, 4> items;  // left to right
};

using namespace item;
// By trader number, 1 to 9.
const TraderRow kTraders[9] = {
    {"Shimal's Gate Storehouse", {kDagger, kLeatherStripes, kCrystalWand, kHealingPotion}},
    {"Shimalian Shop", {kBlade, kIronPad, kSpikes, kWizardCloak}},
    {"Shimalian Alchemy Shop", {kHealingPotion, kVigorPotion, kScrollOfProtection, kDwarvenRune}},
    {"Miaron's Storehouse", {kSpikes, kBlade, kIronPad, kWizardCloak}},
    {"Miaronian Blacksmith", {kElvenBlade, kWarriorsGlove, kDwarvenSpikes, kRingOfTowers}},
    {"Miaronian Alchemist", {kVigorPotion, kScrollOfGuardian, kDwarvenRune, kElvenRune}},
    {"Miaronian Alchemist", {kHealingPotion, kScrollOfProtection, kFlashPowder, kSmokePowder}},
    {"Silva the Alchemist", {kVigorPotionTwin, kScrollOfGuardianTwin, kSmokePowder, kFlashPowderTwin}},
    {"Miarionian Quartermaster", {kDwarvenSpikes, kRingOfTowers, kKnightsPad, kZaarmianGem}},
};

// Trader 1 is row 0 and trader 9 is row 8. A number outside that range gives null, and the room
// then has no goods and no title.
const TraderRow* trader_row(double trader) {
  int t = 0;
  return whole_in(trader, 1, 9, &t) ? &kTraders[t - 1] : nullptr;
}

// The price of a code at a trader; 0 for a code no trader prices.
double price_of(double code) {
  const ItemRow* r = find_item(code);
  return r ? r->price : 0;
}

class TraderSlot : public eng::Instance {
 public:
  double item = 0, value = 0;
  double draw = 0;  // 1 from the frame after it was made
  void fields(eng::FieldVisitor& v) override {
    v.field("item", item);
    v.field("value", value);
    v.field("draw", draw);
  }

  void on_create(eng::Runtime&) override {
    // The price is fixed here from item, so item has to be set before this event runs; the handler
    // sets it in the callback it passes to create_as.
    value = price_of(item);
    draw = 0;
    set_alarm(0, 1);
  }
  void on_alarm(eng::Runtime&, int) override { draw = 1; }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    if (draw != 1) return;
    // scr_trader_draws: the icon, and the price it is sold for.
    const ItemRow* r = find_item(item);
    if (!r || r->price <= 0) return;
    rt.draw_sprite(r->icon, 0, x, y);
    draw_centred(rt, "font_msg_3", x + 16, y + 42, whole_text(value), kYellow);
  }
  void on_release(eng::Runtime& rt) override { open_item_window(rt, "o_trade_item_draw", x, y, item, 0, value); }
};


class TraderHandler : public eng::Instance {
 public:
  double draw = 0;  // 1 from the frame after it was made
  void fields(eng::FieldVisitor& v) override { v.field("draw", draw); }

  void on_create(eng::Runtime&) override {
    draw = 0;
    set_alarm(0, 1);
  }
  void on_alarm(eng::Runtime& rt, int) override {
    draw = 1;
    const TraderRow* t = trader_row(G(rt).trader);
    if (!t) return;
    // 72 pixels apart, in the order of the row's items: the third good, items[2], stands at x 200.
    const double xs[4] = {56, 128, 200, 272};
    for (int i = 0; i < 4; ++i)
      rt.create_as<TraderSlot>("o_trader_slot", xs[i], 440, [&](TraderSlot& s) { s.item = t->items[i]; });
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    if (draw != 1) return;
    draw_centred(rt, "font_msg_2", 285, 600, "Luxury : " + whole_text(G(rt).luxury), kYellow);
    if (const TraderRow* t = trader_row(G(rt).trader)) draw_centred(rt, "font_msg_2", 180, 396, t->title, kYellow);
  }
};

}  // namespace

void open_trade_room(eng::Runtime& rt, double trader) {
  GameState& g = G(rt);
  // The handler picks its row by this number, so it is set before the room changes; roomid
  // likewise has to be read while the old room is still the current one.
  g.trader = trader;
  g.roomid = rt.room();
  rt.activate_all();
  if (eng::Instance* h = hero(rt)) h->visible = false;
  rt.goto_room("Trade_Room");
}

void register_trade_room(eng::Registry& reg) {
  reg.object<TraderHandler>("o_trader_handler");
  // No sprite is set, as on_draw paints the icon itself; the mask gives the tap its area.
  reg.object<TraderSlot>("o_trader_slot").mask("spr_empty_slot").depth(-10);
}

}  // namespace game
