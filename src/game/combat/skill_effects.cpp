#include "game/combat/skill_effects.hpp"

#include <algorithm>
#include <optional>

#include "engine/runtime.hpp"
#include "game/combat/by_rank.hpp"
#include "game/combat/combat_starter.hpp"
#include "game/combat/fight_numbers.hpp"
#include "game/combat/timed_effect.hpp"
#include "game/core/game_state.hpp"
#include "game/core/ui.hpp"
#include "game/skills/skill_table.hpp"

namespace game {
namespace {

enum class Target {
  HeroDefence,   // raised by d
  EnemyDefence,  // lowered by d, not below 0
  EnemyAll,      // attack not below 1, defence and magic not below 0
};

struct SkillEffectRow {
  double skill;  // whose rank it reads
  Target target;
  ByRank amount;   // how much it changes (the effect's `d`)
  ByRank seconds;  // before the share of magic
  double magic_to_amount, magic_to_seconds;
  const char* sound;  // on creation
  const char* icon;
  double icon_x, icon_y;
};

const SkillEffectRow kRockSkin{11, Target::HeroDefence, {1, 2, 2, 3, 4}, {5, 5, 8, 8, 10}, 0.25, 0, nullptr,
                               "spr_ss_ci", 168, 392};
const SkillEffectRow kDefenceBreak{8, Target::EnemyDefence, {1, 2, 3, 4, 5}, {10, 10, 10, 10, 10}, 0, 0, nullptr,
                                   "spr_cs_ci", 24, 160};
const SkillEffectRow kHex{12, Target::EnemyAll, {1, 2, 3, 4, 5}, {3, 3, 4, 4, 5}, 0, 0.3, "snd_hex", "spr_hex_ci", 72,
                          160};

// What lowering `former` by d takes when it may not go below `floor`; a value
// already below its floor gives nothing.
double take(double d, double former, double floor) { return std::max(0.0, std::min(d, former - floor)); }

class SkillEffect : public TimedEffect {
 public:
  double d = 0;
  double took_att = 0, took_def = 0, took_mag = 0;  // what it took, to give back
  void fields(eng::FieldVisitor& v) override {
    TimedEffect::fields(v);
    v.field("d", d);
    v.field("took_att", took_att);
    v.field("took_def", took_def);
    v.field("took_mag", took_mag);
  }

  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    const SkillEffectRow& r = row();
    rt.draw_sprite(r.icon, anim, r.icon_x, r.icon_y);
    draw_count(rt, "font_msg_3", r.icon_x + 16, r.icon_y + 16, kWhite);
  }

 protected:
  std::optional<double> begin(eng::Runtime& rt) override {
    const SkillEffectRow& r = row();
    const GameState& g = G(rt);
    const std::optional<int> p = rank_place(skill_rank_of(g, r.skill));
    if (!p) return std::nullopt;  // no rank to cast with: no effect
    d = r.amount[static_cast<size_t>(*p)] + R(g.mag * r.magic_to_amount);
    if (r.sound) rt.play_sound(r.sound);
    return r.seconds[static_cast<size_t>(*p)] + R(g.mag * r.magic_to_seconds);
  }
  std::string_view count_name() const override { return "dur"; }
  double start_delay() const override { return 1; }
  void apply(eng::Runtime& rt) override { change(rt, true); }
  void undo(eng::Runtime& rt) override { change(rt, false); }

 private:
  const SkillEffectRow& row() const { return type().row_as<SkillEffectRow>(); }

  // Takes (apply) or gives back.
  void change(eng::Runtime& rt, bool apply) {
    GameState& g = G(rt);
    if (row().target == Target::HeroDefence) {
      if (apply) took_def = d;
      g.def += apply ? took_def : -took_def;
      return;
    }
    CombatStarter* c = combat_starter(rt);
    if (!c) return;
    if (apply) {
      took_def = take(d, c->e_def, 0);
      if (row().target == Target::EnemyAll) {
        took_att = take(d, c->e_att, 1);
        took_mag = take(d, c->e_mag, 0);
      }
    }
    const double sign = apply ? -1 : 1;
    c->e_att += sign * took_att;
    c->e_def += sign * took_def;
    c->e_mag += sign * took_mag;
  }
};

}  // namespace

void register_skill_effects(eng::Registry& reg) {
  reg.object<SkillEffect>("o_eff_pb_ss").depth(-20).row(&kRockSkin);
  reg.object<SkillEffect>("o_eff_pb_cs").depth(-20).row(&kDefenceBreak);
  reg.object<SkillEffect>("o_eff_pb_hex").depth(-20).row(&kHex);
}

}  // namespace game
