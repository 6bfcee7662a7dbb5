// The symbol library: weapons, items, effects and interface marks, all drawn
// from a few flat shapes in unit coordinates.
#include <cmath>
#include <map>
#include <functional>

#include "gen/art.hpp"

namespace gen {

// Draws named pictograms by looking up a painter function in a table and handing it a canvas, a
// placement and two colours. Callers come in through has_symbol() and symbol(), and both reach a
// table that is filled the first time it is asked for. Each painter fills simple shapes one after
// another, so the order of the fills decides what covers what. Coordinates run from about -0.5 to
// 0.5 around the centre with y growing downwards, and sub() derives the shifted, scaled or turned
// frames that let painters reuse one another and the small shape helpers.
const Color kInk = {0.09f, 0.07f, 0.11f, 1.0f};

// Reads a colour from a JSON object. The fallback is used when j is not an object, the key is
// absent or its value is not a string; a string that is present goes straight to rgb(), whatever
// it holds.
Color jcol(const nlohmann::json& j, const char* key, const char* fallback) {
  if (j.is_object()) {
    // find() leaves j unchanged and reports a missing key through end(), so the iterator must be
    // compared before it is dereferenced.
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) return rgb(it->get<std::string>());
  }
  return rgb(fallback);
}

namespace {

constexpr float kPi = 3.14159265f;

// Builds a child frame inside xf. The offset goes through the parent's own mapping, so du and dv
// are in parent units and follow its placement; they are not affected by the new scale. Scale
// multiplies and rotation adds, so nested calls accumulate: 0.8 inside 0.5 draws at 0.4 of the
// outermost size.
Xform sub(const Xform& xf, float du, float dv, float scale, float drot) {
  const Pt c = xf.to_dev(du, dv);
  return {c.x, c.y, xf.s * scale, xf.rot + drot};
}

// Fixed material colours for parts that keep their look whatever c1 and c2 the caller passes, such
// as wooden shafts or paper.
const Color kSteel = rgb("#d7dde6");
const Color kSteelDk = rgb("#8d97a6");
const Color kWood = rgb("#8a5a32");
const Color kGold = rgb("#f2c14e");
const Color kBone = rgb("#ece3cf");
const Color kPaper = rgb("#efe0b9");

using Fn = std::function<void(Canvas&, const Xform&, Color, Color)>;

// A vertical blade pointing up, hilt at the bottom; length l in units.
void blade(Canvas& L, const Xform& xf, float l, float w, Color metal, Color hilt) {
  // The last 0.18 units of l belong to the hilt. With l = 0.95 the tip is at -0.475 and the guard
  // at 0.295. Since w is a half width and the point takes up 2w, l has to exceed 0.18 + 2w or the
  // outline folds over itself.
  const float top = -l / 2, base = l / 2 - 0.18f;
  L.fill(poly({{-w, base}, {w, base}, {w, top + w * 2}, {0, top}, {-w, top + w * 2}}), metal, xf);
  // Darker strip down the middle, half as wide as each side of the blade; it starts at the
  // shoulders so that it stays inside the outline.
  L.fill(rect(-w * 0.25f, top + w * 2, w * 0.25f, base), shade(metal, 0.82f), xf);
  // The guard scales with w, while the grip below it is 0.14 long for any l. The pommel comes last
  // to cover the end of the grip.
  L.fill(capsule(-w * 2.6f, base, w * 2.6f, base, 0.045f), hilt, xf);
  L.fill(capsule(0, base, 0, l / 2 - 0.04f, 0.04f), kWood, xf);
  L.fill(circle(0, l / 2 - 0.02f, 0.055f), hilt, xf);
}

// The spiky polygon supplies the tongues and the circle rounds off the base. Both outer pieces
// must be filled before the inner ones, which sit wholly on top of them.
void flame(Canvas& L, const Xform& xf, Color outer, Color inner) {
  L.fill(poly({{-0.28f, 0.1f}, {-0.2f, -0.18f}, {-0.08f, -0.05f}, {0, -0.42f}, {0.1f, -0.08f}, {0.2f, -0.22f}, {0.28f, 0.1f}}),
         outer, xf);
  L.fill(circle(0, 0.12f, 0.28f), outer, xf);
  L.fill(circle(0, 0.16f, 0.16f), inner, xf);
  L.fill(poly({{-0.12f, 0.1f}, {0, -0.18f}, {0.12f, 0.1f}}), inner, xf);
}

// Cranium and jaw overlap between y 0.1 and 0.24 to read as one bone. Everything after them is ink
// laid on top, so only the bone colour can be chosen by the caller.
void skull_shape(Canvas& L, const Xform& xf, Color bone) {
  L.fill(circle(0, -0.06f, 0.3f), bone, xf);
  L.fill(rrect(-0.18f, 0.1f, 0.18f, 0.34f, 0.06f), bone, xf);
  L.fill(circle(-0.12f, -0.02f, 0.085f), kInk, xf);
  L.fill(circle(0.12f, -0.02f, 0.085f), kInk, xf);
  L.fill(poly({{0, 0.08f}, {-0.04f, 0.16f}, {0.04f, 0.16f}}), kInk, xf);
  // Three tooth gaps centred on x = -0.09, 0 and 0.09, each 0.03 wide and ending exactly at the
  // jaw's lower edge.
  for (int i = -1; i <= 1; ++i) L.fill(rect(i * 0.09f - 0.015f, 0.24f, i * 0.09f + 0.015f, 0.34f), kInk, xf);
}

void drop_shape(Canvas& L, const Xform& xf, Color c) {
  L.fill(circle(0, 0.12f, 0.24f), c, xf);
  // The corners at (±0.21, 0.02) lie about 0.233 from the circle's centre, just inside its 0.24
  // radius, so the point joins the round part without a notch.
  L.fill(poly({{-0.21f, 0.02f}, {0, -0.4f}, {0.21f, 0.02f}}), c, xf);
  L.fill(ellipse(-0.08f, 0.1f, 0.05f, 0.09f), shade(c, 1.45f), xf);
}

void shield_shape(Canvas& L, const Xform& xf, Color face, Color rim) {
  std::vector<Pt> outer = {{-0.34f, -0.36f}, {0.34f, -0.36f}, {0.34f, 0.0f}, {0.0f, 0.4f}, {-0.34f, 0.0f}};
  L.fill(poly(outer), rim, xf);
  std::vector<Pt> inner = {{-0.27f, -0.29f}, {0.27f, -0.29f}, {0.27f, -0.02f}, {0.0f, 0.31f}, {-0.27f, -0.02f}};
  L.fill(poly(inner), face, xf);
}

void hand(Canvas& L, const Xform& xf, Color c) {
  L.fill(rrect(-0.2f, -0.12f, 0.2f, 0.22f, 0.08f), c, xf);
  // Fingers stand at x = -0.15, -0.05, 0.05 and 0.15. A radius of 0.045 on a 0.1 spacing leaves a
  // 0.01 gap, which keeps them apart; a thicker finger would merge them.
  for (int i = 0; i < 4; ++i) L.fill(capsule(-0.15f + i * 0.1f, -0.12f, -0.15f + i * 0.1f, -0.3f, 0.045f), c, xf);
  L.fill(capsule(-0.2f, 0.05f, -0.32f, -0.08f, 0.05f), c, xf);
}

// Returns the one shared table, a function-local static that exists from the first call on. Being
// static, t can be used inside the painters without a capture. It is returned non-const because
// some painters call others through t[...].
std::map<std::string, Fn>& table() {
  static std::map<std::string, Fn> t;
  // Filling happens once; later calls leave here. Without this check every lookup would assign all
  // the painters again.
  if (!t.empty()) return t;

  // ---- weapons ----
  t["sword"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    // A fully transparent c1 stands for plain steel here. The other weapons pass c1 on as it is,
    // so for them a transparent colour stays transparent.
    blade(L, sub(xf, 0, 0, 1, kPi / 4), 0.95f, 0.07f, c1.a > 0 ? c1 : kSteel, c2);
  };
  t["greatsword"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    blade(L, sub(xf, 0, 0, 1.05f, kPi / 4), 0.98f, 0.1f, c1, c2);
  };
  t["dagger"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    blade(L, sub(xf, 0, 0.05f, 0.8f, kPi / 4), 0.8f, 0.08f, c1, c2);
  };
  t["daggers"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    blade(L, sub(xf, -0.08f, 0.05f, 0.75f, kPi / 4), 0.8f, 0.08f, c1, c2);
    blade(L, sub(xf, 0.08f, 0.05f, 0.75f, -kPi / 4), 0.8f, 0.08f, c1, c2);
  };
  t["swords"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    blade(L, sub(xf, 0, 0, 1, kPi / 4), 0.95f, 0.065f, c1, c2);
    blade(L, sub(xf, 0, 0, 1, -kPi / 4), 0.95f, 0.065f, c1, c2);
  };
  t["blades"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    // Both blades lean by the same 0.2 radians and differ only in their x offset, which makes them
    // parallel, unlike the mirrored ±kPi / 4 of the crossed pairs above.
    blade(L, sub(xf, -0.13f, 0, 0.85f, 0.2f), 0.9f, 0.06f, c1, c2);
    blade(L, sub(xf, 0.13f, 0, 0.85f, 0.2f), 0.9f, 0.06f, c1, c2);
  };
  t["spear"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    const Xform x = sub(xf, 0, 0, 1, kPi / 4);
    L.fill(capsule(0, -0.2f, 0, 0.46f, 0.035f), kWood, x);
    L.fill(poly({{-0.09f, -0.16f}, {0, -0.48f}, {0.09f, -0.16f}}), c1, x);
    // The collar spans -0.2 to -0.14 and so hides the joint where the shaft begins at -0.2 and the
    // head ends at -0.16.
    L.fill(rect(-0.06f, -0.2f, 0.06f, -0.14f), c2, x);
  };
  t["scimitar"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    // Arc angles are in radians, and since y grows downwards negative angles lie above the centre.
    // This sweep from -1.45 to -0.1 therefore runs from nearly straight up to just above the
    // right-hand side.
    L.fill(arc(-0.3f, 0.15f, 0.5f, 0.62f, -1.45f, -0.1f), c1, xf);
    L.fill(capsule(0.18f, 0.12f, 0.34f, 0.32f, 0.05f), kWood, xf);
    L.fill(capsule(0.1f, 0.2f, 0.28f, 0.04f, 0.04f), c2, xf);
  };
  t["staff"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    const Xform x = sub(xf, 0, 0, 1, kPi / 6);
    // The shaft starts at -0.22, inside the disc that reaches down to -0.16, so the disc has to be
    // filled after it to hide the end.
    L.fill(capsule(0, -0.22f, 0, 0.46f, 0.04f), kWood, x);
    L.fill(circle(0, -0.3f, 0.14f), c1, x);
    L.fill(circle(-0.04f, -0.34f, 0.05f), shade(c1, 1.6f), x);
    L.fill(ring(0, -0.3f, 0.14f, 0.18f), c2, x);
  };
  t["wand"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    const Xform x = sub(xf, 0, 0, 1, kPi / 4);
    L.fill(capsule(0, -0.12f, 0, 0.44f, 0.045f), c2, x);
    L.fill(poly({{0, -0.46f}, {0.12f, -0.25f}, {0, -0.08f}, {-0.12f, -0.25f}}), c1, x);
    L.fill(poly({{0, -0.4f}, {0.05f, -0.25f}, {0, -0.16f}}), shade(c1, 1.6f), x);
  };
  t["arrow"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(capsule(-0.36f, 0.0f, 0.22f, 0.0f, 0.05f), c2, xf);
    L.fill(poly({{0.16f, -0.16f}, {0.44f, 0}, {0.16f, 0.16f}}), c1, xf);
    // The fourth point lies inside the other three and makes a notched tail, so this outline is
    // concave.
    L.fill(poly({{-0.42f, -0.14f}, {-0.26f, 0}, {-0.42f, 0.14f}, {-0.32f, 0}}), c1, xf);
    for (int i = 0; i < 3; ++i) L.fill(capsule(-0.3f - i * 0.05f, -0.1f, -0.2f - i * 0.05f, -0.02f, 0.02f), shade(c1, 1.3f), xf);
  };

  // ---- armour and trinkets ----
  t["shield"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    shield_shape(L, xf, c1, c2);
    // The bars share c2 with the rim, so their ends can run slightly past the face near the tip
    // without showing an edge.
    L.fill(rect(-0.04f, -0.29f, 0.04f, 0.28f), c2, xf);
    L.fill(rect(-0.27f, -0.12f, 0.27f, -0.04f), c2, xf);
  };
  t["shield_thorn"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    for (int i = 0; i < 7; ++i) {
      // Seven thorns fan out around straight up in steps of 0.45 radians. For i = 3 the angle is
      // -kPi / 2 and the added kPi / 2 cancels it, so that thorn keeps its upright drawing; the
      // others turn to point away from the centre.
      const float a = -kPi / 2 + (i - 3) * 0.45f;
      const Xform s = sub(xf, std::cos(a) * 0.36f, std::sin(a) * 0.36f + 0.02f, 1, a + kPi / 2);
      L.fill(poly({{-0.06f, 0.04f}, {0, -0.12f}, {0.06f, 0.04f}}), c2, s);
    }
    // Drawn last and at 0.85 size, so the shield covers the feet of the thorns while their tips
    // still show beyond its edge.
    shield_shape(L, sub(xf, 0, 0.02f, 0.85f, 0), c1, shade(c2, 0.8f));
  };
  t["shield_bone"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    shield_shape(L, xf, c1, c2);
    const Xform a = sub(xf, 0, -0.02f, 0.6f, kPi / 4), b = sub(xf, 0, -0.02f, 0.6f, -kPi / 4);
    // The same bone is drawn in two frames turned 45 degrees either way. Within each, e picks an
    // end of the shaft and gets a pair of knobs, one on each side.
    for (const Xform* x : {&a, &b}) {
      L.fill(capsule(0, -0.35f, 0, 0.35f, 0.06f), kBone, *x);
      for (float e : {-0.35f, 0.35f}) {
        L.fill(circle(-0.06f, e, 0.07f), kBone, *x);
        L.fill(circle(0.06f, e, 0.07f), kBone, *x);
      }
    }
  };
  t["pad"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(rrect(-0.36f, -0.3f, 0.36f, 0.1f, 0.12f), c1, xf);
    L.fill(rrect(-0.3f, 0.02f, 0.3f, 0.38f, 0.1f), shade(c1, 0.85f), xf);
    for (float x : {-0.22f, 0.22f})
      for (float y : {-0.16f, 0.22f}) L.fill(circle(x, y, 0.045f), c2, xf);
  };
  t["spikes"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(rrect(-0.42f, 0.08f, 0.42f, 0.3f, 0.06f), c2, xf);
    for (int i = 0; i < 4; ++i) {
      // Spikes stand at x = -0.32, -0.11, 0.1 and 0.31. Their feet at y 0.1 reach 0.02 into the
      // base strip, which avoids a gap.
      const float x = -0.32f + i * 0.21f;
      L.fill(poly({{x - 0.09f, 0.1f}, {x, -0.36f}, {x + 0.09f, 0.1f}}), c1, xf);
    }
  };
  t["stone"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    const Xform x = sub(xf, 0, 0, 1, -0.4f);
    L.fill(rrect(-0.4f, -0.15f, 0.4f, 0.15f, 0.12f), c1, x);
    L.fill(rrect(-0.34f, -0.13f, 0.34f, -0.03f, 0.05f), shade(c1, 1.3f), x);
    L.fill(capsule(-0.2f, 0.07f, 0.18f, 0.07f, 0.015f), c2, x);
  };
  t["ring"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(ring(0, 0.08f, 0.2f, 0.3f), c2, xf);
    L.fill(ring(0, 0.08f, 0.2f, 0.24f), shade(c2, 1.35f), xf);
    // The stone is filled after the band, and its lower tip at -0.1 reaches past the band's inner
    // edge at -0.12, so it looks set into the ring.
    L.fill(poly({{-0.14f, -0.22f}, {0, -0.4f}, {0.14f, -0.22f}, {0, -0.1f}}), c1, xf);
    L.fill(poly({{-0.05f, -0.24f}, {0, -0.33f}, {0.04f, -0.24f}}), shade(c1, 1.6f), xf);
  };
  t["amulet"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(arc(0, -0.1f, 0.3f, 0.35f, kPi * 1.05f, kPi * 1.95f), c2, xf);
    L.fill(capsule(-0.3f, -0.1f, -0.08f, 0.12f, 0.025f), c2, xf);
    L.fill(capsule(0.3f, -0.1f, 0.08f, 0.12f, 0.025f), c2, xf);
    // The pendant covers the inner ends of both straps: they stop at (±0.08, 0.12), about 0.11
    // from its centre and inside the 0.17 radius.
    L.fill(circle(0, 0.2f, 0.17f), c2, xf);
    L.fill(circle(0, 0.2f, 0.11f), c1, xf);
    L.fill(circle(-0.03f, 0.17f, 0.035f), shade(c1, 1.7f), xf);
  };
  t["cloak"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(poly({{-0.16f, -0.3f}, {0.16f, -0.3f}, {0.38f, 0.4f}, {-0.38f, 0.4f}}), c1, xf);
    L.fill(circle(0, -0.28f, 0.16f), shade(c1, 0.8f), xf);
    L.fill(circle(0, -0.26f, 0.09f), kInk, xf);
    L.fill(poly({{-0.03f, -0.12f}, {0.03f, -0.12f}, {0.05f, 0.4f}, {-0.05f, 0.4f}}), c2, xf);
    L.fill(circle(0, -0.11f, 0.045f), kGold, xf);
  };
  t["glove"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    hand(L, sub(xf, 0.02f, -0.04f, 1, 0), c1);
    L.fill(rrect(-0.22f, 0.18f, 0.22f, 0.4f, 0.05f), c2, xf);
  };
  t["rune"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(poly({{-0.26f, -0.38f}, {0.22f, -0.4f}, {0.32f, 0.34f}, {-0.3f, 0.38f}}), c2, xf);
    L.fill(capsule(0, -0.24f, 0, 0.24f, 0.04f), c1, xf);
    L.fill(capsule(0, -0.05f, 0.16f, -0.2f, 0.04f), c1, xf);
    L.fill(capsule(0, 0.08f, -0.16f, -0.06f, 0.04f), c1, xf);
  };
  // An unnamed second colour marks a painter that ignores c2. The parameter must stay, since every
  // entry has to match the shared Fn signature.
  t["gem"] = [](Canvas& L, const Xform& xf, Color c1, Color) {
    L.fill(poly({{-0.36f, -0.1f}, {-0.2f, -0.32f}, {0.2f, -0.32f}, {0.36f, -0.1f}, {0, 0.38f}}), c1, xf);
    L.fill(poly({{-0.2f, -0.1f}, {-0.1f, -0.32f}, {0.1f, -0.32f}, {0.2f, -0.1f}, {0, 0.3f}}), shade(c1, 1.3f), xf);
    L.fill(poly({{-0.12f, -0.26f}, {0.02f, -0.26f}, {-0.08f, -0.12f}}), shade(c1, 1.8f), xf);
  };
  t["skull"] = [](Canvas& L, const Xform& xf, Color c1, Color) { skull_shape(L, xf, c1); };
  t["glow_skull"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    // The halo goes first, and the skull is shrunk to 0.9 to leave more of it visible around the
    // bone.
    L.fill(circle(0, 0, 0.44f), with_alpha(c2, 0.45f), xf);
    skull_shape(L, sub(xf, 0, 0, 0.9f, 0), c1);
  };
  t["tear"] = [](Canvas& L, const Xform& xf, Color c1, Color) { drop_shape(L, xf, c1); };
  // Stores a copy of the painter under a second name, so "tear" must already be filled in at this
  // point. Replacing one entry later would not change the other.
  t["drop"] = t["tear"];
  t["mushroom"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(rrect(-0.1f, -0.02f, 0.1f, 0.38f, 0.06f), c2, xf);
    // Cutting away everything below y 0.02 leaves a flat-bottomed cap. The cutting rectangle is
    // wider than the ellipse so that no slivers remain at the sides. The stem starts under the
    // cap.
    L.fill(minus(ellipse(0, 0.0f, 0.38f, 0.32f), rect(-0.5f, 0.02f, 0.5f, 0.5f)), c1, xf);
    L.fill(circle(-0.16f, -0.12f, 0.06f), shade(c1, 1.6f), xf);
    L.fill(circle(0.12f, -0.18f, 0.05f), shade(c1, 1.6f), xf);
  };
  t["crystal"] = [](Canvas& L, const Xform& xf, Color c1, Color) {
    // Draws one crystal standing on y 0.38 with half width w; h is the height of its straight
    // sides and the point adds 1.4 w. For the middle one (0.62, 0.12) the shoulders are at -0.24
    // and the peak at about -0.41.
    auto prism = [&](float x, float h, float w) {
      L.fill(poly({{x - w, 0.38f}, {x - w, 0.38f - h}, {x, 0.38f - h - w * 1.4f}, {x + w, 0.38f - h}, {x + w, 0.38f}}), c1, xf);
      L.fill(poly({{x - w * 0.3f, 0.36f}, {x - w * 0.3f, 0.38f - h}, {x, 0.38f - h - w * 1.1f}}), shade(c1, 1.5f), xf);
    };
    prism(-0.2f, 0.4f, 0.1f);
    prism(0.2f, 0.45f, 0.1f);
    // The tall middle crystal comes last so that it stands in front of the two side ones.
    prism(0.0f, 0.62f, 0.12f);
  };
  t["potion"] = [](Canvas& L, const Xform& xf, Color c1, Color) {
    L.fill(rect(-0.08f, -0.34f, 0.08f, -0.1f), rgb("#cfe7f2"), xf);
    L.fill(rrect(-0.11f, -0.42f, 0.11f, -0.32f, 0.03f), kWood, xf);
    L.fill(circle(0, 0.12f, 0.28f), rgb("#cfe7f2"), xf);
    // The liquid is a smaller disc with everything above y 0.02 removed, which gives a level
    // surface. Its radius of 0.24 inside 0.28 leaves a glass wall 0.04 thick.
    L.fill(minus(circle(0, 0.12f, 0.24f), rect(-0.5f, -0.5f, 0.5f, 0.02f)), c1, xf);
    L.fill(ellipse(-0.1f, 0.05f, 0.05f, 0.08f), rgb("#ffffff", 0.8f), xf);
  };
  t["scroll"] = [](Canvas& L, const Xform& xf, Color c1, Color) {
    L.fill(rect(-0.26f, -0.28f, 0.26f, 0.28f), kPaper, xf);
    L.fill(capsule(-0.32f, -0.3f, 0.32f, -0.3f, 0.07f), shade(kPaper, 0.85f), xf);
    L.fill(capsule(-0.32f, 0.3f, 0.32f, 0.3f, 0.07f), shade(kPaper, 0.85f), xf);
    for (int i = 0; i < 3; ++i) L.fill(rect(-0.18f, -0.16f + i * 0.11f, 0.18f, -0.13f + i * 0.11f), rgb("#8d7a5a"), xf);
    L.fill(circle(0.12f, 0.18f, 0.09f), c1, xf);
  };
  t["key"] = [](Canvas& L, const Xform& xf, Color c1, Color) {
    const Xform x = sub(xf, 0, 0, 1, -kPi / 4);
    L.fill(ring(0, -0.24f, 0.08f, 0.17f), c1, x);
    L.fill(capsule(0, -0.08f, 0, 0.4f, 0.05f), c1, x);
    // Both teeth start at x = 0, inside the shaft, so they join it; since the shaft has radius
    // 0.05 they stick out by 0.09 and 0.06.
    L.fill(rect(0, 0.24f, 0.14f, 0.3f), c1, x);
    L.fill(rect(0, 0.34f, 0.11f, 0.4f), c1, x);
  };
  t["pouch"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(ellipse(0, 0.12f, 0.3f, 0.26f), c1, xf);
    L.fill(poly({{-0.14f, -0.12f}, {0.14f, -0.12f}, {0.22f, -0.32f}, {-0.22f, -0.32f}}), c1, xf);
    L.fill(capsule(-0.16f, -0.12f, 0.16f, -0.12f, 0.04f), c2, xf);
    L.fill(circle(0, 0.14f, 0.07f), c2, xf);
  };
  t["flash"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    // Looks the pouch up by name at drawing time, so registration order does not matter but the
    // name does. If "pouch" were renamed, t[...] would insert an empty function and calling it
    // would throw std::bad_function_call.
    t["pouch"](L, sub(xf, -0.06f, 0.06f, 0.8f, 0), c1, c2);
    L.fill(poly({{0.28f, -0.42f}, {0.33f, -0.28f}, {0.46f, -0.24f}, {0.33f, -0.2f}, {0.28f, -0.06f}, {0.23f, -0.2f},
                 {0.1f, -0.24f}, {0.23f, -0.28f}}),
           rgb("#fff6a8"), xf);
  };
  t["smoke"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    t["pouch"](L, sub(xf, -0.06f, 0.08f, 0.8f, 0), c1, c2);
    L.fill(circle(0.2f, -0.28f, 0.12f), rgb("#b8b8c0"), xf);
    L.fill(circle(0.32f, -0.36f, 0.09f), rgb("#d0d0d8"), xf);
    L.fill(circle(0.1f, -0.38f, 0.08f), rgb("#c4c4cc"), xf);
  };
  t["hunter_kit"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    for (int i = 0; i < 3; ++i) {
      // Arrows are drawn along x and turned by about -kPi / 2 to stand upright, with a spread of
      // 0.15 radians between neighbours. The quiver is filled afterwards and hides their lower
      // ends.
      const Xform a = sub(xf, -0.1f + i * 0.1f, -0.12f, 0.7f, -kPi / 2 + 0.15f * (i - 1));
      L.fill(capsule(-0.3f, 0, 0.3f, 0, 0.03f), kWood, a);
      L.fill(poly({{0.24f, -0.09f}, {0.4f, 0}, {0.24f, 0.09f}}), kSteel, a);
    }
    L.fill(rrect(-0.3f, -0.02f, 0.3f, 0.4f, 0.08f), c1, xf);
    L.fill(rect(-0.3f, 0.08f, 0.3f, 0.14f), c2, xf);
  };
  t["coins"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    // The stack is built from the bottom up, at y = 0.28, 0.18, 0.08 and -0.02, so each coin
    // overlaps the one beneath. Alternating shades keep the edges apart, and the top coin (i = 3)
    // gets plain c1.
    for (int i = 0; i < 4; ++i) L.fill(ellipse(-0.08f, 0.28f - i * 0.1f, 0.24f, 0.09f), i % 2 ? c1 : shade(c1, 0.85f), xf);
    L.fill(ellipse(0.2f, 0.3f, 0.16f, 0.07f), c1, xf);
    L.fill(circle(0.12f, -0.18f, 0.18f), c1, xf);
    L.fill(circle(0.12f, -0.18f, 0.12f), shade(c1, 1.2f), xf);
    L.fill(rect(0.09f, -0.26f, 0.15f, -0.1f), c2, xf);
  };

  // ---- effects and actions ----
  t["claw"] = [](Canvas& L, const Xform& xf, Color c1, Color) {
    for (int i = -1; i <= 1; ++i) {
      const float o = i * 0.17f;
      L.fill(poly({{-0.3f + o, -0.36f}, {-0.24f + o, -0.38f}, {0.32f + o, 0.34f}, {0.2f + o, 0.3f}}), c1, xf);
    }
  };
  t["slashes"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    for (int i = -1; i <= 1; ++i) {
      const float o = i * 0.2f;
      // Only the middle stroke, where i is 0, takes c2.
      L.fill(capsule(-0.34f + o, 0.3f, 0.3f + o, -0.34f, 0.045f), i ? c1 : c2, xf);
    }
  };
  t["fangs"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(arc(0, -0.2f, 0.28f, 0.4f, 0.15f, kPi - 0.15f), c2, xf);
    L.fill(poly({{-0.28f, -0.08f}, {-0.12f, -0.08f}, {-0.2f, 0.32f}}), c1, xf);
    L.fill(poly({{0.12f, -0.08f}, {0.28f, -0.08f}, {0.2f, 0.32f}}), c1, xf);
  };
  t["fireball"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) { flame(L, sub(xf, 0, 0, 1, kPi / 5), c1, c2); };
  t["orb"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(circle(0, 0, 0.4f), with_alpha(c1, 0.35f), xf);
    L.fill(circle(0, 0, 0.27f), c1, xf);
    L.fill(circle(-0.07f, -0.07f, 0.12f), c2, xf);
  };
  t["bolt"] = [](Canvas& L, const Xform& xf, Color c1, Color) {
    L.fill(poly({{0.08f, -0.44f}, {-0.22f, 0.04f}, {-0.02f, 0.04f}, {-0.1f, 0.44f}, {0.22f, -0.06f}, {0.02f, -0.06f}}), c1, xf);
  };
  t["eye"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    // Makes an eye outline as the overlap of two equal circles whose centres lie r - h above and
    // below the middle. The radius is chosen so that both pass through the corners (±w, 0): for
    // 0.44 and 0.24 it is about 0.523. h must not be zero, as it is a divisor. The first four
    // values are the box around the shape.
    auto lens = [](float w, float h) {
      // Captures by value, because the returned Shape is used after w and h have gone out of
      // scope.
      return Shape{-w, -h, w, h, [=](float x, float y) {
                     const float r = (w * w + h * h) / (2 * h);
                     return (x * x + (y - (r - h)) * (y - (r - h)) <= r * r) && (x * x + (y + (r - h)) * (y + (r - h)) <= r * r);
                   }};
    };
    L.fill(lens(0.44f, 0.24f), c2, xf);
    L.fill(circle(0, 0, 0.17f), c1, xf);
    L.fill(ellipse(0, 0, 0.05f, 0.13f), kInk, xf);
  };
  t["cross"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(circle(0, 0, 0.42f), with_alpha(c2, 0.5f), xf);
    L.fill(rrect(-0.11f, -0.34f, 0.11f, 0.34f, 0.04f), c1, xf);
    L.fill(rrect(-0.34f, -0.11f, 0.34f, 0.11f, 0.04f), c1, xf);
  };
  t["star"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    std::vector<Pt> p;
    for (int i = 0; i < 10; ++i) {
      // Ten points 36 degrees apart alternate between the outer and inner radius, giving five
      // tips. Starting at -kPi / 2 puts the first tip straight up; the 0.03 added to y below
      // lowers the whole star a little.
      const float a = -kPi / 2 + i * kPi / 5, r = i % 2 ? 0.19f : 0.44f;
      p.push_back({std::cos(a) * r, std::sin(a) * r + 0.03f});
    }
    L.fill(poly(p), c1, xf);
    L.fill(circle(0, 0.03f, 0.1f), c2, xf);
  };
  t["burst"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    std::vector<Pt> p;
    for (int i = 0; i < 16; ++i) {
      // Same scheme as the star with sixteen points, so eight tips, the first one pointing right.
      const float a = i * kPi / 8, r = i % 2 ? 0.2f : 0.46f;
      p.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    L.fill(poly(p), c1, xf);
    L.fill(circle(0, 0, 0.16f), c2, xf);
  };
  t["boot"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(poly({{-0.2f, -0.4f}, {0.08f, -0.4f}, {0.08f, 0.08f}, {0.4f, 0.14f}, {0.4f, 0.36f}, {-0.22f, 0.36f}}), c1, xf);
    L.fill(rect(-0.22f, 0.28f, 0.4f, 0.36f), c2, xf);
    L.fill(rect(-0.2f, -0.4f, 0.08f, -0.3f), c2, xf);
    for (int i = 0; i < 3; ++i) L.fill(capsule(0.16f + i * 0.09f, 0.02f, 0.3f + i * 0.07f, -0.14f, 0.02f), rgb("#fff3a0"), xf);
  };
  t["fist"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(rrect(-0.26f, -0.22f, 0.26f, 0.2f, 0.1f), c1, xf);
    for (int i = 0; i < 4; ++i) L.fill(circle(-0.19f + i * 0.127f, -0.2f, 0.075f), c1, xf);
    L.fill(rrect(-0.16f, 0.16f, 0.16f, 0.42f, 0.04f), c2, xf);
    // Starts at 1 because four fingers have only three gaps, at about x = -0.13, 0 and 0.13.
    for (int i = 1; i < 4; ++i) L.fill(rect(-0.26f + i * 0.13f, -0.22f, -0.25f + i * 0.13f, -0.06f), shade(c1, 0.6f), xf);
  };
  t["stinger"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    const float pts[5][2] = {{-0.3f, 0.34f}, {-0.26f, 0.1f}, {-0.12f, -0.12f}, {0.08f, -0.26f}, {0.26f, -0.22f}};
    // One bead per row of pts, with radii shrinking from 0.1 to 0.06. The loop bound has to match
    // the array's row count.
    for (int i = 0; i < 5; ++i) L.fill(circle(pts[i][0], pts[i][1], 0.1f - i * 0.01f), c1, xf);
    L.fill(poly({{0.22f, -0.32f}, {0.44f, -0.1f}, {0.26f, -0.12f}}), c2, xf);
  };
  t["tentacle"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    for (int i = 0; i < 9; ++i) {
      const float y = 0.38f - i * 0.09f, x = std::sin(i * 0.8f) * 0.16f;
      L.fill(circle(x, y, 0.12f - i * 0.009f), c1, xf);
      // Suckers go on every second disc only, five in all, shifted to the right of the disc's
      // centre.
      if (i % 2 == 0) L.fill(circle(x + 0.05f, y, 0.03f), c2, xf);
    }
  };
  t["maw"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(circle(0, 0, 0.4f), c1, xf);
    L.fill(ellipse(0, 0.04f, 0.28f, 0.18f), kInk, xf);
    for (int i = 0; i < 5; ++i) {
      const float x = -0.2f + i * 0.1f;
      // Upper teeth reach down to 0.04 and lower ones up to 0.06, which leaves a 0.02 dark line
      // between the points.
      L.fill(poly({{x - 0.04f, -0.1f}, {x + 0.04f, -0.1f}, {x, 0.04f}}), c2, xf);
      L.fill(poly({{x - 0.04f, 0.2f}, {x + 0.04f, 0.2f}, {x, 0.06f}}), c2, xf);
    }
  };
  t["thorns"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    for (int i = 0; i < 9; ++i) {
      const float y = 0.4f - i * 0.1f, x = std::sin(i * 0.9f) * 0.18f;
      L.fill(circle(x, y, 0.07f), c1, xf);
      // Flips the side from disc to disc, beginning on the left, by mirroring the thorn's tip
      // across the stem.
      const float s = i % 2 ? 1.f : -1.f;
      L.fill(poly({{x, y - 0.04f}, {x + s * 0.2f, y - 0.08f}, {x, y + 0.04f}}), c2, xf);
    }
  };
  t["vine"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(arc(0, 0, 0.26f, 0.34f, -kPi * 0.9f, kPi * 0.7f), c1, xf);
    // The frame turns about the symbol's centre rather than the leaf's own, so the leaf tilts and
    // also swings round. Its coordinates here are not where it ends up; changing the angle moves
    // it too.
    L.fill(ellipse(-0.28f, -0.3f, 0.1f, 0.16f), c2, sub(xf, 0, 0, 1, 0.5f));
    L.fill(ellipse(0.3f, 0.24f, 0.1f, 0.16f), c2, sub(xf, 0, 0, 1, -0.6f));
    L.fill(ellipse(-0.1f, 0.34f, 0.12f, 0.08f), c2, xf);
  };
  t["horns"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(arc(-0.22f, -0.1f, 0.12f, 0.22f, kPi * 0.9f, kPi * 1.9f), c2, xf);
    L.fill(arc(0.22f, -0.1f, 0.12f, 0.22f, kPi * 1.1f, kPi * 2.1f), c2, xf);
    L.fill(ellipse(0, 0.08f, 0.26f, 0.3f), c1, xf);
    L.fill(ellipse(0, 0.26f, 0.16f, 0.11f), shade(c1, 1.25f), xf);
    L.fill(circle(-0.11f, 0.0f, 0.05f), kInk, xf);
    L.fill(circle(0.11f, 0.0f, 0.05f), kInk, xf);
  };
  t["hoof"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    // Removing a vertical strip splits the ellipse into two halves. The strip is taller than the
    // ellipse, so the split goes all the way through.
    L.fill(minus(ellipse(0, 0.05f, 0.32f, 0.36f), rect(-0.05f, -0.5f, 0.05f, 0.5f)), c1, xf);
    L.fill(ellipse(0, -0.36f, 0.16f, 0.08f), c2, xf);
  };
  t["dodge"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(arc(0, 0, 0.24f, 0.34f, -kPi * 0.95f, -kPi * 0.1f), c1, xf);
    L.fill(poly({{0.22f, -0.08f}, {0.44f, -0.08f}, {0.33f, 0.1f}}), c1, xf);
    // This arc and its arrowhead are the first pair turned by half a circle: angles grow by kPi
    // and the coordinates change sign. Alter both pairs together to keep the symbol balanced.
    L.fill(arc(0, 0, 0.24f, 0.34f, kPi * 0.05f, kPi * 0.9f), c2, xf);
    L.fill(poly({{-0.22f, 0.08f}, {-0.44f, 0.08f}, {-0.33f, -0.1f}}), c2, xf);
  };
  t["rock"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(poly({{-0.4f, 0.3f}, {-0.32f, -0.1f}, {-0.1f, -0.3f}, {0.2f, -0.28f}, {0.4f, 0.0f}, {0.36f, 0.3f}}), c1, xf);
    L.fill(poly({{-0.2f, 0.0f}, {-0.08f, -0.2f}, {0.12f, -0.18f}, {0.04f, 0.04f}}), shade(c1, 1.3f), xf);
    L.fill(capsule(-0.1f, 0.14f, 0.2f, 0.1f, 0.02f), c2, xf);
  };
  t["hex"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    std::vector<Pt> p;
    for (int i = 0; i < 6; ++i) p.push_back({std::cos(i * kPi / 3) * 0.42f, std::sin(i * kPi / 3) * 0.42f});
    L.fill(poly(p), with_alpha(c1, 0.55f), xf);
    // Swaps roles on purpose of the call: the eye paints its iris with its first colour, so c2
    // becomes the iris and the fixed pale tone fills the lens.
    t["eye"](L, sub(xf, 0, 0, 0.8f, 0), c2, rgb("#f4ecff"));
  };
  t["muscle"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(capsule(-0.3f, 0.3f, 0.05f, 0.18f, 0.13f), c1, xf);
    // Starts at the point where the previous capsule ends, (0.05, 0.18), so the two limbs meet in
    // a rounded elbow.
    L.fill(capsule(0.05f, 0.18f, 0.16f, -0.16f, 0.12f), c1, xf);
    L.fill(circle(0.14f, -0.26f, 0.14f), c1, xf);
    L.fill(ellipse(-0.08f, 0.14f, 0.12f, 0.08f), shade(c1, 1.25f), xf);
    L.fill(rrect(-0.42f, 0.2f, -0.24f, 0.42f, 0.04f), c2, xf);
  };
  t["book"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(poly({{-0.42f, -0.26f}, {0, -0.2f}, {0.42f, -0.26f}, {0.42f, 0.3f}, {0, 0.36f}, {-0.42f, 0.3f}}), c1, xf);
    // The pages stop 0.02 short of the middle on either side, leaving a strip of cover colour as
    // the spine.
    L.fill(poly({{-0.36f, -0.22f}, {-0.02f, -0.16f}, {-0.02f, 0.28f}, {-0.36f, 0.24f}}), kPaper, xf);
    L.fill(poly({{0.36f, -0.22f}, {0.02f, -0.16f}, {0.02f, 0.28f}, {0.36f, 0.24f}}), kPaper, xf);
    L.fill(circle(0.18f, 0.02f, 0.08f), c2, xf);
  };
  t["web"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    for (int i = 0; i < 8; ++i) {
      const float a = i * kPi / 4;
      L.fill(capsule(0, 0, std::cos(a) * 0.44f, std::sin(a) * 0.44f, 0.018f), c1, xf);
    }
    for (float r : {0.14f, 0.27f, 0.4f}) L.fill(ring(0, 0, r - 0.02f, r), c1, xf);
    L.fill(circle(0.12f, 0.12f, 0.09f), c2, xf);
    L.fill(circle(0.12f, 0.02f, 0.06f), c2, xf);
  };
  t["hourglass"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(rect(-0.3f, -0.42f, 0.3f, -0.34f), c2, xf);
    L.fill(rect(-0.3f, 0.34f, 0.3f, 0.42f), c2, xf);
    // One concave outline that narrows to a 0.08 wide waist at y 0. The sand is filled afterwards
    // and lies inside it.
    L.fill(poly({{-0.24f, -0.34f}, {0.24f, -0.34f}, {0.04f, 0}, {0.24f, 0.34f}, {-0.24f, 0.34f}, {-0.04f, 0}}), rgb("#d8eef7"), xf);
    L.fill(poly({{-0.14f, -0.2f}, {0.14f, -0.2f}, {0, -0.02f}}), c1, xf);
    L.fill(poly({{-0.2f, 0.34f}, {0.2f, 0.34f}, {0, 0.16f}}), c1, xf);
  };
  t["handshake"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(capsule(-0.44f, 0.16f, -0.06f, -0.02f, 0.1f), c2, xf);
    L.fill(capsule(0.44f, 0.16f, 0.06f, -0.02f, 0.1f), shade(c2, 0.8f), xf);
    L.fill(ellipse(0, -0.02f, 0.2f, 0.13f), c1, xf);
    for (int i = 0; i < 3; ++i) L.fill(rect(-0.1f + i * 0.08f, -0.12f, -0.08f + i * 0.08f, 0.08f), shade(c1, 0.7f), xf);
  };
  t["chain"] = [](Canvas& L, const Xform& xf, Color c1, Color) {
    for (int i = 0; i < 4; ++i) {
      // Links step down the diagonal from (-0.3, -0.3) to (0.3, 0.3), and odd ones get an extra
      // quarter turn so that neighbours lie crosswise.
      const Xform x = sub(xf, -0.3f + i * 0.2f, -0.3f + i * 0.2f, 1, kPi / 4 + (i % 2) * kPi / 2);
      L.fill(minus(ellipse(0, 0, 0.14f, 0.09f), ellipse(0, 0, 0.08f, 0.035f)), c1, x);
    }
  };
  t["sun"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    for (int i = 0; i < 8; ++i) {
      // Eight rays over half a circle need seven steps, so dividing by 7 places the first and last
      // exactly on the horizontal at kPi and 2 kPi.
      const float a = kPi + i * kPi / 7;
      L.fill(capsule(std::cos(a) * 0.24f, 0.1f + std::sin(a) * 0.24f, std::cos(a) * 0.38f, 0.1f + std::sin(a) * 0.38f, 0.03f),
             c1, xf);
    }
    L.fill(minus(circle(0, 0.1f, 0.2f), rect(-0.5f, 0.1f, 0.5f, 0.5f)), c1, xf);
    L.fill(ellipse(0, 0.4f, 0.5f, 0.28f), c2, xf);
  };
  t["palm"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(capsule(0.04f, 0.42f, -0.04f, -0.16f, 0.05f), c2, xf);
    for (int i = 0; i < 5; ++i) {
      const float a = -kPi + 0.3f + i * 0.62f;
      // The fronds sit on a flattened half ring, 0.2 wide but only 0.12 high. The extra frame then
      // turns each one about the symbol's centre, by a share of its own angle, so they differ in
      // tilt as well as place.
      L.fill(ellipse(std::cos(a) * 0.2f, -0.18f + std::sin(a) * 0.12f, 0.2f, 0.07f), c1, sub(xf, 0, 0, 1, a * 0.3f));
    }
    L.fill(ellipse(-0.28f, 0.36f, 0.2f, 0.1f), shade(c1, 0.8f), xf);
    L.fill(ellipse(0.28f, 0.38f, 0.18f, 0.09f), shade(c1, 0.8f), xf);
  };
  t["door"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    // The large corner radius makes the arch but rounds the bottom as well, so both outlines are
    // cut at y 0.36 to give them a common straight floor.
    L.fill(minus(rrect(-0.34f, -0.42f, 0.34f, 0.42f, 0.3f), rect(-0.5f, 0.36f, 0.5f, 0.5f)), c2, xf);
    L.fill(minus(rrect(-0.26f, -0.34f, 0.26f, 0.42f, 0.24f), rect(-0.5f, 0.36f, 0.5f, 0.5f)), c1, xf);
    L.fill(rect(-0.015f, -0.3f, 0.015f, 0.36f), shade(c1, 0.7f), xf);
    L.fill(circle(0.14f, 0.06f, 0.04f), kGold, xf);
  };
  t["stairs"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    for (int i = 0; i < 4; ++i) {
      const float y = 0.38f - i * 0.19f, x = -0.38f + i * 0.19f;
      // Every step runs to the same right edge and begins 0.19 further right than the one below.
      // Each is as tall as the 0.19 rise, so the rows stack without gaps and the alternating shade
      // separates them.
      L.fill(rect(x, y - 0.19f, 0.4f, y), i % 2 ? c1 : shade(c1, 0.85f), xf);
    }
    L.fill(poly({{-0.38f, -0.12f}, {-0.14f, -0.36f}, {-0.14f, -0.22f}, {0.02f, -0.22f}, {0.02f, -0.02f}, {-0.14f, -0.02f},
                 {-0.14f, 0.12f}}),
           c2, sub(xf, -0.02f, -0.02f, 0.9f, 0));
  };
  t["talk"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(rrect(-0.42f, -0.34f, 0.42f, 0.2f, 0.16f), c1, xf);
    L.fill(poly({{-0.2f, 0.14f}, {0.0f, 0.14f}, {-0.26f, 0.4f}}), c1, xf);
    for (int i = -1; i <= 1; ++i) L.fill(circle(i * 0.2f, -0.07f, 0.06f), c2, xf);
  };
  t["padlock"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(arc(0, -0.08f, 0.14f, 0.23f, kPi, 2 * kPi), c2, xf);
    // These straight legs extend the shackle to y 0.02, just below the top of the body, which is
    // filled next and hides their ends.
    L.fill(rect(-0.23f, -0.08f, -0.14f, 0.02f), c2, xf);
    L.fill(rect(0.14f, -0.08f, 0.23f, 0.02f), c2, xf);
    L.fill(rrect(-0.3f, 0.0f, 0.3f, 0.4f, 0.06f), c1, xf);
    L.fill(circle(0, 0.15f, 0.06f), kInk, xf);
    L.fill(rect(-0.025f, 0.15f, 0.025f, 0.3f), kInk, xf);
  };
  t["heart"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    L.fill(circle(-0.17f, -0.1f, 0.21f), c1, xf);
    L.fill(circle(0.17f, -0.1f, 0.21f), c1, xf);
    // The upper corners fall just inside the two circles, about 0.206 from their centres against a
    // radius of 0.21, so the sides run on without a step.
    L.fill(poly({{-0.36f, -0.02f}, {0.36f, -0.02f}, {0, 0.4f}}), c1, xf);
    L.fill(circle(-0.18f, -0.14f, 0.07f), c2, xf);
  };
  t["mushrooms"] = [](Canvas& L, const Xform& xf, Color c1, Color c2) {
    t["mushroom"](L, sub(xf, -0.16f, 0.1f, 0.6f, 0), c1, c2);
    // The larger mushroom is drawn second and therefore stands in front where the two overlap.
    t["mushroom"](L, sub(xf, 0.14f, -0.04f, 0.8f, 0), c1, c2);
  };
  return t;
}

}  // namespace

bool has_symbol(const std::string& name) { return table().count(name) > 0; }

// Draws the named symbol on the layer in the frame xf. What c1 and c2 colour is up to each
// painter, and some use only c1. An unknown name gives a plain disc of radius 0.3 in c1.
void symbol(Canvas& layer, const std::string& name, const Xform& xf, Color c1, Color c2) {
  auto& t = table();
  // Uses find() rather than t[name], which would add an empty entry for an unknown name and make
  // has_symbol() report it as present from then on.
  auto it = t.find(name);
  if (it == t.end()) {
    layer.fill(circle(0, 0, 0.3f), c1, xf);
    return;
  }
  it->second(layer, xf, c1, c2);
}

}  // namespace gen
