// The border camp: Captain Vellios' briefing and the ending's offer, the
// quartermaster who serves once the captain has spoken, Silva who remembers
// the hero; and the lair whose first entry runs once.
#include <gtest/gtest.h>

#include "map_sandbox.hpp"
#include "support/quest_states.hpp"

namespace {

namespace quest = game::quest;
using testing_support::holds;
using testing_support::MapSandbox;

class JungleCamp : public MapSandbox {
 protected:
  // The hero beside the person (on a free tile that shares an edge), and a
  // centre tap; the sounds so far forgotten.
  void talk_to(const std::string& person, const std::string& room = "L_Jung_2") {
    run("wait 70");
    enter(room);
    const eng::Instance* p = rt().find(person);
    ASSERT_NE(p, nullptr) << person;
    const int c = static_cast<int>(p->x) / 32, r = static_cast<int>(p->y) / 32;
    const int sides[4][2] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}};
    for (auto& s : sides) {
      if (rt().at_point("o_b_parent", 32 * (c + s[0]) + 16, 32 * (r + s[1]) + 16)) continue;
      stand(c + s[0], r + s[1]);
      audio().clear_log();
      centre_tap();
      run("wait 1");
      return;
    }
    FAIL() << "no free tile beside " << person;
  }
  void tap_button(const std::string& button) { run("tapobj " + button + "\nwait 1"); }
  // Taps where the button stands, whether or not it counts the tap.
  void tap_place(const std::string& button) {
    double sx, sy;
    screen_point(*rt().find(button), sx, sy);
    run("tap " + std::to_string(static_cast<int>(sx)) + " " + std::to_string(static_cast<int>(sy)));
  }
};

TEST_F(JungleCamp, VelliosBriefsTheNewcomerPageByPageAndOpensTheWayDeeper) {
  quest::set(g(), quest::to_jungle::kTravelling);
  talk_to("o_npc_gcap_jungle");
  ASSERT_TRUE(rt().exists("o_gcap_jungle_talk"));
  EXPECT_TRUE(played("snd_click_2"));
  EXPECT_TRUE(drawn_text("Captain Vellios"));
  EXPECT_TRUE(drawn_text_containing("cursed ground"));
  EXPECT_EQ(button_y("o_m10_qbutt"), 416);
  EXPECT_EQ(button_y("o_m10_bk"), 576);
  // Back, once armed: nothing changes, the guard stays, Quest is offered again.
  audio().clear_log();
  tap_button("o_m10_bk");
  EXPECT_FALSE(rt().exists("o_gcap_jungle_talk"));
  EXPECT_TRUE(played("snd_click_2"));
  EXPECT_FALSE(played("snd_door_closed"));
  EXPECT_TRUE(player()->active());
  EXPECT_TRUE(holds(g(), quest::to_jungle::kTravelling));
  EXPECT_TRUE(holds(g(), quest::trail::kNotStarted));
  EXPECT_TRUE(rt().exists("o_guard_jungle_3"));

  talk_to("o_npc_gcap_jungle");
  ASSERT_TRUE(rt().exists("o_m10_qbutt"));
  tap_place("o_m10_qbutt");
  EXPECT_TRUE(holds(g(), quest::to_jungle::kCampReached));
  EXPECT_TRUE(holds(g(), quest::trail::kGreeted));
  EXPECT_EQ(g().quest_helper, 1);
  EXPECT_EQ(count_all("o_m10_qbutt") + count_all("o_m10_bk"), 0u);
  EXPECT_EQ(button_y("o_m10_c1"), 416);
  EXPECT_TRUE(drawn_text("Continue..."));
  EXPECT_TRUE(drawn_text_containing("keeper of the border"));
  EXPECT_FALSE(drawn_text_containing("cursed ground"));
  // Tapped again at once on the same place: the page stays.
  tap_place("o_m10_c1");
  EXPECT_TRUE(holds(g(), quest::trail::kGreeted));
  run("wait 1");
  tap_place("o_m10_c1");
  EXPECT_TRUE(holds(g(), quest::trail::kWhereSheHides));
  EXPECT_TRUE(drawn_text_containing("northern part"));
  tap_place("o_m10_c2");
  EXPECT_TRUE(holds(g(), quest::trail::kWhereSheHides));
  run("wait 1");
  tap_place("o_m10_c2");
  EXPECT_TRUE(holds(g(), quest::trail::kCampBacksHim));
  EXPECT_TRUE(drawn_text_containing("quartermaster"));
  EXPECT_EQ(button_y("o_m10_bk"), 416);
  tap_place("o_m10_bk");
  EXPECT_TRUE(rt().exists("o_gcap_jungle_talk"));
  run("wait 1");
  audio().clear_log();
  tap_place("o_m10_bk");
  EXPECT_EQ(count_all("o_gcap_jungle_talk") + count_all("o_m10_bk"), 0u);
  EXPECT_TRUE(holds(g(), quest::trail::kFindHideout));
  EXPECT_FALSE(played("snd_door_closed"));
  EXPECT_EQ(count_all("o_guard_jungle_3"), 0u);
  EXPECT_TRUE(player()->active());
  run("wait 1");
  EXPECT_TRUE(rt().exists("o_quest_updated"));  // for the briefing's start

  // The guard stays gone; the captain greets the hero shortly from now on,
  // also while the slaver still lives in her entered lair.
  struct Case {
    quest::State trail, lair;
  } cases[] = {{quest::trail::kFindHideout, quest::chaos_lair::kNotStarted},
               {quest::trail::kHideoutFound, quest::chaos_lair::kFindSlaver}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trail.value());
    quest::set(g(), c.trail);
    quest::set(g(), c.lair);
    enter("L_Jung_1");
    talk_to("o_npc_gcap_jungle");
    EXPECT_EQ(count_all("o_guard_jungle_3"), 0u);
    EXPECT_TRUE(drawn_text_containing("came back alive"));
    EXPECT_FALSE(rt().exists("o_m10_qbutt"));
    EXPECT_EQ(button_y("o_m10_bk"), 576);
    run("wait 3");
    tap_button("o_m10_bk");
    EXPECT_TRUE(holds(g(), c.trail));
  }
}

TEST_F(JungleCamp, OnceTheSlaverIsDeadVelliosOffersTheEnding) {
  quest::set(g(), quest::to_jungle::kCampReached);
  quest::set(g(), quest::trail::kHideoutFound);
  quest::set(g(), quest::chaos_lair::kSlaverKilled);
  quest::set(g(), quest::vengeance::kTellCaptain);
  talk_to("o_npc_gcap_jungle");
  EXPECT_TRUE(drawn_text_containing("came back alive"));
  ASSERT_TRUE(rt().exists("o_m10_qbutt"));
  tap_button("o_m10_qbutt");
  ASSERT_TRUE(rt().exists("o_ending_quest"));
  EXPECT_FALSE(rt().exists("o_m10_bk"));
  EXPECT_EQ(count_all("o_m10_qbutt"), 1u);  // stopped behind the question
  EXPECT_TRUE(drawn_text(
      "You will finish the game if you complete this quest!##If you wish to view your ending again later save "
      "your game first!"));
  // No: the map, with the captain's window closed.
  audio().clear_log();
  tap_button("o_end_no");
  EXPECT_TRUE(played("snd_click_2"));
  EXPECT_EQ(count_all("o_gcap_jungle_talk") + count_all("o_m10_qbutt") + count_all("o_ending_quest") +
                count_all("o_end_yes") + count_all("o_end_no"),
            0u);
  EXPECT_TRUE(player()->active());
  EXPECT_TRUE(holds(g(), quest::chaos_lair::kSlaverKilled));
  // The offer stands; Yes leads to the ending pages 3 frames after its last tap.
  talk_to("o_npc_gcap_jungle");
  tap_button("o_m10_qbutt");
  audio().clear_log();
  run("tapobj o_end_yes");
  EXPECT_FALSE(played("snd_click_2"));
  EXPECT_FALSE(player()->active());  // the world stays as it is
  run("tapobj o_end_yes");  // again, within the 3 frames: they start again
  run("wait 2");
  EXPECT_EQ(rt().room(), "L_Jung_2");
  run("wait 1");
  ASSERT_EQ(rt().room(), "ending_room");
  EXPECT_TRUE(played("snd_click_2"));
  run("wait 12");
  EXPECT_TRUE(drawn_text("TAP TO CONTINUE"));
}

TEST_F(JungleCamp, TheQuartermasterServesOnlyOnceTheCaptainHasSpoken) {
  talk_to("o_jungle_inn");
  ASSERT_TRUE(rt().exists("o_jungle_inn_talk"));
  EXPECT_TRUE(played("snd_click_2"));
  EXPECT_TRUE(drawn_text("Miaronian Quartermaster"));
  EXPECT_FALSE(drawn_text("Miarionian Quartermaster"));
  EXPECT_TRUE(drawn_text_containing("Captain first"));
  EXPECT_EQ(count_all("o_inn_butt") + count_all("o_jungle_shop2_butt"), 0u);
  EXPECT_EQ(button_y("o_shop_4_bbutt"), 576);
  tap_button("o_shop_4_bbutt");
  EXPECT_FALSE(rt().exists("o_jungle_inn_talk"));
  EXPECT_TRUE(player()->active());

  for (const quest::State& trail :
       {quest::trail::kFindHideout, quest::trail::kCampBacksHim, quest::trail::kHideoutFound}) {
    SCOPED_TRACE(trail.value());
    quest::set(g(), trail);
    talk_to("o_jungle_inn");
    EXPECT_TRUE(drawn_text("Miarionian Quartermaster"));
    EXPECT_TRUE(drawn_text_containing("one of our own"));
    EXPECT_EQ(button_y("o_inn_butt"), 416);
    EXPECT_EQ(button_y("o_jungle_shop2_butt"), 496);
    EXPECT_EQ(button_y("o_shop_4_bbutt"), 576);
    tap_button("o_shop_4_bbutt");
  }
  // Back settles nothing of the cellar; Rest does.
  quest::set(g(), quest::cellar::kCleared);
  talk_to("o_jungle_inn");
  tap_button("o_shop_4_bbutt");
  EXPECT_TRUE(holds(g(), quest::cellar::kCleared));
  g().luxury = 6;
  g().cur_hp = 10;
  talk_to("o_jungle_inn");
  tap_button("o_inn_butt");
  EXPECT_EQ(count_all("o_jungle_inn_talk") + count_all("o_jungle_shop2_butt") + count_all("o_shop_4_bbutt"), 0u);
  EXPECT_TRUE(holds(g(), quest::cellar::kRewarded));
  EXPECT_EQ(g().cur_hp, 40);
  EXPECT_EQ(g().luxury, 20);
  run("tapobj o_inn_rest_1\nwait 1");
  // Trade: trader 9, and back to the same tile.
  talk_to("o_jungle_inn");
  const double x = player()->x, y = player()->y;
  run("tapobj o_jungle_shop2_butt");
  ASSERT_EQ(rt().room(), "Trade_Room");
  EXPECT_EQ(g().trader, 9);
  run("wait 1\ntapobj o_butt_trade_back\nwait 1");
  ASSERT_EQ(rt().room(), "L_Jung_2");
  EXPECT_EQ(player()->x, x);
  EXPECT_EQ(player()->y, y);
  EXPECT_EQ(count_all("o_jungle_inn_talk") + count_all("o_inn_butt") + count_all("o_shop_4_bbutt"), 0u);
  EXPECT_TRUE(player()->active());
}

TEST_F(JungleCamp, SilvaIntroducesHerselfOnceWhicheverWayHerWindowCloses) {
  // Closed by Back: the world runs at once, the window goes a frame later.
  talk_to("o_jungle_shop");
  ASSERT_TRUE(rt().exists("o_jungle_shop_talk"));
  EXPECT_TRUE(played("snd_click_2"));
  EXPECT_TRUE(drawn_text("Silva, the Alchemist"));
  EXPECT_TRUE(drawn_text_containing("A new face at the camp"));
  EXPECT_EQ(button_y("o_jungle_shop_butt"), 416);
  EXPECT_EQ(button_y("o_jungle_shop_bk"), 512);
  audio().clear_log();
  run("tapobj o_jungle_shop_bk");
  EXPECT_TRUE(played("snd_door_closed"));
  EXPECT_TRUE(player()->active());
  EXPECT_TRUE(rt().exists("o_jungle_shop_talk"));
  EXPECT_TRUE(drawn_text_containing("A new face at the camp"));
  EXPECT_EQ(field("o_jungle_shop", "a"), 0);
  run("wait 1");
  EXPECT_EQ(count_all("o_jungle_shop_talk") + count_all("o_jungle_shop_butt") + count_all("o_jungle_shop_bk"), 0u);
  EXPECT_EQ(field("o_jungle_shop", "a"), 1);
  talk_to("o_jungle_shop");
  EXPECT_TRUE(drawn_text_containing("potions, or for alchemical powders"));
  tap_button("o_jungle_shop_bk");

  // A Silva who has not met the hero yet, closed by Trade; the flag is kept
  // through a save and a load.
  rt().destroy_all("o_jungle_shop");
  rt().create("o_jungle_shop", 9 * 32, 30 * 32);
  run("wait 1");
  talk_to("o_jungle_shop");
  EXPECT_TRUE(drawn_text_containing("A new face at the camp"));
  run("tapobj o_jungle_shop_butt");
  ASSERT_EQ(rt().room(), "Trade_Room");
  EXPECT_EQ(g().trader, 8);
  run("wait 1\ntapobj o_butt_trade_back\nwait 1");
  ASSERT_EQ(rt().room(), "L_Jung_2");
  EXPECT_EQ(field("o_jungle_shop", "a"), 1);
  const std::string saved = rt().encode_snapshot();
  std::string err;
  ASSERT_TRUE(rt().decode_and_queue_snapshot(saved, &err)) << err;
  run("wait 1");
  talk_to("o_jungle_shop");
  EXPECT_TRUE(drawn_text_containing("potions, or for alchemical powders"));
  EXPECT_FALSE(drawn_text_containing("A new face at the camp"));
}

TEST_F(JungleCamp, TheLairsFirstEntryRunsOnceThroughReturnsAndALoad) {
  quest::set(g(), quest::trail::kFindHideout);
  enter("L_jungle_lair");
  EXPECT_TRUE(holds(g(), quest::trail::kHideoutFound));
  EXPECT_TRUE(holds(g(), quest::chaos_lair::kFindSlaver));
  run("wait 1");
  EXPECT_TRUE(rt().exists("o_quest_updated"));
  quest::set(g(), quest::chaos_lair::kSlaverKilled);  // as her defeat writes it
  enter("L_jungle_champer");
  enter("L_jungle_lair");
  EXPECT_TRUE(holds(g(), quest::chaos_lair::kSlaverKilled));
  const std::string saved = rt().encode_snapshot();
  std::string err;
  ASSERT_TRUE(rt().decode_and_queue_snapshot(saved, &err)) << err;
  run("wait 1");
  enter("L_Jung_1");
  enter("L_jungle_lair");
  EXPECT_TRUE(holds(g(), quest::trail::kHideoutFound));
  EXPECT_TRUE(holds(g(), quest::chaos_lair::kSlaverKilled));
  // So the captain still offers the ending.
  enter("L_Jung_2");
  talk_to("o_npc_gcap_jungle");
  EXPECT_TRUE(rt().exists("o_m10_qbutt"));
}

TEST_F(JungleCamp, EalethBeatenInHerLairLetsVelliosOfferTheEnding) {
  quest::set(g(), quest::to_jungle::kCampReached);
  quest::set(g(), quest::trail::kFindHideout);
  enter("L_jungle_lair");
  ASSERT_TRUE(holds(g(), quest::chaos_lair::kFindSlaver));
  const size_t enemies = rt().count("o_e_p1");
  const eng::Instance* trigger = rt().find("o_eal_activate");
  ASSERT_NE(trigger, nullptr);
  stand(static_cast<int>(trigger->x) / 32, static_cast<int>(trigger->y) / 32 + 1);
  run("wait 70\ntapobj o_butt_up");
  ASSERT_TRUE(rt().exists("o_ealeth_txt"));
  run("wait 2\ntapobj o_ealeth_txt\nwait 1");
  ASSERT_EQ(rt().room(), "Combat_Room");
  EXPECT_EQ(g().enemy, 40);
  win_fight();
  ASSERT_EQ(rt().room(), "L_jungle_lair");
  run("wait 1");
  EXPECT_EQ(count_all("o_ealeth_txt"), 0u);  // gone at the first frame back
  run("wait 1");
  EXPECT_TRUE(holds(g(), quest::chaos_lair::kSlaverKilled));
  EXPECT_TRUE(holds(g(), quest::vengeance::kTellCaptain));
  EXPECT_TRUE(holds(g(), quest::trail::kHideoutFound));
  EXPECT_TRUE(rt().exists("o_quest_updated"));
  EXPECT_TRUE(player()->active());
  EXPECT_EQ(count_all("o_ealeth"), 0u);
  EXPECT_EQ(rt().count("o_e_p1"), enemies - 1);  // only she has gone
  // Back at the camp the captain offers the ending.
  talk_to("o_npc_gcap_jungle");
  EXPECT_TRUE(drawn_text_containing("came back alive"));
  tap_button("o_m10_qbutt");
  EXPECT_TRUE(rt().exists("o_ending_quest"));
}

}  // namespace
