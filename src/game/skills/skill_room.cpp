#include "game/skills/skill_room.hpp"

#include <string>

#include "game/core/game_state.hpp"
#include "game/core/stat_icons.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"
#include "game/skills/action_bar.hpp"
#include "game/skills/skill_table.hpp"
#include "game/skills/skill_windows.hpp"

namespace game {
namespace {

// The top-left corners of the tiles: one row per kind, four to a row.
constexpr double kTileX[] = {36, 116, 196, 276};
constexpr double kTileY[] = {58, 165, 272};

double tile_x(const SkillRow& r) { return kTileX[(r.skill - 1) % 4]; }
double tile_y(const SkillRow& r) { return kTileY[(r.skill - 1) / 4]; }

// A skill's tile: its frame, its icon and its rank ("3/5" for an active
// skill); a tap opens its window.
class SkillTile : public eng::Instance {
 public:
  double skill = 0;
  void fields(eng::FieldVisitor& v) override { v.field("skill", skill); }
  void on_create(eng::Runtime&) override { skill = row().skill; }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    const SkillRow& r = row();
    rt.draw_sprite(frame_sprite(r.kind), 0, x, y);
    rt.draw_sprite(r.icon, 0, x, y);
    std::string rank = whole_text(skill_rank_of(G(rt), r.skill));
    if (is_active(r)) rank += "/5";
    draw_centred(rt, "font_combat_ui", x + 24, y + 59, rank, kRed);
  }
  void on_release(eng::Runtime& rt) override {
    rt.create_as<SkillWindow>(kTileWindow, x, y, [&](SkillWindow& w) { w.skill = skill; });
  }

 private:
  const SkillRow& row() const { return type().row_as<SkillRow>(); }
};

class SectionTitles : public eng::Instance {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    draw_centred(rt, "font_msg", 180, 35, "Passive Skills", kWhite);
    draw_centred(rt, "font_msg", 180, 142, "Physical Skills", kOrange);
    draw_centred(rt, "font_msg", 180, 249, "Magical Skills", kTeal);
  }
};

// The bar's title and frame, the attributes and the learning points; it
// stays in sight under every window.
class BottomPanel : public eng::Instance {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    const GameState& g = G(rt);
    draw_centred(rt, "font_msg", 180, 383, "Action Bar", kYellow);
    rt.draw_sprite("spr_abar_frame", 0, 20, 394);
    static constexpr double kIconX[] = {35, 121, 201, 281};
    // The maximum hit points, not the current ones.
    const double values[] = {g.max_hp, g.main_att, g.main_def, g.main_mag};
    eng::Runtime::TextStyle left;
    left.valign = eng::VAlign::Middle;
    for (int i = 0; i < 4; ++i) {
      rt.draw_sprite(kStatLooks[i].icon, 0, kIconX[i], 500);
      rt.draw_text("font_combat_ui", kIconX[i] + 23, 509, whole_text(values[i]), kStatLooks[i].colour, left);
    }
    draw_centred(rt, "font_msg_2", 180, 550, "Learning Points: " + whole_text(g.lp), kGreen);
  }
};

}  // namespace

void register_skill_room(eng::Registry& reg) {
  reg.group("o_sk_slot_par");
  for (const SkillRow& r : skill_table)
    reg.object<SkillTile>("o_sk_slot_" + std::to_string(r.skill))
        .parent("o_sk_slot_par")
        .sprite(frame_sprite(r.kind))
        .row(&r);
  reg.object<SectionTitles>("o_draws_sr");
  reg.object<BottomPanel>(kBottomPanel).depth(10);  // behind the bar places

  eng::RoomDef& room = reg.room("Skill_Room");
  room.background = 0x201010;
  room.place("o_draws_sr", 0, 0);
  room.place(kBottomPanel, 0, 0);
  room.place("o_butt_eq_back", 75, 600);
  room.creation_code = [](eng::Runtime& rt) {
    for (const SkillRow& r : skill_table) rt.create("o_sk_slot_" + std::to_string(r.skill), tile_x(r), tile_y(r));
    make_bar_places(rt);
  };
}

}  // namespace game
