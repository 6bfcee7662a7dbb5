#include "game/combat/hit_marks.hpp"

#include "engine/numeric.hpp"
#include "game/core/game_state.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"

namespace game {
namespace {

struct MarkRow {
  double speed;      // images a frame
  double last;       // gone once the animation position is past this
  const char* sound;  // on creation, or none
  bool blocked;      // shows "Blocked!" while its side's guard is up
};
constexpr MarkRow kClaw{0.33, 5, nullptr, true};
constexpr MarkRow kFury{0.6, 11, nullptr, true};
constexpr MarkRow kHit{0.33, 6, nullptr, true};
constexpr MarkRow kSlam{0.33, 6, "snd_slam", true};
constexpr MarkRow kMagic{0.33, 6, "snd_ms", true};
constexpr MarkRow kSmoke{0.33, 7, "snd_smoke", false};
constexpr MarkRow kFlash{0.33, 5, nullptr, false};

struct MarkName {
  const char* object;
  const char* sprite;
  const MarkRow* row;
};
constexpr MarkName kMarks[] = {
    {"o_claw_hit", "spr_claw_hit", &kClaw},        {"o_fire_hit", "spr_fire_hit", &kClaw},
    {"o_claw_hs", "spr_claw_hs", &kClaw},          {"o_sp_bite_hit", "spr_sp_bite_hit", &kClaw},
    {"o_shadow_hit", "spr_shadow_hit", &kClaw},    {"o_sfury_hit", "spr_sfury", &kFury},
    {"o_p_hit", "spr_p_hit", &kHit},               {"o_p_piercehit", "spr_p_piercehit", &kHit},
    {"o_p_slamhit", "spr_p_slamhit", &kSlam},      {"o_p_mhit", "spr_p_mhit", &kMagic},
    {"o_smoke_eff", "spr_smoke_eff", &kSmoke},      {"o_flash_eff", "spr_flash_eff", &kFlash},
};

// Its life goes by frames alive times its speed, not by its picture, so a
// picture with fewer images than that still ends.
class HitMark : public eng::Instance {
 public:
  double pos = 0;   // the animation position
  double side = 0;  // 0 the hero's side, 1 the enemy's; set by the creator
  void fields(eng::FieldVisitor& v) override {
    v.field("pos", pos);
    v.field("side", side);
  }

  void on_create(eng::Runtime& rt) override {
    const MarkRow& r = row();
    if (r.sound) rt.play_sound(r.sound);
    const GameState& g = G(rt);
    const double guard = side == 1 ? g.EBlock : g.PBlock;
    if (r.blocked && eng::approx_eq(guard, 1)) rt.create("o_blocked_mt", x, y - 17);
  }
  void on_step(eng::Runtime& rt) override {
    if (pos > row().last + eng::kEps) rt.destroy(*this);
  }
  void on_step_late(eng::Runtime&) override { pos += row().speed; }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    if (sprite >= 0) rt.draw_sprite(sprite, pos, x, y);
  }

 private:
  const MarkRow& row() const { return type().row_as<MarkRow>(); }
};

// "Blocked!" over a mark, for two seconds.
class BlockedText : public eng::Instance {
 public:
  void on_create(eng::Runtime&) override { set_alarm(0, 60); }
  void on_alarm(eng::Runtime& rt, int) override { rt.destroy(*this); }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    draw_centred(rt, "font_picolo", x, y, "Blocked!", kGreen);
  }
};

// A change of the hero's hit points over his row, from the frame after it
// was made, for 60 frames.
struct HeroTextRow {
  const char* sound;  // on creation
  const char* before;
  const char* after;
};
constexpr HeroTextRow kPoisonText{"snd_poison", "- ", " Poison"};
constexpr HeroTextRow kHealText{"snd_heal", "+ ", ""};

class HeroText : public eng::Instance {
 public:
  double xx = 0;  // the hit points
  double dr = 0;  // 1 once drawn
  void fields(eng::FieldVisitor& v) override {
    v.field("xx", xx);
    v.field("dr", dr);
  }
  void on_create(eng::Runtime& rt) override {
    rt.play_sound(row().sound);
    dr = 0;
    set_alarm(0, 1);
    set_alarm(1, 60);
  }
  void on_alarm(eng::Runtime& rt, int index) override {
    if (index == 0) dr = 1;
    else rt.destroy(*this);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    if (dr == 1) draw_centred(rt, "font_picolo", x, y, row().before + whole_text(xx) + row().after, kGreen);
  }

 private:
  const HeroTextRow& row() const { return type().row_as<HeroTextRow>(); }
};

struct NumberRow {
  eng::Colour colour;
  const char* path;
};
constexpr NumberRow kDamage{kOrange, "path_float_dmg"};
constexpr NumberRow kMagicDamage{kTeal, "path_float_dmg"};
constexpr NumberRow kHeal{kGreen, "path_float_heal"};

// Hidden for 3 frames, then rising along its path at 2 pixels a frame for
// 60 frames.
class FloatingNumber : public eng::Instance {
 public:
  double a = 0;     // the number shown
  double help = 0;  // 1 once shown
  void fields(eng::FieldVisitor& v) override {
    v.field("a", a);
    v.field("help", help);
  }
  void on_create(eng::Runtime&) override {
    help = 0;
    set_alarm(0, 3);
  }
  void on_alarm(eng::Runtime& rt, int index) override {
    if (index == 1) {
      rt.destroy(*this);
      return;
    }
    help = 1;
    rt.start_path(*this, type().row_as<NumberRow>().path, 2, 0, true);
    set_alarm(1, 60);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    if (help == 1) draw_centred(rt, "font_msg_3", x, y, whole_text(a), type().row_as<NumberRow>().colour);
  }
};

}  // namespace

void show_mark(eng::Runtime& rt, std::string_view mark, MarkSide side) {
  const bool enemy = side == MarkSide::Enemy;
  rt.create_as<HitMark>(mark, enemy ? 160 : 40, enemy ? 100 : 350, [&](HitMark& m) { m.side = enemy ? 1 : 0; });
}

void float_number(eng::Runtime& rt, std::string_view number, double amount) {
  rt.create_as<FloatingNumber>(number, 148, 84).a = amount;
}

void show_hero_text(eng::Runtime& rt, std::string_view text, double amount) {
  rt.create_as<HeroText>(text, 40, 333, [&](HeroText& t) { t.xx = amount; });
}

void register_hit_marks(eng::Registry& reg) {
  for (const MarkName& m : kMarks) reg.object<HitMark>(m.object).sprite(m.sprite).depth(-20).row(m.row);
  reg.object<BlockedText>("o_blocked_mt").depth(-20);
  reg.object<HeroText>("o_poison_mt").depth(-20).row(&kPoisonText);
  reg.object<HeroText>("o_healing_mt").depth(-20).row(&kHealText);
  reg.object<FloatingNumber>("o_dmg_txt").depth(-20).row(&kDamage);
  reg.object<FloatingNumber>("o_mdmg_txt").depth(-20).row(&kMagicDamage);
  reg.object<FloatingNumber>("o_heal_txt").depth(-20).row(&kHeal);
  // Every damage number rises straight up; every heal number up and to the right.
  reg.path("path_float_dmg", {{0, 0}, {0, -60}});
  reg.path("path_float_heal", {{0, 0}, {36, -48}});
}

}  // namespace game
