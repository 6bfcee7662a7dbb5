// Facing a map enemy: the window with its name and level, "Fight" and
// "Cancel". The window stays behind in the map room while the fight runs and
// releases the frozen map when the fight comes back won.
#include "game/map/encounter.hpp"

#include "game/combat/enemy_table.hpp"
#include "game/combat/enter_fight.hpp"
#include "game/core/game_state.hpp"
#include "game/core/map_windows.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"
#include "game/map/encounter_source.hpp"

namespace game {
namespace {

const char* const kScrollButtons[] = {"o_qspider_quest_butt", "o_virn_quest_butt"};

void destroy_scroll_buttons(eng::Runtime& rt) {
  for (const char* b : kScrollButtons) rt.destroy_all(b);
}

struct WindowRow {
  const char* frame;
  bool special;  // the large variant, with a quest's third button
};
constexpr WindowRow kPlain{"spr_msg_frame", false};
constexpr WindowRow kSpecial{"spr_msg_fr_lrg", true};

class EncounterWindow : public eng::Instance, public EncounterSource {
 public:
  double enemy = 0;  // handed in by the creator right after creation
  double a = 0;      // 1 once the buttons stand
  eng::InstId source = eng::kNoInstance;  // the map enemy that opened it
  void fields(eng::FieldVisitor& v) override {
    v.field("enemy", enemy);
    v.field("a", a);
    v.field("source", source);
  }
  eng::InstId encounter_enemy() const override { return source; }

  void on_create(eng::Runtime& rt) override {
    rt.play_sound("snd_sword_uns");
    rt.deactivate_all({this});
    a = 0;
    set_alarm(0, 1);
  }
  void on_alarm(eng::Runtime& rt, int) override {
    G(rt).enemy = enemy;
    double ox, oy;
    map_view_origin(rt, ox, oy);
    rt.create("o_e_fight_butt", ox + 87, oy + 201);
    rt.create("o_e_canf_butt", ox + 239, oy + 201);
    a = 1;
    if (row().special) {
      int e = 0;
      whole_in(enemy, 1, 45, &e);
      if (e == 6) rt.create("o_qspider_quest_butt", ox + 162, oy + 265);
      if (e == 13) rt.create("o_virn_quest_butt", ox + 162, oy + 265);
    }
  }
  // Back from a won fight: only the window and its buttons are awake.
  void on_step(eng::Runtime& rt) override {
    if (G(rt).combat_helper == 1) rt.activate_all();
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
    if (view.index == 0) {
      draw_screen_frame(rt, view);
      return;
    }
    rt.draw_sprite(row().frame, 0, view.x + 3, view.y + 50);
    if (a != 1) return;
    // What the enemy's window says of it.
    if (const char* text = enemy_window_text(G(rt).enemy)) {
      eng::Runtime::TextStyle st;
      st.halign = eng::HAlign::Center;
      st.wrap = 300;
      st.line_sep = 18;
      rt.draw_text("font_msg_2", view.x + 161, view.y + 96, text, kRed, st);
    }
  }

 private:
  const WindowRow& row() const { return type().row_as<WindowRow>(); }
};

struct ButtonRow {
  const char* label;
  bool fight;
};
constexpr ButtonRow kFight{"Fight", true};
constexpr ButtonRow kCancel{"Cancel", false};

// Acts while the pointer is down on it, not on the release.
class EncounterButton : public eng::Instance {
 public:
  void on_press(eng::Runtime& rt) override {
    GameState& g = G(rt);
    // Just back from a won fight, before the hero's step has cleared the
    // window away: a press now must not start the fight again.
    if (g.combat_helper == 1) return;
    destroy_scroll_buttons(rt);
    if (row().fight) {
      enter_fight(rt, g.enemy);
    } else {
      close_encounter(rt, *this);
    }
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
    if (view.index != 1) return;
    rt.draw_sprite("spr_empty_button", 0, x, y);
    draw_centred(rt, "font_profile_title", x, y, row().label, kRed);
  }

 private:
  const ButtonRow& row() const { return type().row_as<ButtonRow>(); }
};

}  // namespace

const char* enemy_window_text(double enemy) {
  const EnemyRow* r = enemy_row(enemy);
  return r ? r->window_text : nullptr;
}

void open_encounter(eng::Runtime& rt, const char* window, double x, double y, double enemy, eng::InstId source) {
  auto& w = rt.create_as<EncounterWindow>(window, x, y);
  w.enemy = enemy;
  w.source = source;
}

void close_encounter(eng::Runtime& rt, eng::Instance& runner) {
  rt.activate_all();
  rt.destroy_all("o_msg");
  G(rt).enemy = 0;
  rt.destroy(runner);
}

void register_encounter(eng::Registry& reg) {
  reg.group("o_msg");
  reg.object<EncounterWindow>("o_e_see_draw").parent("o_msg").depth(-1000).row(&kPlain);
  reg.object<EncounterWindow>("o_e_see_draw_special").parent("o_msg").depth(-1000).row(&kSpecial);
  reg.object<EncounterButton>("o_e_fight_butt").parent("o_msg").sprite("spr_empty_button").depth(-1100).row(&kFight);
  reg.object<EncounterButton>("o_e_canf_butt").parent("o_msg").sprite("spr_empty_button").depth(-1100).row(&kCancel);
}

}  // namespace game
