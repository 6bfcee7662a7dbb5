// A card that takes over a full-screen room: an item's card, a skill's
// window, the questions they ask. It is made unseen; `show_after()` frames
// later it shows itself, stops everything in the room but itself and the
// objects keep_awake() names, and makes its buttons. The buttons that close
// it remove it and them by kind. Every card draws the same frame, with its
// title and its grey block of text centred on the screen's middle.
#pragma once

#include <span>
#include <string_view>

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

// The card's frame, its title (centred on y) and a block of its text
// (centred on y).
void draw_card_frame(eng::Runtime& rt);
void draw_card_title(eng::Runtime& rt, std::string_view title, eng::Colour colour, double y = 40);
void draw_card_text(eng::Runtime& rt, double y, std::string_view text);

}  // namespace game
