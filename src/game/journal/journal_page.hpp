// A page of the journal that takes over the screen: it freezes everything
// else in the room when it opens, counts taps from `arm_frames` later, and
// closes on a release anywhere, so the tap that opened it never closes it.
#pragma once

#include "engine/runtime.hpp"

namespace game {

class JournalPage : public eng::Instance {
 public:
  double help = 0;  // 1 once taps count
  void fields(eng::FieldVisitor& v) override { v.field("help", help); }

  void on_create(eng::Runtime& rt) override;
  void on_alarm(eng::Runtime&, int) override { help = 1; }
  void on_release_anywhere(eng::Runtime& rt) override;

 protected:
  virtual double arm_frames() const { return 1; }
  // By default it wakes the whole room and goes.
  virtual void close(eng::Runtime& rt);
};

}  // namespace game
