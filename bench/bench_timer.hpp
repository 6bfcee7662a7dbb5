// A plain timer for the benchmarks: runs a body until enough time has passed
// and reports the rate.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/runtime.hpp"
#include "platform/screenshot.hpp"

namespace bench {

template <class F>
double per_second(F&& body, double min_seconds = 1.0) {
  using clock = std::chrono::steady_clock;
  long runs = 0;
  const auto start = clock::now();
  double elapsed = 0;
  while (elapsed < min_seconds) {
    body();
    ++runs;
    elapsed = std::chrono::duration<double>(clock::now() - start).count();
  }
  return runs / elapsed;
}

template <class F>
double milliseconds(F&& body, int runs = 20) {
  using clock = std::chrono::steady_clock;
  const auto start = clock::now();
  for (int i = 0; i < runs; ++i) body();
  return std::chrono::duration<double, std::milli>(clock::now() - start).count() / runs;
}

// Frames a second of the running game: stepped only, then also drawn into the
// software picture; each printed against its target.
inline void report_frame_rates(eng::Runtime& rt, plat::Screenshotter& shots, int step_target, int draw_target) {
  const double step_fps = per_second([&] { rt.frame(); });
  std::printf("step only:        %8.0f frames/s  (target %d)\n", step_fps, step_target);
  std::string err;
  const double draw_fps = per_second([&] {
    rt.frame();
    shots.draw(rt.draw_list(), &err);
  });
  std::printf("step + draw:      %8.0f frames/s  (target %d)\n", draw_fps, draw_target);
}

}  // namespace bench
