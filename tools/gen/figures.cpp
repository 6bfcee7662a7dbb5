// Figures: the hero, the townsfolk and every creature, as simple silhouettes
// on a 32-unit grid (feet near the bottom, facing the viewer or to the left).
#include <cmath>
#include <string>

#include "gen/art.hpp"

namespace gen {

namespace {

// A value of the wrong type counts as missing, so the default comes back instead of an exception.
std::string jstr(const nlohmann::json& j, const char* k, const char* def = "") {
  auto it = j.find(k);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string(def);
}
// Only a JSON true switches an option on; 1 or "true" reads as false.
bool jbool(const nlohmann::json& j, const char* k) {
  auto it = j.find(k);
  return it != j.end() && it->is_boolean() && it->get<bool>();
}

struct Look {
  Color main, accent, skin, eye, hair, metal;
};

Look look_of(const nlohmann::json& a) {
  // Filled by position: all members are Color, so a changed order here or in Look would compile
  // and silently swap colours.
  return {jcol(a, "main", "#7a6a58"), jcol(a, "accent", "#4a3b30"), jcol(a, "skin", "#e7b98f"),
          jcol(a, "eye", "#ff3b30"),  jcol(a, "hair", "#5a3a22"),   jcol(a, "metal", "#d7dde6")};
}

// (hx, hy) is the hand holding the weapon. Weapons extend mainly upwards from it, towards smaller
// y: with hy at 21.5 the spear tip lands at 2.5. Names without a branch, such as "none", draw
// nothing.
void weapon(Canvas& L, const std::string& w, const Xform& xf, float hx, float hy, const Look& k) {
  const Color metal = k.metal;
  if (w == "sword") {
    L.fill(capsule(hx, hy, hx + 3, hy - 12, 1.1f), metal, xf);
    L.fill(capsule(hx - 2.2f, hy - 1.5f, hx + 2.6f, hy + 0.2f, 0.9f), rgb("#8a5a32"), xf);
  } else if (w == "greatsword") {
    L.fill(capsule(hx, hy, hx + 3.5f, hy - 15, 1.5f), metal, xf);
    L.fill(capsule(hx - 3, hy - 1.5f, hx + 3.4f, hy + 0.5f, 1.0f), rgb("#8a5a32"), xf);
  } else if (w == "dagger") {
    L.fill(capsule(hx, hy, hx + 2, hy - 6, 0.9f), metal, xf);
  } else if (w == "daggers") {
    L.fill(capsule(hx, hy, hx + 2, hy - 6, 0.9f), metal, xf);
    // Second dagger mirrored about x = 16: a hand at 23.5 becomes 8.5, and hx + 2 becomes 30 - hx.
    // This relies on the figure being centred on 16.
    L.fill(capsule(32 - hx, hy, 30 - hx, hy - 6, 0.9f), metal, xf);
  } else if (w == "axe") {
    L.fill(capsule(hx, hy + 2, hx + 2, hy - 11, 0.8f), rgb("#8a5a32"), xf);
    L.fill(poly({{hx + 1.5f, hy - 11}, {hx + 7, hy - 13}, {hx + 7, hy - 6}, {hx + 1.8f, hy - 8}}), metal, xf);
  } else if (w == "spear") {
    L.fill(capsule(hx, hy + 5, hx + 1, hy - 14, 0.7f), rgb("#8a5a32"), xf);
    L.fill(poly({{hx - 0.8f, hy - 13}, {hx + 1.2f, hy - 19}, {hx + 2.8f, hy - 13}}), metal, xf);
  } else if (w == "staff") {
    L.fill(capsule(hx, hy + 6, hx + 1, hy - 12, 0.8f), rgb("#7a4e2a"), xf);
    L.fill(circle(hx + 1, hy - 13.5f, 2.4f), k.accent, xf);
    L.fill(circle(hx + 0.4f, hy - 14.2f, 0.9f), shade(k.accent, 1.7f), xf);
  } else if (w == "bow") {
    L.fill(arc(hx - 3, hy - 4, 6.2f, 7.6f, -1.2f, 1.2f), rgb("#8a5a32"), xf);
    L.fill(rect(hx - 0.2f, hy - 10.5f, hx + 0.3f, hy + 2.5f), rgb("#e8e0d0"), xf);
  } else if (w == "whip") {
    L.fill(arc(hx + 4, hy - 2, 4.0f, 5.0f, -2.6f, 0.6f), k.accent, xf);
  }
}

// Nothing here has depth: later fills cover earlier ones, so the order runs from cape, tail and
// wings through legs, torso, arms and head to shield and weapon. Moving a step changes what hides
// what. Parts are placed from the centre line cx, the torso half width tw and the head centre hy,
// so big and hunch carry through to whatever is built on them.
void humanoid(Canvas& L, const nlohmann::json& a, const Xform& xf, const Look& k) {
  const std::string head = jstr(a, "head", "human");
  const bool robe = jbool(a, "robe"), big = jbool(a, "big"), hunch = jbool(a, "hunch");
  const float tw = big ? 7.5f : 5.5f;  // half torso width
  // A hunch lowers the head by 2.5 and, further down, the top of the torso by 2, while hands and
  // feet stay where they are.
  const float hy = hunch ? 10.5f : 8.0f;  // head centre y
  const float cx = 16;
  // cape behind
  if (a.contains("cape")) {
    // The key's presence alone turns the cape on; its value just picks the colour. The hem is 2.5
    // wider than the torso on each side, so it shows behind the body.
    const Color cape = jcol(a, "cape", "#7a1f2b");
    L.fill(poly({{cx - tw + 0.5f, 12}, {cx + tw - 0.5f, 12}, {cx + tw + 2.5f, 28}, {cx - tw - 2.5f, 28}}), cape, xf);
  }
  // tails and wings behind
  if (head == "rat") L.fill(capsule(cx + 4, 24, cx + 11, 27, 0.9f), rgb("#d9a0a0"), xf);
  if (head == "lizard") L.fill(poly({{cx + 2, 22}, {cx + 4, 25}, {cx + 13, 30}, {cx + 5, 21}}), k.main, xf);
  if (jbool(a, "wings")) {
    const Color wc = jcol(a, "wing", "#4a1030");
    L.fill(poly({{cx - 3, 13}, {cx - 15, 5}, {cx - 13, 12}, {cx - 15, 18}, {cx - 5, 19}}), wc, xf);
    L.fill(poly({{cx + 3, 13}, {cx + 15, 5}, {cx + 13, 12}, {cx + 15, 18}, {cx + 5, 19}}), wc, xf);
  }
  // legs or robe
  if (robe) {
    L.fill(poly({{cx - tw, 13}, {cx + tw, 13}, {cx + tw + 2.5f, 30}, {cx - tw - 2.5f, 30}}), k.main, xf);
    L.fill(rect(cx - 0.8f, 16, cx + 0.8f, 30), k.accent, xf);
  } else {
    // Legs start at y = 20, inside the torso that ends at 22.5, so no gap opens between them.
    L.fill(capsule(cx - 2.6f, 20, cx - 3.0f, 28.5f, 1.9f), k.accent, xf);
    L.fill(capsule(cx + 2.6f, 20, cx + 3.0f, 28.5f, 1.9f), k.accent, xf);
    L.fill(ellipse(cx - 3.4f, 29.5f, 2.6f, 1.4f), shade(k.accent, 0.6f), xf);
    L.fill(ellipse(cx + 3.4f, 29.5f, 2.6f, 1.4f), shade(k.accent, 0.6f), xf);
  }
  // torso
  const float ty0 = hunch ? 14.5f : 12.5f;
  L.fill(rrect(cx - tw, ty0, cx + tw, 22.5f, 2.5f), k.main, xf);
  if (jbool(a, "belt")) L.fill(rect(cx - tw, 19.5f, cx + tw, 21), shade(k.accent, 0.7f), xf);
  if (jbool(a, "armour")) {
    L.fill(rrect(cx - tw + 1.2f, ty0 + 1, cx + tw - 1.2f, 19, 1.5f), k.metal, xf);
    L.fill(rect(cx - 0.5f, ty0 + 1, cx + 0.5f, 19), shade(k.metal, 0.75f), xf);
  }
  // arms
  const Color arm = robe || jbool(a, "sleeves") ? k.main : k.skin;
  // Shoulder offset from the centre line. It places arms, hands and shield, and with 0.6 added the
  // weapon: 16 + 5.5 + 1.4 + 0.6 = 23.5 for a normal build, 25.5 for a big one.
  const float sx = tw + 1.4f;
  const float hand_y = 21.5f;
  // A robe or sleeves put the arms in main, otherwise they are bare skin. Hands come after the
  // arms to cover their ends.
  L.fill(capsule(cx - sx + 0.4f, ty0 + 1.5f, cx - sx - 0.6f, hand_y, 1.6f), arm, xf);
  L.fill(capsule(cx + sx - 0.4f, ty0 + 1.5f, cx + sx + 0.6f, hand_y, 1.6f), arm, xf);
  L.fill(circle(cx - sx - 0.6f, hand_y + 0.6f, 1.5f), k.skin, xf);
  L.fill(circle(cx + sx + 0.6f, hand_y + 0.6f, 1.5f), k.skin, xf);
  // head
  const Color sk = k.skin;
  if (head == "rat") {
    // Ears go first so that the head circle hides their inner parts.
    L.fill(circle(cx - 4.6f, hy - 4.8f, 2.4f), sk, xf);
    L.fill(circle(cx + 4.6f, hy - 4.8f, 2.4f), sk, xf);
    L.fill(circle(cx - 4.6f, hy - 4.8f, 1.2f), rgb("#d9a0a0"), xf);
    L.fill(circle(cx + 4.6f, hy - 4.8f, 1.2f), rgb("#d9a0a0"), xf);
    L.fill(circle(cx, hy, 5.0f), sk, xf);
    L.fill(ellipse(cx, hy + 3.6f, 2.8f, 2.4f), shade(sk, 1.2f), xf);
    L.fill(circle(cx, hy + 5.0f, 1.0f), rgb("#2a1a1a"), xf);
  } else if (head == "lizard") {
    L.fill(poly({{cx - 2, hy - 6}, {cx, hy - 9}, {cx + 2, hy - 6}}), k.accent, xf);
    L.fill(ellipse(cx, hy, 4.6f, 5.0f), sk, xf);
    L.fill(ellipse(cx, hy + 3.6f, 3.2f, 2.4f), shade(sk, 1.15f), xf);
  } else if (head == "skull" || head == "crowned_skull") {
    L.fill(circle(cx, hy - 0.5f, 4.8f), rgb("#ece3cf"), xf);
    L.fill(rrect(cx - 2.8f, hy + 2, cx + 2.8f, hy + 5.2f, 1), rgb("#ece3cf"), xf);
  } else if (head == "hood") {
    L.fill(poly({{cx - 5.8f, hy + 5}, {cx - 5, hy - 3}, {cx, hy - 7.5f}, {cx + 5, hy - 3}, {cx + 5.8f, hy + 5}}), k.accent, xf);
    L.fill(ellipse(cx, hy + 1, 3.4f, 3.8f), rgb("#1c1624"), xf);
  } else if (head == "helmet") {
    // Circle and box share one colour and merge into a round top with straight sides. The eye step
    // below skips this head.
    L.fill(circle(cx, hy, 5.0f), k.metal, xf);
    L.fill(rect(cx - 5, hy, cx + 5, hy + 4.5f), k.metal, xf);
    L.fill(rect(cx - 3.6f, hy - 0.2f, cx + 3.6f, hy + 1.2f), rgb("#1c1624"), xf);
    L.fill(poly({{cx - 1, hy - 5}, {cx + 1, hy - 5}, {cx + 0.5f, hy - 9}, {cx - 0.5f, hy - 9}}), k.accent, xf);
  } else if (head == "ghoul") {
    L.fill(ellipse(cx, hy, 4.4f, 5.0f), sk, xf);
    L.fill(ellipse(cx, hy + 3.4f, 3.0f, 1.4f), rgb("#2a1a1a"), xf);
  } else {
    // human, elf, horned
    L.fill(circle(cx, hy, 4.6f), sk, xf);
    // Names not matched above also end here, so an unknown head comes out as a plain human one.
    // Ears precede the hair: long hair reaches 5.4 from the centre and leaves the tips, at 8,
    // showing.
    if (head == "elf") {
      L.fill(poly({{cx - 4, hy - 1}, {cx - 8, hy - 4}, {cx - 4.2f, hy + 1.5f}}), sk, xf);
      L.fill(poly({{cx + 4, hy - 1}, {cx + 8, hy - 4}, {cx + 4.2f, hy + 1.5f}}), sk, xf);
    }
    // Hairstyle and beard are read in this branch alone and do nothing for the other heads. An
    // unknown style draws no hair, the same as "bald".
    const std::string hair = jstr(a, "hairstyle", "short");
    if (hair == "long") {
      L.fill(rrect(cx - 5.4f, hy - 4.8f, cx + 5.4f, hy + 7, 3), k.hair, xf);
      // The hair block covers the whole head, so a smaller skin circle paints the face back.
      L.fill(circle(cx, hy + 0.6f, 3.9f), sk, xf);
    } else if (hair == "short") {
      // The rectangle cuts away everything below hy - 1.5 and leaves a cap. It has to be wider and
      // lower than the circle, 6 against 4.9 at the sides, or slivers of hair would remain.
      L.fill(minus(circle(cx, hy - 0.6f, 4.9f), rect(cx - 6, hy - 1.5f, cx + 6, hy + 6)), k.hair, xf);
    } else if (hair == "cap") {
      L.fill(minus(circle(cx, hy - 0.8f, 5.2f), rect(cx - 6, hy - 1.2f, cx + 6, hy + 6)), k.accent, xf);
      L.fill(rect(cx - 6.2f, hy - 1.8f, cx + 6.2f, hy - 0.6f), shade(k.accent, 0.7f), xf);
    } else if (hair == "bald") {
    }
    if (jbool(a, "beard")) L.fill(minus(ellipse(cx, hy + 3.2f, 4.2f, 3.2f), rect(cx - 5, hy, cx + 5, hy + 2.2f)), k.hair, xf);
    if (head == "horned") {
      // The tips reach hy - 10, which is y = -2 without a hunch. That is above the grid, so xf has
      // to leave room for them to appear.
      L.fill(poly({{cx - 3.5f, hy - 3}, {cx - 7, hy - 10}, {cx - 1.6f, hy - 4.5f}}), rgb("#e8dcc0"), xf);
      L.fill(poly({{cx + 3.5f, hy - 3}, {cx + 7, hy - 10}, {cx + 1.6f, hy - 4.5f}}), rgb("#e8dcc0"), xf);
    }
  }
  if (jbool(a, "crown") || head == "crowned_skull")
    L.fill(poly({{cx - 4, hy - 3.5f}, {cx - 4, hy - 7.5f}, {cx - 2, hy - 5.5f}, {cx, hy - 8.5f}, {cx + 2, hy - 5.5f},
                 {cx + 4, hy - 7.5f}, {cx + 4, hy - 3.5f}}),
           rgb("#f2c14e"), xf);
  // eyes
  const Color eye = k.eye;
  // Eyes wait until the head and hair are done, or those would cover them. Skulls get dark sockets
  // with a small pupil inside.
  if (head == "skull" || head == "crowned_skull") {
    L.fill(circle(cx - 1.8f, hy - 0.2f, 1.3f), rgb("#1c1624"), xf);
    L.fill(circle(cx + 1.8f, hy - 0.2f, 1.3f), rgb("#1c1624"), xf);
    L.fill(circle(cx - 1.8f, hy - 0.2f, 0.6f), eye, xf);
    L.fill(circle(cx + 1.8f, hy - 0.2f, 0.6f), eye, xf);
  } else if (head == "hood") {
    L.fill(circle(cx - 1.4f, hy + 0.6f, 0.7f), eye, xf);
    L.fill(circle(cx + 1.4f, hy + 0.6f, 0.7f), eye, xf);
  } else if (head != "helmet") {
    L.fill(circle(cx - 1.7f, hy - 0.2f, 0.8f), eye, xf);
    L.fill(circle(cx + 1.7f, hy - 0.2f, 0.8f), eye, xf);
  }
  if (jbool(a, "shield")) {
    const Color sc = jcol(a, "shield_col", "#7a4e2a");
    // The shield sits on the left of the picture and partly covers that hand. With a pair of
    // daggers, the left one still lies over it because weapons come last.
    L.fill(poly({{cx - sx - 4.5f, 15}, {cx - sx + 1.5f, 15}, {cx - sx + 1.5f, 20}, {cx - sx - 1.5f, 24}, {cx - sx - 4.5f, 20}}), sc,
           xf);
    L.fill(circle(cx - sx - 1.5f, 18.5f, 1.0f), k.metal, xf);
  }
  weapon(L, jstr(a, "weapon", "none"), xf, cx + sx + 0.6f, hand_y, k);
}

void spider(Canvas& L, const nlohmann::json& a, const Xform& xf, const Look& k) {
  const float cy = 18;
  for (int s = -1; s <= 1; s += 2)
    for (int i = 0; i < 4; ++i) {
      // s mirrors the legs, i counts them downwards. For s = 1 and i = 1 the knee is at (27, 13.6)
      // and the foot at (30, 23.1); the two middle pairs reach 2 units wider. The body is painted
      // later and hides the joints.
      const float ky = cy - 3 + i * 2.6f;
      const float kx = 16 + s * (9 + (i == 1 || i == 2 ? 2 : 0));
      L.fill(capsule(16 + s * 3, cy - 1 + i * 1.2f, kx, ky - 4, 0.9f), k.accent, xf);
      L.fill(capsule(kx, ky - 4, kx + s * 3, ky + 5.5f, 0.8f), k.accent, xf);
    }
  L.fill(ellipse(16, cy + 3.5f, 7.0f, 6.0f), k.main, xf);
  L.fill(ellipse(16, cy + 3.5f, 3.0f, 3.6f), shade(k.main, 1.35f), xf);
  L.fill(circle(16, cy - 4, 4.0f), shade(k.main, 0.85f), xf);
  for (int i = -1; i <= 1; i += 2) {
    L.fill(circle(16 + i * 1.6f, cy - 4.6f, 1.0f), k.eye, xf);
    L.fill(circle(16 + i * 3.0f, cy - 3.2f, 0.7f), k.eye, xf);
  }
  if (jbool(a, "crown"))
    L.fill(poly({{12, cy - 7}, {12, cy - 11}, {14, cy - 9}, {16, cy - 12}, {18, cy - 9}, {20, cy - 11}, {20, cy - 7}}),
           rgb("#f2c14e"), xf);
}

// Side view facing left, with the nose at x = 0.8 and the tail reaching 30. The coat uses shades
// of main alone, so accent has no effect here.
void wolf(Canvas& L, const nlohmann::json& a, const Xform& xf, const Look& k) {
  const bool bones = jbool(a, "bones");
  L.fill(poly({{24, 15}, {30, 10}, {29, 14}, {26, 18}}), k.main, xf);  // tail
  L.fill(ellipse(17, 18, 9.0f, 5.0f), k.main, xf);
  for (float x : {10.5f, 14.0f, 20.0f, 23.5f}) L.fill(capsule(x, 19, x - 0.5f, 28.5f, 1.5f), shade(k.main, 0.85f), xf);
  L.fill(ellipse(7.5f, 13, 4.6f, 4.0f), k.main, xf);
  L.fill(poly({{4.5f, 10}, {5, 5}, {8, 9}}), k.main, xf);
  L.fill(poly({{8.5f, 9}, {10.5f, 4.5f}, {11.2f, 10}}), k.main, xf);
  L.fill(poly({{5, 12}, {-0.5f, 15}, {1, 17.5f}, {6, 16.5f}}), shade(k.main, 1.15f), xf);
  L.fill(circle(0.8f, 15.4f, 1.0f), rgb("#1c1624"), xf);
  L.fill(circle(6.8f, 12.2f, 0.9f), k.eye, xf);
  if (bones)
    for (int i = 0; i < 4; ++i) L.fill(rect(12.5f + i * 3, 14.5f, 13.5f + i * 3, 21.5f), rgb("#1c1624"), xf);
  // As with the cape, the key being present is enough. The ring comes last and passes over the
  // muzzle.
  if (a.contains("aura")) L.fill(ring(16, 17, 12.5f, 14.0f), jcol(a, "aura", "#8a4fff"), xf);
}

void scorpion(Canvas& L, const nlohmann::json&, const Xform& xf, const Look& k) {
  for (int s = -1; s <= 1; s += 2)
    for (int i = 0; i < 3; ++i) L.fill(capsule(16 + s * 3, 21 + i * 2, 16 + s * 10, 24 + i * 2.4f, 0.8f), k.accent, xf);
  L.fill(ellipse(16, 22, 6.5f, 4.8f), k.main, xf);
  // tail arcing over the back
  const float tp[6][2] = {{16, 18}, {17.5f, 14}, {19, 10.5f}, {18.5f, 7}, {16, 5}, {13.5f, 6.5f}};
  // The discs shrink from radius 2.4 to 1.4. Their spacing stays just below the sum of
  // neighbouring radii, 4.27 against 4.6 for the first two, so moving a point can break the tail
  // into beads.
  for (int i = 0; i < 6; ++i) L.fill(circle(tp[i][0], tp[i][1], 2.4f - i * 0.2f), k.main, xf);
  L.fill(poly({{12, 5.5f}, {10.5f, 9.5f}, {14, 7.5f}}), k.eye, xf);
  for (int s = -1; s <= 1; s += 2) {
    L.fill(capsule(16 + s * 4, 20, 16 + s * 9, 15, 1.3f), k.main, xf);
    L.fill(ellipse(16 + s * 10.5f, 13.5f, 2.8f, 2.0f), k.main, xf);
    // The f suffix matters: a computed int inside these braces would be a narrowing error when a
    // Pt is built.
    L.fill(poly({{16 + s * 12.0f, 12}, {16 + s * 14.5f, 10}, {16 + s * 13.0f, 13.5f}}), k.main, xf);
  }
  L.fill(circle(14.5f, 19.5f, 0.8f), rgb("#1c1624"), xf);
  L.fill(circle(17.5f, 19.5f, 0.8f), rgb("#1c1624"), xf);
}

void skull_figure(Canvas& L, const nlohmann::json&, const Xform& xf, const Look& k) {
  // flames or mist trailing
  L.fill(poly({{8, 18}, {5, 8}, {10, 12}, {12, 4}, {16, 10}, {20, 3}, {22, 12}, {27, 7}, {24, 18}}), k.accent, xf);
  L.fill(ellipse(16, 19, 9, 5), with_alpha(k.accent, 0.7f), xf);
  L.fill(circle(16, 16, 7.0f), k.main, xf);
  L.fill(rrect(12, 19, 20, 25, 1.5f), k.main, xf);
  L.fill(circle(13.2f, 16, 2.1f), rgb("#1c1624"), xf);
  L.fill(circle(18.8f, 16, 2.1f), rgb("#1c1624"), xf);
  L.fill(circle(13.2f, 16, 0.9f), k.eye, xf);
  L.fill(circle(18.8f, 16, 0.9f), k.eye, xf);
  L.fill(poly({{16, 18.5f}, {15, 20.5f}, {17, 20.5f}}), rgb("#1c1624"), xf);
  for (int i = 0; i < 3; ++i) L.fill(rect(13.6f + i * 2, 22.5f, 14.4f + i * 2, 25), rgb("#1c1624"), xf);
}

void bat(Canvas& L, const nlohmann::json&, const Xform& xf, const Look& k) {
  // s mirrors the wing, which runs from x = 18 to 30 on the right and from 14 to 2 on the left.
  // The body painted next covers the roots.
  for (int s = -1; s <= 1; s += 2)
    L.fill(poly({{16 + s * 2.f, 12}, {16 + s * 14.f, 6}, {16 + s * 13.f, 12}, {16 + s * 14.f, 18}, {16 + s * 10.f, 15},
                 {16 + s * 7.f, 19}, {16 + s * 4.f, 16}}),
           k.accent, xf);
  L.fill(ellipse(16, 16, 4.2f, 5.5f), k.main, xf);
  L.fill(circle(16, 10.5f, 3.6f), k.main, xf);
  L.fill(poly({{13, 9}, {12.5f, 4.5f}, {15, 8}}), k.main, xf);
  L.fill(poly({{19, 9}, {19.5f, 4.5f}, {17, 8}}), k.main, xf);
  L.fill(circle(14.6f, 10.4f, 0.8f), k.eye, xf);
  L.fill(circle(17.4f, 10.4f, 0.8f), k.eye, xf);
  L.fill(poly({{15, 12.6f}, {15.6f, 14.5f}, {16.2f, 12.6f}}), rgb("#ffffff"), xf);
}

void naga(Canvas& L, const nlohmann::json& a, const Xform& xf, const Look& k) {
  L.fill(ellipse(16, 26, 11, 4.5f), k.accent, xf);
  L.fill(ellipse(16, 26, 6, 2.2f), shade(k.accent, 1.25f), xf);
  L.fill(capsule(16, 25, 16, 16, 4.0f), k.accent, xf);
  L.fill(rrect(11.5f, 10.5f, 20.5f, 19, 2.5f), k.main, xf);
  L.fill(capsule(10.5f, 12, 7.5f, 18, 1.5f), k.skin, xf);
  L.fill(capsule(21.5f, 12, 24.5f, 18, 1.5f), k.skin, xf);
  L.fill(circle(16, 7, 4.4f), k.skin, xf);
  L.fill(poly({{11, 6}, {16, 0.5f}, {21, 6}, {21, 10}, {19, 4.5f}, {13, 4.5f}, {11, 10}}), k.hair, xf);
  L.fill(circle(14.3f, 7, 0.8f), k.eye, xf);
  L.fill(circle(17.7f, 7, 0.8f), k.eye, xf);
  // The arms end at x = 7.5 and 24.5, equally far from 16, so the mirroring in weapon fits here
  // too.
  weapon(L, jstr(a, "weapon", "none"), xf, 24.5f, 18.5f, k);
}

void beast(Canvas& L, const nlohmann::json& a, const Xform& xf, const Look& k) {
  // A missing variant means horned, while an unknown name leaves the bare body.
  const std::string v = jstr(a, "variant", "horned");
  L.fill(ellipse(17, 17, 11, 7.5f), k.main, xf);
  for (float x : {9.0f, 13.5f, 21.0f, 25.0f}) L.fill(capsule(x, 20, x, 28.5f, 2.2f), shade(k.main, 0.8f), xf);
  L.fill(ellipse(7, 14, 5.5f, 5.0f), k.main, xf);
  L.fill(ellipse(4.5f, 16.5f, 3.5f, 2.6f), shade(k.main, 1.2f), xf);
  L.fill(circle(6, 12.5f, 1.0f), k.eye, xf);
  if (v == "horned") {
    L.fill(poly({{5, 10}, {1, 3}, {8, 8.5f}}), rgb("#e8dcc0"), xf);
    L.fill(poly({{9, 9.5f}, {12, 2.5f}, {11.5f, 10}}), rgb("#e8dcc0"), xf);
    L.fill(ellipse(18, 11, 8, 3), k.accent, xf);  // mossy back
  } else if (v == "thorns") {
    for (int i = 0; i < 6; ++i) {
      const float x = 9 + i * 3.4f;
      L.fill(poly({{x - 1.4f, 12}, {x + 0.5f, 4 + (i % 2) * 2.f}, {x + 1.6f, 12}}), k.accent, xf);
    }
  } else if (v == "bones") {
    for (int i = 0; i < 5; ++i) L.fill(rect(11 + i * 3.2f, 12, 12.2f + i * 3.2f, 22), rgb("#2a2230"), xf);
    L.fill(circle(6, 12.5f, 1.5f), rgb("#1c1624"), xf);
    L.fill(circle(6, 12.5f, 0.8f), k.eye, xf);
  } else if (v == "chaos") {
    for (int i = 0; i < 4; ++i) L.fill(poly({{12 + i * 4.f, 11}, {13.5f + i * 4.f, 5}, {15 + i * 4.f, 11}}), k.accent, xf);
    L.fill(poly({{4, 10}, {2, 4}, {7, 8.5f}}), k.accent, xf);
  }
}

void plant(Canvas& L, const nlohmann::json&, const Xform& xf, const Look& k) {
  L.fill(ellipse(8, 27, 6, 2.5f), k.accent, xf);
  L.fill(ellipse(24, 27, 6, 2.5f), k.accent, xf);
  L.fill(capsule(16, 29, 15, 16, 2.2f), k.accent, xf);
  L.fill(ellipse(10, 21, 5, 2.0f), k.accent, xf);
  L.fill(ellipse(22, 20, 5, 2.0f), k.accent, xf);
  L.fill(circle(16, 11, 8.0f), k.main, xf);
  L.fill(ellipse(16, 12.5f, 5.5f, 3.2f), rgb("#2a0f1a"), xf);
  for (int i = 0; i < 4; ++i) {
    const float x = 12.5f + i * 2.3f;
    // The mouth must already be painted, since the teeth lie on top of it.
    L.fill(poly({{x - 0.9f, 9.6f}, {x + 0.9f, 9.6f}, {x, 12}}), rgb("#f4ecd8"), xf);
  }
  L.fill(circle(12, 6.5f, 1.2f), k.eye, xf);
  L.fill(circle(20, 6.5f, 1.2f), k.eye, xf);
}

void blob(Canvas& L, const nlohmann::json& a, const Xform& xf, const Look& k) {
  for (int i = 0; i < 5; ++i) {
    const float x = 6 + i * 5.f;
    // Even feelers lean left and odd ones right, by 2 units.
    L.fill(capsule(x, 24, x + (i % 2 ? 2.f : -2.f), 30, 1.4f), k.accent, xf);
  }
  L.fill(ellipse(16, 19, 11.5f, 9.0f), k.main, xf);
  L.fill(circle(10, 13, 4.5f), k.main, xf);
  L.fill(circle(21, 12, 5.0f), k.main, xf);
  const int eyes = jbool(a, "many_eyes") ? 5 : 2;
  const float ex[5] = {12, 20, 16, 9, 23}, ey[5] = {15, 14, 19, 20, 19};
  // The first two entries are the ordinary pair, so their order matters; many_eyes uses all five,
  // the length of the arrays.
  for (int i = 0; i < eyes; ++i) {
    L.fill(circle(ex[i], ey[i], 1.8f), rgb("#fff6d8"), xf);
    L.fill(circle(ex[i], ey[i], 0.9f), k.eye, xf);
  }
  L.fill(ellipse(16, 24, 5, 1.6f), rgb("#2a0f1a"), xf);
}

void fairy(Canvas& L, const nlohmann::json&, const Xform& xf, const Look& k) {
  // At alpha 0.28 the glow stays under the 0.5 limit of Canvas::outline, so such a pass would ring
  // the wings and body, not the halo's rim.
  L.fill(circle(16, 16, 13), with_alpha(k.accent, 0.28f), xf);
  L.fill(ellipse(10, 12, 5.5f, 7.0f), with_alpha(rgb("#d8f6ff"), 0.85f), xf);
  L.fill(ellipse(22, 12, 5.5f, 7.0f), with_alpha(rgb("#d8f6ff"), 0.85f), xf);
  L.fill(ellipse(11, 21, 3.5f, 4.5f), with_alpha(rgb("#d8f6ff"), 0.85f), xf);
  L.fill(ellipse(21, 21, 3.5f, 4.5f), with_alpha(rgb("#d8f6ff"), 0.85f), xf);
  L.fill(poly({{14, 14}, {18, 14}, {20, 26}, {12, 26}}), k.main, xf);
  L.fill(circle(16, 10.5f, 3.4f), k.skin, xf);
  L.fill(minus(circle(16, 10, 3.9f), rect(12, 10, 20, 15)), k.hair, xf);
  L.fill(circle(14.9f, 10.8f, 0.6f), k.eye, xf);
  L.fill(circle(17.1f, 10.8f, 0.6f), k.eye, xf);
}

void demon(Canvas& L, const nlohmann::json& a, const Xform& xf, const Look& k) {
  // Works on a copy so that the caller's recipe is untouched. These four settings override the
  // recipe, while others such as weapon, crown or armour still apply. k remains valid because no
  // colour changes here.
  nlohmann::json b = a;
  b["wings"] = true;
  b["head"] = "horned";
  b["big"] = true;
  b["hairstyle"] = "bald";
  humanoid(L, b, xf, k);
}

}  // namespace

// Reads the colours once and picks the body function; a missing or unknown body falls back to
// humanoid. xf places the 32-unit grid: with s = 2, ox = 10 and no rotation, the centre line x =
// 16 lands at 42.
void figure(Canvas& L, const nlohmann::json& art, const Xform& xf) {
  const Look k = look_of(art);
  const std::string body = jstr(art, "body", "humanoid");
  if (body == "spider") spider(L, art, xf, k);
  else if (body == "wolf") wolf(L, art, xf, k);
  else if (body == "scorpion") scorpion(L, art, xf, k);
  else if (body == "skull") skull_figure(L, art, xf, k);
  else if (body == "bat") bat(L, art, xf, k);
  else if (body == "naga") naga(L, art, xf, k);
  else if (body == "beast") beast(L, art, xf, k);
  else if (body == "plant") plant(L, art, xf, k);
  else if (body == "blob") blob(L, art, xf, k);
  else if (body == "fairy") fairy(L, art, xf, k);
  else if (body == "demon") demon(L, art, xf, k);
  else humanoid(L, art, xf, k);
}

}  // namespace gen
