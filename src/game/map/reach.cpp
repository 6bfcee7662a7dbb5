/*
 * Tests the hero's collision box against a map object's, either by the gap between the boxes or by
 * probing 32 units out from the object's centre, and gives the shared pulse in g.cyrcle_checking
 * to the first object in reach that asks. The tests are false while no hero is found, so their
 * callers need no check of their own.
 */
#include "game/map/reach.hpp"

#include "game/shell/game_state.hpp"

namespace game {

eng::Instance* hero(eng::Runtime& rt) { return rt.find("o_Player"); }

// The comparison is strict: a gap of 0.5 still counts as standing on the object, a gap of 1 does
// not.
bool hero_on(eng::Runtime& rt, const eng::Instance& obj) { return hero_around(rt, obj, 1); }

bool hero_around(eng::Runtime& rt, const eng::Instance& obj, double radius) {
  const eng::Instance* h = hero(rt);
  return h && eng::box_distance(h->bbox(), obj.bbox()) < radius;
}

bool hero_side_reach(eng::Runtime& rt, const eng::Instance& obj) {
  const eng::Instance* h = hero(rt);
  if (!h) return false;
  const eng::Box hb = h->bbox(), ob = obj.bbox();
  if (ob.empty()) return false;
  const double cx = ob.cx(), cy = ob.cy();
  return eng::segment_meets_box(hb, cx, cy, cx, cy - 32) || eng::segment_meets_box(hb, cx, cy, cx, cy + 32) ||
         eng::segment_meets_box(hb, cx, cy, cx - 32, cy) || eng::segment_meets_box(hb, cx, cy, cx + 32, cy);
}

bool hero_below_reach(eng::Runtime& rt, const eng::Instance& obj) {
  const eng::Instance* h = hero(rt);
  if (!h) return false;
  const eng::Box ob = obj.bbox();
  return !ob.empty() && eng::segment_meets_box(h->bbox(), ob.cx(), ob.cy(), ob.cx(), ob.cy() + 32);
}

bool hero_in_reach(eng::Runtime& rt, const eng::Instance& obj, const Look& look) {
  switch (look.kind) {
    case Look::Kind::Near: return hero_around(rt, obj, look.threshold);
    case Look::Kind::Side: return hero_side_reach(rt, obj);
    case Look::Kind::Below: return hero_below_reach(rt, obj);
    case Look::Kind::Touch: return hero_around(rt, obj, 1);
  }
  return false;
}

// `look` is rewritten on each call, so it drops back to 0 once the hero leaves. Out of reach, the
// pulse stays up for another object.
bool take_pulse(eng::Runtime& rt, double& look, bool in_reach) {
  look = in_reach ? 1 : 0;
  GameState& g = G(rt);
  if (!in_reach || g.cyrcle_checking != 1) return false;
  g.cyrcle_checking = 0;
  return true;
}

bool centre_icon_place(eng::Runtime& rt, double& x, double& y) {
  // The centre button keeps to this offset from view 0; reading the offset
  // rather than the button keeps the icon on it in the frame the camera moves.
  const eng::ViewInfo v = rt.view(0);
  x = v.x + 144 + 16;
  y = v.y + 464 + 16;
  return true;
}

}  // namespace game
