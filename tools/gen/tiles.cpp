// Terrain tiles: a base texture with an optional object drawn over it.
#include <cmath>

#include "gen/art.hpp"

namespace gen {

namespace {

// Paints a theme's terrain tiles into one sheet. For each entry in the tile list, paint_tileset
// works out a seed, has base_texture colour every pixel of a 32 x 32 tile, and, if the entry names
// an object, has over_object draw it on a second canvas that is outlined and laid over the base.
// The finished tile then goes into its cell of the sheet. The irregular details come from hash01
// called with pixel or item numbers and the seed, so no random state is carried from tile to tile.
// Both painters pick their drawing by comparing name strings.
constexpr float kPi = 3.14159265f;
using json = nlohmann::json;

// A missing key and a value that is not a string both give def, so a wrongly typed entry falls
// back quietly. def must not be null, since it is turned into a std::string.
std::string jstr(const json& j, const char* k, const char* def = "") {
  auto it = j.find(k);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string(def);
}

// Every pixel starts as a mottled mix of c1 and c2, which the branch for the base name then
// adjusts or replaces. A name that matches no branch keeps the plain mottling.
void base_texture(Canvas& c, const std::string& base, Color c1, Color c2, int seed) {
  const int W = c.w(), H = c.h();
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      // n varies from pixel to pixel, while the integer division gives n2 one value for each 4 x 4
      // block. n makes grain and n2 makes patches.
      const float n = hash01(x, y, seed), n2 = hash01(x / 4, y / 4, seed + 1);
      Color p = mix(c1, c2, n2 * 0.6f);
      p = shade(p, 0.93f + n * 0.12f);
      if (base == "stone_floor") {
        // Seams fall at 0 and 16, giving four slabs a tile. As 16 divides 32, the pattern carries
        // on across neighbouring tiles.
        const bool seam = (x % 16 == 0) || (y % 16 == 0);
        if (seam) p = shade(c1, 0.7f);
        else if (x % 16 == 1 || y % 16 == 1) p = shade(p, 1.08f);
      } else if (base == "bricks") {
        const int row = y / 8;
        // Odd rows shift by half a brick: upright joints are at x 15 and 31 in row 0, and at x 7
        // and 23 in row 1.
        const int off = (row % 2) * 8;
        if (y % 8 == 7 || (x + off) % 16 == 15) p = shade(c2, 0.6f);
        else if (y % 8 == 0) p = shade(p, 1.1f);
      } else if (base == "wall_top") {
        p = shade(mix(c1, c2, 0.5f), 0.85f + n * 0.08f);
        // The edge bands are set after the fill colour and replace it: four dark rows at the
        // bottom, two light ones at the top.
        if (y >= H - 4) p = shade(c1, 0.6f);
        if (y < 2) p = shade(c2, 1.2f);
      } else if (base == "grass") {
        if (n > 0.93f) p = shade(c2, 1.25f);
        if (n < 0.05f) p = shade(c1, 0.75f);
      } else if (base == "path" || base == "mud" || base == "sand") {
        if (n > 0.96f) p = shade(c2, 1.3f);
      } else if (base == "cobbles") {
        // Stones are 10 wide and 8 high, and every second row is shifted by 5.
        const int cx = (x + (y / 8 % 2) * 5) % 10, cy = y % 8;
        const float dx = cx - 4.5f, dy = cy - 3.5f;
        // Pixels outside the ellipse become the gap between stones. Rows cy 0 and 7 lie wholly
        // outside (3.5 * 3.5 / 12 is already above 1), so the highlight below only reaches row cy
        // 1, where dy is -2.5.
        if (dx * dx / 20 + dy * dy / 12 > 1.0f) p = shade(c2, 0.65f);
        else if (dy < -1.5f) p = shade(p, 1.1f);
      } else if (base == "planks") {
        if (x % 8 == 7) p = shade(c2, 0.6f);
        // The 11-pixel step staggers the end joints of the four planks: they fall at y 0, 21, 10
        // and 31.
        if ((y + (x / 8) * 11) % 32 == 0) p = shade(c2, 0.55f);
        if (hash01(x / 8, y / 3, seed) > 0.8f) p = shade(p, 0.93f);
      } else if (base == "water") {
        const float wv = std::sin((x + seed) * 0.4f + y * 0.15f) + std::sin(y * 0.9f + x * 0.1f);
        // wv is a sum of two sines and stays within -2 to 2, so the mix weight stays within 0 to
        // 1. Only crests above 1.6 get the highlight.
        p = mix(c1, c2, 0.5f + 0.25f * wv);
        if (wv > 1.6f) p = shade(c2, 1.35f);
      } else if (base == "rock") {
        // This reuses the n2 of the first mix, so the lightened blocks are the same ones that
        // already lean furthest towards c2.
        if (n2 > 0.75f) p = shade(p, 1.15f);
        if (hash01(x / 2, y / 2, seed + 3) < 0.06f) p = shade(c1, 0.6f);
      } else if (base == "carpet") {
        p = c1;
        if (x < 3 || x > W - 4) p = c2;
        if ((x == 4 || x == W - 5)) p = shade(c2, 1.2f);
        // Diagonal stripes, kept to x 6 to 25 so that they stay clear of the border and its thin
        // line.
        if (((x + y) % 8 == 0) && x > 5 && x < W - 6) p = shade(c1, 1.15f);
      } else if (base == "roof") {
        const int row = y / 6;
        const int off = (row % 2) * 4;
        if (y % 6 == 5 || (x + off) % 8 == 0) p = shade(c2, 0.6f);
        else if (y % 6 == 0) p = shade(p, 1.15f);
      } else if (base == "foliage") {
        const float l = hash01(x / 3, y / 3, seed + 5);
        // The starting mottling is thrown away here: leaves are 3 x 3 blocks, with single bright
        // pixels added afterwards.
        p = mix(c1, c2, l);
        if (hash01(x, y, seed + 7) > 0.9f) p = shade(p, 1.3f);
      } else if (base == "void") {
        p = shade(c1, 0.9f + n * 0.1f);
      }
      c.set(x, y, p);
    }
}

// Draws on a 32 x 32 canvas in pixel coordinates with y running down. Later fills cover earlier
// ones, so the order within a branch is the stacking order. A name that matches no branch leaves
// the canvas untouched.
void over_object(Canvas& L, const std::string& o, Color o1, Color o2, int seed) {
  const Color wood = rgb("#8a5a32"), iron = rgb("#6d7480"), dark = rgb("#15121c");
  if (o == "tree" || o == "pine" || o == "palm" || o == "jungle_tree") {
    if (o == "pine") {
      L.fill(rect(14, 24, 18, 31), wood);
      // Three tiers from the bottom up, each narrower and lighter: the first has its base at y 26
      // from x 4 to 28, the last at y 12 from x 8 to 24.
      for (int k = 0; k < 3; ++k) L.fill(poly({{4.f + k * 2, 26.f - k * 7}, {16, 4.f - k * 1}, {28.f - k * 2, 26.f - k * 7}}), shade(o1, 1 + k * 0.08f));
    } else if (o == "palm") {
      L.fill(capsule(17, 31, 15, 12, 2), wood);
      for (int k = 0; k < 5; ++k) {
        // The angles run from about -2.79 to -0.39. Their sines are all negative, which with y
        // running down puts every frond's centre above the top of the trunk.
        const float a = -kPi + 0.35f + k * 0.6f;
        L.fill(ellipse(15 + std::cos(a) * 8, 11 + std::sin(a) * 5, 8, 3), o1, {0, 0, 1, 0});
      }
    } else {
      L.fill(rect(13, 20, 19, 31), wood);
      L.fill(circle(16, 13, 12), o1);
      L.fill(circle(10, 16, 7), shade(o1, 0.9f));
      L.fill(circle(22, 16, 7), shade(o1, 0.9f));
      L.fill(circle(12, 9, 4), shade(o1, 1.2f));
      if (o == "jungle_tree") {
        L.fill(capsule(5, 14, 4, 28, 1), o2);
        L.fill(capsule(26, 12, 27, 26, 1), o2);
      }
    }
  } else if (o == "bush" || o == "fern") {
    if (o == "fern") {
      for (int k = 0; k < 6; ++k) {
        const float a = -kPi + 0.3f + k * 0.5f;
        L.fill(capsule(16, 26, 16 + std::cos(a) * 13, 26 + std::sin(a) * 13, 1.8f), k % 2 ? o1 : shade(o1, 1.2f));
      }
    } else {
      L.fill(circle(11, 20, 8), o1);
      L.fill(circle(21, 20, 8), o1);
      L.fill(circle(16, 14, 8), shade(o1, 1.1f));
      for (int k = 0; k < 4; ++k) L.fill(circle(8.f + k * 5, 18.f + (k % 2) * 4, 1.4f), o2);
    }
  } else if (o == "boulder") {
    L.fill(ellipse(16, 19, 12, 10), o1);
    L.fill(ellipse(12, 15, 5, 3.5f), shade(o1, 1.25f));
    L.fill(capsule(14, 22, 22, 20, 0.7f), shade(o1, 0.7f));
  } else if (o == "flowers") {
    for (int k = 0; k < 6; ++k) {
      // The second argument of hash01 is a separate channel for each quantity, here 1 for x and 2
      // for y; straw and rubble use 3 to 9. Sharing one would tie the quantities together and line
      // the items up.
      const float x = 4 + hash01(k, 1, seed) * 24, y = 4 + hash01(k, 2, seed) * 24;
      for (int p = 0; p < 4; ++p) L.fill(circle(x + std::cos(p * kPi / 2) * 1.6f, y + std::sin(p * kPi / 2) * 1.6f, 1.3f), k % 2 ? o1 : o2);
      L.fill(circle(x, y, 0.9f), rgb("#ffe680"));
    }
  } else if (o == "mushrooms") {
    symbol(L, "mushrooms", {16, 18, 26, 0}, o1, o2);
  } else if (o == "stump") {
    L.fill(rect(9, 14, 23, 27), wood);
    L.fill(ellipse(16, 14, 7, 3), shade(wood, 1.3f));
    L.fill(ring(16, 14, 2.5f, 3.3f), shade(wood, 0.8f));
  } else if (o == "log") {
    L.fill(capsule(5, 20, 27, 20, 5), wood);
    L.fill(circle(27, 20, 5), shade(wood, 1.3f));
  } else if (o == "fence") {
    // The rails span the full width, so fences on neighbouring tiles join up.
    L.fill(rect(0, 12, 32, 15), o1);
    L.fill(rect(0, 21, 32, 24), o1);
    for (int k = 0; k < 3; ++k) L.fill(poly({{4.f + k * 11, 28}, {4.f + k * 11, 8}, {6.5f + k * 11, 5}, {9.f + k * 11, 8}, {9.f + k * 11, 28}}), shade(o1, 1.15f));
  } else if (o == "palisade") {
    // Five stakes of 6.4 pixels fill the 32 exactly, leaving no gap at the tile's edge.
    for (int k = 0; k < 5; ++k) L.fill(poly({{k * 6.4f, 31}, {k * 6.4f, 8}, {k * 6.4f + 3.2f, 3}, {k * 6.4f + 6.4f, 8}, {k * 6.4f + 6.4f, 31}}), shade(o1, k % 2 ? 1 : 1.12f));
    L.fill(rect(0, 16, 32, 18), o2);
  } else if (o == "door" || o == "cell_door") {
    // The shape ends at y 34, below the tile, so the opening runs off the lower edge instead of
    // closing above it.
    L.fill(rrect(5, 3, 27, 34, 8), dark);
    if (o == "door") {
      L.fill(rrect(7, 5, 25, 34, 7), o1);
      for (int k = 0; k < 3; ++k) L.fill(rect(11.f + k * 4, 6, 11.8f + k * 4, 31), shade(o1, 0.7f));
      L.fill(circle(21, 19, 1.4f), rgb("#f2c14e"));
    } else {
      for (int k = 0; k < 4; ++k) L.fill(rect(8.f + k * 5, 5, 10.f + k * 5, 32), iron);
      L.fill(rect(7, 12, 25, 14), iron);
      L.fill(rect(7, 23, 25, 25), iron);
    }
  } else if (o == "bars") {
    // Nothing dark is laid behind these bars, unlike the cell door, so the base texture shows
    // between them.
    for (int k = 0; k < 5; ++k) L.fill(rect(2.f + k * 6.6f, 0, 4.5f + k * 6.6f, 32), iron);
    L.fill(rect(0, 4, 32, 6), shade(iron, 0.8f));
    L.fill(rect(0, 26, 32, 28), shade(iron, 0.8f));
  } else if (o == "stairs_up" || o == "stairs_down") {
    const bool up = o == "stairs_up";
    for (int k = 0; k < 5; ++k) {
      const float y = 4.f + k * 5.4f;
      // Shades run from 1.25 down to 0.85 for stairs up and from 0.55 up to 0.95 for stairs down.
      // The far step is thus the brightest going up and the darkest going down.
      const float sh = up ? 1.25f - k * 0.1f : 0.55f + k * 0.1f;
      L.fill(rect(4, y, 28, y + 5.4f), shade(o1, sh));
      L.fill(rect(4, y, 28, y + 1), shade(o1, sh * 1.2f));
    }
    L.fill(rect(2, 3, 4, 31), shade(o1, 0.6f));
    L.fill(rect(28, 3, 30, 31), shade(o1, 0.6f));
  } else if (o == "doorway") {
    L.fill(rrect(6, 4, 26, 36, 10), o1);
    L.fill(rrect(8, 6, 24, 36, 8), dark);
  } else if (o == "window") {
    L.fill(rrect(8, 7, 24, 23, 2), shade(o1, 0.6f));
    L.fill(rect(10, 9, 22, 21), rgb("#a8d8ff"));
    L.fill(rect(15.3f, 9, 16.7f, 21), shade(o1, 0.6f));
    L.fill(rect(10, 14.3f, 22, 15.7f), shade(o1, 0.6f));
    L.fill(rect(7, 23, 25, 25), wood);
  } else if (o == "table" || o == "counter") {
    if (o == "counter") {
      L.fill(rect(0, 10, 32, 26), wood);
      L.fill(rect(0, 10, 32, 14), shade(wood, 1.25f));
    } else {
      L.fill(rect(6, 20, 8, 29), shade(wood, 0.7f));
      L.fill(rect(24, 20, 26, 29), shade(wood, 0.7f));
      L.fill(rrect(3, 11, 29, 21, 2), wood);
      L.fill(rect(3, 11, 29, 13), shade(wood, 1.25f));
      L.fill(circle(12, 14, 2), o1);
    }
  } else if (o == "bed") {
    L.fill(rrect(5, 3, 27, 29, 2), wood);
    L.fill(rect(7, 9, 25, 28), o1);
    L.fill(rrect(8, 4, 24, 9, 2), rgb("#f2efe6"));
    L.fill(rect(7, 17, 25, 18), shade(o1, 0.75f));
  } else if (o == "straw") {
    for (int k = 0; k < 24; ++k) {
      const float x = 3 + hash01(k, 3, seed) * 26, y = 6 + hash01(k, 4, seed) * 22, a = hash01(k, 5, seed) * kPi;
      L.fill(capsule(x, y, x + std::cos(a) * 5, y + std::sin(a) * 2, 0.6f), k % 2 ? o1 : shade(o1, 0.8f));
    }
  } else if (o == "bones") {
    L.fill(circle(11, 12, 4.5f), rgb("#ece3cf"));
    L.fill(circle(9.5f, 12, 1.2f), dark);
    L.fill(circle(12.5f, 12, 1.2f), dark);
    L.fill(capsule(16, 22, 27, 18, 1.2f), rgb("#ece3cf"));
    L.fill(capsule(6, 25, 18, 27, 1.2f), rgb("#ece3cf"));
    // The knobs sit on the end points of the two capsules above, so moving a bone means changing
    // both places.
    for (Pt p : {Pt{16, 22}, Pt{27, 18}, Pt{6, 25}, Pt{18, 27}}) L.fill(circle(p.x, p.y, 1.9f), rgb("#ece3cf"));
  } else if (o == "torch" || o == "lamp") {
    if (o == "lamp") {
      L.fill(rect(15, 12, 17, 31), iron);
      L.fill(rrect(11, 4, 21, 13, 2), iron);
      L.fill(rect(13, 6, 19, 11), rgb("#ffd84a"));
    } else {
      L.fill(rect(14, 14, 18, 24), wood);
      L.fill(rect(12, 13, 20, 15), iron);
      L.fill(poly({{12, 13}, {14, 6}, {16, 9}, {17, 3}, {20, 13}}), rgb("#ff7a1a"));
      L.fill(poly({{14, 13}, {16, 8}, {18, 13}}), rgb("#ffd84a"));
    }
  } else if (o == "chains") {
    // Links are 5 apart but 6 high, so each overlaps the next by a pixel. minus cuts the hole out
    // of the shape, which lets the base show through.
    for (int k = 0; k < 5; ++k) L.fill(minus(ellipse(10, 4.f + k * 5, 2.2f, 3), ellipse(10, 4.f + k * 5, 0.9f, 1.8f)), iron);
    for (int k = 0; k < 4; ++k) L.fill(minus(ellipse(22, 6.f + k * 5, 2.2f, 3), ellipse(22, 6.f + k * 5, 0.9f, 1.8f)), iron);
    L.fill(ring(22, 27, 2.5f, 4), iron);
  } else if (o == "barrel") {
    L.fill(rrect(8, 5, 24, 29, 5), wood);
    L.fill(rect(8, 9, 24, 11), iron);
    L.fill(rect(8, 23, 24, 25), iron);
    L.fill(ellipse(16, 6, 7, 2), shade(wood, 1.3f));
  } else if (o == "crate") {
    L.fill(rect(5, 6, 27, 28), wood);
    L.fill(minus(rect(5, 6, 27, 28), rect(8, 9, 24, 25)), shade(wood, 0.75f));
    L.fill(capsule(8, 9, 24, 25, 1.2f), shade(wood, 0.75f));
  } else if (o == "stall" || o == "stall2") {
    // Both stall names give the same drawing; only the colours passed in can tell them apart.
    L.fill(rect(3, 16, 29, 29), wood);
    L.fill(rect(4, 6, 6, 17), shade(wood, 0.7f));
    L.fill(rect(26, 6, 28, 17), shade(wood, 0.7f));
    // The awning is drawn after the poles and reaches y 9, hiding their tops, which start at y 6.
    for (int k = 0; k < 4; ++k) L.fill(rect(1.f + k * 7.5f, 2, 8.5f + k * 7.5f, 9), k % 2 ? rgb("#f4efe2") : o1);
    L.fill(circle(10, 15, 2.4f), o2);
    L.fill(circle(16, 15, 2.4f), rgb("#f2c14e"));
    L.fill(circle(22, 15, 2.4f), o2);
  } else if (o == "well" || o == "fountain") {
    L.fill(circle(16, 17, 12), rgb("#8e867e"));
    L.fill(circle(16, 17, 8.5f), rgb("#2e6fa8"));
    if (o == "well") {
      L.fill(rect(4, 3, 6, 17), wood);
      L.fill(rect(26, 3, 28, 17), wood);
      L.fill(rect(3, 2, 29, 5), shade(wood, 1.2f));
    } else {
      L.fill(rect(14.5f, 8, 17.5f, 18), rgb("#a8a098"));
      L.fill(circle(16, 7, 3), rgb("#a8d8ff"));
    }
  } else if (o == "crystals") {
    L.fill(circle(16, 18, 13), with_alpha(o1, 0.22f));
    symbol(L, "crystal", {16, 16, 28, 0}, o1, o1);
  } else if (o == "web") {
    symbol(L, "web", {16, 16, 31, 0}, rgb("#e8e8f0", 0.85f), with_alpha(o1, 0));
  } else if (o == "stalagmite") {
    L.fill(poly({{7, 30}, {12, 8}, {16, 30}}), o1);
    L.fill(poly({{14, 30}, {20, 3}, {26, 30}}), shade(o1, 1.15f));
  } else if (o == "bookshelf") {
    L.fill(rect(3, 2, 29, 31), wood);
    for (int r = 0; r < 3; ++r)
      for (int k = 0; k < 6; ++k) {
        // Book colours repeat in threes: o1, o2, then a fixed green.
        const Color b = k % 3 == 0 ? o1 : (k % 3 == 1 ? o2 : rgb("#3f7a4a"));
        L.fill(rect(5.f + k * 3.8f, 4.f + r * 9, 8.f + k * 3.8f, 11.f + r * 9), b);
      }
  } else if (o == "pillar") {
    L.fill(rect(9, 2, 23, 31), o1);
    L.fill(rect(7, 1, 25, 5), shade(o1, 1.2f));
    L.fill(rect(7, 27, 25, 31), shade(o1, 1.2f));
    L.fill(rect(12, 5, 14, 27), shade(o1, 0.8f));
  } else if (o == "rune") {
    L.fill(ring(16, 16, 10, 12), o1);
    for (int k = 0; k < 5; ++k) {
      // Each line joins point k to point k + 2, which makes a star; k + 1 would give a pentagon.
      // For k = 0 it runs from the top, (16, 6), to about (21.9, 24.1).
      const float a = k * 2 * kPi / 5 - kPi / 2, b2 = (k + 2) * 2 * kPi / 5 - kPi / 2;
      L.fill(capsule(16 + std::cos(a) * 10, 16 + std::sin(a) * 10, 16 + std::cos(b2) * 10, 16 + std::sin(b2) * 10, 0.8f), o1);
    }
  } else if (o == "altar") {
    L.fill(rect(5, 14, 27, 29), o1);
    L.fill(rect(3, 11, 29, 15), shade(o1, 1.2f));
    L.fill(circle(16, 8, 3.5f), o2);
  } else if (o == "banner") {
    L.fill(rect(7, 3, 25, 5), wood);
    L.fill(poly({{9, 4}, {23, 4}, {23, 26}, {16, 21}, {9, 26}}), o1);
    L.fill(circle(16, 12, 3), o2);
  } else if (o == "vines") {
    for (int k = 0; k < 3; ++k) {
      const float x = 6 + k * 10;
      for (int j = 0; j < 7; ++j) {
        // Adding k to the phase makes the three vines sway differently. The leaf below repeats the
        // same sine so that it stays beside its bead.
        L.fill(circle(x + std::sin(j * 1.3f + k) * 2, 1.f + j * 4.5f, 1.3f), o1);
        if (j % 2) L.fill(ellipse(x + 3 + std::sin(j * 1.3f + k) * 2, 1.f + j * 4.5f, 2.6f, 1.4f), o2);
      }
    }
  } else if (o == "ruin_wall") {
    L.fill(poly({{0, 31}, {0, 8}, {6, 5}, {11, 9}, {18, 3}, {25, 7}, {32, 4}, {32, 31}}), o1);
    for (int r = 0; r < 4; ++r) L.fill(rect(0, 12.f + r * 5, 32, 13.f + r * 5), shade(o1, 0.7f));
    L.fill(circle(8, 20, 2), o2);
    L.fill(circle(24, 14, 2.5f), o2);
  } else if (o == "tent") {
    L.fill(poly({{2, 29}, {16, 4}, {30, 29}}), o1);
    L.fill(poly({{12, 29}, {16, 14}, {20, 29}}), dark);
    L.fill(capsule(16, 4, 16, 1, 0.8f), wood);
  } else if (o == "rubble") {
    for (int k = 0; k < 7; ++k) {
      const float x = 5 + hash01(k, 6, seed) * 22, y = 8 + hash01(k, 7, seed) * 18;
      L.fill(ellipse(x, y, 3.f + hash01(k, 8, seed) * 2, 2.5f), shade(o1, 0.9f + hash01(k, 9, seed) * 0.3f));
    }
  } else if (o == "puddle") {
    L.fill(ellipse(16, 18, 11, 6), with_alpha(o1, 0.85f));
    L.fill(ellipse(13, 16, 4, 1.5f), rgb("#ffffff", 0.3f));
  } else if (o == "pit") {
    L.fill(ellipse(16, 17, 12, 9), dark);
    // The black centre sits 2 pixels higher than the rim, leaving 1 pixel of rim above it and 5
    // below.
    L.fill(ellipse(16, 15, 9, 6), rgb("#000000"));
  } else if (o == "reeds") {
    for (int k = 0; k < 7; ++k) {
      const float x = 4 + k * 4;
      L.fill(capsule(x, 30, x + (k % 2 ? 2.f : -1.f), 10.f + (k % 3) * 3, 0.8f), o1);
      // Only odd reeds carry a head, and its x + 2 matches their lean in the line above.
      if (k % 2) L.fill(capsule(x + 2, 12, x + 2, 16, 1.5f), o2);
    }
  }
}

}  // namespace

// Tiles are placed in list order, so a tile's index is also its cell number, counted along the
// rows. columns must be at least 1, as it is used as a divisor.
Canvas paint_tileset(const std::string& theme, const json& tiles, int columns) {
  const int n = static_cast<int>(tiles.size());
  // Rounds up so that a part-filled last row gets its space: 10 tiles in 8 columns give (10 + 7) /
  // 8 = 2 rows. The cells left over are never drawn on.
  const int rows = (n + columns - 1) / columns;
  Canvas sheet(columns * 32, rows * 32);
  int seed_base = 0;
  // Multiplying before each addition makes the order of the letters count: "ab" gives 3105 and
  // "ba" gives 3135.
  for (char ch : theme) seed_base = seed_base * 31 + ch;
  for (int i = 0; i < n; ++i) {
    const json& t = tiles[i];
    // Each entry needs an "art" key, because operator[] on a const json does not add a missing
    // one.
    const json& art = t["art"];
    Canvas tile(32, 32);
    // The painters add up to 7 to the seed, so steps of 97 keep neighbouring tiles off each
    // other's values. Inserting a tile in the middle of the list changes the seed, and so the
    // grain, of all those after it.
    const int seed = seed_base + i * 97;
    base_texture(tile, jstr(art, "base", "void"), jcol(art, "c1", "#555555"), jcol(art, "c2", "#444444"), seed);
    const std::string over = jstr(art, "over");
    if (!over.empty()) {
      // The object gets a canvas of its own so that the outline follows its shape. Once merged
      // with the base, which colours every pixel, there would be no silhouette left to trace.
      Canvas L(32, 32);
      over_object(L, over, jcol(art, "o1", "#3f8a3a"), jcol(art, "o2", "#c0392b"), seed);
      L.outline(kInk);
      // objects are cut to the tile; a one-pixel outline keeps them legible
      tile.draw(L, 0, 0);
    }
    // With 8 columns, tile 10 goes to column 2 of row 1, at pixel (64, 32).
    sheet.draw(tile, (i % columns) * 32, (i / columns) * 32);
  }
  return sheet;
}

}  // namespace gen
