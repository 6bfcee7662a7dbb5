// The quest givers where the maps put them: the Guard Captain at Shimal's
// gates with the guard and the gates he removes, Erik the hunter, the
// crystals by the Spider Queen, and the captains of the guardhouses of
// Shimal and Miaron, played through their buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "map_sandbox.hpp"

namespace {

using testing_support::MapSandbox;

class QuestGivers : public MapSandbox {
 protected:
  void tap(const std::string& button) { run("tapobj " + button + "\nwait 1"); }
  // The buttons of the open window, by object.
  std::set<std::string> buttons_standing(const std::vector<std::string>& of) {
    std::set<std::string> out;
    for (const std::string& b : of)
      if (rt().exists(b)) out.insert(b);
    return out;
  }
  // "Quest" notices risen since the window opened.
  int notices() { return times_played("snd_quest"); }
  // Opens a trigger's window, the sounds heard so far forgotten.
  void open_fresh(const std::string& room, const std::string& trigger) {
    enter(room);
    audio().clear_log();
    open_trigger(room, trigger);
  }
  // Lets a notice rise and go.
  void settle() { run("wait 70"); }
  // Walks up to the room's enemy from below, faces it and wins the fight.
  void beat(const std::string& room, const std::string& enemy) {
    enter(room);
    const eng::Instance* e = rt().find(enemy);
    ASSERT_NE(e, nullptr) << enemy;
    stand(static_cast<int>(e->x) / 32, static_cast<int>(e->y) / 32 + 1);
    centre_tap();
    run("wait 2");
    ASSERT_TRUE(rt().exists("o_e_fight_butt"));
    run("tapobj o_e_fight_butt");
    ASSERT_EQ(rt().room(), "Combat_Room");
    win_fight();
    ASSERT_EQ(rt().room(), room);
    run("wait 2");
    EXPECT_EQ(count_all(enemy), 0u);
  }
};

// --- The Guard Captain ---------------------------------------------------------------------

class GuardCaptain : public QuestGivers {
 protected:
  void open_captain() {
    open_door("L_3", "o_npc_gcaptain1");
    ASSERT_TRUE(rt().exists("o_npc_gc_talk1"));
  }
};

TEST_F(GuardCaptain, QuestThenBackOpensTheWayNorthAndBackAloneChangesNothing) {
  g().main_q[1] = 1;
  open_captain();
  EXPECT_TRUE(played("snd_door_open"));
  EXPECT_FALSE(player()->active());
  EXPECT_TRUE(drawn_text("Guard Captain"));
  EXPECT_TRUE(drawn_text_containing("troubled times"));
  EXPECT_EQ(button_y("o_dlg_mq1_qbutt"), 416);
  EXPECT_EQ(button_y("o_dlg_mq1_backbutt"), 512);

  // Back alone: nothing changes, and Quest is offered again.
  tap("o_dlg_mq1_backbutt");
  EXPECT_TRUE(played("snd_door_closed"));
  EXPECT_EQ(count_all("o_npc_gc_talk1") + count_all("o_dlg_mq1_qbutt"), 0u);
  EXPECT_EQ(g().main_q[1], 1);
  EXPECT_EQ(g().main_q[2], 0);
  EXPECT_EQ(count_all("o_npc_guard_sp"), 1u);
  EXPECT_EQ(notices(), 0);
  run("wait 10");
  open_captain();
  ASSERT_TRUE(rt().exists("o_dlg_mq1_qbutt"));

  // Quest: the request shows at once in the open window.
  tap("o_dlg_mq1_qbutt");
  EXPECT_TRUE(played("snd_click_2"));
  EXPECT_FALSE(rt().exists("o_dlg_mq1_qbutt"));
  EXPECT_TRUE(rt().exists("o_npc_gc_talk1"));
  EXPECT_EQ(g().main_q[1], 2);
  EXPECT_EQ(g().main_q[2], 0.5);
  EXPECT_TRUE(drawn_text_containing("Spider Cave"));
  EXPECT_EQ(notices(), 0);  // not while the window stands
  tap("o_dlg_mq1_backbutt");
  EXPECT_EQ(g().main_q[2], 1);
  EXPECT_EQ(count_all("o_npc_guard_sp"), 0u);
  EXPECT_EQ(notices(), 1);
  settle();

  // The hunt: the reminder and Back only, which changes nothing.
  open_captain();
  EXPECT_TRUE(drawn_text_containing("How goes the spider hunt?"));
  EXPECT_FALSE(rt().exists("o_dlg_mq1_qbutt"));
  tap("o_dlg_mq1_backbutt");
  EXPECT_EQ(g().main_q[2], 1);
  EXPECT_EQ(notices(), 0);

  // The guard stays gone, saved and loaded.
  std::string err;
  ASSERT_TRUE(rt().decode_and_queue_snapshot(rt().encode_snapshot(), &err)) << err;
  run("wait 1");
  EXPECT_EQ(count_all("o_npc_guard_sp"), 0u);
}

TEST_F(GuardCaptain, EitherEndOfTheQueenIsReportedOnceAndOpensTheGatesForGood) {
  struct Case {
    double hunt;
    double help_spider;
    const char* page;
  } cases[] = {
      {2, 1, "The beast is dead?"},                  // slain in battle
      {3, 2, "enchanted crystals"},                  // her spell broken
  };
  // A forest not yet visited, for each case.
  const std::string fresh = rt().encode_snapshot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hunt);
    std::string err;
    ASSERT_TRUE(rt().decode_and_queue_snapshot(fresh, &err)) << err;
    run("wait 1");
    // As the victory or the scroll leaves them.
    g().main_q[1] = 2;
    g().main_q[2] = c.hunt;
    g().main_q[3] = 1;
    g().main_q[4] = 0;
    g().help_spider = 0;
    open_captain();
    EXPECT_TRUE(drawn_text_containing(c.page));
    EXPECT_FALSE(rt().exists("o_dlg_mq1_qbutt"));
    ASSERT_EQ(count_all("o_gates_mq3"), 3u);
    tap("o_dlg_mq1_backbutt");
    EXPECT_EQ(g().main_q[3], 2);
    EXPECT_EQ(g().main_q[4], 1);
    EXPECT_EQ(g().help_spider, c.help_spider);
    EXPECT_EQ(g().main_q[2], 5);
    EXPECT_EQ(count_all("o_gates_mq3"), 0u);
    EXPECT_EQ(notices(), 1);
    settle();

    // Afterwards the closing greeting, and nothing changes any more.
    open_captain();
    EXPECT_TRUE(drawn_text_containing("The gates stay open"));
    tap("o_dlg_mq1_backbutt");
    EXPECT_EQ(g().help_spider, c.help_spider);
    EXPECT_EQ(g().main_q[2], 5);
    EXPECT_EQ(g().main_q[4], 1);
    EXPECT_EQ(notices(), 0);
    settle();
  }
}

TEST_F(GuardCaptain, TheQueenSlainInBattleIsReportedAsSlain) {
  g().main_q[1] = 2;
  g().main_q[2] = 1;
  beat("L_4", "o_spider_queen");
  EXPECT_EQ(g().main_q[2], 2);
  EXPECT_EQ(g().main_q[3], 1);
  settle();
  open_captain();
  EXPECT_TRUE(drawn_text_containing("The beast is dead?"));
  tap("o_dlg_mq1_backbutt");
  EXPECT_EQ(g().help_spider, 1);
  EXPECT_EQ(g().main_q[2], 5);
  EXPECT_EQ(g().main_q[4], 1);
  EXPECT_EQ(count_all("o_gates_mq3"), 0u);
}

TEST_F(GuardCaptain, TheGatesStopThePadUntilTheReport) {
  g().main_q[1] = 2;
  g().main_q[2] = 2;
  g().main_q[3] = 1;
  enter("L_3");
  stand(44, 104);  // before the middle gate
  run("tapobj o_butt_down\nwait 10");
  EXPECT_EQ(player()->y, 104 * 32 + 16);
  open_captain();
  tap("o_dlg_mq1_backbutt");
  settle();
  stand(44, 104);
  run("tapobj o_butt_down\nwait 10");
  EXPECT_EQ(player()->y, 105 * 32 + 16);
  // The room keeps them gone across a save.
  std::string err;
  ASSERT_TRUE(rt().decode_and_queue_snapshot(rt().encode_snapshot(), &err)) << err;
  run("wait 1");
  EXPECT_EQ(count_all("o_gates_mq3"), 0u);
}

// --- The crystals --------------------------------------------------------------------------

TEST_F(QuestGivers, TheCrystalsShowHowTheQueensThreatEnded) {
  struct Case {
    double hunt, help_spider;
    bool harmless;
  } cases[] = {
      {0, 0, false}, {1, 0, false}, {2, 0, false}, {3, 0, true}, {5, 1, false}, {5, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hunt << " " << c.help_spider);
    g().main_q[2] = c.hunt;
    g().help_spider = c.help_spider;
    enter("L_4");
    run("wait 1");
    EXPECT_TRUE(drawn_sprite(c.harmless ? "spr_crystals_off" : "spr_green_crystals"));
    EXPECT_FALSE(drawn_sprite(c.harmless ? "spr_green_crystals" : "spr_crystals_off"));
    open_fresh("L_4", "o_crystals_mq3");
    ASSERT_TRUE(rt().exists("o_gcrystals_msg"));
    EXPECT_TRUE(played("snd_click_2"));
    EXPECT_TRUE(drawn_text_containing(c.harmless ? "disenchanted and harmless" : "sinister magic"));
    EXPECT_FALSE(drawn_text_containing(c.harmless ? "sinister magic" : "disenchanted"));
    EXPECT_TRUE(drawn_text("TAP TO CLOSE"));
    run("tap 180 150\nwait 1");
    EXPECT_FALSE(rt().exists("o_gcrystals_msg"));
    EXPECT_TRUE(player()->active());
    run("wait 10");
  }
}

TEST_F(QuestGivers, TheRatScrollPutsOutTheCrystalsAndTheCaptainHearsOfIt) {
  g().main_q[1] = 2;
  g().main_q[2] = 1;
  g().inv_slot[0] = 202;
  enter("L_4");
  const eng::Instance* queen = rt().find("o_spider_queen");
  ASSERT_NE(queen, nullptr);
  stand(static_cast<int>(queen->x) / 32, static_cast<int>(queen->y) / 32 + 1);
  centre_tap();
  run("wait 2");
  ASSERT_TRUE(rt().exists("o_qspider_quest_butt"));
  tap("o_qspider_quest_butt");
  run("wait 1\ntap 180 150\nwait 1");
  EXPECT_EQ(g().main_q[2], 3);
  EXPECT_TRUE(drawn_sprite("spr_crystals_off"));
  settle();
  open_door("L_3", "o_npc_gcaptain1");
  EXPECT_TRUE(drawn_text_containing("enchanted crystals"));
  tap("o_dlg_mq1_backbutt");
  EXPECT_EQ(g().help_spider, 2);
  EXPECT_EQ(g().main_q[2], 5);
  // And they stay dark.
  open_fresh("L_4", "o_crystals_mq3");
  EXPECT_TRUE(drawn_text_containing("disenchanted and harmless"));
  run("tap 180 150\nwait 1");
  EXPECT_TRUE(drawn_sprite("spr_crystals_off"));
}

// --- Erik the Hunter -----------------------------------------------------------------------

class Erik : public QuestGivers {
 protected:
  void open_erik() {
    open_fresh("L_3", "o_npc_hunter1");
    ASSERT_TRUE(rt().exists("o_npc_hunter1_talk"));
  }
};

TEST_F(Erik, TheEquipmentComesBackOnlyOnceTheQuestIsTaken) {
  // Found at the camp before he asked: he asks first.
  g().inv_slot[0] = 101;
  g().inv_slot[3] = 200;
  open_erik();
  EXPECT_TRUE(played("snd_click_2"));
  EXPECT_TRUE(drawn_text("Erik the Hunter"));
  EXPECT_TRUE(drawn_text_containing("You look like an adventurer"));
  EXPECT_EQ(button_y("o_dlg_hunter1_qbutt"), 416);
  EXPECT_EQ(button_y("o_dlg_hunter1_bbutt"), 512);
  EXPECT_FALSE(rt().exists("o_dlg_hunter1_gbutt"));
  tap("o_dlg_hunter1_qbutt");
  EXPECT_EQ(g().side_q[0], 0.5);
  EXPECT_TRUE(drawn_text_containing("left all my equipment"));
  EXPECT_EQ(g().inv_slot[3], 200);
  audio().clear_log();
  tap("o_dlg_hunter1_bbutt");
  EXPECT_TRUE(played("snd_click_2"));
  EXPECT_EQ(g().side_q[0], 1);
  EXPECT_EQ(g().inv_slot[3], 200);
  EXPECT_EQ(notices(), 1);
  settle();

  // Without the equipment: the reminder, Back only, nothing changes.
  g().inv_slot[3] = 0;
  open_erik();
  EXPECT_TRUE(drawn_text_containing("east and north"));
  EXPECT_EQ(buttons_standing({"o_dlg_hunter1_qbutt", "o_dlg_hunter1_gbutt", "o_dlg_hunter1_bbutt"}),
            std::set<std::string>{"o_dlg_hunter1_bbutt"});
  tap("o_dlg_hunter1_bbutt");
  EXPECT_EQ(g().side_q[0], 1);
  EXPECT_EQ(notices(), 0);
  settle();

  // His old camp in the north woods holds it, with 8 luxury.
  enter("L_3");
  const eng::Instance* camp = rt().find("o_sq1_camp");
  ASSERT_NE(camp, nullptr);
  stand(static_cast<int>(camp->x) / 32, static_cast<int>(camp->y) / 32);
  g().luxury = 0;
  centre_tap();
  run("wait 2");
  ASSERT_EQ(rt().room(), "Loot_Room");
  run("tapobj o_loot_slot_lux\nwait 1\ntap 180 150\nwait 1");
  run("tapobj o_loot_slot_item\nwait 1\ntapobj o_loot_inv_butt\nwait 1");
  run("tapobj o_butt_eq_back\nwait 2");
  ASSERT_EQ(rt().room(), "L_3");
  EXPECT_EQ(g().luxury, 8);
  EXPECT_EQ(std::count(g().inv_slot.begin(), g().inv_slot.end(), 200), 1);
  settle();
  g().lp = 0;
  open_erik();
  EXPECT_EQ(std::count(g().inv_slot.begin(), g().inv_slot.end(), 200), 0);
  tap("o_dlg_hunter1_gbutt");
  tap("o_dlg_hunter1_bbutt");
  EXPECT_EQ(g().side_q[0], 2.5);
  EXPECT_EQ(g().luxury, 10);
  EXPECT_EQ(g().lp, 10);
}

TEST_F(Erik, TheRewardWithAndWithoutTheCampsLuxury) {
  struct Case {
    bool give;
    double luxury;
    double state, luxury_after, lp_after;
    const char* page;
    const char* greeting;
  } cases[] = {
      {false, 30, 2, 40, 5, "+ 10 Luxury#+5 Learning Points", "alive"},
      {true, 30, 2.5, 32, 10, "-8 Luxury#+5 Learning Points", "honour"},
      {true, 0, 2.5, 2, 10, "-8 Luxury#+5 Learning Points", "honour"},  // nothing to hand back is needed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.give << " " << c.luxury);
    g().side_q[0] = 1;
    g().luxury = c.luxury;
    g().lp = 0;
    g().inv_slot = {};
    g().inv_slot[1] = 5;
    g().inv_slot[6] = 200;
    open_erik();
    // Handed over as the window opens.
    EXPECT_EQ(g().inv_slot[6], 0);
    EXPECT_EQ(g().inv_slot[1], 5);
    EXPECT_EQ(g().side_q[0], 1.5);
    EXPECT_TRUE(drawn_text_containing("+ 10 Luxury#+5 Learning Points"));
    EXPECT_EQ(button_y("o_dlg_hunter1_gbutt"), 416);
    EXPECT_TRUE(drawn_text("Give Luxury#found at camp#(Optional)"));
    EXPECT_FALSE(rt().exists("o_dlg_hunter1_qbutt"));
    if (c.give) {
      tap("o_dlg_hunter1_gbutt");
      EXPECT_FALSE(rt().exists("o_dlg_hunter1_gbutt"));
      EXPECT_EQ(g().side_q[0], 1.8);
      EXPECT_EQ(g().luxury, c.luxury);  // nothing changes hands yet
    }
    EXPECT_TRUE(drawn_text_containing(c.page));
    tap("o_dlg_hunter1_bbutt");
    EXPECT_EQ(g().side_q[0], c.state);
    EXPECT_EQ(g().luxury, c.luxury_after);
    EXPECT_EQ(g().lp, c.lp_after);
    EXPECT_EQ(notices(), 1);
    settle();
    open_erik();
    EXPECT_TRUE(drawn_text_containing(c.greeting));
    EXPECT_EQ(buttons_standing({"o_dlg_hunter1_qbutt", "o_dlg_hunter1_gbutt", "o_dlg_hunter1_bbutt"}),
              std::set<std::string>{"o_dlg_hunter1_bbutt"});
    tap("o_dlg_hunter1_bbutt");
    EXPECT_EQ(g().luxury, c.luxury_after);
    EXPECT_EQ(g().lp, c.lp_after);
    run("wait 10");
  }
  // Dropped by the caravan: his greeting, Back only.
  g().side_q[0] = 7;
  open_erik();
  EXPECT_TRUE(drawn_text_containing("alive"));
  EXPECT_TRUE(rt().exists("o_dlg_hunter1_bbutt"));
  EXPECT_FALSE(rt().exists("o_dlg_hunter1_qbutt"));
}

// --- Shimal's guardhouse -------------------------------------------------------------------

class ShimalGuardhouse : public QuestGivers {
 protected:
  void open_guardhouse() {
    open_fresh("L_6_Shimal", "o_gh_sq2");
    ASSERT_TRUE(rt().exists("o_gh_sq2_talk"));
  }
};

TEST_F(ShimalGuardhouse, TheJobIsOfferedAndThenRemindedOf) {
  open_guardhouse();
  EXPECT_TRUE(played("snd_door_open"));
  EXPECT_TRUE(drawn_text("Shimalian's Guardhouse Captain"));
  EXPECT_TRUE(drawn_text_containing("paid work"));
  EXPECT_EQ(button_y("o_gh_sq2_qbutt"), 416);
  EXPECT_EQ(button_y("o_gh_sq2_bbutt"), 512);
  tap("o_gh_sq2_qbutt");
  EXPECT_EQ(g().side_q[1], 0.5);
  EXPECT_TRUE(drawn_text_containing("claim the bounty"));
  tap("o_gh_sq2_bbutt");
  EXPECT_TRUE(played("snd_door_closed"));
  EXPECT_EQ(g().side_q[1], 1);
  EXPECT_EQ(notices(), 1);
  settle();
  open_guardhouse();
  EXPECT_TRUE(drawn_text_containing("still lives"));
  EXPECT_FALSE(rt().exists("o_gh_sq2_qbutt"));
  tap("o_gh_sq2_bbutt");
  EXPECT_EQ(g().side_q[1], 1);
  EXPECT_EQ(notices(), 0);
}

TEST_F(ShimalGuardhouse, TheBountyIsPaidWhetherOrNotTheJobWasTakenAndTheClaimCloses) {
  struct Case {
    double killed;  // as the victory leaves it
    int claim;
    const char* page;
  } cases[] = {{1.7, 3, "undead activity has stopped"}, {1.8, 4, "Nobody asked you"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.killed);
    g().side_q[1] = c.killed;
    g().side_q[c.claim] = 1;
    g().luxury = 5;
    g().lp = 1;
    open_guardhouse();
    EXPECT_TRUE(drawn_text_containing(c.page));
    EXPECT_TRUE(drawn_text_containing("+50 Luxury#+15 Learning Points"));
    EXPECT_FALSE(rt().exists("o_gh_sq2_qbutt"));
    tap("o_gh_sq2_bbutt");
    EXPECT_EQ(g().side_q[1], 2);
    EXPECT_EQ(g().side_q[c.claim], 0);
    EXPECT_EQ(g().luxury, 55);
    EXPECT_EQ(g().lp, 16);
    EXPECT_EQ(notices(), 1);
    settle();
    for (double done : {2.0, 7.0}) {
      g().side_q[1] = done;
      open_guardhouse();
      EXPECT_TRUE(drawn_text_containing("under control"));
      EXPECT_FALSE(rt().exists("o_gh_sq2_qbutt"));
      tap("o_gh_sq2_bbutt");
      EXPECT_EQ(g().luxury, 55);
      EXPECT_EQ(notices(), 0);
      run("wait 10");
    }
  }
}

TEST_F(ShimalGuardhouse, TheNecromancerBeatenWithOrWithoutTheJobOpensItsClaim) {
  struct Case {
    double job;  // before the fight
    double killed;
    int claim, other;
    const char* page;
  } cases[] = {{1, 1.7, 3, 4, "undead activity has stopped"}, {0, 1.8, 4, 3, "Nobody asked you"}};
  const std::string fresh = rt().encode_snapshot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.job);
    std::string err;
    ASSERT_TRUE(rt().decode_and_queue_snapshot(fresh, &err)) << err;
    run("wait 1");
    g().side_q[1] = c.job;
    g().luxury = 0;
    beat("L_12_necrolair2", "o_necro");
    EXPECT_EQ(g().side_q[1], c.killed);
    EXPECT_EQ(g().side_q[c.claim], 1);
    EXPECT_EQ(g().side_q[c.other], 0);
    settle();
    open_guardhouse();
    EXPECT_TRUE(drawn_text_containing(c.page));
    EXPECT_FALSE(rt().exists("o_gh_sq2_qbutt"));
    const double lp = g().lp;
    tap("o_gh_sq2_bbutt");
    EXPECT_EQ(g().side_q[1], 2);
    EXPECT_EQ(g().side_q[c.claim], 0);
    EXPECT_EQ(g().luxury, 50);
    EXPECT_EQ(g().lp, lp + 15);
    EXPECT_EQ(notices(), 1);
  }
}

// --- Miaron's harbour guardhouse -----------------------------------------------------------

const std::vector<std::string> kHarbourButtons = {"o_gh_m_qbutt", "o_gh_m_sq1",     "o_gh_m_sq2", "o_gh_m_sq11",
                                                  "o_gh_m_sq22",  "o_gh_m_qbutt_2", "o_gh_m_bk"};

// A part of each of the nine pages, in order.
const char* const kHarbourPages[] = {"Captain Harvel",      "Ealeth, the elf",       "The first bounty",
                                     "The second bounty",   "here for the bounties", "Viper Leader is dead",
                                     "Isam Othiz is dead",  "earned the truth",      "Caravan Master is waiting"};

// The harbour's quest states, in the order main_q[7], [8], [9], side_q[6], [7], [8], [9].
struct Harbour {
  double to_miaron, allies, jungle, vipers, grayscales, vipers_claim, grayscales_claim;
  bool operator==(const Harbour&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Harbour& h) {
  return os << "{" << h.to_miaron << ", " << h.allies << ", " << h.jungle << ", " << h.vipers << ", "
            << h.grayscales << ", " << h.vipers_claim << ", " << h.grayscales_claim << "}";
}

class HarbourGuardhouse : public QuestGivers {
 protected:
  void set(const Harbour& h) {
    g().main_q[7] = h.to_miaron;
    g().main_q[8] = h.allies;
    g().main_q[9] = h.jungle;
    g().side_q[6] = h.vipers;
    g().side_q[7] = h.grayscales;
    g().side_q[8] = h.vipers_claim;
    g().side_q[9] = h.grayscales_claim;
  }
  Harbour now() {
    return {g().main_q[7], g().main_q[8], g().main_q[9], g().side_q[6], g().side_q[7], g().side_q[8], g().side_q[9]};
  }
  void open_harbour() {
    open_door("L_13_Miaron", "o_gh_m");
    ASSERT_TRUE(rt().exists("o_gh_m_talk"));
  }
  std::set<int> pages() {
    std::set<int> out;
    for (int i = 0; i < 9; ++i)
      if (drawn_text_containing(kHarbourPages[i])) out.insert(i + 1);
    return out;
  }
  std::set<std::string> standing() { return buttons_standing(kHarbourButtons); }
};

TEST_F(HarbourGuardhouse, EachPageShowsByItsOwnCondition) {
  struct Case {
    Harbour states;
    std::set<int> pages;
  } cases[] = {
      {{1, 0, 0, 0, 0, 0, 0}, {1}},
      {{2, 0.5, 0, 0, 0, 0, 0}, {2}},
      {{2, 1, 0, 0.5, 0, 0, 0}, {3}},
      {{2, 1, 0, 0, 0.5, 0, 0}, {4}},
      {{2, 1, 0, 1, 1, 0, 0}, {5}},
      {{2, 1, 0, 2, 1, 1.5, 0}, {6}},
      {{2, 1, 0, 1, 2, 0, 1.5}, {7}},
      {{2, 2, 0.5, 2, 2, 2, 2}, {8}},
      {{2, 2, 1, 2, 2, 2, 2}, {9}},
      // Tested one by one: two at once draw both.
      {{2, 0.5, 0, 0.5, 0, 0, 0}, {2, 3}},
      {{2, 2, 2, 2, 2, 2, 2}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.states);
    set(c.states);
    open_harbour();
    EXPECT_EQ(pages(), c.pages);
    EXPECT_TRUE(drawn_text(" 'Miaron's Guardhouse Captain"));
    tap("o_gh_m_bk");
    settle();
  }
}

// One visit: the states at the opening, the buttons it makes, the taps in
// order (each followed by a frame; the first Quest's and the second Quest's
// follow-ups by another), the buttons and pages before Back, then Back.
struct Visit {
  const char* what;
  Harbour before;
  std::set<std::string> opening;
  std::vector<std::string> taps;
  std::set<std::string> before_back;
  std::set<int> pages;
  Harbour after;
  double luxury, lp;       // gained in the visit
  bool notice_after_back;  // Back itself asks for the notice
  bool chained = false;    // starts from the previous visit's states
};

TEST_F(HarbourGuardhouse, TheBountyRoadOverTwoVisitsButtonsPagesAndPayments) {
  const std::vector<Visit> visits = {
      {"the first Quest brings both bounties a frame later",
       {1, 0, 0, 0, 0, 0, 0}, {"o_gh_m_qbutt", "o_gh_m_bk"},
       {"o_gh_m_qbutt"}, {"o_gh_m_sq1", "o_gh_m_sq2", "o_gh_m_bk"}, {2},
       {2, 1, 0, 0, 0, 0, 0}, 0, 0, false},
      {"after Quest and Back both bounties are offered",
       {}, {"o_gh_m_sq1", "o_gh_m_sq2", "o_gh_m_bk"}, {}, {"o_gh_m_sq1", "o_gh_m_sq2", "o_gh_m_bk"}, {5},
       {2, 1, 0, 0, 0, 0, 0}, 0, 0, false, true},
      {"Bounty I then Bounty II in one visit: only the second page, the first committed",
       {1, 0, 0, 0, 0, 0, 0}, {"o_gh_m_qbutt", "o_gh_m_bk"},
       {"o_gh_m_qbutt", "o_gh_m_sq1", "o_gh_m_sq2"}, {"o_gh_m_bk"}, {4},
       {2, 1, 0, 1, 1, 0, 0}, 0, 0, false},
      {"both leaders beaten: both claims in one visit bring the second Quest",
       {2, 1, 0, 2, 2, 1, 1}, {"o_gh_m_sq11", "o_gh_m_sq22", "o_gh_m_bk"},
       {"o_gh_m_sq11", "o_gh_m_sq22"}, {"o_gh_m_qbutt_2", "o_gh_m_bk"}, {7},
       {2, 1, 0, 2, 2, 2, 2}, 85, 25, false},
      {"the second Quest offered at the next opening; it and Back give the jungle",
       {}, {"o_gh_m_qbutt_2", "o_gh_m_bk"}, {"o_gh_m_qbutt_2"}, {"o_gh_m_bk"}, {8},
       {2, 2, 1, 2, 2, 2, 2}, 0, 0, true, true},
      {"afterwards the greeting and Back only",
       {}, {"o_gh_m_bk"}, {}, {"o_gh_m_bk"}, {9}, {2, 2, 1, 2, 2, 2, 2}, 0, 0, false, true},
      {"claims in two visits: the first paid and left",
       {2, 1, 0, 2, 2, 1, 1}, {"o_gh_m_sq11", "o_gh_m_sq22", "o_gh_m_bk"},
       {"o_gh_m_sq11"}, {"o_gh_m_sq22", "o_gh_m_bk"}, {6},
       {2, 1, 0, 2, 2, 2, 1}, 35, 10, false},
      {"the second claim finds the first paid and brings the second Quest at once",
       {}, {"o_gh_m_sq22", "o_gh_m_bk"}, {"o_gh_m_sq22", "o_gh_m_qbutt_2"}, {"o_gh_m_bk"}, {8},
       {2, 2, 1, 2, 2, 2, 2}, 50, 15, true, true},
      {"a leader beaten before the captain's Quest: its bounty button does nothing",
       {1, 0, 0, 2, 0, 1, 0}, {"o_gh_m_qbutt", "o_gh_m_bk"},
       {"o_gh_m_qbutt", "o_gh_m_sq1"}, {"o_gh_m_sq1", "o_gh_m_sq2", "o_gh_m_bk"}, {2},
       {2, 1, 0, 2, 0, 1, 0}, 0, 0, false},
      {"its claim is offered from the next opening on",
       {}, {"o_gh_m_sq2", "o_gh_m_sq11", "o_gh_m_bk"}, {"o_gh_m_sq11"}, {"o_gh_m_sq2", "o_gh_m_bk"}, {6},
       {2, 1, 0, 2, 0, 2, 0}, 35, 10, false, true},
      {"before the town's quest: no bounty or claim, whatever the hunts hold",
       {0, 0, 0, 2, 2, 1, 1}, {"o_gh_m_bk"}, {}, {"o_gh_m_bk"}, {1}, {0, 0, 0, 2, 2, 1, 1}, 0, 0, false},
      {"after the jungle quest: none either",
       {2, 2, 1, 0, 0, 1, 1}, {"o_gh_m_bk"}, {}, {"o_gh_m_bk"}, {9}, {2, 2, 1, 0, 0, 1, 1}, 0, 0, false},
  };
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.what);
    if (!v.chained) set(v.before);
    g().luxury = 100;
    g().lp = 0;
    open_harbour();
    EXPECT_EQ(standing(), v.opening);
    for (const std::string& b : v.taps) {
      const bool counts = !(b == "o_gh_m_sq1" && g().side_q[6] != 0) && !(b == "o_gh_m_sq2" && g().side_q[7] != 0);
      audio().clear_log();
      tap(b);
      EXPECT_EQ(played("snd_click_2"), counts) << b;
      if (b == "o_gh_m_qbutt" || b == "o_gh_m_qbutt_2") run("wait 1");
    }
    EXPECT_EQ(standing(), v.before_back);
    EXPECT_EQ(pages(), v.pages);
    EXPECT_EQ(g().luxury, 100 + v.luxury);
    EXPECT_EQ(g().lp, v.lp);
    // The taps' own notice is asked for already; only Back's is seen here.
    g().quest_helper = 0;
    audio().clear_log();
    tap("o_gh_m_bk");
    EXPECT_TRUE(played("snd_door_closed"));
    EXPECT_EQ(standing(), std::set<std::string>{});
    EXPECT_FALSE(rt().exists("o_gh_m_talk"));
    EXPECT_EQ(now(), v.after);
    EXPECT_EQ(notices(), v.notice_after_back ? 1 : 0);
    EXPECT_EQ(g().luxury, 100 + v.luxury);  // Back pays nothing
    settle();
  }
}

TEST_F(HarbourGuardhouse, BothLeadersBeatenInBattleArePaidForAndTheJungleFollows) {
  set({2, 1, 0, 1, 1, 0, 0});
  beat("L_VL", "o_viper_l");
  settle();
  beat("L_LT_2", "o_lizard_leader");
  EXPECT_EQ(now(), (Harbour{2, 1, 0, 2, 2, 1, 1}));
  settle();
  g().luxury = 0;
  const double lp = g().lp;
  open_harbour();
  EXPECT_EQ(standing(), (std::set<std::string>{"o_gh_m_sq11", "o_gh_m_sq22", "o_gh_m_bk"}));
  tap("o_gh_m_sq22");
  tap("o_gh_m_sq11");
  tap("o_gh_m_qbutt_2");
  run("wait 1");
  tap("o_gh_m_bk");
  EXPECT_EQ(now(), (Harbour{2, 2, 1, 2, 2, 2, 2}));
  EXPECT_EQ(g().luxury, 85);
  EXPECT_EQ(g().lp, lp + 25);
}

TEST_F(HarbourGuardhouse, EveryTapThatChangesAStateAsksForTheNoticeAndTheButtonsStandInTheirPlaces) {
  set({1, 0, 0, 0, 0, 0, 0});
  open_harbour();
  EXPECT_EQ(button_y("o_gh_m_qbutt"), 416);
  EXPECT_EQ(button_y("o_gh_m_bk"), 576);
  for (const char* b : {"o_gh_m_qbutt", "o_gh_m_sq1", "o_gh_m_sq2"}) {
    SCOPED_TRACE(b);
    g().quest_helper = 0;
    tap(b);
    run("wait 1");
    EXPECT_EQ(g().quest_helper, 1);
    if (std::string(b) == "o_gh_m_qbutt") {
      EXPECT_EQ(button_y("o_gh_m_sq1"), 416);
      EXPECT_EQ(button_y("o_gh_m_sq2"), 496);
      EXPECT_TRUE(drawn_text("Bounty I"));
      EXPECT_TRUE(drawn_text("Bounty II"));
    }
  }
  tap("o_gh_m_bk");
  settle();
  g().side_q[6] = 2;
  g().side_q[7] = 2;
  g().side_q[8] = 1;
  g().side_q[9] = 1;
  open_harbour();
  EXPECT_EQ(button_y("o_gh_m_sq11"), 416);
  EXPECT_EQ(button_y("o_gh_m_sq22"), 496);
  EXPECT_TRUE(drawn_text("Vipers#Bounty"));
  EXPECT_TRUE(drawn_text("Grayscales#Bounty"));
  for (const char* b : {"o_gh_m_sq22", "o_gh_m_sq11", "o_gh_m_qbutt_2"}) {
    SCOPED_TRACE(b);
    g().quest_helper = 0;
    tap(b);
    EXPECT_EQ(g().quest_helper, 1);
    if (std::string(b) == "o_gh_m_sq11") {
      EXPECT_EQ(button_y("o_gh_m_qbutt_2"), 416);
    }
  }
  // Each claim paid once, whatever is tapped afterwards.
  EXPECT_EQ(g().side_q[8], 2);
  EXPECT_EQ(g().side_q[9], 2);
  EXPECT_EQ(g().main_q[9], 0.5);
}

}  // namespace
