// Taps that count only some frames after a window, a button or a screen is
// made or opened, so that the tap that made it does not work it as well.
// Its owner keeps one: it starts the wait with its own delay, passes it its
// alarms and asks it before it acts on a tap. The state is one real, 0 while
// the owner waits and 1 once taps count, saved by the owner under the name
// it has there (`help` in most).
#pragma once

#include <string_view>

#include "engine/fields.hpp"
#include "engine/instance.hpp"

namespace game {

class TapArming {
 public:
  // The owner's alarm that ends the wait.
  static constexpr int kAlarm = 0;

  double help = 0;  // 1 once taps count

  // Taps count `frames` from now (at once for none).
  void start(eng::Instance& owner, double frames) {
    if (frames <= 0) {
      help = 1;
      return;
    }
    help = 0;
    owner.set_alarm(kAlarm, frames);
  }
  // From the owner's on_alarm: whether this alarm ended the wait.
  bool ends(int alarm) {
    if (alarm != kAlarm) return false;
    help = 1;
    return true;
  }
  bool armed() const { return help == 1; }
  void field(eng::FieldVisitor& v, std::string_view name = "help") { v.field(name, help); }
};

}  // namespace game
