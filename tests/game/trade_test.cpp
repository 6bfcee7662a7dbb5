// The trade room: a trader's four items for luxury, and the two notices that
// explain a refused purchase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/item_catalogue.hpp"
#include "game/items/trade_room.hpp"
#include "support/game_session.hpp"

namespace {

using testing_support::GameTest;
namespace item = game::item;

class Trade : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    new_game();
  }
  void enter(double trader) {
    game::open_trade_room(rt(), trader);
    run("wait 3");  // the room, its trader's row, the row drawn
    ASSERT_EQ(rt().room(), "Trade_Room");
  }
  // Taps the n-th item of the row (1 to 4) and the card's Buy.
  void buy(int n) {
    run("tapobj o_trader_slot " + std::to_string(n) + "\nwait 1\ntapobj o_trade_butt\nwait 1");
  }
};

TEST_F(Trade, TheRoomShowsTheTradersTitleItemsPricesAndLuxury) {
  g().luxury = 20;
  enter(1);
  EXPECT_FALSE(player()->visible);
  EXPECT_EQ(g().roomid, "L_1");
  for (const char* t : {"Shimal's Gate Storehouse", "Luxury : 20", "20", "25", "12"}) EXPECT_TRUE(drawn_text(t)) << t;
  const std::vector<double> items = {item::kDagger, item::kLeatherStripes, item::kCrystalWand, item::kHealingPotion};
  const double xs[] = {56, 128, 200, 272};
  for (int i = 0; i < 4; ++i) {
    eng::Instance* s = rt().find("o_trader_slot", i);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->x, xs[i]);
    EXPECT_EQ(s->y, 440);
    EXPECT_EQ(drv().value("object.o_trader_slot." + std::to_string(i + 1) + ".item"), items[i]);
  }
  for (const char* icon : {"spr_dagger_1", "spr_leather_1", "spr_wand_1", "spr_healing_pot1", "spr_eq_frame"})
    EXPECT_TRUE(drawn_sprite(icon)) << icon;
  EXPECT_TRUE(rt().exists("o_inv_slot_0"));  // the grid, as in the equipment room
  run("tapobj o_trader_slot 3\nwait 1");
  EXPECT_TRUE(drawn_text("Crystal Wand"));
  EXPECT_TRUE(drawn_text("Buy#( 25 luxury )"));
  EXPECT_TRUE(drawn_text("Luxury : 20"));  // the card's own, with the handler asleep
  run("tapobj o_trade_back\nwait 1");
  EXPECT_FALSE(rt().exists("o_trade_item_draw"));
  EXPECT_EQ(g().luxury, 20);
  audio().clear_log();
  run("tapobj o_butt_trade_back\nwait 1");
  EXPECT_TRUE(played("snd_door_closed"));
  EXPECT_EQ(rt().room(), "L_1");
  EXPECT_TRUE(player()->visible);
}

TEST_F(Trade, APurchaseIsPaidWhenItSettlesAndEveryRefusalIsExplained) {
  const struct Case {
    const char* what;
    double trader;
    double luxury;
    std::array<double, 15> inv;
    std::vector<int> buys;  // places in the row, one after the other
    double luxury_after;
    std::array<double, 15> inv_after;
    const char* notice;  // or nullptr
  } cases[] = {
      {"the exact price leaves nothing", 1, 20, {}, {1}, 0, {item::kDagger}, nullptr},
      {"one luxury short", 1, 19, {}, {1}, 19, {}, "Not enough Luxury!"},
      {"a full inventory, whatever the luxury", 1, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {4}, 3,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, "Inventory is full!"},
      {"the same item twice, paid twice", 2, 120, {0, 7}, {1, 1}, 20, {item::kBlade, 7, item::kBlade}, nullptr},
      {"the jungle trader's Vigor Potion keeps its own code", 8, 30, {}, {1}, 5, {item::kVigorPotionTwin}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt().activate_all();
    run("goto L_1\nwait 1");
    g().luxury = c.luxury;
    g().inv_slot = c.inv;
    enter(c.trader);
    for (int n : c.buys) buy(n);
    EXPECT_EQ(g().luxury, c.luxury_after);
    EXPECT_EQ(g().inv_slot, c.inv_after);
    for (int i = 0; i < 15; ++i)
      EXPECT_EQ(drv().value("object.o_inv_slot_" + std::to_string(i) + ".item"), c.inv_after[i]);
    if (c.notice) {
      run("wait 1");  // a purchase refused as it settles explains a frame later
      EXPECT_TRUE(drawn_text(c.notice));
      EXPECT_FALSE(rt().exists("o_trader_slot"));  // asleep under it
      const nlohmann::json before = drv().dump()["globals"];
      run("tap 180 150\nwait 1");
      EXPECT_EQ(drv().dump()["globals"], before);
    }
    EXPECT_EQ(count_all("o_trade_item_draw") + count_all("o_trade_butt") + count_all("o_trade_back"), 0u);
    EXPECT_EQ(count_all("o_inv_full_msg") + count_all("o_not_lux_msg"), 0u);
    EXPECT_EQ(rt().count("o_trader_slot"), 4u);  // stock never runs out
    EXPECT_GE(g().luxury, 0);
  }
}

TEST_F(Trade, ATraderOutsideOneToNineShowsNothingAndTheRoomStillReturns) {
  for (double trader : {0.0, 10.0}) {
    SCOPED_TRACE(trader);
    enter(trader);
    run("wait 1");
    EXPECT_FALSE(rt().exists("o_trader_slot"));
    EXPECT_TRUE(drawn_text("Luxury : 0"));
    EXPECT_EQ(rt().draw_list().texts.size(), 2u);  // the luxury and the way back
    run("tapobj o_butt_trade_back\nwait 1");
    EXPECT_EQ(rt().room(), "L_1");
    EXPECT_TRUE(player()->visible);
  }
}

// The driver's hooks reach the room as a shop will.
TEST_F(Trade, TheDriverHooksOpenTheRoomAsAShopWould) {
  run("set globals.trader 8\nset globals.roomid L_1\nset globals.luxury 12\ngoto Trade_Room\nwait 2");
  EXPECT_TRUE(drawn_text("Silva the Alchemist"));
  run("tapobj o_trader_slot 2\nwait 1\ntapobj o_trade_butt\nwait 1");
  EXPECT_EQ(g().inv_slot[0], item::kScrollOfGuardianTwin);
  EXPECT_EQ(g().luxury, 0);
}

}  // namespace
