// The quest givers where the maps put them: the Guard Captain at Shimal's
// gates with the guard and the gates he removes, Erik the hunter, the
// crystals by the Spider Queen, and the captains of the guardhouses of
// Shimal and Miaron, played through their buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/items/item_catalogue.hpp"
#include "map_sandbox.hpp"
#include "support/quest_states.hpp"

namespace {

namespace item = game::item;
namespace quest = game::quest;
using namespace quest;
using testing_support::holds;
using testing_support::MapSandbox;

// Plays quest givers' windows button by button and compares the resulting quest states, payments,
// sounds, drawn pages and remaining buttons. States are either written straight into the game or
// earned by a fight, a scroll or looting; then a window is opened, its buttons are tapped, and
// Back closes it. The shared helpers do the walking, fighting and waiting, and each giver's own
// fixture adds an opener that asserts its window. Sounds are counted from a cleared log, so the
// log must be cleared before the step being measured, and a notice must be let go before the next
// visit.
class QuestGivers : public MapSandbox {
 protected:
  // The frame after the tap gives the window time to react, so callers can check states and
  // buttons straight away.
  void tap(const std::string& button) { run("tapobj " + button + "\nwait 1"); }
  // The buttons of the open window, by object.
  std::set<std::string> buttons_standing(const std::vector<std::string>& of) {
    // A set makes the comparison exact without regard to order: a test fails on a button that is
    // missing as well as on one that should not be there.
    std::set<std::string> out;
    for (const std::string& b : of)
      if (rt().exists(b)) out.insert(b);
    return out;
  }
  // "Quest" notices risen since the window opened.
  int notices() { return times_played("snd_quest"); }
  // Opens a trigger's window, the sounds heard so far forgotten.
  void open_fresh(const std::string& room, const std::string& trigger) {
    // The room is entered before the log is cleared and the trigger opened after it. That drops
    // the sounds of arriving but keeps the window's own opening sound, which several tests check.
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
    // Turns the enemy's position into a map cell and takes the cell below it. An enemy at 320, 640
    // is in cell 10, 20, so the hero stands at 10, 21.
    stand(static_cast<int>(e->x) / 32, static_cast<int>(e->y) / 32 + 1);
    centre_tap();
    run("wait 2");
    ASSERT_TRUE(rt().exists("o_e_fight_butt"));
    run("tapobj o_e_fight_butt");
    ASSERT_EQ(rt().room(), "Combat_Room");
    win_fight();
    ASSERT_EQ(rt().room(), room);
    run("wait 2");
    // A beaten enemy is gone from its room on return, so a test that needs the same fight twice
    // has to load an earlier snapshot.
    EXPECT_EQ(count_all(enemy), 0u);
  }
};

// --- The Guard Captain ---------------------------------------------------------------------

class GuardCaptain : public QuestGivers {
 protected:
  // The assertion keeps a captain who did not answer from being mistaken for one who shows the
  // wrong page.
  void open_captain() {
    open_door("L_3", "o_npc_gcaptain1");
    ASSERT_TRUE(rt().exists("o_npc_gc_talk1"));
  }
};

// Three visits in a row: Back alone, Quest followed by Back, and a reminder during the hunt. Each
// starts from what the last one left, so their order cannot be changed.
TEST_F(GuardCaptain, QuestThenBackOpensTheWayNorthAndBackAloneChangesNothing) {
  quest::set(g(), seeking_answers::kLookingForTown);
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
  // Counts cannot be negative, so a sum of zero means that both the window and its untouched Quest
  // button are gone.
  EXPECT_EQ(count_all("o_npc_gc_talk1") + count_all("o_dlg_mq1_qbutt"), 0u);
  EXPECT_TRUE(holds(g(), seeking_answers::kLookingForTown));
  EXPECT_TRUE(holds(g(), spiders::kNotStarted));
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
  // Quest moves two places at once, but the hunt stops at kTaskTold. It is Back that turns this
  // into kHunting, sends the guard away and lets the notice rise.
  EXPECT_TRUE(holds(g(), seeking_answers::kCaptainMet));
  EXPECT_TRUE(holds(g(), spiders::kTaskTold));
  EXPECT_TRUE(drawn_text_containing("Spider Cave"));
  EXPECT_EQ(notices(), 0);  // not while the window stands
  tap("o_dlg_mq1_backbutt");
  EXPECT_TRUE(holds(g(), spiders::kHunting));
  EXPECT_EQ(count_all("o_npc_guard_sp"), 0u);
  EXPECT_EQ(notices(), 1);
  settle();

  // The hunt: the reminder and Back only, which changes nothing.
  open_captain();
  EXPECT_TRUE(drawn_text_containing("How goes the spider hunt?"));
  EXPECT_FALSE(rt().exists("o_dlg_mq1_qbutt"));
  tap("o_dlg_mq1_backbutt");
  EXPECT_TRUE(holds(g(), spiders::kHunting));
  EXPECT_EQ(notices(), 0);

  // The guard stays gone, saved and loaded.
  std::string err;
  // The guard must be missing from the loaded room too, so his removal has to be part of what the
  // snapshot keeps.
  ASSERT_TRUE(rt().decode_and_queue_snapshot(rt().encode_snapshot(), &err)) << err;
  run("wait 1");
  EXPECT_EQ(count_all("o_npc_guard_sp"), 0u);
}

TEST_F(GuardCaptain, EitherEndOfTheQueenIsReportedOnceAndOpensTheGatesForGood) {
  struct Case {
    quest::State hunt;
    // What the captain's Back records about the queen's end: 1 for slain, 2 for the broken spell.
    // It outlives the hunt state, which becomes kReported in both cases.
    double help_spider;
    const char* page;
  } cases[] = {
      {spiders::kQueenKilled, 1, "The beast is dead?"},  // slain in battle
      {spiders::kSpellBroken, 2, "enchanted crystals"},  // her spell broken
  };
  // A forest not yet visited, for each case.
  const std::string fresh = rt().encode_snapshot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hunt.value());
    std::string err;
    // The first case removes the gates for good, so the second would find none. Loading the
    // snapshot brings all three back.
    ASSERT_TRUE(rt().decode_and_queue_snapshot(fresh, &err)) << err;
    run("wait 1");
    // As the victory or the scroll leaves them.
    quest::set(g(), seeking_answers::kCaptainMet);
    quest::set(g(), c.hunt);
    quest::set(g(), spider_report::kDue);
    quest::set(g(), alchemist::kNotStarted);
    g().help_spider = 0;
    // help_spider was zeroed just above, so the value found after Back can only have been written
    // during this visit.
    open_captain();
    EXPECT_TRUE(drawn_text_containing(c.page));
    EXPECT_FALSE(rt().exists("o_dlg_mq1_qbutt"));
    // Opening the window and showing the page leaves the gates standing; they go with Back.
    ASSERT_EQ(count_all("o_gates_mq3"), 3u);
    tap("o_dlg_mq1_backbutt");
    // One tap of Back settles everything: the report, the start of the alchemist quest, the record
    // in help_spider, the hunt's last state, the gates and a single notice.
    EXPECT_TRUE(holds(g(), spider_report::kReported));
    EXPECT_TRUE(holds(g(), alchemist::kSeeking));
    EXPECT_EQ(g().help_spider, c.help_spider);
    EXPECT_TRUE(holds(g(), spiders::kReported));
    EXPECT_EQ(count_all("o_gates_mq3"), 0u);
    EXPECT_EQ(notices(), 1);
    settle();

    // Afterwards the closing greeting, and nothing changes any more.
    open_captain();
    EXPECT_TRUE(drawn_text_containing("The gates stay open"));
    tap("o_dlg_mq1_backbutt");
    // A second Back must neither overwrite the record nor ask for another notice.
    EXPECT_EQ(g().help_spider, c.help_spider);
    EXPECT_TRUE(holds(g(), spiders::kReported));
    EXPECT_TRUE(holds(g(), alchemist::kSeeking));
    EXPECT_EQ(notices(), 0);
    settle();
  }
}

TEST_F(GuardCaptain, TheQueenSlainInBattleIsReportedAsSlain) {
  quest::set(g(), seeking_answers::kCaptainMet);
  quest::set(g(), spiders::kHunting);
  // Here the victory itself has to leave kQueenKilled and kDue, the states that the table test
  // above writes by hand.
  beat("L_4", "o_spider_queen");
  EXPECT_TRUE(holds(g(), spiders::kQueenKilled));
  EXPECT_TRUE(holds(g(), spider_report::kDue));
  settle();
  open_captain();
  EXPECT_TRUE(drawn_text_containing("The beast is dead?"));
  tap("o_dlg_mq1_backbutt");
  EXPECT_EQ(g().help_spider, 1);
  EXPECT_TRUE(holds(g(), spiders::kReported));
  EXPECT_TRUE(holds(g(), alchemist::kSeeking));
  EXPECT_EQ(count_all("o_gates_mq3"), 0u);
}

TEST_F(GuardCaptain, TheGatesStopThePadUntilTheReport) {
  quest::set(g(), seeking_answers::kCaptainMet);
  quest::set(g(), spiders::kQueenKilled);
  quest::set(g(), spider_report::kDue);
  enter("L_3");
  stand(44, 104);  // before the middle gate
  run("tapobj o_butt_down\nwait 10");
  // The hero stands in the middle of his cell, so row 104 is 104 * 32 + 16 = 3344. Ten frames of
  // pressing down leave him there while the gate stands.
  EXPECT_EQ(player()->y, 104 * 32 + 16);
  open_captain();
  tap("o_dlg_mq1_backbutt");
  settle();
  stand(44, 104);
  run("tapobj o_butt_down\nwait 10");
  // The same press after the report carries him one cell, to 105 * 32 + 16 = 3376, which proves
  // that the gate was what held him and not the pad or the ground.
  EXPECT_EQ(player()->y, 105 * 32 + 16);
  // The room keeps them gone across a save.
  std::string err;
  ASSERT_TRUE(rt().decode_and_queue_snapshot(rt().encode_snapshot(), &err)) << err;
  run("wait 1");
  EXPECT_EQ(count_all("o_gates_mq3"), 0u);
}

// --- The crystals --------------------------------------------------------------------------

TEST_F(QuestGivers, TheCrystalsShowHowTheQueensThreatEnded) {
  // Until the report the hunt state decides: kSpellBroken is harmless even with help_spider at 0.
  // After it, kReported looks the same for both endings, so help_spider decides: 1 keeps the
  // crystals green, 2 shows them dark.
  struct Case {
    quest::State hunt;
    double help_spider;
    bool harmless;
  } cases[] = {
      {spiders::kNotStarted, 0, false}, {spiders::kHunting, 0, false}, {spiders::kQueenKilled, 0, false},
      {spiders::kSpellBroken, 0, true}, {spiders::kReported, 1, false}, {spiders::kReported, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hunt.value() << " " << c.help_spider);
    quest::set(g(), c.hunt);
    g().help_spider = c.help_spider;
    enter("L_4");
    run("wait 1");
    // Both sprites are checked, one present and one absent, so drawing the two together fails as
    // well.
    EXPECT_TRUE(drawn_sprite(c.harmless ? "spr_crystals_off" : "spr_green_crystals"));
    EXPECT_FALSE(drawn_sprite(c.harmless ? "spr_green_crystals" : "spr_crystals_off"));
    open_fresh("L_4", "o_crystals_mq3");
    ASSERT_TRUE(rt().exists("o_gcrystals_msg"));
    EXPECT_TRUE(played("snd_click_2"));
    EXPECT_TRUE(drawn_text_containing(c.harmless ? "disenchanted and harmless" : "sinister magic"));
    // The page must not mix the two texts either: the harmless crystals may not mention the
    // sinister magic, nor the green ones being disenchanted.
    EXPECT_FALSE(drawn_text_containing(c.harmless ? "sinister magic" : "disenchanted"));
    EXPECT_TRUE(drawn_text("TAP TO CLOSE"));
    run("tap 180 150\nwait 1");
    EXPECT_FALSE(rt().exists("o_gcrystals_msg"));
    EXPECT_TRUE(player()->active());
    run("wait 10");
  }
}

TEST_F(QuestGivers, TheRatScrollPutsOutTheCrystalsAndTheCaptainHearsOfIt) {
  quest::set(g(), seeking_answers::kCaptainMet);
  quest::set(g(), spiders::kHunting);
  g().inv_slot[0] = item::kRatScroll;
  enter("L_4");
  const eng::Instance* queen = rt().find("o_spider_queen");
  ASSERT_NE(queen, nullptr);
  // The encounter is opened by hand instead of through beat, because the scroll is used from it
  // and no fight is to be won.
  stand(static_cast<int>(queen->x) / 32, static_cast<int>(queen->y) / 32 + 1);
  centre_tap();
  run("wait 2");
  ASSERT_TRUE(rt().exists("o_qspider_quest_butt"));
  tap("o_qspider_quest_butt");
  // The first wait lets the page of the broken spell appear, and the tap on the bare screen then
  // closes it.
  run("wait 1\ntap 180 150\nwait 1");
  EXPECT_TRUE(holds(g(), spiders::kSpellBroken));
  EXPECT_TRUE(drawn_sprite("spr_crystals_off"));
  settle();
  // This test runs on the base fixture, which has no opener for the captain, so it goes to his
  // door itself.
  open_door("L_3", "o_npc_gcaptain1");
  EXPECT_TRUE(drawn_text_containing("enchanted crystals"));
  tap("o_dlg_mq1_backbutt");
  // The crystals checked next stay dark because of this 2; by then the hunt state is kReported and
  // no longer tells how the queen's threat ended.
  EXPECT_EQ(g().help_spider, 2);
  EXPECT_TRUE(holds(g(), spiders::kReported));
  // And they stay dark.
  open_fresh("L_4", "o_crystals_mq3");
  EXPECT_TRUE(drawn_text_containing("disenchanted and harmless"));
  run("tap 180 150\nwait 1");
  EXPECT_TRUE(drawn_sprite("spr_crystals_off"));
}

// --- Erik the Hunter -----------------------------------------------------------------------

class Erik : public QuestGivers {
 protected:
  // Goes through open_fresh, so the sounds and notices a test counts belong to this visit.
  void open_erik() {
    open_fresh("L_3", "o_npc_hunter1");
    ASSERT_TRUE(rt().exists("o_npc_hunter1_talk"));
  }
};

TEST_F(Erik, TheEquipmentComesBackOnlyOnceTheQuestIsTaken) {
  // Found at the camp before he asked: he asks first.
  g().inv_slot[0] = item::kHealingPotion;
  g().inv_slot[3] = item::kHuntersEquipment;
  // With the quest not yet taken, opening the window leaves the equipment in slot 3 and offers
  // Quest instead of the reward.
  open_erik();
  EXPECT_TRUE(played("snd_click_2"));
  EXPECT_TRUE(drawn_text("Erik the Hunter"));
  EXPECT_TRUE(drawn_text_containing("You look like an adventurer"));
  EXPECT_EQ(button_y("o_dlg_hunter1_qbutt"), 416);
  EXPECT_EQ(button_y("o_dlg_hunter1_bbutt"), 512);
  EXPECT_FALSE(rt().exists("o_dlg_hunter1_gbutt"));
  tap("o_dlg_hunter1_qbutt");
  EXPECT_TRUE(holds(g(), erik::kTaskTold));
  EXPECT_TRUE(drawn_text_containing("left all my equipment"));
  // Neither Quest nor Back takes the equipment in this visit. It changes hands when the window is
  // opened in kSeekingEquipment.
  EXPECT_EQ(g().inv_slot[3], item::kHuntersEquipment);
  audio().clear_log();
  tap("o_dlg_hunter1_bbutt");
  EXPECT_TRUE(played("snd_click_2"));
  EXPECT_TRUE(holds(g(), erik::kSeekingEquipment));
  EXPECT_EQ(g().inv_slot[3], item::kHuntersEquipment);
  EXPECT_EQ(notices(), 1);
  settle();

  // Without the equipment: the reminder, Back only, nothing changes.
  g().inv_slot[3] = 0;
  // Slot 3 has just been emptied by hand; with the equipment still there this opening would hand
  // it over and the reminder would never show.
  open_erik();
  EXPECT_TRUE(drawn_text_containing("east and north"));
  EXPECT_EQ(buttons_standing({"o_dlg_hunter1_qbutt", "o_dlg_hunter1_gbutt", "o_dlg_hunter1_bbutt"}),
            std::set<std::string>{"o_dlg_hunter1_bbutt"});
  tap("o_dlg_hunter1_bbutt");
  EXPECT_TRUE(holds(g(), erik::kSeekingEquipment));
  EXPECT_EQ(notices(), 0);
  settle();

  // His old camp in the north woods holds it, with 8 luxury.
  enter("L_3");
  const eng::Instance* camp = rt().find("o_sq1_camp");
  ASSERT_NE(camp, nullptr);
  // The hero stands on the camp's own cell here, not on the one below it as with enemies.
  stand(static_cast<int>(camp->x) / 32, static_cast<int>(camp->y) / 32);
  g().luxury = 0;
  centre_tap();
  run("wait 2");
  ASSERT_EQ(rt().room(), "Loot_Room");
  // The luxury is taken first and its page closed by a tap. The item needs a second step, a tap on
  // o_loot_inv_butt, to go into the inventory.
  run("tapobj o_loot_slot_lux\nwait 1\ntap 180 150\nwait 1");
  run("tapobj o_loot_slot_item\nwait 1\ntapobj o_loot_inv_butt\nwait 1");
  run("tapobj o_butt_eq_back\nwait 2");
  ASSERT_EQ(rt().room(), "L_3");
  EXPECT_EQ(g().luxury, 8);
  // Counts over the whole inventory, because the test does not depend on which slot the loot went
  // to.
  EXPECT_EQ(std::count(g().inv_slot.begin(), g().inv_slot.end(), item::kHuntersEquipment), 1);
  settle();
  g().lp = 0;
  open_erik();
  EXPECT_EQ(std::count(g().inv_slot.begin(), g().inv_slot.end(), item::kHuntersEquipment), 0);
  tap("o_dlg_hunter1_gbutt");
  tap("o_dlg_hunter1_bbutt");
  EXPECT_TRUE(holds(g(), erik::kDoneLuxuryReturned));
  // Starting from the 8 found at the camp: 8 + 10 as reward - 8 given back = 10. Learning points
  // are 5 for the equipment and 5 for the luxury.
  EXPECT_EQ(g().luxury, 10);
  EXPECT_EQ(g().lp, 10);
}

TEST_F(Erik, TheRewardWithAndWithoutTheCampsLuxury) {
  // Expected payments follow from the start value: without giving, 30 + 10 = 40 and 5 points; with
  // giving, 30 + 10 - 8 = 32 and 10 points. From 0 the reward covers the luxury given back, and 0
  // + 10 - 8 leaves 2.
  struct Case {
    bool give;
    double luxury;
    quest::State state;
    double luxury_after, lp_after;
    const char* page;
    const char* greeting;
  } cases[] = {
      {false, 30, erik::kDone, 40, 5, "+ 10 Luxury#+5 Learning Points", "alive"},
      {true, 30, erik::kDoneLuxuryReturned, 32, 10, "-8 Luxury#+5 Learning Points", "honour"},
      // Nothing to hand back is needed.
      {true, 0, erik::kDoneLuxuryReturned, 2, 10, "-8 Luxury#+5 Learning Points", "honour"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.give << " " << c.luxury);
    quest::set(g(), erik::kSeekingEquipment);
    g().luxury = c.luxury;
    g().lp = 0;
    g().inv_slot = {};
    // The wand is there as a bystander: only the slot with the equipment may be emptied, wherever
    // it lies.
    g().inv_slot[1] = item::kCrystalWand;
    g().inv_slot[6] = item::kHuntersEquipment;
    open_erik();
    // Handed over as the window opens.
    EXPECT_EQ(g().inv_slot[6], 0);
    EXPECT_EQ(g().inv_slot[1], item::kCrystalWand);
    // A state of its own between opening and Back. The equipment is already gone, but the reward
    // is not yet paid.
    EXPECT_TRUE(holds(g(), erik::kEquipmentHandedOver));
    EXPECT_TRUE(drawn_text_containing("+ 10 Luxury#+5 Learning Points"));
    EXPECT_EQ(button_y("o_dlg_hunter1_gbutt"), 416);
    EXPECT_TRUE(drawn_text("Give Luxury#found at camp#(Optional)"));
    EXPECT_FALSE(rt().exists("o_dlg_hunter1_qbutt"));
    // Giving is a choice kept in the quest state: the tap replaces the page and moves to
    // kCampLuxuryHandedOver, and the sums are settled by Back.
    if (c.give) {
      tap("o_dlg_hunter1_gbutt");
      EXPECT_FALSE(rt().exists("o_dlg_hunter1_gbutt"));
      EXPECT_TRUE(holds(g(), erik::kCampLuxuryHandedOver));
      EXPECT_EQ(g().luxury, c.luxury);  // nothing changes hands yet
    }
    EXPECT_TRUE(drawn_text_containing(c.page));
    tap("o_dlg_hunter1_bbutt");
    // Back reads which of the two states the window was left in and ends in kDone or
    // kDoneLuxuryReturned, paying to match.
    EXPECT_TRUE(holds(g(), c.state));
    EXPECT_EQ(g().luxury, c.luxury_after);
    EXPECT_EQ(g().lp, c.lp_after);
    EXPECT_EQ(notices(), 1);
    settle();
    open_erik();
    EXPECT_TRUE(drawn_text_containing(c.greeting));
    EXPECT_EQ(buttons_standing({"o_dlg_hunter1_qbutt", "o_dlg_hunter1_gbutt", "o_dlg_hunter1_bbutt"}),
              std::set<std::string>{"o_dlg_hunter1_bbutt"});
    tap("o_dlg_hunter1_bbutt");
    // The later greeting has a Back too, and it must not pay a second time.
    EXPECT_EQ(g().luxury, c.luxury_after);
    EXPECT_EQ(g().lp, c.lp_after);
    run("wait 10");
  }
  // Dropped by the caravan: his greeting, Back only.
  quest::set(g(), erik::kDropped);
  open_erik();
  EXPECT_TRUE(drawn_text_containing("alive"));
  EXPECT_TRUE(rt().exists("o_dlg_hunter1_bbutt"));
  EXPECT_FALSE(rt().exists("o_dlg_hunter1_qbutt"));
}

// --- Shimal's guardhouse -------------------------------------------------------------------

class ShimalGuardhouse : public QuestGivers {
 protected:
  // The two claims and the job are all handled in this one window, so the tests below share this
  // opener and differ in the states they write first.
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
  // Quest only tells of the bounty; Back turns kBountyTold into kHunting and brings the notice,
  // the same two steps as with the Guard Captain.
  EXPECT_TRUE(holds(g(), necromancer::kBountyTold));
  EXPECT_TRUE(drawn_text_containing("claim the bounty"));
  tap("o_gh_sq2_bbutt");
  EXPECT_TRUE(played("snd_door_closed"));
  EXPECT_TRUE(holds(g(), necromancer::kHunting));
  EXPECT_EQ(notices(), 1);
  settle();
  open_guardhouse();
  EXPECT_TRUE(drawn_text_containing("still lives"));
  EXPECT_FALSE(rt().exists("o_gh_sq2_qbutt"));
  tap("o_gh_sq2_bbutt");
  EXPECT_TRUE(holds(g(), necromancer::kHunting));
  EXPECT_EQ(notices(), 0);
}

TEST_F(ShimalGuardhouse, TheBountyIsPaidWhetherOrNotTheJobWasTakenAndTheClaimCloses) {
  struct Case {
    quest::State killed;  // as the victory leaves it
    // The paid job and the unasked deed keep their claims in separate places, so each case names
    // its own claim and the state that closes it. Both pay the same.
    quest::State claim, claimed;
    const char* page;
  } cases[] = {{necromancer::kKilledOnBounty, necromancer_claim::kToClaim, necromancer_claim::kNothingToClaim,
                "undead activity has stopped"},
               {necromancer::kKilledUnasked, necromancer_reward::kToClaim, necromancer_reward::kNothingToClaim,
                "Nobody asked you"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.killed.value());
    quest::set(g(), c.killed);
    quest::set(g(), c.claim);
    // Start values other than 0 show that the payment is added and not assigned: 5 + 50 = 55
    // luxury and 1 + 15 = 16 learning points.
    g().luxury = 5;
    g().lp = 1;
    open_guardhouse();
    EXPECT_TRUE(drawn_text_containing(c.page));
    EXPECT_TRUE(drawn_text_containing("+50 Luxury#+15 Learning Points"));
    EXPECT_FALSE(rt().exists("o_gh_sq2_qbutt"));
    tap("o_gh_sq2_bbutt");
    EXPECT_TRUE(holds(g(), necromancer::kRewarded));
    EXPECT_TRUE(holds(g(), c.claimed));
    EXPECT_EQ(g().luxury, 55);
    EXPECT_EQ(g().lp, 16);
    EXPECT_EQ(notices(), 1);
    settle();
    // Both final states lead to the same closing page, and Back there leaves the 55 luxury as it
    // is.
    for (const quest::State& done : {necromancer::kRewarded, necromancer::kDropped}) {
      quest::set(g(), done);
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
    quest::State job;  // before the fight
    quest::State killed;
    // The victory may open one claim only. The other place must still read kNothingToClaim, or the
    // bounty could be collected twice.
    quest::State claim, claimed, other_unopened;
    const char* page;
  } cases[] = {{necromancer::kHunting, necromancer::kKilledOnBounty, necromancer_claim::kToClaim,
                necromancer_claim::kNothingToClaim, necromancer_reward::kNothingToClaim, "undead activity has stopped"},
               {necromancer::kNotOffered, necromancer::kKilledUnasked, necromancer_reward::kToClaim,
                necromancer_reward::kNothingToClaim, necromancer_claim::kNothingToClaim, "Nobody asked you"}};
  // The necromancer disappears from his lair once beaten, so the second case needs the game as it
  // was before the first fight.
  const std::string fresh = rt().encode_snapshot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.job.value());
    std::string err;
    ASSERT_TRUE(rt().decode_and_queue_snapshot(fresh, &err)) << err;
    run("wait 1");
    quest::set(g(), c.job);
    g().luxury = 0;
    beat("L_12_necrolair2", "o_necro");
    EXPECT_TRUE(holds(g(), c.killed));
    EXPECT_TRUE(holds(g(), c.claim));
    EXPECT_TRUE(holds(g(), c.other_unopened));
    settle();
    open_guardhouse();
    EXPECT_TRUE(drawn_text_containing(c.page));
    EXPECT_FALSE(rt().exists("o_gh_sq2_qbutt"));
    // Read after the fight and before Back, so that learning points won in battle do not disturb
    // the check of the 15 paid here.
    const double lp = g().lp;
    tap("o_gh_sq2_bbutt");
    EXPECT_TRUE(holds(g(), necromancer::kRewarded));
    EXPECT_TRUE(holds(g(), c.claimed));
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

// The harbour's quest places, each at the state it starts from.
const quest::State kHarbourStart[] = {to_miaron::kNotStarted,  allies::kNotStarted,   to_jungle::kNotStarted,
                                      vipers::kNotOffered,     grayscales::kNotOffered, vipers_claim::kNotStarted,
                                      grayscales_claim::kNotStarted};

// The harbour's states that have moved on from there, written in order (a
// later state of a place replaces an earlier); the other places are at their
// start.
using Harbour = std::vector<quest::State>;

// Takes the first list by value, so the constant passed in stays as it is. The additions go to the
// end, where they win over earlier states of the same place.
Harbour with(Harbour h, const Harbour& more) {
  h.insert(h.end(), more.begin(), more.end());
  return h;
}

// The road, stage by stage.
const Harbour kOffered = {to_miaron::kTravelling};
const Harbour kTrusting = {to_miaron::kAsked, allies::kEarningTrust};  // the captain's first Quest answered
// These lists are built from the ones above them and are initialised from top to bottom, so a list
// must stay below those it uses.
const Harbour kHunting = with(kTrusting, {vipers::kHunting, grayscales::kHunting});
// Holds nothing of the captain's own quest. Used alone, it stands for leaders beaten before he has
// asked for anything.
const Harbour kLeadersBeaten = {vipers::kLeaderKilled, grayscales::kLeaderKilled, vipers_claim::kToClaim,
                                grayscales_claim::kToClaim};
const Harbour kBothBeaten = with(kTrusting, kLeadersBeaten);
// The claims appear twice in this list, first as kToClaim and then as kDone; written in order,
// kDone remains and the leaders stay killed.
const Harbour kBothPaid = with(kBothBeaten, {vipers_claim::kDone, grayscales_claim::kDone});
const Harbour kJungle = with(kBothPaid, {allies::kTrustGained, to_jungle::kTravelling});

// The harbour's places at their start, then these states written.
void put_harbour(game::GameState& g, const Harbour& h) {
  // All seven places go back to their start first, so that nothing from an earlier case survives.
  // Swapping the two loops would wipe out the states asked for.
  for (const quest::State& s : kHarbourStart) quest::set(g, s);
  for (const quest::State& s : h) quest::set(g, s);
}

// The names of the harbour's states that have moved on, in the order of the
// places.
std::vector<std::string> moved_on(const game::GameState& g) {
  // Places still at their start are left out, so a failing comparison prints just the few names
  // that matter. For kOffered that is a single one.
  std::vector<std::string> out;
  for (const quest::State& start : kHarbourStart)
    if (!quest::is(g, start)) out.push_back(testing_support::name_held(g, start.place()));
  return out;
}
// Plays the list into a new game state and reads it back, so expected and actual names come about
// in the same way. A place written twice, as in kBothPaid, gives one name: the last.
std::vector<std::string> names(const Harbour& h) {
  game::GameState g;
  put_harbour(g, h);
  return moved_on(g);
}

class HarbourGuardhouse : public QuestGivers {
 protected:
  void set(const Harbour& h) { put_harbour(g(), h); }
  std::vector<std::string> now() { return moved_on(g()); }
  void open_harbour() {
    open_door("L_13_Miaron", "o_gh_m");
    ASSERT_TRUE(rt().exists("o_gh_m_talk"));
  }
  // Page numbers count from 1, while the table is indexed from 0. A page is known by its sample
  // text, so each sample must occur on no other page, and two pages drawn together give two
  // numbers.
  std::set<int> pages() {
    std::set<int> out;
    for (int i = 0; i < 9; ++i)
      if (drawn_text_containing(kHarbourPages[i])) out.insert(i + 1);
    return out;
  }
  std::set<std::string> standing() { return buttons_standing(kHarbourButtons); }
};

TEST_F(HarbourGuardhouse, EachPageShowsByItsOwnCondition) {
  // An empty set in the last row means that no page text is drawn once the camp is reached, though
  // the window still opens with its title and Back.
  struct Case {
    Harbour states;
    std::set<int> pages;
  } cases[] = {
      {kOffered, {1}},
      {{to_miaron::kAsked, allies::kCaptainRefuses}, {2}},
      {with(kTrusting, {vipers::kBountyTold}), {3}},
      {with(kTrusting, {grayscales::kBountyTold}), {4}},
      {kHunting, {5}},
      {with(kTrusting, {vipers::kLeaderKilled, grayscales::kHunting, vipers_claim::kPaid}), {6}},
      {with(kTrusting, {vipers::kHunting, grayscales::kLeaderKilled, grayscales_claim::kPaid}), {7}},
      {with(kJungle, {to_jungle::kSlaverStoryTold}), {8}},
      {kJungle, {9}},
      // Tested one by one: two at once draw both.
      {{to_miaron::kAsked, allies::kCaptainRefuses, vipers::kBountyTold}, {2, 3}},
      {with(kJungle, {to_jungle::kCampReached}), {}},
  };
  for (const Case& c : cases) {
    // The list is traced by its state names, which tell which row failed without counting rows.
    SCOPED_TRACE(testing::PrintToString(names(c.states)));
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
  // Left empty in a chained visit, where it is not read.
  Harbour before;
  std::set<std::string> opening;
  std::vector<std::string> taps;
  std::set<std::string> before_back;
  std::set<int> pages;
  // Written as a full list, not as a difference: places missing from it must be at their start
  // after Back.
  Harbour after;
  double luxury, lp;       // gained in the visit
  bool notice_after_back;  // Back itself asks for the notice
  bool chained = false;    // starts from the previous visit's states
};

TEST_F(HarbourGuardhouse, TheBountyRoadOverTwoVisitsButtonsPagesAndPayments) {
  // The bounties are back at kNotOffered and the claims at kToClaim, so their own places would
  // allow all four buttons. What holds them back can then only be the captain's quest having moved
  // past the bounties.
  const Harbour kClaimsAfterTheJungle = with(
      kJungle, {vipers::kNotOffered, grayscales::kNotOffered, vipers_claim::kToClaim, grayscales_claim::kToClaim});
  // A chained row goes on from the states its predecessor left, so it must stay directly below
  // that row. The Vipers' claim pays 35 luxury and 10 points, the Grayscales' 50 and 15; both in
  // one visit give 85 and 25.
  const std::vector<Visit> visits = {
      {"the first Quest brings both bounties a frame later",
       kOffered, {"o_gh_m_qbutt", "o_gh_m_bk"},
       {"o_gh_m_qbutt"}, {"o_gh_m_sq1", "o_gh_m_sq2", "o_gh_m_bk"}, {2},
       kTrusting, 0, 0, false},
      {"after Quest and Back both bounties are offered",
       {}, {"o_gh_m_sq1", "o_gh_m_sq2", "o_gh_m_bk"}, {}, {"o_gh_m_sq1", "o_gh_m_sq2", "o_gh_m_bk"}, {5},
       kTrusting, 0, 0, false, true},
      {"Bounty I then Bounty II in one visit: only the second page, the first committed",
       kOffered, {"o_gh_m_qbutt", "o_gh_m_bk"},
       {"o_gh_m_qbutt", "o_gh_m_sq1", "o_gh_m_sq2"}, {"o_gh_m_bk"}, {4},
       kHunting, 0, 0, false},
      {"both leaders beaten: both claims in one visit bring the second Quest",
       kBothBeaten, {"o_gh_m_sq11", "o_gh_m_sq22", "o_gh_m_bk"},
       {"o_gh_m_sq11", "o_gh_m_sq22"}, {"o_gh_m_qbutt_2", "o_gh_m_bk"}, {7},
       kBothPaid, 85, 25, false},
      {"the second Quest offered at the next opening; it and Back give the jungle",
       {}, {"o_gh_m_qbutt_2", "o_gh_m_bk"}, {"o_gh_m_qbutt_2"}, {"o_gh_m_bk"}, {8},
       kJungle, 0, 0, true, true},
      {"afterwards the greeting and Back only",
       {}, {"o_gh_m_bk"}, {}, {"o_gh_m_bk"}, {9}, kJungle, 0, 0, false, true},
      {"claims in two visits: the first paid and left",
       kBothBeaten, {"o_gh_m_sq11", "o_gh_m_sq22", "o_gh_m_bk"},
       {"o_gh_m_sq11"}, {"o_gh_m_sq22", "o_gh_m_bk"}, {6},
       with(kBothBeaten, {vipers_claim::kDone}), 35, 10, false},
      {"the second claim finds the first paid and brings the second Quest at once",
       {}, {"o_gh_m_sq22", "o_gh_m_bk"}, {"o_gh_m_sq22", "o_gh_m_qbutt_2"}, {"o_gh_m_bk"}, {8},
       kJungle, 50, 15, true, true},
      {"a leader beaten before the captain's Quest: its bounty button does nothing",
       with(kOffered, {vipers::kLeaderKilled, vipers_claim::kToClaim}), {"o_gh_m_qbutt", "o_gh_m_bk"},
       {"o_gh_m_qbutt", "o_gh_m_sq1"}, {"o_gh_m_sq1", "o_gh_m_sq2", "o_gh_m_bk"}, {2},
       with(kTrusting, {vipers::kLeaderKilled, vipers_claim::kToClaim}), 0, 0, false},
      {"its claim is offered from the next opening on",
       {}, {"o_gh_m_sq2", "o_gh_m_sq11", "o_gh_m_bk"}, {"o_gh_m_sq11"}, {"o_gh_m_sq2", "o_gh_m_bk"}, {6},
       with(kTrusting, {vipers::kLeaderKilled, vipers_claim::kDone}), 35, 10, false, true},
      {"before the town's quest: no bounty or claim, whatever the hunts hold",
       kLeadersBeaten, {"o_gh_m_bk"}, {}, {"o_gh_m_bk"}, {1}, kLeadersBeaten, 0, 0, false},
      {"after the jungle quest: none either",
       kClaimsAfterTheJungle, {"o_gh_m_bk"}, {}, {"o_gh_m_bk"}, {9}, kClaimsAfterTheJungle, 0, 0, false},
  };
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.what);
    if (!v.chained) set(v.before);
    // The purse is reset for chained visits as well, so luxury and lp in the table are what one
    // visit brings and not a running total.
    g().luxury = 100;
    g().lp = 0;
    open_harbour();
    EXPECT_EQ(standing(), v.opening);
    for (const std::string& b : v.taps) {
      // A bounty button reacts only while its hunt is kNotOffered. With the Viper leader already
      // killed, tapping o_gh_m_sq1 makes no click and changes nothing. This has to be worked out
      // before the tap, which itself moves the hunt on.
      const bool counts = !(b == "o_gh_m_sq1" && !quest::is(g(), vipers::kNotOffered)) &&
                          !(b == "o_gh_m_sq2" && !quest::is(g(), grayscales::kNotOffered));
      audio().clear_log();
      tap(b);
      EXPECT_EQ(played("snd_click_2"), counts) << b;
      // The two Quest buttons bring their follow-up a frame later than the others, and the next
      // tap or check relies on it.
      if (b == "o_gh_m_qbutt" || b == "o_gh_m_qbutt_2") run("wait 1");
    }
    EXPECT_EQ(standing(), v.before_back);
    EXPECT_EQ(pages(), v.pages);
    EXPECT_EQ(g().luxury, 100 + v.luxury);
    EXPECT_EQ(g().lp, v.lp);
    // The taps' own notice is asked for already; only Back's is seen here.
    g().quest_helper = 0;
    // The sounds of the taps are dropped here, so the closing door and any notice counted below
    // come from Back.
    audio().clear_log();
    tap("o_gh_m_bk");
    EXPECT_TRUE(played("snd_door_closed"));
    EXPECT_EQ(standing(), std::set<std::string>{});
    EXPECT_FALSE(rt().exists("o_gh_m_talk"));
    // Some states exist just while the window stands, so the final ones are compared after Back
    // has settled them.
    EXPECT_EQ(now(), names(v.after));
    EXPECT_EQ(notices(), v.notice_after_back ? 1 : 0);
    EXPECT_EQ(g().luxury, 100 + v.luxury);  // Back pays nothing
    settle();
  }
}

TEST_F(HarbourGuardhouse, BothLeadersBeatenInBattleArePaidForAndTheJungleFollows) {
  set(kHunting);
  // Each leader is fought in his own room, and the two victories together must leave exactly what
  // kBothBeaten writes by hand.
  beat("L_VL", "o_viper_l");
  settle();
  beat("L_LT_2", "o_lizard_leader");
  EXPECT_EQ(now(), names(kBothBeaten));
  settle();
  g().luxury = 0;
  // Taken after both fights, so the 25 points below are the captain's payment alone.
  const double lp = g().lp;
  open_harbour();
  EXPECT_EQ(standing(), (std::set<std::string>{"o_gh_m_sq11", "o_gh_m_sq22", "o_gh_m_bk"}));
  // The claims are taken in the opposite order to the table above; the sum and the second Quest
  // must come out the same.
  tap("o_gh_m_sq22");
  tap("o_gh_m_sq11");
  tap("o_gh_m_qbutt_2");
  run("wait 1");
  tap("o_gh_m_bk");
  EXPECT_EQ(now(), names(kJungle));
  EXPECT_EQ(g().luxury, 85);
  EXPECT_EQ(g().lp, lp + 25);
}

TEST_F(HarbourGuardhouse, EveryTapThatChangesAStateAsksForTheNoticeAndTheButtonsStandInTheirPlaces) {
  set({to_miaron::kTravelling});
  open_harbour();
  EXPECT_EQ(button_y("o_gh_m_qbutt"), 416);
  EXPECT_EQ(button_y("o_gh_m_bk"), 576);
  // The order matters: the bounty buttons do not exist until the first Quest has been tapped.
  for (const char* b : {"o_gh_m_qbutt", "o_gh_m_sq1", "o_gh_m_sq2"}) {
    SCOPED_TRACE(b);
    g().quest_helper = 0;
    tap(b);
    run("wait 1");
    // The flag is cleared before each tap, so a 1 here was set by this tap and not by an earlier
    // one.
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
  quest::set(g(), vipers::kLeaderKilled);
  quest::set(g(), grayscales::kLeaderKilled);
  quest::set(g(), vipers_claim::kToClaim);
  quest::set(g(), grayscales_claim::kToClaim);
  // The leaders' defeat and the open claims were written directly, so this opening goes straight
  // to the claim buttons without any fight.
  open_harbour();
  EXPECT_EQ(button_y("o_gh_m_sq11"), 416);
  EXPECT_EQ(button_y("o_gh_m_sq22"), 496);
  EXPECT_TRUE(drawn_text("Vipers#Bounty"));
  EXPECT_TRUE(drawn_text("Grayscales#Bounty"));
  // Both claims come before o_gh_m_qbutt_2, since that button appears once the second of them is
  // paid. It then stands at 416, where o_gh_m_sq11 was.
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
  EXPECT_TRUE(holds(g(), vipers_claim::kDone));
  EXPECT_TRUE(holds(g(), grayscales_claim::kDone));
  EXPECT_TRUE(holds(g(), to_jungle::kSlaverStoryTold));
}

}  // namespace
