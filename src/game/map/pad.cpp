// The pad and HUD of every map room: four arrows that move the hero one tile,
// the centre button that raises the interaction pulse, four buttons to the
// full-screen rooms, and the top bar.
#include "game/map/pad.hpp"

#include "game/core/game_state.hpp"
#include "game/core/map_windows.hpp"
#include "game/core/stat_icons.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"
#include "game/map/map_return.hpp"

namespace game {
namespace {

// Only below the map view do the left arrow and the centre button count.
bool below_map_view(eng::Runtime& rt) { return rt.pointer().y > 355; }

enum class Role { Up, Down, Left, Right, Centre, Room };

struct PadRow {
  Role role;
  double ox, oy;  // offset from view 0's origin
  const char* picture;
  const char* room;  // Room: the full-screen room it opens
};

constexpr PadRow kUp{Role::Up, 144, 384, "spr_butt_up", nullptr};
constexpr PadRow kLeft{Role::Left, 56, 464, "spr_butt_left", nullptr};
constexpr PadRow kRight{Role::Right, 232, 464, "spr_butt_right", nullptr};
constexpr PadRow kDown{Role::Down, 144, 544, "spr_butt_down", nullptr};
constexpr PadRow kCentre{Role::Centre, 144, 464, "spr_butt_center", nullptr};
constexpr PadRow kEquip{Role::Room, 48, 384, "spr_butt_equip", "Equip_Room"};
constexpr PadRow kJournal{Role::Room, 224, 384, "spr_butt_journal", "Journal_Room"};
constexpr PadRow kSkills{Role::Room, 48, 544, "spr_butt_skills", "Skill_Room"};
constexpr PadRow kMenu{Role::Room, 224, 544, "spr_butt_menu", "call_menu_room"};

class PadButton : public eng::Instance {
 public:
  double blend = 0;  // 1 while pressed: draws the highlight
  void fields(eng::FieldVisitor& v) override { v.field("blend", blend); }

  void on_create(eng::Runtime& rt) override { follow(rt); }
  void on_step(eng::Runtime& rt) override { follow(rt); }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
    if (view.index != 0) return;
    // Drawn at the view's origin of this frame, where the tap will land.
    const double dx = view.x + row().ox, dy = view.y + row().oy;
    rt.draw_sprite(row().picture, 0, dx, dy);
    if (blend == 1) rt.draw_sprite(row().role == Role::Room ? "spr_80_64_trans" : "spr_64_64_gb", 0, dx, dy);
  }
  void on_press(eng::Runtime&) override { blend = 1; }
  void on_leave(eng::Runtime&) override { blend = 0; }
  void on_release(eng::Runtime& rt) override {
    switch (row().role) {
      case Role::Up: step_hero(rt, 0, -32); break;
      case Role::Down: step_hero(rt, 0, 32); break;
      case Role::Right: step_hero(rt, 32, 0); break;
      case Role::Left:
        if (!below_map_view(rt)) return;
        step_hero(rt, -32, 0);
        break;
      case Role::Centre:
        if (!below_map_view(rt)) return;
        // For 10 frames whatever stands by the hero may answer the tap.
        G(rt).cyrcle_checking = 1;
        set_alarm(0, 10);
        break;
      case Role::Room: return;  // RoomButton, below, goes to its room
    }
    blend = 0;
  }
  void on_alarm(eng::Runtime& rt, int) override { G(rt).cyrcle_checking = 0; }

 protected:
  const PadRow& row() const { return type().row_as<PadRow>(); }

 private:
  void follow(eng::Runtime& rt) {
    const eng::ViewInfo v = rt.view(0);
    x = v.x + row().ox;
    y = v.y + row().oy;
  }
  static void step_hero(eng::Runtime& rt, double dx, double dy) {
    eng::Instance* p = rt.find("o_Player");
    if (!p) return;
    if (rt.at_point("o_b_parent", p->x + dx, p->y + dy)) return;
    rt.play_sound("snd_main_footstep");
    p->x += dx;
    p->y += dy;
  }
};

// The press behaviour of the room buttons.
class PressHighlight : public PadButton {
 public:
  void on_release(eng::Runtime&) override { blend = 0; }
  void on_room_end(eng::Runtime&) override { blend = 0; }
};

class OnlyBelowMapHighlight : public PressHighlight {
 public:
  void on_press(eng::Runtime& rt) override {
    if (below_map_view(rt)) blend = 1;
  }
};

class RoomButton : public PressHighlight {
 public:
  void on_release(eng::Runtime& rt) override {
    rt.play_sound("snd_page_1");
    G(rt).roomid = rt.room();
    if (eng::Instance* p = rt.find("o_Player")) p->visible = false;
    rt.goto_room(row().room);
  }
};

const char* const kPadButtons[] = {"o_butt_up",    "o_butt_left",    "o_butt_right",  "o_butt_down", "o_butt_center",
                                   "o_butt_equip", "o_butt_journal", "o_butt_skills", "o_butt_menu"};

// Makes the nine buttons once, when its room is first made.
class MainUiGen : public eng::Instance {
 public:
  void on_create(eng::Runtime& rt) override {
    for (const char* b : kPadButtons) rt.create(b, 0, 0);
  }
};

// The screen frame and the hero's values along the top of the map view.
class TopBar : public eng::Instance {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
    if (view.index == 0) {
      draw_screen_frame(rt, view);
      return;
    }
    const GameState& g = G(rt);
    const double values[] = {g.cur_hp, g.main_att, g.main_def, g.main_mag};
    for (int i = 0; i < 4; ++i) {
      rt.draw_sprite(kStatLooks[i].icon, 0, view.x + 1 + 50 * i, view.y + 1);
      draw_centred(rt, "font_mainUI", view.x + 30 + 50 * i, view.y + 8, whole_text(values[i]), kStatLooks[i].colour,
                   kOverMap);
    }
  }
};

// Back to the map room that opened a full-screen room.
struct BackRow {
  const char* sound;
};
constexpr BackRow kEqBack{"snd_book_closed"}, kTradeBack{"snd_door_closed"};

class BackToMap : public Button {
 public:
  void on_release(eng::Runtime& rt) override {
    rt.play_sound(type().row_as<BackRow>().sound);
    return_to_map(rt, G(rt).roomid, MapReturn::Show);
  }

 protected:
  std::string caption(eng::Runtime&) const override { return "Back"; }
};

}  // namespace

void hold_pad(eng::Runtime& rt) {
  for (const char* b : kPadButtons)
    for (eng::Instance* in : rt.all(b)) rt.deactivate(*in);
}

void register_pad(eng::Registry& reg) {
  reg.group("o_b_parent");
  reg.object<eng::PlainInstance>("o_block").parent("o_b_parent").mask("spr_tile_mask").invisible().fixed();
  reg.object<MainUiGen>("o_main_ui_gen");
  reg.object<TopBar>("o_draw1").depth(-100);
  reg.object<PressHighlight>("o_bbutton_trans");
  reg.object<OnlyBelowMapHighlight>("o_trans_par_ui1");
  const std::pair<const char*, const PadRow*> pad[] = {{"o_butt_up", &kUp},       {"o_butt_left", &kLeft},
                                                       {"o_butt_right", &kRight}, {"o_butt_down", &kDown},
                                                       {"o_butt_center", &kCentre}};
  for (auto [name, row] : pad) reg.object<PadButton>(name).mask(row->picture).depth(-101).row(row);
  const std::pair<const char*, const PadRow*> rooms[] = {
      {"o_butt_equip", &kEquip}, {"o_butt_journal", &kJournal}, {"o_butt_skills", &kSkills}, {"o_butt_menu", &kMenu}};
  for (auto [name, row] : rooms)
    reg.object<RoomButton>(name).parent("o_bbutton_trans").mask(row->picture).depth(-101).row(row);
  reg.object<BackToMap>("o_butt_eq_back").sprite("spr_empty_button").row(&kEqBack);
  reg.object<BackToMap>("o_butt_trade_back").sprite("spr_empty_button").row(&kTradeBack);
}

}  // namespace game
