#include "platform/soft_canvas.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/pixel_blend.hpp"
#include "platform/pixel_runs.hpp"

namespace plat {

using namespace blend;

namespace {

constexpr float kPi = 3.14159265358979f;

// Whole pixels for a float coordinate, safe for any float.
inline int whole(float v) {
  if (!(v > -1e6f)) v = -1e6f;
  if (!(v < 1e6f)) v = 1e6f;
  return static_cast<int>(std::ceil(v - 0.5f));
}

uint32_t argb_of(eng::Colour c) {
  const eng::Rgb rgb = eng::to_rgb(c);
  return 0xFF000000u | (uint32_t{rgb.r} << 16) | (uint32_t{rgb.g} << 8) | rgb.b;
}

// Narrows [t_lo, t_hi] to the steps t at which 0 <= v + d * t < limit.
void inside_steps(float v, float d, float limit, float& t_lo, float& t_hi) {
  if (std::fabs(d) < 1e-6f) {
    if (v < 0 || v >= limit) t_lo = t_hi + 1;
    return;
  }
  float a = -v / d, b = (limit - v) / d;
  if (a > b) std::swap(a, b);
  t_lo = std::max(t_lo, a);
  t_hi = std::min(t_hi, b);
}

}  // namespace

SoftCanvas::SoftCanvas(int w, int h)
    : target_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)), clip_{0, 0, w, h} {
  if (target_) clear(eng::kBlack);
}

void SoftCanvas::clear(eng::Colour c) {
  if (!target_) return;
  const uint32_t argb = argb_of(c);
  for (int y = 0; y < target_->h; ++y) std::fill(row(y), row(y) + target_->w, argb);
}

Picture SoftCanvas::picture(SurfacePtr argb) {
  Picture p;
  if (!argb) return p;
  if (argb->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(argb.get()))
    argb.reset(SDL_ConvertSurfaceFormat(argb.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return p;
  p.w = argb->w;
  p.h = argb->h;
  p.runs = index_pixels(argb.get());
  p.surf = std::move(argb);
  return p;
}

void SoftCanvas::clip(const SDL_Rect* r) {
  if (!target_) return;
  const SDL_Rect all{0, 0, target_->w, target_->h};
  if (!r || !SDL_IntersectRect(r, &all, &clip_)) clip_ = r ? SDL_Rect{0, 0, 0, 0} : all;
}

bool SoftCanvas::cover(const SDL_FRect& r, Span& s) const {
  if (!target_ || !(r.w > 0) || !(r.h > 0)) return false;
  s.x0 = std::max(clip_.x, whole(r.x));
  s.y0 = std::max(clip_.y, whole(r.y));
  s.x1 = std::min(clip_.x + clip_.w, whole(r.x + r.w));
  s.y1 = std::min(clip_.y + clip_.h, whole(r.y + r.h));
  return s.x0 < s.x1 && s.y0 < s.y1;
}

void SoftCanvas::fill_span(const Span& s, uint32_t argb, Uint8 alpha) {
  for (int y = s.y0; y < s.y1; ++y) {
    Uint32* out = row(y);
    if (alpha == 255) {
      std::fill(out + s.x0, out + s.x1, argb);
    } else {
      for (int x = s.x0; x < s.x1; ++x) out[x] = over(out[x], argb, alpha);
    }
  }
}

void SoftCanvas::fill(const SDL_FRect& r, eng::Colour c, Uint8 alpha) {
  Span s;
  if (alpha != 0 && cover(r, s)) fill_span(s, argb_of(c), alpha);
}

// One pixel wide, just inside the rectangle.
void SoftCanvas::outline(const SDL_FRect& r, eng::Colour c, Uint8 alpha) {
  if (alpha == 0 || !target_ || !(r.w > 0) || !(r.h > 0)) return;
  const int x0 = whole(r.x), y0 = whole(r.y), x1 = whole(r.x + r.w), y1 = whole(r.y + r.h);
  if (x0 >= x1 || y0 >= y1) return;
  const uint32_t argb = argb_of(c);
  auto band = [&](int a, int b, int c0, int d) {
    Span s{std::max(clip_.x, a), std::max(clip_.y, b), std::min(clip_.x + clip_.w, c0), std::min(clip_.y + clip_.h, d)};
    if (s.x0 < s.x1 && s.y0 < s.y1) fill_span(s, argb, alpha);
  };
  band(x0, y0, x1, y0 + 1);
  if (y1 - 1 > y0) band(x0, y1 - 1, x1, y1);
  band(x0, y0 + 1, x0 + 1, y1 - 1);
  if (x1 - 1 > x0) band(x1 - 1, y0 + 1, x1, y1 - 1);
}

void SoftCanvas::line(float x1, float y1, float x2, float y2, eng::Colour c, Uint8 alpha) {
  if (alpha == 0 || !target_) return;
  const float dx = x2 - x1, dy = y2 - y1;
  const float len = std::max(std::fabs(dx), std::fabs(dy));
  if (!(len < 1e5f)) return;
  const int n = static_cast<int>(std::ceil(len));
  const uint32_t argb = argb_of(c);
  for (int i = 0; i <= n; ++i) {
    const float t = n ? static_cast<float>(i) / static_cast<float>(n) : 0.0f;
    const int x = static_cast<int>(std::floor(x1 + dx * t)), y = static_cast<int>(std::floor(y1 + dy * t));
    if (x < clip_.x || y < clip_.y || x >= clip_.x + clip_.w || y >= clip_.y + clip_.h) continue;
    put(row(y)[x], argb, alpha);
  }
}

void SoftCanvas::copy(const Picture& p, int x, int y, Uint8 alpha) {
  copy(p, SDL_Rect{0, 0, p.w, p.h}, SDL_FRect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(p.w),
                                              static_cast<float>(p.h)},
       eng::kWhite, alpha, false, false, 0, SDL_FPoint{0, 0});
}

// Unscaled and unturned: the runs of each source row that fall in the span.
void SoftCanvas::copy_runs(const Picture& p, const SDL_Rect& src, const SDL_FRect& dst, const BlitMod& m, bool flip_x,
                           bool flip_y) {
  Span s;
  if (!cover(dst, s)) return;
  const bool modded = m.tinted || m.alpha != 255;
  const int n = s.x1 - s.x0;
  // Source column of the span's first pixel; later pixels step by +1 (or -1 mirrored).
  const int first = static_cast<int>(std::floor(static_cast<float>(s.x0) + 0.5f - dst.x));
  const int u0 = src.x + (flip_x ? src.w - 1 - first : first);
  const int lo = std::max(src.x, flip_x ? u0 - n + 1 : u0);
  const int hi = std::min(src.x + src.w, flip_x ? u0 + 1 : u0 + n);
  const int first_row = static_cast<int>(std::floor(static_cast<float>(s.y0) + 0.5f - dst.y));
  const PixelRuns& pr = *p.runs;
  for (int y = s.y0; y < s.y1; ++y) {
    const int k = first_row + (y - s.y0);
    if (k < 0 || k >= src.h) continue;
    const int v = src.y + (flip_y ? src.h - 1 - k : k);
    const Uint32* in = pixel_row(p.surf.get(), v);
    Uint32* out = row(y) + s.x0;
    const PixelRuns::Run* r = pr.runs.data() + pr.row_start[static_cast<size_t>(v)];
    const PixelRuns::Run* end = pr.runs.data() + pr.row_start[static_cast<size_t>(v) + 1];
    // Runs are in order: skip to the first that reaches into [lo, hi).
    r = std::lower_bound(r, end, lo, [](const PixelRuns::Run& run, int x) { return run.x + run.n <= x; });
    for (; r != end && r->x < hi; ++r) {
      const int a = std::max(r->x, lo), b = std::min(r->x + r->n, hi);
      if (a >= b) continue;
      if (!flip_x) {
        if (modded)
          run_row<true>(out + (a - u0), in + a, 1, b - a, r->opaque, m);
        else
          run_row<false>(out + (a - u0), in + a, 1, b - a, r->opaque, m);
      } else {
        // Source b-1 lands leftmost.
        if (modded)
          run_row<true>(out + (u0 - (b - 1)), in + b - 1, -1, b - a, r->opaque, m);
        else
          run_row<false>(out + (u0 - (b - 1)), in + b - 1, -1, b - a, r->opaque, m);
      }
    }
  }
}

// Each target pixel takes the source pixel under its centre (nearest), as
// SDL's own renderers do without smoothing.
void SoftCanvas::copy(const Picture& p, const SDL_Rect& src_in, const SDL_FRect& dst, eng::Colour tint, Uint8 alpha,
                      bool flip_x, bool flip_y, float angle, SDL_FPoint centre) {
  if (!p.surf || alpha == 0 || src_in.w <= 0 || src_in.h <= 0 || !(dst.w > 0) || !(dst.h > 0)) return;
  SDL_Rect src;
  const SDL_Rect whole_pic{0, 0, p.w, p.h};
  if (!SDL_IntersectRect(&src_in, &whole_pic, &src)) return;
  const SDL_Surface* pic = p.surf.get();
  const BlitMod m(tint, alpha);
  const bool modded = m.tinted || alpha != 255;
  const float sx = dst.w / static_cast<float>(src.w), sy = dst.h / static_cast<float>(src.h);
  auto column = [&](float lx) {
    int u = std::clamp(static_cast<int>(std::floor(lx / sx)), 0, src.w - 1);
    return src.x + (flip_x ? src.w - 1 - u : u);
  };
  auto line_of = [&](float ly) {
    int v = std::clamp(static_cast<int>(std::floor(ly / sy)), 0, src.h - 1);
    return src.y + (flip_y ? src.h - 1 - v : v);
  };

  const float turn = std::fmod(angle, 360.0f);
  if (turn == 0 && sx == 1 && sy == 1 && p.runs) {
    copy_runs(p, src, dst, m, flip_x, flip_y);
    return;
  }
  if (turn == 0) {
    Span s;
    if (!cover(dst, s)) return;
    const int n = s.x1 - s.x0;
    cols_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) cols_[static_cast<size_t>(i)] = column(static_cast<float>(s.x0 + i) + 0.5f - dst.x);
    for (int y = s.y0; y < s.y1; ++y) {
      const Uint32* in = pixel_row(pic, line_of(static_cast<float>(y) + 0.5f - dst.y));
      if (modded)
        blend_row<true>(row(y) + s.x0, in, cols_.data(), n, m);
      else
        blend_row<false>(row(y) + s.x0, in, cols_.data(), n, m);
    }
    return;
  }

  // Turned: every pixel of the turned box is mapped back into dst.
  const float rad = turn * kPi / 180.0f, c = std::cos(rad), sn = std::sin(rad);
  const float cx = dst.x + centre.x, cy = dst.y + centre.y;
  float lo_x = 1e9f, lo_y = 1e9f, hi_x = -1e9f, hi_y = -1e9f;
  const float right = dst.x + dst.w, bottom = dst.y + dst.h;
  for (const auto& [px, py] :
       {std::pair{dst.x, dst.y}, std::pair{right, dst.y}, std::pair{dst.x, bottom}, std::pair{right, bottom}}) {
    const float ox = px - cx, oy = py - cy;
    const float tx = cx + ox * c + oy * sn, ty = cy - ox * sn + oy * c;
    lo_x = std::min(lo_x, tx);
    hi_x = std::max(hi_x, tx);
    lo_y = std::min(lo_y, ty);
    hi_y = std::max(hi_y, ty);
  }
  Span s;
  if (!cover(SDL_FRect{lo_x, lo_y, hi_x - lo_x, hi_y - lo_y}, s)) return;
  const float inv_sx = 1.0f / sx, inv_sy = 1.0f / sy;
  for (int y = s.y0; y < s.y1; ++y) {
    Uint32* out = row(y);
    const float oy = static_cast<float>(y) + 0.5f - cy;
    const float ox = static_cast<float>(s.x0) + 0.5f - cx;
    // The pixel centre in dst's own frame, moving by (c, sn) a pixel.
    float lx = cx + ox * c - oy * sn - dst.x, ly = cy + ox * sn + oy * c - dst.y;
    // Only the stretch of the row that can fall inside dst (the test below
    // settles the ends exactly).
    float t_lo = 0, t_hi = static_cast<float>(s.x1 - s.x0);
    inside_steps(lx, c, dst.w, t_lo, t_hi);
    inside_steps(ly, sn, dst.h, t_lo, t_hi);
    if (t_lo > t_hi) continue;
    const int skip = std::max(0, static_cast<int>(std::floor(t_lo)) - 1);
    const int x_end = std::min(s.x1, s.x0 + static_cast<int>(std::ceil(t_hi)) + 1);
    lx += c * static_cast<float>(skip);
    ly += sn * static_cast<float>(skip);
    for (int x = s.x0 + skip; x < x_end; ++x, lx += c, ly += sn) {
      if (lx < 0 || ly < 0 || lx >= dst.w || ly >= dst.h) continue;
      const int u = std::min(static_cast<int>(lx * inv_sx), src.w - 1);
      const int v = std::min(static_cast<int>(ly * inv_sy), src.h - 1);
      uint32_t px = pixel_row(pic, src.y + (flip_y ? src.h - 1 - v : v))[src.x + (flip_x ? src.w - 1 - u : u)];
      uint32_t a = px >> 24;
      if (modded) px = m.apply(px, a);
      put(out[x], px, a);
    }
  }
}

}  // namespace plat