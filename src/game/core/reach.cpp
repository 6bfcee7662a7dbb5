#include "game/core/reach.hpp"

#include "game/core/game_state.hpp"

namespace game {

eng::Instance* hero(eng::Runtime& rt) { return rt.find("o_Player"); }

bool hero_in_reach(eng::Runtime& rt, const eng::Instance& obj, const Look& look) {
  const eng::Instance* h = hero(rt);
  return h && box_in_reach(h->bbox(), obj, look);
}

bool box_in_reach(const eng::Box& hb, const eng::Instance& obj, const Look& look) {
  const eng::Box ob = obj.bbox();
  const double cx = ob.cx(), cy = ob.cy();
  switch (look.kind) {
    case Look::Kind::Near: return eng::box_distance(hb, ob) < look.threshold;
    case Look::Kind::Touch: return eng::box_distance(hb, ob) < 1;
    case Look::Kind::Side:
      return !ob.empty() &&
             (eng::segment_meets_box(hb, cx, cy, cx, cy - 32) || eng::segment_meets_box(hb, cx, cy, cx, cy + 32) ||
              eng::segment_meets_box(hb, cx, cy, cx - 32, cy) || eng::segment_meets_box(hb, cx, cy, cx + 32, cy));
    case Look::Kind::Below: return !ob.empty() && eng::segment_meets_box(hb, cx, cy, cx, cy + 32);
  }
  return false;
}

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
