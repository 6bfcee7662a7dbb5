/*
 * Scans an item array from its first place upwards and edits it through the caller's span, with 0
 * marking a free place.
 */
#include "game/items/item_places.hpp"

namespace game {

int free_place(std::span<const double> places) {
  for (size_t i = 0; i < places.size(); ++i)
    if (places[i] == 0) return static_cast<int>(i);
  return -1;
}

int filled_places(std::span<const double> places) {
  int n = 0;
  for (double v : places) n += v > 0;
  return n;
}

bool carries(std::span<const double> places, double code) {
  for (double v : places)
    if (v == code) return true;
  return false;
}

int add_item(std::span<double> places, double code) {
  const int i = free_place(places);
  // The test must precede the cast: -1 as a size_t would index far outside the array.
  if (i >= 0) places[static_cast<size_t>(i)] = code;
  return i;
}

int take_every(std::span<double> places, double code) {
  int n = 0;
  for (double& v : places)
    if (v == code) {
      v = 0;
      ++n;
    }
  return n;
}

}  // namespace game
