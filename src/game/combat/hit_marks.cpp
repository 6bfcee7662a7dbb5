#include "game/combat/hit_marks.hpp"

#include <utility>

#include "engine/numeric.hpp"
#include "game/core/delayed_number.hpp"
#include "game/core/game_state.hpp"
#include "game/core/ui.hpp"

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
// was made until 60 frames after it.
constexpr DelayedNumberRow kPoisonText{.hidden = 1, .shown = 59, .sound = "snd_poison", .colour = kGreen,
                                       .before = "- ", .after = " Poison", .number_field = "xx", .shown_field = "dr"};
constexpr DelayedNumberRow kHealText{.hidden = 1, .shown = 59, .sound = "snd_heal", .colour = kGreen, .before = "+ ",
                                     .number_field = "xx", .shown_field = "dr"};

// The numbers over the portrait: hidden for 3 frames, then following their
// path at 2 pixels a frame for 60 frames.
constexpr DelayedNumberRow kDamage{
    .hidden = 3, .shown = 60, .path = "path_float_dmg", .speed = 2, .font = "font_msg_3", .colour = kOrange};
constexpr DelayedNumberRow kMagicDamage{
    .hidden = 3, .shown = 60, .path = "path_float_dmg", .speed = 2, .font = "font_msg_3", .colour = kTeal};
constexpr DelayedNumberRow kHeal{
    .hidden = 3, .shown = 60, .path = "path_float_heal", .speed = 2, .font = "font_msg_3", .colour = kGreen};

}  // namespace

void show_mark(eng::Runtime& rt, std::string_view mark, MarkSide side) {
  const bool enemy = side == MarkSide::Enemy;
  rt.create_as<HitMark>(mark, enemy ? 160 : 40, enemy ? 100 : 350, [&](HitMark& m) { m.side = enemy ? 1 : 0; });
}

void float_number(eng::Runtime& rt, std::string_view number, double amount) {
  show_delayed_number(rt, number, 148, 84, amount);
}

void show_hero_text(eng::Runtime& rt, std::string_view text, double amount) {
  show_delayed_number(rt, text, 40, 333, amount);
}

void register_hit_marks(eng::Registry& reg) {
  for (const MarkName& m : kMarks) reg.object<HitMark>(m.object).sprite(m.sprite).depth(-20).row(m.row);
  reg.object<BlockedText>("o_blocked_mt").depth(-20);
  const std::pair<const char*, const DelayedNumberRow*> numbers[] = {
      {"o_poison_mt", &kPoisonText}, {"o_healing_mt", &kHealText}, {"o_dmg_txt", &kDamage},
      {"o_mdmg_txt", &kMagicDamage}, {"o_heal_txt", &kHeal}};
  for (auto [object, row] : numbers) register_delayed_number(reg, object, *row).depth(-20);
  // Every damage number rises straight up; every heal number up and to the right.
  reg.path("path_float_dmg", {{0, 0}, {0, -60}});
  reg.path("path_float_heal", {{0, 0}, {36, -48}});
}

}  // namespace game
