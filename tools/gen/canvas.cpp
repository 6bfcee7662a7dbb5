/*
 * Rasterises shapes and text into a float RGBA buffer and writes it out as a PNG. A shape is a
 * local bounding box plus an inside test; filling maps the box to the canvas through an Xform,
 * maps sub-pixel samples back, and turns the share of hits into coverage for Canvas::blend, where
 * glyphs and drawn canvases also end up. Colours are held unpremultiplied, so combining pixels
 * means weighting by alpha. Text relies on font paths set by init_text and a font cache emptied by
 * shutdown_text, so text calls belong between those two.
 */
#include "gen/canvas.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "platform/font_lookup.hpp"

namespace gen {

// Anything but seven characters starting with '#' yields black at the given alpha. "#ff8000"
// splits into 255, 128 and 0, so r is 1, g about 0.502 and b 0.
Color rgb(const std::string& hex, float alpha) {
  unsigned v = 0;
  if (hex.size() == 7 && hex[0] == '#') std::sscanf(hex.c_str() + 1, "%6x", &v);
  return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, alpha};
}

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Up to 1 the factor scales towards black; above 1 the excess is the share of the way to white, so
// 1.35 moves 35% closer and 2 or more gives white.
Color shade(Color c, float f) {
  if (f <= 1) return {c.r * f, c.g * f, c.b * f, c.a};
  const float t = std::min(1.0f, f - 1);
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

Color with_alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

Pt Xform::to_dev(float u, float v) const {
  const float cs = std::cos(rot), sn = std::sin(rot);
  return {ox + s * (u * cs - v * sn), oy + s * (u * sn + v * cs)};
}

// Undoes to_dev in reverse order: shift, divide by scale, rotate by the opposite angle. s must not
// be 0.
Pt Xform::to_local(float x, float y) const {
  const float cs = std::cos(rot), sn = std::sin(rot);
  const float dx = (x - ox) / s, dy = (y - oy) / s;
  return {dx * cs + dy * sn, -dx * sn + dy * cs};
}

Shape circle(float cx, float cy, float r) {
  return {cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }};
}

Shape ellipse(float cx, float cy, float rx, float ry) {
  return {cx - rx, cy - ry, cx + rx, cy + ry, [=](float x, float y) {
            const float a = (x - cx) / rx, b = (y - cy) / ry;
            return a * a + b * b <= 1;
          }};
}

Shape rect(float x0, float y0, float x1, float y1) {
  return {x0, y0, x1, y1, [=](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }};
}

Shape rrect(float x0, float y0, float x1, float y1, float r) {
  return {x0, y0, x1, y1, [=](float x, float y) {
            if (x < x0 || x >= x1 || y < y0 || y >= y1) return false;
            // Clamping finds the nearest point of the box shrunk by r. std::clamp needs ordered
            // bounds, so r may be at most half the shorter side.
            const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
            return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
          }};
}

Shape ring(float cx, float cy, float r0, float r1) {
  return {cx - r1, cy - r1, cx + r1, cy + r1, [=](float x, float y) {
            const float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            return d <= r1 * r1 && d >= r0 * r0;
          }};
}

Shape capsule(float x0, float y0, float x1, float y1, float r) {
  return {std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r,
          [=](float x, float y) {
            const float dx = x1 - x0, dy = y1 - y0;
            const float l2 = dx * dx + dy * dy;
            // Position of the nearest point along the segment, then held to 0..1 for round ends.
            // Equal end points give a circle.
            float t = l2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / l2 : 0;
            t = std::clamp(t, 0.0f, 1.0f);
            const float px = x0 + t * dx - x, py = y0 + t * dy - y;
            return px * px + py * py <= r * r;
          }};
}

Shape poly(std::vector<Pt> pts) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (auto& p : pts) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1, y1, [pts = std::move(pts)](float x, float y) {
            bool in = false;
            // Even-odd rule: each edge to the right of the point flips the answer, so
            // self-overlapping outlines leave holes. The y test passes only for ends of different
            // height, which keeps the divisor from being zero.
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
              if (((pts[i].y > y) != (pts[j].y > y)) &&
                  (x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x))
                in = !in;
            }
            return in;
          }};
}

Shape arc(float cx, float cy, float r0, float r1, float a0, float a1) {
  return {cx - r1, cy - r1, cx + r1, cy + r1, [=](float x, float y) {
            const float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (d > r1 * r1 || d < r0 * r0) return false;
            // atan2 gives -pi..pi, so whole turns are added until the angle is at or after a0. For
            // a0 = 3 and a1 = 4, a point at -2.5 becomes about 3.78 and is inside.
            float a = std::atan2(y - cy, x - cx);
            const float two_pi = 6.2831853f;
            while (a < a0) a += two_pi;
            while (a > a0 + two_pi) a -= two_pi;
            return a <= a1;
          }};
}

Shape minus(Shape a, Shape b) {
  auto ia = a.inside, ib = b.inside;
  // Cutting b away can only shrink a, so a's box still encloses the result.
  return {a.x0, a.y0, a.x1, a.y1, [=](float x, float y) { return ia(x, y) && !ib(x, y); }};
}

Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, Color{0, 0, 0, 0}) {}

// Pixels off the canvas are dropped here, so callers may draw past the edges; at and set have no
// such check.
void Canvas::blend(int x, int y, Color c, float cover) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  const float sa = c.a * cover;
  if (sa <= 0) return;
  Color& d = px_[static_cast<size_t>(y) * w_ + x];
  // White at cover 0.5 over opaque black gives alpha 1 and grey 0.5; over an empty pixel it gives
  // alpha 0.5 and stays white, thanks to the division by oa.
  const float oa = sa + d.a * (1 - sa);
  if (oa <= 0) {
    d = {0, 0, 0, 0};
    return;
  }
  d.r = (c.r * sa + d.r * d.a * (1 - sa)) / oa;
  d.g = (c.g * sa + d.g * d.a * (1 - sa)) / oa;
  d.b = (c.b * sa + d.b * d.a * (1 - sa)) / oa;
  d.a = oa;
}

namespace {

constexpr int kSub = 4;  // supersampling per axis

template <class F>
void for_shape(const Shape& s, const Xform& xf, int w, int h, F&& f) {
  // A rotated box is no longer upright, so all four corners are mapped and their extremes taken,
  // then widened by a pixel and clipped to the canvas.
  Pt c[4] = {xf.to_dev(s.x0, s.y0), xf.to_dev(s.x1, s.y0), xf.to_dev(s.x0, s.y1), xf.to_dev(s.x1, s.y1)};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int ix1 = std::min(w - 1, static_cast<int>(std::ceil(x1)) + 1);
  const int iy1 = std::min(h - 1, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) {
      int hit = 0;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel on each axis. Four hits out
          // of 16 give coverage 0.25.
          const Pt l = xf.to_local(x + (sx + 0.5f) / kSub, y + (sy + 0.5f) / kSub);
          if (s.inside(l.x, l.y)) ++hit;
        }
      if (hit) f(x, y, static_cast<float>(hit) / (kSub * kSub));
    }
}

}  // namespace

void Canvas::fill(const Shape& s, Color c, const Xform& xf) {
  for_shape(s, xf, w_, h_, [&](int x, int y, float cov) { blend(x, y, c, cov); });
}

void Canvas::fill_all(Color c) {
  for (auto& p : px_) p = c;
}

void Canvas::fill_grad(const Shape& s, Color top, Color bottom, const Xform& xf) {
  // The gradient follows canvas y even for a rotated shape. With ends at 10 and 20, row 12 gets t
  // = (12.5 - 10) / 10 = 0.25.
  const Pt a = xf.to_dev(0, s.y0), b = xf.to_dev(0, s.y1);
  const float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  for_shape(s, xf, w_, h_, [&](int x, int y, float cov) {
    const float t = y1 > y0 ? std::clamp((y + 0.5f - y0) / (y1 - y0), 0.0f, 1.0f) : 0;
    blend(x, y, mix(top, bottom, t), cov);
  });
}

void Canvas::outline(Color c, bool diagonal) {
  // Results go to a copy while px_ is read; writing in place would let fresh ring pixels count as
  // opaque and spread the ring.
  std::vector<Color> out = px_;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      if (at(x, y).a >= 0.5f) continue;
      bool edge = false;
      for (int dy = -1; dy <= 1 && !edge; ++dy)
        for (int dx = -1; dx <= 1 && !edge; ++dx) {
          if (!dx && !dy) continue;
          if (!diagonal && dx && dy) continue;
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) continue;
          if (at(nx, ny).a >= 0.5f) edge = true;
        }
      if (edge) {
        Color base = at(x, y);
        Color o = c;
        // keep whatever faint coverage was there beneath the ring
        if (base.a > 0) o = mix(base, c, 1.0f);
        out[static_cast<size_t>(y) * w_ + x] = o;
      }
    }
  px_ = std::move(out);
}

void Canvas::draw(const Canvas& src, int dx, int dy, float alpha) {
  for (int y = 0; y < src.h(); ++y)
    for (int x = 0; x < src.w(); ++x) {
      Color c = src.at(x, y);
      if (c.a <= 0) continue;
      blend(dx + x, dy + y, c, alpha);
    }
}

void Canvas::draw_scaled(const Canvas& src, float dx, float dy, float sx, float sy, float alpha) {
  // bilinear sampling of src onto the target rectangle
  const int x0 = static_cast<int>(std::floor(dx)), y0 = static_cast<int>(std::floor(dy));
  const int x1 = static_cast<int>(std::ceil(dx + src.w() * sx)), y1 = static_cast<int>(std::ceil(dy + src.h() * sy));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Maps the target pixel centre back to the source. At scale 2 with dx = 0, x = 0 gives u =
      // -0.25, so a quarter of the weight falls outside the source and is dropped, which softens
      // the border.
      const float u = (x + 0.5f - dx) / sx - 0.5f, v = (y + 0.5f - dy) / sy - 0.5f;
      const int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
      const float fu = u - iu, fv = v - iv;
      Color acc{0, 0, 0, 0};
      float wsum = 0;
      for (int k = 0; k < 4; ++k) {
        const int su = iu + (k & 1), sv = iv + (k >> 1);
        if (su < 0 || sv < 0 || su >= src.w() || sv >= src.h()) continue;
        const float wgt = ((k & 1) ? fu : 1 - fu) * ((k >> 1) ? fv : 1 - fv);
        const Color c = src.at(su, sv);
        // Weighting by alpha stops the hidden colour of transparent pixels from tinting the edges;
        // dividing by acc.a below restores plain colour.
        acc.r += c.r * c.a * wgt;
        acc.g += c.g * c.a * wgt;
        acc.b += c.b * c.a * wgt;
        acc.a += c.a * wgt;
        wsum += wgt;
      }
      if (acc.a <= 0.001f || wsum <= 0) continue;
      Color c{acc.r / acc.a, acc.g / acc.a, acc.b / acc.a, acc.a};
      blend(x, y, c, alpha);
    }
}

void Canvas::multiply_alpha(float f) {
  for (auto& p : px_) p.a *= f;
}

void Canvas::clear_rect(int x0, int y0, int x1, int y1) {
  for (int y = std::max(0, y0); y <= std::min(h_ - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(w_ - 1, x1); ++x) set(x, y, {0, 0, 0, 0});
}

bool Canvas::save_png(const std::string& path) const {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  auto* row0 = static_cast<uint8_t*>(s->pixels);
  for (int y = 0; y < h_; ++y) {
    uint8_t* row = row0 + static_cast<size_t>(y) * s->pitch;
    for (int x = 0; x < w_; ++x) {
      const Color c = at(x, y);
      auto q = [](float v) { return static_cast<uint8_t>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); };
      const uint8_t a = q(c.a);
      // A pixel whose alpha rounds to 0 is written as four zero bytes, dropping its invisible
      // colour.
      row[x * 4 + 0] = a ? q(c.r) : 0;
      row[x * 4 + 1] = a ? q(c.g) : 0;
      row[x * 4 + 2] = a ? q(c.b) : 0;
      row[x * 4 + 3] = a;
    }
  }
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

// ---- text ----

namespace {

std::string g_regular, g_bold;
std::map<std::pair<int, bool>, TTF_Font*> g_fonts;

TTF_Font* font(int size, bool bold) {
  auto key = std::make_pair(size, bold);
  auto it = g_fonts.find(key);
  if (it != g_fonts.end()) return it->second;
  TTF_Font* f = TTF_OpenFont((bold ? g_bold : g_regular).c_str(), size);
  if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  // A failed open is stored as null too, so it is not retried. The map owns the fonts until
  // shutdown_text.
  g_fonts[key] = f;
  return f;
}

std::vector<std::string> split_lines(const std::string& s) {
  std::vector<std::string> out;
  std::string cur;
  for (char ch : s) {
    if (ch == '#') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  out.push_back(cur);
  return out;
}

void blit_surface(Canvas& c, SDL_Surface* surf, int x0, int y0, Color col) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
  if (!s) return;
  auto* base = static_cast<uint8_t*>(s->pixels);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      // Just the glyph alpha is used and the colour comes from col, so one white rendering serves
      // both outline and fill.
      const uint8_t a = base[static_cast<size_t>(y) * s->pitch + x * 4 + 3];
      if (!a) continue;
      c.blend(x0 + x, y0 + y, col, a / 255.0f);
    }
  SDL_FreeSurface(s);
}

}  // namespace

bool init_text() {
  if (TTF_Init() != 0) return false;
  g_regular = plat::find_font_file(false);
  g_bold = plat::find_font_file(true);
  if (g_regular.empty()) return false;
  if (g_bold.empty()) g_bold = g_regular;
  return font(12, false) != nullptr;
}

void shutdown_text() {
  // Fonts must be closed before TTF_Quit, and the map cleared so font() cannot return closed ones.
  for (auto& [k, f] : g_fonts)
    if (f) TTF_CloseFont(f);
  g_fonts.clear();
  TTF_Quit();
}

int text_width(const std::string& s, int size, bool bold) {
  TTF_Font* f = font(size, bold);
  if (!f) return 0;
  int best = 0;
  for (auto& line : split_lines(s)) {
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0) best = std::max(best, w);
  }
  return best;
}

int text(Canvas& c, const std::string& s, float x, float y, int size, bool bold, Color col, Align al, Color outline,
         int line_gap) {
  TTF_Font* f = font(size, bold);
  if (!f) return 0;
  const auto lines = split_lines(s);
  const int lh = line_gap > 0 ? line_gap : TTF_FontLineSkip(f);
  const int fh = TTF_FontHeight(f);
  // Line steps between the lines plus one font height. Two lines with lh 20 and fh 18 make 38, so
  // for y = 100 the first starts at 81.
  const float total = static_cast<float>(lh * (static_cast<int>(lines.size()) - 1) + fh);
  float ty = y - total / 2;
  int best = 0;
  const SDL_Color white{255, 255, 255, 255};
  for (auto& line : lines) {
    if (!line.empty()) {
      SDL_Surface* surf = TTF_RenderUTF8_Blended(f, line.c_str(), white);
      if (surf) {
        float tx = x;
        if (al == Align::center) tx = x - surf->w / 2.0f;
        if (al == Align::right) tx = x - surf->w;
        const int ix = static_cast<int>(std::lround(tx)), iy = static_cast<int>(std::lround(ty));
        // Eight copies shifted by one pixel, drawn first so the fill covers their middle. They do
        // not count towards the returned width.
        if (outline.a > 0)
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
              if (dx || dy) blit_surface(c, surf, ix + dx, iy + dy, outline);
        blit_surface(c, surf, ix, iy, col);
        best = std::max(best, surf->w);
        SDL_FreeSurface(surf);
      }
    }
    // Empty lines draw nothing but still take a step.
    ty += lh;
  }
  return best;
}

float hash01(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // A float holds 24 bits exactly, so the quotient stays below 1; a full 32-bit value could round
  // up to it.
  return (h & 0xffffff) / 16777216.0f;
}

}  // namespace gen
