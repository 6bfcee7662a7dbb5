// A travel point asks before it moves the hero: yes sets out 3 frames later,
// with the question still drawn until then; no only closes the question.
#include "game/map/travel_points.hpp"

#include "game/core/confirm_box.hpp"
#include "game/core/map_trigger.hpp"
#include "game/map/journeys.hpp"

namespace game {
namespace {

struct TravelRow {
  TriggerRow point;
  ConfirmRow question;
  Journey journey;
};

constexpr TriggerKind kTravelPoint{kOnLook, "spr_door_icon", "snd_click_2"};

const TravelRow kTravel[] = {
    {{"o_travel_WMF", kTravelPoint, "o_travel_wmf_quest"},
     {"Travel to the Western Miaron Forest?", "o_trav_wmf_yes", "o_travel_wmf_no"},
     {-1, 2, "L_WMF", 3440, 368, "o_area_wmf_txt"}},
    {{"o_travel_hill", kTravelPoint, "o_travel_hill_quest"},
     {"Travel to the Southern Hillands?", "o_trav_hill_yes", "o_trav_hill_no"},
     {-1, 2, "L_Hilllands", 48, 2288, "o_hill_txt"}},
    {{"o_trav_miar1", kTravelPoint, "o_travel_miar1_quest"},
     {"Travel to Miaron?", "o_trav_miar1_yes", "o_trav_miar1_no"},
     {-1, 1, "L_13_Miaron", 1232, 2128, "o_l13_txt"}},
    {{"o_trav_miar2", kTravelPoint, "o_trav_miar2_quest"},
     {"Travel to Miaron?", "o_trav_miar2_yes", "o_trav_miar2_no"},
     {-1, 1, "L_13_Miaron", 464, 1744, "o_l13_txt"}},
};

// The question keeps the camera's origin as `a`, `b`; its buttons find
// each other by their objects.
class TravelQuestion : public ConfirmBox {
 public:
  void fields(eng::FieldVisitor& v) override {
    v.field("a", xx);
    v.field("b", yy);
    v.former("a", "xx", xx);
    v.former("b", "yy", yy);
  }
};

// Unlike the other journeys, the question stays drawn, with its No still able
// to call the trip off, until the hero sets out. Yes and No each clear away
// every question of their travel point and every button of the other kind, so
// a No also calls off a Yes tapped under a question asked again meanwhile.
// The trip is taken once: setting out also takes every other Yes of the point,
// which would otherwise wait in the room left behind and carry the hero off
// again on his return.
class TravelButton : public ConfirmButton {
 protected:
  const TravelRow& travel() const { return type().row_as<TravelRow>(); }
};

class TravelYes : public TravelButton {
 public:
  void on_release(eng::Runtime& rt) override {
    if (count_down(3)) rt.activate_all();  // the world runs while it waits
  }
  void on_alarm(eng::Runtime& rt, int) override {
    set_out(rt, travel().journey);
    rt.destroy_all(travel().point.window);
    rt.destroy_all(travel().question.no);
    rt.destroy_all(travel().question.yes);
  }
};

class TravelNo : public TravelButton {
 public:
  void on_release(eng::Runtime& rt) override {
    rt.play_sound("snd_click_2");
    rt.activate_all();
    rt.destroy_all(travel().point.window);
    rt.destroy_all(travel().question.yes);
    rt.destroy(*this);
  }
};

}  // namespace

void register_travel_points(eng::Registry& reg) {
  for (const TravelRow& r : kTravel) {
    register_trigger(reg, r.point);
    reg.object<TravelQuestion>(r.point.window).depth(-1000).row(&r.question);
    reg.object<TravelYes>(r.question.yes).sprite("spr_butt_yes").depth(-1100).row(&r);
    reg.object<TravelNo>(r.question.no).sprite("spr_butt_no").depth(-1100).row(&r);
  }
}

}  // namespace game
