// Hit marks, "Blocked!" and the floating numbers of a fight.
#include <gtest/gtest.h>

#include <cmath>

#include "combat_fixture.hpp"
#include "game/combat/enemy_effects.hpp"
#include "game/combat/hit_marks.hpp"

namespace {

using game::MarkSide;
using testing_support::CombatTest;

// Each test starts one frame into a fight, creates marks, numbers or status icons directly, and
// steps frames to follow how long they live and what they draw. Existence and position are read
// from the live instance, while text, colour and stacking come from the last frame's draw list, so
// a frame has to run before those are checked. Cases in a loop share one fight, so each outlasts
// its own objects before the next begins.
class HitMarks : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    enter(1);
    frames(1);
  }
  double pos(const std::string& mark) {
    const auto v = drv().value("object." + mark + ".pos");
    return v && v->is_number() ? v->get<double>() : NAN;
  }
  // The index in the last frame's drawing of the first picture of `sprite`.
  int drawn_at(const std::string& sprite) {
    // Commands are in drawing order, so a higher index lies on top; -1 means the sprite was not
    // drawn.
    const auto& cmds = rt().draw_list().cmds;
    for (size_t i = 0; i < cmds.size(); ++i)
      if (cmds[i].kind == eng::DrawCmd::Kind::Sprite && rt().assets().sprite_info(cmds[i].asset).name == sprite)
        return static_cast<int>(i);
    return -1;
  }
};

TEST_F(HitMarks, AMarkEndsAfterItsAdvancesWhateverItsPicture) {
  struct Case {
    const char* mark;
    double speed;
    int advances;
  } cases[] = {{"o_claw_hit", 0.33, 16},    {"o_fire_hit", 0.33, 16},  {"o_claw_hs", 0.33, 16},
               {"o_sp_bite_hit", 0.33, 16}, {"o_shadow_hit", 0.33, 16}, {"o_sfury_hit", 0.6, 19},
               {"o_p_hit", 0.33, 19},       {"o_p_slamhit", 0.33, 19},  {"o_p_mhit", 0.33, 19},
               {"o_p_piercehit", 0.33, 19}, {"o_smoke_eff", 0.33, 22}, {"o_flash_eff", 0.33, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    game::show_mark(rt(), c.mark, MarkSide::Hero);
    // A picture of a single image.
    rt().find(c.mark)->sprite = rt().assets().sprite("spr_hp_icon");
    int last = -1;
    for (int t = 0; t < 40 && rt().exists(c.mark); ++t) {
      // Read before the frame runs, so the value kept is the one before the mark vanished. With
      // speed 0.33, a last position of 5.28 gives 16 advances; rounding absorbs the floating-point
      // error. The cap of 40 stops a mark that never ends, which then fails the check below.
      last = static_cast<int>(std::lround(pos(c.mark) / c.speed));
      frames(1);
    }
    EXPECT_FALSE(rt().exists(c.mark));
    EXPECT_EQ(last, c.advances);
  }
}

TEST_F(HitMarks, BlockedShowsOverAMarkWhileTheGuardOfItsSideIsUp) {
  struct Case {
    const char* mark;
    MarkSide side;
    double pblock, eblock;
    bool shown;
  } cases[] = {
      {"o_claw_hit", MarkSide::Hero, 1, 0, true},    {"o_claw_hit", MarkSide::Hero, 0, 1, false},
      {"o_p_hit", MarkSide::Hero, 1, 0, true},       {"o_sp_bite_hit", MarkSide::Hero, 1, 0, true},
      {"o_p_slamhit", MarkSide::Enemy, 0, 1, true},  {"o_p_mhit", MarkSide::Enemy, 1, 0, false},
      {"o_p_hit", MarkSide::Enemy, 0, 3, false},     {"o_smoke_eff", MarkSide::Enemy, 0, 1, false},
      {"o_flash_eff", MarkSide::Enemy, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mark) + (c.side == MarkSide::Hero ? " hero" : " enemy"));
    // Both guards are set before the mark is made, because the text must exist at once, with no
    // frame in between.
    g().PBlock = c.pblock;
    g().EBlock = c.eblock;
    game::show_mark(rt(), c.mark, c.side);
    const eng::Instance* m = rt().find(c.mark);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->x, c.side == MarkSide::Hero ? 40 : 160);
    EXPECT_EQ(m->y, c.side == MarkSide::Hero ? 350 : 100);
    ASSERT_EQ(rt().exists("o_blocked_mt"), c.shown);
    frames(1);
    if (c.shown) {
      EXPECT_TRUE(text_at(m->x, m->y - 17, "Blocked!"));
      frames(59);
      EXPECT_FALSE(drawn_text("Blocked!"));
    }
    // Outlasts the mark itself, so that find() in the next case cannot return this one; o_claw_hit
    // comes twice in a row.
    frames(30);
    EXPECT_EQ(rt().count("o_blocked_mt"), 0u);
  }
}

TEST_F(HitMarks, AFloatingNumberShowsAfterThreeFramesRisesAlongItsPathAndGoesAt63) {
  struct Case {
    const char* number;
    eng::Colour colour;
    double dx, dy;  // where its path ends
  } cases[] = {{"o_dmg_txt", 4235519, 0, -60}, {"o_mdmg_txt", 8421376, 0, -60}, {"o_heal_txt", 32768, 36, -48}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    game::float_number(rt(), c.number, 12);
    for (int t = 1; t <= 63; ++t) {
      frames(1);
      bool shown = false;
      for (const auto& d : rt().draw_list().cmds)
        if (d.kind == eng::DrawCmd::Kind::Text && rt().draw_list().texts[d.text] == "12") {
          shown = true;
          EXPECT_EQ(d.colour, c.colour);
        }
      // Drawn in frames 3 to 62, which makes 60 frames on screen.
      EXPECT_EQ(shown, t >= 3 && t < 63) << t;
    }
    EXPECT_FALSE(rt().exists(c.number));
    // 30 frames at 2 pixels take it to its path's end, where it stays.
    game::float_number(rt(), c.number, 5);
    // Frame 50 lies after the path's end and before the number goes at 63. The slanted heal path
    // is also 60 pixels long (36 across, 48 up), so it too takes 30 frames and ends at 184, 36.
    frames(50);
    const eng::Instance* f = rt().find(c.number);
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(f->x, 148 + c.dx, 1e-6);
    EXPECT_NEAR(f->y, 84 + c.dy, 1e-6);
    frames(20);
  }
}

TEST_F(HitMarks, StatusIconsAtOnePlaceDrawNewerOnTop) {
  game::poison_hero(rt());
  rt().create("o_cpriest_hex", 0, 0);
  frames(1);
  // Without this, an undrawn poison icon at -1 would pass the comparison below.
  ASSERT_GE(drawn_at("spr_poison_ci"), 0);
  EXPECT_LT(drawn_at("spr_poison_ci"), drawn_at("spr_enemy_hex"));
  // Making the poison anew after the hex reverses their ages, so the order must flip.
  rt().destroy_all("o_sc_poison");
  game::poison_hero(rt());
  frames(1);
  EXPECT_GT(drawn_at("spr_poison_ci"), drawn_at("spr_enemy_hex"));
}

}  // namespace
