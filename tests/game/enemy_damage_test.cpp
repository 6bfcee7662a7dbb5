// The enemy's hits through the damage calculators with scripted picks, the
// heals, the guards, interrupts and the lasting effects.
#include <gtest/gtest.h>

#include "combat_fixture.hpp"
#include "game/combat/control_switch.hpp"
#include "game/combat/damage_calculators.hpp"
#include "game/combat/enemy_actions.hpp"
#include "game/combat/enemy_effects.hpp"
#include "support/strict_log.hpp"

namespace {

using testing_support::AllowLog;
using testing_support::CombatTest;

// Runs single enemy actions and direct calls of hit_player, then compares hit points, fields,
// texts and sounds with fixed numbers. The random picks are queued beforehand in the order the
// draws are made, so many tests also pin down which draws happen. fight() sets up the hero, and
// act() lets one action charge and land. A test that needs a guard, a defence or other enemy hit
// points sets them after fight() and before the hit, since fight() enters the room again and
// overwrites the hero's hit points and defence.
class EnemyDamage : public CombatTest {
 protected:
  // A fresh fight against `enemy`, the hero with `hp` and no defence.
  void fight(int enemy, double hp = 1000) {
    enter(enemy);
    frames(1);
    g().cur_hp = hp;
    g().def = 0;
  }
  // Makes the action and runs the frames until it has acted; how many.
  int act(const std::string& action) {
    rt().create(action, 0, 0);
    // The last of its kind is taken as the new one, and following it by id keeps it apart from any
    // other action of the same name.
    const eng::InstId id = rt().find(action, rt().count(action) - 1)->id();
    // The slowest action used with this helper, o_rat_heal, charges for 100 frames, so 200 leaves
    // ample room before giving up.
    for (int t = 1; t <= 200; ++t) {
      frames(1);
      if (!rt().get(id)) return t;
    }
    ADD_FAILURE() << action << " never acted";
    return -1;
  }
  double field(const std::string& path) {
    const auto v = drv().value(path);
    // A missing or non-numeric value becomes NAN, which equals nothing, so a comparison fails
    // where a 0 might have passed by chance.
    return v && v->is_number() ? v->get<double>() : NAN;
  }
};

// The position of a number in raws is the pick that produces it. The sets differ in size: five
// factors for o_ratman_att_1, four for o_eal_vs.
struct RawCase {
  int enemy;
  const char* action;
  std::vector<double> raws;  // for each factor of its set, in order
};

// Fights anew for every factor. The raw damage is read from edmg_1 and again from the hit points
// lost; with a defence of 0 and no guard the two agree, except where the action itself lowers the
// defence.
TEST_F(EnemyDamage, EachActionsRawDamageFollowsItsFormulaForEveryFactor) {
  const RawCase cases[] = {
      {1, "o_ratman_att_1", {2, 3, 3, 3, 4}},   {7, "o_ratman_att_mag", {5, 6, 6, 6, 7}},
      {40, "o_eal_vs", {24, 26, 28, 30}},       {36, "o_hunter_a2", {27, 31, 34, 37, 41}},
      {31, "o_ghoul_ps", {14, 16, 17, 18, 20}}, {41, "o_cd_hex", {26, 28, 31, 33}},
      {4, "o_spider_att_1", {4, 5, 5, 6, 6}},   {45, "o_cavatar_vs", {23, 25, 27, 29}},
  };
  for (const RawCase& c : cases) {
    for (size_t i = 0; i < c.raws.size(); ++i) {
      SCOPED_TRACE(std::string(c.action) + " factor " + std::to_string(i));
      fight(c.enemy);
      // The factor, then the defence share's (1: the whole defence).
      rt().rng().queue_picks({i, 2}, /*no_other_draws=*/true);
      act(c.action);
      // A pick left over would mean that one of the two draws was not made.
      EXPECT_EQ(rt().rng().picks_left(), 0u);
      EXPECT_EQ(g().edmg_1, c.raws[i]);
      // Chaos Gaze's hex has lowered the defence by 5 before its hit landed.
      const double extra = std::string(c.action) == "o_cd_hex" ? 5 : 0;
      // The ghoul's poison is not part of this sum, because its first point goes 90 frames after
      // the hit.
      EXPECT_EQ(1000 - g().cur_hp, c.raws[i] + extra);
    }
  }
}

struct CalcCase {
  const char* calculator;
  double raw, def, guard;
  // Pick 2 takes the whole defence. Pick 3 exists only for the vampiric and the reflected hit
  // behind the guard.
  size_t pick;  // of the defence factor
  double damage;
};

// The damage is the raw value less the factor's share of the defence, halved if guard is 1,
// rounded with halves going up, and at least 1. Raw 10 against 3 behind the guard with pick 2: 10
// - 3 = 7, half is 3.5, so 4. Pick 0 counts a defence of 5 as 4, so 8 becomes 4, and a defence of
// -5 turns 10 into 14.
TEST_F(EnemyDamage, TheCalculatorsTakeOffTheDefenceHalveBehindTheGuardAndLeaveAtLeastOne) {
  const CalcCase cases[] = {
      {"o_dmg_calculator", 2, 3, 0, 2, 1},         // below 1
      {"o_dmg_calculator", 10, -5, 0, 0, 14},      // a hexed defence adds
      {"o_dmg_calculator", 3, 0, 1, 0, 2},         // 1.5 goes up
      {"o_dmg_calculator", 20, 0, 1, 1, 10},       //
      {"o_dmg_calculator", 2, 3, 1, 2, 1},         // -0.5: at least 1
      {"o_dmg_calculator", 4, 3, 1, 2, 1},         // 0.5 goes up
      {"o_dmg_calculator_inter", 10, 3, 1, 2, 4},  // 3.5
      {"o_dmg_calculator_vamp", 10, 5, 1, 3, 2},   // 1.1 behind the guard: share 6
      {"o_dmg_calculator_vamp", 10, 5, 0, 2, 5},   //
      {"o_dmg_calculator_2", 10, 5, 1, 3, 2},      // reflected, 1.1 behind the guard
      {"o_dmg_calculator_2", 8, 5, 0, 0, 4},       //
  };
  for (const CalcCase& c : cases) {
    SCOPED_TRACE(std::string(c.calculator) + " raw " + std::to_string(c.raw));
    fight(21);
    g().def = c.def;
    g().PBlock = c.guard;
    // A known starting value, from which the heal of a vampiric hit is read as 10 + damage.
    ctl().e_hp = 10;
    forget_sounds();
    rt().rng().queue_picks({c.pick}, true);
    game::hit_player(rt(), c.calculator, c.raw);
    EXPECT_EQ(1000 - g().cur_hp, c.damage);
    EXPECT_EQ(field(std::string("object.") + c.calculator + ".aa"), c.damage);
    const auto sounds = new_sounds();
    // One sound for each hit, never both: the guard's when it is up, otherwise the hero's.
    EXPECT_EQ(count_of(sounds, c.guard == 1 ? "snd_pblock_1" : "snd_be_hited"), 1);
    EXPECT_EQ(count_of(sounds, c.guard == 1 ? "snd_be_hited" : "snd_pblock_1"), 0);
    frames(1);
    const std::string dmg = std::to_string(static_cast<int>(c.damage));
    const std::string calc = c.calculator;
    if (calc == "o_dmg_calculator_2") {
      EXPECT_TRUE(text_at(180, 180, "Enemy reflected " + dmg + " damage!"));
    } else if (calc == "o_dmg_calculator_vamp") {
      EXPECT_TRUE(text_at(180, 280, "Enemy heals " + dmg + " H.P.!"));
      EXPECT_EQ(ctl().e_hp, 10 + c.damage);
    } else {
      EXPECT_TRUE(text_at(180, 280, "You were hit for " + dmg + " damage!"));
    }
    // With the frame already run above this makes 60, by which time the texts of the hit must be
    // gone.
    frames(59);
    EXPECT_EQ(rt().count("o_dmg_draws_par"), 0u);  // 60 frames
  }
  // The plain and the interrupting hit, and any hit against a lowered guard,
  // choose among three defence factors only.
  for (auto [calc, guard] : {std::pair{"o_dmg_calculator", 1.0}, {"o_dmg_calculator_inter", 1.0},
                             {"o_dmg_calculator_vamp", 0.0}, {"o_dmg_calculator_2", 0.0}}) {
    SCOPED_TRACE(calc);
    fight(21);
    g().PBlock = guard;
    // A pick of 3 doesn't fit a set of three and is logged. Exactly one such message shows that
    // the set has no fourth factor, while the table above uses the same pick without a message for
    // the two hits that have one.
    AllowLog allow("outside a choice of 3");
    rt().rng().queue_picks({3}, true);
    game::hit_player(rt(), calc, 10);
    EXPECT_EQ(allow.seen(), 1);
    // Nothing queued for this case may reach the draws of the next.
    rt().rng().clear_picks();
  }
}

TEST_F(EnemyDamage, AVampiricHitShowsOnlyTheHealItGives) {
  fight(19);
  ctl().e_hp = 50;
  rt().rng().queue_picks({2}, true);
  // With no defence the full 7 leaves the hero, 1000 to 993, and the same 7 goes to the enemy, 50
  // to 57.
  game::hit_player(rt(), "o_dmg_calculator_vamp", 7);
  EXPECT_EQ(g().cur_hp, 993);
  EXPECT_EQ(ctl().e_hp, 57);
  EXPECT_EQ(g().e_heal, 7);
  frames(1);
  EXPECT_TRUE(text_at(180, 280, "Enemy heals 7 H.P.!"));
  EXPECT_FALSE(drawn_text("You were hit for 7 damage!"));
  EXPECT_EQ(field("object.o_heal_txt.a"), 7);
  EXPECT_EQ(count_of(new_sounds(), "snd_heal"), 1);
  frames(3);
  EXPECT_TRUE(drawn_text("7"));
}

TEST_F(EnemyDamage, AnInterruptingHitEndsTheHerosActionAndGivesTheControlsBack) {
  for (bool charging : {true, false}) {
    SCOPED_TRACE(charging);
    fight(36);
    g().PBlock = 1;
    // With an action charging, the controls are off beforehand and the hit has to turn them on.
    // Without one they are on already and must stay so.
    game::set_controls(rt(), !charging);
    if (charging) rt().create("o_player_action_par", 0, 0);
    rt().rng().queue_picks({2}, true);
    game::hit_player(rt(), "o_dmg_calculator_inter", 10);
    EXPECT_EQ(g().cur_hp, 995);  // halved: the guard was up when it landed
    // The guard falls only after the damage has been worked out; the other way round the hit would
    // take the full 10.
    EXPECT_EQ(g().PBlock, 0);
    EXPECT_EQ(rt().count("o_player_action_par"), 0u);
    EXPECT_EQ(field("object.o_att_but_comb.can_att"), 1);
    EXPECT_EQ(field("object.o_bl_butt_comb.can_block"), 1);
    EXPECT_EQ(field("object.o_skill_2_comb.fields.active"), 1);
    EXPECT_EQ(field("object.o_inv_3_comb.fields.active"), 1);
    frames(1);
    EXPECT_TRUE(text_at(180, 280, "You were hit for 5 damage!"));
    EXPECT_TRUE(text_at(180, 320, "Action Interrupted!"));
  }
}

TEST_F(EnemyDamage, PoisonTakesOneHitPoint90FramesAfterThePoisoningThenEvery180) {
  fight(31);
  rt().rng().queue_picks({2, 2}, true);  // no draw for the poison with the guard down
  act("o_ghoul_ps");
  EXPECT_EQ(g().cur_hp, 983);  // 14 + 3
  ASSERT_EQ(rt().count("o_sc_poison"), 1u);
  EXPECT_TRUE(rt().exists("o_p_hit"));
  int lost = 0;
  for (int t = 1; t <= 300; ++t) {
    frames(1);
    const bool tick = t == 90 || t == 270;
    // lost is raised further down, so on a tick frame the new point is taken off here: 982 at
    // frame 90, 981 at frame 270.
    EXPECT_EQ(g().cur_hp, 983 - lost - (tick ? 1 : 0)) << t;
    if (tick) {
      ++lost;
      EXPECT_FALSE(drawn_text("- 1 Poison"));  // from the next frame
    }
    if (t == 91 || t == 149) { EXPECT_TRUE(text_at(40, 333, "- 1 Poison")) << t; }
    if (t == 150) { EXPECT_FALSE(drawn_text("- 1 Poison")); }
  }
  // A new poisoning replaces the old and starts again.
  game::poison_hero(rt());
  EXPECT_EQ(rt().count("o_sc_poison"), 1u);
  // The old poisoning would have taken its next point at frame 450, which is 150 frames from here.
  // A loss after 90 shows that the count began again.
  frames(89);
  EXPECT_EQ(g().cur_hp, 981);
  frames(1);
  EXPECT_EQ(g().cur_hp, 980);

  // Behind the guard: one time in three for the ghoul, never for the lich.
  for (size_t third : {2u, 0u}) {
    fight(31);
    g().PBlock = 1;
    // Behind the guard the poison has a draw of its own, between the damage factor and the defence
    // factor. Here 2 poisons and 0 does not.
    rt().rng().queue_picks({2, third, 2}, true);
    act("o_ghoul_ps");
    EXPECT_EQ(rt().count("o_sc_poison"), third == 2 ? 1u : 0u);
    EXPECT_EQ(g().cur_hp, 1000 - 9);  // 17 halved
  }
  fight(33);
  g().PBlock = 1;
  // Two picks and no other draw allowed: for the lich behind the guard chance is not even asked
  // about the poison.
  rt().rng().queue_picks({2, 2}, true);
  act("o_lich_ps");
  EXPECT_EQ(rt().count("o_sc_poison"), 0u);
  fight(33);
  rt().rng().queue_picks({2, 2}, true);
  act("o_lich_ps");
  EXPECT_EQ(rt().count("o_sc_poison"), 1u);
}

TEST_F(EnemyDamage, ChaosGazeHexesBeforeItsHitAndOnlyOneTimeInThreeBehindTheGuard) {
  for (size_t third : {2u, 0u}) {
    SCOPED_TRACE(third);
    fight(41);
    g().PBlock = 1;
    // Here the effect is drawn first, before the damage factor, unlike the ghoul's poison. A hex
    // that takes hold therefore counts for its own hit: 26 + 5 = 31, half is 15.5, so 16. Without
    // it 26 is halved to 13.
    rt().rng().queue_picks({third, 0, 2}, true);
    act("o_cd_hex");
    const bool hexed = third == 2;
    EXPECT_EQ(rt().count("o_cd_hex_eff"), hexed ? 1u : 0u);
    EXPECT_EQ(g().att, hexed ? 0 : 5);
    // 26 against a defence of -5 or 0, halved.
    EXPECT_EQ(1000 - g().cur_hp, hexed ? 16 : 13);
    EXPECT_FALSE(rt().exists("o_p_hit"));
  }
}

struct HealCase {
  int enemy;
  const char* action;
  double heal;
};

// The same action heals by its user: o_spawn_regen gives 43 to enemy 35 and 50 to enemy 44. The
// last part takes the magic away and still expects a heal of 1.
TEST_F(EnemyDamage, HealsComeFromTheEnemysMagicAndAreAtLeastOne) {
  const HealCase cases[] = {
      {7, "o_rat_heal", 6},      {30, "o_fb_heal", 25},     {35, "o_spawn_regen", 43},
      {44, "o_spawn_regen", 50}, {29, "o_liz_heal", 21},    {41, "o_cd_regen", 70},
  };
  for (const HealCase& c : cases) {
    SCOPED_TRACE(c.action);
    fight(c.enemy);
    ctl().e_hp = 1;
    forget_sounds();
    // Made directly and not through act(), because the sound is checked before a frame has run and
    // the label while the action still charges.
    rt().create(c.action, 0, 0);
    const bool regen = std::string(c.action).find("regen") != std::string::npos;
    EXPECT_EQ(count_of(new_sounds(), regen ? "snd_spawn_regen" : "snd_click_2"), 1);
    frames(1);
    EXPECT_TRUE(text_at(180, 272, regen ? "Regeneration" : std::string(c.action) == "o_fb_heal" ? "Greater Heal"
                                                                                                : "Heal Wounds"));
    while (rt().exists(c.action)) frames(1);
    EXPECT_EQ(g().e_heal, c.heal);
    EXPECT_EQ(ctl().e_hp, 1 + c.heal);
    EXPECT_TRUE(text_at(180, 280, "Enemy heals " + std::to_string(static_cast<int>(c.heal)) + " H.P.!"));
  }
  fight(7);
  ctl().e_mag = 0;  // hexed by the hero
  act("o_rat_heal");
  EXPECT_EQ(g().e_heal, 1);
}

TEST_F(EnemyDamage, AGuardHoldsExactlyWhileItCharges) {
  // EBlock holds value during the charge: 1 for the three plain blocks, 3 for o_tb_block and 4 for
  // o_eal_evs, so a raised guard can't be recognised by comparing with 1 alone.
  struct Guard {
    int enemy;
    const char* action;
    int charge;
    double value;
  } guards[] = {{16, "o_skele_block", 120, 1}, {21, "o_v_blk", 100, 1}, {37, "o_cpriest_block", 90, 1},
                {28, "o_tb_block", 90, 3},     {40, "o_eal_evs", 120, 4}};
  for (const Guard& c : guards) {
    SCOPED_TRACE(c.action);
    fight(c.enemy);
    g().EBlock = 0;
    rt().create(c.action, 0, 0);
    // The guard is up as soon as the action is made, before any frame runs.
    EXPECT_EQ(g().EBlock, c.value);
    // Up to charge - 1 the guard stays, and the frame numbered charge lowers it: o_v_blk holds
    // through frame 99 and is down at 100.
    for (int t = 1; t < c.charge; ++t) {
      frames(1);
      ASSERT_EQ(g().EBlock, c.value) << t;
    }
    frames(1);
    EXPECT_EQ(g().EBlock, 0);
    EXPECT_FALSE(rt().exists(c.action));
    EXPECT_EQ(g().cur_hp, 1000);
  }
}

TEST_F(EnemyDamage, AnInterruptedActionDoesNothingAndTheScheduleGoesOn) {
  fight(16);
  const uint64_t p = start();
  // Runs on to frame t of the schedule. The calls have to go forward in time, because frames
  // already past can't be run again.
  auto at = [&](uint64_t t) { frames(static_cast<int>(p + t - rt().frame_count())); };
  // The first Attack, cut short before it lands.
  at(150);
  ASSERT_TRUE(rt().exists("o_skele_att_1"));
  forget_sounds();
  const double edmg = g().edmg_1;
  // This Attack was made at 100 and would have landed at 190. The checks at 299 are well past
  // that, so a hit that was only delayed would show.
  game::interrupt_enemy(rt());
  EXPECT_EQ(rt().count("o_e_action_par"), 0u);
  at(299);
  EXPECT_EQ(g().cur_hp, 1000);
  EXPECT_EQ(g().edmg_1, edmg);
  EXPECT_FALSE(rt().exists("o_p_hit"));
  EXPECT_EQ(count_of(new_sounds(), "snd_skele_att"), 0);
  // The next action counts from when the last one was made, not from when it acted or was cut
  // short: 100 + 200.
  at(300);
  EXPECT_TRUE(rt().exists("o_skele_att_2"));
  // Blocking comes on time at 500 and is cut short 30 frames later.
  at(500);
  ASSERT_TRUE(rt().exists("o_skele_block"));
  EXPECT_EQ(g().EBlock, 1);
  at(530);
  game::interrupt_enemy(rt());
  // Uncut, the guard would have lasted until 620. The interruption itself has to lower it, with no
  // frame in between.
  EXPECT_EQ(g().EBlock, 0);
  EXPECT_EQ(rt().count("o_e_action_par"), 0u);
  at(649);
  EXPECT_EQ(rt().count("o_e_action_par"), 0u);
  at(650);
  EXPECT_TRUE(rt().exists("o_skele_att_1"));
}

// On the frame the action lands the defence is still the old one. The next 1 + 238 frames carry
// the bonus and the one after gives it back, while the number shown goes from 8 down to 1.
TEST_F(EnemyDamage, BoneShieldRaisesTheDefenceFromTheNextFrameFor239Frames) {
  for (auto [enemy, bonus] : {std::pair{33, 10.0}, {17, 9.0}}) {
    SCOPED_TRACE(enemy);
    fight(enemy);
    const double base = ctl().e_def;
    forget_sounds();
    act("o_necro_barm");
    EXPECT_EQ(count_of(new_sounds(), "snd_hex"), 1);
    EXPECT_EQ(ctl().e_def, base);
    EXPECT_TRUE(text_at(60, 52, "8"));
    EXPECT_EQ(field_of("object.o_b_shield_eff.a"), bonus);
    EXPECT_EQ(field_of("object.o_b_shield_eff.dur"), 8);
    frames(1);
    EXPECT_EQ(ctl().e_def, base + bonus);
    frames(238);
    EXPECT_EQ(ctl().e_def, base + bonus);
    EXPECT_TRUE(text_at(60, 52, "1"));
    EXPECT_EQ(field_of("object.o_b_shield_eff.dur"), 1);
    frames(1);
    EXPECT_EQ(ctl().e_def, base);
    EXPECT_FALSE(rt().exists("o_b_shield_eff"));
  }
}

// In frames from the first hex: at 0 it takes 4 from each value, 5 to 1, and at 100 the second
// takes 2, 1 to -1. At 330 the first adds its 4 back, making 3, and at 430 the second its 2,
// making 5. Neither may restore a remembered value, and the values must be free to go below 0:
// stopped at 0, they would end at 6.
TEST_F(EnemyDamage, TwoHexesRunSideBySideAndEachGivesBackItsOwn) {
  fight(45);
  g().att = g().def = g().mag = 5;
  act("o_cav_hexatt");  // 70 frames
  EXPECT_EQ(g().att, 1);
  EXPECT_EQ(g().def, 1);
  EXPECT_EQ(g().mag, 1);
  EXPECT_TRUE(text_at(306, 408, "10"));
  EXPECT_EQ(field_of("object.o_hav_hex.a"), 10);
  frames(30);
  rt().create("o_cpriest_a2", 0, 0);  // acts 70 frames later: 100 after the first
  frames(70);
  EXPECT_EQ(g().att, -1);
  EXPECT_EQ(g().mag, -1);
  // The first ends 330 frames after it came, the second 100 frames later.
  frames(200);
  EXPECT_TRUE(text_at(306, 408, "0"));
  EXPECT_EQ(field_of("object.o_hav_hex.a"), 0);
  EXPECT_EQ(g().att, -1);
  frames(30);
  EXPECT_EQ(g().att, 3);
  EXPECT_EQ(rt().count("o_hav_hex"), 0u);
  frames(99);
  EXPECT_EQ(g().def, 3);
  frames(1);
  EXPECT_EQ(g().att, 5);
  EXPECT_EQ(g().def, 5);
  EXPECT_EQ(g().mag, 5);
  EXPECT_EQ(rt().count("o_cpriest_hex"), 0u);
}

}  // namespace
