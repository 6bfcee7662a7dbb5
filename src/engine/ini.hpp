// INI text: [section] headers and key=value lines. Values are written quoted
// with escapes, so no value can start a line, a section or a key of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data_dir.hpp"

namespace eng {

class Ini {
 public:
  static Ini parse(std::string_view text);
  std::string serialize() const;

  std::optional<std::string> get(std::string_view section, std::string_view key) const;
  void set(std::string_view section, std::string_view key, std::string value);
  bool has_section(std::string_view section) const;

  // Section and key names: letters, digits and '_' only.
  static bool valid_name(std::string_view name);
  static std::string encode(std::string_view value);
  static std::string format_real(double v);
  static std::optional<double> parse_real(std::string_view text);

 private:
  // A line the reader understood as a key, or one it did not (a comment, a
  // second copy of a key, a stray line), kept as it stood so that a write
  // gives it back.
  struct Line {
    std::string key;  // empty: `raw` is the whole line
    std::string value;
    std::string raw;
  };
  struct Section {
    std::string name;        // empty: the lines before the first header
    std::string raw_header;  // a header whose name is not valid, kept as it stood
    std::vector<Line> lines;
    bool named() const { return !name.empty() && raw_header.empty(); }
  };
  Section* find(std::string_view section);
  const Section* find(std::string_view section) const;
  std::vector<Section> sections_;
};

// One settings file in the data folder. Every call opens the file, reads or
// writes, and closes it again; writes replace the file atomically.
class IniFile {
 public:
  IniFile(const DataDir& dir, std::string name) : dir_(dir), name_(std::move(name)) {}

  std::string read_string(std::string_view section, std::string_view key, std::string_view def) const;
  double read_real(std::string_view section, std::string_view key, double def) const;
  // False (with the reason) when the file could not be written; the old file
  // is then left as it was.
  bool write_string(std::string_view section, std::string_view key, std::string_view value,
                    std::string* error = nullptr) const;
  bool write_real(std::string_view section, std::string_view key, double value, std::string* error = nullptr) const;

  static constexpr size_t kMaxBytes = 1 << 20;

 private:
  Ini load() const;
  const DataDir& dir_;
  std::string name_;
};

}  // namespace eng
