#include "game/combat/player_blows.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>

#include "engine/numeric.hpp"
#include "engine/runtime.hpp"
#include "game/combat/by_rank.hpp"
#include "game/combat/combat_starter.hpp"
#include "game/combat/damage_calculators.hpp"
#include "game/combat/enemy_actions.hpp"
#include "game/combat/enemy_table.hpp"
#include "game/combat/fight_numbers.hpp"
#include "game/combat/hit_marks.hpp"
#include "game/core/game_state.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"
#include "game/skills/skill_table.hpp"

namespace game {
namespace {

// The damage from the attack value A, the defence value D, the rank's value k
// and the hero's magic, whole or halved by a guard (before the floor of 1).
using Formula = double (*)(double A, double D, double k, double mag, bool halved);
double plain(double A, double D, double, double, bool halved) { return halved ? R((A - D) / 2) : A - D; }
double attack_times_k(double A, double D, double k, double, bool halved) {
  return halved ? R((A * k - D) / 2) : R(A * k) - D;
}
double difference_times_k(double A, double D, double k, double, bool halved) {
  return halved ? R((A - D) * k / 2) : R((A - D) * k);
}
double magic_bonus(double A, double D, double k, double mag, bool halved) {
  const double d = A + k + mag - D;
  return halved ? R(d / 2) : d;
}
double vampiric(double A, double D, double, double mag, bool halved) {
  const double d = A + R(0.6 * mag) - D;
  return halved ? R(d / 2) : d;
}

constexpr double kFour[] = {0.8, 0.9, 1, 1.1};
constexpr double kFive[] = {0.8, 0.9, 1, 1.1, 1.2};
constexpr double kDefence[] = {0.8, 0.9, 1, 1.1, 1.2};
constexpr double kReflected[] = {6, 8, 10};
// Kick's interrupt: one of ten outcomes; the first 4 + rank interrupt.
constexpr double kTen[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// The enemy's hurt sound, in a list of sounds.
constexpr char kHurt[] = "hurt";
struct BlowSounds {
  std::array<const char*, 2> open;     // guard down
  std::array<const char*, 2> guarded;  // "Blocking" or "Thorned Blocking"
  const char* miss;                    // "Tumbling"
};

enum class Extra { None, Kick, Lifesteal };

struct BlowRow {
  double skill;  // whose rank it reads; 0 for Attack
  std::span<const double> factors;
  double share;  // of the attack that counts
  ByRank by_rank;
  Formula formula;
  const char* mark;
  const char* number;
  bool reflected;  // answered by a thorned guard
  BlowSounds sounds;
  Extra extra = Extra::None;
};

// The rank's value (k, the bonus B or the lifesteal share v) of a blow that
// reads none.
constexpr ByRank kNoRank{1, 1, 1, 1, 1};

const BlowRow kAttack{0, kFour, 1, kNoRank, plain, "o_p_hit", "o_dmg_txt", true,
                      {{kHurt}, {kHurt, "snd_pblock_1"}, "snd_phit_1"}};
const BlowRow kHardStrike{5, kFour, 1, {1.25, 1.4, 1.5, 1.75, 2}, attack_times_k, "o_p_hit", "o_dmg_txt", true,
                          {{"snd_phit_1", kHurt}, {"snd_phit_1", "snd_pblock_1"}, "snd_phit_1"}};
const BlowRow kKick{6, kFive, 1, {0.1, 0.15, 0.2, 0.3, 0.4}, attack_times_k, "o_p_slamhit", "o_dmg_txt", false,
                    {{kHurt}, {"snd_pblock_1"}, "snd_phit_1"}, Extra::Kick};
const BlowRow kShieldSlam{7, kFive, 1, {0.5, 0.75, 1, 1.25, 1.5}, difference_times_k, "o_p_slamhit", "o_dmg_txt",
                          true, {{kHurt}, {"snd_pblock_1"}, "snd_phit_1"}};
const BlowRow kSwiftStrike{8, kFive, 1, {0.3, 0.4, 0.5, 0.6, 0.8}, attack_times_k, "o_p_piercehit", "o_dmg_txt",
                           true, {{kHurt}, {"snd_pblock_1"}, "snd_hs"}};
const BlowRow kMagicStrike{9, kFive, 1, {2, 4, 6, 8, 10}, magic_bonus, "o_p_mhit", "o_mdmg_txt", true,
                           {{kHurt}, {"snd_pblock_1"}, "snd_phit_1"}};
const BlowRow kVampiricStrike{10, kFive, 0.4, {0.1, 0.15, 0.2, 0.25, 0.3}, vampiric, "o_p_mhit", "o_mdmg_txt", true,
                              {{kHurt}, {kHurt}, "snd_phit_1"}, Extra::Lifesteal};

class PlayerBlow : public eng::Instance {
 public:
  double aa = 0;    // the damage dealt, 0 after a miss
  double chdr = 2;  // Kick: 1 once it has interrupted
  void fields(eng::FieldVisitor& v) override {
    v.field("aa", aa);
    if (row().extra == Extra::Kick) v.field("chdr", chdr);
  }

  void on_create(eng::Runtime& rt) override {
    set_alarm(0, 60);
    const BlowRow& r = row();
    GameState& g = G(rt);
    double k = 1, rank = 0;
    if (r.skill != 0) {
      rank = skill_rank_of(g, r.skill);
      const std::optional<int> p = rank_place(rank);
      if (!p) {  // no rank to strike with: no blow at all
        rt.destroy(*this);
        return;
      }
      k = r.by_rank[static_cast<size_t>(*p)];
    }
    // Drawn whatever the guard, so that a seed replays a fight.
    const bool interrupts = r.extra == Extra::Kick && rt.rng().choose(kTen) <= 4 + rank;
    const double guard = g.EBlock;
    if (eng::approx_eq(guard, 4)) {
      rt.play_sound(r.sounds.miss);
      rt.create("o_dmg_calculator_3", 0, 0);
      return;
    }
    CombatStarter* c = combat_starter(rt);
    const double A = R(g.att * rt.rng().choose(r.factors) * r.share);
    const double D = R((c ? c->e_def : 0) * rt.rng().choose(kDefence));
    const bool halved = eng::approx_eq(guard, 1) || eng::approx_eq(guard, 3);
    aa = std::max(1.0, r.formula(A, D, k, g.mag, halved));
    if (c) c->e_hp -= aa;
    for (const char* s : halved ? r.sounds.guarded : r.sounds.open) {
      if (s == kHurt) scr_snd_ehited(rt);
      else if (s) rt.play_sound(s);
    }
    show_mark(rt, r.mark, MarkSide::Enemy);
    float_number(rt, r.number, aa);
    if (eng::approx_eq(guard, 3) && r.reflected) hit_player(rt, "o_dmg_calculator_2", rt.rng().choose(kReflected));
    if (r.extra == Extra::Lifesteal) {
      const double h = R(aa * k + 0.4);
      heal(g, h);
      show_hero_text(rt, "o_healing_mt", h);
    }
    if (interrupts) {
      interrupt_enemy(rt);
      chdr = 1;
    }
  }
  void on_alarm(eng::Runtime& rt, int) override { rt.destroy(*this); }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    draw_centred(rt, "font_combat_ui", 180, 320, "You hit for " + whole_text(aa) + " damage!", kGreen);
    if (chdr == 1) draw_centred(rt, "font_combat_ui", 180, 280, "Action Interrupted!", kGreen);
  }

 private:
  const BlowRow& row() const { return type().row_as<BlowRow>(); }
};

}  // namespace

void scr_snd_ehited(eng::Runtime& rt) {
  if (const EnemyRow* r = enemy_row(G(rt).enemy)) rt.play_sound(r->sounds.hurt);
}

void register_player_blows(eng::Registry& reg) {
  auto add = [&](const char* name, const BlowRow& r) {
    reg.object<PlayerBlow>(name).parent("o_dmg_draws_par").depth(-20).row(&r);
  };
  add("o_pdmg", kAttack);
  add("o_pdmg_hs", kHardStrike);
  add("o_pdmg_kick", kKick);
  add("o_pdmg_shslam", kShieldSlam);
  add("o_pdmg_cs", kSwiftStrike);
  add("o_pdmg_ms", kMagicStrike);
  add("o_pdmg_vs", kVampiricStrike);
}

}  // namespace game
