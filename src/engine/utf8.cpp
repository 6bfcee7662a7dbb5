/*
 * Decodes UTF-8 one code point at a time and filters text on top of that. printable_only and
 * escaped both step by the byte count decode_utf8 returns, which is at least 1 even for a broken
 * byte, so their loops cannot stall. The first drops what cannot be printed, the second spells it
 * out.
 */
#include "engine/utf8.hpp"

#include <cstdio>

namespace eng {

// i must be below t.size(). C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9; C0 80 gives 0, below the
// least value 0x80 for two bytes, and is refused.
CodePoint decode_utf8(std::string_view t, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(t[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return {c, 1};
  size_t len = 0;
  int32_t v = 0, least = 0;
  if ((c & 0xE0) == 0xC0) len = 2, v = c & 0x1F, least = 0x80;
  else if ((c & 0xF0) == 0xE0) len = 3, v = c & 0x0F, least = 0x800;
  else if ((c & 0xF8) == 0xF0) len = 4, v = c & 0x07, least = 0x10000;
  else return {-1, 1};
  if (i + len > t.size()) return {-1, 1};
  for (size_t k = 1; k < len; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return {-1, 1};
    v = v << 6 | (byte(i + k) & 0x3F);
  }
  if (v < least || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return {-1, 1};
  return {v, len};
}

bool is_control(int32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

std::string printable_only(std::string_view text, size_t max_chars) {
  std::string out;
  size_t chars = 0;
  for (size_t i = 0; i < text.size() && chars < max_chars;) {
    const CodePoint cp = decode_utf8(text, i);
    if (cp.value >= 0 && !is_control(cp.value)) {
      out.append(text.substr(i, cp.bytes));
      ++chars;
    }
    i += cp.bytes;
  }
  return out;
}

std::string escaped(std::string_view text, size_t max_chars) {
  std::string out;
  size_t chars = 0;
  char buf[16];
  for (size_t i = 0; i < text.size(); ++chars) {
    // Tested before the next character, so the dots appear only when text remains: exactly
    // max_chars characters come back whole.
    if (chars == max_chars) return out + "...";
    const CodePoint cp = decode_utf8(text, i);
    if (cp.value < 0) {
      std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(text[i]));
      out += buf;
    } else if (cp.value == '\n') {
      out += "\\n";
    } else if (cp.value == '\r') {
      out += "\\r";
    } else if (cp.value == '\t') {
      out += "\\t";
    } else if (cp.value == '\\') {
      out += "\\\\";
    } else if (is_control(cp.value)) {
      std::snprintf(buf, sizeof buf, cp.value < 0x100 ? "\\x%02X" : "\\u{%04X}", static_cast<unsigned>(cp.value));
      out += buf;
    } else {
      out.append(text.substr(i, cp.bytes));
    }
    i += cp.bytes;
  }
  return out;
}

}  // namespace eng
