// What the hero's skills and belt items leave for some seconds: Rock Skin,
// Swift Strike's defence break, Hex, the scrolls and the powders; each gives
// back exactly what it took, and a lowering never lifts a value.
#include <gtest/gtest.h>

#include "combat_fixture.hpp"
#include "game/combat/control_switch.hpp"
#include "game/core/colours.hpp"
#include "game/items/item_catalogue.hpp"

namespace {

namespace item = game::item;
using testing_support::CombatTest;

class HeroEffects : public CombatTest {
 protected:
  void fight(int enemy = 1) {
    enter(enemy);
    frames(1);
    g().cur_hp = g().max_hp = 1000;
    ctl().e_hp = ctl().e_max_hp = 100000;
    game::set_controls(rt(), true);
  }
  void rank(double skill, double r) { g().skill_rank[static_cast<size_t>(skill - 1)] = r; }
  struct Enemy {
    double att, def, mag;
    bool operator==(const Enemy&) const = default;
  };
  Enemy enemy() { return {ctl().e_att, ctl().e_def, ctl().e_mag}; }
  void set_enemy(Enemy e) {
    ctl().e_att = e.att;
    ctl().e_def = e.def;
    ctl().e_mag = e.mag;
  }
};

TEST_F(HeroEffects, RockSkinRaisesTheDefenceFromTheFrameAfterTheCastForItsSeconds) {
  bar({{11, 1}});
  g().main_mag = 8;  // + round(2) = 3 at rank 1
  fight();
  g().def = 4;
  tap_control("o_skill_1_comb");  // 15 units: the effect at the press + 15
  frames(13);
  EXPECT_EQ(rt().count("o_eff_pb_ss"), 0u);
  frames(1);
  EXPECT_EQ(rt().count("o_eff_pb_ss"), 1u);
  EXPECT_EQ(g().def, 4);
  for (int t = 1; t <= 150; ++t) {
    frames(1);
    EXPECT_EQ(g().def, t <= 149 ? 7 : 4) << t;
    if (t == 1) {
      EXPECT_TRUE(text_at(184, 408, "5"));
      EXPECT_EQ(field_of("object.o_eff_pb_ss.dur"), 5);
      EXPECT_TRUE(drawn_sprite("spr_ss_ci"));
    }
    if (t == 149) { EXPECT_TRUE(text_at(184, 408, "1")); }
  }
  EXPECT_EQ(rt().count("o_eff_pb_ss"), 0u);
  // Longer at the higher ranks, and a negative magic makes it smaller.
  struct Case {
    double rank, mag, d, frames;
  } cases[] = {{2, 0, 2, 150}, {3, 0, 2, 240}, {4, 2, 4, 240}, {5, 0, 4, 300}, {1, -8, -1, 150}, {5, -20, -1, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    rank(11, c.rank);
    g().def = 0;
    g().mag = c.mag;
    rt().create("o_eff_pb_ss", 0, 0);
    frames(1);
    EXPECT_EQ(g().def, c.d);
    frames(static_cast<int>(c.frames) - 2);
    EXPECT_EQ(g().def, c.d);
    frames(1);
    EXPECT_EQ(g().def, 0);
  }
}

TEST_F(HeroEffects, HexTakesWhatItCanAboveTheFloorsAndGivesBackExactlyThat) {
  fight();
  rank(12, 5);
  g().mag = 0;  // 5 seconds at rank 5
  set_enemy({3, 2, 0});
  forget_sounds();
  rt().create("o_eff_pb_hex", 0, 0);
  EXPECT_EQ(count_of(new_sounds(), "snd_hex"), 1);
  EXPECT_TRUE((enemy() == Enemy{3, 2, 0}));
  frames(1);
  EXPECT_TRUE((enemy() == Enemy{1, 0, 0}));
  EXPECT_TRUE(text_at(88, 176, "5"));
  frames(148);
  EXPECT_TRUE((enemy() == Enemy{1, 0, 0}));
  frames(1);
  EXPECT_TRUE((enemy() == Enemy{3, 2, 0}));
  // The magic lengthens it: 10 at rank 1 gives 3 + 3 seconds.
  rank(12, 1);
  g().mag = 10;
  set_enemy({10, 10, 10});
  rt().create("o_eff_pb_hex", 0, 0);
  frames(1);
  EXPECT_TRUE((enemy() == Enemy{9, 9, 9}));
  EXPECT_TRUE(text_at(88, 176, "6"));
  frames(178);
  EXPECT_TRUE((enemy() == Enemy{9, 9, 9}));
  frames(1);
  EXPECT_TRUE((enemy() == Enemy{10, 10, 10}));
  // A hexed magic so low that the count starts at 1 or less: it ends at the
  // first count.
  g().mag = -20;
  rt().create("o_eff_pb_hex", 0, 0);
  frames(29);
  EXPECT_TRUE((enemy() == Enemy{9, 9, 9}));
  frames(1);
  EXPECT_TRUE((enemy() == Enemy{10, 10, 10}));
  EXPECT_EQ(rt().count("o_eff_pb_hex"), 0u);
}

TEST_F(HeroEffects, SwiftStrikesBlowMeetsTheFullDefenceAndItsBreakFollows) {
  bar({{8, 4}});
  fight();
  ctl().e_def = 3;
  g().att = 20;
  tap_control("o_skill_1_comb");  // 20 units
  rt().rng().queue_picks({2, 2}, true);  // 20 x 0.6 = 12, less the whole 3
  frames(18);
  EXPECT_EQ(rt().count("o_pdmg_cs"), 0u);
  frames(1);
  ASSERT_EQ(rt().count("o_pdmg_cs"), 1u);
  EXPECT_EQ(field_of("object.o_pdmg_cs.aa"), 9);
  EXPECT_EQ(ctl().e_def, 3);
  EXPECT_EQ(rt().count("o_p_piercehit"), 1u);
  frames(1);
  EXPECT_EQ(ctl().e_def, 0);
  EXPECT_TRUE(text_at(40, 176, "10"));
  frames(298);
  EXPECT_EQ(ctl().e_def, 0);
  frames(1);
  EXPECT_EQ(ctl().e_def, 3);
  rt().rng().clear_picks();
}

TEST_F(HeroEffects, ABreakAndAHexOverlappingOnTheDefenceEndAtTheOriginal) {
  for (bool break_first : {true, false}) {
    SCOPED_TRACE(break_first);
    fight();
    rank(8, 4);
    rank(12, 3);  // 4 seconds with no magic
    g().mag = 0;
    set_enemy({6, 5, 2});
    rt().create(break_first ? "o_eff_pb_cs" : "o_eff_pb_hex", 0, 0);
    frames(10);
    rt().create(break_first ? "o_eff_pb_hex" : "o_eff_pb_cs", 0, 0);
    frames(1);
    EXPECT_TRUE((enemy() == Enemy{3, 0, 0}));
    frames(400);
    EXPECT_TRUE((enemy() == Enemy{6, 5, 2}));
  }
}

// The Necromancer's defence of 3 under his Bone Shield (+9) and a Hex (-5)
// drops to -2 when the shield ends; a break must not lift it to 0.
TEST_F(HeroEffects, ALoweringNeverLiftsAValueAlreadyBelowItsFloor) {
  fight(17);
  rank(12, 5);
  rank(8, 5);
  g().mag = 10;  // Hex: 5 + 3 seconds
  rt().create("o_b_shield_eff", 0, 0);
  frames(1);
  EXPECT_EQ(ctl().e_def, 12);
  frames(9);
  rt().create("o_eff_pb_hex", 0, 0);
  frames(1);
  EXPECT_EQ(ctl().e_def, 7);
  while (rt().exists("o_b_shield_eff")) frames(1);
  EXPECT_EQ(ctl().e_def, -2);
  rt().create("o_eff_pb_cs", 0, 0);
  frames(1);
  EXPECT_EQ(ctl().e_def, -2);
  EXPECT_EQ(field_of("object.o_eff_pb_cs.took_def"), 0);
  frames(400);
  EXPECT_EQ(ctl().e_def, 3);
  // The same for the attack's floor of 1 and the magic's of 0.
  fight();
  set_enemy({0, -2, -1});
  rt().create("o_eff_pb_hex", 0, 0);
  frames(1);
  EXPECT_TRUE((enemy() == Enemy{0, -2, -1}));
  frames(400);
  EXPECT_TRUE((enemy() == Enemy{0, -2, -1}));
}

TEST_F(HeroEffects, TwoScrollsRunSideBySideEachForTenSeconds) {
  g().belt_slot = {item::kScrollOfProtection, item::kScrollOfProtection, item::kScrollOfGuardian,
                   item::kScrollOfGuardianTwin};
  fight();
  g().def = 1;
  forget_sounds();
  tap_control("o_inv_1_comb");  // used in the first of its two frames
  EXPECT_EQ(g().def, 3);
  EXPECT_EQ(g().belt_slot[0], 0);
  EXPECT_EQ(count_of(new_sounds(), "snd_scroll"), 1);
  EXPECT_TRUE(text_at(60, 590, "10"));
  EXPECT_EQ(field_of("object.o_prot_scroll_cslot.time"), 10);
  EXPECT_TRUE(drawn_sprite("spr_scroll_prot"));
  EXPECT_TRUE(drawn_sprite("spr_48_frame1"));
  frames(48);  // the second one 50 frames after the first
  tap_control("o_inv_2_comb");
  EXPECT_EQ(g().def, 5);
  EXPECT_TRUE(text_at(140, 590, "10"));
  // The first goes 300 frames after its use, the second 50 later.
  frames(300 - 50 - 2);
  EXPECT_EQ(g().def, 5);
  EXPECT_TRUE(text_at(60, 590, "1"));
  frames(1);
  EXPECT_EQ(g().def, 3);
  frames(49);
  EXPECT_EQ(g().def, 3);
  frames(1);
  EXPECT_EQ(g().def, 1);
  // Both Scrolls of Guardian, from their two codes.
  tap_control("o_inv_3_comb");
  tap_control("o_inv_4_comb");
  EXPECT_EQ(g().def, 9);
  EXPECT_EQ(g().belt_slot, (std::array<double, 4>{0, 0, 0, 0}));
  frames(310);
  EXPECT_EQ(g().def, 1);
}

TEST_F(HeroEffects, SmokePowderBlindsTheEnemyForTenSecondsAtTheCostOfAttack) {
  g().belt_slot = {0, 0, 0, item::kSmokePowder};
  g().main_att = 2;
  fight();
  forget_sounds();
  hold("o_inv_4_comb");
  frames(1);
  EXPECT_EQ(g().att, -1);
  EXPECT_EQ(g().def, 5);
  EXPECT_EQ(count_of(new_sounds(), "snd_smoke"), 1);
  const eng::Instance* smoke = rt().find("o_smoke_eff");
  ASSERT_NE(smoke, nullptr);
  EXPECT_EQ(smoke->x, 160);
  EXPECT_EQ(smoke->y, 100);
  EXPECT_TRUE(drawn_sprite("spr_pow_sm"));
  EXPECT_TRUE(text_at(300, 590, "10"));
  let_go();
  frames(299);
  EXPECT_EQ(g().att, -1);
  frames(1);
  EXPECT_EQ(g().att, 2);
  EXPECT_EQ(g().def, 0);
}

TEST_F(HeroEffects, FlashPowderEndsTheEnemysActionAndGuardAndSaysSoInGreen) {
  for (bool blocking : {true, false}) {
    SCOPED_TRACE(blocking);
    g().belt_slot = {item::kFlashPowder, item::kFlashPowderTwin, 0, 0};
    fight(16);
    start();
    frames(1);  // the release
    if (blocking) rt().create("o_skele_block", 0, 0);
    ASSERT_EQ(g().EBlock, blocking ? 1 : 0);
    tap_control("o_inv_1_comb");
    EXPECT_EQ(rt().count("o_e_action_par"), 0u);
    EXPECT_EQ(g().EBlock, 0);
    EXPECT_EQ(rt().count("o_skele_kgh_comb"), 1u);  // the enemy's schedule goes on
    EXPECT_TRUE(text_at(180, 280, "Action Interrupted!"));
    const eng::Instance* flash = rt().find("o_flash_eff");
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->x, 160);
    EXPECT_EQ(flash->y, 100);
    // The next blow is not halved.
    g().att = 10;
    ctl().e_def = 0;
    rt().rng().queue_picks({2, 2}, true);
    rt().create("o_pdmg", 0, 0);
    EXPECT_EQ(field_of("object.o_pdmg.aa"), 10);
    rt().rng().clear_picks();
    frames(58);
    EXPECT_TRUE(drawn_text("Action Interrupted!"));
    frames(1);
    EXPECT_FALSE(drawn_text("Action Interrupted!"));
    // The dearer twin does the same.
    tap_control("o_inv_2_comb");
    EXPECT_EQ(g().belt_slot[1], 0);
    EXPECT_TRUE(rt().exists("o_flash_cslot"));
  }
}

}  // namespace
