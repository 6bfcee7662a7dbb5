// A card that takes over a full-screen room: an item's card, a skill's
// window, the questions they ask. It is made unseen; `show_after()` frames
// later it shows itself, stops everything in the room but itself and the
// objects keep_awake() names, and makes its buttons. The buttons that close
// it remove it and them by kind.
#pragma once

#include <span>

#include "engine/runtime.hpp"

namespace game {

class RoomCard : public eng::Instance {
 public:
  double draw = 0;  // 1 once shown
  void fields(eng::FieldVisitor& v) override { v.field("draw", draw); }

  void on_create(eng::Runtime& rt) override;
  void on_alarm(eng::Runtime& rt, int index) override;
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override;

 protected:
  virtual double show_after() const { return 1; }
  // What stays in sight and in reach under the card.
  virtual std::span<const char* const> keep_awake() const { return {}; }
  virtual void make_buttons(eng::Runtime&) {}
  virtual void paint(eng::Runtime&) {}
};

}  // namespace game
