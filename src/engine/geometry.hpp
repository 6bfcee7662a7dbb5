// Collision boxes and the distance queries every map object uses.
#pragma once

#include <algorithm>
#include <cmath>

namespace eng {

// A box of whole pixels, both edges inclusive: a 32-pixel tile at x = 64
// covers 64 .. 95, so the boxes of two neighbouring tiles are 1 pixel apart.
struct Box {
  double left = 0, top = 0, right = -1, bottom = -1;
  bool empty() const { return right < left || bottom < top; }
  double cx() const { return (left + right + 1) / 2; }
  double cy() const { return (top + bottom + 1) / 2; }
};

inline bool point_in_box(const Box& b, double x, double y) {
  return !b.empty() && x >= b.left && x < b.right + 1 && y >= b.top && y < b.bottom + 1;
}

inline bool boxes_overlap(const Box& a, const Box& b) {
  return !a.empty() && !b.empty() && a.left <= b.right && b.left <= a.right &&
         a.top <= b.bottom && b.top <= a.bottom;
}

// 0 when the boxes overlap, else the straight distance between their nearest
// edges (neighbouring tiles: 1).
inline double box_distance(const Box& a, const Box& b) {
  const double dx = std::max({0.0, b.left - a.right, a.left - b.right});
  const double dy = std::max({0.0, b.top - a.bottom, a.top - b.bottom});
  return std::hypot(dx, dy);
}

// Whether the segment (x1, y1) - (x2, y2) meets the box (edges included).
inline bool segment_meets_box(const Box& b, double x1, double y1, double x2, double y2) {
  if (b.empty()) return false;
  const double l = b.left, r = b.right, t = b.top, btm = b.bottom;
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - l, r - x1, y1 - t, btm - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
    } else {
      const double u = q[i] / p[i];
      if (p[i] < 0) t0 = std::max(t0, u);
      else t1 = std::min(t1, u);
      if (t0 > t1) return false;
    }
  }
  return true;
}

inline double point_distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

// Direction in degrees from one point to another, counter-clockwise with y down
// (0 right, 90 up).
inline double point_direction(double x1, double y1, double x2, double y2) {
  double d = std::atan2(-(y2 - y1), x2 - x1) * 180.0 / 3.14159265358979323846;
  if (d < 0) d += 360;
  return d;
}

}  // namespace eng
