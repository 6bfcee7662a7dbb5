#include "game/combat/enemy_effects.hpp"

#include "game/combat/combat_starter.hpp"
#include "game/combat/fight_numbers.hpp"
#include "game/combat/hit_marks.hpp"
#include "game/combat/timed_effect.hpp"
#include "game/core/game_state.hpp"
#include "game/core/ui.hpp"

namespace game {
namespace {

// The hero's status icons, and the enemy's.
constexpr double kHeroIconX = 290, kHeroIconY = 392;
constexpr double kEnemyIconX = 44, kEnemyIconY = 36;

// 1 hit point 90 frames after the poisoning, then every 180 frames, to the
// end of the fight.
class Poison : public eng::Instance {
 public:
  double anim = 0;
  void fields(eng::FieldVisitor& v) override { v.field("anim", anim); }
  void on_create(eng::Runtime& rt) override {
    rt.play_sound("snd_poison");
    set_alarm(0, 90);
  }
  void on_alarm(eng::Runtime& rt, int) override {
    G(rt).cur_hp -= 1;
    show_hero_text(rt, "o_poison_mt", 1);
    set_alarm(0, 180);
  }
  void on_step(eng::Runtime&) override { anim += kIconSpeed; }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    rt.draw_sprite("spr_poison_ci", anim, kHeroIconX, kHeroIconY);
  }
};

// Half the enemy's magic onto its defence, from the next frame for 239 frames.
class BoneShield : public TimedEffect {
 public:
  double a = 0;  // the defence it adds
  void fields(eng::FieldVisitor& v) override {
    TimedEffect::fields(v);
    v.field("a", a);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    rt.draw_sprite("spr_e_ci_back", anim, kEnemyIconX, kEnemyIconY);
    rt.draw_sprite("spr_b_armor_ci", anim, kEnemyIconX, kEnemyIconY);
    draw_count(rt, "font_msg_3", kEnemyIconX + 16, kEnemyIconY + 16, kYellow);
  }

 protected:
  std::optional<double> begin(eng::Runtime& rt) override {
    const CombatStarter* c = combat_starter(rt);
    a = R(0.5 * (c ? c->e_mag : 0));
    return 8;
  }
  std::string_view count_name() const override { return "dur"; }
  double start_delay() const override { return 1; }
  void apply(eng::Runtime& rt) override { shield(rt, a); }
  void undo(eng::Runtime& rt) override { shield(rt, -a); }

 private:
  static void shield(eng::Runtime& rt, double by) {
    if (CombatStarter* c = combat_starter(rt)) c->e_def += by;
  }
};

// The hero's attack, defence and magic lowered by N for 330 frames, the
// count showing 10 down to 0.
struct HexRow {
  double n;
};
constexpr HexRow kPriestHex{2}, kHighAvatarHex{4}, kDemonHex{5};

class Hex : public TimedEffect {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    rt.draw_sprite("spr_enemy_hex", anim, kHeroIconX, kHeroIconY);
    draw_count(rt, "font_picolo", kHeroIconX + 16, kHeroIconY + 16, kWhite);
  }

 protected:
  std::optional<double> begin(eng::Runtime& rt) override {
    rt.play_sound("snd_hex");
    return 10;
  }
  // The counter shown, 10 down to 0.
  std::string_view count_name() const override { return "a"; }
  double last_count() const override { return 0; }
  void apply(eng::Runtime& rt) override { change(rt, -n()); }
  void undo(eng::Runtime& rt) override { change(rt, n()); }

 private:
  double n() const { return type().row_as<HexRow>().n; }
  static void change(eng::Runtime& rt, double by) {
    GameState& g = G(rt);
    g.att += by;
    g.def += by;
    g.mag += by;
  }
};

}  // namespace

void poison_hero(eng::Runtime& rt) {
  rt.destroy_all("o_sc_poison");
  rt.create("o_sc_poison", 0, 0);
}

void register_enemy_effects(eng::Registry& reg) {
  // In creation order, newer on top, with the hit marks and texts.
  reg.object<Poison>("o_sc_poison").depth(-20);
  reg.object<BoneShield>("o_b_shield_eff").depth(-20);
  reg.object<Hex>("o_cpriest_hex").depth(-20).row(&kPriestHex);
  reg.object<Hex>("o_hav_hex").depth(-20).row(&kHighAvatarHex);
  reg.object<Hex>("o_cd_hex_eff").depth(-20).row(&kDemonHex);
}

}  // namespace game
