// A question with a yes and a no button (confirm_box). Made by a window's
// button (which names itself the box's `behind`) or by a map object, it stops
// everything else, so the window behind it and its buttons drop out of sight,
// and makes its two buttons over the map view at (45, 175) and (218, 175)
// from the camera's origin. The buttons carry no caption: each is its own
// picture. What yes and no do is their own class's; ConfirmButton gives them
// the countdown (yes goes 3 frames after its tap) and the closing of the
// whole dialogue (no closes the window behind the box too).
#pragma once

#include "engine/registry.hpp"
#include "game/core/map_windows.hpp"

namespace game {

struct ConfirmRow {
  const char* question;
  const char* yes;
  const char* no;
  double text_y = 96;  // where the question's block is centred
};

class ConfirmBox : public MapWindow {
 public:
  void on_create(eng::Runtime& rt) override;
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override;

 protected:
  virtual const ConfirmRow& row() const { return type().row_as<ConfirmRow>(); }
  // Where the buttons stand, and the box's drawing in the view it uses.
  virtual void place_buttons(eng::Runtime& rt);
  virtual void draw_box(eng::Runtime& rt, const eng::ViewInfo& view);
};

// Opens the box `object` over the window of `from` (a button of it).
ConfirmBox& open_confirm(eng::Runtime& rt, std::string_view object, const WindowButton& from);

class ConfirmButton : public WindowButton {
 protected:
  bool over_map() const override { return true; }
  // Starts the countdown to on_alarm; false (nothing started) while one runs,
  // so a second tap does not start the journey twice.
  bool count_down(double frames) {
    if (alarm_running(0)) return false;
    set_alarm(0, frames);
    return true;
  }
};

// A no that closes the whole dialogue with its sound, and nothing else.
struct NoRow {
  const char* sound;
};
inline constexpr NoRow kNoClick{"snd_click_2"}, kNoDoor{"snd_door_closed"};
eng::TypeBuilder register_no(eng::Registry& reg, const char* object, const NoRow& row);

}  // namespace game
