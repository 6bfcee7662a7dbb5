// Whether the hero is within a map object's reach. Distances are between
// collision boxes: 0 when they overlap, else between the nearest edges.
#pragma once

#include "engine/runtime.hpp"

namespace game {

// The hero, when active.
eng::Instance* hero(eng::Runtime& rt);

// The hero stands on the object (boxes overlap).
bool hero_on(eng::Runtime& rt, const eng::Instance& obj);
// The hero is closer than `radius` to the object's box.
bool hero_around(eng::Runtime& rt, const eng::Instance& obj, double radius);
// The hero's box meets one of the four segments from the object's centre to
// the middles of its four neighbour tiles.
bool hero_side_reach(eng::Runtime& rt, const eng::Instance& obj);

// A map object's step: `look` records whether the hero is in reach; when he
// is and the interaction pulse is up, the object takes the pulse (it goes back
// to 0, so one tap works on one object) and true comes back: act now.
bool take_pulse(eng::Runtime& rt, double& look, bool in_reach);

// Where map objects draw the icon of what a centre tap would do: the centre
// button's place plus (16, 16).
bool centre_icon_place(eng::Runtime& rt, double& x, double& y);

}  // namespace game
