// A shop is a door whose window offers Trade and Back. Trade hands the shop's
// trader number to the trade room.
#include "game/world/shops.hpp"

#include "game/core/map_trigger.hpp"
#include "game/items/trade_room.hpp"

namespace game {
namespace {

// The strings tie the parts together: trade_object and back_object must be the names listed among
// the talk's buttons.
struct ShopRow {
  TriggerRow door;
  TalkRow talk;
  TradeRow trade;
  const char* trade_object;
  const char* back_object;
};

// Passes the button names both to the talk and to the row, so the two cannot differ. The greeting
// has no condition, and neither have Trade at 416 and Back at 512.
ShopRow shop(double trader, const char* door, const char* window, const char* trade, const char* back,
             const char* title, const char* greeting) {
  return ShopRow{{door, kDoor, window},
                 {title, {{nullptr, greeting}}, {{nullptr, trade, 416}, {nullptr, back, 512}}},
                 {trader},
                 trade,
                 back};
}

// Kept for the whole run because the registered types point into these rows. The first number is
// what the trade room receives.
const ShopRow kShops[] = {
    shop(1, "o_shop_1", "o_shop1_talk", "o_shop1_butt", "o_shop1_bbutt", "Shimal's Gate Merchant",
         "Welcome, traveller! I don't have much, but my basic equipment will keep you alive out there. Have a "
         "look."),
    shop(2, "o_shop_2", "o_shop_2_talk", "o_shop2_butt", "o_shop2_bbutt", "Shimalian Shopkeeper",
         "Welcome, adventurer! You will not find greater equipment than mine in the whole region."),
    shop(4, "o_shop_m1", "o_shop_m1talk", "o_shop_m1butt", "o_shop_m1bk", "Miaronian Shopkeeper",
         "Welcome, adventurer! Looking for equipment? You have come to the right place."),
    shop(5, "o_shop_m2", "o_shop_m2talk", "o_shop_m2butt", "o_shop_m2bk", "Miaronian Blacksmith",
         "What do you want? ...Fine. Look around. You won't find better equipment anywhere near here."),
    shop(6, "o_shop_m3", "o_shop_m3talk", "o_shop_m3butt", "o_shop_m3bk", "Miaronian Alcemist",
         "Potions, amulets and alchemical wonders, all at the best prices in Miaron! What can I do for you?"),
    shop(7, "o_shop_m4", "o_shop_m4talk", "o_shop_m4butt", "o_shop_m4bk", "Vram, the Powder Master",
         "Ah, a customer! Have you come for potions, or for the famous alchemical powders of my house?"),
};

}  // namespace

// The row belongs to the type, not to this button, so it stays readable after the window closes.
// The order matters: the window goes first, then the trade room is asked for, then the row's own
// step runs. The button removes itself last.
void TradeButton::on_release(eng::Runtime& rt) {
  const TradeRow& r = row();
  rt.play_sound("snd_click_2");
  close_window(rt);  // the map room is released, not left stopped
  open_trade_room(rt, r.trader);
  if (r.after) r.after(rt);
  rt.destroy(*this);
}

// Keeps the address of the row, so a caller must not pass a temporary.
eng::TypeBuilder register_trade(eng::Registry& reg, const char* object, const TradeRow& row) {
  return reg.object<TradeButton>(object).sprite("spr_empty_button").depth(-1100).row(&row);
}

// Back uses the shared plain row, as leaving a shop settles nothing.
void register_shops(eng::Registry& reg) {
  for (const ShopRow& s : kShops) {
    register_trigger(reg, s.door);
    register_talk_window(reg, s.door.window, s.talk);
    register_trade(reg, s.trade_object, s.trade);
    register_back(reg, s.back_object, kPlainBack);
  }
}

}  // namespace game
