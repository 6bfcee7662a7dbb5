// Reading a whole file, and only a regular one: a pipe, a device or a folder
// standing where a file should be is refused with a reason at once, instead of
// hanging the game or failing later in a reader that never expected it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

struct FileProblem {
  enum class Kind { None, Missing, NotRegular, Unreadable, TooLarge } kind = Kind::None;
  std::string reason;  // "<shown> is not a regular file", ...
};

// The bytes of the file, at most max_bytes of them; nullopt with the problem
// otherwise. `shown` names the file in the reason (its path when empty).
std::optional<std::string> read_regular_file(const std::filesystem::path& file, size_t max_bytes,
                                             FileProblem* problem = nullptr, const std::string& shown = "");

}  // namespace eng
