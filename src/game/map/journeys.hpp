// A journey out of a window (a travel point's question, a caravan, the way
// down into the Mermaid's cellar): it starts at the tap and sets out 3 frames
// later, with the world running. The caravans and the cellar hold the pad in
// the meantime; a travel point leaves its question up until it sets out.
#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"
#include "game/core/confirm_box.hpp"

namespace game {

// Where the hero lands, the quick-travel destination and the kind of place.
struct Journey {
  double trav_loc;  // written at the tap; -1 leaves it
  double q_trav;    // written on setting out; -1 leaves it
  const char* room;
  double x, y;
  const char* title;
};

// The move itself, 3 frames after the tap; the pad of the room left behind is
// released first, as it was.
void set_out(eng::Runtime& rt, const Journey& j);

// A yes that starts a journey. Its tap closes the whole dialogue at once,
// sparing (and hiding) only itself, so that nothing of the question is left
// to tap while the world runs, and holds the pad, so that neither a step nor
// the pulse acts before the hero is carried off. A "Quest" notice that the
// tap asks for rises over him at the arrival. A second tap does nothing.
class JourneyButton : public ConfirmButton {
 public:
  void on_release(eng::Runtime& rt) override;
  void on_alarm(eng::Runtime& rt, int index) override;

 protected:
  virtual const Journey& journey() const = 0;
  // What else the tap does (after the dialogue is gone).
  virtual void tapped(eng::Runtime&) {}
};

}  // namespace game
