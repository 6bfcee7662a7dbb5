#include "platform/sdl_app.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/dialog_overlay.hpp"
#include "platform/screen_fit.hpp"
#include "platform/sdl_raster.hpp"
#include "platform/soft_canvas.hpp"

namespace plat {
namespace {

constexpr double kFrameSeconds = 1.0 / 30;
constexpr int kMaxCatchUp = 4;  // frames run at most per wake; further behind, time is dropped

int no_display(const char* why) {
  std::fprintf(stderr, "shimal: no display (%s); run `shimal --headless --script FILE` instead\n", why);
  return 2;
}

// The frame is drawn by the CPU into a picture of the screen's size and copied,
// scaled, into the window's own surface: no renderer and no GPU are needed,
// and a machine without one is spared a software one. A frame that draws what
// the last one shown drew is neither drawn nor shown again.
class Window {
 public:
  Window(eng::Runtime& rt, SDL_Window* win, eng::AssetCatalog& assets, const std::filesystem::path& dir)
      : rt_(rt), window_(win), canvas_(kScreenW, kScreenH), raster_(canvas_, assets, dir),
        overlay_(raster_.text()) {}

  // False when the window has no surface to show the game on.
  bool run();

 private:
  void handle(const SDL_Event& e);
  void press(int x, int y);
  void release(int x, int y);
  void move(int x, int y);
  void apply(DialogOverlay::Action a);
  void draw();
  bool show();
  // A window point as a screen pixel (outside the screen on the bars).
  double to_screen_x(int x) const { return fit_.screen_x(x * point_to_px_x_); }
  double to_screen_y(int y) const { return fit_.screen_y(y * point_to_px_y_); }

  eng::Runtime& rt_;
  SDL_Window* window_;
  SoftCanvas canvas_;
  Rasterizer raster_;
  DialogOverlay overlay_;
  eng::DrawList shown_;  // what the picture was drawn from
  bool drawn_once_ = false;
  bool redraw_ = true;    // the dialog or its caret changed
  bool copy_ = true;      // the picture changed since it was copied to the window
  bool resized_ = true;   // the window's surface is new: bars and fit afresh
  bool exposed_ = true;   // the window needs its surface shown again
  ScreenFit fit_;
  double point_to_px_x_ = 1, point_to_px_y_ = 1;
  bool running_ = true;
  bool game_down_ = false;  // the runtime has been told of a press not yet released
  double last_x_ = 0, last_y_ = 0;
};

bool on_screen(double x, double y) { return x >= 0 && y >= 0 && x < kScreenW && y < kScreenH; }
double clamp_x(double x) { return std::clamp(std::floor(x), 0.0, kScreenW - 1.0); }
double clamp_y(double y) { return std::clamp(std::floor(y), 0.0, kScreenH - 1.0); }

bool Window::run() {
  overlay_.sync(rt_.dialog());
  const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double behind = kFrameSeconds;  // the first frame runs at once
  while (running_) {
    const double due = kFrameSeconds - behind;
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, due > 0 ? static_cast<int>(std::ceil(due * 1000)) : 0)) {
      handle(e);
      while (SDL_PollEvent(&e)) handle(e);
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    behind += static_cast<double>(now - last) * tick;
    last = now;
    bool ran = false;
    for (int n = 0; n < kMaxCatchUp && behind >= kFrameSeconds && running_; ++n) {
      behind -= kFrameSeconds;
      ran = rt_.frame() || ran;
      if (overlay_.sync(rt_.dialog())) redraw_ = true;
      if (rt_.ended()) running_ = false;
    }
    if (behind >= kFrameSeconds) behind = 0;
    if (overlay_.caret_changed(SDL_GetTicks())) redraw_ = true;
    if (!running_) break;
    if (redraw_ || !drawn_once_ || (ran && rt_.draw_list() != shown_)) draw();
    if ((copy_ || resized_ || exposed_) && !show()) return false;
  }
  return true;
}

void Window::draw() {
  redraw_ = false;
  if (!canvas_.surface()) return;
  canvas_.clear(eng::kBlack);
  raster_.draw(rt_.draw_list());
  overlay_.draw(canvas_, SDL_GetTicks());
  shown_ = rt_.draw_list();
  drawn_once_ = true;
  copy_ = true;
}

bool Window::show() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) {
    std::fprintf(stderr, "shimal: the window cannot be drawn on: %s\n", SDL_GetError());
    return false;
  }
  if (resized_) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    fit_ = fit_screen(surface->w, surface->h, kScreenW, kScreenH);
    point_to_px_x_ = ww > 0 ? static_cast<double>(surface->w) / ww : 1;
    point_to_px_y_ = wh > 0 ? static_cast<double>(surface->h) / wh : 1;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  }
  if (copy_ || resized_) copy_scaled(canvas_.surface(), surface, fit_);
  // Only the screen's part changed, unless the bars are new too.
  if (resized_ || exposed_) SDL_UpdateWindowSurface(window_);
  else SDL_UpdateWindowSurfaceRects(window_, &fit_.dst, 1);
  copy_ = resized_ = exposed_ = false;
  return true;
}

void Window::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: running_ = false; break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) press(e.button.x, e.button.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) release(e.button.x, e.button.y);
      break;
    case SDL_MOUSEMOTION: move(e.motion.x, e.motion.y); break;
    case SDL_TEXTINPUT: apply(overlay_.text_input(e.text.text)); break;
    case SDL_KEYDOWN:
      if (!e.key.repeat || e.key.keysym.sym == SDLK_BACKSPACE) apply(overlay_.key(e.key.keysym.sym, e.key.keysym.mod));
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && game_down_) {
        rt_.pointer_up(last_x_, last_y_);
        game_down_ = false;
      }
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized_ = true;
      exposed_ = true;
      break;
    default: break;  // finger events arrive as mouse events too
  }
}

void Window::press(int wx, int wy) {
  const double x = to_screen_x(wx), y = to_screen_y(wy);
  if (!on_screen(x, y)) return;  // a press in the bars is no press
  if (overlay_.open()) {
    apply(overlay_.press(static_cast<float>(x), static_cast<float>(y)));
    return;
  }
  last_x_ = std::floor(x);
  last_y_ = std::floor(y);
  game_down_ = true;
  rt_.pointer_down(last_x_, last_y_);
}

void Window::release(int wx, int wy) {
  const double x = to_screen_x(wx), y = to_screen_y(wy);
  if (overlay_.open()) {
    // The runtime forgets its pointer queue when the dialog closes.
    game_down_ = false;
    apply(overlay_.release(static_cast<float>(x), static_cast<float>(y)));
    return;
  }
  if (!game_down_) return;
  game_down_ = false;
  last_x_ = clamp_x(x);
  last_y_ = clamp_y(y);
  rt_.pointer_up(last_x_, last_y_);
}

void Window::move(int wx, int wy) {
  const double x = to_screen_x(wx), y = to_screen_y(wy);
  if (overlay_.open()) return;
  if (!game_down_ && !on_screen(x, y)) return;
  last_x_ = clamp_x(x);
  last_y_ = clamp_y(y);
  rt_.pointer_move(last_x_, last_y_);
}

void Window::apply(DialogOverlay::Action a) {
  switch (a) {
    case DialogOverlay::Action::None: return;
    case DialogOverlay::Action::Redraw: break;
    case DialogOverlay::Action::Answer:
      rt_.answer_prompt(overlay_.answer());
      overlay_.close();
      break;
    case DialogOverlay::Action::Dismiss:
      rt_.dismiss_message();
      overlay_.close();
      break;
  }
  redraw_ = true;
}

// SDL falls back to drivers that show nothing when there is no display; they
// count only when asked for by name (SDL_VIDEODRIVER).
bool headless_driver() {
  const char* d = SDL_GetCurrentVideoDriver();
  if (!d) return true;
  const std::string name = d;
  if (name != "offscreen" && name != "dummy" && name != "evdev") return false;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return !asked || name != asked;
}

// The largest whole multiple of the screen that fits the display.
int window_scale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return std::max(1, std::min(usable.w / kScreenW, (usable.h - 48) / kScreenH));
}

}  // namespace

int open_display() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // a finger is the mouse
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
#if defined(__linux__) && !defined(__ANDROID__)
  // Without these SDL would probe every driver (and some print their own
  // complaints) before settling on one that shows nothing.
  auto unset = [](const char* v) {
    const char* s = SDL_getenv(v);
    return !s || !*s;
  };
  if (unset("DISPLAY") && unset("WAYLAND_DISPLAY") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
    return no_display("neither DISPLAY nor WAYLAND_DISPLAY is set");
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return no_display(SDL_GetError());
  if (headless_driver()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return no_display("only an off-screen video driver");
  }
  return 0;
}

int run_window(eng::Runtime& rt, eng::AssetCatalog& assets, const std::filesystem::path& assets_dir) {
  if (!SDL_WasInit(SDL_INIT_VIDEO))
    if (const int code = open_display()) return code;
  // The window's own pixels, shown as they are: no GL context is made for them.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  int code = 0;
  {
    const int k = window_scale();
    WindowPtr win(SDL_CreateWindow("Shimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenW * k,
                                   kScreenH * k, SDL_WINDOW_RESIZABLE));
    if (!win) {
      code = no_display(SDL_GetError());
    } else {
      SDL_SetWindowMinimumSize(win.get(), kScreenW / 2, kScreenH / 2);
      SDL_StopTextInput();  // until a prompt asks for it
      rt.set_url_opener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
      {
        Window w(rt, win.get(), assets, assets_dir);
        if (!w.run()) code = 2;
      }
      rt.set_url_opener(nullptr);
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return code;
}

}  // namespace plat
