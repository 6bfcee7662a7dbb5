// A plain timer for the benchmarks: runs a body until enough time has passed
// and reports the rate.
#pragma once

#include <chrono>
#include <cstdio>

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

}  // namespace bench
