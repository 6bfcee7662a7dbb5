// "Cellar Troubles": the Mermaid's innkeeper offers work, the quest button
// takes the hero down into the cellar, ten bat victories there clear it, and
// the inn's Back or Rest pays for it (less if the innkeeper's chest was
// robbed).
#include "game/world/cellar.hpp"

#include "game/core/confirm_box.hpp"
#include "game/core/map_trigger.hpp"
#include "game/core/quest_table.hpp"
#include "game/items/loot_sources.hpp"
#include "game/map/journeys.hpp"
#include "game/map/pad.hpp"
#include "game/world/inns.hpp"
#include "game/world/talk_window.hpp"

namespace game {
namespace {

using quest::cellar;

// Down into the Mermaid's cellar.
constexpr Journey kIntoCellar{-1, 3, "L_Inn_basement", 400, 1552, "o_celar_txt"};

constexpr double kBatsToClear = 10;
constexpr double kCounted = 100;  // the count once it has acted

bool not_offered(const GameState& g) { return quest::is(g, cellar::kNotOffered); }
bool offered(const GameState& g) { return quest::is(g, cellar::kTaskTold); }
bool clearing(const GameState& g) { return quest::is(g, cellar::kClearing); }
// The quest button stands while the cellar is still to be entered.
bool before_cellar(const GameState& g) { return not_offered(g) || offered(g) || clearing(g); }
bool after_cellar(const GameState& g) { return !before_cellar(g); }
// Done. A state with no page of its own (left open by the caravan) shows
// the frame and the title alone.
bool done(const GameState& g) { return quest::is(g, cellar::kRewarded); }

const TriggerRow kDoorRow{"o_inn_m", kDoor, "o_inn_m_talk"};

const TalkRow kTalk{
    " 'The Mermaid' Inn",
    {{not_offered,
      "Welcome to the Mermaid! We have the best rooms in the area. And if you are a sellsword looking for work, I "
      "might have something for you..."},
     {offered,
      "Last week, while cleaning the cellar, I found a crack in its northern wall. It has grown into a cave, and "
      "frightening sounds come out of it at night. Explore it and clear it out, and I will pay you well in "
      "Luxury."},
     {clearing,
      "Any news from the cellar? Or do you want a room?"},
     {[](const GameState& g) { return quest::is(g, cellar::kCleared); },
      "You cleared the giant bats out of my cellar! Thank you, friend. Here is your reward.##+10 Learning "
      "Points#+20 Luxury"},
     {[](const GameState& g) { return quest::is(g, cellar::kClearedChestRobbed); },
      "The cellar is clear, I hear. But there is no reward for you: you already took it from my chest. No hard "
      "feelings.##+5 Learning Points"},
     {done, "Greetings, adventurer! A drink, or a clean room?"}},
    {{nullptr, "o_inn_butt", 416},
     {before_cellar, "o_innsq", 496},
     {before_cellar, "o_inn_m_bk", 576},
     {after_cellar, "o_inn_m_bk", 512}},
    true};

void settle(eng::Runtime& rt, double, double) { cellar_settlement(G(rt)); }
const BackRow kBack{"snd_door_closed", settle};

// "Quest" offers the work; "Enter#Cellar" takes the hero down 3 frames later.
class CellarButton : public WindowButton {
 public:
  void on_release(eng::Runtime& rt) override {
    GameState& g = G(rt);
    if (not_offered(g)) {
      quest::announce(g, cellar::kTaskTold);
      return;
    }
    if (alarm_running(0) || !(offered(g) || clearing(g))) return;  // on the way down already
    close_window(rt);
    hold_pad(rt);  // the hero waits for the way down; the pad's centre button lies under this one
    set_alarm(0, 3);
  }
  void on_alarm(eng::Runtime& rt, int) override {
    set_out(rt, kIntoCellar);
    quest::set(G(rt), cellar::kClearing);
    rt.destroy(*this);
  }
  // Red "Quest" before the offer, teal "Enter#Cellar" after it.
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
    if (view.index != 0) return;
    if (sprite >= 0) rt.draw_sprite(sprite, 0, x, y);
    const GameState& g = G(rt);
    const char* text = not_offered(g) ? "Quest" : (offered(g) || clearing(g)) ? "Enter#Cellar" : "";
    draw_centred(rt, "font_msg_2", x, y, text, not_offered(g) ? kRed : kTeal);
  }
};

// Counts the bats beaten in the cellar; acts once, when it sees the tenth.
class BatCounter : public eng::Instance {
 public:
  void on_create(eng::Runtime& rt) override { G(rt).sq6_calc = 0; }
  void on_step(eng::Runtime& rt) override {
    GameState& g = G(rt);
    if (g.sq6_calc != kBatsToClear) return;
    set_alarm(0, 10);
    g.sq6_calc = kCounted;
  }
  void on_alarm(eng::Runtime& rt, int) override {
    GameState& g = G(rt);
    if (g.side5_helper == 0) quest::announce(g, cellar::kCleared);
    else quest::announce(g, cellar::kClearedChestRobbed);
    rt.destroy(*this);
  }
};

// The innkeeper's chest in the inn's yard: from beside it a tap asks whether
// to rob it (the pulse stays up, as for every chest).
class InnkeepersChest : public eng::Instance {
 public:
  void on_release_anywhere(eng::Runtime& rt) override {
    if (G(rt).cyrcle_checking == 1 && hero_in_reach(rt, *this, kSideLook)) rt.create("o_inn_cquestext", x, y);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
    if (view.index == 1) {
      if (sprite >= 0) rt.draw_sprite(sprite, 0, x, y);
    } else if (hero_in_reach(rt, *this, kSideLook)) {
      draw_chest_icon(rt, view);
    }
  }
};

const ConfirmRow kTheft{"Steal from Innkeeper's chest?", "o_inn_cqyes", "o_cqno"};

// Yes: the chest becomes a loot source that opens at once; the quest's
// reward shrinks.
class TheftYes : public ConfirmButton {
 public:
  void on_release(eng::Runtime& rt) override {
    GameState& g = G(rt);
    double cx, cy;
    owner_place(rt, cx, cy);  // the question stands on the chest
    close_dialogue(rt);
    rt.create("o_chest_inn", cx, cy);
    rt.destroy_all("o_inn_cquest");
    g.chest_special = 1;
    g.side5_helper = 1;
    if (quest::is(g, cellar::kCleared)) quest::set(g, cellar::kClearedChestRobbed);
    // The chest's tap raised the pulse: spent, it must not reopen the new
    // source when the hero is back from the loot room.
    g.cyrcle_checking = 0;
    rt.destroy(*this);
  }
};

// No: the chest stays, to be asked again by a new tap.
class TheftNo : public ConfirmButton {
 public:
  void on_release(eng::Runtime& rt) override {
    G(rt).cyrcle_checking = 0;
    close_dialogue(rt);
    rt.destroy(*this);
  }
};

}  // namespace

void register_cellar(eng::Registry& reg) {
  register_trigger(reg, kDoorRow);
  register_talk_window(reg, kDoorRow.window, kTalk);
  register_back(reg, "o_inn_m_bk", kBack);
  reg.object<CellarButton>("o_innsq").sprite("spr_empty_button").depth(-1100);
  reg.object<BatCounter>("o_inn_sqcalc").invisible();
  // Used from beside it, so it stands in the way like every chest.
  reg.object<InnkeepersChest>("o_inn_cquest").parent("o_b_parent").sprite("spr_chest_2").depth(-150).trait(&kSideLook);
  reg.object<ConfirmBox>("o_inn_cquestext").depth(-1000).row(&kTheft);
  reg.object<TheftYes>("o_inn_cqyes").sprite("spr_butt_yes").depth(-1100);
  reg.object<TheftNo>("o_cqno").sprite("spr_butt_no").depth(-1100);
}

}  // namespace game
