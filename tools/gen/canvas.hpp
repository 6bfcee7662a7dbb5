// A small RGBA raster for the placeholder art: anti-aliased shapes by
// supersampling, a one-pixel outline pass, text through SDL_ttf and PNG output.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gen {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};

Color rgb(const std::string& hex, float alpha = 1.0f);  // "#rrggbb"
Color mix(Color a, Color b, float t);
Color shade(Color c, float f);  // f < 1 darker, > 1 lighter
Color with_alpha(Color c, float a);

struct Pt {
  float x = 0, y = 0;
};

// Where a shape given in local units lands on the canvas: local (u, v) maps to
// (ox + s * rot(u, v)). Shapes are tested in local units.
struct Xform {
  float ox = 0, oy = 0, s = 1, rot = 0;  // rot in radians
  Pt to_dev(float u, float v) const;
  Pt to_local(float x, float y) const;
};

struct Shape {
  float x0, y0, x1, y1;                       // local bounding box
  std::function<bool(float, float)> inside;  // local coordinates
};

Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape rect(float x0, float y0, float x1, float y1);
Shape rrect(float x0, float y0, float x1, float y1, float r);
Shape ring(float cx, float cy, float r0, float r1);
Shape capsule(float x0, float y0, float x1, float y1, float r);  // thick line
Shape poly(std::vector<Pt> pts);
Shape arc(float cx, float cy, float r0, float r1, float a0, float a1);  // ring sector, radians
Shape minus(Shape a, Shape b);

class Canvas {
 public:
  Canvas() = default;
  Canvas(int w, int h);
  int w() const { return w_; }
  int h() const { return h_; }
  Color at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
  void set(int x, int y, Color c) { px_[static_cast<size_t>(y) * w_ + x] = c; }
  void blend(int x, int y, Color c, float cover = 1.0f);  // source over

  void fill(const Shape& s, Color c, const Xform& xf = {});
  void fill_all(Color c);
  // Vertical gradient inside a shape.
  void fill_grad(const Shape& s, Color top, Color bottom, const Xform& xf = {});
  // Dark ring around every opaque area: pixels below half alpha that touch
  // one above it.
  void outline(Color c, bool diagonal = true);
  void draw(const Canvas& src, int dx, int dy, float alpha = 1.0f);
  void draw_scaled(const Canvas& src, float dx, float dy, float sx, float sy, float alpha = 1.0f);
  void multiply_alpha(float f);
  void clear_rect(int x0, int y0, int x1, int y1);  // make fully transparent, inclusive

  bool save_png(const std::string& path) const;

 private:
  int w_ = 0, h_ = 0;
  std::vector<Color> px_;
};

// Text through SDL_ttf with DejaVu Sans. init_text must succeed once before
// any text is drawn.
bool init_text();
void shutdown_text();
enum class Align { left, center, right };
// Draws text with its box centred vertically on y (align decides x). Lines
// split at '#'. Returns the width of the widest line.
int text(Canvas& c, const std::string& s, float x, float y, int size, bool bold, Color col,
         Align al = Align::center, Color outline = {0, 0, 0, 0}, int line_gap = -1);
int text_width(const std::string& s, int size, bool bold);

// Deterministic hash noise in [0, 1).
float hash01(int x, int y, int seed);

}  // namespace gen
