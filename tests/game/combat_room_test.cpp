// The battle room: what every enemy opens with, the music, the controller's
// judgement, the victory message, the ways in and back, and a first fight
// lost to the ratman of the prison.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat_fixture.hpp"
#include "game/combat/damage_calculators.hpp"
#include "game/core/colours.hpp"
#include "map_sandbox.hpp"
#include "support/strict_log.hpp"

namespace {

using testing_support::AllowLog;
using testing_support::CombatTest;
using testing_support::MapSandbox;

class CombatRoom : public CombatTest {
 protected:
  double field(const std::string& path) {
    const auto v = drv().value(path);
    return v && v->is_number() ? v->get<double>() : NAN;
  }
};

struct Opening {
  int n;
  double att, def, mag, hp, max_hp, lp;
  const char* portrait;
  int size;
  const char* behaviour;
};
const Opening kOpenings[] = {
    {1, 3, 0, 0, 35, 35, 2, "spr_e_ratman", 64, "o_ratman_comb"},
    {2, 4, 1, 0, 50, 50, 3, "spr_e_ratman_war", 64, "o_ratman_comb"},
    {3, 8, 2, 0, 80, 80, 4, "spr_e_ratman_brute", 64, "o_ratman_brute_comb"},
    {4, 5, 0, 0, 48, 48, 3, "spr_spider_2", 64, "o_large_spider_comb"},
    {5, 6, 1, 0, 65, 65, 3, "spr_e_spider_1", 64, "o_large_spider_comb"},
    {6, 9, 2, 0, 150, 150, 8, "spr_spider_queen", 128, "o_large_spider_comb"},
    {7, 4, 1, 4, 65, 65, 4, "spr_ratman_shaman", 64, "o_rat_shaman_comb"},
    {8, 7, 0, 0, 75, 75, 4, "spr_fwolf", 64, "o_fwolf_comb"},
    {9, 8, 2, 0, 80, 85, 5, "spr_swolf", 64, "o_swolf_comb"},
    {10, 6, 1, 0, 65, 65, 4, "spr_skeleton", 64, "o_skele_comb"},
    {11, 9, 3, 0, 80, 80, 5, "spr_sk_war", 64, "o_skelew_comb"},
    {12, 8, 4, 0, 90, 90, 6, "spr_scrop_1", 64, "o_sc_comb"},
    {13, 12, 4, 0, 150, 150, 12, "spr_virn", 128, "o_swolf_comb"},
    {14, 4, 2, 6, 50, 50, 4, "spr_fskull", 64, "o_fskull_comb"},
    {15, 9, 5, 0, 105, 105, 7, "spr_sc_red", 64, "o_sc_comb"},
    {16, 10, 4, 0, 95, 95, 6, "spr_sk_kgh", 64, "o_skele_kgh_comb"},
    {17, 8, 3, 17, 185, 185, 14, "spr_necro", 64, "o_necro_comb"},
    {18, 7, 0, 0, 50, 50, 3, "spr_gbat", 64, "o_gbat_comb"},
    {19, 9, 1, 0, 65, 65, 4, "spr_vbat", 64, "o_vbat_comb"},
    {20, 9, 3, 0, 100, 100, 6, "spr_viper_1", 64, "o_viper_1_comb"},
    {21, 10, 4, 0, 125, 125, 8, "spr_viper_2", 64, "o_viper_2_comb"},
    {22, 14, 7, 0, 260, 260, 18, "spr_viper_l", 64, "o_viper_2_comb"},
    {23, 12, 5, 8, 165, 165, 10, "spr_f_naga", 64, "o_f_naga_comb"},
    {24, 13, 8, 0, 220, 220, 12, "spr_sk_beast", 64, "o_sk_beast_comb"},
    {25, 12, 3, 0, 140, 140, 9, "spr_lizard_1", 64, "o_liz1_comb"},
    {26, 14, 4, 0, 160, 160, 11, "spr_lizard_2", 64, "o_liz2_comb"},
    {27, 12, 4, 8, 150, 150, 12, "spr_lizard_3", 64, "o_liz3_comb"},
    {28, 10, 8, 0, 210, 210, 10, "spr_thorn_beast", 64, "o_tb_comb"},
    {29, 16, 7, 14, 325, 325, 20, "spr_lizard_leader", 64, "o_liz_leader_comb"},
    {30, 15, 3, 10, 280, 280, 13, "spr_for_beast", 128, "o_fbeast_comb"},
    {31, 14, 2, 5, 195, 195, 11, "spr_ghoul", 64, "o_ghoul_comb"},
    {32, 12, 4, 12, 125, 125, 9, "spr_plague_skull", 64, "o_pskull_comb"},
    {33, 10, 5, 20, 350, 350, 20, "spr_lich", 64, "o_lich_comb"},
    {34, 13, 1, 10, 150, 150, 7, "spr_cor_plant", 64, "o_cp_comb"},
    {35, 16, 7, 13, 250, 250, 13, "spr_chaos_spawn", 64, "o_spawn_comb"},
    {36, 17, 4, 1, 240, 240, 14, "spr_chaos_hunter", 64, "o_hunter_comp"},
    {37, 14, 7, 12, 250, 250, 15, "spr_chaos_priest", 64, "o_cpriest_comb"},
    {38, 16, 9, 21, 280, 280, 17, "spr_chaos_avatar", 64, "o_cavatar_comb"},
    {39, 19, 5, 1, 280, 280, 18, "spr_chaos_pred", 64, "o_hunter_comp"},
    {40, 20, 11, 18, 395, 395, 35, "spr_ealeth", 64, "o_ealeth_comb"},
    {41, 24, 10, 24, 485, 485, 50, "spr_chaos_demon", 128, "o_chaos_demon_comb"},
    {42, 10, 2, 0, 100, 100, 7, "spr_cor_wolf", 64, "o_swolf_comb"},
    {43, 12, 5, 16, 150, 150, 12, "spr_sk_naga", 64, "o_sk_naga_comb"},
    {44, 16, 8, 16, 280, 280, 14, "spr_chaos_abom", 64, "o_abom_comb"},
    {45, 18, 10, 25, 295, 295, 20, "spr_chaos_hav", 64, "o_chav_comb"},
};

std::string n(double v) { return std::to_string(static_cast<int>(v)); }

TEST_F(CombatRoom, EveryEnemyOpensWithItsValuesAndPortraitAndStartsItsOwnBehaviour) {
  g().main_att = 7;
  g().main_def = -2;
  g().main_mag = 3;
  const char* controls[] = {"o_att_but_comb.can_att", "o_bl_butt_comb.can_block", "o_skill_1_comb.fields.active",
                            "o_skill_4_comb.fields.active", "o_inv_1_comb.fields.active", "o_inv_4_comb.fields.active"};
  for (const Opening& e : kOpenings) {
    SCOPED_TRACE("enemy " + n(e.n));
    g().cur_hp = g().max_hp = 50;
    enter(e.n);
    frames(1);
    const game::CombatStarter& c = ctl();
    EXPECT_EQ(c.e_att, e.att);
    EXPECT_EQ(c.e_def, e.def);
    EXPECT_EQ(c.e_mag, e.mag);
    EXPECT_EQ(c.e_hp, e.hp);
    EXPECT_EQ(c.e_max_hp, e.max_hp);
    EXPECT_EQ(c.e_lp, e.lp);
    // The fight before left nothing behind.
    EXPECT_EQ(g().att, 7);
    EXPECT_EQ(g().def, -2);
    EXPECT_EQ(g().mag, 3);
    EXPECT_EQ(g().PBlock + g().EBlock + g().PAttack, 0);
    EXPECT_FALSE(player()->active());
    EXPECT_TRUE(text_at(80, 244, n(e.hp) + "/" + n(e.max_hp)));
    EXPECT_TRUE(text_at(171, 244, n(e.att)));
    EXPECT_TRUE(text_at(246, 244, n(e.def)));
    EXPECT_TRUE(text_at(321, 244, n(e.mag)));
    EXPECT_TRUE(text_at(80, 364, "50/50"));
    EXPECT_TRUE(text_at(171, 364, "7"));
    EXPECT_TRUE(text_at(246, 364, "-2"));
    EXPECT_TRUE(text_at(321, 364, "3"));
    bool portrait = false;
    for (const auto& d : rt().draw_list().cmds) {
      if (d.kind != eng::DrawCmd::Kind::Sprite || rt().assets().sprite_info(d.asset).name != e.portrait) continue;
      const auto& si = rt().assets().sprite_info(d.asset);
      portrait = true;
      EXPECT_EQ(d.frame, 0);
      EXPECT_NEAR(si.width * d.xscale, e.size, 1e-3);
      EXPECT_NEAR(si.height * d.yscale, e.size, 1e-3);
      EXPECT_NEAR(d.x - si.xorig * d.xscale + e.size / 2.0, 180, 1e-3);
      EXPECT_NEAR(d.y - si.yorig * d.yscale + e.size / 2.0, 116, 1e-3);
    }
    EXPECT_TRUE(portrait);
    // Nothing moves before Start, and the controls are off.
    EXPECT_EQ(rt().count(e.behaviour), 0u);
    for (const char* f : controls) EXPECT_EQ(field(std::string("object.") + f), 0) << f;
    forget_sounds();
    start();
    EXPECT_EQ(rt().count(e.behaviour), 1u);
    EXPECT_FALSE(rt().exists("o_start_but_comb"));
    EXPECT_EQ(count_of(new_sounds(), "snd_click_2"), 1);
    for (const char* f : controls) EXPECT_EQ(field(std::string("object.") + f), 1) << f;
    frames(140);  // a fight under way, left for the next
  }
}

TEST_F(CombatRoom, TheChaptersCombatTrackPlaysLoopedAndNoneOutsideTheFourChapters) {
  const char* tracks[] = {"mus_combat_A", "mus_combat_B", "mus_comb_C", "mus_comb_D"};
  for (int chapter : {1, 2, 3, 4, 0, 5}) {
    SCOPED_TRACE(chapter);
    g().mus_chapter = chapter;
    enter(1);
    frames(1);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(audio().playing(rt().assets().sound(tracks[t])), t + 1 == chapter);
  }
}

TEST_F(CombatRoom, TheStatRowsShowMagicInBlue) {
  enter(1);
  frames(1);
  int blue = 0;
  for (const auto& c : rt().draw_list().cmds)
    if (c.kind == eng::DrawCmd::Kind::Text && std::fabs(c.x - 321) < 0.5) {
      EXPECT_EQ(c.colour, game::kBlue) << rt().draw_list().texts[c.text];
      ++blue;
    }
  EXPECT_EQ(blue, 2);  // the enemy's row and the hero's
}

TEST_F(CombatRoom, TheControllerJudgesEachFrameOnItsOwnResults) {
  g().lp = 4;
  // One hit point left is no victory.
  enter(1);
  frames(1);
  ctl().e_hp = 1;
  frames(1);
  EXPECT_FALSE(rt().exists("o_victory_msg"));
  // A heal above the maximum is cut back in the frame it lands; its message
  // tells the whole amount.
  ctl().e_hp = 30;
  game::heal_enemy(rt(), 10);
  frames(1);
  EXPECT_EQ(ctl().e_hp, 35);
  EXPECT_TRUE(text_at(180, 280, "Enemy heals 10 H.P.!"));
  EXPECT_TRUE(text_at(80, 244, "35/35"));

  // 0: the message in that frame, drawn from the next, the fight frozen.
  start();
  frames(20);
  ctl().e_hp = 0;
  frames(1);
  ASSERT_TRUE(rt().exists("o_victory_msg"));
  EXPECT_FALSE(drawn_text("Victory!"));
  EXPECT_EQ(rt().count("o_combat_starter") + rt().count("o_ratman_comb") + rt().count("o_music_combat"), 0u);
  frames(1);
  EXPECT_TRUE(text_at(180, 304, "Victory!"));
  EXPECT_TRUE(text_at(180, 334, "+ 2 Learning Points"));
  EXPECT_FALSE(drawn_text("35/35"));  // nothing else of the fight
  frames(300);  // it waits for a press
  EXPECT_EQ(rt().room(), "Combat_Room");
  EXPECT_EQ(g().lp, 4);

  // Defeat: the game-over room at the end of the frame, nothing paid.
  enter(2);
  frames(1);
  g().cur_hp = 0;
  frames(1);
  EXPECT_EQ(rt().room(), "L_GO");

  // Both in one frame: the defeat wins, the message is never drawn.
  g().cur_hp = 50;
  enter(2);
  frames(1);
  ctl().e_hp = 0;
  g().cur_hp = 0;
  frames(1);
  EXPECT_EQ(rt().room(), "L_GO");
  EXPECT_FALSE(drawn_text("Victory!"));
  EXPECT_EQ(g().lp, 4);
  EXPECT_EQ(g().combat_helper, 0);
}

// So that it judges, before anything of the fight steps, what the frame
// before left: only what came along from the map stands before it.
TEST_F(CombatRoom, TheControllerStepsBeforeEverythingOfTheFight) {
  enter(1);
  frames(1);
  start();
  frames(30);
  ASSERT_TRUE(rt().exists("o_ratman_comb"));
  bool seen = false;
  for (const auto& up : rt().instances()) {
    if (up->object_name() == "o_combat_starter") {
      seen = true;
      break;
    }
    EXPECT_TRUE(up->persistent) << up->object_name() << " steps before the controller";
  }
  EXPECT_TRUE(seen);
}

TEST_F(CombatRoom, APressOnTheVictoryMessagesPlacePaysOnceAndGoesBackWhenItEnds) {
  g().lp = 0;
  enter(6);
  frames(1);
  start();
  frames(1);
  // A press held from the fight's last moments counts at once.
  drv().press(300, 365);  // inside the frame's corner
  ctl().e_hp = -4;
  frames(1);
  ASSERT_TRUE(rt().exists("o_victory_msg"));
  frames(30);
  EXPECT_EQ(rt().room(), "Combat_Room");
  EXPECT_EQ(g().combat_helper, 1);
  EXPECT_EQ(g().lp, 0);
  // It goes three frames after the press ends, and pays once.
  drv().release(300, 365);
  frames(2);
  EXPECT_EQ(rt().room(), "Combat_Room");
  frames(1);
  EXPECT_EQ(rt().room(), "L_1");
  EXPECT_EQ(g().lp, 8);

  // A press outside the frame does nothing. The frame is its box, in the
  // dump as for taps.
  g().combat_helper = 0;  // no window here to take it
  enter(1);
  frames(1);
  ctl().e_hp = 0;
  frames(2);
  const nlohmann::json dump = drv().dump();
  const auto msg = std::find_if(dump["instances"].begin(), dump["instances"].end(),
                                [](const nlohmann::json& in) { return in["object"] == "o_victory_msg"; });
  ASSERT_NE(msg, dump["instances"].end());
  EXPECT_EQ((*msg)["bbox"], (nlohmann::json{55, 229, 304, 368}));
  run("tap 50 300\ntap 180 225\ntap 310 300\ntap 180 372\nwait 10");
  EXPECT_EQ(rt().room(), "Combat_Room");
  EXPECT_EQ(g().combat_helper, 0);
  run("tap 56 230\nwait 2");
  EXPECT_EQ(rt().room(), "L_1");
  EXPECT_EQ(g().lp, 10);
}

class FightEntry : public MapSandbox {};

TEST_F(FightEntry, AnEnemyNumberOutsideTheTableGoesBackAtOnceWithNothingWonAndTheWindowOpen) {
  sandbox();
  hero_at(4, 4);
  const eng::InstId rat = put("o_ratman", 5, 4).id();
  centre_tap();
  run("wait 1");
  g().lp = 5;
  AllowLog allow("no enemy numbered");
  for (double bad : {0.0, 46.0}) {
    SCOPED_TRACE(bad);
    g().enemy = bad;
    run("press 106 217\nwait 1");
    ASSERT_EQ(rt().room(), "Combat_Room");
    run("release 106 217\nwait 1");
    EXPECT_EQ(rt().room(), "L_9_cave1");
    run("wait 3");
    EXPECT_EQ(g().lp, 5);
    EXPECT_EQ(g().combat_helper, 0);
    EXPECT_NE(rt().get(rat), nullptr);
    EXPECT_TRUE(rt().exists("o_e_see_draw"));
    EXPECT_FALSE(player()->active());
    EXPECT_FALSE(audio().playing(rt().assets().sound("mus_combat_A")));
  }
  EXPECT_EQ(allow.seen(), 2);
  run("tapobj o_e_canf_butt\nwait 1");
  EXPECT_EQ(count_all("o_msg"), 0u);
  EXPECT_TRUE(player()->active());
  EXPECT_NE(rt().get(rat), nullptr);
}

// A damaged save: no enemy to fight and no map to go back to.
TEST_F(CombatRoom, AnEnemyNumberOutsideTheTableWithNoMapToGoBackToLeadsToTheMainMenu) {
  ASSERT_TRUE(has_file("1"));
  const std::string before = saved_file();
  AllowLog allow("no enemy numbered");
  for (double bad : {0.0, 46.0}) {
    SCOPED_TRACE(bad);
    g().enemy = bad;
    g().position = "L_gone";
    rt().goto_room("Combat_Room");
    frames(1);
    ASSERT_EQ(rt().room(), "Combat_Room");
    frames(1);
    EXPECT_EQ(rt().room(), "Main_Menu");
    EXPECT_FALSE(audio().playing(rt().assets().sound("mus_combat_A")));
  }
  EXPECT_EQ(allow.seen(), 2);
  EXPECT_EQ(saved_file(), before);
}

// From the cell of the prison to the first ratman, and a fight in which the
// hero only watches.
TEST_F(CombatRoom, TheFirstRatmanStrikesEvery210FramesUntilTheHeroFalls) {
  open_cell_gate();
  const eng::Instance* rat = rt().nearest("o_ratman", player()->x, player()->y);
  ASSERT_NE(rat, nullptr);
  const double rx = rat->x, ry = rat->y;
  for (auto [dc, dr] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    if (rt().at_point("o_b_parent", rx + 16 + 32 * dc, ry + 16 + 32 * dr)) continue;
    walk_to(rx + 16 + 32 * dc, ry + 16 + 32 * dr);
    break;
  }
  run("wait 12");
  centre_tap();
  run("wait 1\nexpect texts has Ratman###Level 1\ntapobj o_e_fight_butt\nexpect room == Combat_Room");
  run("wait 1");
  EXPECT_TRUE(text_at(80, 244, "35/35"));
  EXPECT_TRUE(text_at(171, 244, "3"));
  EXPECT_TRUE(text_at(246, 244, "0"));
  EXPECT_TRUE(text_at(321, 244, "0"));
  EXPECT_TRUE(text_at(80, 364, "50/50"));
  EXPECT_TRUE(text_at(171, 364, "5"));
  EXPECT_TRUE(text_at(246, 364, "0"));
  EXPECT_TRUE(text_at(321, 364, "1"));
  EXPECT_TRUE(audio().playing(rt().assets().sound("mus_combat_A")));
  run("tapobj o_start_but_comb");
  const uint64_t start_frame = rt().frame_count() - 1;  // the press
  std::vector<uint64_t> hits;
  double hp = g().cur_hp;
  for (int i = 0; i < 5000 && rt().room() == "Combat_Room"; ++i) {
    run("wait 1");
    if (g().cur_hp == hp) continue;
    const double dmg = hp - g().cur_hp;
    EXPECT_GE(dmg, 2);
    EXPECT_LE(dmg, 4);
    hp = g().cur_hp;
    hits.push_back(rt().frame_count() - start_frame);
    // The lethal hit shows too; the game is lost at the end of the next frame.
    EXPECT_TRUE(drawn_text("You were hit for " + n(dmg) + " damage!"));
    EXPECT_EQ(rt().room(), "Combat_Room");
    if (hp < 1) {
      run("wait 1");
      EXPECT_EQ(rt().room(), "L_GO");
    }
  }
  ASSERT_EQ(rt().room(), "L_GO");
  ASSERT_GE(hits.size(), 13u);
  for (size_t k = 0; k < hits.size(); ++k) EXPECT_EQ(hits[k], 210 + 210 * k) << k;
  EXPECT_EQ(g().lp, 0);
}

}  // namespace
