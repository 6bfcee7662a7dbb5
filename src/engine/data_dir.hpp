// The one folder that holds data.ini and the snapshots. Files are named by the
// game's own fixed names only; a name with a path in it is refused.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class DataDir {
 public:
  DataDir() = default;
  explicit DataDir(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }
  void set_root(std::filesystem::path root) { root_ = std::move(root); }

  // Plain names only: letters, digits, '.', '_', '-', no leading dot.
  static bool valid_name(std::string_view name);

  bool exists(std::string_view name) const;
  // Removes the file; true when it is gone afterwards (also when it never was).
  bool remove(std::string_view name, std::string* error = nullptr) const;
  // Whole file, at most max_bytes; nullopt when missing, unreadable, larger or
  // not a regular file (a pipe there is refused at once, never waited on).
  std::optional<std::string> read(std::string_view name, size_t max_bytes, std::string* error = nullptr,
                                  bool* missing = nullptr) const;
  // Writes to a temporary file in the same folder, flushes it to disk and
  // renames it over the old one, so a failed write leaves the old file whole.
  bool write_atomic(std::string_view name, std::string_view bytes, std::string* error = nullptr) const;

 private:
  std::filesystem::path path_of(std::string_view name) const { return root_ / std::string(name); }
  std::filesystem::path root_;
};

}  // namespace eng
