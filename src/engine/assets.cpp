/*
 * Turns three JSON manifests into lists of sprite, sound and font records, each with a map from
 * name to index. Entries are replaced in place or appended but never removed, so an index stays
 * valid once handed out. A lookup of an unknown name appends an entry of defaults, which is why
 * the next lookup finds it and logs nothing. Unreadable files and values of the wrong type end in
 * a log line or a default, not in an exception.
 */
#include "engine/assets.hpp"

#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/regular_file.hpp"

namespace eng {
namespace {

// Gives an empty object on failure, so the loops in load() simply run zero times. Files over 16
// MiB are refused.
nlohmann::json read_json(const std::filesystem::path& p) {
  FileProblem problem;
  const auto text = read_regular_file(p, 16u << 20, &problem);
  if (!text) {
    log_line("assets: " + problem.reason);
    return nlohmann::json::object();
  }
  // The last argument turns parse exceptions off; bad text comes back as a discarded value
  // instead.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    log_line("assets: " + p.string() + " is not a JSON object");
    return nlohmann::json::object();
  }
  return j;
}

// A value of the wrong type counts as absent: "frames": "two" gives def. T is deduced from def, so
// callers with a string literal must name std::string themselves.
template <class T>
T get_or(const nlohmann::json& j, const char* key, T def) {
  auto it = j.find(key);
  if (it == j.end()) return def;
  try {
    return it->get<T>();
  } catch (const std::exception&) {
    return def;
  }
}

}  // namespace

void AssetCatalog::load(const std::filesystem::path& dir) {
  dir_ = dir;
  const nlohmann::json sprites = read_json(dir / "sprites.json");
  // items() refers to the document it walks, so the JSON has to live in a named variable for the
  // whole loop.
  for (auto& [name, s] : sprites.items()) {
    if (!s.is_object()) continue;
    SpriteInfo info;
    info.name = name;
    info.file = get_or<std::string>(s, "file", "sprites/" + name + ".png");
    // A zero or negative count or size becomes 1, so later code can divide by it.
    info.frames = std::max(1, get_or(s, "frames", 1));
    info.width = std::max(1, get_or(s, "width", 32));
    info.height = std::max(1, get_or(s, "height", 32));
    info.xorig = get_or(s, "xorig", 0);
    info.yorig = get_or(s, "yorig", 0);
    auto bb = s.find("bbox");
    // Without a list of exactly four values the box is the whole frame. The edges are inclusive,
    // so a width of 48 gives a right edge of 47.
    if (bb != s.end() && bb->is_array() && bb->size() == 4) {
      try {
        info.bbox_left = (*bb)[0].get<int>();
        info.bbox_top = (*bb)[1].get<int>();
        info.bbox_right = (*bb)[2].get<int>();
        info.bbox_bottom = (*bb)[3].get<int>();
      } catch (const std::exception&) {
        log_line("assets: bad bbox for " + name);
      }
    } else {
      info.bbox_right = info.width - 1;
      info.bbox_bottom = info.height - 1;
    }
    add_sprite(std::move(info));
  }
  const nlohmann::json sounds = read_json(dir / "sounds.json");
  for (auto& [name, s] : sounds.items()) {
    if (!s.is_object()) continue;
    SoundInfo info;
    info.name = name;
    info.file = get_or<std::string>(s, "file", "sounds/" + name + ".wav");
    info.frames = std::max(1, get_or(s, "frames", 30));
    add_sound(std::move(info));
  }
  const nlohmann::json fonts = read_json(dir / "fonts.json");
  for (auto& [name, s] : fonts.items()) {
    if (!s.is_object()) continue;
    FontInfo info;
    info.name = name;
    info.size = std::clamp(get_or(s, "size", 12), 4, 200);
    info.bold = get_or(s, "bold", false);
    // A font is appended even when its name is known: the name then leads to the newer entry,
    // while older indexes still reach the earlier one.
    font_ix_[name] = static_cast<int>(fonts_.size());
    fonts_.push_back(std::move(info));
  }
}

// A known name keeps its index, so a placeholder made before load() turns into the real sprite for
// whoever holds that index.
int AssetCatalog::add_sprite(SpriteInfo info) {
  auto it = sprite_ix_.find(info.name);
  if (it != sprite_ix_.end()) {
    sprites_[it->second] = std::move(info);
    return it->second;
  }
  const int i = static_cast<int>(sprites_.size());
  // The name must be read before the record is moved into the vector on the next line.
  sprite_ix_[info.name] = i;
  sprites_.push_back(std::move(info));
  return i;
}

int AssetCatalog::add_sound(SoundInfo info) {
  auto it = sound_ix_.find(info.name);
  if (it != sound_ix_.end()) {
    sounds_[it->second] = std::move(info);
    return it->second;
  }
  const int i = static_cast<int>(sounds_.size());
  sound_ix_[info.name] = i;
  sounds_.push_back(std::move(info));
  return i;
}

int AssetCatalog::find_sprite(std::string_view name) const {
  auto it = sprite_ix_.find(std::string(name));
  return it == sprite_ix_.end() ? -1 : it->second;
}

// The -1 for an empty name must not reach sprite_info(), which indexes without a check.
int AssetCatalog::sprite(std::string_view name) {
  if (name.empty()) return -1;
  if (int i = find_sprite(name); i >= 0) return i;
  log_line("assets: no sprite named " + std::string(name) + "; drawing a placeholder");
  SpriteInfo info;
  info.name = std::string(name);
  info.missing = true;
  return add_sprite(std::move(info));
}

int AssetCatalog::sound(std::string_view name) {
  if (name.empty()) return -1;
  auto it = sound_ix_.find(std::string(name));
  if (it != sound_ix_.end()) return it->second;
  log_line("assets: no sound named " + std::string(name) + "; it stays silent");
  SoundInfo info;
  info.name = std::string(name);
  info.missing = true;
  return add_sound(std::move(info));
}

// Unlike sprites and sounds, an empty name also gets an entry here, and a font has no missing
// mark: it is just size 12 and not bold.
int AssetCatalog::font(std::string_view name) {
  auto it = font_ix_.find(std::string(name));
  if (it != font_ix_.end()) return it->second;
  log_line("assets: no font named " + std::string(name) + "; using a plain one");
  FontInfo info;
  info.name = std::string(name);
  const int i = static_cast<int>(fonts_.size());
  font_ix_[info.name] = i;
  fonts_.push_back(std::move(info));
  return i;
}

}  // namespace eng
