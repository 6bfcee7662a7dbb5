/*
 * Builds a RoomDef from a JSON map and the tileset files it names. load_tiled_room runs read_room
 * on a copy of the room, and read_room goes through the map in a fixed order: size, tilesets,
 * layers, then map properties. Tile layers are checked against the size, and placing a tile object
 * needs the tilesets' alignments, so neither can move later. Failure is a false return with a
 * reason, or an exception that load_tiled_room turns into one.
 */
#include "engine/tiled.hpp"

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/log.hpp"
#include "engine/regular_file.hpp"

namespace eng {
namespace {

using nlohmann::json;

// Far above any map the editor makes.
constexpr size_t kMaxMapBytes = 64u << 20;
constexpr int kMaxGroupDepth = 32;

// A property's value as text; a value that is not plain (a list, an object)
// is a broken map.
std::string value_text(const json& v, const std::string& name) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  if (v.is_number()) {
    const double d = v.get<double>();
    // The range test comes first because casting a double outside long long is undefined. 3.0
    // gives "3", while 2.5 fails the comparison and is dumped as it stands.
    if (d > -9e15 && d < 9e15 && d == static_cast<double>(static_cast<long long>(d)))
      return std::to_string(static_cast<long long>(d));
    return v.dump();
  }
  if (v.is_null()) return "";
  throw std::invalid_argument("property " + name + " has no plain value");
}

// No list gives an empty map, an entry without a text name or a value is passed over, and of two
// entries with one name the last wins. A list or object as a value throws out of here through
// value_text.
std::map<std::string, std::string> properties(const json& owner) {
  std::map<std::string, std::string> out;
  auto it = owner.find("properties");
  if (it == owner.end() || !it->is_array()) return out;
  for (const auto& p : *it) {
    if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("value")) continue;
    const std::string name = p["name"].get<std::string>();
    out[name] = value_text(p["value"], name);
  }
  return out;
}

bool read_json(const std::filesystem::path& file, json& out, std::string* error) {
  FileProblem problem;
  const auto text = read_regular_file(file, kMaxMapBytes, &problem);
  if (!text) {
    if (error) *error = problem.reason;
    return false;
  }
  out = json::parse(*text, nullptr, false);
  if (out.is_discarded() || !out.is_object()) {
    if (error) *error = file.string() + " is not a JSON object";
    return false;
  }
  return true;
}

// A missing key, a non-number or a value beyond a million either way gives def; a fraction is cut,
// so 32.9 gives 32. The range test keeps the cast defined.
int int_of(const json& j, const char* key, int def) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return def;
  const double v = it->get<double>();
  return v >= -1e6 && v <= 1e6 ? static_cast<int>(v) : def;
}

std::string relative_to_assets(const std::filesystem::path& p, const std::filesystem::path& assets) {
  std::error_code ec;
  auto rel = std::filesystem::relative(std::filesystem::weakly_canonical(p, ec), std::filesystem::weakly_canonical(assets, ec), ec);
  return ec ? p.string() : rel.generic_string();
}

}  // namespace

static bool read_room(const std::filesystem::path& file, const TiledOptions& opts, RoomDef& out, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = file.string() + ": " + why;
    return false;
  };
  json m;
  if (!read_json(file, m, error)) return false;
  auto map = std::make_shared<TileMap>();
  map->cols = int_of(m, "width", 0);
  map->rows = int_of(m, "height", 0);
  map->tile_w = int_of(m, "tilewidth", 32);
  map->tile_h = int_of(m, "tileheight", 32);
  // A missing width or height reads as 0 and fails here. With at most 1000 cells a side and
  // int_of's limit of 1000000 on a tile's size, out.width and out.height stay within 1000000000,
  // which fits a 32-bit int.
  if (map->cols <= 0 || map->rows <= 0 || map->cols > 1000 || map->rows > 1000 || map->tile_w <= 0 ||
      map->tile_h <= 0)
    return fail("bad map size");

  std::map<int, std::string> alignment;  // firstgid -> object alignment
  if (auto ts = m.find("tilesets"); ts != m.end() && ts->is_array()) {
    for (const auto& ref : *ts) {
      if (!ref.is_object()) continue;
      Tileset t;
      t.firstgid = int_of(ref, "firstgid", 1);
      // Points at whichever object describes the tileset: the map's own entry or the file named by
      // "source". firstgid comes from the map's entry in both cases, and base follows the
      // describing file because image paths are relative to it.
      const json* in_map = &ref;
      json from_file;
      std::filesystem::path base = file.parent_path();
      if (ref.contains("source") && ref["source"].is_string()) {
        const auto src = base / ref["source"].get<std::string>();
        if (!read_json(src, from_file, error)) return false;
        base = src.parent_path();
        in_map = &from_file;
      }
      const json& def = *in_map;
      t.columns = std::max(1, int_of(def, "columns", 1));
      t.count = int_of(def, "tilecount", 0);
      t.tile_w = int_of(def, "tilewidth", map->tile_w);
      t.tile_h = int_of(def, "tileheight", map->tile_h);
      if (def.contains("image") && def["image"].is_string())
        t.image = relative_to_assets(base / def["image"].get<std::string>(), opts.assets_dir);
      alignment[t.firstgid] = def.contains("objectalignment") && def["objectalignment"].is_string()
                                  ? def["objectalignment"].get<std::string>()
                                  : "unspecified";
      if (auto tiles = def.find("tiles"); tiles != def.end() && tiles->is_array()) {
        for (const auto& tile : *tiles) {
          if (!tile.is_object()) continue;
          auto props = properties(tile);
          // Tile ids are local to their tileset; adding firstgid makes the key map-wide, so id 4
          // in a tileset starting at 101 is stored under 105.
          if (!props.empty()) map->tile_props[t.firstgid + int_of(tile, "id", 0)] = std::move(props);
        }
      }
      map->tilesets.push_back(std::move(t));
    }
  }

  // Static, so the names already logged are remembered from one map to the next.
  static std::set<std::string> reported;
  const size_t cells = static_cast<size_t>(map->cols) * map->rows;
  // A std::function because the lambda calls itself for groups. Layers inside groups land in the
  // same flat list, in file order.
  std::function<bool(const json&, int)> read_layers = [&](const json& layers, int depth) {
    if (!layers.is_array()) return fail("\"layers\" is not a list");
    if (depth > kMaxGroupDepth) return fail("groups of layers are nested too deep");
    for (const auto& layer : layers) {
      if (!layer.is_object()) continue;
      const std::string type = layer.value("type", "");
      if (type == "group") {
        if (layer.contains("layers") && !read_layers(layer["layers"], depth + 1)) return false;
      } else if (type == "tilelayer") {
        TileLayer tl;
        tl.name = layer.value("name", "");
        tl.visible = layer.value("visible", true);
        auto data = layer.find("data");
        // Guarantees cols x rows gids in a stored layer: a 40 x 30 map needs 1200 entries. Data
        // saved as encoded text is not an array and fails too.
        if (data == layer.end() || !data->is_array() || data->size() != cells)
          return fail("tile layer " + tl.name + " is not cols x rows");
        tl.gids.reserve(cells);
        for (const auto& g : *data) tl.gids.push_back(g.is_number_unsigned() ? g.get<uint32_t>() : 0);
        map->layers.push_back(std::move(tl));
      } else if (type == "objectgroup") {
        if (!layer.contains("objects") || !layer["objects"].is_array()) continue;
        for (const auto& o : layer["objects"]) {
          if (!o.is_object()) continue;
          std::string name = o.value("name", "");
          if (name.empty()) name = o.value("type", "");
          if (name.empty()) name = o.value("class", "");
          if (name.empty()) continue;
          if (opts.known_object && !opts.known_object(name)) {
            if (reported.insert(name).second) log_line("maps: object " + name + " is not in the game yet; skipped");
            continue;
          }
          PlacedInstance p;
          p.object = name;
          p.x = o.value("x", 0.0);
          p.y = o.value("y", 0.0);
          if (o.contains("gid")) {
            // Tile objects are stored by their bottom-left corner unless their
            // tileset says otherwise.
            const uint32_t gid = o["gid"].is_number_unsigned() ? o["gid"].get<uint32_t>() & TileMap::kGidMask : 0;
            std::string align = "bottomleft";
            // The map runs in ascending firstgid, so the last match is the tileset that owns the
            // gid: with tilesets at 1 and 101, gid 150 ends on the second.
            for (const auto& [first, a] : alignment)
              if (static_cast<uint32_t>(first) <= gid) align = a;
            if (align != "topleft") p.y -= o.value("height", 0.0);
          }
          for (auto& [k, v] : properties(o)) p.properties.emplace_back(k, v);
          out.placed.push_back(std::move(p));
        }
      }
    }
    return true;
  };
  if (!m.contains("layers")) return fail("has no \"layers\"");
  if (!read_layers(m["layers"], 0)) return false;

  const auto props = properties(m);
  // Only "kept" gives Kept, other text gives Fresh, and a map without the property leaves the
  // room's kind as it was.
  if (auto it = props.find("kind"); it != props.end()) out.kind = it->second == "kept" ? RoomKind::Kept : RoomKind::Fresh;
  if (auto it = props.find("background"); it != props.end()) {
    try {
      // stoul throws on text without a number; catching it here keeps the old background instead
      // of letting load_tiled_room reject the map.
      out.background = static_cast<Colour>(std::stoul(it->second));
    } catch (const std::exception&) {
    }
  }
  out.width = map->cols * map->tile_w;
  out.height = map->rows * map->tile_h;
  out.tiles = std::move(map);
  out.source = file.string();
  return true;
}

bool load_tiled_room(const std::filesystem::path& file, const TiledOptions& opts, RoomDef& out, std::string* error) {
  // A value of the wrong kind anywhere in the file is a broken map, not a crash.
  RoomDef room = out;
  try {
    if (!read_room(file, opts, room, error)) return false;
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = file.string() + ": " + e.what();
    return false;
  } catch (const std::invalid_argument& e) {
    if (error) *error = file.string() + ": " + e.what();
    return false;
  }
  // Reached only on success, so a failed load leaves the caller's room unchanged even if objects
  // had already been placed in the copy.
  out = std::move(room);
  return true;
}

}  // namespace eng
