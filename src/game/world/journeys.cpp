// A journey starts at the tap and sets out 3 frames later. The windows these
// buttons stand in, and what the caravans do to the quests and the
// inventory, belong to the talks of the caravan masters and the innkeeper.
#include "game/world/journeys.hpp"

#include "game/map/passages.hpp"
#include "game/shell/game_state.hpp"
#include "game/ui.hpp"

namespace game {
namespace {

struct JourneyRow {
  double trav_loc;  // written at the tap; -1 leaves it
  double q_trav;    // written on setting out; -1 leaves it
  const char* room;
  double x, y;
  const char* title;
};

// To Miaron: quick travel leads to the Mermaid from now on.
constexpr JourneyRow kToMiaron{2, -1, "L_13_Miaron", 1136, 1040, "o_l13_txt"};
// To the jungle: the border camp, whose way back to Miaron is closed, so
// quick travel leads to the camp's quartermaster and not to Miaron.
constexpr JourneyRow kToJungle{3, 1, "L_Jung_2", 816, 1136, "o_area_jungle2_txt"};
// Down into the Mermaid's cellar.
constexpr JourneyRow kIntoCellar{-1, 3, "L_Inn_basement", 400, 1552, "o_celar_txt"};

class JourneyButton : public Button {
 public:
  void on_release(eng::Runtime& rt) override {
    if (alarm_running(0)) return;
    const JourneyRow& r = row();
    rt.activate_all();
    if (r.trav_loc >= 0) G(rt).trav_loc = r.trav_loc;
    set_alarm(0, 3);
  }
  void on_alarm(eng::Runtime& rt, int) override {
    const JourneyRow& r = row();
    GameState& g = G(rt);
    rt.play_sound("snd_click_2");
    if (r.q_trav >= 0) g.q_trav = r.q_trav;
    arrive(rt, r.room, r.x, r.y, r.title);
    g.cyrcle_checking = 0;
    rt.destroy(*this);
  }

 protected:
  std::string caption(eng::Runtime&) const override { return &row() == &kIntoCellar ? "Enter#Cellar" : ""; }
  eng::Colour caption_colour() const override { return kTeal; }

 private:
  const JourneyRow& row() const { return type().row_as<JourneyRow>(); }
};

}  // namespace

void register_journeys(eng::Registry& reg) {
  reg.object<JourneyButton>("o_cara_yes").sprite("spr_butt_yes").depth(-1100).row(&kToMiaron);
  reg.object<JourneyButton>("o_cara2_yes").sprite("spr_butt_yes").depth(-1100).row(&kToJungle);
  reg.object<JourneyButton>("o_innsq").sprite("spr_empty_button").depth(-1100).row(&kIntoCellar);
}

}  // namespace game
