// A travel point asks before it moves the hero: yes sets out 3 frames later,
// with the question still drawn until then; no only closes the question.
#include "game/map/travel_points.hpp"

#include "game/map/confirm_box.hpp"
#include "game/map/map_trigger.hpp"
#include "game/map/passages.hpp"
#include "game/shell/game_state.hpp"

namespace game {
namespace {

struct TravelRow {
  TriggerRow point;
  ConfirmRow question;
  double q_trav;
  double x, y;  // arrival
  const char* room;
  const char* title;
};

constexpr TriggerKind kTravelPoint{kOnLook, "spr_door_icon", "snd_click_2"};

const TravelRow kTravel[] = {
    {{"o_travel_WMF", kTravelPoint, "o_travel_wmf_quest"},
     {"Travel to the Western Miaron Forest?", "o_trav_wmf_yes", "o_travel_wmf_no"},
     2, 3440, 368, "L_WMF", "o_area_wmf_txt"},
    {{"o_travel_hill", kTravelPoint, "o_travel_hill_quest"},
     {"Travel to the Southern Hillands?", "o_trav_hill_yes", "o_trav_hill_no"},
     2, 48, 2288, "L_Hilllands", "o_hill_txt"},
    {{"o_trav_miar1", kTravelPoint, "o_travel_miar1_quest"},
     {"Travel to Miaron?", "o_trav_miar1_yes", "o_trav_miar1_no"},
     1, 1232, 2128, "L_13_Miaron", "o_l13_txt"},
    {{"o_trav_miar2", kTravelPoint, "o_trav_miar2_quest"},
     {"Travel to Miaron?", "o_trav_miar2_yes", "o_trav_miar2_no"},
     1, 464, 1744, "L_13_Miaron", "o_l13_txt"},
};

class TravelYes : public ConfirmButton {
 public:
  void on_release(eng::Runtime& rt) override {
    if (count_down(3)) rt.activate_all();  // the world runs while it waits
  }
  void on_alarm(eng::Runtime& rt, int) override {
    const TravelRow& r = type().row_as<TravelRow>();
    GameState& g = G(rt);
    rt.play_sound("snd_click_2");
    g.q_trav = r.q_trav;
    arrive(rt, r.room, r.x, r.y, r.title);
    g.cyrcle_checking = 0;
    close_dialogue(rt);
    rt.destroy(*this);
  }
};

}  // namespace

void register_travel_points(eng::Registry& reg) {
  for (const TravelRow& r : kTravel) {
    register_trigger(reg, r.point);
    reg.object<ConfirmBox>(r.point.window).depth(-1000).row(&r.question);
    reg.object<TravelYes>(r.question.yes).sprite("spr_butt_yes").depth(-1100).row(&r);
    register_no(reg, r.question.no, kNoClick);
  }
}

}  // namespace game
