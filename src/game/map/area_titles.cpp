/*
 * Shows the name of an area over the map view and fades it out. Each table row becomes an object
 * type of its own, and an instance finds its room, text and sound through that type. Creation
 * starts the sound and the first alarm; the alarm then lowers the opacity and sets itself again,
 * the step removes the spent title, and drawing only reads the state. Titles are persistent, so
 * they outlive the room change between their creation and their showing.
 */
#include "game/map/area_titles.hpp"

#include "engine/numeric.hpp"
#include "game/core/reach.hpp"
#include "game/core/ui.hpp"

namespace game {
namespace {

// A row with one room leaves the second entry null.
struct TitleRow {
  const char* name;
  const char* rooms[2];
  const char* text;
  const char* sound;
};

// Rooms may repeat: L_Hilllands has two titles with different texts, and which one shows depends
// on the object created.
const TitleRow kTitles[] = {
    {"o_area_l1_txt", {"L_1"}, "Rat Prison", "snd_area_dng1"},
    {"o_area_l2_txt", {"L_2"}, "Rat Prison", "snd_area_dng1"},
    {"o_area_l3_txt", {"L_3"}, "Shimalian Forest", "snd_area_forest1"},
    {"o_area_l4_txt", {"L_4"}, "Spider Cave", "snd_area_cave"},
    {"o_area_l5_txt", {"L_5"}, "Rat Lair", "snd_area_dng1"},
    {"o_area_l6_txt", {"L_6_Shimal"}, "Shimal Town", "snd_area_village_1"},
    {"o_area_l7_txt", {"L_7_WSF"}, "Western Shimalian Forest", "snd_area_forest1"},
    {"o_area_wolf_txt", {"L_8_wolf"}, "Wolf Cave", "snd_area_dng1"},
    {"o_area_cave1_txt", {"L_9_cave1", "L_10_cave2"}, "A Cave", "snd_area_cave"},
    {"o_area_l11_txt", {"L_11_necrolair", "L_12_necrolair2"}, "Necromancer's Lair", "snd_area_cave"},
    {"o_l13_txt", {"L_13_Miaron"}, "Miaron City", "snd_area_village_1"},
    {"o_celar_txt", {"L_Inn_basement"}, "Inn's Cellar", "snd_area_dng1"},
    {"o_area_wmf_txt", {"L_WMF"}, "Western Miaron Forest", "snd_area_forest1"},
    {"o_area_vp_txt", {"L_VL"}, "Viper's Hideout", "snd_area_dng1"},
    {"o_lich_t1_txt", {"L_Lich_tower_1"}, "Lich's Tower", "snd_area_dng1"},
    {"o_lich_t2_txt", {"L_Lich_tower_2"}, "Lich's Tower II", "snd_area_dng1"},
    {"o_lich_t3_txt", {"L_Lich_tower_3"}, "Lich's Tower III", "snd_area_dng1"},
    {"o_hill_txt", {"L_Hilllands"}, "Southern Hillands", "snd_area_forest1"},
    {"o_area_hill_txt", {"L_Hilllands"}, "Miaron Hillands", "snd_area_forest1"},
    {"o_area_lt_txt", {"L_LT_1"}, "Occupied Tower", "snd_area_dng1"},
    {"o_area_lt2_txt", {"L_LT_2"}, "2nd Floor Tower", "snd_area_dng1"},
    {"o_area_jungle2_txt", {"L_Jung_2"}, "Border Camp", "snd_area_forest1"},
    {"o_area_jungle_txt", {"L_Jung_1"}, "Iviarionia Jungle", "snd_area_forest1"},
    {"o_jungle_txt", {"L_Jung_1"}, "Iviarionia Jungle", "snd_area_forest1"},
    {"o_area_cave_jung_txt", {"L_jung_cave"}, "A Cave", "snd_area_cave"},
    {"o_area_lair_txt", {"L_jungle_lair"}, "Ealeth's Hideout", "snd_area_dng1"},
    {"o_champer_txt", {"L_jungle_champer"}, "Summoning Champer", "snd_area_cave"},
};

// Made in the room being left; goes along and shows in its own room only.
class AreaTitle : public eng::Instance {
 public:
  double a = 1;  // opacity
  void fields(eng::FieldVisitor& v) override { v.field("a", a); }

  // The old sounds stop first, or the title's own would be cut off with them. A second title made
  // soon after silences the first in the same way.
  void on_create(eng::Runtime& rt) override {
    a = 1;
    rt.stop_all_sounds();
    rt.play_sound(row().sound);
    set_alarm(0, 5);
  }
  // The first fade comes after 5 frames and the rest 10 apart, in whatever room the title is. The
  // 21st, about 205 frames after creation, takes the opacity to -0.05 and so below the limit in
  // on_step.
  void on_alarm(eng::Runtime&, int) override {
    a -= 0.05;
    set_alarm(0, 10);
  }
  void on_step(eng::Runtime& rt) override {
    // Repeated subtraction of 0.05 need not land exactly on 0; the tolerance keeps a rounding
    // error from ending the title one fade early.
    if (a < -eng::kEps) rt.destroy(*this);  // the 20th fade leaves 0: still there
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    const TitleRow& r = row();
    // The second room is tested for null before it is compared.
    if (rt.room() != r.rooms[0] && !(r.rooms[1] && rt.room() == r.rooms[1])) return;
    if (!rt.view_enabled(1)) return;
    // Placed from view 1, whichever view is being drawn, so the title keeps its spot on the screen
    // as the camera moves.
    const eng::ViewInfo v = rt.view(1);
    const double ax = v.x + 164, ay = v.y + 315;
    // The opacity can be below 0 before the step removes the title, so it is clamped for drawing.
    const double alpha = std::max(0.0, a);
    rt.draw_sprite_ext(rt.assets().sprite("spr_area_txt_back"), 0, ax, ay, 1, 1, 0, kWhite, alpha);
    eng::Runtime::TextStyle st;
    st.halign = eng::HAlign::Center;
    st.valign = eng::VAlign::Middle;
    st.alpha = alpha;
    rt.draw_text("font_msg_3", ax, ay, r.text, kWhite, st);
  }

 private:
  const TitleRow& row() const { return type().row_as<TitleRow>(); }
};

// The first room's title, at the hero's first touch.
class FirstTitleTrigger : public eng::Instance {
 public:
  void on_collision(eng::Runtime& rt, eng::Instance&) override {
    rt.destroy(*this);
    // This title draws in L_1 only, so a trigger placed in another room would play the sound and
    // show nothing.
    rt.create("o_area_l1_txt", x, y);
  }
};

}  // namespace

void register_area_titles(eng::Registry& reg) {
  // Without persistent() a title would be lost with the room it was made in, before its own room
  // could show it.
  for (const TitleRow& r : kTitles) reg.object<AreaTitle>(r.name).persistent().depth(-400).row(&r);
  reg.object<FirstTitleTrigger>("o_area1").mask("spr_tile_mask").invisible().collides("o_Player").trait(&kTouchLook);
}

}  // namespace game
