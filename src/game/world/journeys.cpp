// A journey starts at the tap and sets out 3 frames later. The windows these
// buttons stand in, and what the caravans do to the quests and the
// inventory, belong to the talks of the caravan masters.
#include "game/world/journeys.hpp"

#include "game/map/confirm_box.hpp"
#include "game/map/passages.hpp"
#include "game/shell/game_state.hpp"

namespace game {
namespace {

// To Miaron: quick travel leads to the Mermaid from now on.
constexpr Journey kToMiaron{2, -1, "L_13_Miaron", 1136, 1040, "o_l13_txt"};
// To the jungle: the border camp, whose way back to Miaron is closed, so
// quick travel leads to the camp's quartermaster and not to Miaron.
constexpr Journey kToJungle{3, 1, "L_Jung_2", 816, 1136, "o_area_jungle2_txt"};

class JourneyButton : public ConfirmButton {
 public:
  void on_release(eng::Runtime& rt) override {
    if (count_down(3)) journey_tapped(rt, row());
  }
  void on_alarm(eng::Runtime& rt, int) override {
    close_dialogue(rt);
    set_out(rt, row());
    rt.destroy(*this);
  }

 private:
  const Journey& row() const { return type().row_as<Journey>(); }
};

}  // namespace

void journey_tapped(eng::Runtime& rt, const Journey& j) {
  rt.activate_all();
  if (j.trav_loc >= 0) G(rt).trav_loc = j.trav_loc;
}

void set_out(eng::Runtime& rt, const Journey& j) {
  GameState& g = G(rt);
  rt.play_sound("snd_click_2");
  if (j.q_trav >= 0) g.q_trav = j.q_trav;
  arrive(rt, j.room, j.x, j.y, j.title);
  g.cyrcle_checking = 0;
}

void register_journeys(eng::Registry& reg) {
  reg.object<JourneyButton>("o_cara_yes").sprite("spr_butt_yes").depth(-1100).row(&kToMiaron);
  reg.object<JourneyButton>("o_cara2_yes").sprite("spr_butt_yes").depth(-1100).row(&kToJungle);
}

}  // namespace game
