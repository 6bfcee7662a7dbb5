/*
 * Applies hits on the hero and heals of the enemy, then shows the number. hit_player and
 * heal_enemy leave the amount in edmg_1 or e_heal before they create a calculator, because
 * on_create reads it from there and does all the work at once. A vampiric hit goes round twice:
 * its own calculator hurts the hero, then heal_enemy creates a second one for the heal. The end of
 * the fight is not judged here: cur_hp may drop below 1 and e_hp may pass its maximum until the
 * controller deals with them.
 */
#include "game/combat/damage_calculators.hpp"

#include <span>
#include <string>

#include "engine/numeric.hpp"
#include "game/combat/combat_starter.hpp"
#include "game/combat/control_switch.hpp"
#include "game/combat/hit_marks.hpp"
#include "game/core/game_state.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"

namespace game {
namespace {

enum class Kind { Hit, Interrupting, Vampiric, Reflected, Dodge, Heal };

struct CalculatorRow {
  Kind kind;
  // The message: before and after the amount (none without `before`).
  const char* before;
  const char* after;
  eng::Colour colour;
  double y;
};
constexpr CalculatorRow kHit{Kind::Hit, "You were hit for ", " damage!", kRed, 280};
constexpr CalculatorRow kInterrupting{Kind::Interrupting, "You were hit for ", " damage!", kRed, 280};
// No text of its own: the heal it sets off shows the same amount at the same height, where two
// messages would overlap.
constexpr CalculatorRow kVampiric{Kind::Vampiric, nullptr, nullptr, kRed, 280};
constexpr CalculatorRow kReflected{Kind::Reflected, "Enemy reflected ", " damage!", kOrange, 180};
constexpr CalculatorRow kDodge{Kind::Dodge, "Enemy dodges!", nullptr, kOrange, 180};
constexpr CalculatorRow kHeal{Kind::Heal, "Enemy heals ", " H.P.!", kRed, 280};

constexpr double kDefence[] = {0.8, 0.9, 1};
// The vampiric and the reflected hit against a raised guard.
constexpr double kDefenceWide[] = {0.8, 0.9, 1, 1.1};

class Calculator : public eng::Instance {
 public:
  double aa = 0;  // the amount applied
  void fields(eng::FieldVisitor& v) override { v.field("aa", aa); }

  void on_create(eng::Runtime& rt) override {
    GameState& g = G(rt);
    const Kind kind = row().kind;
    if (kind == Kind::Heal) {
      aa = g.e_heal;
      rt.play_sound("snd_heal");
      if (CombatStarter* c = combat_starter(rt)) c->e_hp += aa;
      float_number(rt, "o_heal_txt", aa);
    } else if (kind != Kind::Dodge) {
      aa = land_hit(rt, g, kind == Kind::Vampiric || kind == Kind::Reflected);
      if (kind == Kind::Interrupting) {
        // land_hit has run by now, so a raised guard still halved this hit. The destroyed action
        // can no longer lower the guard or free the controls itself, so both are done here.
        rt.destroy_all("o_player_action_par");
        g.PBlock = 0;
        set_controls(rt, true);
      }
      // Heals by the damage after defence and guard, not by edmg_1.
      if (kind == Kind::Vampiric) heal_enemy(rt, aa);
    }
    set_alarm(0, 60);
  }
  void on_alarm(eng::Runtime& rt, int) override { rt.destroy(*this); }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    const CalculatorRow& r = row();
    if (!r.before) return;
    const std::string text = r.after ? r.before + whole_text(aa) + r.after : std::string(r.before);
    draw_centred(rt, "font_combat_ui", 180, r.y, text, r.colour);
    if (r.kind == Kind::Interrupting) draw_centred(rt, "font_combat_ui", 180, 320, "Action Interrupted!", kRed);
  }

 private:
  const CalculatorRow& row() const { return type().row_as<CalculatorRow>(); }

  // edmg_1 less the hero's defence, halved while his guard is up, at least 1.
  static double land_hit(eng::Runtime& rt, GameState& g, bool wide) {
    const bool guard = eng::approx_eq(g.PBlock, 1);
    rt.play_sound(guard ? "snd_pblock_1" : "snd_be_hited");
    const std::span<const double> factors = guard && wide ? std::span<const double>(kDefenceWide) : kDefence;
    const double f = rt.rng().choose(factors);
    // With def 10, edmg_1 21 and factor 0.8, b is 8: 13 damage unguarded, and 13 / 2 = 6.5,
    // rounded to 7, behind a guard.
    const double b = eng::round_half_away(g.def * f);
    double dmg = guard ? eng::round_half_away((g.edmg_1 - b) / 2) : g.edmg_1 - b;
    // Covers a defence above the raw damage, which would otherwise give a negative amount and
    // raise cur_hp.
    if (dmg < 1) dmg = 1;
    g.cur_hp -= dmg;
    return dmg;
  }
};

}  // namespace

void hit_player(eng::Runtime& rt, std::string_view calculator, double raw) {
  G(rt).edmg_1 = raw;
  rt.create_as<Calculator>(calculator, 0, 0);
}

void heal_enemy(eng::Runtime& rt, double amount) {
  G(rt).e_heal = amount;
  rt.create_as<Calculator>("o_e_heal_calculator", 0, 0);
}

void register_damage_calculators(eng::Registry& reg) {
  reg.group("o_dmg_draws_par");
  reg.group("o_player_action_par");
  auto add = [&](const char* name, const CalculatorRow& r) {
    reg.object<Calculator>(name).parent("o_dmg_draws_par").depth(-20).row(&r);
  };
  add("o_dmg_calculator", kHit);
  add("o_dmg_calculator_inter", kInterrupting);
  add("o_dmg_calculator_vamp", kVampiric);
  add("o_dmg_calculator_2", kReflected);
  add("o_dmg_calculator_3", kDodge);
  add("o_e_heal_calculator", kHeal);
}

}  // namespace game
