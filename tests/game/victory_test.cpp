// The end of a fight: what beating each quest enemy changes in the story,
// when the learning points are paid, the death and hurt sounds of all 45
// enemies, and both sides falling in one frame.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "combat_fixture.hpp"
#include "game/core/quest_table.hpp"
#include "support/quest_states.hpp"

namespace {

namespace quest = game::quest;
using testing_support::CombatTest;
using testing_support::holds;

// The helpers work on a fight already begun with enter(). The tests call fell() first, because the
// message tap_message() taps is made only when the enemy falls.
class Victory : public CombatTest {
 protected:
  // The enemy falls; the message is made in that frame.
  void fell() {
    // Writing the health directly skips the exchange of blows, so no damage roll can influence the
    // test. The game notices the zero in the next frame.
    ctl().e_hp = 0;
    frames(1);
    ASSERT_TRUE(rt().exists("o_victory_msg"));
  }
  // A tap on the message and the frames until the map room is back.
  void tap_message() {
    run("tapobj o_victory_msg");
    // Leaving takes a few frames after the tap. The loop stops at the first frame outside the
    // fight and gives up after five, so a message that never closes fails the assertion below
    // instead of hanging.
    for (int i = 0; i < 5 && rt().room() == "Combat_Room"; ++i) frames(1);
    ASSERT_EQ(rt().room(), "L_1");
  }
};

// The states a victory may touch.
struct Story {
  // The field order matters: now() fills a Story by position. The arrays must also keep the type
  // of the game's own, since they are assigned both ways.
  std::array<double, 15> main_q{}, side_q{};
  double help_wolf = 0, sq6_calc = 0, quest_helper = 0;
  // Comparing every field means a case also fails when a victory touches a state it should leave
  // alone.
  bool operator==(const Story&) const = default;
};
// Lets a failed comparison print both stories as numbers.
std::ostream& operator<<(std::ostream& os, const Story& s) {
  os << "main";
  for (double v : s.main_q) os << ' ' << v;
  os << " / side";
  for (double v : s.side_q) os << ' ' << v;
  return os << " / wolf " << s.help_wolf << " bats " << s.sq6_calc << " notice " << s.quest_helper;
}

// The three functions edit one Story in turn, each building on the last. For the Spider Queen,
// `shown` raises only quest_helper, and `paid` then adds the two quest states on top of it.
struct EffectCase {
  int enemy;
  const char* what;
  std::function<void(Story&)> before;  // the states the fight finds
  std::function<void(Story&)> shown;   // what the message changes when made
  std::function<void(Story&)> paid;    // and after the tap
};

TEST_F(Victory, EachQuestEnemyChangesItsStatesWhenTheMessageComesAndOnlyTheSpiderQueenAfterTheTap) {
  using namespace quest;
  // The loop calls all three functions of a case unconditionally, and an empty std::function would
  // throw, so "no change" needs a real function.
  auto none = [](Story&) {};
  // An enemy appears once for each starting state that matters. The two bats share one counter:
  // from 0 a Giant Bat makes it 1, from 7 a Vampire Bat makes it 8.
  const EffectCase cases[] = {
      {6, "Spider Queen", none, [](Story& s) { s.quest_helper = 1; },
       [](Story& s) {
         quest::set(s, spiders::kQueenKilled);
         quest::set(s, spider_report::kDue);
       }},
      {13, "Virn, quest taken", [](Story& s) { quest::set(s, wolves::kHealVirn); },
       [](Story& s) {
         // The quest moves on only from kHealVirn. The two cases after this one start elsewhere
         // and expect help_wolf alone to change.
         quest::set(s, wolves::kVirnKilled);
         s.help_wolf = 1;
       },
       none},
      {13, "Virn, no quest", none, [](Story& s) { s.help_wolf = 1; }, none},
      {13, "Virn, the scroll used", [](Story& s) { quest::set(s, wolves::kVirnSaved); },
       [](Story& s) { s.help_wolf = 1; }, none},
      {17, "Necromancer, bounty taken", [](Story& s) { quest::set(s, necromancer::kHunting); },
       [](Story& s) {
         quest::set(s, necromancer::kKilledOnBounty);
         quest::set(s, necromancer_claim::kToClaim);
         s.quest_helper = 1;
       },
       none},
      {17, "Necromancer, no bounty", none,
       [](Story& s) {
         // Any start but kHunting ends here: the unset state and an already paid bounty both
         // become kKilledUnasked, with the reward to claim rather than the bounty.
         quest::set(s, necromancer::kKilledUnasked);
         quest::set(s, necromancer_reward::kToClaim);
         s.quest_helper = 1;
       },
       none},
      {17, "Necromancer, bounty paid", [](Story& s) { quest::set(s, necromancer::kRewarded); },
       [](Story& s) {
         quest::set(s, necromancer::kKilledUnasked);
         quest::set(s, necromancer_reward::kToClaim);
         s.quest_helper = 1;
       },
       none},
      {18, "Giant Bat, counted from unset", none, [](Story& s) { s.sq6_calc = 1; }, none},
      {19, "Vampire Bat, counted on", [](Story& s) { s.sq6_calc = 7; }, [](Story& s) { s.sq6_calc = 8; }, none},
      {22, "Viper Leader", none,
       [](Story& s) {
         s.quest_helper = 1;
         quest::set(s, vipers::kLeaderKilled);
         quest::set(s, vipers_claim::kToClaim);
       },
       none},
      {29, "Isam Othiz", none,
       [](Story& s) {
         s.quest_helper = 1;
         quest::set(s, grayscales::kLeaderKilled);
         quest::set(s, grayscales_claim::kToClaim);
       },
       none},
      {30, "Forest Beast after 3", [](Story& s) { quest::set(s, second_circle::kBeastAfterKiller); },
       [](Story& s) {
         // Only the two "beast after" states advance, each to its own beaten state. From the other
         // starts below, just the notice is raised.
         s.quest_helper = 1;
         quest::set(s, second_circle::kKillersBeastBeaten);
       },
       none},
      {30, "Forest Beast after 4", [](Story& s) { quest::set(s, second_circle::kBeastAfterLiar); },
       [](Story& s) {
         s.quest_helper = 1;
         quest::set(s, second_circle::kLiarsBeastBeaten);
       },
       none},
      {30, "Forest Beast, sent by no one", none, [](Story& s) { s.quest_helper = 1; }, none},
      {30, "Forest Beast again", [](Story& s) { quest::set(s, second_circle::kKillersBeastBeaten); },
       [](Story& s) { s.quest_helper = 1; }, none},
      {33, "Lich", none,
       [](Story& s) {
         s.quest_helper = 1;
         quest::set(s, lich::kKilled);
       },
       none},
      {40, "Ealeth", [](Story& s) { quest::set(s, chaos_lair::kFindSlaver); },
       [](Story& s) {
         s.quest_helper = 1;
         quest::set(s, vengeance::kTellCaptain);
         quest::set(s, chaos_lair::kSlaverKilled);
       },
       none},
      {41, "Chaos Demon", none,
       [](Story& s) {
         s.quest_helper = 1;
         quest::set(s, chaos_demon::kKilled);
       },
       none},
      {1, "a ratman", none, none, none},
      {45, "a high avatar", none, none, none},
  };
  // Reads the game's current states in the form the expectations use.
  auto now = [&] {
    return Story{g().main_q, g().side_q, g().help_wolf, g().sq6_calc, g().quest_helper};
  };
  for (const EffectCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.enemy) + " " + c.what);
    Story s;
    // These two states are set before c.before(), so a case could still override them, and they
    // are part of every comparison.
    quest::set(s, prison::kEscaped);
    quest::set(s, seeking_answers::kLookingForTown);
    c.before(s);
    // One game runs through all the cases, so each state is overwritten here, before enter(), and
    // nothing carries over from the previous victory.
    g().main_q = s.main_q;
    g().side_q = s.side_q;
    g().help_wolf = s.help_wolf;
    g().sq6_calc = s.sq6_calc;
    g().quest_helper = 0;
    enter(c.enemy);
    frames(1);
    start();
    frames(1);
    EXPECT_EQ(now(), s);  // nothing before the fall
    fell();
    c.shown(s);
    EXPECT_EQ(now(), s);
    // A wait far longer than the message's own count shows that the remaining changes depend on
    // the tap, not on time.
    frames(30);
    EXPECT_EQ(now(), s);  // nothing more while it waits
    tap_message();
    c.paid(s);
    EXPECT_EQ(now(), s);
  }
}

TEST_F(Victory, TheLearningPointsArePaidOnceHoweverOftenTheMessageIsTapped) {
  g().lp = 3;
  enter(22);
  frames(1);
  fell();
  frames(1);
  // Enemy 22 is worth 18 points, so 3 becomes 21, but only once the message has gone.
  EXPECT_TRUE(text_at(180, 334, "+ 18 Learning Points"));
  // Taps a frame apart keep restarting its count.
  for (int i = 0; i < 5; ++i) run("tap 180 300\ntap 300 360");
  EXPECT_EQ(rt().room(), "Combat_Room");
  EXPECT_EQ(g().lp, 3);
  // The last tap's own frame was the first of its count, so two more complete the three.
  frames(2);
  ASSERT_EQ(rt().room(), "L_1");
  EXPECT_EQ(g().lp, 21);
  run("tap 180 300\ntap 180 300\nwait 5");
  EXPECT_EQ(g().lp, 21);
}

TEST_F(Victory, AMapToGoBackToThatIsNoRoomLeadsToTheMainMenu) {
  enter(22);
  // Changed after enter(), so only the way back meets the unknown name. tap_message() can't be
  // used below, as it insists on L_1.
  g().position = "L_gone";  // as a damaged save may hold it
  frames(1);
  fell();
  run("tap 180 300");
  for (int i = 0; i < 5 && rt().room() == "Combat_Room"; ++i) frames(1);
  EXPECT_EQ(rt().room(), "Main_Menu");
}

TEST_F(Victory, AHeldPressKeepsTheMessageAndCutsEverySoundUntilThreeFramesAfterItEnds) {
  enter(6);
  frames(1);
  fell();
  EXPECT_TRUE(audio().playing(rt().assets().sound("snd_spider_die")));
  drv().press(180, 300);
  frames(1);
  EXPECT_FALSE(audio().playing(rt().assets().sound("snd_spider_die")));
  EXPECT_EQ(g().combat_helper, 1);
  // Forty frames would outlast the count many times over, so the count can't have begun while the
  // press is held.
  frames(40);
  EXPECT_EQ(rt().room(), "Combat_Room");
  EXPECT_TRUE(holds(g(), quest::spiders::kNotStarted));
  drv().release(180, 300);
  frames(2);
  EXPECT_EQ(rt().room(), "Combat_Room");
  frames(1);
  EXPECT_EQ(rt().room(), "L_1");
  EXPECT_TRUE(holds(g(), quest::spiders::kQueenKilled));
  EXPECT_TRUE(holds(g(), quest::spider_report::kDue));
}

// Enemies are grouped by the pair of sounds, so one death sound may fill two rows when the hurt
// sounds differ, as for 17 and 33.
struct SoundRow {
  const char* death;
  const char* hurt;
  std::vector<int> enemies;
};

TEST_F(Victory, EveryEnemyHasItsDeathAndHurtSound) {
  const SoundRow rows[] = {
      {"snd_rat_die", "snd_rat_hed", {1, 2, 3, 7}},
      {"snd_spider_die", "snd_spider_hed", {4, 5, 6, 12, 15, 18, 19, 23}},
      {"snd_wolf_die", "snd_wolf_hited", {8, 9, 13, 42}},
      {"snd_skele_died", "snd_skele_hited", {10, 11, 14, 16, 24, 32, 43}},
      {"snd_skele_died", "snd_necro_hited", {17, 33}},
      {"snd_viper_die", "snd_viper_hed", {20, 21, 22, 37, 38, 45}},
      {"snd_liz_die", "snd_liz_hed", {25, 26, 27, 29}},
      {"snd_tb_die", "snd_tb_hed", {28}},
      {"snd_fb_die", "snd_fb_hed", {30}},
      {"snd_ghoul_died", "snd_ghoul_hed", {31}},
      {"snd_cp_die", "snd_cp_hited", {34}},
      {"snd_spawn_die", "snd_spawn_hed", {35, 44}},
      {"snd_hunter_die", "snd_hunter_hed", {36, 39}},
      {"snd_eal_die", "snd_eal_hed", {40}},
      {"snd_cd_died", "snd_cd_hed", {41}},
  };
  int seen = 0;
  for (const SoundRow& r : rows)
    for (int e : r.enemies) {
      SCOPED_TRACE(e);
      ++seen;
      enter(e);
      frames(1);
      // Gives every enemy the same state for the hit made directly below.
      g().EBlock = 0;
      forget_sounds();
      rt().create("o_pdmg", 0, 0);
      // The lists must match exactly, so an extra or doubled sound fails. Reading them also starts
      // a new list: the check after the fall expects the death sound alone.
      EXPECT_EQ(new_sounds(), std::vector<std::string>{r.hurt});
      fell();
      EXPECT_EQ(new_sounds(), std::vector<std::string>{r.death});
    }
  // The rows add up to 45 entries, so an enemy dropped from the table is noticed.
  EXPECT_EQ(seen, 45);
}

TEST_F(Victory, WhenBothFallInOneFrameTheGameIsLostAndNothingIsPaid) {
  g().lp = 5;
  g().cur_hp = 50;
  enter(22);
  frames(1);
  start();
  frames(1);
  // Both values reach zero between two frames, so a single frame finds both sides fallen. A
  // victory would have made the points 5 + 18 = 23.
  ctl().e_hp = 0;
  g().cur_hp = 0;
  frames(1);
  EXPECT_EQ(rt().room(), "L_GO");
  EXPECT_EQ(g().lp, 5);
  EXPECT_EQ(g().combat_helper, 0);
  // Long enough for a late payment to show, had a victory count been started as well.
  frames(200);
  EXPECT_EQ(g().lp, 5);
}

}  // namespace
