/*
 * Marks the open tiles of a room and searches them breadth-first. ground builds the grid from the
 * blocking instances, paths_from floods it from one tile, and Paths::to reads a way back out of
 * that result. The grid is a snapshot: boxes that change later need a new one.
 */
#include "support/ground.hpp"

#include <algorithm>

namespace testing_support {

Ground ground(const eng::Runtime& rt) {
  Ground gr;
  gr.cols = static_cast<int>(rt.room_width()) / 32;
  gr.rows = static_cast<int>(rt.room_height()) / 32;
  gr.open.assign(static_cast<size_t>(gr.cols) * gr.rows, 1);
  for (eng::Instance* in : rt.all("o_b_parent")) {
    const eng::Box b = in->bbox();
    if (b.empty()) continue;
    // Tries just the tiles the box touches, and the centre decides: a box from x 40 to 100 tries
    // columns 1 to 3, but column 3 stays open, its centre being at 112.
    for (int r = std::max(0, static_cast<int>(b.top) / 32); r < gr.rows && 32 * r <= b.bottom; ++r)
      for (int c = std::max(0, static_cast<int>(b.left) / 32); c < gr.cols && 32 * c <= b.right; ++c)
        if (eng::point_in_box(b, 32 * c + 16, 32 * r + 16)) gr.open[static_cast<size_t>(gr.tile(c, r))] = 0;
  }
  return gr;
}

std::vector<int> Paths::to(int goal) const {
  std::vector<int> path;
  if (!reached(goal)) return path;
  // Runs back to the start, the tile with 0 steps. A goal equal to the start gives an empty path,
  // as an unreachable one does; reached() tells them apart.
  for (int at = goal; steps[at] > 0; at = from[at]) path.push_back(at);
  std::reverse(path.begin(), path.end());
  return path;
}

Paths paths_from(const Ground& gr, int start, const std::vector<char>& avoid) {
  Paths p;
  p.steps.assign(gr.open.size(), -1);
  p.from.assign(gr.open.size(), -1);
  std::vector<int> queue{start};
  p.steps[start] = 0;
  for (size_t i = 0; i < queue.size(); ++i) {
    const int c = queue[i] % gr.cols, r = queue[i] / gr.cols;
    const int next[4][2] = {{c + 1, r}, {c - 1, r}, {c, r + 1}, {c, r - 1}};
    for (const auto& n : next) {
      if (!gr.free(n[0], n[1])) continue;
      const int k = gr.tile(n[0], n[1]);
      // A tile is marked when it is queued, so it enters the queue once and its first count is the
      // shortest.
      if (p.steps[k] >= 0 || (!avoid.empty() && avoid[k])) continue;
      p.steps[k] = p.steps[queue[i]] + 1;
      p.from[k] = queue[i];
      queue.push_back(k);
    }
  }
  return p;
}

}  // namespace testing_support
