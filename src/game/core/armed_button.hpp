// A button of a card whose taps count from arm_frames() after it is made.
// The tap that counts wakes the room, and the button settles its business
// one frame later, with the room awake again; a second tap meanwhile does
// nothing.
#pragma once

#include "engine/runtime.hpp"

namespace game {

template <class Base>
class ArmedButton : public Base {
 public:
  double help = 0;  // 1 once taps count
  void fields(eng::FieldVisitor& v) override {
    Base::fields(v);
    v.field("help", help);
  }

  void on_create(eng::Runtime&) override {
    help = 0;
    this->set_alarm(kArming, arm_frames());
  }
  void on_alarm(eng::Runtime& rt, int index) override {
    if (index == kArming) help = 1;
    else if (index == kSettling) settle(rt);
  }
  void on_release(eng::Runtime& rt) override {
    if (help != 1 || this->alarm_running(kSettling)) return;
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
  static constexpr int kArming = 0, kSettling = 1;
};

}  // namespace game
