/*
 * Collects the game's source files as text for checks that search them, and turns a find into a
 * line number. read_game_sources loads each file through read_text; without_comments overwrites
 * comments in place, so an offset found in its result fits the original text too and line_at gives
 * the same line for both.
 */
#include "support/game_sources.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace fs = std::filesystem;

std::string read_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<Source> read_game_sources(const fs::path& src) {
  std::vector<Source> out;
  for (const auto& e : fs::recursive_directory_iterator(src / "game")) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
    out.push_back({fs::relative(e.path(), src).generic_string(), read_text(e.path())});
  }
  // Directory iteration has no fixed order; sorting gives the same list on each run.
  std::sort(out.begin(), out.end(), [](const Source& a, const Source& b) { return a.path < b.path; });
  return out;
}

std::string without_comments(const std::string& s) {
  std::string out = s;
  enum { Code, Line, Block, String, Char } state = Code;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i], next = i + 1 < s.size() ? s[i + 1] : '\0';
    switch (state) {
      case Code:
        // Opening a block steps past its star too, so a slash right after the star does not close
        // it at once.
        if (c == '/' && next == '/') state = Line, out[i] = ' ';
        else if (c == '/' && next == '*') state = Block, out[i] = out[i + 1] = ' ', ++i;
        else if (c == '"') state = String;
        else if (c == '\'') state = Char;
        break;
      case Line:
        if (c == '\n') state = Code;
        else out[i] = ' ';
        break;
      case Block:
        if (c == '*' && next == '/') state = Code, out[i] = out[i + 1] = ' ', ++i;
        else if (c != '\n') out[i] = ' ';
        break;
      case String:
      case Char:
        // Skips the character after a backslash, so that an escaped quote does not end the
        // literal.
        if (c == '\\') ++i;
        else if (c == (state == String ? '"' : '\'') || c == '\n') state = Code;
        break;
    }
  }
  return out;
}

int line_at(const std::string& text, size_t offset) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

}  // namespace testing_support
