// The one pointer (mouse or finger), in screen pixels of the 360 x 640 screen.
#pragma once

#include <deque>

namespace eng {

struct PointerEvent {
  enum class Kind { Down, Up, Move } kind;
  double x, y;
};

struct PointerState {
  double x = -1, y = -1;
  bool down = false;
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame
};

// Events wait here until the frame that takes them. A frame takes the moves up
// to and including one change of the button, so a press and a release that come
// within one frame are seen in two frames (the press handler always runs at
// least once) and a release is seen where it happened.
class PointerQueue {
 public:
  void push(PointerEvent e) { q_.push_back(e); }
  bool empty() const { return q_.empty(); }
  void clear() { q_.clear(); }
  PointerState take(PointerState prev) {
    PointerState s = prev;
    s.pressed = s.released = false;
    while (!q_.empty()) {
      const PointerEvent e = q_.front();
      const bool transition = (e.kind == PointerEvent::Kind::Down && !s.down) ||
                              (e.kind == PointerEvent::Kind::Up && s.down);
      q_.pop_front();
      s.x = e.x;
      s.y = e.y;
      if (!transition) continue;
      s.down = e.kind == PointerEvent::Kind::Down;
      (s.down ? s.pressed : s.released) = true;
      break;
    }
    return s;
  }

 private:
  std::deque<PointerEvent> q_;
};

}  // namespace eng
