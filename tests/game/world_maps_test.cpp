// The 27 map rooms as the level plan lays them out: each map is read as the
// game reads it and walked tile by tile. The facts a map must meet live in
// tables: the ways between the rooms with their arrivals in the tests' table
// of map ways (support/map_ways), what each room holds and what stands behind
// which barrier at the top; the checks below are generic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/tiled.hpp"
#include "game/core/reach.hpp"
#include "platform/image_file.hpp"
#include "support/game_session.hpp"
#include "support/ground.hpp"
#include "support/map_ways.hpp"

namespace {

// ---------------------------------------------------------------------------
// The tables.

using testing_support::Link;
using testing_support::MapWay;
using testing_support::Px;
using testing_support::way_of;

// Where the hero starts a new game.
const testing_support::Landing kStart = {"L_1", {144, 144}};

// A barrier: while `object` stands (a touch trigger counts as a wall here, as
// it is the one-tile way it serves), nothing of `behind` can be reached from
// the arrivals `from`; without it, everything can. An empty `behind` means
// that the ground beyond holds nothing at all.
struct Barrier {
  const char* object;
  std::vector<Px> from;
  std::vector<const char*> behind;
  std::vector<Px> arrivals_behind;
};

struct Room {
  const char* name;
  int chapter;
  int min_cols, min_rows;
  // What the room holds besides its ways into other rooms, with counts.
  std::map<std::string, int> holds;
  std::vector<Barrier> barriers;
};

const std::vector<Room> kRooms = {
    {"L_1", 1, 52, 47,
     {{"o_Player", 1}, {"o_area1", 1}, {"o_gate_1", 1}, {"o_switch_1", 1}, {"o_tut_3_activate", 1},
      {"o_tut_4_activate", 1}, {"o_ratman", 3}, {"o_chest_1", 1}, {"o_chest_2", 1}},
     {{"o_gate_1", {{144, 144}},
       {"o_tut_3_activate", "o_tut_4_activate", "o_chest_1", "o_chest_2", "o_ratman", "o_stairs_l1_l2"},
       {{1616, 1456}}},
      {"o_tut_3_activate", {{144, 144}}, {"o_tut_4_activate", "o_chest_1", "o_chest_2", "o_ratman", "o_stairs_l1_l2"},
       {{1616, 1456}}},
      {"o_tut_4_activate", {{144, 144}}, {"o_chest_2", "o_ratman", "o_stairs_l1_l2"}, {{1616, 1456}}}}},
    {"L_2", 1, 41, 37,
     {{"o_tut_6_activate", 1}, {"o_tut_8_activate", 1}, {"o_wall_trap_l", 1}, {"o_wall_trap_r", 1},
      {"o_ratman", 2}, {"o_ratman_w", 2}, {"o_ratman_w_mir", 2}, {"o_chest_3", 1}, {"o_chest_4", 1},
      {"o_loot_dbody_lux1", 1}},
     {{"o_tut_6_activate", {{560, 720}}, {"o_tut_8_activate", "o_stairs_l2_l3"}, {{1264, 1136}}},
      {"o_tut_8_activate", {{560, 720}}, {"o_stairs_l2_l3"}, {{1264, 1136}}}}},
    {"L_3", 1, 47, 110,
     {{"o_npc_guard_sp", 1}, {"o_gates_mq3", 3}, {"o_npc_gcaptain1", 1}, {"o_shop_1", 1}, {"o_forest_inn", 1},
      {"o_npc_guard_1", 1}, {"o_npc_hunter1", 1}, {"o_fire_cosmetic", 1}, {"o_sign_1", 1},
      {"o_tut_9_activate", 1}, {"o_tut_10_activate", 1}, {"o_ratman", 1}, {"o_ratman_w", 1},
      {"o_ratman_br", 2}, {"o_large_spider", 3}, {"o_forest_spider", 2}, {"o_chest_5", 1},
      {"o_loot_dbody_sprot", 1}, {"o_loot_dbody_misc1", 1}, {"o_chest6", 1}, {"o_sq1_camp", 1}},
     {{"o_npc_guard_sp",
       {{912, 2416}, {1392, 3248}, {592, 2832}},
       {"o_entrance_l3_l4", "o_entrance_L3_spider", "o_large_spider", "o_forest_spider", "o_chest6", "o_sq1_camp"},
       {{1296, 1360}}},
      {"o_gates_mq3", {{912, 2416}, {1392, 3248}, {592, 2832}, {1296, 1360}}, {"o_entrance_l3_Shimal"},
       {{1456, 3472}}},
      {"o_tut_9_activate",
       {{912, 2416}},
       {"o_entrance_l3_l5_lcked", "o_loot_dbody_misc1", "o_ratman", "o_ratman_w", "o_ratman_br"},
       {{592, 2832}}},
      {"o_tut_10_activate",
       {{912, 2416}},
       {"o_npc_gcaptain1", "o_shop_1", "o_forest_inn", "o_npc_guard_1", "o_npc_hunter1", "o_entrance_l3_Shimal"},
       {{1392, 3248}, {1456, 3472}}}}},
    {"L_4", 1, 8, 63,
     {{"o_spider_queen", 1}, {"o_crystals_mq3", 1}, {"o_dbody_info1", 1}, {"o_dbody_mq1", 1},
      {"o_large_spider", 3}, {"o_forest_spider", 2}, {"o_chest_10", 1}},
     {}},
    {"L_5", 1, 23, 4,
     {{"o_ratman_shaman", 1}, {"o_chest_ratcave1", 1}, {"o_chest_ratcave2", 1}, {"o_ratman", 1}, {"o_ratman_br", 1}},
     {}},
    {"L_6_Shimal", 2, 28, 40,
     {{"o_shimal_inn", 1}, {"o_shop_2", 1}, {"o_shop_3", 1}, {"o_gh_sq2", 1}, {"o_ghs3", 1},
      {"o_npc_shimal_guard3", 1}, {"o_npc_guard4", 1}, {"o_npc_v1", 1}, {"o_npc_guard_shimal", 1}, {"o_npc_v2", 1},
      {"o_npc_v3", 1}, {"o_npc_guard5", 1}, {"o_npc_v4", 1}},
     {{"o_npc_shimal_guard3", {{816, 592}, {400, 1104}, {848, 1232}}, {}, {}}}},
    {"L_7_WSF", 2, 63, 55,
     {{"o_sign_2", 1}, {"o_dbody_wolf1", 1}, {"o_dbody_mush", 1}, {"o_dbody_wolf2", 1}, {"o_fairy_cyrcle", 1},
      {"o_fwolf", 3}, {"o_swolf", 2}, {"o_skeleton", 3}, {"o_camp_misc1", 1}, {"o_chest7", 1},
      {"o_loot_dbody_lux2", 1}, {"o_loot_camp_misc1", 1}},
     {}},
    {"L_8_wolf", 2, 18, 36, {{"o_virn", 1}, {"o_swolf", 2}, {"o_cor_wolf", 2}, {"o_chest_8", 1}}, {}},
    {"L_9_cave1", 2, 40, 41, {{"o_gscorp", 3}, {"o_chest_9", 1}, {"o_camp_misc2", 1}}, {}},
    {"L_10_cave2", 2, 26, 17, {{"o_camp_velvet", 1}, {"o_grs", 2}, {"o_gscorp", 1}}, {}},
    {"L_11_necrolair", 2, 36, 76,
     {{"o_skeleton", 2}, {"o_skele_war", 2}, {"o_fskull", 2}, {"o_wall_trap_l", 1}, {"o_wall_trap_r", 1},
      {"o_chest_11", 1}, {"o_dbody_misc3", 1}},
     {}},
    {"L_12_necrolair2", 2, 31, 76,
     {{"o_necro", 1}, {"o_chest_necro", 1}, {"o_skele_kgh", 2}, {"o_skele_war", 1}, {"o_wall_trap_l", 1},
      {"o_wall_trap_r", 1}},
     {}},
    {"L_13_Miaron", 3, 45, 68,
     {{"o_inn_cquest", 1}, {"o_gh_m", 1}, {"o_shop_m1", 1}, {"o_shop_m2", 1}, {"o_shop_m3", 1}, {"o_shop_m4", 1},
      {"o_npc_guard_miar", 1}, {"o_npc_v5", 1}, {"o_npc_v6", 1}, {"o_npc_v7", 1}, {"o_npc_guard_miar2", 1},
      {"o_npc_guard_miar3", 1}},
     {{"o_npc_guard_miar2", {{1392, 1712}, {464, 1744}, {1232, 2128}, {1136, 1040}, {1328, 1712}}, {}, {}},
      {"o_npc_guard_miar3", {{1392, 1712}, {464, 1744}, {1232, 2128}, {1136, 1040}, {1328, 1712}}, {}, {}}}},
    {"L_Inn_basement", 3, 14, 50, {{"o_inn_sqcalc", 1}, {"o_gbat", 8}, {"o_vbat", 4}}, {}},
    {"L_WMF", 3, 109, 73,
     {{"o_fairy_cyrcle_2", 1}, {"o_sign_3", 1}, {"o_db_wmf1", 1}, {"o_db_wmf2", 1}, {"o_forest_naga", 3},
      {"o_ghoul", 2}, {"o_pskull", 2}, {"o_viper_1", 2}, {"o_loot_dbody_gc", 1}, {"o_chest_r13", 1},
      {"o_loot_dbody_misc2", 1}},
     {}},
    {"L_VL", 3, 14, 54,
     {{"o_viper_l", 1}, {"o_chest_r12", 1}, {"o_viper_1", 2}, {"o_viper_2", 2}, {"o_wall_trap_l", 1},
      {"o_wall_trap_r", 1}, {"o_fire_cosmetic", 1}, {"o_loot_camp_lux1", 1}},
     {}},
    {"L_Lich_tower_1", 3, 20, 43,
     {{"o_ghoul", 2}, {"o_pskull", 1}, {"o_sk_naga", 1}, {"o_wall_trap_l", 1}, {"o_wall_trap_r", 1}},
     {}},
    {"L_Lich_tower_2", 3, 21, 38, {{"o_skele_beast", 2}, {"o_pskull", 1}, {"o_chest_ftear", 1}}, {}},
    {"L_Lich_tower_3", 3, 14, 16, {{"o_lich", 1}, {"o_chest_r14", 1}}, {}},
    {"L_Hilllands", 3, 42, 73,
     {{"o_npc_guard_h3", 1}, {"o_npc_guard_h1", 1}, {"o_gh_hill", 1}, {"o_npc_gard_h2", 1}, {"o_fire_cosmetic", 1},
      {"o_thorn_beast", 3}, {"o_loot_dbody_lux3", 1}, {"o_camp_lizard", 1}, {"o_lizard_1", 3}, {"o_lizard_2", 2}},
     {{"o_npc_guard_h3",
       {{48, 2288}},
       {"o_ent_Hil_Tow_lcked", "o_camp_lizard", "o_lizard_1", "o_lizard_2"},
       {{1296, 1776}}}}},
    {"L_LT_1", 3, 19, 42,
     {{"o_gate_1", 2}, {"o_lever_lt", 1}, {"o_chaos_statue1", 1}, {"o_chaos_statue_2", 1}, {"o_lizard_2", 2},
      {"o_lizard_3", 1}},
     {{"o_gate_1", {{464, 1296}}, {"o_LT1_LT2", "o_lizard_3"}, {{560, 816}}}}},
    {"L_LT_2", 3, 19, 27, {{"o_lizard_leader", 1}, {"o_chest_r15", 1}, {"o_lizard_3", 2}}, {}},
    {"L_Jung_2", 4, 27, 37,
     {{"o_guard_jungle_3", 1}, {"o_npc_gcap_jungle", 1}, {"o_jungle_inn", 1}, {"o_jungle_shop", 1},
      {"o_guard_jungle1", 1}, {"o_fire_cosmetic", 1}},
     {{"o_guard_jungle_3", {{816, 1136}, {752, 1040}}, {"o_trav_j2_j1"}, {{656, 720}}}}},
    {"L_Jung_1", 4, 46, 78,
     {{"o_fire_cosmetic", 1}, {"o_guard_jungle_2", 1}, {"o_jungle_body_1", 1}, {"o_cor_plant", 2},
      {"o_chaos_spawn", 3}, {"o_chaos_hunter", 2}, {"o_chaos_priest", 2}, {"o_chaos_abom", 1},
      {"o_loot_dbody_lux4", 1}, {"o_loot_dbody_misc3", 1}},
     {}},
    {"L_jung_cave", 4, 21, 39,
     {{"o_jungle_altar_2", 1}, {"o_chest_chaos1", 1}, {"o_chaos_avatar", 2}, {"o_chaos_pred", 1},
      {"o_chaos_abom", 1}},
     {}},
    {"L_jungle_lair", 4, 45, 89,
     {{"o_chaos_altar", 1}, {"o_eal_activate", 1}, {"o_ealeth", 1}, {"o_wall_trap_l", 2}, {"o_wall_trap_r", 2},
      {"o_chest_r16", 1}},
     {{"o_eal_activate", {{272, 2800}, {1392, 2704}}, {"o_ealeth"}, {}}}},
    {"L_jungle_champer", 4, 23, 59,
     {{"o_chaos_demon", 1}, {"o_chaos_altar2", 1}, {"o_chaos_hav", 1}, {"o_chaos_pred", 1}, {"o_dbody_misc4", 1}},
     {}},
};

// Rooms that only a lock leads into.
const std::set<std::string> kBehindLocks = {"L_5", "L_LT_1", "L_LT_2", "L_jungle_lair", "L_jungle_champer"};

// Map enemies, with the range of those that shoot, in tiles (Chebyshev) that
// arrivals and talking places keep from them. The Forest Beast is made by the
// second fairy circle on (50, 20) of L_WMF.
const std::map<std::string, int> kEnemies = {
    {"o_ratman", 0},        {"o_ratman_w", 0},     {"o_ratman_w_mir", 0},  {"o_ratman_br", 0},
    {"o_large_spider", 0},  {"o_forest_spider", 4}, {"o_spider_queen", 0},  {"o_ratman_shaman", 4},
    {"o_fwolf", 0},         {"o_swolf", 0},        {"o_skeleton", 0},      {"o_skele_war", 0},
    {"o_gscorp", 0},        {"o_virn", 0},         {"o_fskull", 4},        {"o_grs", 0},
    {"o_skele_kgh", 0},     {"o_necro", 6},        {"o_gbat", 0},          {"o_vbat", 0},
    {"o_viper_1", 4},       {"o_viper_2", 4},      {"o_viper_l", 4},       {"o_forest_naga", 0},
    {"o_skele_beast", 0},   {"o_lizard_1", 0},     {"o_lizard_2", 0},      {"o_lizard_3", 4},
    {"o_thorn_beast", 0},   {"o_lizard_leader", 4}, {"o_f_beast", 0},      {"o_ghoul", 0},
    {"o_pskull", 4},        {"o_lich", 6},         {"o_cor_plant", 8},     {"o_chaos_spawn", 0},
    {"o_chaos_hunter", 0},  {"o_chaos_priest", 0}, {"o_chaos_avatar", 6},  {"o_chaos_pred", 6},
    {"o_ealeth", 0},        {"o_chaos_demon", 6},  {"o_cor_wolf", 0},      {"o_sk_naga", 4},
    {"o_chaos_abom", 0},    {"o_chaos_hav", 6}};
const char* const kBeastRoom = "L_WMF";
const int kBeastCol = 50, kBeastRow = 20;
const int kTrapRange = 4;

// What the plan makes of each kind of object. How the hero uses an object,
// and whether it stands in the way, the game itself says (its looks and its
// blocking group); the lists here name roles of the plan.
const std::set<std::string> kTalkers = {
    "o_npc_guard_1",      "o_npc_guard_sp",   "o_npc_guard_shimal", "o_npc_shimal_guard3", "o_npc_v1",
    "o_npc_v2",           "o_npc_v3",         "o_npc_v4",           "o_npc_guard4",        "o_npc_guard5",
    "o_npc_guard_miar",   "o_npc_guard_miar2", "o_npc_guard_miar3", "o_npc_v5",            "o_npc_v6",
    "o_npc_v7",           "o_npc_guard_h1",   "o_npc_gard_h2",      "o_npc_guard_h3",      "o_guard_jungle1",
    "o_guard_jungle_2",   "o_guard_jungle_3", "o_npc_hunter1",      "o_npc_gcap_jungle",   "o_jungle_inn",
    "o_jungle_shop",      "o_sign_1",         "o_sign_2",           "o_sign_3"};
// Doors into buildings: used from the tile below (or, for the two guardhouse
// doors of Shimal, from their sides), drawn by the building's door tile.
const std::set<std::string> kDoors = {"o_npc_gcaptain1", "o_shop_1",     "o_shop_2",   "o_shop_3",  "o_shimal_inn",
                                      "o_forest_inn",    "o_cara_master", "o_shop_m1", "o_shop_m2", "o_shop_m3",
                                      "o_shop_m4",       "o_inn_m",      "o_gh_m",     "o_cara_miaron", "o_gh_hill"};
const std::set<std::string> kSideDoors = {"o_gh_sq2", "o_ghs3"};
const std::set<std::string> kSideThings = {"o_lever_lt", "o_chaos_statue1", "o_chaos_statue_2"};
const std::set<std::string> kChests = {
    "o_chest_1",   "o_chest_2",   "o_chest_3",      "o_chest_4",        "o_chest_5",        "o_chest6",
    "o_chest7",    "o_chest_8",   "o_chest_9",      "o_chest_10",       "o_chest_11",       "o_chest_necro",
    "o_chest_ratcave1", "o_chest_ratcave2", "o_chest_r12", "o_chest_r13", "o_chest_r14", "o_chest_r15",
    "o_chest_r16", "o_chest_ftear", "o_chest_chaos1", "o_dbody_mq1",    "o_inn_cquest"};
const std::set<std::string> kNoBox = {"o_main_ui_gen", "o_draw1", "o_inn_sqcalc", "o_Player"};
// Never in a map: made at run time, or not used.
const std::set<std::string> kNeverPlaced = {"o_f_beast", "o_sign_21", "o_chest_inn", "o_entrance_l3_l5_open",
                                            "o_ent_Hill_Tow_open", "o_trav_j1_hide", "o_jungle_txt", "o_qt_enabled",
                                            "o_tutorial_1"};

const eng::ObjectType* game_type(const std::string& n) { return testing_support::game_registry().find_type(n); }

// How the game's object notices the hero; nullptr when it has no look.
const game::Look* look_of(const std::string& n) {
  const eng::ObjectType* t = game_type(n);
  return t ? t->trait<game::Look>() : nullptr;
}

// Whether the hero uses it at all, and whether he stands on it to.
bool used(const std::string& n) { return look_of(n) != nullptr; }
bool stood_on(const std::string& n) {
  const game::Look* l = look_of(n);
  return l && (l->kind == game::Look::Kind::Touch || (l->kind == game::Look::Kind::Near && l->threshold <= 1));
}
// Stepped onto, it acts at once: it is the one-tile way it serves.
bool touch(const std::string& n) {
  const game::Look* l = look_of(n);
  return l && l->kind == game::Look::Kind::Touch;
}

// Objects that the hero cannot step onto: the game's blocking group.
bool blocks(const std::string& n) {
  const eng::ObjectType* t = game_type(n);
  const int group = testing_support::game_registry().type_index("o_b_parent");
  return t && group >= 0 && t->kind_of[group];
}

// ---------------------------------------------------------------------------
// The maps as the game reads them.

struct Tile {
  int c, r;
  bool operator<(const Tile& o) const { return c != o.c ? c < o.c : r < o.r; }
  bool operator==(const Tile& o) const { return c == o.c && r == o.r; }
};
Tile tile_of(Px p) { return {(p.x - 16) / 32, (p.y - 16) / 32}; }
int cheb(Tile a, Tile b) { return std::max(std::abs(a.c - b.c), std::abs(a.r - b.r)); }
std::string str(Tile t) { return "(" + std::to_string(t.c) + ", " + std::to_string(t.r) + ")"; }

struct Placed {
  std::string name;
  Tile at;
  double x = 0, y = 0;  // as stored in the map
  bool made_later = false;  // not in the map: made there at run time
};

struct Map {
  const Room* room = nullptr;
  std::string error;
  int cols = 0, rows = 0;
  std::vector<char> solid;                           // a blocking tile
  std::vector<std::set<std::string>> names;          // tile names, all layers
  std::vector<Placed> objects;                       // as placed
  std::vector<std::pair<std::string, Px>> arrivals;  // (what lands there, where)

  bool inside(Tile t) const { return t.c >= 0 && t.r >= 0 && t.c < cols && t.r < rows; }
  bool solid_at(Tile t) const { return !inside(t) || solid[t.r * cols + t.c]; }
  bool named(Tile t, const std::string& n) const { return inside(t) && names[t.r * cols + t.c].count(n); }
  std::vector<const Placed*> all(const std::string& n) const {
    std::vector<const Placed*> out;
    for (const Placed& p : objects)
      if (p.name == n) out.push_back(&p);
    return out;
  }
};

// The tiles an object is used from; for an enemy, its sight. The mirrored
// ratman warrior's box, and so its sight, lies one tile to its left.
std::vector<Tile> reach_tiles(const Placed& p) {
  const Tile t = p.name == "o_ratman_w_mir" ? Tile{p.at.c - 1, p.at.r} : p.at;
  std::vector<Tile> out;
  auto sides = [&] {
    for (Tile d : {Tile{1, 0}, Tile{-1, 0}, Tile{0, 1}, Tile{0, -1}}) out.push_back({t.c + d.c, t.r + d.r});
  };
  if (const game::Look* l = look_of(p.name)) {
    switch (l->kind) {
      case game::Look::Kind::Touch: out.push_back(t); break;
      case game::Look::Kind::Side: sides(); break;
      case game::Look::Kind::Below: out.push_back({t.c, t.r + 1}); break;
      case game::Look::Kind::Near: {
        // The tiles whose boxes lie closer than the threshold: 32-pixel
        // boxes of neighbouring tiles are 1 pixel apart.
        const int k = static_cast<int>(l->threshold / 32) + 1;
        for (int dr = -k; dr <= k; ++dr)
          for (int dc = -k; dc <= k; ++dc) {
            const double gx = std::max(0, 32 * std::abs(dc) - 31), gy = std::max(0, 32 * std::abs(dr) - 31);
            if (std::hypot(gx, gy) < l->threshold) out.push_back({t.c + dc, t.r + dr});
          }
        break;
      }
    }
  }
  return out;
}

// The tiles an object stops the hero on.
std::vector<Tile> blocked_tiles(const Placed& p, bool enemies_block) {
  const bool mirrored = p.name == "o_ratman_w_mir" || p.name == "o_chaos_statue_2";
  if (blocks(p.name) || (enemies_block && kEnemies.count(p.name))) {
    if (mirrored) return {p.at, {p.at.c - 1, p.at.r}};
    return {p.at};
  }
  return {};
}

Map load(const Room& room) {
  Map m;
  m.room = &room;
  eng::TiledOptions opts;
  opts.assets_dir = SHIMAL_ASSETS_DIR;
  eng::RoomDef def;
  const auto file = std::filesystem::path(SHIMAL_ASSETS_DIR) / "maps" / (std::string(room.name) + ".tmj");
  if (!eng::load_tiled_room(file, opts, def, &m.error)) return m;
  if (def.kind != eng::RoomKind::Kept) m.error = "kind is not kept";
  const eng::TileMap& tm = *def.tiles;
  m.cols = tm.cols;
  m.rows = tm.rows;
  if (tm.tile_w != 32 || tm.tile_h != 32) m.error = "tiles are not 32 x 32";
  m.solid.assign(static_cast<size_t>(m.cols) * m.rows, 0);
  m.names.resize(m.solid.size());
  for (const auto& layer : tm.layers)
    for (size_t i = 0; i < layer.gids.size(); ++i)
      if (const auto* props = tm.props(layer.gids[i])) {
        if (auto it = props->find("blocking"); it != props->end() && it->second == "true") m.solid[i] = 1;
        if (auto it = props->find("name"); it != props->end()) m.names[i].insert(it->second);
      }
  for (const auto& p : def.placed) {
    const double x = p.object == "o_Player" ? p.x - 16 : p.x, y = p.object == "o_Player" ? p.y - 16 : p.y;
    m.objects.push_back({p.object, {static_cast<int>(x) / 32, static_cast<int>(y) / 32}, p.x, p.y});
  }
  for (const MapWay& mv : testing_support::map_ways())
    if (room.name == std::string(mv.to)) m.arrivals.push_back({mv.object, mv.at});
  for (const testing_support::Landing& q : testing_support::quick_travel_landings())
    if (room.name == std::string(q.room)) m.arrivals.push_back({"quick travel", q.at});
  if (room.name == std::string(kStart.room)) m.arrivals.push_back({"a new game", kStart.at});
  // The Forest Beast counts as standing on its tile from the start.
  if (room.name == std::string(kBeastRoom)) m.objects.push_back({"o_f_beast", {kBeastCol, kBeastRow}, 0, 0, true});
  return m;
}

const std::vector<Map>& maps() {
  static const std::vector<Map> all = [] {
    std::vector<Map> v;
    for (const Room& r : kRooms) v.push_back(load(r));
    return v;
  }();
  return all;
}

// Walking: tiles the hero may stand on, with some barrier objects taken away
// and some touch triggers made walls.
struct Walk {
  const Map& m;
  bool enemies_block = false;
  std::set<std::string> removed;  // objects taken away
  std::set<std::string> walls;    // objects whose tiles count as walls

  testing_support::Ground ground() const {
    testing_support::Ground g{m.cols, m.rows, std::vector<char>(m.solid.size())};
    for (size_t i = 0; i < m.solid.size(); ++i) g.open[i] = !m.solid[i];
    for (const Placed& p : m.objects) {
      std::vector<Tile> b;
      if (walls.count(p.name)) b = {p.at};
      else if (!removed.count(p.name)) b = blocked_tiles(p, enemies_block);
      for (Tile t : b)
        if (m.inside(t)) g.open[static_cast<size_t>(g.tile(t.c, t.r))] = 0;
    }
    return g;
  }
  std::set<Tile> from(Px start) const {
    const testing_support::Ground g = ground();
    std::set<Tile> seen;
    const Tile s = tile_of(start);
    if (!g.free(s.c, s.r)) return seen;
    const testing_support::Paths paths = testing_support::paths_from(g, g.tile(s.c, s.r));
    for (int k = 0; k < static_cast<int>(paths.steps.size()); ++k)
      if (paths.reached(k)) seen.insert({k % g.cols, k / g.cols});
    return seen;
  }
};

bool reaches(const std::set<Tile>& area, const Placed& p) {
  for (Tile t : reach_tiles(p))
    if (area.count(t)) return true;
  return false;
}

std::vector<std::string> barrier_objects(const Room& r) {
  std::vector<std::string> out;
  for (const Barrier& b : r.barriers) out.push_back(b.object);
  return out;
}

// Runs a check on every map that could be read.
template <class Check>
void each_map(Check check) {
  ASSERT_EQ(maps().size(), kRooms.size());
  for (const Map& m : maps()) {
    SCOPED_TRACE(m.room->name);
    if (!m.error.empty()) {
      ADD_FAILURE() << m.error;
      continue;
    }
    check(m);
  }
}

// ---------------------------------------------------------------------------
// The checks.

TEST(WorldMaps, EveryRoomLoadsIsLargeEnoughAndClosed) {
  each_map([&](const Map& m) {
    EXPECT_GE(m.cols, std::max(12, m.room->min_cols));
    EXPECT_GE(m.rows, std::max(20, m.room->min_rows));
    for (int c = 0; c < m.cols; ++c)
      for (int r = 0; r < m.rows; ++r)
        if (c == 0 || r == 0 || c == m.cols - 1 || r == m.rows - 1) {
          EXPECT_TRUE(m.solid_at({c, r})) << "open border tile " << str({c, r});
        }
    for (const Placed& p : m.objects) {
      if (p.made_later) continue;
      const double off = p.name == "o_Player" ? 16 : 0;
      EXPECT_TRUE(std::fmod(p.x - off, 32) == 0 && std::fmod(p.y - off, 32) == 0 && m.inside(p.at))
          << p.name << " at (" << p.x << ", " << p.y << ") is not on a tile of the room";
    }
    for (const auto& [what, at] : m.arrivals) {
      const Tile t = tile_of(at);
      EXPECT_TRUE(at.x % 32 == 16 && at.y % 32 == 16 && !m.solid_at(t)) << what << " lands on " << str(t);
      for (const Placed& p : m.objects)
        if (p.at == t && p.name != "o_Player" && what != std::string("a new game")) {
          // Nothing the hero would trigger or bump into stands where he lands.
          EXPECT_TRUE(!used(p.name) && !blocks(p.name) && !kEnemies.count(p.name))
              << p.name << " stands on the arrival of " << what << " " << str(t);
        }
    }
  });
}

TEST(WorldMaps, EachRoomHoldsWhatThePlanPutsThere) {
  std::map<std::string, int> enemy_rooms;  // enemy type -> rooms placed in
  each_map([&](const Map& m) {
    std::map<std::string, int> want = m.room->holds, got;
    want["o_main_ui_gen"] = want["o_draw1"] = 1;
    for (const MapWay& mv : testing_support::map_ways())
      if (m.room->name == std::string(mv.room)) ++want[mv.object];
    if (m.room->name == std::string(kBeastRoom)) ++want["o_f_beast"];
    for (const Placed& p : m.objects) ++got[p.name];
    EXPECT_EQ(got, want);
    for (const Placed& p : m.objects) EXPECT_FALSE(kNeverPlaced.count(p.name) && !p.made_later) << p.name;
    // Two things on one tile only where one of them has no box (or is the
    // hero, who starts on his first trigger).
    std::map<Tile, std::string> on;
    for (const Placed& p : m.objects) {
      if (kNoBox.count(p.name)) continue;
      auto [it, fresh] = on.emplace(p.at, p.name);
      EXPECT_TRUE(fresh) << p.name << " and " << it->second << " share " << str(p.at);
    }
    for (const auto& [n, k] : got)
      if (kEnemies.count(n)) ++enemy_rooms[n];
  });
  EXPECT_EQ(enemy_rooms.size(), kEnemies.size());  // every kind of map enemy has its place
}

TEST(WorldMaps, ThingsStandOnGroundThatFitsThem) {
  const std::set<std::string> passage_art = {"doorway", "stairs_up", "stairs_down", "cave_entrance"};
  each_map([&](const Map& m) {
    std::set<Tile> boxed;
    for (const Placed& p : m.objects)
      for (Tile t : blocked_tiles(p, true)) boxed.insert(t);
    for (const Placed& p : m.objects) {
      const std::string& n = p.name;
      const MapWay* mv = way_of(n);
      if (stood_on(n)) {
        EXPECT_FALSE(m.solid_at(p.at) || boxed.count(p.at)) << n << " must be stood on, at " << str(p.at);
      }
      if (mv && (mv->link == Link::Passage || mv->link == Link::Lock)) {
        bool art = false;
        for (const auto& a : passage_art) art = art || m.named(p.at, a);
        EXPECT_TRUE(art) << n << " at " << str(p.at) << " has no doorway, stairs or cave mouth";
      }
      if (kEnemies.count(n) || kTalkers.count(n) || kChests.count(n) || kSideThings.count(n) || n == "o_gate_1" ||
          n == "o_gates_mq3") {
        for (Tile t : blocked_tiles(p, true))
          EXPECT_FALSE(m.solid_at(t)) << n << " at " << str(p.at) << " stands in a wall";
      }
      if (kDoors.count(n) || kSideDoors.count(n) || n == "o_fire_cosmetic") {
        EXPECT_TRUE(m.solid_at(p.at)) << n << " should be part of a blocking building or fire place";
      }
      if (n == "o_wall_trap_l" || n == "o_wall_trap_r") {
        EXPECT_FALSE(m.solid_at(p.at)) << n << " at " << str(p.at) << " stands in a wall";
        const Tile wall{p.at.c + (n == "o_wall_trap_l" ? -1 : 1), p.at.r};
        EXPECT_TRUE(m.solid_at(wall)) << n << " at " << str(p.at) << " has no wall behind it";
      }
      if (n == "o_ratman_w_mir" || n == "o_chaos_statue_2") {
        for (const Placed& q : m.objects)
          EXPECT_FALSE(q.at == (Tile{p.at.c - 1, p.at.r}) && !kNoBox.count(q.name))
              << q.name << " on the tile left of " << n;
      }
    }
    if (m.room->name == std::string(kBeastRoom)) {
      for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr)
          EXPECT_FALSE(m.solid_at({kBeastCol + dc, kBeastRow + dr})) << "the Forest Beast's ground";
    }
  });
}

TEST(WorldMaps, PassagesStandBesideTheArrivalOfTheWayBack) {
  each_map([&](const Map& m) {
    for (const Placed& p : m.objects) {
      const MapWay* mv = way_of(p.name);
      if (!mv || (mv->link != Link::Passage && mv->link != Link::Lock)) continue;
      std::vector<Tile> back;
      for (const MapWay& r : testing_support::map_ways())
        if (r.room == std::string(mv->to) && r.to == std::string(mv->room) && r.link != Link::Door &&
            r.link != Link::Caravan)
          back.push_back(tile_of(r.at));
      auto beside = [&](const Placed& q) {
        for (Tile a : back)
          if (std::abs(a.c - q.at.c) + std::abs(a.r - q.at.r) == 1) return true;
        return false;
      };
      // A second door to the same place (the spider cave's) may stand apart
      // when the first stands by the way back.
      bool ok = back.empty() || beside(p);
      for (const Placed& q : m.objects)
        if (const MapWay* o = way_of(q.name); o && o != mv && o->link == mv->link && o->to == std::string(mv->to))
          ok = ok || beside(q);
      EXPECT_TRUE(ok) << p.name << " at " << str(p.at) << " is not beside the arrival of the way back";
    }
  });
}

TEST(WorldMaps, NoTwoThingsShareAPlaceOfUseAndEnemiesKeepTheirDistance) {
  each_map([&](const Map& m) {
    // Only people and gates surely keep the hero off their tiles; a chest,
    // lever or statue might not.
    std::set<Tile> boxed;
    for (const Placed& p : m.objects)
      if (kTalkers.count(p.name) || p.name == "o_gate_1" || p.name == "o_gates_mq3") boxed.insert(p.at);
    auto standable = [&](Tile t) { return !m.solid_at(t) && !boxed.count(t); };
    // S1: one use for each tile the hero can stand on (gates may share).
    std::map<Tile, const Placed*> user;
    for (const Placed& p : m.objects)
      for (Tile t : reach_tiles(p)) {
        if (!standable(t)) continue;
        auto [it, fresh] = user.emplace(t, &p);
        if (!fresh && it->second != &p && !(p.name == "o_gate_1" && it->second->name == "o_gate_1"))
          ADD_FAILURE() << str(t) << " is in reach of both " << it->second->name << " and " << p.name;
      }
    std::vector<const Placed*> enemies, chests, shooters_and_traps, talk_places;
    for (const Placed& p : m.objects) {
      if (kEnemies.count(p.name)) enemies.push_back(&p);
      if (kChests.count(p.name)) chests.push_back(&p);
    }
    // S2: enemies 4 tiles apart; the mirrored warrior counts from both its tiles.
    auto enemy_tiles = [](const Placed& p) {
      std::vector<Tile> t = {p.at};
      if (p.name == "o_ratman_w_mir") t.push_back({p.at.c - 1, p.at.r});
      return t;
    };
    for (size_t i = 0; i < enemies.size(); ++i)
      for (size_t j = i + 1; j < enemies.size(); ++j)
        for (Tile a : enemy_tiles(*enemies[i]))
          for (Tile b : enemy_tiles(*enemies[j]))
            EXPECT_GE(cheb(a, b), 4) << enemies[i]->name << " " << str(a) << " and " << enemies[j]->name << " "
                                     << str(b);
    // S4: chests 4 tiles apart.
    for (size_t i = 0; i < chests.size(); ++i)
      for (size_t j = i + 1; j < chests.size(); ++j)
        EXPECT_GE(cheb(chests[i]->at, chests[j]->at), 4) << chests[i]->name << " and " << chests[j]->name;
    // S3: nobody lands in an enemy's sight. S6: nobody lands, or talks, or
    // knocks, within a shooter's or a trap's range.
    std::vector<std::pair<std::string, Tile>> calm;
    for (const auto& [what, at] : m.arrivals) calm.push_back({"the arrival of " + what, tile_of(at)});
    for (const Placed& p : m.objects)
      if (kTalkers.count(p.name) || kDoors.count(p.name) || kSideDoors.count(p.name))
        for (Tile t : reach_tiles(p))
          if (standable(t)) calm.push_back({"a place to use " + p.name, t});
    for (const Placed& e : m.objects) {
      int range = 0;
      if (auto it = kEnemies.find(e.name); it != kEnemies.end()) range = it->second;
      if (e.name == "o_wall_trap_l" || e.name == "o_wall_trap_r") range = kTrapRange;
      for (const auto& [what, t] : calm) {
        if (kEnemies.count(e.name)) {
          for (Tile s : reach_tiles(e)) EXPECT_FALSE(s == t) << what << " " << str(t) << " in sight of " << e.name;
        }
        if (range) {
          EXPECT_GE(cheb(e.at, t), range) << what << " " << str(t) << " in range of " << e.name;
        }
      }
    }
  });
}

TEST(WorldMaps, EverythingCanBeReachedOnceTheBarriersAreGone) {
  each_map([&](const Map& m) {
    std::set<std::string> gone;  // guards and gates (a touch trigger stays, walkable)
    for (const std::string& b : barrier_objects(*m.room))
      if (!touch(b)) gone.insert(b);
    for (bool enemies_block : {false, true}) {
      SCOPED_TRACE(enemies_block ? "enemies block" : "enemies do not block");
      Walk w{m, enemies_block, gone, {}};
      for (const auto& [what, at] : m.arrivals) {
        const auto area = w.from(at);
        for (const Placed& p : m.objects)
          if (used(p.name) && !w.removed.count(p.name)) {
            EXPECT_TRUE(reaches(area, p)) << p.name << " at " << str(p.at) << " from the arrival of " << what;
          }
        for (const auto& [other, to] : m.arrivals)
          EXPECT_TRUE(area.count(tile_of(to))) << "the arrival of " << other << " from that of " << what;
      }
    }
  });
}

TEST(WorldMaps, BarriersHoldWhileTheyStand) {
  each_map([&](const Map& m) {
    const auto all = barrier_objects(*m.room);
    // Quick travel and travel points land on the near side of every barrier.
    Walk closed{m, false, {}, {}};
    std::vector<Px> near;
    for (const auto& [what, at] : m.arrivals) {
      bool behind = false;
      for (const Barrier& b : m.room->barriers)
        for (Px p : b.arrivals_behind) behind = behind || (p.x == at.x && p.y == at.y);
      if (!behind) near.push_back(at);
    }
    std::set<std::string> behind;
    for (const Barrier& b : m.room->barriers) behind.insert(b.behind.begin(), b.behind.end());
    for (Px a : near) {
      const auto area = closed.from(a);
      for (Px b : near) EXPECT_TRUE(area.count(tile_of(b))) << str(tile_of(b)) << " from " << str(tile_of(a));
      // And whatever no barrier keeps back is there to be had.
      std::map<std::string, bool> found;
      for (const Placed& p : m.objects)
        if (used(p.name) && !behind.count(p.name)) found[p.name] |= reaches(area, p);
      for (const auto& [name, yes] : found) EXPECT_TRUE(yes) << name << " from " << str(tile_of(a));
    }

    for (const Barrier& b : m.room->barriers) {
      SCOPED_TRACE(b.object);
      Walk standing{m, false, {all.begin(), all.end()}, {}};
      standing.removed.erase(b.object);
      if (touch(b.object)) standing.walls.insert(b.object);
      Walk gone = standing;
      gone.walls.clear();
      gone.removed.insert(b.object);
      for (Px from : b.from) {
        const auto held = standing.from(from), open = gone.from(from);
        ASSERT_FALSE(held.empty()) << "no ground at " << str(tile_of(from));
        EXPECT_LT(held.size(), open.size()) << "the barrier closes nothing";
        for (const char* name : b.behind) {
          ASSERT_FALSE(m.all(name).empty()) << name;
          for (const Placed* p : m.all(name)) {
            EXPECT_FALSE(reaches(held, *p)) << name << " at " << str(p->at) << " from " << str(tile_of(from));
            EXPECT_TRUE(reaches(open, *p)) << name << " at " << str(p->at) << " from " << str(tile_of(from));
          }
        }
        for (Px a : b.arrivals_behind) {
          EXPECT_FALSE(held.count(tile_of(a))) << "the arrival " << str(tile_of(a));
          EXPECT_TRUE(open.count(tile_of(a))) << "the arrival " << str(tile_of(a));
        }
        if (!touch(b.object))
          for (const Placed* p : m.all(b.object))
            if (used(p->name)) {
              EXPECT_TRUE(reaches(held, *p)) << "the barrier itself";
            }
        if (b.behind.empty() && b.arrivals_behind.empty()) {
          // Nothing to be had beyond: the ground it opens holds nothing.
          for (const Placed& p : m.objects) {
            if (p.name == b.object) continue;
            for (Tile t : reach_tiles(p))
              EXPECT_FALSE(open.count(t) && !held.count(t)) << p.name << " beyond " << b.object;
          }
          for (const auto& [what, at] : m.arrivals)
            EXPECT_FALSE(open.count(tile_of(at)) && !held.count(tile_of(at))) << what << " beyond " << b.object;
        }
      }
    }
  });
}

TEST(WorldMaps, TheWaysJoinEveryRoomAndLocksGuardTheirRooms) {
  std::map<std::string, int> chapter;
  for (const Room& r : kRooms) chapter[r.name] = r.chapter;
  // The ways as placed in the maps.
  std::multimap<std::string, const MapWay*> ways;
  for (const Map& m : maps())
    for (const Placed& p : m.objects)
      if (const MapWay* mv = way_of(p.name)) {
        EXPECT_EQ(mv->room, std::string(m.room->name)) << p.name;
        ways.emplace(m.room->name, mv);
        // Later chapters never lead back to earlier ones.
        if (chapter[mv->room] >= 3) {
          EXPECT_GE(chapter[mv->to], chapter[mv->room]) << p.name;
        }
      }
  auto walk = [&](bool with_keys) {
    std::set<std::string> seen = {"L_1"};
    std::vector<std::string> todo = {"L_1"};
    while (!todo.empty()) {
      const std::string r = todo.back();
      todo.pop_back();
      auto [lo, hi] = ways.equal_range(r);
      for (auto it = lo; it != hi; ++it)
        if ((with_keys || it->second->link != Link::Lock) && seen.insert(it->second->to).second)
          todo.push_back(it->second->to);
    }
    return seen;
  };
  EXPECT_EQ(walk(true).size(), kRooms.size());
  std::set<std::string> locked;
  for (const Room& r : kRooms)
    if (!walk(false).count(r.name)) locked.insert(r.name);
  EXPECT_EQ(locked, kBehindLocks);
}

}  // namespace

namespace {

// The map editor counts a tileset's tiles from its picture and numbers the
// next tileset of a map after them: a tileset that declares fewer would have
// the editor renumber every tile of the next one when it saves the map.
TEST(WorldMaps, TilesetsDeclareEveryCellOfTheirPicture) {
  const std::filesystem::path assets = SHIMAL_ASSETS_DIR;
  for (const auto& entry : std::filesystem::directory_iterator(assets / "maps")) {
    if (entry.path().extension() != ".tmj") continue;
    SCOPED_TRACE(entry.path().filename().string());
    eng::TiledOptions opts;
    opts.assets_dir = assets;
    eng::RoomDef def;
    std::string err;
    ASSERT_TRUE(eng::load_tiled_room(entry.path(), opts, def, &err)) << err;
    const auto& sets = def.tiles->tilesets;
    for (size_t i = 0; i < sets.size(); ++i) {
      std::ifstream in(assets / sets[i].image, std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      int64_t w = 0, h = 0;
      ASSERT_TRUE(plat::png_size(bytes.str(), w, h)) << sets[i].image;
      EXPECT_EQ(sets[i].count, (w / sets[i].tile_w) * (h / sets[i].tile_h)) << sets[i].image;
      if (i + 1 < sets.size()) {
        EXPECT_GE(sets[i + 1].firstgid, sets[i].firstgid + sets[i].count) << sets[i].image;
      }
    }
  }
}

}  // namespace
