// Gates, the switch, the lever, the statues and the locked doors.
#include <gtest/gtest.h>

#include "game/items/item_catalogue.hpp"
#include "map_sandbox.hpp"
#include "support/own_field.hpp"
#include "support/saved_bytes.hpp"

namespace {

namespace item = game::item;
using testing_support::MapSandbox;
using testing_support::own_fields;
using testing_support::SavedField;

class GatesAndLocks : public MapSandbox {};

TEST_F(GatesAndLocks, TheSwitchUnderTheBonesOpensEveryGateOfTheRoomOnce) {
  sandbox();
  put("o_gate_1", 6, 4);
  put("o_gate_1", 10, 16);  // far away
  put("o_switch_1", 2, 8);
  // A gate blocks the pad and explains itself to a hero diagonally next to it.
  stand(5, 4);
  run("tapobj o_butt_right");
  EXPECT_EQ(player()->x, 5 * 32 + 16);
  stand(5, 5);
  centre_tap();
  ASSERT_TRUE(rt().exists("o_draw_gate_1"));
  EXPECT_EQ(g().cyrcle_checking, 0);
  run("wait 1");
  EXPECT_TRUE(drawn_text(
      "This gate is closed and has no lock! Maybe there is a hidden mechanism inside this room that can open it..."));
  EXPECT_FALSE(player()->active());
  run("tap 180 150\nwait 1");  // too early: taps count from 5 frames on
  EXPECT_TRUE(rt().exists("o_draw_gate_1"));
  run("wait 3\ntap 180 150\nwait 1");
  EXPECT_FALSE(rt().exists("o_draw_gate_1"));
  EXPECT_EQ(count_all("o_gate_1"), 2u);
  // Two tiles away the gate says nothing.
  stand(4, 4);
  centre_tap();
  EXPECT_FALSE(rt().exists("o_draw_gate_1"));
  run("wait 10");

  // Beside the switch, not on it: nothing; a step onto it within the
  // pulse's ten frames finds it.
  stand(3, 8);
  audio().clear_log();
  centre_tap();
  EXPECT_FALSE(rt().exists("o_switch_1_draw"));
  run("tapobj o_butt_left");
  ASSERT_TRUE(rt().exists("o_switch_1_draw"));
  EXPECT_TRUE(played("snd_click_1"));
  run("wait 1");
  EXPECT_TRUE(drawn_text("Bellow the pile of bones you see a strange tile..."));
  run("wait 5\ntap 180 150\nwait 1");
  EXPECT_EQ(count_all("o_switch_1_draw") + count_all("o_gate_1"), 0u);
  EXPECT_TRUE(player()->active());
  // Used once, it never answers again.
  audio().clear_log();
  run("wait 10");
  centre_tap();
  EXPECT_FALSE(rt().exists("o_switch_1_draw"));
  EXPECT_FALSE(played("snd_click_1"));
}

TEST_F(GatesAndLocks, TheSmallMessagesKeepWhetherTheyCountAsAAndOlderSavesOfThemStillLoad) {
  for (const char* message : {"o_draw_gate_1", "o_switch_1_draw"}) {
    SCOPED_TRACE(message);
    sandbox();
    eng::Instance& m = rt().create(message, 64, 64);
    EXPECT_EQ(own_fields(m), (nlohmann::json{{"a", 0}}));
    run("wait 4");
    EXPECT_EQ(own_fields(m), (nlohmann::json{{"a", 0}}));
    run("wait 1");
    EXPECT_EQ(own_fields(m), (nlohmann::json{{"a", 1}}));
    // Saved by an earlier version: counting under `help`, with the camera
    // and the (no) buttons of the window kit.
    const eng::ViewInfo cam = rt().view(1);
    const std::vector<SavedField> before{{"xx", cam.x},
                                         {"yy", cam.y},
                                         {"help", 1.0},
                                         {"buttons", std::vector<double>{}},
                                         {"behind", int64_t{0}}};
    const std::string old =
        testing_support::with_own_fields(rt().encode_snapshot(), message, m.id(), {{"a", 1.0}}, before);
    ASSERT_FALSE(old.empty());
    std::string err;
    ASSERT_TRUE(rt().decode_and_queue_snapshot(old, &err)) << err;
    run("wait 1");
    ASSERT_TRUE(rt().exists(message));
    EXPECT_EQ(own_fields(*any(message)), (nlohmann::json{{"a", 1}}));
    run("tap 180 150\nwait 1");
    EXPECT_FALSE(rt().exists(message));
    EXPECT_TRUE(player()->active());
  }
}

TEST_F(GatesAndLocks, TheLeverOpensTheGatesForGoodAndTheStatuesOnlySpeak) {
  sandbox();
  put("o_gate_1", 12, 16);
  put("o_lever_lt", 3, 10);
  put("o_chaos_statue1", 7, 10);
  put("o_chaos_statue_2", 11, 10);
  // Diagonally next to the lever: out of reach.
  stand(4, 11);
  centre_tap();
  EXPECT_FALSE(rt().exists("o_lever_lt_msg"));
  EXPECT_FALSE(drawn_sprite("spr_qmark_icon"));
  run("wait 10");
  // Beside it: the question mark, and the tap opens its message. It stands
  // in the way like a wall.
  stand(4, 10);
  EXPECT_TRUE(drawn_sprite("spr_qmark_icon"));
  run("tapobj o_butt_left\nwait 1");
  EXPECT_EQ(player()->x, 4 * 32 + 16);
  audio().clear_log();
  centre_tap();
  ASSERT_TRUE(rt().exists("o_lever_lt_msg"));
  EXPECT_TRUE(played("snd_click_1"));
  run("wait 1");
  EXPECT_TRUE(drawn_text("You hear the sound of irons moving from the distance..."));
  EXPECT_TRUE(drawn_text("TAP TO CLOSE"));
  run("tap 180 150\nwait 1");
  EXPECT_EQ(count_all("o_lever_lt_msg") + count_all("o_lever_lt") + count_all("o_gate_1"), 0u);
  ASSERT_TRUE(rt().exists("o_lever_lt_2"));
  EXPECT_EQ(any("o_lever_lt_2")->x, 3 * 32);
  centre_tap();  // a pulled lever is only a picture
  EXPECT_EQ(count_all("o_lever_lt_msg"), 0u);
  run("wait 10");

  for (int c : {7, 11}) {
    SCOPED_TRACE(c);
    stand(c, 11);  // below the statue
    centre_tap();
    ASSERT_TRUE(rt().exists("o_statue_msg"));
    run("wait 1");
    EXPECT_TRUE(drawn_text("A statue that represents a Chaos Lord! It is seems new crafted."));
    run("tap 180 150\nwait 1");
    EXPECT_FALSE(rt().exists("o_statue_msg"));
  }
  EXPECT_EQ(count_all("o_chaos_statue1") + count_all("o_chaos_statue_2"), 2u);
}

TEST_F(GatesAndLocks, ALockOpensOnlyWithItsKeyAndLeavesItsPassageForAFreshTap) {
  struct Case {
    const char* lock;
    const char* window;
    double key;
    const char* title;
    const char* locked;
    const char* unlocked;
    const char* passage;
    const char* leads_to;
  } cases[] = {
      {"o_entrance_l3_l5_lcked", "o_ratcave_quest", 201, "Rat Cave", "The door to Rat Cave is locked...",
       "You unlocked the door with the Rat Key...", "o_entrance_l3_l5_open", "L_5"},
      {"o_ent_Hil_Tow_lcked", "o_liz_quest", 206, "Occupied Tower", "The door to Occupied Tower is locked...",
       "You unlocked the door with the Tower Key...", "o_ent_Hill_Tow_open", "L_LT_1"},
      {"o_jung_lair_lcked", "o_lair_locked_txt", 207, "Ealeth's Hideout",
       "The door is locked with a strange magical mechanism...", "You unlocked the door with the Chaos Key...",
       "o_trav_j1_hide", "L_jungle_lair"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lock);
    sandbox();
    put(c.lock, 5, 5);
    g().inv_slot.fill(0);
    g().inv_slot[0] = c.key == item::kRatKey ? item::kTowerKey : item::kRatKey;  // another lock's key
    // Beside it: nothing.
    stand(5, 6);
    centre_tap();
    EXPECT_FALSE(rt().exists(c.window));
    run("wait 10");
    // On it, without the key: the window says so and closing leaves the lock.
    stand(5, 5);
    centre_tap();
    ASSERT_TRUE(rt().exists(c.window));
    run("wait 1");
    EXPECT_TRUE(drawn_text(c.title));
    EXPECT_TRUE(drawn_text(c.locked));
    run("tap 180 150\nwait 1");
    EXPECT_FALSE(rt().exists(c.window));
    EXPECT_TRUE(rt().exists(c.lock));
    // With the key, twice: both are spent, the passage stands in the lock's
    // place, and the closing tap itself moves nobody.
    g().inv_slot[3] = c.key;
    g().inv_slot[14] = c.key;
    run("wait 10");
    centre_tap();
    run("wait 1");
    EXPECT_TRUE(drawn_text(c.unlocked));
    run("tap 180 150\nwait 2");
    EXPECT_EQ(count_all(c.lock) + count_all(c.window), 0u);
    ASSERT_TRUE(rt().exists(c.passage));
    EXPECT_EQ(any(c.passage)->x, 5 * 32);
    EXPECT_EQ(any(c.passage)->y, 5 * 32);
    EXPECT_EQ(g().inv_slot[3] + g().inv_slot[14], 0);
    EXPECT_NE(g().inv_slot[0], 0);  // the other key stays
    EXPECT_EQ(rt().room(), "L_9_cave1");
    centre_tap();
    EXPECT_EQ(rt().room(), c.leads_to);
  }
}

TEST_F(GatesAndLocks, WhatTheHeroChangedStaysSoAcrossRoomsAndInASavedGame) {
  sandbox();
  put("o_gate_1", 9, 9);
  put("o_switch_1", 4, 4);
  put("o_entrance_l3_l5_lcked", 6, 4);
  put("o_fskull", 4, 11);  // a shooter waiting out its pause
  stand(4, 8);             // in its range
  run("wait 3");
  stand(4, 4);
  centre_tap();
  run("wait 5\ntap 180 150\nwait 1");
  ASSERT_EQ(count_all("o_gate_1"), 0u);
  g().inv_slot[0] = item::kRatKey;
  stand(6, 4);
  centre_tap();
  run("wait 1\ntap 180 150\nwait 1");
  ASSERT_TRUE(rt().exists("o_entrance_l3_l5_open"));
  const double pause_left = any("o_fskull")->alarm(0);
  ASSERT_GT(pause_left, 0);

  const std::string saved = rt().encode_snapshot();
  sandbox("L_10_cave2");
  rt().goto_room("L_9_cave1");
  run("wait 1");
  EXPECT_EQ(count_all("o_gate_1") + count_all("o_entrance_l3_l5_lcked"), 0u);
  EXPECT_EQ(field("o_switch_1", "a"), 1);
  std::string err;
  ASSERT_TRUE(rt().decode_and_queue_snapshot(saved, &err)) << err;
  run("wait 1");
  EXPECT_EQ(count_all("o_gate_1") + count_all("o_entrance_l3_l5_lcked"), 0u);
  EXPECT_EQ(field("o_switch_1", "a"), 1);
  EXPECT_TRUE(rt().exists("o_entrance_l3_l5_open"));
  EXPECT_EQ(field("o_fskull", "shoot"), 0);
  EXPECT_EQ(any("o_fskull")->alarm(0), pause_left);  // the load replaced the world at the frame's end
}

}  // namespace
