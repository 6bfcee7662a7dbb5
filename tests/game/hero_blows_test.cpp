// The hero's blows with scripted picks: attack against defence by the skill's
// rank, the enemy's three guards, the reflected hit, the dodge, Vampiric
// Strike's heal and Kick's interrupt.
#include <gtest/gtest.h>

#include "combat_fixture.hpp"
#include "game/combat/control_switch.hpp"
#include "game/core/colours.hpp"

namespace {

using testing_support::CombatTest;

// The blow objects work out their whole result while they are being created, so these tests can
// read damage, guard and sounds straight after create without running a frame. A frame is run only
// where drawn text or the passing of time is checked.
class HeroBlows : public CombatTest {
 protected:
  // A fight against `enemy` before its Start, the hero with `att` 5.
  void fight(int enemy = 1) {
    // The order matters: the enemy is entered and one frame run first, then the numbers are
    // overwritten, so that the set-up cannot replace them. With defence and magic at 0, a test
    // sees only the terms it sets itself.
    enter(enemy);
    frames(1);
    g().cur_hp = g().max_hp = 1000;
    g().att = 5;
    g().def = 0;
    g().mag = 0;
    // A large pool keeps the enemy alive through any blow here, and being far from 0 it lets
    // strike() measure damage as a plain difference.
    ctl().e_hp = ctl().e_max_hp = 1000;
    ctl().e_def = 0;
    // Cleared so that a later 0 proves that nothing was reflected.
    g().edmg_1 = 0;
  }
  // Lands the blow with these picks (all of them used, nothing else drawn);
  // the damage it dealt.
  double strike(const std::string& blow, std::initializer_list<size_t> picks) {
    // Picks are indices used in the order they are drawn: first the attack factor, then the
    // enemy's defence factor. Index 2 stands for factor 1. A reflecting guard draws two more, the
    // reflected amount and the factor for the hero's defence, and Kick draws its interrupt roll
    // before all of these.
    const double hp = ctl().e_hp;
    // A blow stays for about two seconds, so one from an earlier strike may still exist, and the
    // lookup of its aa below could then find the old one.
    rt().destroy_all(blow);  // the blow's own
    rt().rng().queue_picks(picks, true);
    rt().create(blow, 0, 0);
    EXPECT_EQ(rt().rng().picks_left(), 0u) << blow;
    rt().rng().clear_picks();
    // The blow's own record must match what the enemy really lost; the text on screen is checked
    // against the same number.
    EXPECT_EQ(field_of("object." + blow + ".aa"), hp - ctl().e_hp);
    return hp - ctl().e_hp;
  }
  // Skills count from 1 and the array from 0. Skill 0, the plain Attack, has no slot, so callers
  // must test for it before calling this.
  void rank(double skill, double r) { g().skill_rank[static_cast<size_t>(skill - 1)] = r; }
};

// The index into open and guarded is the attack pick itself, so both lists must be as long as the
// number of picks tried.
struct BlowCase {
  const char* blow;
  double skill;  // 0: Attack
  std::vector<double> open, guarded;  // by attack factor
  const char* mark;
};

TEST_F(HeroBlows, AttackAndSkillsStrikeByFactorRankAndGuard) {
  // Guarded values cannot be had by halving the open ones, because the halving comes before the
  // rounding. Shield Slam with attack 5 at factor 1 gives 2.5: open that rounds to 3, guarded 1.25
  // rounds to 1. Higher factors also show 3 when open but 2 when guarded.
  const BlowCase cases[] = {
      {"o_pdmg", 0, {4, 5, 5, 6}, {2, 3, 3, 3}, "o_p_hit"},
      {"o_pdmg_hs", 5, {5, 6, 6, 8}, {3, 3, 3, 4}, "o_p_hit"},
      {"o_pdmg_shslam", 7, {2, 3, 3, 3, 3}, {1, 1, 1, 2, 2}, "o_p_slamhit"},
  };
  for (const BlowCase& c : cases)
    for (double guard : {0, 1, 3, 4})
      for (size_t f = 0; f < c.open.size(); ++f) {
        SCOPED_TRACE(std::string(c.blow) + " guard " + std::to_string(guard) + " factor " + std::to_string(f));
        fight();
        if (c.skill) rank(c.skill, 1);
        g().EBlock = guard;
        forget_sounds();
        double dealt = 0;
        // A dodge is settled before any factor is drawn, so the empty list also proves that no
        // random number was used.
        if (guard == 4) dealt = strike(c.blow, {});
        else if (guard == 3) dealt = strike(c.blow, {f, 2, 0, 2});  // then 6 reflected, the whole defence
        else dealt = strike(c.blow, {f, 2});
        // Guards 1 and 3 halve alike; they differ only in the reflected hit and in which message
        // appears.
        const double expected = guard == 4 ? 0 : guard == 0 ? c.open[f] : c.guarded[f];
        EXPECT_EQ(dealt, expected);
        EXPECT_EQ(rt().count(c.mark), guard == 4 ? 0u : 1u);
        EXPECT_EQ(rt().count("o_dmg_txt"), guard == 4 ? 0u : 1u);
        if (guard != 4) { EXPECT_EQ(field_of("object.o_dmg_txt.a"), expected); }
        EXPECT_EQ(rt().count("o_dmg_calculator_3"), guard == 4 ? 1u : 0u);
        EXPECT_EQ(rt().count("o_dmg_calculator_2"), guard == 3 ? 1u : 0u);
        // The reflected 6 meets a hero defence of 0, so 1000 becomes 994.
        EXPECT_EQ(g().cur_hp, guard == 3 ? 994 : 1000);
        // Texts exist only as drawn commands, so one frame has to run before they can be looked
        // up.
        frames(1);
        const std::string text = "You hit for " + std::to_string(static_cast<int>(expected)) + " damage!";
        ASSERT_NE(text_cmd(text), nullptr);
        EXPECT_EQ(text_cmd(text)->colour, game::kGreen);
        EXPECT_TRUE(text_at(180, 320, text));
        EXPECT_EQ(rt().exists("o_blocked_mt"), guard == 1);
        if (guard == 3) { EXPECT_TRUE(text_at(180, 180, "Enemy reflected 6 damage!")); }
        if (guard == 4) { EXPECT_TRUE(text_at(180, 180, "Enemy dodges!")); }
        // Together with the frame above this makes 60, after which the blow has removed itself.
        frames(59);  // two seconds
        EXPECT_EQ(rt().count(c.blow), 0u);
      }
}

TEST_F(HeroBlows, EveryCalculatorMakesItsOwnSoundsAgainstEachGuard) {
  struct Case {
    const char* blow;
    double skill;
    std::vector<std::string> open, guarded;
    std::string miss;
  } cases[] = {
      {"o_pdmg", 0, {"snd_rat_hed"}, {"snd_rat_hed", "snd_pblock_1"}, "snd_phit_1"},
      {"o_pdmg_hs", 5, {"snd_phit_1", "snd_rat_hed"}, {"snd_phit_1", "snd_pblock_1"}, "snd_phit_1"},
      {"o_pdmg_kick", 6, {"snd_rat_hed", "snd_slam"}, {"snd_pblock_1", "snd_slam"}, "snd_phit_1"},
      {"o_pdmg_shslam", 7, {"snd_rat_hed", "snd_slam"}, {"snd_pblock_1", "snd_slam"}, "snd_phit_1"},
      {"o_pdmg_cs", 8, {"snd_rat_hed"}, {"snd_pblock_1"}, "snd_hs"},
      {"o_pdmg_ms", 9, {"snd_rat_hed", "snd_ms"}, {"snd_pblock_1", "snd_ms"}, "snd_phit_1"},
      {"o_pdmg_vs", 10, {"snd_rat_hed", "snd_ms", "snd_heal"}, {"snd_rat_hed", "snd_ms", "snd_heal"}, "snd_phit_1"},
  };
  for (const Case& c : cases)
    for (double guard : {0, 1, 4}) {
      SCOPED_TRACE(std::string(c.blow) + " guard " + std::to_string(guard));
      fight();
      if (c.skill) rank(c.skill, 1);
      g().EBlock = guard;
      forget_sounds();
      // No picks are queued, so the factors are random here: the sounds must not depend on them,
      // nor on whether Kick interrupts.
      rt().create(c.blow, 0, 0);
      const auto heard = new_sounds();
      // The whole list is compared, so an extra sound fails the test as much as a missing one.
      EXPECT_EQ(heard, guard == 4 ? std::vector<std::string>{c.miss} : guard == 1 ? c.guarded : c.open);
    }
}

TEST_F(HeroBlows, AHitNeverDoesLessThanOne) {
  fight();
  ctl().e_def = 10;
  EXPECT_EQ(strike("o_pdmg", {0, 4}), 1);  // 4 against 12
  g().EBlock = 1;
  // Halving a result that is already at the minimum must not bring it down to 0 or round it away.
  EXPECT_EQ(strike("o_pdmg", {0, 4}), 1);
  g().EBlock = 0;
  rank(7, 5);
  EXPECT_EQ(strike("o_pdmg_shslam", {0, 4}), 1);  // (4 - 12) x 1.5
  // Magic Strike with a hexed, negative magic.
  rank(9, 1);
  // 5 + 2 - 20 is far below 1 even before the enemy's defence of 10 is taken off.
  g().mag = -20;
  EXPECT_EQ(strike("o_pdmg_ms", {2, 2}), 1);
  ctl().e_def = 0;
  g().mag = -3;
  // Negative magic is subtracted in full and not cut off at 0, which would have given 7.
  EXPECT_EQ(strike("o_pdmg_ms", {2, 2}), 4);  // 5 + 2 - 3
}

TEST_F(HeroBlows, EverySkillReadsItsRank) {
  struct Case {
    const char* blow;
    double skill;
    std::vector<double> by_rank;  // att 10, factor 1, defence 0, magic 3
  } cases[] = {
      {"o_pdmg_hs", 5, {13, 14, 15, 18, 20}},       // round(10 k)
      {"o_pdmg_kick", 6, {1, 2, 2, 3, 4}},          // round(10 k), at least 1
      {"o_pdmg_shslam", 7, {5, 8, 10, 13, 15}},     // round(10 k)
      {"o_pdmg_cs", 8, {3, 4, 5, 6, 8}},            // round(10 k)
      {"o_pdmg_ms", 9, {15, 17, 19, 21, 23}},       // 10 + B + 3
      {"o_pdmg_vs", 10, {6, 6, 6, 6, 6}},           // 4 + round(1.8)
  };
  for (const Case& c : cases)
    for (int r = 1; r <= 5; ++r) {
      SCOPED_TRACE(std::string(c.blow) + " rank " + std::to_string(r));
      fight();
      g().att = 10;
      g().mag = 3;
      rank(c.skill, r);
      // Roll 9 fails to interrupt even at rank 5, where rolls 0 to 8 succeed, so only the damage
      // is in play.
      if (c.skill == 6) EXPECT_EQ(strike(c.blow, {9, 2, 2}), c.by_rank[r - 1]);
      else EXPECT_EQ(strike(c.blow, {2, 2}), c.by_rank[r - 1]);
    }
}

TEST_F(HeroBlows, AgainstTumblingEveryBlowMissesAndNothingElseHappens) {
  for (auto [blow, skill] : {std::pair{"o_pdmg", 0.0}, {"o_pdmg_hs", 5.0}, {"o_pdmg_kick", 6.0},
                             {"o_pdmg_shslam", 7.0}, {"o_pdmg_cs", 8.0}, {"o_pdmg_ms", 9.0}, {"o_pdmg_vs", 10.0}}) {
    SCOPED_TRACE(blow);
    fight(40);
    if (skill) rank(skill, 5);
    // Below the maximum of 1000, so that a heal from Vampiric Strike would show as a change.
    g().cur_hp = 900;
    // Creating the enemy's evasion sets the guard to 4 itself, so the test goes through the real
    // action and can check that it survives.
    rt().create("o_eal_evs", 0, 0);
    ASSERT_EQ(g().EBlock, 4);
    // Only Kick draws: its interrupt roll, which a miss makes void.
    if (skill == 6) EXPECT_EQ(strike(blow, {0}), 0);
    else EXPECT_EQ(strike(blow, {}), 0);
    EXPECT_EQ(ctl().e_hp, 1000);
    EXPECT_EQ(g().cur_hp, 900);
    EXPECT_EQ(g().EBlock, 4);
    // Roll 0 would interrupt at any rank, yet after a miss the enemy's action goes on.
    EXPECT_EQ(rt().count("o_eal_evs"), 1u);
    for (const char* none : {"o_p_hit", "o_p_slamhit", "o_p_mhit", "o_p_piercehit", "o_dmg_txt", "o_mdmg_txt",
                             "o_healing_mt", "o_blocked_mt"})
      EXPECT_EQ(rt().count(none), 0u) << none;
    frames(1);
    EXPECT_TRUE(text_at(180, 320, "You hit for 0 damage!"));
    EXPECT_TRUE(text_at(180, 180, "Enemy dodges!"));
    EXPECT_FALSE(drawn_text("Action Interrupted!"));
  }
}

TEST_F(HeroBlows, AThornedGuardHalvesAndReflectsEveryBlowButKicks) {
  struct Case {
    const char* blow;
    double skill;
    bool reflected;
  } cases[] = {{"o_pdmg", 0, true},     {"o_pdmg_hs", 5, true},  {"o_pdmg_kick", 6, false},
               {"o_pdmg_cs", 8, true},  {"o_pdmg_ms", 9, true},  {"o_pdmg_vs", 10, true}};
  // Indexed by the third pick.
  const double reflected[] = {6, 8, 10};
  for (const Case& c : cases)
    for (size_t pick = 0; pick < 3; ++pick) {
      SCOPED_TRACE(std::string(c.blow) + " reflects " + std::to_string(reflected[pick]));
      fight(28);
      if (c.skill) rank(c.skill, 1);
      g().att = 10;
      g().def = 2;
      g().cur_hp = 900;
      g().max_hp = 900;
      g().EBlock = 3;
      if (c.skill == 6) strike(c.blow, {9, 2, 2});  // no interrupt, then the blow
      else strike(c.blow, {2, 2, pick, 2});
      // Less the hero's defence of 2 (Vampiric Strike's heal comes after).
      if (c.reflected) { EXPECT_EQ(field_of("object.o_dmg_calculator_2.aa"), reflected[pick] - 2); }
      if (!c.reflected) { EXPECT_EQ(g().cur_hp, 900); }
      // edmg_1 keeps the reflected amount before the hero's defence: with pick 1 it is 8, while
      // the calculator's aa is 8 - 2 = 6.
      EXPECT_EQ(g().edmg_1, c.reflected ? reflected[pick] : 0);
      EXPECT_EQ(rt().count("o_dmg_calculator_2"), c.reflected ? 1u : 0u);
      // Kick draws no reflected amount, so further picks would repeat the same case.
      if (!c.reflected) break;
    }
  // Halved: Attack with 10 against 0 deals 5, Kick rank 1 deals 1.
  fight(28);
  g().att = 10;
  g().EBlock = 3;
  EXPECT_EQ(strike("o_pdmg", {2, 2, 0, 2}), 5);
  rank(6, 5);
  // The guard is still 3 after the Attack, as being struck does not end it.
  EXPECT_EQ(strike("o_pdmg_kick", {9, 2, 2}), 2);  // round(4 / 2)
}

TEST_F(HeroBlows, AShieldSlamIntoAThornedGuardTakesTheReflectedHitBehindItsOwnGuard) {
  bar({{7, 1}});
  fight(28);
  g().att = 10;
  g().cur_hp = 900;
  game::set_controls(rt(), true);
  rt().create("o_tb_block", 0, 0);  // "Thorned Blocking", 90 units
  tap_control("o_skill_1_comb");
  ASSERT_EQ(rt().count("o_sk_pl_evs"), 1u);
  EXPECT_EQ(g().PBlock, 1);
  // 25 units: the blow, 10 x 1 x 0.5 = 5 halved to 3, then 8 reflected,
  // halved to 4 behind the guard, which is down right after.
  rt().rng().queue_picks({2, 2, 1, 2}, true);
  // The picks wait in the queue until the blow lands, so any other draw during these frames would
  // use them up and change the numbers.
  frames(23);
  EXPECT_EQ(rt().count("o_pdmg_shslam"), 0u);
  EXPECT_EQ(g().cur_hp, 900);
  frames(1);
  EXPECT_EQ(rt().count("o_pdmg_shslam"), 1u);
  EXPECT_EQ(field_of("object.o_pdmg_shslam.aa"), 3);
  // Were the hero's guard dropped before the reflected hit, the full 8 would land and leave 892.
  EXPECT_EQ(g().cur_hp, 896);
  EXPECT_EQ(g().PBlock, 0);
  frames(1);
  EXPECT_TRUE(text_at(180, 180, "Enemy reflected 4 damage!"));
  rt().rng().clear_picks();
}

TEST_F(HeroBlows, KickInterruptsOnFourPlusItsRankOfTenOutcomes) {
  for (int r = 1; r <= 5; ++r)
    for (size_t roll = 0; roll < 10; ++roll) {
      SCOPED_TRACE("rank " + std::to_string(r) + " roll " + std::to_string(roll));
      fight(16);
      rank(6, r);
      start();
      const eng::Instance* behaviour = rt().find("o_skele_kgh_comb");
      ASSERT_NE(behaviour, nullptr);
      const double next = behaviour->alarm(0);
      rt().create("o_skele_block", 0, 0);
      ASSERT_EQ(g().EBlock, 1);
      g().att = 20;
      // The roll, then the blow under the guard: round(20 k) halved.
      const double dealt = strike("o_pdmg_kick", {roll, 2, 2});
      // At rank 1 rolls 0 to 4 interrupt, five of ten; at rank 5 rolls 0 to 8, nine of ten.
      const bool interrupts = static_cast<int>(roll) < 4 + r;
      // The same damage is expected whether or not the kick interrupts: the guard it breaks still
      // halves this very blow.
      EXPECT_EQ(dealt, (std::vector<double>{1, 2, 2, 3, 4})[static_cast<size_t>(r - 1)]);
      EXPECT_EQ(field_of("object.o_pdmg_kick.chdr"), interrupts ? 1 : 2);
      EXPECT_EQ(rt().count("o_e_action_par"), interrupts ? 0u : 1u);
      EXPECT_EQ(g().EBlock, interrupts ? 0 : 1);
      // An interrupt ends the running action only; the enemy's timer for its next one is left as
      // it was.
      EXPECT_EQ(behaviour->alarm(0), next);
      frames(1);
      EXPECT_EQ(text_at(180, 280, "Action Interrupted!"), interrupts);
    }
  // With nothing to interrupt the words are still shown.
  fight(16);
  // start() is not called this time, so the enemy has no action under way.
  rank(6, 1);
  strike("o_pdmg_kick", {0, 2, 2});
  frames(1);
  EXPECT_TRUE(text_at(180, 280, "Action Interrupted!"));
  ASSERT_NE(text_cmd("Action Interrupted!"), nullptr);
  EXPECT_EQ(text_cmd("Action Interrupted!")->colour, game::kGreen);
  frames(59);
  EXPECT_FALSE(drawn_text("Action Interrupted!"));
}

TEST_F(HeroBlows, VampiricStrikeHealsAShareOfItsDamageShownEvenAtFullHitPoints) {
  struct Case {
    double att, mag, rank;
    double dealt, heal;
  } cases[] = {
      {5, 2, 1, 3, 1},    // round(0.3 + 0.4)
      {10, 10, 5, 10, 3},  // round(3 + 0.4)
      {0, 0, 1, 1, 1},    // round(0.1 + 0.4): a half goes up
      {10, 10, 3, 10, 2},
  };
  // The share grows with rank: 0.1 at rank 1, 0.2 at 3, 0.3 at 5. The added 0.4 lifts small heals
  // to 1 but not larger ones: 2 + 0.4 stays 2.
  for (const Case& c : cases)
    for (bool full : {false, true}) {
      SCOPED_TRACE(std::to_string(c.dealt) + (full ? " at full" : ""));
      fight();
      g().att = c.att;
      g().mag = c.mag;
      rank(10, c.rank);
      g().max_hp = 100;
      g().cur_hp = full ? 100 : 50;
      forget_sounds();
      EXPECT_EQ(strike("o_pdmg_vs", {2, 2}), c.dealt);
      EXPECT_EQ(g().cur_hp, full ? 100 : 50 + c.heal);
      // The message carries the computed heal, not the hit points gained, which are 0 when the
      // hero is already full.
      EXPECT_EQ(field_of("object.o_healing_mt.xx"), c.heal);
      frames(1);
      EXPECT_TRUE(text_at(40, 333, "+ " + std::to_string(static_cast<int>(c.heal))));
    }
}

// Through the controls, as a player fells an enemy: the blow's frame still
// shows its mark and its text, and the fight is won in the next frame, where
// nothing of it is drawn any more.
TEST_F(HeroBlows, TheKillingBlowShowsItsMarkAndTextAndTheVictoryComesInTheNextFrame) {
  struct Case {
    const char* control;
    double skill;  // 0: Attack
    const char* calculator;
    const char* mark;
  } cases[] = {{"o_att_but_comb", 0, "o_pdmg", "spr_p_hit"}, {"o_skill_1_comb", 9, "o_pdmg_ms", "spr_p_mhit"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calculator);
    bar({{c.skill, 1}});
    fight();
    game::set_controls(rt(), true);
    ctl().e_hp = 1;
    hold(c.control);
    // Frames run one at a time so that the loop stops in the very frame the blow lands; the checks
    // below look at what that frame drew.
    for (int t = 0; t < 100 && !rt().exists(c.calculator); ++t) frames(1);
    ASSERT_TRUE(rt().exists(c.calculator));
    EXPECT_LT(ctl().e_hp, 1);
    EXPECT_FALSE(rt().exists("o_victory_msg"));
    // The factors are random here, so the expected text is built from the damage the blow
    // recorded.
    const double dealt = field_of(std::string("object.") + c.calculator + ".aa");
    EXPECT_TRUE(text_at(180, 320, "You hit for " + std::to_string(static_cast<int>(dealt)) + " damage!"));
    EXPECT_EQ(times_drawn(c.mark), 1);
    let_go();
    frames(1);
    EXPECT_TRUE(rt().exists("o_victory_msg"));
    EXPECT_FALSE(drawn_text_containing("You hit for"));
    EXPECT_EQ(times_drawn(c.mark), 0);
    // The victory message is created in one frame and its words are looked for in the following
    // one.
    frames(1);
    EXPECT_TRUE(text_at(180, 304, "Victory!"));
  }
}

}  // namespace
