// The catalogue of art, sound and fonts, read from the manifests under
// assets/. A name the manifests do not know still gets an entry, marked
// missing, so it draws a visible placeholder and is reported once.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

struct SpriteInfo {
  std::string name;
  std::string file;  // relative to the assets folder
  int frames = 1;
  int width = 32, height = 32;  // one frame
  int xorig = 0, yorig = 0;
  // Collision box in frame pixels, inclusive.
  int bbox_left = 0, bbox_top = 0, bbox_right = 31, bbox_bottom = 31;
  bool missing = false;
};

struct SoundInfo {
  std::string name;
  std::string file;
  int frames = 30;  // length at 30 frames a second
  bool missing = false;
};

struct FontInfo {
  std::string name;
  int size = 12;
  bool bold = false;
};

class AssetCatalog {
 public:
  // Reads sprites.json, sounds.json and fonts.json from dir. Problems are
  // logged, never fatal.
  void load(const std::filesystem::path& dir);
  const std::filesystem::path& dir() const { return dir_; }

  int sprite(std::string_view name);  // -1 for ""
  int sound(std::string_view name);
  int font(std::string_view name);

  int find_sprite(std::string_view name) const;  // -1 if unknown, no entry made
  const SpriteInfo& sprite_info(int i) const { return sprites_[i]; }
  const SoundInfo& sound_info(int i) const { return sounds_[i]; }
  const FontInfo& font_info(int i) const { return fonts_[i]; }
  size_t sprite_count() const { return sprites_.size(); }
  size_t sound_count() const { return sounds_.size(); }
  size_t font_count() const { return fonts_.size(); }

  // Adds or replaces an entry (tests and tools).
  int add_sprite(SpriteInfo info);
  int add_sound(SoundInfo info);

 private:
  std::filesystem::path dir_;
  std::vector<SpriteInfo> sprites_;
  std::vector<SoundInfo> sounds_;
  std::vector<FontInfo> fonts_;
  std::unordered_map<std::string, int> sprite_ix_, sound_ix_, font_ix_;
};

}  // namespace eng
