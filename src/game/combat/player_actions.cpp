#include "game/combat/player_actions.hpp"

#include <array>

#include "engine/numeric.hpp"
#include "engine/runtime.hpp"
#include "game/combat/charging_action.hpp"
#include "game/combat/control_switch.hpp"
#include "game/core/game_state.hpp"
#include "game/core/ui.hpp"

namespace game {
namespace {

struct ActionRow {
  const char* name;
  const char* label;
  double units;  // the full charge
  const char* icon;
  double skill;  // the skill cast, 0 for Attack and Block
  bool guard;    // the hero's guard is up while it charges
  const char* sound = nullptr;           // when the charge has run out
  std::array<const char*, 2> makes{};  // then, in this order
};

const ActionRow kActions[] = {
    {"o_attacking", "Attack", 45, "spr_att_ci", 0, false, "snd_hs", {"o_pdmg"}},
    {"o_blocking", "Block", 30, "spr_block_ci", 0, true},
    {"o_sk_pl_hs", "Hard Strike", 45, "spr_hs_ci", 5, false, nullptr, {"o_pdmg_hs"}},
    {"o_sk_pl_brs", "Kick", 25, "spr_kick_ci", 6, false, nullptr, {"o_pdmg_kick"}},
    // The blow lands while the guard is still up.
    {"o_sk_pl_evs", "Shield Slam", 25, "spr_shslam_ci", 7, true, nullptr, {"o_pdmg_shslam"}},
    // The blow meets the full defence: the break takes hold a frame later.
    {"o_sk_pl_cs", "Swift Strike", 20, "spr_cs_ci", 8, false, nullptr, {"o_pdmg_cs", "o_eff_pb_cs"}},
    {"o_sk_pl_ms", "Magic Strike", 45, "spr_ms_ci", 9, false, nullptr, {"o_pdmg_ms"}},
    {"o_sk_pl_reg", "Vampiric Strike", 50, "spr_reg_ci", 10, false, nullptr, {"o_pdmg_vs"}},
    {"o_sk_pl_ss", "Rock Skin", 15, "spr_ss_ci", 11, false, nullptr, {"o_eff_pb_ss"}},
    {"o_sk_pl_hex", "Hex", 15, "spr_hex_ci", 12, false, nullptr, {"o_eff_pb_hex"}},
};

class PlayerAction : public ChargingAction {
 public:
  void on_create(eng::Runtime& rt) override {
    const ActionRow& r = row();
    begin_charge(r.units);
    // Attack and Block were switched off by their buttons.
    if (r.skill != 0) set_controls(rt, false);
    if (r.guard) G(rt).PBlock = 1;
    // What earlier hits left on the screen.
    rt.destroy_all("o_dmg_draws_par");
  }
  void on_step(eng::Runtime& rt) override {
    if (!charged()) return;
    const ActionRow& r = row();
    if (r.sound) rt.play_sound(r.sound);
    for (const char* m : r.makes)
      if (m) rt.create(m, x, y);
    if (r.guard) G(rt).PBlock = 0;
    set_controls(rt, true);
    rt.destroy(*this);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    const ActionRow& r = row();
    rt.draw_sprite(r.icon, anim, 90, 308);
    draw_centred(rt, "font_combat_ui", 180, 336, r.label, kGreen);
    rt.draw_rect(130, 320, 130 + bar(100), 328, kGreen);
  }

 private:
  const ActionRow& row() const { return type().row_as<ActionRow>(); }
};

}  // namespace

const char* cast_object(double skill) {
  for (const ActionRow& r : kActions)
    if (r.skill != 0 && eng::approx_eq(r.skill, skill)) return r.name;
  return nullptr;
}

void register_player_actions(eng::Registry& reg) {
  for (const ActionRow& r : kActions)
    reg.object<PlayerAction>(r.name).parent("o_player_action_par").depth(-10).row(&r);
}

}  // namespace game
