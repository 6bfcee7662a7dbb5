/*
 * Holds two fixed tables, the ways between map rooms and the quick travel landings, and finds a
 * way by the object the hero uses. Each table is built on the first call of its function and
 * handed out by const reference, so pointers from way_of stay valid between calls. Nothing here
 * asks the engine or the game, so a change to the maps has to be entered here by hand.
 */
#include "support/map_ways.hpp"

namespace testing_support {

// Each direction is a row of its own: o_stairs_l1_l2 leads from L_1 to L_2 and o_stairs_l2_l1
// leads back. Different objects may share a landing, as o_mia_wmf and o_travel_WMF both set the
// hero down in L_WMF at (3440, 368).
const std::vector<MapWay>& map_ways() {
  // The fields are filled by position, so a travel point or a door writes nullptr for opens to get
  // to its button, while passages and caravans leave both out. A landing has to be a tile centre,
  // a multiple of 32 plus 16: 560 is 17 * 32 + 16, and 720 is 22 * 32 + 16.
  static const std::vector<MapWay> ways = {
      {"o_stairs_l1_l2", Link::Passage, "L_1", "L_2", {560, 720}},
      {"o_stairs_l2_l1", Link::Passage, "L_2", "L_1", {1616, 1456}},
      {"o_stairs_l2_l3", Link::Passage, "L_2", "L_3", {912, 2416}},
      {"o_entrance_l3_l2", Link::Passage, "L_3", "L_2", {1264, 1136}},
      {"o_entrance_l3_l4", Link::Passage, "L_3", "L_4", {208, 1968}},
      {"o_entrance_L3_spider", Link::Passage, "L_3", "L_4", {208, 1968}},
      {"o_entrance_l4_l3", Link::Passage, "L_4", "L_3", {1296, 1360}},
      {"o_entrance_l3_l5_lcked", Link::Lock, "L_3", "L_5", {688, 80}, "o_entrance_l3_l5_open"},
      {"o_entrance_l5_l3", Link::Passage, "L_5", "L_3", {592, 2832}},
      {"o_entrance_l3_Shimal", Link::Passage, "L_3", "L_6_Shimal", {816, 592}},
      {"o_entrance_Shimal_L3", Link::Passage, "L_6_Shimal", "L_3", {1456, 3472}},
      {"o_entrance_Shimal_L7", Link::Passage, "L_6_Shimal", "L_7_WSF", {1968, 48}},
      {"o_entrance_L7_Shimal", Link::Passage, "L_7_WSF", "L_6_Shimal", {400, 1104}},
      {"o_entrance_wsf_wc", Link::Passage, "L_7_WSF", "L_8_wolf", {528, 1104}},
      {"o_entrance_wolf_wsf", Link::Passage, "L_8_wolf", "L_7_WSF", {496, 240}},
      {"o_entrance_wsf_cave", Link::Passage, "L_7_WSF", "L_9_cave1", {1232, 1264}},
      {"o_entrance_cave_wsf", Link::Passage, "L_9_cave1", "L_7_WSF", {1808, 1488}},
      {"o_entr_wsf_cave2", Link::Passage, "L_7_WSF", "L_10_cave2", {784, 496}},
      {"o_entr_cave2_wsf", Link::Passage, "L_10_cave2", "L_7_WSF", {816, 1136}},
      {"o_entr_wsf_necro1", Link::Passage, "L_7_WSF", "L_11_necrolair", {944, 2384}},
      {"o_entr_necro1_wsf", Link::Passage, "L_11_necrolair", "L_7_WSF", {976, 1712}},
      {"o_entr_necro1_n2", Link::Passage, "L_11_necrolair", "L_12_necrolair2", {944, 2384}},
      {"o_entr_necro2_n1", Link::Passage, "L_12_necrolair2", "L_11_necrolair", {1104, 1808}},
      {"o_entr_celar_miar", Link::Passage, "L_Inn_basement", "L_13_Miaron", {1392, 1712}},
      {"o_mia_wmf", Link::Passage, "L_13_Miaron", "L_WMF", {3440, 368}},
      {"o_entr_wmf_mia", Link::Passage, "L_WMF", "L_13_Miaron", {464, 1744}},
      {"o_entr_wmf_vp", Link::Passage, "L_WMF", "L_VL", {400, 1680}},
      {"o_entr_vp_wmf", Link::Passage, "L_VL", "L_WMF", {3024, 2288}},
      {"o_wmf_lt1", Link::Passage, "L_WMF", "L_Lich_tower_1", {528, 1328}},
      {"o_lt1_wmf", Link::Passage, "L_Lich_tower_1", "L_WMF", {1552, 1968}},
      {"o_lich1_lich2", Link::Passage, "L_Lich_tower_1", "L_Lich_tower_2", {592, 432}},
      {"o_lich2_lich1", Link::Passage, "L_Lich_tower_2", "L_Lich_tower_1", {592, 432}},
      {"o_lich2_lich3", Link::Passage, "L_Lich_tower_2", "L_Lich_tower_3", {400, 464}},
      {"o_lich3_lich2", Link::Passage, "L_Lich_tower_3", "L_Lich_tower_2", {624, 1168}},
      {"o_ent_Hil_Tow_lcked", Link::Lock, "L_Hilllands", "L_LT_1", {464, 1296}, "o_ent_Hill_Tow_open"},
      {"o_LT1_Hill", Link::Passage, "L_LT_1", "L_Hilllands", {1296, 1776}},
      {"o_LT1_LT2", Link::Passage, "L_LT_1", "L_LT_2", {560, 816}},
      {"o_LT2_LT1", Link::Passage, "L_LT_2", "L_LT_1", {560, 816}},
      {"o_trav_j2_j1", Link::Passage, "L_Jung_2", "L_Jung_1", {1328, 2448}},
      {"o_trav_j1_j2", Link::Passage, "L_Jung_1", "L_Jung_2", {656, 720}},
      {"o_trav_j1_cave", Link::Passage, "L_Jung_1", "L_jung_cave", {624, 1200}},
      {"o_trav_cave_jungle1", Link::Passage, "L_jung_cave", "L_Jung_1", {720, 1136}},
      {"o_jung_lair_lcked", Link::Lock, "L_Jung_1", "L_jungle_lair", {272, 2800}, "o_trav_j1_hide"},
      {"o_trav_hide_j1", Link::Passage, "L_jungle_lair", "L_Jung_1", {1424, 880}},
      {"o_lair_champer", Link::Passage, "L_jungle_lair", "L_jungle_champer", {688, 1840}},
      {"o_champer_lair", Link::Passage, "L_jungle_champer", "L_jungle_lair", {1392, 2704}},
      {"o_travel_WMF", Link::Travel, "L_Hilllands", "L_WMF", {3440, 368}, nullptr, "o_trav_wmf_yes"},
      {"o_travel_hill", Link::Travel, "L_13_Miaron", "L_Hilllands", {48, 2288}, nullptr, "o_trav_hill_yes"},
      {"o_trav_miar1", Link::Travel, "L_Hilllands", "L_13_Miaron", {1232, 2128}, nullptr, "o_trav_miar1_yes"},
      {"o_trav_miar2", Link::Travel, "L_WMF", "L_13_Miaron", {464, 1744}, nullptr, "o_trav_miar2_yes"},
      {"o_cara_master", Link::Caravan, "L_6_Shimal", "L_13_Miaron", {1136, 1040}},
      {"o_cara_miaron", Link::Caravan, "L_13_Miaron", "L_Jung_2", {816, 1136}},
      {"o_inn_m", Link::Door, "L_13_Miaron", "L_Inn_basement", {400, 1552}, nullptr, "o_innsq"},
  };
  return ways;
}

// Searches the object column alone. The open passage of a lock, such as o_entrance_l3_l5_open, and
// the button of a travel point, such as o_trav_hill_yes, have no row of their own, so asking for
// them gives nullptr; the row of the lock or travel point carries them.
const MapWay* way_of(const std::string& object) {
  // The comparison is by characters and case counts: these names mix cases, as in
  // o_entrance_L3_spider beside o_entrance_l3_l4. The first match wins, so an object needs to stay
  // unique in the table.
  for (const MapWay& m : map_ways())
    if (object == m.object) return &m;
  return nullptr;
}

const std::vector<Landing>& quick_travel_landings() {
  // The position in the list is the destination number, so the order matters: destination 2 is
  // L_13_Miaron at (1328, 1712). A new landing put in the middle would shift the ones after it.
  static const std::vector<Landing> landings = {
      {"L_3", {1392, 3248}},          // "The Rat", by the forest plaza
      {"L_6_Shimal", {848, 1232}},    // Shimal Town
      {"L_13_Miaron", {1328, 1712}},  // the Mermaid, in Miaron
      {"L_Jung_2", {752, 1040}},      // the quartermaster's tent of the border camp
  };
  return landings;
}

}  // namespace testing_support
