// The caravan masters of Shimal and Miaron. Once the chapter's last main
// quest is given, each offers the one-way journey into the next chapter: Yes
// drops the chapter's side quests still running, takes its quest items,
// moves the story on, and the caravan sets out 3 frames later.
#include "game/world/caravans.hpp"

#include <vector>

#include "game/core/confirm_box.hpp"
#include "game/core/map_trigger.hpp"
#include "game/core/quest_table.hpp"
#include "game/items/item_catalogue.hpp"
#include "game/items/item_places.hpp"
#include "game/map/journeys.hpp"
#include "game/world/talk_window.hpp"

namespace game {
namespace {

using namespace quest;

struct CaravanRow {
  TriggerRow master;
  TalkRow talk;
  const char* quest;  // its Quest button, which asks
  const char* back;
  ConfirmRow question;
  const char* box;
  void (*drops)(GameState& g);  // the chapter's side quests still running
  double chapter;  // the story's chapter from the journey on
  Journey journey;
};

bool to_miaron(const GameState& g) { return quest::is(g, quest::to_miaron::kTravelling); }
bool no_miaron(const GameState& g) { return !to_miaron(g); }
bool to_jungle(const GameState& g) { return quest::is(g, quest::to_jungle::kTravelling); }
bool no_jungle(const GameState& g) { return !to_jungle(g); }

// Erik's hunt and the Necromancer's job with its claims are dropped; the
// wolves promised help are left under their curse.
void first_chapter_left(GameState& g) {
  if (quest::is(g, erik::kSeekingEquipment)) quest::set(g, erik::kDropped);
  if (quest::is(g, wolves::kHealVirn)) quest::set(g, wolves::kVirnLeftCursed);
  if (quest::is(g, necromancer::kHunting)) quest::set(g, necromancer::kDropped);
  if (quest::is(g, necromancer_claim::kToClaim)) quest::set(g, necromancer_claim::kDropped);
  if (quest::is(g, necromancer_reward::kToClaim)) quest::set(g, necromancer_reward::kDropped);
}
void second_chapter_left(GameState& g) {
  if (quest::is(g, cellar::kClearing)) quest::set(g, cellar::kDropped);
}

const CaravanRow kCaravans[] = {
    {{"o_cara_master", kDoor, "o_cara_talk"},
     {"Caravan Master",
      {{to_miaron,
        "A caravan to Miaron is being prepared as we speak. You are welcome to join us: an experienced sword is "
        "always welcome on the road."},
       {no_miaron, "No caravans are planned to leave these days. Come back later."}},
      {{to_miaron, "o_cara_qbutt", 416}, {to_miaron, "o_cara_bbutt", 576}, {no_miaron, "o_cara_bbutt", 512}}},
     "o_cara_qbutt",
     "o_cara_bbutt",
     {"You will procced to the next chapter of the game. You cannot turn back to this area after this! Travel to "
      "Miaron? ",
      "o_cara_yes", "o_cara_no"},
     "o_cara_questext",
     first_chapter_left,
     3,
     // Quick travel leads to the Mermaid from now on.
     {2, -1, "L_13_Miaron", 1136, 1040, "o_l13_txt"}},
    {{"o_cara_miaron", kDoor, "o_cara2_talk"},
     {"Caravan Master",
      {{[](const GameState& g) { return quest::is(g, quest::to_jungle::kNotStarted); },
        "No caravan is planned to leave these days. Come back later."},
       {[](const GameState& g) { return !quest::is(g, quest::to_jungle::kNotStarted); },
        "A supply caravan goes to the border of the Iviarionia Jungle. Are you ready for the journey?"}},
      {{to_jungle, "o_cara2_qbutt", 416}, {to_jungle, "o_cara2_bbutt", 576}, {no_jungle, "o_cara2_bbutt", 512}}},
     "o_cara2_qbutt",
     "o_cara2_bbutt",
     {"You will proceed to the next chapter of the game. You cannot turn back to this area after this! Travel to "
      "Iviarionia Jungle?",
      "o_cara2_yes", "o_cara2_no"},
     "o_cara2_quetext",
     second_chapter_left,
     4,
     // The border camp. Miaron cannot be reached again, so quick travel leads
     // to the camp's quartermaster rather than back to the Mermaid.
     {3, 1, "L_Jung_2", 816, 1136, "o_area_jungle2_txt"}},
};

// The chapter's quest items, taken as the caravan leaves.
constexpr double kChapterItems[] = {item::kHuntersEquipment, item::kRatKey,       item::kRatScroll,
                                    item::kGreenCrystal,     item::kFairyScroll, item::kVelvetMushroom};

// Quest: asks, and changes nothing.
class QuestButton : public WindowButton {
 public:
  void on_release(eng::Runtime& rt) override { open_confirm(rt, type().row_as<CaravanRow>().box, *this); }

 protected:
  std::string caption(eng::Runtime&) const override { return "Quest"; }
};

// Its tap drops the chapter's side quests, takes its items and moves the
// story on.
class CaravanYes : public JourneyButton {
 protected:
  const Journey& journey() const override { return caravan().journey; }
  void tapped(eng::Runtime& rt) override {
    const CaravanRow& c = caravan();
    GameState& g = G(rt);
    quest::raise_quest_notice(g);
    c.drops(g);
    for (double item : kChapterItems) take_every(g.inv_slot, item);
    g.mus_chapter = c.chapter;
  }

 private:
  const CaravanRow& caravan() const { return type().row_as<CaravanRow>(); }
};

}  // namespace

void register_caravans(eng::Registry& reg) {
  for (const CaravanRow& c : kCaravans) {
    register_trigger(reg, c.master);
    register_talk_window(reg, c.master.window, c.talk);
    reg.object<QuestButton>(c.quest).sprite("spr_empty_button").depth(-1100).row(&c);
    register_back(reg, c.back, kPlainBack);
    reg.object<ConfirmBox>(c.box).depth(-1000).row(&c.question);
    reg.object<CaravanYes>(c.question.yes).sprite("spr_butt_yes").depth(-1100).row(&c);
    register_no(reg, c.question.no, kNoDoor);
  }
}

}  // namespace game
