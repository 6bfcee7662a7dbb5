// Tutorial popups: one page each, over a stopped world, closed by a tap on it.
#include "game/journal/tutorials.hpp"

#include "game/core/game_state.hpp"
#include "game/core/map_windows.hpp"
#include "game/core/reach.hpp"
#include "game/core/ui.hpp"

namespace game {
namespace {

// What sets one popup apart from the next. The number also forms the object's name, and tapped()
// gives 2 and 10 an extra effect.
struct TutorialRow {
  int number;
  bool heading;        // "Tutorial Message" above the text
  bool taps_at_once;   // else only once armed, 2 frames after opening
  const char* next;    // the popup that follows this one, or nullptr
  const char* body;
};

// A next name must match what registration builds from a number: "o_tutorial_2" is the row
// numbered 2. The chains are 1 to 2, 4 to 5 and 6 to 7.
const TutorialRow kTutorials[] = {
    {1, false, true, "o_tutorial_2",
     "You wake in a cold cell with no memory of how you came here. Beside you lie an old sword and a battered "
     "shield. Somewhere above, rats scratch and voices mutter. Whoever put you here will be back. You have to "
     "get out."},
    {2, true, false, nullptr,
     "The arrows move you one step at a time. The circle button in the middle searches, uses and talks to "
     "whatever stands next to you. Your journal keeps your quests and your story."},
    {3, true, true, nullptr,
     "The equipment screen shows what you carry and wear. Winning fights gives learning points: spend them on "
     "the skills screen. Save your game from the menu."},
    {4, true, false, "o_tutorial_5",
     "When an enemy is near, the circle button shows crossed swords. Tap it to see who you face and choose "
     "whether to fight."},
    {5, true, false, nullptr,
     "In a fight, Attack strikes the enemy. Block raises your guard for a few seconds: a hit that lands while "
     "you block does less damage. Watch the enemy's bar to time it."},
    {6, true, false, "o_tutorial_7",
     "Skills are bought with learning points. Passive skills raise your attributes for good. Active skills go "
     "onto the action bar and can be used in a fight."},
    {7, true, false, nullptr,
     "Attack raises the damage of your blows. Magic strengthens your spells and magical strikes. Defence "
     "lowers the damage you take."},
    {8, true, true, nullptr,
     "Some enemies shoot from afar, and traps hide in the walls. Keep an eye on your hit points and do not "
     "linger in their range."},
    {9, true, true, nullptr,
     "Stronger enemies lie ahead. There is no shame in leaving them for later, once you have grown stronger."},
    {10, true, false, nullptr,
     "You have found a friendly place, and fast travel is now enabled. Out in the open land, away from towns "
     "and dungeons, tap the icon at the bottom right of your journal to travel to the nearest inn you have "
     "found. It costs 5 Luxury."},
};

// One class serves all ten popups: the overrides read the row of the instance's type, so a change
// of text or timing belongs in the table.
class Tutorial : public MapMessage {
 public:
  // The follow-up hangs on the destroy event, not on the tap, and appears where this popup stood.
  void on_destroy(eng::Runtime& rt) override {
    if (row().next) rt.create(row().next, x, y);
  }

 protected:
  bool closes_on_itself() const override { return true; }
  // Rows 1, 3, 8 and 9 take a tap from the start; the others wait for the arming, so a tap meant
  // for the game does not close them unread.
  bool armed() const override { return row().taps_at_once || arming.armed(); }
  std::string title(eng::Runtime&) const override { return row().heading ? "Tutorial Message" : ""; }
  std::string text(eng::Runtime&) const override { return row().body; }
  LargeLayout layout() const override { return LargeLayout{162, 165, true}; }
  void tapped(eng::Runtime& rt) override {
    // The travel state changes with the tap on popup 10, not when it opens.
    if (row().number == 10) G(rt).q_trav = 2;
    // The world wakes before the hero is looked up, because frozen instances cannot be reached. If
    // no hero is found, popup 2 closes without the quest notice.
    rt.activate_all();
    if (row().number == 2)
      if (eng::Instance* p = rt.find("o_Player")) rt.create("o_quest_updated", p->x, p->y);
    // Closing comes after the wake-up, so a follow-up made on destruction is not there yet when
    // activate_all runs.
    close(rt);
  }

 private:
  const TutorialRow& row() const { return type().row_as<TutorialRow>(); }
};

struct TriggerRow {
  const char* popup;
};
// Popups 2, 5 and 7 need no trigger, since the one before each opens it.
const TriggerRow kTriggers[] = {{"o_tutorial_3"}, {"o_tutorial_4"}, {"o_tutorial_6"},
                                {"o_tutorial_8"}, {"o_tutorial_9"}, {"o_tutorial_10"}};
// Runs parallel to kTriggers: the name at index 2, "o_tut_6_activate", opens the popup at index 2,
// "o_tutorial_6". Add, remove or reorder entries in both arrays together.
const char* kTriggerNames[] = {"o_tut_3_activate", "o_tut_4_activate", "o_tut_6_activate",
                               "o_tut_8_activate", "o_tut_9_activate", "o_tut_10_activate"};

// Fires once, when the hero steps onto it.
class TutorialTrigger : public eng::Instance {
 public:
  void on_collision(eng::Runtime& rt, eng::Instance&) override {
    rt.destroy(*this);
    // Reads its own position after destroy(), so the instance has to stay readable until this
    // event ends.
    rt.create(type().row_as<TriggerRow>().popup, x, y);
  }
};

}  // namespace

void register_tutorials(eng::Registry& reg) {
  // The loop variable must stay a reference: &r is then the address of the table's entry, which
  // outlives the loop, where a copy's address would dangle.
  for (const TutorialRow& r : kTutorials)
    reg.object<Tutorial>("o_tutorial_" + std::to_string(r.number)).mask("spr_msg_fr_lrg").depth(-1000).row(&r);
  // The size of kTriggers bounds the index into both arrays, so a shorter kTriggerNames would be
  // read past its end.
  for (size_t i = 0; i < std::size(kTriggers); ++i)
    reg.object<TutorialTrigger>(kTriggerNames[i])
        .mask("spr_tile_mask")
        .invisible()
        .collides("o_Player")
        .row(&kTriggers[i])
        .trait(&kTouchLook);
}

}  // namespace game
