// The windows that open over the map: they stop the world while they are up.
// The drawing helpers lay a window out from the map camera's origin at the
// moment it opened; the large message is the one-page window closed by a tap.
#pragma once

#include <string>
#include <string_view>

#include "engine/runtime.hpp"

namespace game {

// The map camera's origin now (the screen's in rooms without a map camera).
void map_view_origin(eng::Runtime& rt, double& x, double& y);

// The screen frame over the pad, drawn by a window in view 0 while the HUD
// that usually draws it is stopped.
void draw_screen_frame(eng::Runtime& rt, const eng::ViewInfo& view);

// The small frame at (3, 50) from (ox, oy) with its red text centred on
// (161, 96), wrapped at 300 pixels.
void draw_small_message(eng::Runtime& rt, double ox, double oy, std::string_view text);

// The large frame at (3, 30) from (ox, oy): the green title on (161, 48), the
// silver text on (text_x, text_y), and "TAP TO CLOSE" on (161, 290).
struct LargeLayout {
  double text_x = 161, text_y = 104;
  bool close_line = true;
};
void draw_large_message(eng::Runtime& rt, double ox, double oy, std::string_view title, std::string_view text,
                        const LargeLayout& layout = {});

// The icon of what a centre tap would do, over the centre button (view 0 only).
void draw_centre_icon(eng::Runtime& rt, const eng::ViewInfo& view, std::string_view sprite);

// A one-page message over the map: it stops the world when it opens, counts
// taps from `arm_frames` later and closes on a release anywhere.
class MapMessage : public eng::Instance {
 public:
  double xx = 0, yy = 0;  // the map camera's origin when it opened
  double help = 0;        // 1 once taps count
  void fields(eng::FieldVisitor& v) override;

  void on_create(eng::Runtime& rt) override;
  void on_alarm(eng::Runtime& rt, int index) override;
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override;
  void on_release_anywhere(eng::Runtime& rt) override;

 protected:
  virtual double arm_frames() const { return 1; }
  virtual std::string title(eng::Runtime&) const { return {}; }
  virtual std::string text(eng::Runtime&) const { return {}; }
  virtual LargeLayout layout() const { return {}; }
  // What the closing tap does; by default it releases the world and goes.
  virtual void close(eng::Runtime& rt);
};

}  // namespace game
