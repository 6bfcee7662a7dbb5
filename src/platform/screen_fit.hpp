// Where the 360 x 640 screen goes in a window of any size, and its picture
// copied there: scaled by the largest whole factor that fits, centred, with
// bars around; in a window smaller than the screen, shrunk with every source
// pixel weighed by how much of it each window pixel covers, so that thin
// strokes and labels stay readable instead of losing whole columns.
#pragma once

#include <SDL.h>

namespace plat {

struct ScreenFit {
  SDL_Rect dst{0, 0, 360, 640};  // in the window's pixels
  double scale = 1;
  bool smooth = false;  // shrunk: filtered, not nearest

  // A point of the window (in its pixels) as a point of the screen; outside
  // 0..359 x 0..639 it lies on a bar.
  double screen_x(double px) const { return (px - dst.x) / scale; }
  double screen_y(double py) const { return (py - dst.y) / scale; }
};

ScreenFit fit_screen(int window_w, int window_h, int screen_w = 360, int screen_h = 640);

// Copies the whole of `screen` (32-bit ARGB) into `window` at fit.dst, which
// must lie inside it; the bars are left as they are. A window surface of
// another format is converted to.
void copy_scaled(SDL_Surface* screen, SDL_Surface* window, const ScreenFit& fit);

}  // namespace plat
