// Loovir sells like any shop, diagnoses the hero's lost memory, and for
// 50 Luxury and a Velvet Mushroom brews the cure, whose four memory pages
// send the hero to Miaron.
#include "game/world/alchemist.hpp"

#include "game/core/map_trigger.hpp"
#include "game/core/quest_table.hpp"
#include "game/items/item_catalogue.hpp"
#include "game/items/item_places.hpp"
#include "game/world/shops.hpp"
#include "game/world/talk_window.hpp"

namespace game {
namespace {

using namespace quest;

constexpr double kCurePrice = 50;

bool first_meeting(const GameState& g) { return quest::is(g, alchemist::kSeeking); }
bool diagnosed(const GameState& g) { return quest::is(g, alchemist::kTaskTold); }
bool cure_due(const GameState& g) { return quest::is(g, restoring_past::kBringingPayment); }
// Covers both the search and the return with the mushroom, so Loovir asks the same thing in either
// case; what tells them apart is the Quest button, which has_quest offers only once the cure is
// due.
bool waiting_for_mushroom(const GameState& g) { return quest::is(g, mushroom::kSeeking) || cure_due(g); }
bool cure_brewed(const GameState& g) { return quest::is(g, restoring_past::kCureUnderWay); }
bool cured(const GameState& g) { return quest::is(g, restoring_past::kMemoryRestored); }
// True at the first meeting and when the cure is due. Between the two, while the diagnosis stands
// or the mushroom is sought, there is no Quest button.
bool has_quest(const GameState& g) { return first_meeting(g) || cure_due(g); }
bool no_quest(const GameState& g) { return !has_quest(g); }

const TriggerRow kDoorRow{"o_shop_3", kDoor, "o_shop_3_talk"};

// The two Back rows have opposite tests, so just one of them holds at a time: Back stands at 576
// when the Quest button takes 496, and moves up to 512 when there is none.
const TalkRow kTalk{
    "Loovir, the Alchemist",
    {{first_meeting,
      "A new face in town! I am Loovir, the alchemist. Welcome to my laboratory, stranger. Have a look at my "
      "stock, if you like."},
     {diagnosed,
      "Hmm... Your lost memory smells of magic. I can help you, but it has a price. Come back with 50 Luxury and "
      "one Velvet Mushroom."},
     {waiting_for_mushroom,
      "Have you brought the promised reward and the Velvet Mushroom? Without them I cannot help you. Meanwhile, "
      "have a look at my stock."},
     {cure_brewed,
      "Ah, the Velvet Mushroom! Give it here... A pinch of this, a drop of that... There! Drink this potion. I'm "
      "afraid it tastes foul."},
     {cured,
      "So you were a caravan guard? An ordinary past, if you ask me. But you look promising. Have a look at my "
      "stock."}},
    {{nullptr, "o_shop3_butt", 416},
     {has_quest, "o_alc_mqbutt", 496},
     {has_quest, "o_shop3_bbutt", 576},
     {no_quest, "o_shop3_bbutt", 512}}};

const TradeRow kTrade{3};

// Its `q` is fixed as the window opens: whether the cure can be paid then.
class QuestButton : public WindowButton {
 public:
  double q = 0;  // 0 no cure due; 1 due and paid for; 2 due, too little Luxury
  void fields(eng::FieldVisitor& v) override {
    WindowButton::fields(v);
    v.field("q", q);
  }

  // For whole amounts this is the same as having at least 50: 50 > 49 gives 1, while 49 > 49 fails
  // and gives 2. With no cure due q is 0, and a tap then can only settle the first meeting.
  void on_create(eng::Runtime& rt) override {
    const GameState& g = G(rt);
    q = !cure_due(g) ? 0 : g.luxury > kCurePrice - 1 ? 1 : 2;
  }
  void on_release(eng::Runtime& rt) override {
    GameState& g = G(rt);
    MapWindow* w = owner(rt);
    // Both steps can come in one tap (the mushroom found before the first).
    if (first_meeting(g)) {
      rt.play_sound("snd_click_2");
      quest::announce(g, alchemist::kTaskTold);
      rt.destroy(*this);
    }
    if (q == 1) {
      rt.play_sound("snd_click_2");
      // Paying moves the quest to the brewing stage and takes the Luxury at once. The mushroom
      // stays in the inventory until Back is tapped.
      quest::announce(g, restoring_past::kCureUnderWay);
      g.luxury -= kCurePrice;
      // With the trade button and this one gone, Back is the only button left from the window's
      // rows, and it leads on to the memories. A missing owner window just skips the removal.
      if (w) w->remove_button(rt, "o_shop3_butt");
      rt.destroy(*this);
    }
  }

 protected:
  // Asks the quest again as well as q, so the caption depends on the cure still being due, not
  // only on how things stood when the window opened.
  bool short_of_luxury(eng::Runtime& rt) const { return cure_due(G(rt)) && q == 2; }
  std::string caption(eng::Runtime& rt) const override { return short_of_luxury(rt) ? "Not Enough#Luxury!" : "Quest"; }
  std::string_view caption_font() const override { return q == 2 ? "font_msg_3" : "font_msg_2"; }
};

// Back settles the diagnosis and, after the cure, shows the memories.
void back_settles(eng::Runtime& rt, double x, double y) {
  GameState& g = G(rt);
  if (diagnosed(g)) {
    // The mushroom may have been found already: that quest stays done.
    if (quest::is(g, mushroom::kNotStarted)) quest::set(g, mushroom::kSeeking);
    // Ends the diagnosis whether or not the mushroom quest had to be started, so the next visit no
    // longer shows Loovir's price speech.
    quest::set(g, alchemist::kDone);
  }
  if (cure_brewed(g)) {
    // Takes all Velvet Mushrooms in the inventory slots, not just one. The quest stays at the
    // brewing stage here; the last memory page moves it on.
    take_every(g.inv_slot, item::kVelvetMushroom);
    rt.create("o_rest_mem_msg", x, y);
  }
}
const BackRow kBack{"snd_door_closed", back_settles};

// The pages form a chain: `next` names the object that shows the following page, and nullptr marks
// the page that settles the quests.
struct MemoryRow {
  const char* text;
  const char* next;  // nullptr: the last
};
const MemoryRow kMemories[] = {
    {"You drink the potion. It tastes awful! A blinding flash knocks you to the ground, and a storm of memories "
     "breaks over you...",
     "o_rest_mem_msg2"},
    {"You were an experienced mercenary who guarded the caravans of traders. In the harbour city a wealthy elven "
     "merchant hired you for a caravan route... and then came the ambush.",
     "o_rest_mem_msg3"},
    {"Ratmen attacked on the very route you had warned against. Many mercenaries died, and you woke up as a "
     "slave in their prison. What became of the others? And what became of her?",
     "o_rest_mem_msg4"},
    {"Her name comes back to you at last: the elven merchant of the harbour city. Travelling to Miaron is the "
     "only way to learn what happened.",
     nullptr},
};
// Runs parallel to kMemories: entry i is the object that shows row i. Registration loops over the
// rows and indexes this list, so a new page needs a name here at the same position, and the `next`
// of the page before it must repeat that name.
const char* const kMemoryObjects[] = {"o_rest_mem_msg", "o_rest_mem_msg2", "o_rest_mem_msg3", "o_rest_mem_msg4"};

class MemoryPage : public MapMessage {
 protected:
  std::string text(eng::Runtime&) const override { return row().text; }
  LargeLayout layout() const override { return kStandardPage; }
  // The first three pages only open their successor at the same position. Only the tap on the
  // fourth marks the memory as restored and starts the journey to Miaron, so the quests do not
  // move before the whole story has been shown.
  void tapped(eng::Runtime& rt) override {
    close(rt);
    if (row().next) {
      rt.create(row().next, x, y);
      return;
    }
    GameState& g = G(rt);
    quest::set(g, restoring_past::kMemoryRestored);
    quest::announce(g, to_miaron::kTravelling);
  }

 private:
  const MemoryRow& row() const { return type().row_as<MemoryRow>(); }
};

}  // namespace

// The talk window is registered under the name held in the door's row, so the door and the window
// it opens share one spelling. The rows passed by address are constants at namespace scope and
// outlive the registry's use of them.
void register_alchemist(eng::Registry& reg) {
  register_trigger(reg, kDoorRow);
  register_talk_window(reg, kDoorRow.window, kTalk);
  register_trade(reg, "o_shop3_butt", kTrade);
  reg.object<QuestButton>("o_alc_mqbutt").sprite("spr_empty_button").depth(-1100);
  register_back(reg, "o_shop3_bbutt", kBack);
  for (size_t i = 0; i < std::size(kMemories); ++i)
    reg.object<MemoryPage>(kMemoryObjects[i]).depth(-1000).row(&kMemories[i]);
}

}  // namespace game
