// What the enemy's and the hero's actions share: a charge that starts full
// and loses 2.5 units each time its timer runs out, every 2.5 frames on
// average, so an action of N units acts N frames after it was made; and the
// animation position of its icon.
#pragma once

#include "engine/numeric.hpp"
#include "engine/runtime.hpp"
#include "game/combat/fight_numbers.hpp"

namespace game {

class ChargingAction : public eng::Instance {
 public:
  double xx = 0, yy = 0;  // charge left, full charge
  double anim = 0;        // the icon's animation position
  void fields(eng::FieldVisitor& v) override {
    v.field("xx", xx);
    v.field("yy", yy);
    v.field("anim", anim);
  }
  void on_alarm(eng::Runtime&, int) override {
    xx -= kTick;
    set_alarm(0, kTick);
  }

 protected:
  void begin_charge(double units) {
    xx = yy = units;
    set_alarm(0, kTick);
  }
  // Once a step: moves the icon on, and tells whether the charge has run out.
  bool charged() {
    anim += kIconSpeed;
    return eng::approx_le(xx, 0);
  }
  // The length of the charge bar, `full` pixels when the action starts.
  double bar(double full) const { return yy > 0 ? xx * full / yy : 0; }

 private:
  static constexpr double kTick = 2.5;
};

}  // namespace game
