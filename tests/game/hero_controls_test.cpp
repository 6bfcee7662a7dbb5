// The hero's ten controls in a fight: what switches them on and off, what a
// held control does, the skill slots' cooldowns, the action bar filled in the
// skill room, and the belt.
#include <gtest/gtest.h>

#include "combat_fixture.hpp"
#include "game/combat/control_switch.hpp"
#include "game/combat/damage_calculators.hpp"
#include "game/core/colours.hpp"
#include "game/items/item_catalogue.hpp"
#include "support/strict_log.hpp"

namespace {

namespace item = game::item;
using testing_support::CombatTest;
using testing_support::set_own;

const char* const kControls[] = {"o_att_but_comb", "o_bl_butt_comb", "o_skill_1_comb", "o_skill_2_comb",
                                 "o_skill_3_comb", "o_skill_4_comb", "o_inv_1_comb",   "o_inv_2_comb",
                                 "o_inv_3_comb",   "o_inv_4_comb"};

class HeroControls : public CombatTest {
 protected:
  // A fight against the first ratman that neither side wins soon. Without
  // Start the enemy stays idle; `controls_on` switches the controls on as
  // Start would.
  void fight(bool controls_on) {
    enter(1);
    frames(1);
    g().cur_hp = g().max_hp = 1000;
    ctl().e_hp = ctl().e_max_hp = 100000;
    if (controls_on) game::set_controls(rt(), true);
  }
  double cooldown(int slot) { return field_of("object.o_skill_" + std::to_string(slot) + "_comb.cooldown"); }
  // The frames, counted from the next, in which a new instance of `object`
  // appears, over `n` frames.
  std::vector<int> made_in(const std::string& object, int n) {
    std::vector<int> out;
    eng::InstId last = 0;
    for (int t = 1; t <= n; ++t) {
      frames(1);
      const eng::Instance* in = rt().find(object);
      if (in && in->id() != last) out.push_back(t);
      last = in ? in->id() : last;
    }
    return out;
  }
  // The colours the Attack and Block buttons were drawn in.
  std::vector<eng::Colour> button_colours() {
    std::vector<eng::Colour> out;
    for (const auto& c : rt().draw_list().cmds)
      if (c.kind == eng::DrawCmd::Kind::Sprite && rt().assets().sprite_info(c.asset).name == "spr_empty_button" &&
          c.y > 400)
        out.push_back(c.colour);
    return out;
  }
};

TEST_F(HeroControls, EveryMomentOfTheFightSwitchesAllTenControlsTogether) {
  bar({{5, 1}, {9, 2}});
  g().belt_slot = {item::kHealingPotion, item::kScrollOfProtection, 0, 0};
  fight(false);
  // Before Start: grey, and nothing a press could start.
  EXPECT_EQ(controls(), all_controls(0));
  EXPECT_EQ(button_colours(), (std::vector<eng::Colour>{game::kGrey, game::kGrey}));
  for (const char* c : kControls) {
    hold(c);
    frames(3);
    let_go();
    frames(1);
  }
  EXPECT_EQ(rt().count("o_player_action_par"), 0u);
  EXPECT_EQ(g().belt_slot,
            (std::array<double, 4>{item::kHealingPotion, item::kScrollOfProtection, 0, 0}));
  EXPECT_EQ(g().cur_hp, 1000);
  EXPECT_EQ(cooldown(1), 0);

  start();
  frames(1);
  EXPECT_EQ(controls(), all_controls(1));
  EXPECT_EQ(button_colours(), (std::vector<eng::Colour>{game::kWhite, game::kWhite}));

  SCOPED_TRACE("Attack");
  tap_control("o_att_but_comb");
  EXPECT_EQ(controls(), all_controls(0));
  EXPECT_EQ(rt().count("o_attacking"), 1u);
  frames(43);
  EXPECT_EQ(rt().count("o_attacking"), 1u);
  frames(1);  // 45 frames after the press: the blow, the controls back
  EXPECT_EQ(rt().count("o_attacking"), 0u);
  EXPECT_EQ(rt().count("o_pdmg"), 1u);
  EXPECT_EQ(controls(), all_controls(1));

  SCOPED_TRACE("Block");
  tap_control("o_bl_butt_comb");
  EXPECT_EQ(controls(), all_controls(0));
  EXPECT_EQ(g().PBlock, 1);
  EXPECT_EQ(rt().count("o_pdmg"), 0u);  // an action clears the last blow's words
  frames(28);
  EXPECT_EQ(g().PBlock, 1);
  frames(1);
  EXPECT_EQ(g().PBlock, 0);
  EXPECT_EQ(controls(), all_controls(1));

  SCOPED_TRACE("a skill");
  tap_control("o_skill_1_comb");
  EXPECT_EQ(controls(), all_controls(0));
  EXPECT_EQ(rt().count("o_sk_pl_hs"), 1u);
  EXPECT_EQ(cooldown(1), 10);
  EXPECT_EQ(cooldown(2), 0);
  frames(44);
  EXPECT_EQ(rt().count("o_pdmg_hs"), 1u);
  EXPECT_EQ(controls(), all_controls(1));
  EXPECT_EQ(cooldown(1), 9);
  // The slot refuses while it cools down, and the others do not wait.
  tap_control("o_skill_1_comb");
  EXPECT_EQ(rt().count("o_sk_pl_hs"), 0u);
  EXPECT_EQ(controls(), all_controls(1));

  SCOPED_TRACE("the belt");
  tap_control("o_inv_1_comb");
  EXPECT_EQ(controls(), all_controls(1));
  EXPECT_EQ(g().belt_slot[0], 0);
  EXPECT_GT(g().cur_hp, 1000 - 10);  // healed, then cut back to the maximum
  // Nothing works while an action charges.
  tap_control("o_att_but_comb");
  tap_control("o_inv_2_comb");
  tap_control("o_skill_2_comb");
  EXPECT_EQ(g().belt_slot[1], item::kScrollOfProtection);
  EXPECT_EQ(cooldown(2), 0);
  EXPECT_EQ(rt().count("o_player_action_par"), 1u);

  SCOPED_TRACE("an interrupting hit");
  game::hit_player(rt(), "o_dmg_calculator_inter", 5);
  EXPECT_EQ(rt().count("o_player_action_par"), 0u);
  EXPECT_EQ(controls(), all_controls(1));
  frames(1);
  EXPECT_EQ(rt().count("o_pdmg"), 0u);  // the attack never struck
}

TEST_F(HeroControls, HeldControlsActAgainInTheFrameAfterTheControlsComeBack) {
  {
    SCOPED_TRACE("Attack: 45 frames after the press, then every 46");
    fight(true);
    hold("o_att_but_comb");
    forget_sounds();
    std::vector<int> blows;
    for (int t = 1; t <= 190; ++t) {
      frames(1);
      if (count_of(new_sounds(), "snd_hs") > 0) blows.push_back(t);
    }
    EXPECT_EQ(blows, (std::vector<int>{46, 92, 138, 184}));
    let_go();
  }
  {
    SCOPED_TRACE("Block: a new guard every 31 frames, down in the frame between");
    fight(true);
    hold("o_bl_butt_comb");
    std::vector<int> down;
    for (int t = 1; t <= 100; ++t) {
      frames(1);
      if (g().PBlock == 0) down.push_back(t);
    }
    EXPECT_EQ(down, (std::vector<int>{31, 62, 93}));
    let_go();
  }
  {
    SCOPED_TRACE("a skill: again as soon as its cooldown is over");
    bar({{9, 1}});  // Magic Strike: 6 seconds
    fight(true);
    hold("o_skill_1_comb");
    EXPECT_EQ(made_in("o_sk_pl_ms", 400), (std::vector<int>{1, 181, 361}));
    let_go();
  }
}

TEST_F(HeroControls, TheSkillSlotShowsItsSecondsInRedAndACutCastKeepsItsCooldown) {
  bar({{9, 1}, {5, 1}});  // Magic Strike 6 seconds, Hard Strike 10
  fight(true);
  tap_control("o_skill_1_comb");
  EXPECT_TRUE(text_at(60, 524, "6"));
  const eng::DrawCmd* seconds = nullptr;
  for (const auto& c : rt().draw_list().cmds)
    if (c.kind == eng::DrawCmd::Kind::Text && rt().draw_list().texts[c.text] == "6") seconds = &c;
  ASSERT_NE(seconds, nullptr);
  EXPECT_EQ(seconds->colour, game::kRed);
  // An interrupting hit cuts the cast short: the cooldown runs on, the other
  // slot works at once.
  frames(10);
  game::hit_player(rt(), "o_dmg_calculator_inter", 5);
  EXPECT_EQ(rt().count("o_sk_pl_ms"), 0u);
  EXPECT_EQ(cooldown(1), 6);
  tap_control("o_skill_2_comb");
  EXPECT_EQ(rt().count("o_sk_pl_hs"), 1u);
  game::hit_player(rt(), "o_dmg_calculator_inter", 5);
  // Held from 179 frames after the tap, the first slot casts in the 180th.
  frames(178 - 13);
  EXPECT_EQ(cooldown(1), 1);
  EXPECT_TRUE(text_at(60, 524, "1"));
  hold("o_skill_1_comb");
  frames(1);
  EXPECT_EQ(rt().count("o_sk_pl_ms"), 0u);
  frames(1);
  EXPECT_EQ(rt().count("o_sk_pl_ms"), 1u);
  EXPECT_EQ(cooldown(1), 6);
  let_go();
}

TEST_F(HeroControls, ACastNeedsASkillOfTheBarWithARankOfOneToFive) {
  // Passive numbers, numbers of no skill and ranks no skill room gives cast
  // nothing and start no cooldown.
  struct Case {
    double skill, rank;
  } cases[] = {{0, 1}, {3, 2}, {13, 1}, {5.5, 1}, {-6, 1}, {5, 0}, {9, 6}, {12, 2.5}, {10, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skill) + " at rank " + std::to_string(c.rank));
    g().skill_rank = {};
    bar({{c.skill, c.rank}});
    fight(true);
    hold("o_skill_1_comb");
    frames(3);
    let_go();
    EXPECT_EQ(rt().count("o_player_action_par"), 0u);
    EXPECT_EQ(cooldown(1), 0);
    EXPECT_EQ(controls(), all_controls(1));
  }
  // The same place cast from at every rank, with the skill's own cooldown.
  const std::pair<double, const char*> casts[] = {{5, "o_sk_pl_hs"}, {6, "o_sk_pl_brs"}, {7, "o_sk_pl_evs"},
                                                  {8, "o_sk_pl_cs"}, {9, "o_sk_pl_ms"},  {10, "o_sk_pl_reg"},
                                                  {11, "o_sk_pl_ss"}, {12, "o_sk_pl_hex"}};
  const double seconds[] = {10, 15, 12, 15, 6, 20, 12, 20};
  for (int i = 0; i < 8; ++i)
    for (double rank = 1; rank <= 5; ++rank) {
      SCOPED_TRACE(casts[i].second + std::string(" at rank ") + std::to_string(rank));
      bar({{0, 0}, {0, 0}, {casts[i].first, rank}});
      fight(true);
      tap_control("o_skill_3_comb");
      EXPECT_EQ(rt().count(casts[i].second), 1u);
      EXPECT_EQ(cooldown(3), seconds[i]);
    }
}

class BarFromTheSkillRoom : public CombatTest {};

TEST_F(BarFromTheSkillRoom, ASkillEquippedThereCastsFromItsPlaceWithItsCooldownAndAnEmptyPlaceDoesNothing) {
  g().lp = 40;
  run("tapobj o_butt_skills\nwait 1\nexpect room == Skill_Room");
  for (int skill : {9, 5}) {  // Magic Strike, then Hard Strike: places 0 and 1
    const std::string tile = "tapobj o_sk_slot_" + std::to_string(skill) + " 1\nwait 2\n";
    run(tile + "tapobj o_butt_sk_upgrade 1\nwait 2\nwait 1\ntapobj o_upg_yes\nwait 1");
    run(tile + "tapobj o_butt_sk_equn\nwait 1");
  }
  run("tapobj o_butt_eq_back\nwait 1\nexpect room == L_1");
  ASSERT_EQ(g().skill_slot[0], 9);
  ASSERT_EQ(g().skill_slot[1], 5);
  enter(1);
  frames(1);
  g().cur_hp = 1000;
  start();
  frames(1);
  // The empty places first: nothing.
  for (const char* empty : {"o_skill_3_comb", "o_skill_4_comb"}) {
    tap_control(empty);
    EXPECT_EQ(rt().count("o_player_action_par"), 0u);
    EXPECT_EQ(controls(), all_controls(1));
  }
  tap_control("o_skill_1_comb");
  EXPECT_EQ(rt().count("o_sk_pl_ms"), 1u);
  EXPECT_EQ(field_of("object.o_skill_1_comb.cooldown"), 6);
  frames(44);
  tap_control("o_skill_2_comb");
  EXPECT_EQ(rt().count("o_sk_pl_hs"), 1u);
  EXPECT_EQ(field_of("object.o_skill_2_comb.cooldown"), 10);
  EXPECT_EQ(field_of("object.o_skill_1_comb.cooldown"), 5);
}

class Belt : public HeroControls {};

TEST_F(Belt, APotionHealsItsRollEvenAtFullHitPointsAndIsGone) {
  struct Case {
    double code, hp;
    size_t pick;
    double heal, after;
  } cases[] = {
      {101, 50, 3, 13, 50},  // full: consumed, the roll still shown
      {101, 20, 0, 10, 30}, {101, 20, 5, 15, 35}, {102, 10, 0, 18, 28},
      {102, 10, 4, 22, 32}, {103, 10, 0, 18, 28}, {103, 10, 4, 22, 32}, {102, 40, 2, 20, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " pick " + std::to_string(c.pick));
    g().belt_slot = {0, 0, c.code, 0};
    fight(true);
    g().max_hp = 50;
    g().cur_hp = c.hp;
    forget_sounds();
    rt().rng().queue_picks({c.pick}, true);
    hold("o_inv_3_comb");
    frames(1);
    EXPECT_EQ(g().cur_hp, c.after);
    EXPECT_EQ(g().belt_slot[2], 0);
    const auto sounds = new_sounds();
    EXPECT_EQ(count_of(sounds, "snd_pot_use"), 1);
    EXPECT_EQ(count_of(sounds, "snd_heal"), 1);
    const std::string text = "+ " + std::to_string(static_cast<int>(c.heal));
    EXPECT_FALSE(drawn_text(text));  // from the next frame
    // Held on: one item, one heal.
    frames(5);
    EXPECT_TRUE(text_at(40, 333, text));
    EXPECT_EQ(g().cur_hp, c.after);
    EXPECT_EQ(rt().count("o_healing_mt"), 1u);
    let_go();
    frames(54);
    EXPECT_TRUE(drawn_text(text));
    frames(1);  // 60 frames after the use
    EXPECT_FALSE(drawn_text(text));
    EXPECT_EQ(rt().count("o_healing_mt"), 0u);
    EXPECT_EQ(controls(), all_controls(1));
    rt().rng().clear_picks();
  }
}

TEST_F(Belt, EmptyPlacesAndCodesThatAreNoBeltItemDoNothing) {
  g().belt_slot = {0, item::kSpikes, item::kVelvetMushroom, 999};  // 999: no item at all
  fight(true);
  rt().rng().queue_picks({}, true);  // and nothing is drawn
  forget_sounds();
  for (const char* slot : {"o_inv_1_comb", "o_inv_2_comb", "o_inv_3_comb", "o_inv_4_comb"}) {
    hold(slot);
    frames(2);
    let_go();
    frames(1);
  }
  EXPECT_EQ(g().belt_slot, (std::array<double, 4>{0, item::kSpikes, item::kVelvetMushroom, 999}));
  EXPECT_EQ(g().cur_hp, 1000);
  EXPECT_TRUE(new_sounds().empty());
  EXPECT_EQ(controls(), all_controls(1));
  for (const auto& up : rt().instances()) {
    const std::string& n = up->object_name();
    EXPECT_TRUE(n.find("cslot") == std::string::npos && n != "o_healing_mt") << n;
  }
  rt().rng().clear_picks();
}

// The guard of a held Block is down from the Block's own end to the press in
// the next frame: an enemy hit landing in that frame is halved when its action
// is older than the Block, and whole when it is younger.
TEST_F(HeroControls, TheHoleInAHeldGuardLetsThroughOnlyAnActionYoungerThanTheBlock) {
  fight(true);
  g().def = 0;
  const uint64_t f0 = rt().frame_count();
  rt().create("o_ratman_att_1", 0, 0);  // lands 90 frames on
  frames(59);
  hold("o_bl_butt_comb");  // pressed in frame f0 + 60: it ends in f0 + 90
  rt().rng().queue_picks({4, 2}, true);  // 3 x 1.2 = 4, the whole defence
  while (rt().frame_count() < f0 + 90) frames(1);
  EXPECT_EQ(g().cur_hp, 998);  // halved
  EXPECT_TRUE(rt().exists("o_blocked_mt"));
  EXPECT_EQ(g().PBlock, 0);  // the hole
  frames(1);
  EXPECT_EQ(g().PBlock, 1);  // the next guard, which ends in f0 + 121
  while (rt().frame_count() < f0 + 101) frames(1);
  eng::Instance& young = rt().create("o_ratman_att_1", 0, 0);
  set_own(young, "xx", 20);  // lands in f0 + 121, in the hole
  rt().rng().queue_picks({4, 2}, true);
  while (rt().frame_count() < f0 + 120) frames(1);
  EXPECT_EQ(g().cur_hp, 998);
  frames(1);
  EXPECT_EQ(g().cur_hp, 994);  // whole
  let_go();
  rt().rng().clear_picks();
}

}  // namespace
