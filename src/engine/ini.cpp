/*
 * Parses INI text into sections of lines, looks up or changes values there, and turns the whole
 * back into text. Parsing decodes the values and serializing encodes them again, so the two escape
 * tables must agree. The file calls keep no parsed copy between them: a read parses the file anew,
 * and a write parses it, changes one key and rewrites everything. Reals pass through the string
 * calls as text.
 */
#include "engine/ini.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace eng {
namespace {

// The result is a view into the same characters, so it lives no longer than they do. A carriage
// return is dropped only at the end, where CRLF files leave one.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Text without an opening quote is taken as it stands after trimming. Quoted text ends at the
// first unescaped quote, and what follows is ignored; with no closing quote it runs to the end of
// the line.
std::string decode(std::string_view raw) {
  raw = trim(raw);
  if (raw.empty() || raw.front() != '"') return std::string(raw);
  std::string out;
  for (size_t i = 1; i < raw.size(); ++i) {
    const char c = raw[i];
    if (c == '"') break;
    // A backslash with nothing after it is kept as an ordinary character.
    if (c != '\\' || i + 1 >= raw.size()) {
      out += c;
      continue;
    }
    const char e = raw[++i];
    switch (e) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'x':
        // Both digits must be there before they are read: \x41 gives 4 * 16 + 1 = 65, the letter
        // A.
        if (i + 2 < raw.size() && hex_digit(raw[i + 1]) >= 0 && hex_digit(raw[i + 2]) >= 0) {
          out += static_cast<char>(hex_digit(raw[i + 1]) * 16 + hex_digit(raw[i + 2]));
          i += 2;
        }
        break;
      // This case also undoes the escaped quote and the escaped backslash.
      default: out += e; break;
    }
  }
  return out;
}

}  // namespace

bool Ini::valid_name(std::string_view name) {
  // Empty names must fail, since an empty key marks a raw line and an empty section name marks the
  // lines before the first header.
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

std::string Ini::encode(std::string_view value) {
  std::string out = "\"";
  // Read as unsigned, bytes from 0x80 up do not count as below 0x20, so UTF-8 text passes through
  // unchanged.
  for (unsigned char c : value) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          // Five bytes hold the backslash, the x, two digits and the terminating zero: byte 0x1b
          // becomes \x1b.
          char buf[5];
          std::snprintf(buf, sizeof buf, "\\x%02x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  return out;
}

std::string Ini::format_real(double v) {
  // Infinities and NaN are stored as 0, because parse_real refuses them.
  if (!std::isfinite(v)) v = 0;
  char buf[64];
  // Gives the shortest text that reads back as the same double, whatever the locale. No
  // terminating zero is written, so the string ends at res.ptr.
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::optional<double> Ini::parse_real(std::string_view text) {
  text = trim(text);
  // from_chars takes no leading plus sign, so one is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double v = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text has to be a number: "12px" gives nothing, not 12. The last test is needed
  // because from_chars accepts "inf" and "nan".
  if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

Ini Ini::parse(std::string_view text) {
  Ini ini;
  // The first section has no name and collects the lines that come before any header.
  ini.sections_.push_back({});
  // Points into the vector, so it must be taken again after each push_back, which may move the
  // sections.
  Section* cur = &ini.sections_.back();
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    std::string_view whole = text.substr(0, nl);
    while (!whole.empty() && whole.back() == '\r') whole.remove_suffix(1);
    // A byte-order mark, as some editors put before the first line (and
    // files pasted together before others).
    while (whole.substr(0, 3) == "\xEF\xBB\xBF") whole.remove_prefix(3);
    // The trimmed line decides what the line is; the untrimmed one is what gets kept if it is not
    // understood.
    const std::string_view line = trim(whole);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    if (!line.empty() && line.front() == '[') {
      const size_t close = line.find(']');
      const std::string_view name =
          close == std::string_view::npos ? std::string_view() : trim(line.substr(1, close - 1));
      if (!valid_name(name)) {
        // A bad header still opens a section. Its lines are then kept raw instead of being read as
        // keys of the section above.
        ini.sections_.push_back({"", std::string(whole), {}});
        cur = &ini.sections_.back();
        continue;
      }
      // A repeated header goes on filling the section already there, so its keys are found by the
      // same lookup and are written under the first header.
      cur = ini.find(name);
      if (!cur) {
        ini.sections_.push_back({std::string(name), "", {}});
        cur = &ini.sections_.back();
      }
      continue;
    }
    // Splits at the first equals sign, so a value may contain more of them: a=b=c gives key a and
    // value b=c.
    const size_t eq = line.find('=');
    const std::string_view key = eq == std::string_view::npos ? std::string_view() : trim(line.substr(0, eq));
    bool usable = cur->named() && !line.empty() && line.front() != ';' && line.front() != '#' && valid_name(key);
    for (const auto& l : cur->lines) usable = usable && l.key != key;  // the first of two wins
    if (usable)
      cur->lines.push_back({std::string(key), decode(line.substr(eq + 1)), ""});
    else if (!line.empty())
      cur->lines.push_back({"", "", std::string(whole)});
  }
  return ini;
}

std::string Ini::serialize() const {
  std::string out;
  for (const auto& s : sections_) {
    if (!s.raw_header.empty()) out += s.raw_header + "\n";
    else if (!s.name.empty()) out += "[" + s.name + "]\n";
    // Values come out quoted however they were read: "a = 5" is written back as a="5". Blank lines
    // were not kept by parse and do not return.
    for (const auto& l : s.lines) out += l.key.empty() ? l.raw + "\n" : l.key + "=" + encode(l.value) + "\n";
  }
  return out;
}

Ini::Section* Ini::find(std::string_view section) {
  for (auto& s : sections_)
    if (s.named() && s.name == section) return &s;
  return nullptr;
}

const Ini::Section* Ini::find(std::string_view section) const {
  for (const auto& s : sections_)
    if (s.named() && s.name == section) return &s;
  return nullptr;
}

std::optional<std::string> Ini::get(std::string_view section, std::string_view key) const {
  // A key stored with an empty value returns an empty string, which callers can tell from a
  // missing key.
  if (const Section* s = find(section))
    for (const auto& l : s->lines)
      if (!l.key.empty() && l.key == key) return l.value;
  return std::nullopt;
}

bool Ini::has_section(std::string_view section) const { return find(section) != nullptr; }

// Does not check the names itself; they must pass valid_name, or the text written would not parse
// back to the same keys.
void Ini::set(std::string_view section, std::string_view key, std::string value) {
  Section* cur = find(section);
  if (!cur) {
    sections_.push_back({std::string(section), "", {}});
    cur = &sections_.back();
  }
  for (auto& l : cur->lines) {
    if (!l.key.empty() && l.key == key) {
      // Changing the value in place keeps the key where it stood among its neighbours and
      // comments.
      l.value = std::move(value);
      return;
    }
  }
  cur->lines.push_back({std::string(key), std::move(value), ""});
}

Ini IniFile::load() const {
  auto text = dir_.read(name_, kMaxBytes);
  // When the read gives no text the result is an empty Ini, so the readers below fall back to
  // their defaults.
  return text ? Ini::parse(*text) : Ini();
}

std::string IniFile::read_string(std::string_view section, std::string_view key, std::string_view def) const {
  auto v = load().get(section, key);
  return v ? *v : std::string(def);
}

double IniFile::read_real(std::string_view section, std::string_view key, double def) const {
  auto v = load().get(section, key);
  if (!v) return def;
  // The quotes are already gone here, so a="5" and a=5 read alike; text that is not a number
  // yields the default.
  auto r = Ini::parse_real(*v);
  return r ? *r : def;
}

bool IniFile::write_string(std::string_view section, std::string_view key, std::string_view value,
                           std::string* error) const {
  // Checked before the file is touched, so a bad name changes nothing on disk.
  if (!Ini::valid_name(section) || !Ini::valid_name(key)) {
    if (error) *error = "bad section or key name";
    return false;
  }
  // A file that is there but cannot be read is not replaced: its other keys
  // would be lost. Nor is anything that is not a file.
  Ini ini;
  std::string why;
  // Tells a file that does not exist yet, where writing starts from an empty Ini, from one that
  // failed to read.
  bool missing = false;
  if (auto text = dir_.read(name_, kMaxBytes, &why, &missing)) {
    ini = Ini::parse(*text);
  } else if (!missing) {
    if (error) *error = why;
    return false;
  }
  ini.set(section, key, std::string(value));
  return dir_.write_atomic(name_, ini.serialize(), error);
}

bool IniFile::write_real(std::string_view section, std::string_view key, double value, std::string* error) const {
  return write_string(section, key, Ini::format_real(value), error);
}

}  // namespace eng
