/*
 * Carries the hero from one map room to another when he stands on an entrance and the centre
 * button is tapped. One class serves every passage: registration ties each object type to its row
 * of the table, and the instance reads its destination, icon and side effects from there. A step
 * that gets the pulse updates the travel and quest state first, then calls arrive, then makes the
 * area title. Journeys use arrive as well, so a change to it affects both ways of travelling.
 */
#include "game/map/passages.hpp"

#include "game/core/game_state.hpp"
#include "game/core/map_windows.hpp"
#include "game/core/quest_table.hpp"
#include "game/core/reach.hpp"

namespace game {
namespace {

// What a passage does besides moving the hero: FirstQuest advances two quests, IntoShimal and
// OutOfShimal set mus_chapter to 2 and 1, and IntoShimal also raises a trav_loc of 0 to 1.
enum class Extra { None, FirstQuest, IntoShimal, OutOfShimal };

struct PassageRow {
  const char* name;
  const char* destination;
  // In pixels of the destination room. The table keeps to tile centres, such as 560 = 17 * 32 +
  // 16, because the pad moves the hero by whole tiles of 32 and he would stay off the grid
  // otherwise.
  double x, y;  // arrival
  double q_trav;
  bool guarded;  // writes q_trav only when it is not 0
  // The object type made at the arrival, not the text itself; null makes none.
  const char* title;
  bool stairs;  // the icon: stairs or door
  Extra extra;
};

// A row leads one way only; the way back is a row of its own with its own arrival point. The locks
// create o_entrance_l3_l5_open, o_ent_Hill_Tow_open and o_trav_j1_hide by name when they open, so
// those names must stay the same in both tables.
const PassageRow kPassages[] = {
    {"o_stairs_l1_l2", "L_2", 560, 720, 3, true, nullptr, true, Extra::None},
    {"o_stairs_l2_l1", "L_1", 1616, 1456, 3, true, nullptr, true, Extra::None},
    {"o_stairs_l2_l3", "L_3", 912, 2416, 2, true, "o_area_l3_txt", true, Extra::FirstQuest},
    {"o_entrance_l3_l2", "L_2", 1264, 1136, 3, true, "o_area_l2_txt", true, Extra::None},
    {"o_entrance_l3_l4", "L_4", 208, 1968, 3, true, "o_area_l4_txt", true, Extra::None},
    {"o_entrance_L3_spider", "L_4", 208, 1968, 3, true, "o_area_l4_txt", false, Extra::None},
    {"o_entrance_l4_l3", "L_3", 1296, 1360, 2, true, "o_area_l3_txt", true, Extra::None},
    {"o_entrance_l3_l5_open", "L_5", 688, 80, 3, true, "o_area_l5_txt", true, Extra::None},
    {"o_entrance_l5_l3", "L_3", 592, 2832, 2, true, "o_area_l3_txt", true, Extra::None},
    {"o_entrance_l3_Shimal", "L_6_Shimal", 816, 592, 1, true, "o_area_l6_txt", true, Extra::IntoShimal},
    {"o_entrance_Shimal_L3", "L_3", 1456, 3472, 2, false, "o_area_l3_txt", true, Extra::OutOfShimal},
    {"o_entrance_Shimal_L7", "L_7_WSF", 1968, 48, 2, false, "o_area_l7_txt", false, Extra::None},
    {"o_entrance_L7_Shimal", "L_6_Shimal", 400, 1104, 1, false, "o_area_l6_txt", false, Extra::None},
    {"o_entrance_wsf_wc", "L_8_wolf", 528, 1104, 3, false, "o_area_wolf_txt", true, Extra::None},
    {"o_entrance_wolf_wsf", "L_7_WSF", 496, 240, 2, false, "o_area_l7_txt", false, Extra::None},
    {"o_entrance_wsf_cave", "L_9_cave1", 1232, 1264, 3, false, "o_area_cave1_txt", true, Extra::None},
    {"o_entrance_cave_wsf", "L_7_WSF", 1808, 1488, 2, false, "o_area_l7_txt", true, Extra::None},
    {"o_entr_wsf_cave2", "L_10_cave2", 784, 496, 3, false, "o_area_cave1_txt", true, Extra::None},
    {"o_entr_cave2_wsf", "L_7_WSF", 816, 1136, 2, false, "o_area_l7_txt", true, Extra::None},
    {"o_entr_wsf_necro1", "L_11_necrolair", 944, 2384, 3, false, "o_area_l11_txt", true, Extra::None},
    {"o_entr_necro1_wsf", "L_7_WSF", 976, 1712, 2, false, "o_area_l7_txt", true, Extra::None},
    {"o_entr_necro1_n2", "L_12_necrolair2", 944, 2384, 3, false, "o_area_l11_txt", true, Extra::None},
    {"o_entr_necro2_n1", "L_11_necrolair", 1104, 1808, 3, false, "o_area_l11_txt", true, Extra::None},
    {"o_entr_celar_miar", "L_13_Miaron", 1392, 1712, 1, false, "o_l13_txt", true, Extra::None},
    {"o_mia_wmf", "L_WMF", 3440, 368, 2, false, "o_area_wmf_txt", true, Extra::None},
    {"o_entr_wmf_mia", "L_13_Miaron", 464, 1744, 1, false, "o_l13_txt", false, Extra::None},
    {"o_entr_wmf_vp", "L_VL", 400, 1680, 3, false, "o_area_vp_txt", true, Extra::None},
    {"o_entr_vp_wmf", "L_WMF", 3024, 2288, 2, false, "o_area_wmf_txt", true, Extra::None},
    {"o_wmf_lt1", "L_Lich_tower_1", 528, 1328, 3, false, "o_lich_t1_txt", false, Extra::None},
    {"o_lt1_wmf", "L_WMF", 1552, 1968, 2, false, "o_area_wmf_txt", false, Extra::None},
    {"o_lich1_lich2", "L_Lich_tower_2", 592, 432, 3, false, "o_lich_t2_txt", false, Extra::None},
    {"o_lich2_lich1", "L_Lich_tower_1", 592, 432, 3, false, "o_lich_t1_txt", false, Extra::None},
    {"o_lich2_lich3", "L_Lich_tower_3", 400, 464, 3, false, "o_lich_t3_txt", false, Extra::None},
    {"o_lich3_lich2", "L_Lich_tower_2", 624, 1168, 3, false, "o_lich_t2_txt", false, Extra::None},
    {"o_ent_Hill_Tow_open", "L_LT_1", 464, 1296, 3, true, "o_area_lt_txt", false, Extra::None},
    {"o_LT1_Hill", "L_Hilllands", 1296, 1776, 2, true, "o_area_hill_txt", true, Extra::None},
    {"o_LT1_LT2", "L_LT_2", 560, 816, 3, true, "o_area_lt2_txt", true, Extra::None},
    {"o_LT2_LT1", "L_LT_1", 560, 816, 3, true, "o_area_lt_txt", true, Extra::None},
    {"o_trav_j2_j1", "L_Jung_1", 1328, 2448, 2, false, "o_area_jungle_txt", false, Extra::None},
    {"o_trav_j1_j2", "L_Jung_2", 656, 720, 1, false, "o_area_jungle2_txt", false, Extra::None},
    {"o_trav_j1_cave", "L_jung_cave", 624, 1200, 3, false, "o_area_cave_jung_txt", false, Extra::None},
    {"o_trav_cave_jungle1", "L_Jung_1", 720, 1136, 2, false, "o_area_jungle_txt", false, Extra::None},
    {"o_trav_j1_hide", "L_jungle_lair", 272, 2800, 3, false, "o_area_lair_txt", true, Extra::None},
    {"o_trav_hide_j1", "L_Jung_1", 1424, 880, 2, false, "o_area_jungle_txt", true, Extra::None},
    {"o_lair_champer", "L_jungle_champer", 688, 1840, 3, false, "o_champer_txt", true, Extra::None},
    {"o_champer_lair", "L_jungle_lair", 1392, 2704, 3, false, "o_area_lair_txt", true, Extra::None},
};

class Passage : public eng::Instance {
 public:
  // Handed to take_pulse in every step; at 1 the icon is drawn.
  double look = 0;
  void fields(eng::FieldVisitor& v) override { v.field("look", look); }

  void on_step(eng::Runtime& rt) override {
    if (!take_pulse(rt, look, hero_in_reach(rt, *this, kOnLook))) return;
    GameState& g = G(rt);
    const PassageRow& r = row();
    rt.play_sound("snd_click_2");
    // With a row value of 3, a guarded passage leaves a q_trav of 0 alone but turns 2 into 3; an
    // unguarded one writes 3 in both cases.
    if (!r.guarded || g.q_trav != 0) g.q_trav = r.q_trav;
    eng::Instance* p = rt.find("o_Player");
    // The stage is tested so that later trips through the same passage neither set the quests back
    // nor repeat the notice.
    if (r.extra == Extra::FirstQuest && quest::is(g, quest::prison::kEscaping)) {
      // The notice is made here, not asked of the map.
      quest::set(g, quest::prison::kEscaped);
      quest::set(g, quest::seeking_answers::kLookingForTown);
      // Must come before arrive, while p still holds his place in the room he is leaving.
      if (p) rt.create("o_quest_updated", p->x, p->y);
    }
    // Only 0 is replaced, so a trav_loc chosen earlier survives.
    if (r.extra == Extra::IntoShimal && g.trav_loc == 0) g.trav_loc = 1;
    // Null keeps arrive from making the title, which is created below once mus_chapter is set;
    // passing it here too would make it twice.
    arrive(rt, r.destination, r.x, r.y, nullptr);
    if (r.extra == Extra::IntoShimal) g.mus_chapter = 2;
    if (r.extra == Extra::OutOfShimal) g.mus_chapter = 1;
    if (r.title) rt.create(r.title, r.x, r.y);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
    if (look == 1) draw_centre_icon(rt, view, row().stairs ? "spr_stairs_icon" : "spr_door_icon");
  }

 private:
  const PassageRow& row() const { return type().row_as<PassageRow>(); }
};

}  // namespace

// The hero gets his new coordinates while the old room is still current, since the switch waits
// for the end of the frame. Without a hero the room changes all the same.
void arrive(eng::Runtime& rt, const std::string& room, double x, double y, const char* title) {
  if (eng::Instance* p = rt.find("o_Player")) {
    p->x = x;
    p->y = y;
  }
  rt.goto_room(room);
  if (title) rt.create(title, x, y);
}

void register_passages(eng::Registry& reg) {
  reg.group("o_passage");
  // Taken by reference because the address of the row is registered: it has to point into the
  // table, not at a loop copy that is gone after each round.
  for (const PassageRow& r : kPassages)
    reg.object<Passage>(r.name).parent("o_passage").mask("spr_tile_mask").depth(-150).row(&r).trait(&kOnLook);  // icons over the pad
}

}  // namespace game
