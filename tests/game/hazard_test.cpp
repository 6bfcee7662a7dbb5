// Shooters, bolts, the plant's volleys, wall traps and the damage numbers.
#include <gtest/gtest.h>

#include "map_sandbox.hpp"

namespace {

using testing_support::MapSandbox;

class Hazard : public MapSandbox {
 protected:
  int bolts_made(const std::string& bolt) {
    int n = 0;
    for (const auto& up : rt().instances()) n += up->object_name() == bolt && up->id() > last_seen_;
    return n;
  }
  eng::InstId last_seen_ = 0;
};

TEST_F(Hazard, AShooterFiresOncePerPauseAndEachBoltHurtsOnceAndGoesWhenItsBurstHasPlayed) {
  sandbox();
  stand(4, 9);
  put("o_forest_spider", 4, 6);  // three tiles up: 65 pixels between the boxes, in range
  g().cur_hp = 50;
  audio().clear_log();
  run("wait 1");
  const uint64_t fired = rt().frame_count();
  ASSERT_EQ(rt().count("o_poison_bolt"), 1u);
  EXPECT_EQ(field("o_forest_spider", "shoot"), 0);
  EXPECT_EQ(times_played("snd_spider_hit"), 1);
  // It flies until it meets the hero, hurts once and bursts on him.
  ASSERT_TRUE(run_until([&] { return g().cur_hp < 50; }, 80));
  EXPECT_EQ(g().cur_hp, 49);
  EXPECT_EQ(field("o_poison_bolt", "can_dmg"), 0);
  EXPECT_EQ(times_played("snd_be_hited"), 1);
  // Its number: hidden in its first frame, then rising.
  ASSERT_EQ(rt().count("o_env_dmg_popup"), 1u);
  EXPECT_EQ(field("o_env_dmg_popup", "dmg"), 1);
  EXPECT_EQ(field("o_env_dmg_popup", "draw"), 0);
  const double popup_y = any("o_env_dmg_popup")->y;
  // Its sub-image counter ran on through the flight and is past 5 already:
  // the burst shows once and is gone in the next frame.
  EXPECT_GT(any("o_poison_bolt")->image_index, 5);
  EXPECT_EQ(rt().assets().sprite_info(any("o_poison_bolt")->sprite).name, "spr_poison_hit");
  run("wait 1");
  EXPECT_EQ(rt().count("o_poison_bolt"), 0u);
  EXPECT_EQ(field("o_env_dmg_popup", "draw"), 1);
  EXPECT_EQ(edge_of("1", "font_picolo"), eng::TextEdge::Outline);
  run("wait 19");
  EXPECT_NEAR(any("o_env_dmg_popup")->y, popup_y - 10, 1e-9);  // 20 frames shown
  EXPECT_EQ(g().cur_hp, 49);
  EXPECT_EQ(times_played("snd_be_hited"), 1);
  // The next bolt 120 frames after the first.
  audio().clear_log();
  ASSERT_TRUE(run_until([&] { return times_played("snd_spider_hit") > 0; }, 120));
  EXPECT_EQ(rt().frame_count() - fired, 120u);
  // Out of range: four tiles away nothing comes.
  stand(4, 10);
  run("wait 240");
  EXPECT_EQ(times_played("snd_spider_hit"), 1);
}

TEST_F(Hazard, AHitThatTakesTheLastHitPointsEndsTheGame) {
  sandbox();
  stand(4, 9);
  put("o_necro", 4, 5);  // range 130
  g().cur_hp = 2;        // his bolts take 2 or 3
  ASSERT_TRUE(run_until([&] { return g().cur_hp < 1; }, 120));
  EXPECT_EQ(rt().room(), "L_9_cave1");
  run("wait 1");
  EXPECT_EQ(rt().room(), "L_GO");
  EXPECT_EQ(g().cur_hp, 1000);
}

TEST_F(Hazard, ABoltSpentOnAWallNeverHurtsButAPoisonBoltStillDoes) {
  struct Case {
    const char* bolt;
    double loss;
  } cases[] = {{"o_fire_bolt", 0}, {"o_poison_bolt", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bolt);
    sandbox();
    stand(4, 4);
    put("o_block", 6, 4);
    g().cur_hp = 50;
    put(c.bolt, 7, 4);  // aims at the hero, meets the wall at once
    ASSERT_TRUE(run_until([&] { return field(c.bolt, "bursting") == 1; }, 60));
    const double bx = any(c.bolt)->x, by = any(c.bolt)->y;
    rt().destroy_all("o_block");
    player()->x = bx + 16;  // onto the burst, before it is gone
    player()->y = by + 16;
    run("wait 2");
    EXPECT_EQ(50 - g().cur_hp, c.loss);
    run("wait 30");
    EXPECT_EQ(rt().count(c.bolt), 0u);
    EXPECT_EQ(50 - g().cur_hp, c.loss);
  }
}

TEST_F(Hazard, ABurstEndsWhenItsCounterPassesFiveOrItsShortPictureHasPlayed) {
  struct Case {
    int frames;   // of the burst picture
    int lasts;    // frames shown, from the one it burst in
  } cases[] = {
      {8, 15},  // 0.35 a frame from 0.35: above 5 in its fifteenth frame, removed in the next
      {3, 10},  // a short picture: played through 9 frames after the burst
  };
  // The catalogue is shared by every test: its picture is put back after.
  const eng::SpriteInfo real = rt().assets().sprite_info(rt().assets().sprite("spr_fire_hit"));
  struct PutBack {
    eng::AssetCatalog& assets;
    const eng::SpriteInfo& info;
    ~PutBack() { assets.add_sprite(info); }
  } put_back{rt().assets(), real};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frames);
    eng::SpriteInfo hit = real;
    hit.frames = c.frames;
    rt().assets().add_sprite(hit);
    sandbox();
    stand(4, 4);
    put("o_block", 6, 4);
    put("o_fire_bolt", 6, 4);  // on the wall: bursts in its first frame
    run("wait 1");
    ASSERT_EQ(field("o_fire_bolt", "bursting"), 1);
    EXPECT_NEAR(any("o_fire_bolt")->image_index, 0.35, 1e-9);  // not restarted
    run("wait " + std::to_string(c.lasts - 1));
    EXPECT_EQ(rt().count("o_fire_bolt"), 1u);
    run("wait 1");
    EXPECT_EQ(rt().count("o_fire_bolt"), 0u);
  }
}

TEST_F(Hazard, ABoltFliesOnPastWhereTheHeroWasAndLeavesTheRoom) {
  sandbox();
  stand(4, 4);
  put("o_shadow_bolt", 4, 8);  // aimed straight up at him
  stand(6, 4);                 // he steps aside
  g().cur_hp = 50;
  ASSERT_TRUE(run_until([&] { return rt().count("o_shadow_bolt") == 0; }, 400));
  EXPECT_EQ(g().cur_hp, 50);
}

TEST_F(Hazard, ThePlantFiresItsStraightVolleyThenItsDiagonalOneWhereverTheHeroGoes) {
  sandbox();
  stand(6, 12);
  put("o_cor_plant", 6, 6);
  run("wait 1");
  EXPECT_EQ(field("o_cor_plant", "shoot"), 0);
  EXPECT_EQ(rt().count("o_cp_bolt_right"), 0u);
  run("wait 3");
  for (const char* b : {"o_cp_bolt_right", "o_cp_bolt_left", "o_cp_bolt_down", "o_cp_bolt_top"})
    EXPECT_EQ(rt().count(b), 1u) << b;
  EXPECT_EQ(rt().count("o_cp_bolt_r2"), 0u);
  stand(6, 19);  // out of range: the cycle goes on
  run("wait 38");
  for (const char* b : {"o_cp_bolt_r2", "o_cp_bolt_l2", "o_cp_bolt_d2", "o_cp_bolt_t2"})
    EXPECT_EQ(rt().count(b), 1u) << b;
  // Bolts fly toward their points: the right one straight right.
  const eng::Instance* right = rt().find("o_cp_bolt_right");
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->y, 6 * 32);
  EXPECT_GT(right->x, 6 * 32);
  // Rested 90 frames later, the hero back in range: the next straight volley.
  last_seen_ = right->id();
  stand(6, 12);
  run("wait 89");
  EXPECT_EQ(bolts_made("o_cp_bolt_right"), 0);
  run("wait 4");
  EXPECT_EQ(bolts_made("o_cp_bolt_right"), 1);
}

TEST_F(Hazard, AWallTrapShootsAlongItsRowEveryNinetyFramesAndAWallBreaksItsSpike) {
  sandbox();
  stand(7, 6);
  put("o_wall_trap_l", 4, 6);  // 65 pixels away: in range
  g().cur_hp = 50;
  run("wait 1");
  ASSERT_EQ(rt().count("o_wtrap_proj"), 1u);
  EXPECT_EQ(rt().find("o_wtrap_proj")->x, 4 * 32);  // still in its first frame
  run("wait 1");
  EXPECT_EQ(rt().find("o_wtrap_proj")->x, 4 * 32 + 2.5);
  ASSERT_TRUE(run_until([&] { return g().cur_hp < 50; }, 60));
  EXPECT_EQ(g().cur_hp, 48);
  EXPECT_EQ(rt().count("o_wtrap_proj"), 0u);  // gone at once on the hero
  // A wall between them: the next spike breaks on it and flies on broken
  // until its counter is above 5.
  put("o_block", 5, 6);
  audio().clear_log();
  ASSERT_TRUE(run_until([&] { return times_played("snd_trap_break") > 0; }, 90));
  const eng::Instance* spike = rt().find("o_wtrap_proj");
  ASSERT_NE(spike, nullptr);
  EXPECT_EQ(rt().assets().sprite_info(spike->sprite).name, "spr_spike_destr");
  const double xb = spike->x;
  run("wait 1");
  ASSERT_EQ(rt().count("o_wtrap_proj"), 1u);
  EXPECT_GT(rt().find("o_wtrap_proj")->x, xb);
  run("wait 30");
  EXPECT_EQ(rt().count("o_wtrap_proj"), 0u);
  EXPECT_EQ(g().cur_hp, 48);
  // Three tiles on the other side count too; four do not.
  rt().destroy_all("o_block");
  stand(1, 6);
  audio().clear_log();
  ASSERT_TRUE(run_until([&] { return times_played("snd_trap_throw") > 0; }, 90));
  stand(8, 6);
  audio().clear_log();
  run("wait 200");
  EXPECT_EQ(times_played("snd_trap_throw"), 0);
}

TEST_F(Hazard, AWindowStopsBoltsInTheAirAndHidesThem) {
  sandbox();
  stand(4, 9);
  put("o_forest_spider", 4, 6);
  run("wait 5");
  const eng::Instance* bolt = rt().find("o_poison_bolt");
  ASSERT_NE(bolt, nullptr);
  const double y = bolt->y;
  put("o_lever_lt_msg", 1, 1);
  run("wait 10");
  EXPECT_EQ(any("o_poison_bolt")->y, y);
  EXPECT_FALSE(drawn_sprite("spr_poison_bolt"));
  run("tap 180 150\nwait 2");
  EXPECT_GT(any("o_poison_bolt")->y, y);
  EXPECT_TRUE(drawn_sprite("spr_poison_bolt"));
}

TEST_F(Hazard, TheFireFlickersOnlyAsDecoration) {
  sandbox();
  stand(4, 4);
  put("o_fire_cosmetic", 5, 4);
  run("wait 10");
  EXPECT_NEAR(field("o_fire_cosmetic", "image_index"), 1, 1e-6);
  EXPECT_EQ(g().cur_hp, 50);
}

}  // namespace
