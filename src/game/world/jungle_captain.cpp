// Captain Vellios commands the border camp. His Quest closes "To Iviarionia"
// and starts a briefing of three pages, turned by "Continue..." buttons,
// whose Back starts "On the Enemy's Trail" and sends away the guard who keeps
// the hero from going deeper. Once the slaver is dead the same Quest offers
// the end of the game.
#include "game/world/jungle_captain.hpp"

#include "game/core/confirm_box.hpp"
#include "game/core/map_trigger.hpp"
#include "game/core/quest_table.hpp"
#include "game/core/tap_arming.hpp"
#include "game/world/talk_window.hpp"

namespace game {
namespace {

using namespace quest;

bool newcomer(const GameState& g) { return quest::is(g, to_jungle::kTravelling); }
bool slaver_dead(const GameState& g) { return quest::is(g, chaos_lair::kSlaverKilled); }
// Back from the jungle: on the trail, in the lair with her still alive, or
// with her dead.
bool returning(const GameState& g) {
  return quest::is(g, trail::kFindHideout) || quest::is(g, trail::kHideoutFound) || slaver_dead(g);
}

constexpr LargeLayout kBriefingPage{162, 170, false, 162, 305};

const TriggerRow kCaptain{"o_npc_gcap_jungle", kTalkerClick, "o_gcap_jungle_talk", "spr_gcap_2", true};
// The briefing's three pages follow the trail's steps, which exist only
// while the window is open.
const TalkRow kCaptainTalk{
    "Captain Vellios",
    {{newcomer, "Another one from the last caravan. Tell me, stranger: what brings you to this cursed ground?"},
     {[](const GameState& g) { return quest::is(g, trail::kGreeted); },
      "So you are the sellsword the captain of Miaron's guardhouse wrote to me about. I am Vellios, commander of "
      "this camp and keeper of the border. I know why you are here: you seek the slaver.",
      nullptr, &kBriefingPage},
     {[](const GameState& g) { return quest::is(g, trail::kWhereSheHides); },
      "She hides deep in the jungle. I will not risk my men in there, but the border is watched day and night, "
      "and we know this much: her lair lies in the northern part.",
      nullptr, &kBriefingPage},
     {[](const GameState& g) { return quest::is(g, trail::kCampBacksHim); },
      "The camp is behind you. The quartermaster will sell you supplies and a tent to rest in, for Luxury. Good "
      "luck out there.",
      nullptr, &kBriefingPage},
     {returning, "You came back alive. Good to see you, sellsword."}},
    {{[](const GameState& g) { return newcomer(g) || slaver_dead(g); }, "o_m10_qbutt", 416},
     {nullptr, "o_m10_bk", 576}},
    true};

enum class Step { Quest, FirstContinue, SecondContinue, Back };

struct StepRow {
  Step step;
  Caption caption;
  double arms_after;  // frames from its making before taps count (none: at once)
};

const StepRow kQuest{Step::Quest, {"Quest"}, 0};
const StepRow kFirstContinue{Step::FirstContinue, {"Continue...", "font_msg_3"}, 3};
const StepRow kSecondContinue{Step::SecondContinue, {"Continue...", "font_msg_3"}, 3};
const StepRow kBack{Step::Back, {"Back"}, 3};

// Each button of the briefing makes the next in its own place, which the tap
// that made it cannot work.
class BriefingButton : public CaptionButton<StepRow> {
 public:
  TapArming arming;
  void fields(eng::FieldVisitor& v) override {
    WindowButton::fields(v);
    arming.field(v);
  }

  void on_create(eng::Runtime&) override { arming.start(*this, row().arms_after); }
  void on_alarm(eng::Runtime&, int index) override { arming.ends(index); }
  void on_release(eng::Runtime& rt) override {
    if (!arming.armed()) return;
    GameState& g = G(rt);
    MapWindow* w = owner(rt);
    rt.play_sound("snd_click_2");
    switch (row().step) {
      case Step::Quest:
        if (w) w->remove_button(rt, "o_m10_bk");
        if (slaver_dead(g)) {
          // Stays, stopped under the question, whose answers deal with it.
          open_confirm(rt, "o_ending_quest", *this);
          return;
        }
        quest::set(g, to_jungle::kCampReached);
        quest::announce(g, trail::kGreeted);
        replace_by(rt, w, "o_m10_c1");
        return;
      case Step::FirstContinue:
        quest::set(g, trail::kWhereSheHides);
        replace_by(rt, w, "o_m10_c2");
        return;
      case Step::SecondContinue:
        quest::set(g, trail::kCampBacksHim);
        replace_by(rt, w, "o_m10_bk");
        return;
      case Step::Back:
        close_window(rt);
        if (quest::is(g, trail::kCampBacksHim)) {
          quest::set(g, trail::kFindHideout);
          rt.destroy_all("o_guard_jungle_3");  // the way deeper is open
        }
        rt.destroy(*this);
        return;
    }
  }

 private:
  void replace_by(eng::Runtime& rt, MapWindow* w, const char* next) {
    eng::Instance& b = rt.create(next, x, y);
    if (w) w->adopt(rt, b);
    rt.destroy(*this);
  }
};

}  // namespace

void register_jungle_captain(eng::Registry& reg) {
  register_trigger(reg, kCaptain);
  register_talk_window(reg, kCaptain.window, kCaptainTalk);
  const std::pair<const char*, const StepRow*> steps[] = {
      {"o_m10_qbutt", &kQuest}, {"o_m10_c1", &kFirstContinue}, {"o_m10_c2", &kSecondContinue}, {"o_m10_bk", &kBack}};
  for (auto [object, row] : steps) reg.object<BriefingButton>(object).sprite("spr_empty_button").depth(-1100).row(row);
}

}  // namespace game
