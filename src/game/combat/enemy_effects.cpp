#include "game/combat/enemy_effects.hpp"

#include "engine/numeric.hpp"
#include "game/combat/combat_starter.hpp"
#include "game/combat/hit_marks.hpp"
#include "game/shell/game_state.hpp"
#include "game/ui.hpp"

namespace game {
namespace {

constexpr double kIconSpeed = 0.25;  // images a frame
// The hero's status icons, and the enemy's.
constexpr double kHeroIconX = 290, kHeroIconY = 392;
constexpr double kEnemyIconX = 44, kEnemyIconY = 36;

// An animated status icon: the animation runs while the effect does.
class StatusEffect : public eng::Instance {
 public:
  double anim = 0;
  void on_step(eng::Runtime&) override { anim += kIconSpeed; }

 protected:
  void visit_anim(eng::FieldVisitor& v) { v.field("anim", anim); }
};

// 1 hit point 90 frames after the poisoning, then every 180 frames, to the
// end of the fight.
class Poison : public StatusEffect {
 public:
  void fields(eng::FieldVisitor& v) override { visit_anim(v); }
  void on_create(eng::Runtime& rt) override {
    rt.play_sound("snd_poison");
    set_alarm(0, 90);
  }
  void on_alarm(eng::Runtime& rt, int) override {
    G(rt).cur_hp -= 1;
    show_hero_text(rt, "o_poison_mt", 1);
    set_alarm(0, 180);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    rt.draw_sprite("spr_poison_ci", anim, kHeroIconX, kHeroIconY);
  }
};

// Half the enemy's magic onto its defence, from the next frame for 239 frames.
class BoneShield : public StatusEffect {
 public:
  double a = 0;    // the defence it adds
  double dur = 0;  // whole seconds left
  void fields(eng::FieldVisitor& v) override {
    visit_anim(v);
    v.field("a", a);
    v.field("dur", dur);
  }
  void on_create(eng::Runtime& rt) override {
    const CombatStarter* c = combat_starter(rt);
    a = eng::round_half_away(0.5 * (c ? c->e_mag : 0));
    dur = 8;
    set_alarm(0, 1);
    set_alarm(1, 30);
  }
  void on_alarm(eng::Runtime& rt, int index) override {
    CombatStarter* c = combat_starter(rt);
    if (index == 0) {
      if (c) c->e_def += a;
      return;
    }
    dur -= 1;
    if (dur > 0) {
      set_alarm(1, 30);
      return;
    }
    if (c) c->e_def -= a;
    rt.destroy(*this);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    rt.draw_sprite("spr_e_ci_back", anim, kEnemyIconX, kEnemyIconY);
    rt.draw_sprite("spr_b_armor_ci", anim, kEnemyIconX, kEnemyIconY);
    draw_centred(rt, "font_msg_3", 60, 52, whole_text(dur), kYellow);
  }
};

// The hero's attack, defence and magic lowered by N for 330 frames, the
// count showing 10 down to 0.
struct HexRow {
  double n;
};
constexpr HexRow kPriestHex{2}, kHighAvatarHex{4}, kDemonHex{5};

class Hex : public StatusEffect {
 public:
  double a = 0;  // the count shown
  void fields(eng::FieldVisitor& v) override {
    visit_anim(v);
    v.field("a", a);
  }
  void on_create(eng::Runtime& rt) override {
    rt.play_sound("snd_hex");
    change(rt, -n());
    a = 10;
    set_alarm(0, 30);
  }
  void on_alarm(eng::Runtime& rt, int) override {
    if (eng::approx_zero(a)) {
      change(rt, n());
      rt.destroy(*this);
      return;
    }
    a -= 1;
    set_alarm(0, 30);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    rt.draw_sprite("spr_enemy_hex", anim, kHeroIconX, kHeroIconY);
    draw_centred(rt, "font_picolo", kHeroIconX + 16, kHeroIconY + 16, whole_text(a), kWhite);
  }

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
