// The tiles of a map room as the hero walks them, and the shortest ways over
// them: a step goes from a tile to one of the four beside it, onto open
// ground.
#pragma once

#include <vector>

#include "engine/runtime.hpp"

namespace testing_support {

// A room's 32-pixel tiles, row by row: open where the hero may stand.
struct Ground {
  int cols = 0, rows = 0;
  std::vector<char> open;

  bool inside(int c, int r) const { return c >= 0 && r >= 0 && c < cols && r < rows; }
  bool free(int c, int r) const { return inside(c, r) && open[static_cast<size_t>(r * cols + c)]; }
  int tile(int c, int r) const { return r * cols + c; }
  // The tile that holds the room pixel.
  int tile_at(double x, double y) const { return tile(static_cast<int>(x) / 32, static_cast<int>(y) / 32); }
};

// The running room's ground: open where no blocking box holds a tile's
// centre.
Ground ground(const eng::Runtime& rt);

// The shortest ways from one tile, found breadth-first with the steps tried
// in one fixed order (right, left, down, up), so that the same ground always
// gives the same ways.
struct Paths {
  std::vector<int> steps;  // per tile: how many steps away; -1 out of reach
  std::vector<int> from;   // per tile: the tile it is reached from

  bool reached(int tile) const { return tile >= 0 && tile < static_cast<int>(steps.size()) && steps[tile] >= 0; }
  // The tiles walked to `goal`, the start left out; none when it is out of
  // reach.
  std::vector<int> to(int goal) const;
};

// Over open ground from `start`, never onto a tile that `avoid` marks (when
// given, one mark a tile).
Paths paths_from(const Ground& ground, int start, const std::vector<char>& avoid = {});

}  // namespace testing_support
