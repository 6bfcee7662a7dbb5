// The sources of src/game as the source checks read them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct Source {
  std::string path;  // from src: "game/core/ui.cpp"
  std::string text;
};

// A file's bytes, as they are; "" where it cannot be read.
std::string read_text(const std::filesystem::path& file);

// Every .cpp and .hpp under src/game, by path.
std::vector<Source> read_game_sources(const std::filesystem::path& src);

// The text with its comments blanked out, lines kept; string and character
// literals stay as they are.
std::string without_comments(const std::string& s);

// The line of an offset into a text, from 1.
int line_at(const std::string& text, size_t offset);

}  // namespace testing_support
