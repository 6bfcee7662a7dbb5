// A button of a card whose taps count from arm_frames() after it is made.
// The tap that counts wakes the room, and the button settles its business
// one frame later, with the room awake again; a second tap meanwhile does
// nothing.
#pragma once

#include "engine/runtime.hpp"
#include "game/core/tap_arming.hpp"

namespace game {

template <class Base>
class ArmedButton : public Base {
 public:
  TapArming arming;
  void fields(eng::FieldVisitor& v) override {
    Base::fields(v);
    arming.field(v);
  }

  void on_create(eng::Runtime&) override { arming.start(*this, arm_frames()); }
  void on_alarm(eng::Runtime& rt, int index) override {
    if (!arming.ends(index) && index == kSettling) settle(rt);
  }
  void on_release(eng::Runtime& rt) override {
    if (!arming.armed() || this->alarm_running(kSettling)) return;
    tapped(rt);
    rt.activate_all();
    this->set_alarm(kSettling, 1);
  }

 protected:
  virtual double arm_frames() const { return 1; }
  // What the tap does at once (a click).
  virtual void tapped(eng::Runtime&) {}
  virtual void settle(eng::Runtime& rt) = 0;

 private:
  static constexpr int kSettling = 1;
  static_assert(kSettling != TapArming::kAlarm);
};

}  // namespace game
