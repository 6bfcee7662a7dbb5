// The fight's ten controls (combat_controls.hpp) are switched on and off
// together: off while an action of the hero charges and on once it is done,
// on when the battle starts and when a hit cuts the hero's charge short.
#pragma once

#include "engine/instance.hpp"
#include "engine/runtime.hpp"

namespace game {

// A control of the fight, usable while `on` is 1.
class SwitchedControl : public eng::Instance {
 public:
  double on = 0;
};

void set_controls(eng::Runtime& rt, bool on);

}  // namespace game
