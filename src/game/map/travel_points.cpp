// A travel point asks before it moves the hero: yes sets out 3 frames later,
// no only closes the question.
#include "game/map/travel_points.hpp"

#include "game/map/map_windows.hpp"
#include "game/map/passages.hpp"
#include "game/map/reach.hpp"
#include "game/shell/game_state.hpp"

namespace game {
namespace {

struct TravelRow {
  const char* point;
  const char* question;
  const char* yes;
  const char* no;
  const char* text;
  double q_trav;
  double x, y;  // arrival
  const char* room;
  const char* title;
};

const TravelRow kTravel[] = {
    {"o_travel_WMF", "o_travel_wmf_quest", "o_trav_wmf_yes", "o_travel_wmf_no",
     "Travel to the Western Miaron Forest?", 2, 3440, 368, "L_WMF", "o_area_wmf_txt"},
    {"o_travel_hill", "o_travel_hill_quest", "o_trav_hill_yes", "o_trav_hill_no", "Travel to the Southern Hillands?",
     2, 48, 2288, "L_Hilllands", "o_hill_txt"},
    {"o_trav_miar1", "o_travel_miar1_quest", "o_trav_miar1_yes", "o_trav_miar1_no", "Travel to Miaron?", 1, 1232,
     2128, "L_13_Miaron", "o_l13_txt"},
    {"o_trav_miar2", "o_trav_miar2_quest", "o_trav_miar2_yes", "o_trav_miar2_no", "Travel to Miaron?", 1, 464, 1744,
     "L_13_Miaron", "o_l13_txt"},
};

class TravelPoint : public eng::Instance {
 public:
  double look = 0;  // 1 while the hero stands on it
  void fields(eng::FieldVisitor& v) override { v.field("look", look); }

  void on_step(eng::Runtime& rt) override {
    if (!take_pulse(rt, look, hero_on(rt, *this))) return;
    rt.play_sound("snd_click_2");
    rt.create(row().question, x, y);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
    if (look == 1) draw_centre_icon(rt, view, "spr_door_icon");
  }

 private:
  const TravelRow& row() const { return type().row_as<TravelRow>(); }
};

class TravelQuestion : public eng::Instance {
 public:
  double a = 0, b = 0;  // the map camera's origin when it opened
  void fields(eng::FieldVisitor& v) override {
    v.field("a", a);
    v.field("b", b);
  }

  void on_create(eng::Runtime& rt) override {
    map_view_origin(rt, a, b);
    rt.deactivate_all({this});
    rt.create(row().yes, a + 45, b + 175);
    rt.create(row().no, a + 218, b + 175);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
    if (view.index == 0) draw_screen_frame(rt, view);
    else draw_small_message(rt, a, b, row().text);
  }

 private:
  const TravelRow& row() const { return type().row_as<TravelRow>(); }
};

// The yes and no buttons: a picture over the map view each.
class TravelButton : public eng::Instance {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
    if (view.index == 1 && sprite >= 0) rt.draw_sprite(sprite, 0, x, y);
  }

 protected:
  const TravelRow& row() const { return type().row_as<TravelRow>(); }
};

class TravelYes : public TravelButton {
 public:
  void on_release(eng::Runtime& rt) override {
    if (alarm_running(0)) return;  // already on the way
    rt.activate_all();
    set_alarm(0, 3);
  }
  void on_alarm(eng::Runtime& rt, int) override {
    const TravelRow& r = row();
    GameState& g = G(rt);
    rt.play_sound("snd_click_2");
    g.q_trav = r.q_trav;
    arrive(rt, r.room, r.x, r.y, r.title);
    g.cyrcle_checking = 0;
    rt.destroy_all(r.question);
    rt.destroy_all(r.no);
    rt.destroy(*this);
  }
};

class TravelNo : public TravelButton {
 public:
  void on_release(eng::Runtime& rt) override {
    const TravelRow& r = row();
    rt.play_sound("snd_click_2");
    rt.activate_all();
    rt.destroy_all(r.question);
    rt.destroy_all(r.yes);
    rt.destroy(*this);
  }
};

}  // namespace

void register_travel_points(eng::Registry& reg) {
  for (const TravelRow& r : kTravel) {
    reg.object<TravelPoint>(r.point).mask("spr_tile_mask").depth(-150).row(&r);
    reg.object<TravelQuestion>(r.question).depth(-1000).row(&r);
    reg.object<TravelYes>(r.yes).sprite("spr_butt_yes").depth(-1100).row(&r);
    reg.object<TravelNo>(r.no).sprite("spr_butt_no").depth(-1100).row(&r);
  }
}

}  // namespace game
