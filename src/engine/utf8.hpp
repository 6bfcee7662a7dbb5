// UTF-8 as the game takes it from outside: typed names keep printable
// characters only, and texts from files are shown and logged escaped and
// bounded, so no byte of a file can break a line or flood a message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// The code point at text[i] and the bytes it takes; -1 (one byte) where the
// bytes are not UTF-8: a broken or overlong sequence, a surrogate, a value
// past U+10FFFF.
struct CodePoint {
  int32_t value;
  size_t bytes;
};
CodePoint decode_utf8(std::string_view text, size_t i);

// Control characters (C0, DEL, C1) and line or paragraph separators.
bool is_control(int32_t c);

// At most max_chars printable characters of valid UTF-8; everything else is
// dropped.
std::string printable_only(std::string_view text, size_t max_chars);

// The text on one line: control characters and bytes that are not UTF-8
// written as \n, \t, \xNN or \u{NNNN}, cut after max_chars characters with
// "..." added.
std::string escaped(std::string_view text, size_t max_chars = 80);

}  // namespace eng
