/*
 * Puts the same value into the controls of all four groups; instances that are not SwitchedControl
 * are skipped.
 */
#include "game/combat/control_switch.hpp"

namespace game {

void set_controls(eng::Runtime& rt, bool on) {
  const double v = on ? 1 : 0;
  for (const char* control : {"o_att_but_comb", "o_bl_butt_comb", "o_sk_comb_par", "o_inv_comb_par"})
    rt.with(control, [&](eng::Instance& in) {
      if (auto* c = dynamic_cast<SwitchedControl*>(&in)) c->on = v;
    });
}

}  // namespace game
