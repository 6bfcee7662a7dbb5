// Map enemies, the encounter window and the way into a fight and back, the
// two scroll quests and Ealeth's challenge.
#include <gtest/gtest.h>

#include "game/items/item_catalogue.hpp"
#include "map_sandbox.hpp"
#include "support/quest_states.hpp"

namespace {

namespace item = game::item;
namespace quest = game::quest;
using testing_support::holds;
using testing_support::MapSandbox;

class Encounter : public MapSandbox {};

TEST_F(Encounter, CancelledThenFoughtAndWonOnlyTheEnemyFoughtGoesAndNoSecondFightStarts) {
  sandbox();
  const std::string room = rt().room();
  hero_at(4, 4);
  const eng::InstId fought = put("o_ratman_w", 5, 5).id();  // diagonal neighbour: in sight
  const eng::InstId other = put("o_ratman", 9, 4).id();
  run("wait 1");
  EXPECT_EQ(rt().get(fought)->is("o_e_p1"), true);
  EXPECT_TRUE(drawn_sprite("spr_attack_butt"));
  g().enemy = 7;

  centre_tap();
  ASSERT_TRUE(rt().exists("o_e_see_draw"));
  EXPECT_EQ(g().cyrcle_checking, 0);
  EXPECT_FALSE(player()->active());  // the world stands still
  EXPECT_EQ(g().enemy, 7);           // copied by the window one frame later
  EXPECT_FALSE(rt().exists("o_e_fight_butt"));
  run("wait 1");
  EXPECT_EQ(g().enemy, 2);
  EXPECT_TRUE(drawn_text("Ratman Warrior###Level 2"));

  run("tapobj o_e_canf_butt\nwait 1");
  EXPECT_EQ(count_all("o_msg"), 0u);
  EXPECT_EQ(g().enemy, 0);
  EXPECT_TRUE(player()->active());
  EXPECT_NE(rt().get(fought), nullptr);
  EXPECT_TRUE(drawn_sprite("spr_attack_butt"));  // still in sight: a new tap opens it again

  centre_tap();
  run("wait 1");
  g().PBlock = g().PAttack = g().EBlock = 1;
  run("tapobj o_e_fight_butt");
  ASSERT_EQ(rt().room(), "Combat_Room");
  EXPECT_EQ(g().position, room);
  EXPECT_EQ(g().PBlock + g().PAttack + g().EBlock, 0);
  EXPECT_TRUE(drawn_text("50/50"));  // the warrior's hit points
  EXPECT_FALSE(player()->active());
  // While the fight runs the hero comes to stand nearest the other enemy:
  // the one removed is still the one fought.
  hero_at(9, 5);
  win_fight();
  ASSERT_EQ(rt().room(), room);
  EXPECT_EQ(g().combat_helper, 1);

  // A press on Fight in the frames right after the return starts nothing.
  const eng::Instance* fight = any("o_e_fight_butt");
  ASSERT_NE(fight, nullptr);
  double sx, sy;
  screen_point(*fight, sx, sy);
  run("press " + std::to_string(sx) + " " + std::to_string(sy) + "\nwait 2\nrelease " + std::to_string(sx) + " " +
      std::to_string(sy) + "\nwait 1");
  EXPECT_EQ(rt().room(), room);
  EXPECT_EQ(rt().get(fought), nullptr);
  EXPECT_NE(rt().get(other), nullptr);
  EXPECT_EQ(count_all("o_msg"), 0u);
  EXPECT_EQ(g().combat_helper, 0);
  EXPECT_TRUE(player()->active());
  EXPECT_EQ(g().enemy, 2);  // a won fight leaves it
}

TEST_F(Encounter, TheWindowNamesEveryEnemyAsWritten) {
  sandbox();
  hero_at(4, 4);
  struct Case {
    const char* object;
    const char* text;
  } cases[] = {
      {"o_ratman", "Ratman###Level 1"},
      {"o_ratman_w_mir", "Ratman Warrior###Level 2"},
      {"o_grs", "Giant Red Scrorpion###Level 10"},
      {"o_lizard_leader", "Isam Othiz###Unique"},
      {"o_chaos_demon", "Chaos Demon#(Early Form)##Unique"},
      {"o_sk_naga", "Raised Naga##Level 18"},
      {"o_chaos_abom", "Chaos Abomination##Level 27"},
      {"o_chaos_hav", "Chaos High#Avatar##Level 32"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object);
    // The mirrored warrior's box lies on the tile left of its place.
    put(c.object, std::string(c.object) == "o_ratman_w_mir" ? 5 : 4, 5);
    centre_tap();
    run("wait 1");
    EXPECT_TRUE(drawn_text(c.text));
    run("tapobj o_e_canf_butt\nwait 1");
    rt().destroy_all("o_e_p1");
  }
  // A number outside the table draws no name; the buttons still work.
  put("o_ratman", 4, 5);
  centre_tap();
  run("wait 1");
  g().enemy = 46;
  run("wait 1");
  for (const auto& t : rt().draw_list().texts) EXPECT_EQ(t.find("Level"), std::string::npos) << t;
  run("tapobj o_e_canf_butt\nwait 1");
  EXPECT_EQ(count_all("o_msg"), 0u);
  EXPECT_EQ(g().enemy, 0);
}

TEST_F(Encounter, AScrollSettlesTheQueensAndVirnsQuestsWithoutAFight) {
  struct Case {
    const char* room;
    const char* enemy;
    const char* check;
    double scroll;
    const char* button;
    const char* message;
  } cases[] = {
      {"L_9_cave1", "o_spider_queen", "o_sp_queen_quest_check", item::kRatScroll, "o_qspider_quest_butt",
       "o_sp_queen_scroll_msg"},
      {"L_10_cave2", "o_virn", "o_virn_quest_check", item::kFairyScroll, "o_virn_quest_butt", "o_virn_scroll_msg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.enemy);
    sandbox(c.room);
    hero_at(4, 4);
    put(c.enemy, 5, 4);
    g().lp = 0;
    const int notices = times_played("snd_quest");
    // Without the scroll: the check opens the plain window a frame later,
    // and is gone once it has.
    centre_tap();
    EXPECT_EQ(count_all(c.check), 1u);
    run("wait 2");
    EXPECT_TRUE(rt().exists("o_e_see_draw"));
    EXPECT_FALSE(rt().exists(c.button));
    EXPECT_EQ(count_all(c.check), 0u);
    run("tapobj o_e_canf_butt\nwait 1");
    // With it: the large window and its third button; Cancel takes both.
    g().inv_slot[9] = c.scroll;
    centre_tap();
    run("wait 2");
    EXPECT_TRUE(rt().exists("o_e_see_draw_special"));
    ASSERT_TRUE(rt().exists(c.button));
    run("tapobj o_e_canf_butt\nwait 1");
    EXPECT_EQ(count_all(c.button) + count_all("o_msg"), 0u);
    EXPECT_TRUE(rt().exists(c.enemy));
    // The scroll: no fight, the enemy gone for good, one notice once the
    // message is closed.
    centre_tap();
    run("wait 2");
    run(std::string("tapobj ") + c.button);
    EXPECT_EQ(rt().room(), c.room);
    EXPECT_EQ(count_all(c.enemy) + count_all(c.button) + count_all("o_msg"), 0u);
    EXPECT_EQ(g().enemy, 0);
    ASSERT_TRUE(rt().exists(c.message));
    EXPECT_EQ(g().inv_slot[9], c.scroll);  // the scroll stays
    run("wait 1\ntap 180 150\nwait 1");
    EXPECT_FALSE(rt().exists(c.message));
    EXPECT_EQ(times_played("snd_quest"), notices + 1);
  }
  EXPECT_TRUE(holds(g(), quest::spiders::kSpellBroken));
  EXPECT_TRUE(holds(g(), quest::spider_report::kDue));
  EXPECT_TRUE(holds(g(), quest::wolves::kVirnSaved));
  EXPECT_EQ(g().help_wolf, 0);
  EXPECT_EQ(g().lp, 25);

  // Fight in the large window takes the third button at once; after the won
  // fight the window is gone and does not bring it back.
  sandbox();
  hero_at(4, 4);
  put("o_spider_queen", 5, 4);
  centre_tap();
  run("wait 2\ntapobj o_e_fight_butt");
  EXPECT_EQ(count_all("o_qspider_quest_butt"), 0u);
  ASSERT_EQ(rt().room(), "Combat_Room");
  EXPECT_EQ(g().enemy, 6);
  win_fight();
  run("wait 2");
  EXPECT_EQ(count_all("o_spider_queen") + count_all("o_qspider_quest_butt") + count_all("o_msg"), 0u);
}

TEST_F(Encounter, ALostFightEndsInTheGameOverRoom) {
  sandbox();
  hero_at(4, 4);
  put("o_skeleton", 4, 5);
  centre_tap();
  run("wait 1\ntapobj o_e_fight_butt");
  ASSERT_EQ(rt().room(), "Combat_Room");
  g().cur_hp = 0;
  run("wait 1");
  EXPECT_EQ(rt().room(), "L_GO");
  EXPECT_EQ(g().cur_hp, 0);
}

TEST_F(Encounter, EalethsChallengeStartsHerFightAndIsGoneAfterTheVictory) {
  // The lair's set-up runs at the first arrival only.
  const int notices = times_played("snd_quest");
  sandbox("L_jungle_lair");
  EXPECT_TRUE(holds(g(), quest::trail::kHideoutFound));
  EXPECT_TRUE(holds(g(), quest::chaos_lair::kFindSlaver));
  EXPECT_EQ(times_played("snd_quest"), notices + 1);
  quest::set(g(), quest::chaos_lair::kSlaverKilled);
  sandbox("L_9_cave1");
  sandbox("L_jungle_lair");
  EXPECT_TRUE(holds(g(), quest::chaos_lair::kSlaverKilled));

  stand(4, 6);
  put("o_eal_activate", 4, 5);
  put("o_ealeth", 4, 2);
  const eng::InstId bystander = put("o_ratman", 10, 15).id();
  run("tapobj o_butt_up");  // onto the trigger: no tap on the centre needed
  ASSERT_TRUE(rt().exists("o_ealeth_txt"));
  EXPECT_FALSE(rt().exists("o_eal_activate"));
  EXPECT_FALSE(player()->active());
  EXPECT_TRUE(drawn_text("Ealeth the Slaver"));
  run("tap 180 600\nwait 2");  // off the window: nothing
  EXPECT_TRUE(rt().exists("o_ealeth_txt"));
  run("tapobj o_ealeth_txt\nwait 1");
  ASSERT_EQ(rt().room(), "Combat_Room");
  EXPECT_EQ(g().enemy, 40);
  EXPECT_EQ(g().position, "L_jungle_lair");
  EXPECT_TRUE(drawn_text("395/395"));
  win_fight();
  run("wait 2");
  EXPECT_EQ(rt().room(), "L_jungle_lair");
  EXPECT_EQ(count_all("o_ealeth_txt"), 0u);
  EXPECT_EQ(count_all("o_ealeth"), 0u);
  EXPECT_NE(rt().get(bystander), nullptr);
  EXPECT_EQ(g().combat_helper, 0);
  EXPECT_TRUE(player()->active());
  EXPECT_TRUE(holds(g(), quest::chaos_lair::kSlaverKilled));  // the set-up did not run again
}

// On the real first map: out of the cell by its switch, then the first
// ratman, fought and won.
TEST_F(Encounter, ThePrisonFromTheCellToTheFirstRatmanBeaten) {
  ASSERT_EQ(rt().room(), "L_1");
  const eng::Instance* sw = rt().find("o_switch_1");
  const eng::Instance* gate = rt().find("o_gate_1");
  ASSERT_TRUE(sw && gate);
  const double gx = gate->x + 16, gy = gate->y + 16;
  EXPECT_NE(rt().at_point("o_b_parent", gx, gy), nullptr);
  walk_to(sw->x + 16, sw->y + 16);
  run("wait 1");  // the pad catches up with the camera
  centre_tap();
  ASSERT_TRUE(rt().exists("o_switch_1_draw"));
  run("wait 5\ntap 180 150\nwait 1");
  EXPECT_EQ(rt().count("o_gate_1"), 0u);
  EXPECT_EQ(rt().at_point("o_b_parent", gx, gy), nullptr);

  // Then beside the nearest ratman (placed there: the way is long).
  const eng::Instance* rat = rt().nearest("o_ratman", player()->x, player()->y);
  ASSERT_NE(rat, nullptr);
  const eng::InstId rat_id = rat->id();
  const size_t rats = rt().count("o_ratman");
  bool placed = false;
  for (auto [dc, dr] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    const double tx = rat->x + 16 + 32 * dc, ty = rat->y + 16 + 32 * dr;
    if (rt().at_point("o_b_parent", tx, ty)) continue;
    player()->x = tx;
    player()->y = ty;
    placed = true;
    break;
  }
  ASSERT_TRUE(placed);
  run("wait 12");  // the camera and the pad follow, the pulse is over
  centre_tap();
  run("wait 1");
  ASSERT_TRUE(drawn_text("Ratman###Level 1"));
  run("tapobj o_e_fight_butt");
  win_fight();
  run("wait 2");
  EXPECT_EQ(rt().room(), "L_1");
  EXPECT_EQ(rt().get(rat_id), nullptr);
  EXPECT_EQ(rt().count("o_ratman"), rats - 1);
  EXPECT_TRUE(player()->active());
}

}  // namespace
