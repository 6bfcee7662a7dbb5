// Whether the hero is within a map object's reach. Distances are between
// collision boxes: 0 when they overlap, else between the nearest edges.
#pragma once

#include "engine/runtime.hpp"

namespace game {

// The hero, when active.
eng::Instance* hero(eng::Runtime& rt);

// How a map object notices the hero. Registered with its type as a trait, so
// that the maps' own checks ask the game rather than keeping lists.
struct Look {
  enum class Kind {
    Near,   // the gap between the boxes is below `threshold` (1: on it)
    Side,   // on a tile beside it: his box meets one of the four segments
            // from its centre to the middles of its neighbour tiles
    Below,  // on the tile right below it (that segment downwards only)
    Touch,  // the moment the boxes overlap, without a tap
  };
  Kind kind = Kind::Near;
  double threshold = 1;
};
inline constexpr Look kOnLook{Look::Kind::Near, 1};
inline constexpr Look kSideLook{Look::Kind::Side, 0};
inline constexpr Look kBelowLook{Look::Kind::Below, 0};
inline constexpr Look kTouchLook{Look::Kind::Touch, 0};
inline constexpr Look near_look(double threshold) { return Look{Look::Kind::Near, threshold}; }

// The hero is in reach by that look (a touch: his box overlaps).
bool hero_in_reach(eng::Runtime& rt, const eng::Instance& obj, const Look& look);
// The same rule for a hero whose collision box would be `hero_box`.
bool box_in_reach(const eng::Box& hero_box, const eng::Instance& obj, const Look& look);

// A map object's step: `look` records whether the hero is in reach; when he
// is and the interaction pulse is up, the object takes the pulse (it goes back
// to 0, so one tap works on one object) and true comes back: act now.
bool take_pulse(eng::Runtime& rt, double& look, bool in_reach);

// Where map objects draw the icon of what a centre tap would do: the centre
// button's place plus (16, 16).
bool centre_icon_place(eng::Runtime& rt, double& x, double& y);

}  // namespace game
