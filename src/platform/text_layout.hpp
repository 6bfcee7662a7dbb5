// Splits a text into the lines it is drawn in: at '\n', at '#' unless the
// text is literal, and at spaces where a line would grow wider than `wrap`
// pixels. A word wider than `wrap` on its own is cut between characters.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

using MeasureFn = std::function<int(std::string_view)>;

// wrap <= 0: no wrapping. `lines` is cleared first.
void layout_lines(std::string_view text, bool literal, float wrap, const MeasureFn& width,
                  std::vector<std::string>& lines);

// Bytes in the UTF-8 character that starts with byte c (1 for stray bytes).
inline size_t utf8_length(unsigned char c) {
  if (c >= 0xF0 && c < 0xF8) return 4;
  if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
  if (c >= 0xC0) return 2;
  return 1;
}

// Removes the last UTF-8 character of s, if any.
inline void pop_utf8(std::string& s) {
  while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
  if (!s.empty()) s.pop_back();
}

}  // namespace plat
