#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// A journey out of a window: where the hero lands, the quick-travel
// destination and the kind of place.
struct Journey {
  double trav_loc;  // written at the tap; -1 leaves it
  double q_trav;    // written on setting out; -1 leaves it
  const char* room;
  double x, y;
  const char* title;
};

// Down into the Mermaid's cellar.
inline constexpr Journey kIntoCellar{-1, 3, "L_Inn_basement", 400, 1552, "o_celar_txt"};

// What the tap of a journey does at once, and what its setting out does
// 3 frames later (the move itself; the tapper's own changes are its own).
void journey_tapped(eng::Runtime& rt, const Journey& j);
void set_out(eng::Runtime& rt, const Journey& j);

}  // namespace game
