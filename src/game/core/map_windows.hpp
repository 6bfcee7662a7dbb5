// The windows that open over the map: they stop the world while they are up.
// The drawing helpers lay a window out from the map camera's origin at the
// moment it opened.
//
// MapWindow is what every such window shares: it freezes the world when it
// opens, notes the camera, makes and owns its buttons, and has one close
// that releases the world and removes its buttons and itself. MapMessage is
// the one-page window closed by a tap (the message_window kind); the
// journal's pages and the items' notices are MapMessages that draw
// themselves. WindowButton is a button that belongs to a window. The other
// kinds build on these: the yes/no question (game/core/confirm_box.hpp), the
// talk window and the paged talk (game/world/, see game/world/windows.hpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime.hpp"
#include "game/core/tap_arming.hpp"
#include "game/core/ui.hpp"

namespace game {

// The map camera's origin now (the screen's in rooms without a map camera).
void map_view_origin(eng::Runtime& rt, double& x, double& y);

// The screen frame over the pad, drawn by a window in view 0 while the HUD
// that usually draws it is stopped.
void draw_screen_frame(eng::Runtime& rt, const eng::ViewInfo& view);

// The small frame at (3, 50) from (ox, oy) with its red text centred on
// (161, text_y), wrapped at 300 pixels.
void draw_small_message(eng::Runtime& rt, double ox, double oy, std::string_view text, double text_y = 96);

// The large frame at (3, 30) from (ox, oy): the green title on (title_x, 48),
// the silver text block centred on (text_x, text_y), wrapped at `wrap`, and
// the red closing line (if any) on (161, 290).
struct LargeLayout {
  double text_x = 161, text_y = 104;
  bool close_line = true;
  double title_x = 161;
  double wrap = 300;
  const char* line = "TAP TO CLOSE";
};
// The places a page's text is named by: the standard one, and the upper one
// (its title one pixel to the left) with its lower variant.
inline constexpr LargeLayout kStandardPage{162, 165, true, 162};
inline constexpr LargeLayout kUpperPage{161, 104, true, 161};
inline constexpr LargeLayout kUpper155Page{161, 155, true, 161};
void draw_large_message(eng::Runtime& rt, double ox, double oy, std::string_view title, std::string_view text,
                        const LargeLayout& layout = {});
// Only the frame and the title of that window; the text and line follow.
void draw_large_frame(eng::Runtime& rt, double ox, double oy, std::string_view title, const LargeLayout& layout);
void draw_large_text(eng::Runtime& rt, double ox, double oy, std::string_view text, const LargeLayout& layout);

// The icon of what a centre tap would do, over the centre button (view 0 only).
void draw_centre_icon(eng::Runtime& rt, const eng::ViewInfo& view, std::string_view sprite);

class MapWindow : public eng::Instance {
 public:
  double xx = 0, yy = 0;  // the map camera's origin when it opened
  TapArming arming;       // for the kinds that are armed
  // The buttons it made or took over, by id (kept as reals, as saved).
  std::vector<double> buttons;
  // The window of the same dialogue that made this one, if any: closing the
  // whole dialogue closes that one too.
  eng::InstId behind = eng::kNoInstance;
  void fields(eng::FieldVisitor& v) override;

  // Releases the world, then removes its buttons (all but `spare`) and itself.
  void close(eng::Runtime& rt, const eng::Instance* spare = nullptr);
  // The same for the whole dialogue: this window and the ones behind it.
  void close_dialogue(eng::Runtime& rt, const eng::Instance* spare = nullptr);
  // Removes its buttons (all but `spare`) and itself, leaving the world stopped.
  void dismiss(eng::Runtime& rt, const eng::Instance* spare = nullptr);
  // Takes a button over (one made in the place of one of its own).
  void adopt(eng::Runtime& rt, eng::Instance& button);
  // Removes one of its buttons.
  void remove_button(eng::Runtime& rt, std::string_view object);
  // A button of the window at view-0 origin + (180, y): the window buttons'
  // places.
  eng::Instance& add_button(eng::Runtime& rt, std::string_view object, double y);

 protected:
  // Stops every other instance (unless `freeze` is false: a follow-up page
  // of a dialogue that keeps the world stopped) and notes the camera.
  void open(eng::Runtime& rt, bool freeze = true);
  // A button at a room place of its own.
  eng::Instance& add_button_at(eng::Runtime& rt, std::string_view object, double x, double y);
};

// The window a button or another window belongs to; nullptr when gone.
MapWindow* window_of(eng::Runtime& rt, eng::InstId id);

// A one-page message over the map (message_window): it stops the world when
// it opens, counts taps from `arm_frames` later and closes on a release
// anywhere, or, for the kind that closes on itself, on a release on its
// frame only (it moves onto the frame's corner and needs the frame as mask).
class MapMessage : public MapWindow {
 public:
  void on_create(eng::Runtime& rt) override;
  void on_alarm(eng::Runtime& rt, int index) override;
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override;
  void on_release_anywhere(eng::Runtime& rt) override;
  void on_release(eng::Runtime& rt) override;
  // Whether a tap closes it only on its frame (its mask) rather than anywhere.
  virtual bool closes_on_itself() const { return false; }

 protected:
  virtual double arm_frames() const { return closes_on_itself() ? 2 : 1; }
  // Whether a tap counts now.
  virtual bool armed() const { return arming.armed(); }
  virtual std::string title(eng::Runtime&) const { return {}; }
  virtual std::string text(eng::Runtime&) const { return {}; }
  virtual LargeLayout layout() const { return {}; }
  // The page in view 1; by default the large frame with title and text.
  virtual void draw_page(eng::Runtime& rt, const eng::ViewInfo& view);
  // What the closing tap does; by default it releases the world and goes.
  virtual void tapped(eng::Runtime& rt) { close(rt); }
};

// A button of a window: drawn in view 0 (or over the map view), it knows
// its window.
class WindowButton : public Button {
 public:
  eng::InstId window = eng::kNoInstance;
  void fields(eng::FieldVisitor& v) override;
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override;

 protected:
  // Drawn over the map view (the yes and no of a question) rather than over
  // the screen frame.
  virtual bool over_map() const { return false; }
  MapWindow* owner(eng::Runtime& rt) const { return window_of(rt, window); }
  // Where its window stands (its own place when the window is gone).
  void owner_place(eng::Runtime& rt, double& wx, double& wy) const;
  // Closes its window (the world released), this button spared.
  void close_window(eng::Runtime& rt);
  // The same for the whole dialogue.
  void close_dialogue(eng::Runtime& rt);
};

}  // namespace game
