/*
 * Runs the enemy's charged actions from one table: each row of kActions becomes an object type,
 * and EnemyAction reads its row to know how to charge, draw and act. Creation starts the charge
 * and raises a guard if the row is one; when the charge runs out, a step lets act() do the row's
 * work and the object goes. Damage and heals leave through hit_player and heal_enemy, other
 * effects through objects created by name. PBlock and EBlock are shared with the rest of the
 * fight, so interrupt_enemy must lower EBlock when it cuts a guard short.
 */
#include "game/combat/enemy_actions.hpp"

#include <span>

#include "engine/numeric.hpp"
#include "game/combat/charging_action.hpp"
#include "game/combat/combat_starter.hpp"
#include "game/combat/damage_calculators.hpp"
#include "game/combat/enemy_effects.hpp"
#include "game/combat/fight_numbers.hpp"
#include "game/combat/hit_marks.hpp"
#include "game/core/game_state.hpp"
#include "game/core/ui.hpp"

namespace game {
namespace {

// Raw damage (or a heal's amount) from the enemy's attack and magic as they
// stand when the charge runs out, and the factor picked.
using Formula = double (*)(double A, double M, double f);
// In the plain forms the factor scales the enemy's attack and magic is ignored; what is added
// outside R, such as N, is not scaled. With a 10, f 1.2 and N 2, af gives R(12) and af_plus<2>
// gives R(12) + 2.
double af(double a, double, double f) { return R(a * f); }
template <int N>
double af_plus(double a, double, double f) { return R(a * f) + N; }
template <int N>
double mf_plus(double, double m, double f) { return R(m * f) + N; }
// The magic share is outside the factor, so a poor pick weakens only the attack part. Here each
// part passes through R by itself, while af_m06 and af_m07 put their sum through R once more.
double af_half_m(double a, double m, double f) { return R(a * f) + R(m * 0.5); }
// Magic counts in full beside the scaled attack: with a 20, m 10 and f 0.3 the result is R(6) +
// 10, so a low factor from kDrain takes nothing off the magic part.
double af_plus_m(double a, double m, double f) { return R(a * f) + m; }
double af_m06(double a, double m, double f) { return R(R(a * f) + m * 0.6); }
double af_m07(double a, double m, double f) { return R(R(a * f) + m * 0.7); }
// The 8 is inside the bracket and so is scaled: a 12 and f 1.2 give R(24), where adding it
// afterwards would give R(14.4) + 8.
double a8_f(double a, double, double f) { return R((a + 8) * f); }
double a15_f(double a, double, double f) { return R(a * 1.5 * f); }
double a2_f(double a, double, double f) { return R(a * 2 * f); }
double heal_15(double, double m, double) { return R(1.5 * m); }
double heal_25(double, double m, double) { return R(2.5 * m); }
double regen_25(double, double m, double) { return R(2.5 * m) + 10; }

// Centred on 1, so a strike can fall below or above the enemy's attack; the two Hard ranges below
// never go under 1.
constexpr double kStandard[] = {0.8, 0.9, 1, 1.1, 1.2};
constexpr double kViperHard[] = {1, 1.1, 1.2, 1.3, 1.4};
constexpr double kLeaderHard[] = {1.5, 1.6, 1.7, 1.8, 1.9};
constexpr double kDrain[] = {0.3, 0.4, 0.5, 0.6};
constexpr double kGaze[] = {0.5, 0.6, 0.7, 0.8};
// One chance in three.
constexpr double kOneInThree[] = {0, 0, 1};

// These names are looked up as text when hit_player creates the calculator, and must match the
// ones register_damage_calculators registers.
constexpr const char* kPlain = "o_dmg_calculator";
constexpr const char* kInterrupting = "o_dmg_calculator_inter";
constexpr const char* kVampiric = "o_dmg_calculator_vamp";
constexpr const char* kClick = "snd_click_2";

// Decides which fields of a row are read: the hits and Gaze need factors, a formula and a
// calculator, Heal only a formula, Guard its EBlock value at creation, BoneShield an at0 sound and
// an effect, Hex just an effect.
enum class Act { Hit, PoisonHit, Gaze, Heal, Guard, BoneShield, Hex };

// The icon in the action area: over the ring spr_e_ci_back at a fixed image
// or animated, or animated on its own.
constexpr int kAnimated = -1;
struct Icon {
  const char* sprite;
  int frame;
  bool alone;
};
constexpr Icon alone(const char* s) { return {s, kAnimated, true}; }
constexpr Icon framed(const char* s, int frame = kAnimated) { return {s, frame, false}; }

// A hit's sound: at a charge of 5 (the wind-up) or at 0.
struct HitSound {
  // Played before the outcome: if the action is cut off after this point, the sound has been heard
  // and no blow follows. at0 goes with the blow itself.
  const char* at5;
  const char* at0;
};
constexpr HitSound at5(const char* s) { return {s, nullptr}; }
constexpr HitSound at0(const char* s) { return {nullptr, s}; }
constexpr HitSound kSilent{nullptr, nullptr};

// The helpers below fill this by position, so a field put in or moved anywhere but at the end
// shifts their values. Fields they leave out keep the defaults given here.
struct ActionRow {
  const char* name;
  Act act;
  const char* label;
  double charge;
  Icon icon;
  const char* opening = kClick;  // on creation
  std::span<const double> factors{};
  Formula formula = nullptr;
  const char* calculator = nullptr;
  const char* mark = nullptr;
  HitSound sound = kSilent;
  // A poisoning strike's poison, or Chaos Gaze's hex, against a raised
  // guard: one time in three (else never).
  bool through_guard = false;
  double guard = 0;              // Guard: the enemy's guard while it charges
  const char* effect = nullptr;  // what it leaves behind
};

constexpr ActionRow attack(const char* name, const char* label, double charge, std::span<const double> factors,
                           Formula formula, const char* calculator, const char* mark, HitSound sound, Icon icon) {
  return {name, Act::Hit, label, charge, icon, kClick, factors, formula, calculator, mark, sound};
}
constexpr ActionRow poisoning(const char* name, const char* label, double charge, Formula formula,
                              bool through_guard, const char* hit_sound, Icon icon) {
  return {name,  Act::PoisonHit, label,    charge,        icon, kClick, kStandard, formula, kPlain, "o_p_hit",
          at0(hit_sound), through_guard};
}
// No factors: the span stays empty, and act() must not draw from it for a heal.
constexpr ActionRow heal(const char* name, const char* label, double charge, const char* opening, Formula formula) {
  return {name, Act::Heal, label, charge, framed("spr_e_heal_ic"), opening, {}, formula};
}
// The value goes into EBlock as it is, and the charge is also how long the guard stays up, unless
// interrupt_enemy ends it sooner.
constexpr ActionRow guard(const char* name, const char* label, double charge, const char* opening, double value,
                          Icon icon) {
  ActionRow r{name, Act::Guard, label, charge, icon, opening};
  r.guard = value;
  return r;
}
// Has neither formula nor calculator: the action does no damage itself and only creates the effect
// once charged.
constexpr ActionRow hex(const char* name, double charge, const char* effect) {
  ActionRow r{name, Act::Hex, "Hex", charge, framed("spr_enemy_hex", 3)};
  r.effect = effect;
  return r;
}
constexpr ActionRow gaze() {
  ActionRow r{"o_cd_hex", Act::Gaze, "Chaos Gaze", 75, framed("spr_cd_gaze", 3), "snd_cd_gaze", kGaze, af_m06, kPlain};
  r.through_guard = true;
  r.effect = "o_cd_hex_eff";
  return r;
}
constexpr ActionRow bone_shield() {
  ActionRow r{"o_necro_barm", Act::BoneShield, "Bone Shield", 90, framed("spr_b_armor_ci", 0)};
  r.sound = at0("snd_hex");
  r.effect = "o_b_shield_eff";
  return r;
}

// Each row becomes one type under its name, so a new action that fits an existing Act is just a
// new row. The grouping is for reading only; act() goes by the Act value. Traced for
// o_ratman_att_hs with attack 10 and factor 1.1: the formula gives R(11) + 2, hit_player takes
// that as raw, and the hero's defence comes off afterwards.
const ActionRow kActions[] = {
    // Attacks: one hit on the hero through a damage calculator, with a mark.
    attack("o_ratman_att_1", "Attack", 90, kStandard, af, kPlain, "o_claw_hit", at5("snd_rat_att"),
           alone("spr_e_ratman_ai")),
    attack("o_ratman_att_mag", "Magic Strike", 90, kStandard, af_half_m, kPlain, "o_claw_hit", kSilent,
           framed("spr_claw_mag", 5)),
    attack("o_ratman_att_hs", "Hard Strike", 90, kStandard, af_plus<2>, kPlain, "o_claw_hs", kSilent,
           alone("spr_e_rat_hs")),
    attack("o_spider_att_1", "Attack", 90, kStandard, af, kPlain, "o_sp_bite_hit", at0("snd_spider_hit"),
           framed("spr_spider_bite", 1)),
    attack("o_wolf_att_1", "Attack", 70, kStandard, af, kPlain, "o_claw_hit", at0("snd_wolf_att"),
           framed("spr_claw_hit", 1)),
    attack("o_wolf_sfury", "Shadow Fury!", 50, kStandard, af_plus<1>, kPlain, "o_sfury_hit", at0("snd_wolf_att2"),
           framed("spr_sfury", 5)),
    attack("o_skele_att_1", "Attack", 90, kStandard, af, kPlain, "o_p_hit", at0("snd_skele_att"),
           framed("spr_sk_hit", 0)),
    attack("o_ghoul_att1", "Attack", 80, kStandard, af, kPlain, "o_p_hit", at0("snd_phit_1"),
           framed("spr_ghoul_a1", 0)),
    attack("o_ghoul_vs", "Vampiric Strike", 90, kStandard, af_plus_m, kVampiric, "o_p_hit", at0("snd_fireb"),
           framed("spr_ghoul_vs", 0)),
    attack("o_lich_vs", "Vampiric Bolt", 80, kStandard, mf_plus<2>, kVampiric, "o_p_hit", at0("snd_phit_1"),
           framed("spr_lich_vs")),
    attack("o_sk_naga_vs", "Vampiric Strike", 80, kStandard, mf_plus<1>, kVampiric, "o_p_hit", at0("snd_phit_1"),
           framed("spr_claw_mag", 3)),
    attack("o_fskull_att1", "Fire Bolt", 120, kStandard, mf_plus<0>, kPlain, "o_fire_hit", at0("snd_fireb"),
           framed("spr_fskull_att", 0)),
    attack("o_necro_att1", "Shadow Bolt", 120, kStandard, mf_plus<0>, kPlain, "o_shadow_hit", at0("snd_fireb"),
           framed("spr_shadow_att", 0)),
    attack("o_skele_att_2", "Hard Strike", 100, kStandard, af_plus<2>, kPlain, "o_p_hit", at0("snd_skele_att"),
           framed("spr_ske_hs", 3)),
    attack("o_sc_att_1", "Attack", 90, kStandard, af, kPlain, "o_p_hit", at0("snd_spider_hit"),
           framed("spr_scorp_ai", 0)),
    attack("o_bat_att1", "Attack", 70, kStandard, af, kPlain, "o_sp_bite_hit", at0("snd_spider_hit"),
           framed("spr_spider_bite", 1)),
    attack("o_bat_att2", "Vampiric Bite", 80, kStandard, af_plus<1>, kVampiric, "o_sp_bite_hit",
           at0("snd_spider_hit"), framed("spr_spider_bite", 1)),
    attack("o_viper_att1", "Attack", 70, kStandard, af, kPlain, "o_claw_hit", at0("snd_viper_att"),
           framed("spr_vatt_ci", 1)),
    attack("o_viper_att2", "Hard Strike", 70, kViperHard, af_plus<1>, kPlain, "o_claw_hit", at0("snd_viper_att"),
           framed("spr_vhs_ci", 1)),
    attack("o_fn_att_1", "Attack", 70, kStandard, af, kPlain, "o_claw_hit", at0("snd_rat_att"),
           framed("spr_claw_hit", 3)),
    attack("o_fn_att_3", "Magic Strike", 70, kStandard, af_m06, kPlain, "o_claw_hit", at0("snd_rat_att"),
           framed("spr_claw_mag", 3)),
    attack("o_fb_a1", "Attack", 90, kStandard, af, kPlain, "o_p_slamhit", at5("snd_fb_hit"), alone("spr_fb_a1")),
    attack("o_fb_a2", "Headbutt!", 100, kStandard, a8_f, kInterrupting, "o_p_slamhit", at5("snd_fb_hit"),
           alone("spr_fb_a2")),
    attack("o_liz_a1", "Attack", 70, kStandard, af, kPlain, "o_p_hit", at0("snd_lizard_att"),
           framed("spr_liz_att_ci", 3)),
    attack("o_liz_lead_a1", "Attack", 80, kStandard, af, kPlain, "o_p_hit", at0("snd_lizard_att"),
           framed("spr_liz_lead_a1", 3)),
    attack("o_liz_lead_a2", "Hard Strike", 100, kLeaderHard, af_plus<4>, kPlain, "o_p_hit", at0("snd_lizard_att"),
           framed("spr_liz_lead_a2", 3)),
    attack("o_liz_a2", "Fury Strike", 50, kStandard, af_plus<3>, kPlain, "o_sfury_hit", at0("snd_lizard_att"),
           framed("spr_liz_fs_ci", 3)),
    attack("o_liz_vs", "Vampiric Strike", 85, kStandard, af_plus_m, kVampiric, "o_p_mhit", at0("snd_lizard_att"),
           framed("spr_liz_vs", 1)),
    attack("o_tb_att1", "Attack", 90, kStandard, af, kPlain, "o_claw_hit", at5("snd_tb_att"), alone("spr_tb_att")),
    attack("o_cp_att", "Attack", 80, kStandard, af, kPlain, "o_p_hit", at0("snd_cp_hit"), framed("spr_cp_att", 3)),
    attack("o_cd_crush", "Crushing Blow!", 60, kStandard, a15_f, kInterrupting, "o_p_slamhit", at5("snd_cd_hit"),
           framed("spr_cd_cr", 3)),
    attack("o_eal_ch", "Charge!", 50, kStandard, a15_f, kInterrupting, "o_p_slamhit", at5("snd_phit_1"),
           framed("spr_eal_fury", 3)),
    attack("o_eal_att", "Attack", 75, kStandard, af, kPlain, "o_p_hit", at5("snd_phit_1"),
           framed("spr_eal_parry", 3)),
    attack("o_cd_a1", "Attack", 75, kStandard, af, kPlain, "o_p_hit", at5("snd_cd_hit"), framed("spr_cd_a1", 3)),
    attack("o_eal_vs", "Vampiric Strike", 80, kDrain, af_plus_m, kVampiric, "o_p_mhit", at0("snd_phit_1"),
           framed("spr_eal_vs", 1)),
    attack("o_cpriest_a1", "Attack", 80, kStandard, af, kPlain, "o_p_hit", at0("snd_viper_att"),
           framed("spr_cpriest_att1", 3)),
    attack("o_cavatar_vs", "Vampiric Strike", 80, kDrain, af_m07, kVampiric, "o_p_mhit", at0("snd_viper_att"),
           framed("spr_cav_vs", 1)),
    attack("o_spawn_a1", "Attack", 80, kStandard, af, kPlain, "o_p_hit", at0("snd_spawn_hit"),
           framed("spr_spawn_ai", 3)),
    attack("o_abom_a1", "Attack", 80, kStandard, af, kPlain, "o_p_hit", at0("snd_spawn_hit"),
           framed("spr_abom_ai", 3)),
    attack("o_hunter_a1", "Attack", 70, kStandard, af, kPlain, "o_p_hit", at0("snd_phit_1"),
           framed("spr_hunter_a1", 3)),
    attack("o_hunter_a2", "Charge!", 60, kStandard, a2_f, kInterrupting, "o_p_slamhit", at5("snd_hunter_charge"),
           framed("spr_hunter_a2", 3)),

    // Strikes that also poison the hero.
    poisoning("o_ghoul_ps", "Ghoul's Bite", 90, af_plus<3>, true, "snd_fireb", framed("spr_ghoul_bite", 3)),
    poisoning("o_lich_ps", "Poison Bolt", 90, af_plus<3>, false, "snd_fireb", framed("spr_lich_ps")),
    poisoning("o_sk_naga_ps", "Poison Strike", 90, af_plus<3>, false, "snd_fireb", framed("spr_claw_pois", 3)),
    poisoning("o_pskull_a1", "Poison Bolt", 100, mf_plus<1>, true, "snd_ghoul_bite", framed("spr_pbolt_ai", 3)),
    poisoning("o_sc_att_2", "Sting Strike", 100, af_plus<2>, true, "snd_spider_hit", framed("spr_sc_ai2", 3)),
    poisoning("o_fn_att_2", "Poison Strike", 90, af_plus<2>, true, "snd_spider_hit", framed("spr_claw_pois", 3)),
    poisoning("o_abom_ps", "Poison Strike", 70, af_plus<2>, true, "snd_spawn_hit", framed("spr_abom_ps", 3)),
    // A hex of 5, then a hit.
    gaze(),

    // Heals: at least 1, from the enemy's magic as it stands then.
    heal("o_rat_heal", "Heal Wounds", 100, kClick, heal_15),
    heal("o_liz_heal", "Heal Wounds", 100, kClick, heal_15),
    heal("o_fb_heal", "Greater Heal", 80, kClick, heal_25),
    heal("o_spawn_regen", "Regeneration", 60, "snd_spawn_regen", regen_25),
    heal("o_cd_regen", "Regeneration", 60, "snd_spawn_regen", regen_25),

    // Guards, up exactly while they charge: 1 blocks, 3 blocks and reflects,
    // 4 dodges.
    guard("o_skele_block", "Blocking", 120, kClick, 1, framed("spr_block_ci", 3)),
    guard("o_v_blk", "Blocking", 100, kClick, 1, framed("spr_block_ci", 3)),
    guard("o_cpriest_block", "Blocking", 90, kClick, 1, framed("spr_block_ci", 3)),
    guard("o_tb_block", "Thorned Blocking", 90, kClick, 3, framed("spr_tb_sk1", 3)),
    guard("o_eal_evs", "Tumbling", 120, "snd_eal_evas", 4, framed("spr_eal_evs", 1)),

    bone_shield(),
    hex("o_cpriest_a2", 70, "o_cpriest_hex"),
    hex("o_cav_hexatt", 70, "o_hav_hex"),
};

class EnemyAction : public ChargingAction {
 public:
  void on_create(eng::Runtime& rt) override {
    const ActionRow& r = row();
    rt.play_sound(r.opening);
    begin_charge(r.charge);
    // Up from creation, before the first step of the charge, and down again in act() or
    // interrupt_enemy; the other acts leave EBlock alone.
    if (r.act == Act::Guard) G(rt).EBlock = r.guard;
  }
  void on_step(eng::Runtime& rt) override {
    const ActionRow& r = row();
    const bool done = charged();
    if (r.sound.at5 && eng::approx_eq(xx, 5)) rt.play_sound(r.sound.at5);
    if (!done) return;
    act(rt, r);
    rt.destroy(*this);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    const ActionRow& r = row();
    const double frame = r.icon.frame == kAnimated ? anim : r.icon.frame;
    if (!r.icon.alone) rt.draw_sprite("spr_e_ci_back", anim, 238, 268);
    rt.draw_sprite(r.icon.sprite, frame, 238, 268);
    draw_centred(rt, "font_combat_ui", 180, 272, r.label, kRed);
    // The right end stays at 230 and only the left end moves with the charge.
    rt.draw_rect(230 - bar(100), 280, 230, 288, kRed);
  }

 private:
  const ActionRow& row() const { return type().row_as<ActionRow>(); }

  static bool one_in_three(eng::Runtime& rt) { return rt.rng().choose(kOneInThree) == 1; }

  void act(eng::Runtime& rt, const ActionRow& r) {
    GameState& g = G(rt);
    const CombatStarter* c = combat_starter(rt);
    // Read now and not at creation, so a change of the enemy's stats during the charge counts.
    // With no controller both are 0, and a hit or heal still comes to at least 1 further on.
    const double A = c ? c->e_att : 0, M = c ? c->e_mag : 0;
    const bool guard_up = eng::approx_eq(g.PBlock, 1);
    switch (r.act) {
      case Act::Hit:
      case Act::PoisonHit: {
        show_mark(rt, r.mark, MarkSide::Hero);
        if (r.sound.at0) rt.play_sound(r.sound.at0);
        const double raw = r.formula(A, M, rt.rng().choose(r.factors));
        // With the guard down the poison is certain and no roll is made; behind a guard a roll is
        // made only for a through_guard row. The hit below lands in either case: the guard halves
        // it but does not stop it.
        if (r.act == Act::PoisonHit && (!guard_up || (r.through_guard && one_in_three(rt)))) poison_hero(rt);
        hit_player(rt, r.calculator, raw);
        break;
      }
      case Act::Gaze:
        // The hex comes first: its hit lands against the lowered defence.
        if (!guard_up || one_in_three(rt)) rt.create(r.effect, x, y);
        hit_player(rt, r.calculator, r.formula(A, M, rt.rng().choose(r.factors)));
        break;
      case Act::Heal: {
        // The 1 only fills the factor's place; the heal formulas ignore it.
        const double amount = r.formula(A, M, 1);
        // With very low magic the formula can give less than 1; the floor makes a finished heal
        // count for something.
        heal_enemy(rt, amount < 1 ? 1 : amount);
        break;
      }
      case Act::Guard: g.EBlock = 0; break;
      case Act::BoneShield:
        // Played without a test for null, unlike the hits above, so a BoneShield row must carry an
        // at0 sound.
        rt.play_sound(r.sound.at0);
        rt.create(r.effect, x, y);
        break;
      case Act::Hex: rt.create(r.effect, x, y); break;
    }
  }
};

}  // namespace

// Destroying skips act(), so no blow, heal or effect comes of the charge. A guard would also never
// reach the line that lowers it, and EBlock would stay up with no action behind it; hence the
// reset, which changes nothing if no guard was up.
void interrupt_enemy(eng::Runtime& rt) {
  rt.destroy_all("o_e_action_par");
  G(rt).EBlock = 0;
}

void register_enemy_actions(eng::Registry& reg) {
  reg.group("o_e_action_par");
  // Taken by reference so that &r is the address of the row in kActions, which lives as long as
  // the program; the address of a loop copy would not outlast its turn. The parent is what
  // interrupt_enemy destroys by, so an action outside it would charge on.
  for (const ActionRow& r : kActions) reg.object<EnemyAction>(r.name).parent("o_e_action_par").depth(-10).row(&r);
}

}  // namespace game
