// Sprite painters, chosen by the "kind" of a table entry.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "gen/art.hpp"

namespace gen {

namespace {

constexpr float kPi = 3.14159265f;
using json = nlohmann::json;

// A missing key and a value of the wrong type both give the default, so a misspelt option in the
// table changes the look instead of raising an error. The nlohmann find() also returns end() when
// j is not an object.
std::string jstr(const json& j, const char* k, const char* def = "") {
  auto it = j.find(k);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string(def);
}
// Integers and floats both count as numbers here, so 6 and 6.0 read the same; a quoted "6" falls
// back to def.
float jnum(const json& j, const char* k, float def) {
  auto it = j.find(k);
  return it != j.end() && it->is_number() ? it->get<float>() : def;
}
// Only a literal true switches an option on. The number 1 and the string "true" read as false, as
// does a missing key.
bool jbool(const json& j, const char* k) {
  auto it = j.find(k);
  return it != j.end() && it->is_boolean() && it->get<bool>();
}

// UI palette shared by every panel and button.
const Color kPanel = rgb("#131120");
const Color kPanelHi = rgb("#34304a");
const Color kTrim = rgb("#c9a45a");
const Color kTrimHi = rgb("#f3d68a");
// Dark trim, used for the rims of recessed shapes such as wells, belt slots and the pad plate.
const Color kTrimDk = rgb("#6e5526");
const Color kWell = rgb("#0f0e17");
const Color kParch = rgb("#eadbb4");
const Color kParchDk = rgb("#b89e6a");

// Draws the letters on a dark tag whose top left corner is (x, y). Empty text draws nothing, which
// is how figures without a "badge" entry stay unmarked.
void badge(Canvas& c, const std::string& letters, int x, int y) {
  if (letters.empty()) return;
  // Size 7 and bold must match the text() call below, or the tag no longer fits its letters. The
  // extra 4 pixels leave 2 on each side.
  const int w = text_width(letters, 7, true) + 4;
  c.fill(rrect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w), static_cast<float>(y + 9), 2.5f),
         rgb("#000000", 0.62f));
  text(c, letters, x + w / 2.0f, y + 4.5f, 7, true, rgb("#ffffff"));
}

// A bevelled panel: trim, dark face, light top edge.
void panel(Canvas& c, float x0, float y0, float x1, float y1, float r, Color face, Color trim, float face_alpha = 1.0f) {
  // Each fill covers the middle of the one before it, so the order makes the bevel. Counted
  // inwards from the edge, 0 to 1 is ink, 1 to 3 is trim, 3 to 4 is ink again, and the face starts
  // at 4.
  c.fill(rrect(x0, y0, x1, y1, r), kInk);
  // The radius shrinks with the inset to keep the corners concentric. The clamp at zero matters
  // for panels with r below 4, where r - 4 would turn negative.
  c.fill(rrect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, std::max(0.0f, r - 1)), trim);
  c.fill(rrect(x0 + 1, y0 + 1, x1 - 1, y0 + 2.5f, std::max(0.0f, r - 1)), shade(trim, 1.35f));
  c.fill(rrect(x0 + 3, y0 + 3, x1 - 3, y1 - 3, std::max(0.0f, r - 3)), kInk);
  Color f = with_alpha(face, face_alpha);
  c.fill_grad(rrect(x0 + 4, y0 + 4, x1 - 4, y1 - 4, std::max(0.0f, r - 4)), shade(f, 1.15f), shade(f, 0.8f));
}

// The coordinates give the inner area and the rims grow 2 pixels outwards, so a caller has to
// leave that much room. The empty slot passes 2 to W - 2, which puts the rim exactly on the canvas
// edge.
void well(Canvas& c, float x0, float y0, float x1, float y1, float r = 3) {
  c.fill(rrect(x0 - 2, y0 - 2, x1 + 2, y1 + 2, r + 1), kTrimDk);
  c.fill(rrect(x0 - 1, y0 - 1, x1 + 1, y1 + 1, r), kInk);
  c.fill(rrect(x0, y0, x1, y1, r), kWell);
}

// ---- individual kinds ----

Canvas paint_figure(const json& s) {
  const int w = s.value("width", 32), h = s.value("height", 32);
  // The lookup is on a const json, which cannot insert a missing key, so the entry must have an
  // "art" object. The other painters rely on the same thing.
  const json& art = s["art"];
  // The figure gets a layer of its own so that the outline follows its shape. The badge goes
  // straight onto c afterwards and is left without an outline.
  Canvas c(w, h), L(w, h);
  // Figures are laid out on a 32 unit grid, so the scale comes from the width: a 64 pixel sprite
  // draws at 2.
  figure(L, art, {0, 0, w / 32.0f, 0});
  L.outline(kInk);
  c.draw(L, 0, 0);
  badge(c, jstr(art, "badge"), 0, 0);
  return c;
}

Canvas paint_journal_icon(const json& s) {
  const int w = s.value("width", 48), h = s.value("height", 48);
  const json& art = s["art"];
  Canvas c(w, h);
  // With the default width of 48 the centre is 24 and r is 23, which keeps a 1 pixel margin. The
  // discs below then leave 1 pixel of ink and 2 of trim around the gradient.
  const float cx = w / 2.0f, cy = h / 2.0f, r = w / 2.0f - 1;
  c.fill(circle(cx, cy, r), kInk);
  c.fill(circle(cx, cy, r - 1), kTrim);
  c.fill_grad(circle(cx, cy, r - 3), jcol(art, "bg_top", "#f3e6c4"), jcol(art, "bg_bottom", "#c9ad78"));
  Canvas L(w, h);
  if (art.contains("figure")) {
    // Fits the 32 unit figure into the disc with 5 pixels free on each side. At width 48 the scale
    // is 38 / 32 = 1.1875, so the left edge is 24 - 19 = 5; the extra 1 in y sets the figure
    // slightly low.
    const float sc = (w - 10) / 32.0f;
    figure(L, art["figure"], {cx - 16 * sc, cy - 16 * sc + 1, sc, 0});
  } else {
    symbol(L, jstr(art, "symbol", "star"), {cx, cy, w * 0.62f, 0}, jcol(art, "c1", "#c0392b"), jcol(art, "c2", "#5a3a22"));
  }
  // Greying touches the layer alone and runs before the outline is added, so the disc keeps its
  // colours and the outline its ink. Alpha is carried over to preserve the silhouette.
  if (jbool(art, "grey")) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        Color p = L.at(x, y);
        // Weighted brightness; the weights add up to 1. Red and green are then cut to 0.9 while
        // blue stays, so pure white becomes (0.9, 0.9, 1), a cool grey.
        const float g = 0.3f * p.r + 0.59f * p.g + 0.11f * p.b;
        L.set(x, y, {g * 0.9f, g * 0.9f, g, p.a});
      }
  }
  L.outline(kInk);
  c.draw(L, 0, 0);
  // Marks go on last, over the finished icon, and are not greyed. Their offsets are fixed pixels
  // around the centre, so they do not scale with the icon. A missing or unknown mark adds nothing.
  const std::string mark = jstr(art, "mark");
  if (mark == "x") {
    c.fill(capsule(cx - 12, cy - 12, cx + 12, cy + 12, 2.2f), rgb("#b3121b"));
    c.fill(capsule(cx + 12, cy - 12, cx - 12, cy + 12, 2.2f), rgb("#b3121b"));
  } else if (mark == "halo") {
    c.fill(ring(cx, cy - 13, 5, 7), rgb("#ffe680"));
  } else if (mark == "chain") {
    // The chain needs a layer of its own: outlined there, it gets an ink edge that separates it
    // from the picture underneath.
    Canvas M(w, h);
    symbol(M, "chain", {cx + 8, cy + 10, 20, 0}, rgb("#aab2bd"), rgb("#aab2bd"));
    M.outline(kInk);
    c.draw(M, 0, 0);
  } else if (mark == "question") {
    text(c, "?", cx + 12, cy - 11, 16, true, rgb("#f3d68a"), Align::center, kInk);
  }
  return c;
}

// Serves both item and skill icons. The fill argument is the symbol's share of the shorter side:
// at 32 pixels, 0.92 gives about 29 and 0.66 about 21.
Canvas paint_symbol_icon(const json& s, float fill) {
  const int w = s.value("width", 32), h = s.value("height", 32);
  const json& art = s["art"];
  Canvas c(w, h), L(w, h);
  // The key's presence decides whether there is a disc at all. It is painted into L, under the
  // symbol, so the outline below runs around the disc and symbol together.
  if (art.contains("back")) {
    const Color b = jcol(art, "back", "#2a2438");
    L.fill(circle(w / 2.0f, h / 2.0f, w / 2.0f - 2), b);
  }
  symbol(L, jstr(art, "symbol", "star"), {w / 2.0f, h / 2.0f, std::min(w, h) * fill, jnum(art, "rot", 0)},
         jcol(art, "c1", "#d7dde6"), jcol(art, "c2", "#8a5a32"));
  L.outline(kInk);
  c.draw(L, 0, 0);
  return c;
}

// Animated icon: frame i of n pulses (and, if asked, spins).
Canvas paint_action_frame(const json& s, int i, int n) {
  const int w = s.value("width", 32), h = s.value("height", 32);
  const json& art = s["art"];
  // Dividing by n rather than n - 1 makes the strip loop without a repeated frame. Four frames
  // give t = 0, 0.25, 0.5 and 0.75, with pulse 0, 1, 0 and -1; the next step would be frame 0
  // again.
  const float t = static_cast<float>(i) / n;
  const float pulse = std::sin(t * 2 * kPi);
  Canvas c(w, h);
  const Color c1 = jcol(art, "c1", "#d7dde6"), c2 = jcol(art, "c2", "#8a5a32");
  if (jbool(art, "alone")) {
    // draws without the shared backing, so it brings its own disc
    c.fill(circle(w / 2.0f, h / 2.0f, w / 2.0f - 1), kInk);
    c.fill(circle(w / 2.0f, h / 2.0f, w / 2.0f - 2), jcol(art, "back", "#3a2030"));
    // The rim takes the symbol's main colour and its alpha swings between 0.1 and 0.9 with the
    // pulse.
    c.fill(ring(w / 2.0f, h / 2.0f, w / 2.0f - 3.5f, w / 2.0f - 2), with_alpha(c1, 0.5f + 0.4f * pulse));
  }
  // soft glow behind the symbol
  c.fill(circle(w / 2.0f, h / 2.0f, w * (0.36f + 0.04f * pulse)), with_alpha(c1, 0.18f + 0.12f * pulse));
  Canvas L(w, h);
  // One full turn over the strip, so a spinning icon loops as cleanly as the pulse does. It is
  // added to the fixed "rot" angle, which is in radians.
  const float spin = jbool(art, "spin") ? t * 2 * kPi : 0;
  symbol(L, jstr(art, "symbol", "star"), {w / 2.0f, h / 2.0f, w * (0.74f + 0.06f * pulse), jnum(art, "rot", 0) + spin}, c1, c2);
  L.outline(kInk);
  c.draw(L, 0, 0);
  return c;
}

// Hit marks and bursts: frame i of n, growing and fading out.
Canvas paint_hit_frame(const json& s, int i, int n) {
  const int w = s.value("width", 32), h = s.value("height", 32);
  const json& art = s["art"];
  const std::string type = jstr(art, "type", "star");
  // Unlike the looping painters, this one plays once, so the last frame has to reach t = 1: five
  // frames give 0, 0.25, 0.5, 0.75 and 1. A single frame uses 0, which avoids dividing by zero.
  const float t = n > 1 ? static_cast<float>(i) / (n - 1) : 0;
  const Color c1 = jcol(art, "c1", "#ffffff"), c2 = jcol(art, "c2", "#ff9f1a");
  const float cx = w / 2.0f, cy = h / 2.0f, R = w / 2.0f - 1;
  // Full strength up to t = 0.6, then a linear fall. At t = 1 it is 1 - 0.4 / 0.45, about 0.11, so
  // the last frame is faint but not empty.
  const float fade = t < 0.6f ? 1.0f : std::max(0.0f, 1 - (t - 0.6f) / 0.45f);
  Canvas c(w, h), L(w, h);
  if (type == "claw" || type == "slashes") {
    const int strokes = type == "claw" ? 3 : 4;
    // The strokes reach full length at about t = 0.45, before the fade begins.
    const float grow = std::min(1.0f, t * 2.2f);
    for (int k = 0; k < strokes; ++k) {
      // Spreads the strokes evenly about the centre. Three strokes sit at -0.42R, 0 and 0.42R;
      // four sit at -0.63R, -0.21R, 0.21R and 0.63R.
      const float o = (k - (strokes - 1) / 2.0f) * R * 0.42f;
      const float x0 = cx - R * 0.8f + o, y0 = cy - R * 0.85f, x1 = cx + R * 0.6f + o, y1 = cy + R * 0.85f;
      // The start point stays put and the end slides towards (x1, y1), so the slash is drawn out
      // from top left to bottom right. At t = 0 both ends coincide and a dot is left.
      const float xe = x0 + (x1 - x0) * grow, ye = y0 + (y1 - y0) * grow;
      L.fill(capsule(x0, y0, xe, ye, R * 0.09f), k % 2 ? c2 : c1);
    }
  } else if (type == "bite") {
    // The jaws are shut from t = 0.4 on.
    const float close = std::min(1.0f, t * 2.5f);
    // s2 is the side: -1 for the upper row of teeth, 1 for the lower. It flips both the offset and
    // the direction of the tips.
    for (int s2 = -1; s2 <= 1; s2 += 2) {
      const float off = (1 - close) * R * 0.45f * s2;
      for (int k = 0; k < 3; ++k) {
        const float x = cx - R * 0.5f + k * R * 0.5f;
        // The tooth's base lies 0.55R outside its tip, so the tip ends up at cy + off. As off
        // shrinks from 0.45R to 0, the tips of both rows meet on the centre line.
        const float by = cy + off + s2 * R * 0.55f;
        L.fill(poly({{x - R * 0.18f, by}, {x + R * 0.18f, by}, {x, by - s2 * R * 0.55f}}), c1);
      }
    }
  } else if (type == "smoke") {
    for (int k = 0; k < 6; ++k) {
      // Six puffs 60 degrees apart, turning by one radian over the strip while they drift from
      // 0.15R to 0.65R out, swell and rise by 3 pixels.
      const float a = k * kPi / 3 + t;
      const float d = R * (0.15f + 0.5f * t);
      L.fill(circle(cx + std::cos(a) * d, cy + std::sin(a) * d - t * 3, R * (0.3f + 0.25f * t)), mix(c1, c2, k / 6.0f));
    }
  } else if (type == "shards") {
    for (int k = 0; k < 6; ++k) {
      const float a = k * kPi / 3 + 0.4f;
      const float d = R * (0.1f + 0.75f * t);
      // The shard is defined in small units with its tip along +x; the transform places, scales
      // and turns it. It starts out pointing away from the centre and tumbles by 4 radians as it
      // flies.
      const Xform x{cx + std::cos(a) * d, cy + std::sin(a) * d, R * 0.5f, a + t * 4};
      L.fill(poly({{-0.3f, 0.1f}, {0.35f, 0}, {-0.3f, -0.12f}}), k % 2 ? c1 : c2, x);
    }
  } else if (type == "pierce") {
    // The tip starts at cx - 0.6R and stops at cx + 0.8R once t reaches 0.625, while the tail
    // stays at the left edge.
    const float len = R * (0.4f + 1.4f * std::min(1.0f, t * 1.6f));
    L.fill(poly({{cx - R, cy - 1.5f}, {cx - R + len, cy}, {cx - R, cy + 1.5f}}), c1);
    L.fill(ring(cx, cy, R * 0.5f * t, R * 0.5f * t + 1.5f), c2);
  } else {
    // star burst: "star", "slam", "magic", "fire", "shadow", "poison"
    const int rays = type == "slam" ? 8 : 10;
    // The burst opens from 0.35R to the full R by t = 0.625. Unknown types land in this branch too
    // and get the plain ten-ray star.
    const float rr = R * (0.35f + 0.65f * std::min(1.0f, t * 1.6f));
    std::vector<Pt> p;
    // Two points per ray: even k lies on the outer radius, odd k at 0.45 of it. Ten rays give 20
    // points, 18 degrees apart, and the shared t term turns the whole star.
    for (int k = 0; k < rays * 2; ++k) {
      const float a = k * kPi / rays + t * (type == "magic" ? 2.0f : 0.6f);
      const float r = k % 2 ? rr * 0.45f : rr;
      p.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    L.fill(poly(p), c2);
    L.fill(circle(cx, cy, rr * 0.42f), c1);
    if (type == "slam") L.fill(ring(cx, cy, rr * 0.9f, rr), c1);
    // Adds five dots near the ray tips that rise by up to 4 pixels. The braces of the loop belong
    // to this condition alone.
    if (type == "fire" || type == "poison" || type == "shadow")
      for (int k = 0; k < 5; ++k) {
        const float a = k * 1.3f;
        L.fill(circle(cx + std::cos(a) * rr * 0.8f, cy + std::sin(a) * rr * 0.8f - t * 4, R * 0.12f), c1);
      }
  }
  L.outline(kInk);
  // The fade is applied to the finished layer, so fill and outline vanish together.
  c.draw(L, 0, 0, fade);
  return c;
}

Canvas paint_projectile_frame(const json& s, int i, int n) {
  const int w = s.value("width", 32), h = s.value("height", 32);
  const json& art = s["art"];
  const std::string type = jstr(art, "type", "orb");
  // Projectile frames loop, so t stops short of 1, as in the action icons.
  const float t = static_cast<float>(i) / n;
  const Color c1 = jcol(art, "c1", "#ffffff"), c2 = jcol(art, "c2", "#ff9f1a");
  const float cx = w / 2.0f, cy = h / 2.0f;
  Canvas c(w, h), L(w, h);
  if (type == "spike") {
    // Shifts every part of the spike by the same amount, at most 0.6 pixels up or down. The x
    // positions are fixed pixels from 2 to 29, with the point facing right.
    const float wob = std::sin(t * 2 * kPi) * 0.6f;
    L.fill(poly({{3, cy - 2.5f + wob}, {22, cy - 2.0f + wob}, {29, cy + wob}, {22, cy + 2.0f + wob}, {3, cy + 2.5f + wob}}), c1);
    L.fill(rect(3, cy - 0.6f + wob, 21, cy + 0.6f + wob), shade(c1, 0.7f));
    L.fill(poly({{2, cy - 4 + wob}, {6, cy + wob}, {2, cy + 4 + wob}}), c2);
  } else if (type == "knife") {
    // The knife is drawn in units of 14 pixels around its centre, so blade and handle share one
    // transform and turn as one piece. The tip is 0.6 * 14 = 8.4 pixels out, the handle's end 9.8.
    // It makes one turn per strip.
    const Xform x{cx, cy, 14, t * 2 * kPi};
    L.fill(poly({{-0.5f, -0.09f}, {0.25f, -0.12f}, {0.6f, 0}, {0.25f, 0.12f}, {-0.5f, 0.09f}}), c1, x);
    L.fill(rect(-0.7f, -0.16f, -0.45f, 0.16f), c2, x);
  } else {
    // glowing bolt with a trail of sparks
    const float r = 4.6f + 0.8f * std::sin(t * 2 * kPi);
    L.fill(circle(cx, cy, r + 3), with_alpha(c2, 0.35f));
    L.fill(circle(cx, cy, r), c2);
    L.fill(circle(cx - 1, cy - 1, r * 0.5f), c1);
    for (int k = 0; k < 3; ++k) {
      // A step of 2.1 radians is close to a third of a circle, so the three sparks are spread
      // nearly evenly. They go round once per strip.
      const float a = t * 2 * kPi + k * 2.1f;
      L.fill(circle(cx + std::cos(a) * (r + 2.5f), cy + std::sin(a) * (r + 2.5f), 1.2f), c1);
    }
  }
  L.outline(kInk);
  c.draw(L, 0, 0);
  return c;
}

Canvas paint_button(const json& s) {
  const int w = s.value("width", 144), h = s.value("height", 52);
  const json& art = s["art"];
  Canvas c(w, h);
  const std::string style = jstr(art, "style", "plain");
  // Defaults for "plain", kept as well when the style is unknown.
  Color trim = kTrim, face = kPanel;
  if (style == "selected") {
    trim = rgb("#ffe27a");
    face = rgb("#221d36");
  } else if (style == "green") {
    trim = rgb("#6fcf6a");
    face = rgb("#0c150f");
  } else if (style == "red") {
    trim = rgb("#e06a5a");
    face = rgb("#2b1717");
  }
  // Low buttons get a smaller corner radius: a height of 24 gives 8, while the default 52 is
  // capped at 10.
  panel(c, 0, 0, static_cast<float>(w), static_cast<float>(h), std::min(10.0f, h / 3.0f), face, trim);
  // A translucent ring 3 pixels wide, starting at 4 where the panel's face begins, so it glows
  // inside the bevel without covering it.
  if (style == "selected") c.fill(minus(rrect(4, 4, w - 4.0f, h - 4.0f, 7), rrect(7, 7, w - 7.0f, h - 7.0f, 5)), rgb("#ffe27a", 0.45f));
  const std::string sym = jstr(art, "symbol");
  // The caption and its size are read from the entry itself, whereas the symbol, style and colours
  // come from "art".
  const std::string cap = jstr(s, "caption");
  float tx = w / 2.0f;
  // Stacking needs a symbol; a button with a caption alone falls through to the centred text at
  // the end, whatever its layout says.
  if (!sym.empty() && jstr(art, "layout") == "stack") {
    // symbol above, caption below
    Canvas L(w, h);
    const float sz = h * 0.5f;
    symbol(L, sym, {w / 2.0f, h * 0.38f, sz, 0}, jcol(art, "c1", "#f3d68a"), jcol(art, "c2", "#8a5a32"));
    L.outline(kInk);
    c.draw(L, 0, 0);
    if (!cap.empty())
      text(c, cap, w / 2.0f, h * 0.78f, s.value("caption_size", 12), true, jcol(art, "caption_col", "#f3d68a"), Align::center,
           kInk);
    return c;
  }
  if (!sym.empty()) {
    Canvas L(w, h);
    const float sz = h * 0.62f;
    // Without a caption the symbol is centred; with one it moves to the left, 10 pixels from the
    // edge.
    const float sx = cap.empty() ? w / 2.0f : 10 + sz / 2;
    symbol(L, sym, {sx, h / 2.0f, sz, 0}, jcol(art, "c1", "#f3d68a"), jcol(art, "c2", "#8a5a32"));
    L.outline(kInk);
    c.draw(L, 0, 0);
    // Centres the caption between the symbol's right edge and a 6 pixel right margin. For 144 by
    // 52, sz is 32.24 and sx 26.12, so tx is (42.24 + 138) / 2, about 90.
    tx = (sx + sz / 2 + w - 6) / 2;
  }
  if (!cap.empty())
    text(c, cap, tx, h / 2.0f, s.value("caption_size", 15), true, jcol(art, "caption_col", "#f3d68a"), Align::center, kInk);
  return c;
}

Canvas paint_pad_button(const json& s) {
  const int w = s.value("width", 64), h = s.value("height", 64);
  const json& art = s["art"];
  const std::string dir = jstr(art, "dir", "center");
  Canvas c(w, h);
  // The centre button is a round stack of discs and returns early; the panel and arrow below serve
  // the directions.
  if (dir == "center") {
    c.fill(circle(w / 2.0f, h / 2.0f, w / 2.0f - 1), kInk);
    c.fill(circle(w / 2.0f, h / 2.0f, w / 2.0f - 2), kTrim);
    // Smaller than the trim disc and moved up by 1 pixel, so after the ink disc covers the middle,
    // the bright band is wider at the top and the plain trim wider at the bottom, as if lit from
    // above.
    c.fill(circle(w / 2.0f, h / 2.0f - 1, w / 2.0f - 4), kTrimHi);
    c.fill(circle(w / 2.0f, h / 2.0f, w / 2.0f - 6), kInk);
    c.fill_grad(circle(w / 2.0f, h / 2.0f, w / 2.0f - 7), rgb("#4a5a8c"), rgb("#1c2040"));
    c.fill(ellipse(w / 2.0f - 7, h / 2.0f - 9, 8, 5), rgb("#ffffff", 0.22f));
    c.fill(ring(w / 2.0f, h / 2.0f, 9, 11), rgb("#c9d6ff", 0.45f));
    return c;
  }
  panel(c, 0, 0, static_cast<float>(w), static_cast<float>(h), 12, kPanelHi, kTrim);
  // The arrow below is drawn pointing up, so "up" needs no case and unknown directions also point
  // up. With y growing downwards a positive angle turns clockwise, which is why right is plus a
  // quarter turn.
  float rot = 0;
  if (dir == "down") rot = kPi;
  if (dir == "left") rot = -kPi / 2;
  if (dir == "right") rot = kPi / 2;
  Canvas L(w, h);
  const Xform xf{w / 2.0f, h / 2.0f, w * 0.52f, rot};
  L.fill(poly({{0, -0.42f}, {0.4f, 0.02f}, {0.16f, 0.02f}, {0.16f, 0.36f}, {-0.16f, 0.36f}, {-0.16f, 0.02f}, {-0.4f, 0.02f}}),
         kTrimHi, xf);
  // A smaller, brighter arrow inside the first. Sharing xf keeps both aligned in every direction.
  L.fill(poly({{0, -0.3f}, {0.26f, -0.02f}, {0.08f, -0.02f}, {0.08f, 0.3f}, {-0.08f, 0.3f}, {-0.08f, -0.02f}, {-0.26f, -0.02f}}),
         shade(kTrimHi, 1.3f), xf);
  L.outline(kInk);
  c.draw(L, 0, 0);
  return c;
}

Canvas paint_overlay(const json& s) {
  const int w = s.value("width", 48), h = s.value("height", 48);
  const json& art = s["art"];
  Canvas c(w, h);
  const float r = jnum(art, "radius", 6), a = jnum(art, "alpha", 0.5f);
  const Color col = jcol(art, "color", "#202020");
  c.fill(rrect(0, 0, static_cast<float>(w), static_cast<float>(h), r), with_alpha(col, a));
  // The glow is a 3 pixel border laid over the translucent fill with 0.35 more alpha, capped at 1.
  // At the default 0.5 it is drawn with 0.85.
  if (jbool(art, "glow")) {
    c.fill(minus(rrect(0, 0, static_cast<float>(w), static_cast<float>(h), r), rrect(3, 3, w - 3.0f, h - 3.0f, std::max(0.f, r - 3))),
           with_alpha(col, std::min(1.0f, a + 0.35f)));
  }
  return c;
}

Canvas paint_panel(const json& s) {
  const int w = s.value("width", 316), h = s.value("height", 200);
  const json& art = s["art"];
  Canvas c(w, h);
  panel(c, 0, 0, static_cast<float>(w), static_cast<float>(h), 10, kPanel, kTrim, jnum(art, "alpha", 0.94f));
  // corner studs
  for (float x : {7.0f, w - 7.0f})
    for (float y : {7.0f, h - 7.0f}) {
      // Ink first, then a smaller bright disc, leaving a 1 pixel dark rim. The studs are centred 7
      // pixels in from both edges at each corner.
      c.fill(circle(x, y, 3.2f), kInk);
      c.fill(circle(x, y, 2.2f), kTrimHi);
    }
  if (jbool(art, "title_band")) c.fill(rect(14, 32, w - 14.0f, 33.5f), with_alpha(kTrim, 0.7f));
  return c;
}

// The screen frame: solid everywhere but the map view.
Canvas paint_screen_frame(const json& s) {
  const int w = s.value("width", 360), h = s.value("height", 640);
  const json& art = s["art"];
  // The view rectangle in pixels. The trim, corner studs and final cut all derive from it, so
  // changing it moves them together.
  const int vx = art.value("view_x", 19), vy = art.value("view_y", 16), vw = art.value("view_w", 322), vh = art.value("view_h", 336);
  Canvas c(w, h);
  // stone background with a faint block pattern
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Blocks are 24 by 16 pixels and odd rows are shifted by half a block, like brickwork.
      const int row = y / 16;
      const int bx = (x + (row % 2) * 12) / 24;
      // The first term is the same for all pixels of one block and gives it a tone of its own; the
      // second varies per pixel and adds grain.
      const float n = hash01(bx, row, 7) * 0.06f + hash01(x, y, 3) * 0.03f;
      Color base = mix(rgb("#2e2a3e"), rgb("#1a1724"), static_cast<float>(y) / h);
      base = shade(base, 0.95f + n * 2);
      // Darkens the first row and column of each block as a joint. At x = 12, y = 16 the row is 1,
      // and (12 + 12) % 24 = 0 marks a vertical joint there.
      if (y % 16 == 0 || (x + (row % 2) * 12) % 24 == 0) base = shade(base, 0.78f);
      c.set(x, y, base);
    }
  // gold trim around the view
  c.fill(rect(vx - 5.0f, vy - 5.0f, vx + vw + 5.0f, vy + vh + 5.0f), kInk);
  c.fill(rect(vx - 4.0f, vy - 4.0f, vx + vw + 4.0f, vy + vh + 4.0f), kTrimDk);
  c.fill(rect(vx - 3.0f, vy - 3.0f, vx + vw + 3.0f, vy + vh + 3.0f), kTrim);
  c.fill(rect(vx - 1.0f, vy - 1.0f, vx + vw + 1.0f, vy + vh + 1.0f), kInk);
  for (float x : {vx - 3.0f, vx + vw + 3.0f})
    for (float y : {vy - 3.0f, vy + vh + 3.0f}) {
      // The studs sit 3 pixels outside the view's corners with radius 5, so they reach into it;
      // the final cut trims that part.
      c.fill(circle(x, y, 5), kInk);
      c.fill(circle(x, y, 4), kTrimHi);
    }
  // the pad area: a recessed plate with a socket under every button
  const float py0 = static_cast<float>(art.value("pad_top", 362));
  // The plate runs from "pad_top" to 8 pixels above the bottom edge. By default the trim ends at
  // 16 + 336 + 5 = 357, leaving 5 pixels before the plate at 362.
  c.fill(rrect(8, py0, w - 8.0f, h - 8.0f, 12), kInk);
  c.fill(rrect(9, py0 + 1, w - 9.0f, h - 9.0f, 11), kTrimDk);
  c.fill_grad(rrect(11, py0 + 3, w - 11.0f, h - 11.0f, 9), rgb("#27233a"), rgb("#15131f"));
  if (art.contains("sockets"))
    for (auto& r : art["sockets"]) {
      // A socket is an array of x, y, width and height, in that order.
      const float x0 = r[0].get<float>(), y0 = r[1].get<float>(), x1 = x0 + r[2].get<float>(), y1 = y0 + r[3].get<float>();
      c.fill(rrect(x0 - 4, y0 - 4, x1 + 4, y1 + 4, 14), rgb("#0c0b12"));
      // Starts 2 pixels lower than the dark shape beneath it, which leaves a shadow along the
      // upper edge and makes the socket look sunken.
      c.fill(rrect(x0 - 3, y0 - 2, x1 + 3, y1 + 4, 13), rgb("#3a3550", 0.6f));
    }
  // the map view stays open
  c.clear_rect(vx, vy, vx + vw - 1, vy + vh - 1);
  return c;
}

// Greedy word wrap. Reading with >> splits on any whitespace, so line breaks and repeated spaces
// in the source collapse into single spaces. Blank text gives no lines.
std::vector<std::string> wrap(const std::string& s, int width, int size, bool bold) {
  std::vector<std::string> lines;
  std::istringstream in(s);
  std::string word, cur;
  while (in >> word) {
    const std::string next = cur.empty() ? word : cur + " " + word;
    // The check for an empty cur keeps a first word that is too wide from pushing a blank line.
    // Such a word is not split; it gets its own line and overruns the width.
    if (!cur.empty() && text_width(next, size, bold) > width) {
      lines.push_back(cur);
      cur = word;
    } else {
      cur = next;
    }
  }
  // The loop stores a line only when the next word overflows it, so the last one is still pending
  // here.
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

// Wraps and draws with the same size and weight, so the measured widths hold. The position y is
// that of the first line and each further one is gap pixels lower; nothing limits the height.
void paragraph(Canvas& c, const std::string& s, float x, float y, int width, int size, int gap, Color col, bool bold = false) {
  float ty = y;
  for (auto& line : wrap(s, width, size, bold)) {
    text(c, line, x, ty, size, bold, col);
    ty += gap;
  }
}

void parchment(Canvas& c, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float n = hash01(x / 3, y / 3, 11) * 0.05f + hash01(x, y, 12) * 0.03f;
      // Distance to the nearest edge in units of 40 pixels. A pixel 20 from the edge gets 0.5, an
      // even mix of dark and light; from 40 inwards the cap below gives the full light colour.
      const float ex = std::min({x, y, w - 1 - x, h - 1 - y}) / 40.0f;
      Color p = mix(kParchDk, kParch, std::min(1.0f, ex));
      c.set(x, y, shade(p, 0.96f + n));
    }
}

Canvas paint_fullscreen(const json& s) {
  const int w = s.value("width", 360), h = s.value("height", 640);
  const json& art = s["art"];
  const std::string type = jstr(art, "type");
  Canvas c(w, h);
  // An unknown or missing type matches no branch and returns the canvas as it was created.
  if (type == "journal_back") {
    parchment(c, w, h);
    c.fill(minus(rrect(10, 10, w - 10.0f, h - 10.0f, 8), rrect(14, 14, w - 14.0f, h - 14.0f, 6)), rgb("#7a5a2e"));
    c.fill(minus(rrect(18, 18, w - 18.0f, h - 18.0f, 5), rrect(19.5f, 19.5f, w - 19.5f, h - 19.5f, 4)), rgb("#9a7a46"));
    text(c, "TAP TO CLOSE", w / 2.0f, h - 34.0f, 11, true, rgb("#7a3b1e"));
  } else if (type == "journal_page") {
    // A page paints its text and one dividing line but no parchment; that belongs to
    // "journal_back".
    const Color ink = rgb("#3a2614");
    text(c, jstr(art, "chapter"), w / 2.0f, 58, 14, true, rgb("#7a3b1e"));
    text(c, jstr(art, "title"), w / 2.0f, 100, 20, true, ink);
    c.fill(rect(70, 134, w - 70.0f, 135.5f), rgb("#7a5a2e"));
    paragraph(c, jstr(art, "text"), w / 2.0f, 170, 290, 15, 22, ink);
  } else if (type == "credits" || type == "game_over") {
    c.fill_grad(rect(0, 0, static_cast<float>(w), static_cast<float>(h)), rgb("#221d33"), rgb("#0c0a12"));
    // Scatters 70 stars over the top 60 percent. The second argument differs for x, y and size so
    // that the three do not move in step.
    for (int i = 0; i < 70; ++i) {
      const float x = hash01(i, 1, 5) * w, y = hash01(i, 2, 5) * h * 0.6f;
      c.fill(circle(x, y, 0.6f + hash01(i, 3, 5)), rgb("#ffffff", 0.5f));
    }
    // hills
    std::vector<Pt> hill = {{0, static_cast<float>(h)}};
    // Traces the skyline from left to right between the two bottom corners, which close the
    // polygon. With steps of 20 the last point meets the right edge when the width is a multiple
    // of 20, as 360 is.
    for (int x = 0; x <= w; x += 20) hill.push_back({static_cast<float>(x), h - 120 - 30 * std::sin(x * 0.02f) - 14 * std::sin(x * 0.07f)});
    hill.push_back({static_cast<float>(w), static_cast<float>(h)});
    c.fill(poly(hill), rgb("#120f1c"));
    float y = 70;
    // The "lines" array is required for both types. Each line's gap is added after it is drawn, so
    // it sets the space below that line; with the default 28 the second line is at 98.
    for (auto& line : art["lines"]) {
      const int size = line.value("size", 15);
      text(c, line.value("text", ""), w / 2.0f, y, size, line.value("bold", false), rgb(line.value("color", "#e8e0ff")),
           Align::center, kInk);
      y += line.value("gap", 28);
    }
    if (type == "game_over") {
      Canvas L(w, h);
      symbol(L, "skull", {w / 2.0f, 300, 120, 0}, rgb("#ece3cf"), rgb("#000000"));
      L.outline(kInk);
      c.draw(L, 0, 0);
    }
  }
  return c;
}

Canvas paint_map_object_frame(const json& s, int i, int n) {
  const int w = s.value("width", 32), h = s.value("height", 32);
  const json& art = s["art"];
  const std::string type = jstr(art, "type");
  Canvas c(w, h), L(w, h);
  const Color wood = rgb("#8a5a32"), iron = rgb("#6d7480"), gold = rgb("#f2c14e");
  // Used by the "fire" type alone; the other objects look the same in each frame. The shapes below
  // use fixed coordinates for a 32 by 32 canvas.
  const float t = n > 0 ? static_cast<float>(i) / n : 0;
  if (type == "chest" || type == "chest2") {
    // The two chests differ in body and band colour; the shape and the gold lock are shared.
    const Color body = type == "chest" ? wood : rgb("#5a4636");
    L.fill(rrect(3, 13, 29, 28, 2), body);
    L.fill(rrect(3, 7, 29, 15, 5), shade(body, 1.15f));
    L.fill(rect(3, 14, 29, 16), type == "chest" ? gold : iron);
    L.fill(rect(7, 7, 9, 28), type == "chest" ? gold : iron);
    L.fill(rect(23, 7, 25, 28), type == "chest" ? gold : iron);
    L.fill(rrect(14, 13, 18, 19, 1), gold);
    L.fill(rect(15.5f, 15.5f, 16.5f, 18), kInk);
  } else if (type == "gate") {
    L.fill(rect(1, 2, 31, 5), iron);
    L.fill(rect(1, 27, 31, 30), iron);
    for (int k = 0; k < 5; ++k) L.fill(rect(3 + k * 6.2f, 3, 5.2f + k * 6.2f, 29), shade(iron, 1.2f));
    for (int k = 0; k < 5; ++k) L.fill(poly({{2.6f + k * 6.2f, 3}, {4.1f + k * 6.2f, 0.5f}, {5.6f + k * 6.2f, 3}}), shade(iron, 1.2f));
    L.fill(rect(1, 15, 31, 17), iron);
  } else if (type == "lever_up" || type == "lever_down") {
    L.fill(rrect(8, 20, 24, 28, 2), rgb("#5b5f6b"));
    // The angle is measured from straight up, in radians. With -0.5 the knob is near (9.3, 10.7),
    // leaning left; 0.5 mirrors it to the right.
    const float a = type == "lever_up" ? -0.5f : 0.5f;
    L.fill(capsule(16, 23, 16 + std::sin(a) * 14, 23 - std::cos(a) * 14, 1.5f), wood);
    L.fill(circle(16 + std::sin(a) * 14, 23 - std::cos(a) * 14, 2.8f), rgb("#c0392b"));
    L.fill(circle(16, 23, 2.2f), iron);
  } else if (type == "locked_entrance") {
    L.fill(rect(1, 1, 31, 31), rgb("#6b6470"));
    // The door shapes run on to y = 40, past the canvas, so their lower rounded corners are cut
    // off and the arch shows only at the top.
    L.fill(rrect(5, 5, 27, 40, 10), rgb("#2a2430"));
    L.fill(rrect(7, 7, 25, 40, 8), wood);
    for (int k = 0; k < 3; ++k) L.fill(rect(12 + k * 4.f, 8, 12.8f + k * 4.f, 31), shade(wood, 0.75f));
    Canvas P(w, h);
    symbol(P, "padlock", {16, 20, 13, 0}, gold, iron);
    L.draw(P, 0, 0);
  } else if (type == "crystals_off" || type == "crystals_green") {
    const bool on = type == "crystals_green";
    const Color cc = on ? rgb("#4cff7a") : rgb("#7b8a80");
    if (on) L.fill(circle(16, 18, 14), rgb("#4cff7a", 0.25f));
    L.fill(ellipse(16, 28, 12, 3), rgb("#4a4550"));
    symbol(L, "crystal", {16, 16, 28, 0}, cc, cc);
  } else if (type == "sign") {
    L.fill(rect(14.5f, 12, 17.5f, 30), wood);
    L.fill(rrect(3, 5, 29, 16, 2), shade(wood, 1.2f));
    L.fill(rect(6, 9, 22, 10), rgb("#4a2f18"));
    L.fill(rect(6, 12, 18, 13), rgb("#4a2f18"));
  } else if (type == "statue") {
    L.fill(rect(6, 25, 26, 31), rgb("#55505c"));
    // The statue reuses the figure painter with a description built here in stone colours, in
    // place of one from the table.
    json fig = {{"body", "humanoid"}, {"head", "horned"}, {"main", "#6e6878"}, {"accent", "#57525f"}, {"skin", "#7c7686"},
                {"eye", "#ff3030"},   {"hairstyle", "bald"}, {"robe", true}, {"weapon", "staff"}};
    // At scale 0.8 the 32 unit figure is 25.6 pixels high, so from y = -1 it ends at 24.6, right
    // on top of the plinth at 25.
    figure(L, fig, {4, -1, 0.8f, 0});
  } else if (type == "fire") {
    L.fill(capsule(7, 27, 25, 24, 2.2f), wood);
    L.fill(capsule(7, 24, 25, 27, 2.2f), shade(wood, 0.8f));
    // Swings between -1 and 1 once per strip. It moves the flame tips while the base points at y =
    // 25 stay fixed, so the fire flickers but stays on the logs.
    const float f = std::sin(t * 2 * kPi);
    Canvas F(w, h);
    F.fill(poly({{8, 25}, {10 + f, 14}, {13, 18}, {16 - f, 6 + f * 1.5f}, {19, 17}, {22 + f, 12}, {24, 25}}), rgb("#ff7a1a"));
    F.fill(poly({{12, 25}, {14, 17 - f}, {16, 20}, {18 + f, 15}, {20, 25}}), rgb("#ffd84a"));
    L.draw(F, 0, 0);
  } else if (type == "switch") {
    L.fill(rect(4, 4, 28, 28), rgb("#77706a"));
    L.fill(rect(6, 6, 26, 26), rgb("#8e867e"));
    L.fill(ring(16, 16, 5, 7), rgb("#4a9a8a"));
    L.fill(capsule(16, 9, 16, 23, 0.8f), rgb("#4a9a8a"));
  } else if (type == "wall_trap") {
    L.fill(rect(0, 0, 32, 32), rgb("#5b5560"));
    L.fill(rect(0, 12, 6, 20), kInk);
    L.fill(rect(26, 12, 32, 20), kInk);
    L.fill(poly({{3, 14}, {9, 16}, {3, 18}}), rgb("#c8ced8"));
  }
  L.outline(kInk);
  c.draw(L, 0, 0);
  return c;
}

Canvas paint_hud_icon(const json& s) {
  const int w = s.value("width", 16), h = s.value("height", 16);
  const json& art = s["art"];
  Canvas c(w, h), L(w, h);
  symbol(L, jstr(art, "symbol", "heart"), {w / 2.0f, h / 2.0f, w * 0.95f, 0}, jcol(art, "c1", "#e0303a"), jcol(art, "c2", "#ffffff"));
  L.outline(kInk, false);
  c.draw(L, 0, 0);
  return c;
}

Canvas paint_centre_icon(const json& s) {
  const int w = s.value("width", 32), h = s.value("height", 32);
  const json& art = s["art"];
  Canvas c(w, h), L(w, h);
  const std::string sym = jstr(art, "symbol", "qmark");
  // The question mark is drawn as text on a gold disc and returns early, so it skips the symbol
  // layer and its outline.
  if (sym == "qmark") {
    c.fill(circle(w / 2.0f, h / 2.0f, w / 2.0f - 1), kInk);
    c.fill(circle(w / 2.0f, h / 2.0f, w / 2.0f - 2), rgb("#f2c14e"));
    text(c, "?", w / 2.0f, h / 2.0f, static_cast<int>(h * 0.72f), true, kInk);
    return c;
  }
  symbol(L, sym, {w / 2.0f, h / 2.0f, w * jnum(art, "fill", 0.9f), 0}, jcol(art, "c1", "#f3d68a"), jcol(art, "c2", "#8a5a32"));
  L.outline(kInk);
  c.draw(L, 0, 0);
  return c;
}

Canvas paint_slot_frame(const json& s, int i, int n) {
  const int w = s.value("width", 48), h = s.value("height", 48);
  const float W = static_cast<float>(w), H = static_cast<float>(h);
  const json& art = s["art"];
  const std::string type = jstr(art, "type");
  Canvas c(w, h);
  // Used by "action_back" alone, whose arcs turn; the other types give the same picture in each
  // frame.
  const float t = n > 0 ? static_cast<float>(i) / n : 0;
  if (type == "empty_slot") {
    well(c, 2, 2, W - 2, H - 2, 3);
    c.fill(rrect(4, 4, W - 4, H - 4, 2), rgb("#1a1826"));
  } else if (type == "belt_slot" || type == "skill_empty") {
    c.fill(rrect(0, 0, W, H, 6), kInk);
    c.fill(rrect(1, 1, W - 1, H - 1, 5), kTrimDk);
    c.fill_grad(rrect(3, 3, W - 3, H - 3, 4), rgb("#121019"), rgb("#23202f"));
    if (type == "belt_slot") c.fill(minus(rrect(7, 7, W - 7, H - 7, 3), rrect(8, 8, W - 8, H - 8, 2)), rgb("#4a4560", 0.8f));
    else c.fill(ring(W / 2, H / 2, 9, 10.5f), rgb("#4a4560", 0.8f));
  } else if (type == "skill_frame") {
    const Color k = jcol(art, "color", "#ffffff");
    // Cutting the middle out with minus() leaves it unpainted, so the frame can lie over an icon.
    // The coloured ring then covers 1 to 4 of this 5 pixel band and leaves a line of ink on both
    // sides.
    c.fill(minus(rrect(0, 0, W, H, 7), rrect(5, 5, W - 5, H - 5, 4)), kInk);
    c.fill(minus(rrect(1, 1, W - 1, H - 1, 6), rrect(4, 4, W - 4, H - 4, 4)), k);
    c.fill(minus(rrect(1, 1, W - 1, 2.5f, 6), rrect(4, 4, W - 4, H - 4, 4)), shade(k, 1.4f));
  } else if (type == "belt_effect_frame") {
    c.fill(minus(rrect(0, 0, W, H, 6), rrect(4, 4, W - 4, H - 4, 4)), kInk);
    c.fill(minus(rrect(1, 1, W - 1, H - 1, 5), rrect(3, 3, W - 3, H - 3, 4)), rgb("#7fd3ff"));
    c.fill(circle(W / 2, H / 2, 10), rgb("#ffffff", 0.7f));
  } else if (type == "icon_back") {
    c.fill(circle(W / 2, H / 2, W / 2 - 1), kInk);
    c.fill(circle(W / 2, H / 2, W / 2 - 2), kTrim);
    c.fill_grad(circle(W / 2, H / 2, W / 2 - 4), rgb("#3a3452"), rgb("#1a1726"));
  } else if (type == "action_back") {
    c.fill(circle(W / 2, H / 2, W / 2 - 1), kInk);
    c.fill(circle(W / 2, H / 2, W / 2 - 2), rgb("#2b1e2e"));
    for (int k = 0; k < 6; ++k) {
      // Six arcs, each 0.6 radians long and starting about 1.05 apart, so gaps of roughly 0.45
      // remain. The ring makes one full turn over the strip.
      const float a0 = t * 2 * kPi + k * kPi / 3;
      c.fill(arc(W / 2, H / 2, W / 2 - 4, W / 2 - 2, a0, a0 + 0.6f), rgb("#ff6a5a"));
    }
  } else if (type == "player_frame") {
    panel(c, 0, 0, W, H, 8, rgb("#2b3a4a"), kTrim);
    c.fill(ellipse(W / 2, H - 10, 12, 3), rgb("#000000", 0.35f));
  } else if (type == "jentry_open" || type == "jentry_locked") {
    const bool open = type == "jentry_open";
    c.fill(rrect(0, 0, W, H, 10), kInk);
    c.fill(rrect(1, 1, W - 1, H - 1, 9), open ? kTrim : rgb("#6b6775"));
    c.fill_grad(rrect(4, 4, W - 4, H - 4, 7), open ? rgb("#f3e6c4") : rgb("#4a4654"), open ? rgb("#c9ad78") : rgb("#2c2a34"));
    if (!open) {
      Canvas L(w, h);
      symbol(L, "padlock", {W / 2, H / 2, W * 0.55f, 0}, rgb("#9aa0aa"), rgb("#c8ced8"));
      L.outline(kInk);
      c.draw(L, 0, 0);
    }
  } else if (type == "list_row" || type == "list_row_sel") {
    const bool sel = type == "list_row_sel";
    c.fill(rrect(0, 0, W, H, 6), kInk);
    c.fill(rrect(1, 1, W - 1, H - 1, 5), sel ? rgb("#fff0a0") : kParchDk);
    c.fill_grad(rrect(3, 3, W - 3, H - 3, 4), sel ? rgb("#fff4c8") : kParch, sel ? rgb("#f2c14e") : rgb("#d8c08e"));
  } else if (type == "box_small") {
    c.fill(rrect(0, 0, W, H, 6), kInk);
    c.fill(rrect(1, 1, W - 1, H - 1, 5), kTrimDk);
    c.fill_grad(rrect(3, 3, W - 3, H - 3, 4), rgb("#2a2640"), rgb("#14121e"));
  } else if (type == "box_select") {
    c.fill(minus(rrect(0, 0, W, H, 6), rrect(4, 4, W - 4, H - 4, 3)), rgb("#6fff7a"));
    c.fill(minus(rrect(4, 4, W - 4, H - 4, 3), rrect(5, 5, W - 5, H - 5, 2)), kInk);
    c.fill(rrect(4, 4, W - 4, H - 4, 3), rgb("#6fff7a", 0.12f));
  } else if (type == "banner") {
    // The points at 10 and W - 10 on the middle line notch both ends inwards, giving the banner
    // its swallowtail shape.
    c.fill(poly({{0, 2}, {W, 2}, {W - 10, H / 2}, {W, H - 2}, {0, H - 2}, {10, H / 2}}), rgb("#000000", 0.6f));
    c.fill(rect(12, 3, W - 12, 4), with_alpha(kTrim, 0.8f));
    c.fill(rect(12, H - 4, W - 12, H - 3), with_alpha(kTrim, 0.8f));
  } else if (type == "chest_frame" || type == "abar_frame" || type == "eq_frame") {
    panel(c, 0, 0, W, H, 10, kPanel, kTrim);
    // Each well is an array of x, y and side length. This array is required for all three frame
    // types, while labels and holes may be left out.
    for (auto& wl : art["wells"]) {
      const float x = wl[0].get<float>(), y = wl[1].get<float>(), ws = wl[2].get<float>();
      well(c, x, y, x + ws, y + ws, 3);
    }
    for (auto& lb : art.value("labels", json::array()))
      text(c, lb[2].get<std::string>(), lb[0].get<float>(), lb[1].get<float>(), 11, true, kTrimHi, Align::center, kInk);
    // Holes come last because they cut through everything painted so far. Each is x, y and side
    // length, and the inclusive end makes a hole of 40 at x = 10 clear columns 10 to 49.
    for (auto& hl : art.value("holes", json::array())) {
      const int x = hl[0].get<int>(), y = hl[1].get<int>(), ws = hl[2].get<int>();
      c.clear_rect(x, y, x + ws - 1, y + ws - 1);
    }
  }
  return c;
}

}  // namespace

// Paints one table entry as a horizontal strip of frames, each w pixels wide. A "frames" value
// below 1 counts as 1, so there is at least one frame and the painters do not divide by zero.
Canvas paint_sprite(const std::string& name, const json& s) {
  const int w = s.value("width", 32), h = s.value("height", 32), frames = std::max(1, s.value("frames", 1));
  const std::string kind = s.value("kind", "");
  Canvas strip(w * frames, h);
  for (int i = 0; i < frames; ++i) {
    Canvas f;
    // Painters that take i and frames can vary over the strip; the others are called again for
    // each frame and repeat their picture. A new kind needs a branch here, since an unknown or
    // missing one throws with the sprite's name.
    if (kind == "figure") f = paint_figure(s);
    else if (kind == "journal_icon") f = paint_journal_icon(s);
    else if (kind == "item_icon") f = paint_symbol_icon(s, 0.92f);
    else if (kind == "skill_icon") f = paint_symbol_icon(s, 0.66f);
    else if (kind == "action_icon") f = paint_action_frame(s, i, frames);
    else if (kind == "hit_mark") f = paint_hit_frame(s, i, frames);
    else if (kind == "projectile") f = paint_projectile_frame(s, i, frames);
    else if (kind == "button") f = paint_button(s);
    else if (kind == "pad_button") f = paint_pad_button(s);
    else if (kind == "overlay") f = paint_overlay(s);
    else if (kind == "panel") f = paint_panel(s);
    else if (kind == "screen_frame") f = paint_screen_frame(s);
    else if (kind == "fullscreen") f = paint_fullscreen(s);
    else if (kind == "map_object") f = paint_map_object_frame(s, i, frames);
    else if (kind == "hud_icon") f = paint_hud_icon(s);
    else if (kind == "centre_icon") f = paint_centre_icon(s);
    else if (kind == "slot") f = paint_slot_frame(s, i, frames);
    else throw std::runtime_error("unknown sprite kind '" + kind + "' for " + name);
    // Frame i starts at x = i * w, so the third frame of a 32 pixel sprite begins at 64.
    strip.draw(f, i * w, 0);
  }
  return strip;
}

}  // namespace gen
