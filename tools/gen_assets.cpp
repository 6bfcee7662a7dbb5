// Placeholder asset generator: reads tools/asset_table.json and writes every
// sprite, tileset, sound and music loop under assets/, with the manifests the
// game loads (sprites.json, sounds.json, fonts.json).
//
//   gen_assets <asset_table.json> <assets dir> [--only sprites|tiles|sounds|music] [--name NAME]
//
// Manifests are written only by a full run.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "gen/art.hpp"
#include "gen/audio.hpp"
#include "gen/canvas.hpp"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

bool write_text(const fs::path& p, const std::string& s) {
  std::ofstream f(p, std::ios::binary);
  f << s;
  return static_cast<bool>(f);
}

// Manifests are written with sorted keys and two-space indents, so the same
// table always gives the same bytes.
std::string dump(const json& j) { return j.dump(2) + "\n"; }

int sprite_pass(const json& table, const fs::path& out, const std::string& only_name, json& manifest) {
  fs::create_directories(out / "sprites");
  int count = 0;
  for (auto& [name, s] : table["sprites"].items()) {
    const int w = s.value("width", 32), h = s.value("height", 32), frames = s.value("frames", 1);
    json entry = {{"file", "sprites/" + name + ".png"}, {"frames", frames},         {"width", w},
                  {"height", h},                     {"xorig", s.value("xorig", 0)}, {"yorig", s.value("yorig", 0)}};
    entry["bbox"] = s.contains("bbox") ? s["bbox"] : json::array({0, 0, w - 1, h - 1});
    manifest[name] = entry;
    if (!only_name.empty() && only_name != name) continue;
    gen::Canvas strip = gen::paint_sprite(name, s);
    if (!strip.save_png((out / "sprites" / (name + ".png")).string())) {
      std::cerr << "gen_assets: cannot write sprite " << name << ": " << IMG_GetError() << "\n";
      return -1;
    }
    ++count;
  }
  return count;
}

int tile_pass(const json& table, const fs::path& out) {
  fs::create_directories(out / "tiles");
  std::ostringstream readme;
  readme << "# Terrain tilesets\n\n"
         << "Generated placeholder tilesets, 32 x 32 pixel tiles, 8 per row. Each theme has a picture\n"
         << "(`<theme>.png`) and a Tiled tileset (`<theme>.tsj`) whose tiles carry two custom\n"
         << "properties: `name` (string) and `blocking` (bool). Tile ids below are the local ids\n"
         << "inside the tileset (add the map's `firstgid` for the global id).\n"
         << "Regenerate with `gen_assets` (see tools/CMakeLists.txt); do not edit by hand.\n";
  int count = 0;
  const int columns = table["tilesets"].value("columns", 8);
  for (auto& [theme, ts] : table["tilesets"]["themes"].items()) {
    const json& tiles = ts["tiles"];
    gen::Canvas sheet = gen::paint_tileset(theme, tiles, columns);
    if (!sheet.save_png((out / "tiles" / (theme + ".png")).string())) return -1;
    json tsj = {{"type", "tileset"},
                {"version", "1.10"},
                {"tiledversion", "1.10.2"},
                {"name", theme},
                {"tilewidth", 32},
                {"tileheight", 32},
                {"spacing", 0},
                {"margin", 0},
                {"columns", columns},
                // Every cell of the picture, used or not: the editor counts
                // them so, and numbers a map's next tileset after them.
                {"tilecount", columns * (sheet.h() / 32)},
                {"image", theme + ".png"},
                {"imagewidth", sheet.w()},
                {"imageheight", sheet.h()},
                {"objectalignment", "topleft"}};
    json list = json::array();
    readme << "\n## " << theme << "\n\n" << ts.value("desc", "") << "\n\n| id | name | blocking |\n|---|---|---|\n";
    for (size_t i = 0; i < tiles.size(); ++i) {
      const json& t = tiles[i];
      const bool blocking = t.value("blocking", false);
      list.push_back({{"id", i},
                      {"properties", json::array({{{"name", "blocking"}, {"type", "bool"}, {"value", blocking}},
                                                  {{"name", "name"}, {"type", "string"}, {"value", t.value("name", "")}}})}});
      readme << "| " << i << " | " << t.value("name", "") << " | " << (blocking ? "yes" : "no") << " |\n";
    }
    tsj["tiles"] = list;
    if (!write_text(out / "tiles" / (theme + ".tsj"), dump(tsj))) return -1;
    ++count;
  }
  if (!write_text(out / "tiles" / "README.md", readme.str())) return -1;
  return count;
}

int frames_of(size_t samples) { return static_cast<int>(std::ceil(samples * 30.0 / gen::kRate)); }

int sound_pass(const json& table, const fs::path& out, const std::string& only_name, json& manifest, bool do_sounds,
               bool do_music) {
  fs::create_directories(out / "sounds");
  int count = 0;
  for (auto& [name, s] : table["sounds"].items()) {
    const double dur = s.value("duration", 0.3);
    manifest[name] = {{"file", "sounds/" + name + ".wav"}, {"frames", static_cast<int>(std::ceil(dur * 30))}};
    if (!do_sounds || (!only_name.empty() && only_name != name)) continue;
    auto samples = gen::synth_effect(name, s);
    manifest[name]["frames"] = frames_of(samples.size());
    if (!gen::write_wav((out / "sounds" / (name + ".wav")).string(), samples)) return -1;
    ++count;
  }
  int serial = 1000;
  for (auto& [name, m] : table["music"].items()) {
    ++serial;
    const double tempo = m.value("tempo", 100.0);
    const int bars = m.value("bars", 8);
    const double secs = bars * 4 * 60.0 / tempo + (m.value("loop", true) ? 0.0 : 2.5);
    manifest[name] = {{"file", "sounds/" + name + ".ogg"}, {"frames", static_cast<int>(std::ceil(secs * 30))}};
    if (!do_music || (!only_name.empty() && only_name != name)) continue;
    auto samples = gen::compose_music(name, m);
    manifest[name]["frames"] = frames_of(samples.size());
    if (!gen::write_ogg((out / "sounds" / (name + ".ogg")).string(), samples, m.value("quality", 0.0f), serial)) return -1;
    ++count;
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: gen_assets <asset_table.json> <assets dir> [--only sprites|tiles|sounds|music] [--name NAME]\n";
    return 2;
  }
  const fs::path table_path = argv[1], out = argv[2];
  std::string only, only_name;
  for (int i = 3; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--only") only = argv[i + 1];
    else if (a == "--name") only_name = argv[i + 1];
  }
  std::ifstream in(table_path);
  if (!in) {
    std::cerr << "gen_assets: cannot open " << table_path << "\n";
    return 1;
  }
  json table = json::parse(in, nullptr, false);
  if (table.is_discarded()) {
    std::cerr << "gen_assets: " << table_path << " is not valid JSON\n";
    return 1;
  }
  if (SDL_Init(0) != 0 || !gen::init_text()) {
    std::cerr << "gen_assets: cannot start SDL_ttf or find DejaVu Sans\n";
    return 1;
  }
  fs::create_directories(out);
  auto want = [&](const char* pass) { return only.empty() || only == pass; };

  json sprites = json::object(), sounds = json::object(), fonts = json::object();
  int nt = 0;
  // "\x01" matches no name: the pass then only lists the sprites.
  const int ns = sprite_pass(table, out, want("sprites") ? only_name : std::string("\x01"), sprites);
  if (ns < 0) return 1;
  if (want("tiles") && only_name.empty()) {
    nt = tile_pass(table, out);
    if (nt < 0) return 1;
  }
  const int na = sound_pass(table, out, only_name, sounds, want("sounds"), want("music"));
  if (na < 0) return 1;
  for (auto& [name, f] : table["fonts"].items()) fonts[name] = {{"size", f.value("size", 12)}, {"bold", f.value("bold", false)}};

  // Manifests only after a full run, so a partial run cannot leave them
  // pointing at stale lengths.
  if (only.empty() && only_name.empty()) {
    if (!write_text(out / "sprites.json", dump(sprites)) || !write_text(out / "sounds.json", dump(sounds)) ||
        !write_text(out / "fonts.json", dump(fonts))) {
      std::cerr << "gen_assets: cannot write the manifests\n";
      return 1;
    }
  }
  std::cout << "gen_assets: " << ns << " sprites, " << nt << " tilesets, " << na << " sounds and music written to " << out.string()
            << "\n";
  gen::shutdown_text();
  SDL_Quit();
  return 0;
}
