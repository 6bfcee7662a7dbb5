// The shop doors and their trade room, and Loovir the alchemist's quests.
#include <gtest/gtest.h>

#include "game/items/item_catalogue.hpp"
#include "map_sandbox.hpp"
#include "support/quest_states.hpp"

namespace {

namespace item = game::item;
namespace quest = game::quest;
using namespace quest;
using testing_support::holds;
using testing_support::MapSandbox;

// The tests feed short scripts to run() and then check the saved state in g(), the audio log, the
// drawn texts and the objects left in the room. A visit goes from open_door through a tap on one
// of the window's buttons to either a closed window or Trade_Room and back. The plain shops share
// one table of cases; the Alchemist fixture adds quest states and luxury, on which its buttons and
// pages depend. The rows of a table run in one game, so each row has to close its window before
// the next door is opened.
class Shops : public MapSandbox {};

TEST_F(Shops, TradeOpensTheTradersRoomAndComesBackToTheSameTileWithTheWorldRunning) {
  struct Case {
    double trader;
    const char* room;
    const char* door;
    const char* window;
    const char* trade;
    const char* back;
    const char* title;
  } cases[] = {
      {1, "L_3", "o_shop_1", "o_shop1_talk", "o_shop1_butt", "o_shop1_bbutt", "Shimal's Gate Merchant"},
      {2, "L_6_Shimal", "o_shop_2", "o_shop_2_talk", "o_shop2_butt", "o_shop2_bbutt", "Shimalian Shopkeeper"},
      {4, "L_13_Miaron", "o_shop_m1", "o_shop_m1talk", "o_shop_m1butt", "o_shop_m1bk", "Miaronian Shopkeeper"},
      {5, "L_13_Miaron", "o_shop_m2", "o_shop_m2talk", "o_shop_m2butt", "o_shop_m2bk", "Miaronian Blacksmith"},
      {6, "L_13_Miaron", "o_shop_m3", "o_shop_m3talk", "o_shop_m3butt", "o_shop_m3bk", "Miaronian Alcemist"},
      {7, "L_13_Miaron", "o_shop_m4", "o_shop_m4talk", "o_shop_m4butt", "o_shop_m4bk", "Vram, the Powder Master"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.door);
    open_door(c.room, c.door);
    ASSERT_TRUE(rt().exists(c.window));
    EXPECT_TRUE(played("snd_door_open"));
    EXPECT_FALSE(player()->active());
    EXPECT_TRUE(drawn_text(c.title));
    EXPECT_TRUE(drawn_text("Trade"));
    EXPECT_TRUE(drawn_text("Back"));
    EXPECT_EQ(button_y(c.trade), 416);
    EXPECT_EQ(button_y(c.back), 512);
    // Taken while the window is open, so that the return from Trade_Room can be held against the
    // very tile the hero left.
    const double x = player()->x, y = player()->y;
    // The greeting is not in the table. It is the first drawn text that is neither the title nor
    // one of the two captions, and it is looked for again in the window opened after the trade.
    const std::string greeting = [&] {
      for (const auto& t : rt().draw_list().texts)
        if (t != c.title && t != "Trade" && t != "Back") return t;
      return std::string();
    }();

    // Back: closed, the world running, the trader as it was.
    g().trader = 9;
    // No row has trader 9, so a Back that wrote the trader would show in the check below.
    run(std::string("tapobj ") + c.back + "\nwait 1");
    // The counts are unsigned, so a sum of 0 means that the window and both its buttons are gone.
    EXPECT_EQ(count_all(c.window) + count_all(c.trade) + count_all(c.back), 0u);
    EXPECT_TRUE(played("snd_door_closed"));
    EXPECT_TRUE(player()->active());
    EXPECT_EQ(g().trader, 9);

    // Trade: the trader set, the world released and the room left in one tap.
    run("wait 10");
    // The hero still stands at the door, so a tap in the centre opens its window again without
    // open_door.
    centre_tap();
    run("wait 1");
    // Cleared so that the click checked below can only come from the tap on Trade.
    audio().clear_log();
    // No wait follows this tap: the trader, the room id and the change of room must all be in
    // place as soon as it ends.
    run(std::string("tapobj ") + c.trade);
    EXPECT_TRUE(played("snd_click_2"));
    EXPECT_EQ(g().trader, c.trader);
    // roomid keeps the shop's room while the runtime is already in Trade_Room; it is the room the
    // way back ends in.
    EXPECT_EQ(g().roomid, c.room);
    ASSERT_EQ(rt().room(), "Trade_Room");
    EXPECT_FALSE(player()->visible);
    run("wait 1\ntapobj o_butt_trade_back\nwait 1");
    ASSERT_EQ(rt().room(), c.room);
    EXPECT_EQ(player()->x, x);
    EXPECT_EQ(player()->y, y);
    EXPECT_TRUE(player()->visible);
    EXPECT_TRUE(player()->active());
    EXPECT_EQ(count_all(c.window) + count_all(c.trade) + count_all(c.back), 0u);
    EXPECT_EQ(g().trader, c.trader);  // until the next Trade
    // A fresh window with the same greeting below the door.
    run("wait 10");
    centre_tap();
    run("wait 1");
    EXPECT_TRUE(rt().exists(c.window));
    EXPECT_TRUE(drawn_text(greeting));
    run(std::string("tapobj ") + c.back + "\nwait 10");
  }
}

class Alchemist : public Shops {
 protected:
  void open_shop() { open_door("L_6_Shimal", "o_shop_3"); }
  // Writes the states directly instead of playing up to them. Each State tells by itself which
  // quest it belongs to, so arguments in the wrong order would still compile. Call it before
  // open_shop, as the window chooses its buttons and pages when it opens.
  void set_quests(quest::State alchemist, quest::State mushroom, quest::State cure, double luxury) {
    quest::set(g(), alchemist);
    quest::set(g(), mushroom);
    quest::set(g(), cure);
    g().luxury = luxury;
  }
  int pages_drawn() { return times_drawn("spr_msg_fr_lrg"); }
};

TEST_F(Alchemist, TheButtonsAndPagesFollowTheQuestsAsTheShopOpens) {
  // In these rows the quest button is there while the alchemist's quest is kSeeking or the cure's
  // is kBringingPayment. Luxury matters just for the second: 50 gives "Quest" and 49 "Not
  // Enough#Luxury!", while kSeeking alone gives "Quest" even with 0.
  struct Case {
    quest::State alchemist, mushrooms, cure;
    double luxury;
    bool quest;           // the quest button, and Back at 576
    const char* caption;  // of the quest button
    int pages;            // frames drawn
    const char* page;     // part of the page drawn last
  } cases[] = {
      // Before the guard captain sends the hero.
      {alchemist::kNotStarted, mushroom::kNotStarted, restoring_past::kNotStarted, 0, false, nullptr, 0, nullptr},
      {alchemist::kSeeking, mushroom::kNotStarted, restoring_past::kNotStarted, 0, true, "Quest", 1, "I am Loovir"},
      {alchemist::kTaskTold, mushroom::kNotStarted, restoring_past::kNotStarted, 0, false, nullptr, 1,
       "smells of magic"},
      {alchemist::kDone, mushroom::kSeeking, restoring_past::kNotStarted, 0, false, nullptr, 1, "promised reward"},
      {alchemist::kDone, mushroom::kFound, restoring_past::kBringingPayment, 50, true, "Quest", 1, "promised reward"},
      {alchemist::kDone, mushroom::kFound, restoring_past::kBringingPayment, 49, true, "Not Enough#Luxury!", 1,
       "promised reward"},
      // The mushroom found first.
      {alchemist::kSeeking, mushroom::kFound, restoring_past::kBringingPayment, 60, true, "Quest", 2,
       "promised reward"},
      {alchemist::kDone, mushroom::kFound, restoring_past::kMemoryRestored, 0, false, nullptr, 1, "caravan guard"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.alchemist.value() << " " << c.mushrooms.value() << " " << c.cure.value() << " "
                                    << c.luxury);
    set_quests(c.alchemist, c.mushrooms, c.cure, c.luxury);
    open_shop();
    ASSERT_TRUE(rt().exists("o_shop_3_talk"));
    EXPECT_EQ(button_y("o_shop3_butt"), 416);
    EXPECT_EQ(rt().exists("o_alc_mqbutt"), c.quest);
    // The quest button at 496 would crowd a Back at 512, so Back moves down to 576, 80 below it,
    // just as the quest button is 80 below Trade at 416.
    EXPECT_EQ(button_y("o_shop3_bbutt"), c.quest ? 576 : 512);
    if (c.quest) {
      EXPECT_EQ(button_y("o_alc_mqbutt"), 496);
      EXPECT_TRUE(drawn_text(c.caption));
    }
    EXPECT_EQ(pages_drawn(), c.pages);
    // A null page marks the row that draws none. Of two pages, the text of the last is checked and
    // the other is known by the count alone.
    if (c.page) {
      EXPECT_TRUE(drawn_text_containing(c.page));
    }
    // The name comes with a page: in the first row the window has its buttons but no name.
    EXPECT_EQ(drawn_text("Loovir, the Alchemist"), c.pages > 0);
    // Back can move the quests on, as it does from kTaskTold, but set_quests overwrites all three
    // before the next row opens the door.
    run("tapobj o_shop3_bbutt\nwait 70");
  }
}

// The quest tap moves the alchemist from kSeeking to kTaskTold. Back then moves him to kDone and,
// in the same step, the mushroom from kNotStarted to kSeeking. Leaving by Trade must do neither,
// or the player would lose the rest of the talk.
TEST_F(Alchemist, TheDiagnosisIsSettledByBackEvenAfterATrade) {
  set_quests(alchemist::kSeeking, mushroom::kNotStarted, restoring_past::kNotStarted, 0);
  open_shop();
  run("tapobj o_alc_mqbutt\nwait 1");
  EXPECT_TRUE(holds(g(), alchemist::kTaskTold));
  EXPECT_EQ(g().quest_helper, 1);
  EXPECT_FALSE(rt().exists("o_alc_mqbutt"));
  EXPECT_TRUE(rt().exists("o_shop_3_talk"));  // open, with the diagnosis
  EXPECT_TRUE(drawn_text_containing("smells of magic"));
  // Trade leaves the diagnosis pending.
  run("tapobj o_shop3_butt");
  ASSERT_EQ(rt().room(), "Trade_Room");
  EXPECT_EQ(g().trader, 3);
  run("tapobj o_butt_trade_back\nwait 1");
  EXPECT_TRUE(holds(g(), alchemist::kTaskTold));
  EXPECT_TRUE(holds(g(), mushroom::kNotStarted));
  run("wait 70");
  open_shop();
  EXPECT_TRUE(drawn_text_containing("smells of magic"));
  EXPECT_FALSE(rt().exists("o_alc_mqbutt"));
  EXPECT_EQ(button_y("o_shop3_bbutt"), 512);
  run("tapobj o_shop3_bbutt\nwait 1");
  EXPECT_TRUE(holds(g(), alchemist::kDone));
  EXPECT_TRUE(holds(g(), mushroom::kSeeking));
  EXPECT_FALSE(rt().exists("o_shop_3_talk"));
  EXPECT_TRUE(player()->active());
}

TEST_F(Alchemist, TheCureCostsFiftyLuxuryAndTheMushroomsAndFourPagesSendTheHeroToMiaron) {
  set_quests(alchemist::kDone, mushroom::kFound, restoring_past::kBringingPayment, 50);
  // Mushrooms in two separate slots show that all of them are taken and not just the first one
  // found; the potion between them shows that other items stay.
  g().inv_slot.fill(0);
  g().inv_slot[2] = item::kVelvetMushroom;
  g().inv_slot[9] = item::kVelvetMushroom;
  g().inv_slot[5] = item::kHealingPotion;
  open_shop();
  run("tapobj o_alc_mqbutt\nwait 1");
  EXPECT_TRUE(holds(g(), restoring_past::kCureUnderWay));
  EXPECT_EQ(g().luxury, 0);
  // After the payment Trade is gone too, unlike after the diagnosis, so the hero cannot wander off
  // to Trade_Room before the pages are read.
  EXPECT_EQ(count_all("o_alc_mqbutt") + count_all("o_shop3_butt"), 0u);
  ASSERT_TRUE(rt().exists("o_shop3_bbutt"));  // Back alone
  EXPECT_TRUE(drawn_text_containing("Velvet Mushroom! Give it here"));
  run("tapobj o_shop3_bbutt");
  EXPECT_FALSE(rt().exists("o_shop_3_talk"));
  EXPECT_EQ(g().inv_slot[2] + g().inv_slot[9], 0);
  EXPECT_EQ(g().inv_slot[5], item::kHealingPotion);
  ASSERT_TRUE(rt().exists("o_rest_mem_msg"));
  EXPECT_FALSE(player()->active());
  const char* pages[] = {"o_rest_mem_msg", "o_rest_mem_msg2", "o_rest_mem_msg3", "o_rest_mem_msg4"};
  const char* parts[] = {"You drink the potion", "experienced mercenary", "Ratmen attacked", "Her name"};
  // Each tap closes one page and opens the next at once. The quest is checked before every tap, so
  // it has to stay kCureUnderWay until the fourth one.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(pages[i]);
    ASSERT_TRUE(rt().exists(pages[i]));
    run("wait 1");
    EXPECT_TRUE(drawn_text_containing(parts[i]));
    EXPECT_TRUE(drawn_text("TAP TO CLOSE"));
    EXPECT_TRUE(holds(g(), restoring_past::kCureUnderWay));
    run("tap 180 150");
  }
  EXPECT_EQ(count_all("o_rest_mem_msg4"), 0u);
  EXPECT_TRUE(holds(g(), restoring_past::kMemoryRestored));
  EXPECT_TRUE(holds(g(), to_miaron::kTravelling));
  EXPECT_TRUE(player()->active());
  EXPECT_TRUE(rt().exists("o_quest_updated"));  // once the map runs again
}

TEST_F(Alchemist, WithTooLittleLuxuryTheQuestButtonDoesNothingAndBackChangesNothing) {
  set_quests(alchemist::kDone, mushroom::kFound, restoring_past::kBringingPayment, 49);
  open_shop();
  run("tapobj o_alc_mqbutt\nwait 1");
  EXPECT_TRUE(holds(g(), restoring_past::kBringingPayment));
  EXPECT_EQ(g().luxury, 49);
  // The tap made no step, so the button stays; a tap that makes one removes it.
  EXPECT_TRUE(rt().exists("o_alc_mqbutt"));
  run("tapobj o_shop3_bbutt\nwait 1");
  EXPECT_FALSE(rt().exists("o_shop_3_talk"));
  EXPECT_FALSE(rt().exists("o_rest_mem_msg"));
  EXPECT_TRUE(holds(g(), alchemist::kDone));
  EXPECT_TRUE(holds(g(), mushroom::kFound));
  EXPECT_TRUE(holds(g(), restoring_past::kBringingPayment));
}

TEST_F(Alchemist, AMushroomFoundBeforeTheFirstVisitKeepsItsQuestDone) {
  // One tap makes both steps, and the Back that settles the diagnosis leaves
  // the mushroom's quest done instead of listing it again.
  set_quests(alchemist::kSeeking, mushroom::kFound, restoring_past::kBringingPayment, 60);
  open_shop();
  run("tapobj o_alc_mqbutt\nwait 1");
  EXPECT_TRUE(holds(g(), alchemist::kTaskTold));
  EXPECT_TRUE(holds(g(), restoring_past::kCureUnderWay));
  // 60 - 50 = 10: the cure is paid for, and the diagnosis made by the same tap is free.
  EXPECT_EQ(g().luxury, 10);
  run("tapobj o_shop3_bbutt\nwait 1");
  EXPECT_TRUE(holds(g(), alchemist::kDone));
  EXPECT_TRUE(holds(g(), mushroom::kFound));
  EXPECT_TRUE(rt().exists("o_rest_mem_msg"));  // the window closed all the same
  EXPECT_FALSE(rt().exists("o_shop_3_talk"));
  // One tap for each of the four pages, then time for the map to run before the door is used
  // again.
  run("tap 180 150\ntap 180 150\ntap 180 150\ntap 180 150\nwait 70");
  EXPECT_TRUE(holds(g(), restoring_past::kMemoryRestored));

  // Too little for the cure: the tap makes the first step only.
  set_quests(alchemist::kSeeking, mushroom::kFound, restoring_past::kBringingPayment, 10);
  open_shop();
  // The caption speaks of the cure alone; the diagnosis can still be had with the same button.
  EXPECT_TRUE(drawn_text("Not Enough#Luxury!"));
  run("tapobj o_alc_mqbutt\nwait 1");
  EXPECT_TRUE(holds(g(), alchemist::kTaskTold));
  EXPECT_TRUE(holds(g(), restoring_past::kBringingPayment));
  // With the diagnosis already given, the button would stay at this point. Here the tap did make a
  // step, so it goes although the cure is still unpaid.
  EXPECT_FALSE(rt().exists("o_alc_mqbutt"));
  run("tapobj o_shop3_bbutt\nwait 1");
  EXPECT_TRUE(holds(g(), alchemist::kDone));
  EXPECT_TRUE(holds(g(), mushroom::kFound));
  EXPECT_FALSE(rt().exists("o_rest_mem_msg"));
}

}  // namespace
