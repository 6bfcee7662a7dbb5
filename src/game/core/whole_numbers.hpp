// Reals the game keeps as whole numbers (codes, places, counts): shown as
// one, and read back as one only when they are.
#pragma once

#include <string>

namespace game {

// A real as the whole number it shows on screen ("12").
std::string whole_text(double v);

// Whether a real is one of the whole numbers lo..hi; gives it back as an int.
bool whole_in(double v, int lo, int hi, int* out = nullptr);

}  // namespace game
