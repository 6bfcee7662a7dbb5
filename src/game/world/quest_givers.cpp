// The quest givers of the forest and the two towns: the Guard Captain at the
// gates of Shimal, Erik the hunter beside him, the captain behind Shimal's
// guardhouse door and the captain of Miaron's harbour guardhouse. Each is a
// row: the trigger, the talk window (pages by quest state), its buttons, and
// Back with what it settles.
#include "game/world/quest_givers.hpp"

#include <utility>
#include <vector>

#include "game/core/map_picture.hpp"
#include "game/core/map_trigger.hpp"
#include "game/core/quest_table.hpp"
#include "game/items/item_catalogue.hpp"
#include "game/items/item_places.hpp"
#include "game/world/action_button.hpp"
#include "game/world/talk_window.hpp"

namespace game {
namespace {

using namespace quest;

struct GiverAction {
  const char* object;
  ActionRow row;
};

struct GiverRow {
  TriggerRow trigger;
  TalkRow talk;
  std::vector<GiverAction> actions;
  const char* back_object;
  BackRow back;
};

// Every giver's window shows its frame and title whatever the states, so
// none opens blank.
constexpr bool kFrameAlways = true;

constexpr Caption kTealCaption(const char* text, const char* font = "font_msg_2") { return {text, font, kTeal}; }

// --- The Guard Captain ---------------------------------------------------------------------

bool captain_has_quest(const GameState& g) { return g.main_q[kSeekingAnswers] == 1; }

void spider_quest_taken(eng::Runtime& rt, ActionButton&) {
  GameState& g = G(rt);
  g.quest_helper = 1;
  g.main_q[kSeekingAnswers] = 2;
  g.main_q[kSpiderThreat] = 0.5;
}

// The way north opens with the hunt; the gates open once it is reported, and
// how it ended is kept for good.
void captain_settles(eng::Runtime& rt, double, double) {
  GameState& g = G(rt);
  if (g.main_q[kSpiderThreat] == 0.5) {
    g.main_q[kSpiderThreat] = 1;
    rt.destroy_all("o_npc_guard_sp");
  }
  if (g.main_q[kSpiderReport] == 1) {
    g.main_q[kSpiderReport] = 2;
    g.main_q[kAlchemist] = 1;
    g.quest_helper = 1;
    rt.destroy_all("o_gates_mq3");
  }
  const double hunt = g.main_q[kSpiderThreat];
  if (hunt == 2) g.help_spider = 1;  // the queen slain
  if (hunt == 3) g.help_spider = 2;  // her spell broken
  if (hunt == 2 || hunt == 3) g.main_q[kSpiderThreat] = 5;
}

GiverRow guard_captain() {
  return GiverRow{
      {"o_npc_gcaptain1", kDoor, "o_npc_gc_talk1"},
      {"Guard Captain",
       {{captain_has_quest,
         "Greetings, traveller. You come in troubled times: ratman slavers roam the woods, and now giant spiders "
         "as well. The city gates stay closed until the area is safe again."},
        {[](const GameState& g) { return g.main_q[kSpiderThreat] == 0.5; },
         "My guards have their hands full with the ratmen. The spiders nest in the Spider Cave, in the northern part "
         "of the wood. Kill their Queen and the beasts will leave. If you find another way to end this, it is "
         "welcome too."},
        {[](const GameState& g) { return g.main_q[kSpiderThreat] == 1; },
         "How goes the spider hunt? The gates stay closed until the threat is over."},
        {[](const GameState& g) { return g.main_q[kSpiderThreat] == 2; },
         "The beast is dead? Well done, stranger! The gates are open for you. Welcome to Shimal!"},
        {[](const GameState& g) { return g.main_q[kSpiderThreat] == 3; },
         "The ratmen drove the Spider Queen mad with enchanted crystals? Incredible... The spiders have gone back "
         "into their caves. The gates are open for you. Welcome to Shimal!"},
        {[](const GameState& g) { return g.main_q[kSpiderThreat] == 5; },
         "Good to see you again, friend. The gates stay open: the town is yours to visit."}},
       {{captain_has_quest, "o_dlg_mq1_qbutt", 416}, {nullptr, "o_dlg_mq1_backbutt", 512}},
       kFrameAlways},
      {{"o_dlg_mq1_qbutt", {{"Quest"}, captain_has_quest, spider_quest_taken}}},
      "o_dlg_mq1_backbutt",
      {"snd_door_closed", captain_settles}};
}

// --- Erik the Hunter -----------------------------------------------------------------------

bool erik_is(const GameState& g, double v) { return g.side_q[kErik] == v; }
bool erik_not_asked(const GameState& g) { return erik_is(g, 0); }
// The equipment comes back by itself as his window opens.
bool equipment_due(const GameState& g) { return erik_is(g, 1) && carries(g.inv_slot, item::kHuntersEquipment); }

void equipment_handed_over(eng::Runtime& rt) {
  GameState& g = G(rt);
  if (!equipment_due(g)) return;
  take_every(g.inv_slot, item::kHuntersEquipment);
  g.quest_helper = 1;
  g.side_q[kErik] = 1.5;
}

void erik_quest_taken(eng::Runtime& rt, ActionButton&) {
  GameState& g = G(rt);
  g.side_q[kErik] = 0.5;
  g.quest_helper = 1;
}
// No luxury changes hands here: Back pays the difference.
void camp_luxury_given(eng::Runtime& rt, ActionButton&) { G(rt).side_q[kErik] = 1.8; }

void erik_settles(eng::Runtime& rt, double, double) {
  GameState& g = G(rt);
  if (erik_is(g, 0.5)) g.side_q[kErik] = 1;
  if (erik_is(g, 1.5)) {
    g.side_q[kErik] = 2;
    g.luxury += 10;
    g.lp += 5;
  }
  if (erik_is(g, 1.8)) {
    g.side_q[kErik] = 2.5;
    g.luxury += 2;
    g.lp += 10;
  }
}

GiverRow erik() {
  return GiverRow{
      {"o_npc_hunter1", kTalkerClick, "o_npc_hunter1_talk", "spr_npc_hunter1", true},
      {"Erik the Hunter",
       {{erik_not_asked,
         "Hello there. Troubled times, aren't they? You look like an adventurer... Are you? I could use someone "
         "like you."},
        {[](const GameState& g) { return erik_is(g, 0.5); },
         "The woods are full of giant spiders. I fled from my hunting ground in the eastern woods and left all my "
         "equipment there. Now I camp here, near the guardhouse. I am no fighter... Bring my equipment back and I "
         "will reward you."},
        {[](const GameState& g) { return erik_is(g, 1); },
         "My old camp lay to the east and north, deep in the woods. Please bring my equipment back."},
        {[](const GameState& g) { return erik_is(g, 1.5); },
         "My equipment! Thank you, friend. Here is your reward, as promised.##+ 10 Luxury#+5 Learning Points"},
        {[](const GameState& g) { return erik_is(g, 1.8); },
         "You bring back the luxury from my camp as well? Such honesty is rare these days. Thank you!##-8 "
         "Luxury#+5 Learning Points"},
        // Also once the caravan has left with the quest still open.
        {[](const GameState& g) { return erik_is(g, 2) || erik_is(g, 7); }, "Good to see you alive, friend!"},
        {[](const GameState& g) { return erik_is(g, 2.5); }, "It is an honour to see you again, friend!"}},
       {{erik_not_asked, "o_dlg_hunter1_qbutt", 416},
        {nullptr, "o_dlg_hunter1_bbutt", 512},
        {equipment_due, "o_dlg_hunter1_gbutt", 416}},
       kFrameAlways, kTalkPage, /*buttons_later=*/false, /*opening=*/equipment_handed_over},
      {{"o_dlg_hunter1_qbutt", {{"Quest"}, erik_not_asked, erik_quest_taken}},
       {"o_dlg_hunter1_gbutt",
        {kTealCaption("Give Luxury#found at camp#(Optional)", "font_picolo"), nullptr, camp_luxury_given}}},
      "o_dlg_hunter1_bbutt",
      {"snd_click_2", erik_settles}};
}

// --- The captain of Shimal's guardhouse ----------------------------------------------------

bool necro_is(const GameState& g, double v) { return g.side_q[kNecromancer] == v; }
bool necro_not_offered(const GameState& g) { return necro_is(g, 0); }

void necro_quest_taken(eng::Runtime& rt, ActionButton&) {
  GameState& g = G(rt);
  g.side_q[kNecromancer] = 0.5;
  g.quest_helper = 1;
}

// The bounty is the same whether the job was taken before the kill or not;
// the claim the victory opened is closed.
void necro_settles(eng::Runtime& rt, double, double) {
  GameState& g = G(rt);
  if (necro_is(g, 0.5)) g.side_q[kNecromancer] = 1;
  for (auto [killed, claim] : {std::pair{1.7, kNecromancerClaim}, std::pair{1.8, kNecromancerReward}}) {
    if (!necro_is(g, killed)) continue;
    g.side_q[kNecromancer] = 2;
    g.quest_helper = 1;
    g.side_q[claim] = 0;
    g.luxury += 50;
    g.lp += 15;
  }
}

GiverRow shimal_guardhouse() {
  return GiverRow{
      {"o_gh_sq2", kSideDoor, "o_gh_sq2_talk"},
      {"Shimalian's Guardhouse Captain",
       {{necro_not_offered,
         "Ratmen, spiders, wolves, and now the undead... I have heard how you ended the spider threat. I have paid "
         "work for someone like you."},
        {[](const GameState& g) { return necro_is(g, 0.5); },
         "Undead have suddenly appeared in the western parts of the woods, so a Necromancer must be near. Kill him "
         "and come back to claim the bounty."},
        {[](const GameState& g) { return necro_is(g, 1); },
         "The Necromancer still lives. The undead are found in the south-western corner of the Western Shimalian "
         "Forest."},
        {[](const GameState& g) { return necro_is(g, 1.7); },
         "My scouts report that the undead activity has stopped. The guardhouse thanks you!##+50 Luxury#+15 "
         "Learning Points"},
        {[](const GameState& g) { return necro_is(g, 1.8); },
         "The Necromancer is dead? Nobody asked you, and yet you did it! I am surprised, and glad. Here is the "
         "bounty.##+50 Luxury#+15 Learning Points"},
        // Also once the caravan has left with the job still open.
        {[](const GameState& g) { return necro_is(g, 2) || necro_is(g, 7); },
         "Everything is under control here. Stay in town as long as you wish."}},
       {{necro_not_offered, "o_gh_sq2_qbutt", 416}, {nullptr, "o_gh_sq2_bbutt", 512}},
       kFrameAlways},
      {{"o_gh_sq2_qbutt", {{"Quest"}, necro_not_offered, necro_quest_taken}}},
      "o_gh_sq2_bbutt",
      {"snd_door_closed", necro_settles}};
}

// --- The captain of Miaron's harbour guardhouse --------------------------------------------

bool bounty_phase(const GameState& g) { return g.main_q[kGainingAllies] > 0 && g.main_q[kGainingAllies] < 2; }
bool claim_paid(const GameState& g, int claim) { return g.side_q[claim] == 1.5 || g.side_q[claim] == 2; }
bool allies_not_asked(const GameState& g) { return g.main_q[kGainingAllies] == 0; }
bool vipers_open(const GameState& g) { return g.side_q[kBountyVipers] == 0; }
bool grayscales_open(const GameState& g) { return g.side_q[kGrayscales] == 0; }

// What the window showed before a bounty was taken is settled by the next.
void settle_shown(GameState& g) {
  if (g.main_q[kGainingAllies] == 0.5) g.main_q[kGainingAllies] = 1;
  if (g.side_q[kBountyVipers] == 0.5) g.side_q[kBountyVipers] = 1;
  if (g.side_q[kGrayscales] == 0.5) g.side_q[kGrayscales] = 1;
}

void allies_asked(eng::Runtime& rt, ActionButton&) {
  GameState& g = G(rt);
  g.quest_helper = 1;
  g.main_q[kToMiaron] = 2;
  g.main_q[kGainingAllies] = 0.5;
}
// Both bounties follow, whatever their states (one already taken does nothing).
void bounties_offered(eng::Runtime& rt, ActionButton& b) {
  b.add_beside(rt, "o_gh_m_sq1", 416);
  b.add_beside(rt, "o_gh_m_sq2", 496);
}

template <int kHunt>
void bounty_taken(eng::Runtime& rt, ActionButton&) {
  GameState& g = G(rt);
  g.quest_helper = 1;
  settle_shown(g);
  g.side_q[kHunt] = 0.5;
}

// A claim pays once: its button goes with the tap. With the other claim paid
// too, the next quest is offered in the first button's place.
template <int kClaim, int kOther, int kLuxury, int kLp>
void claim_paid_out(eng::Runtime& rt, ActionButton& b) {
  GameState& g = G(rt);
  g.luxury += kLuxury;
  g.lp += kLp;
  g.quest_helper = 1;
  g.side_q[kClaim] = 1.5;
  if (claim_paid(g, kOther)) {
    g.side_q[kOther] = 2;
    b.add_beside(rt, "o_gh_m_qbutt_2", 416);
  }
}

void jungle_asked(eng::Runtime& rt, ActionButton&) {
  GameState& g = G(rt);
  g.quest_helper = 1;
  g.side_q[kVipersClaim] = 2;
  g.side_q[kGrayscalesClaim] = 2;
  g.main_q[kGainingAllies] = 2;
  g.main_q[kToIviarionia] = 0.5;
}
void nothing_more(eng::Runtime&, ActionButton&) {}

void harbour_settles(eng::Runtime& rt, double, double) {
  GameState& g = G(rt);
  settle_shown(g);
  if (g.side_q[kGrayscalesClaim] == 1.5) g.side_q[kGrayscalesClaim] = 2;
  if (g.side_q[kVipersClaim] == 1.5) g.side_q[kVipersClaim] = 2;
  if (g.main_q[kToIviarionia] == 0.5) {
    g.main_q[kToIviarionia] = 1;
    g.quest_helper = 1;
  }
}

const LargeLayout kLowerTalkPage{162, 175, false, 162};

GiverRow harbour_guardhouse() {
  return GiverRow{
      {"o_gh_m", kDoor, "o_gh_m_talk"},
      {" 'Miaron's Guardhouse Captain",
       {{[](const GameState& g) { return g.main_q[kGainingAllies] == 0 && g.main_q[kToIviarionia] == 0; },
         "Welcome to the guardhouse of the merchant quarter, traveller. I am Captain Harvel, and I keep the peace "
         "in this part of Miaron."},
        {[](const GameState& g) { return g.main_q[kGainingAllies] == 0.5; },
         "Ealeth, the elf? I will not speak of her with a stranger. If you want my trust, earn it: the guard has "
         "bounties on offer."},
        {[](const GameState& g) { return g.side_q[kBountyVipers] == 0.5; },
         "The first bounty: the leader of the Vipers, a band of robbers. He lairs deep in the south of the western "
         "forest. Bring him down."},
        {[](const GameState& g) { return g.side_q[kGrayscales] == 0.5; },
         "The second bounty: Isam Othiz, leader of the Grayscales. His chaos-touched lizardmen raid our southern "
         "border. End him.",
         nullptr, &kLowerTalkPage},
        {[](const GameState& g) {
           return g.main_q[kGainingAllies] == 1 && g.side_q[kBountyVipers] != 0.5 && g.side_q[kGrayscales] != 0.5 &&
                  g.side_q[kVipersClaim] != 1.5 && g.side_q[kGrayscalesClaim] != 1.5;
         },
         "Back again? Are you here for the bounties?"},
        {[](const GameState& g) { return g.side_q[kVipersClaim] == 1.5; },
         "The Viper Leader is dead! The roads of the western forest are safe again. Well done.##+35 Luxury#+10 "
         "Learning Points"},
        {[](const GameState& g) { return g.side_q[kGrayscalesClaim] == 1.5; },
         "Isam Othiz is dead! The Grayscales will think twice before they cross our border again.##Luxury "
         "+50#Learning Points +15"},
        {[](const GameState& g) { return g.main_q[kToIviarionia] == 0.5; },
         "You have earned the truth. Ealeth the slaver hides in the Iviarionia Jungle to the south. The guard keeps "
         "a camp at the border: speak to the Caravan Master, he will take you there."},
        {[](const GameState& g) { return g.main_q[kToIviarionia] == 1; },
         "Welcome back, friend. The Caravan Master is waiting for you."}},
       {{[](const GameState& g) { return g.main_q[kToMiaron] == 1; }, "o_gh_m_qbutt", 416},
        {[](const GameState& g) { return bounty_phase(g) && vipers_open(g); }, "o_gh_m_sq1", 416},
        {[](const GameState& g) { return bounty_phase(g) && grayscales_open(g); }, "o_gh_m_sq2", 496},
        {[](const GameState& g) { return bounty_phase(g) && g.side_q[kVipersClaim] == 1; }, "o_gh_m_sq11", 416},
        {[](const GameState& g) { return bounty_phase(g) && g.side_q[kGrayscalesClaim] == 1; }, "o_gh_m_sq22", 496},
        {[](const GameState& g) {
           return g.side_q[kVipersClaim] == 2 && g.side_q[kGrayscalesClaim] == 2 && g.main_q[kToIviarionia] == 0;
         },
         "o_gh_m_qbutt_2", 416},
        {nullptr, "o_gh_m_bk", 576}},
       kFrameAlways},
      {{"o_gh_m_qbutt", {{"Quest"}, allies_not_asked, allies_asked, bounties_offered}},
       {"o_gh_m_sq1", {kTealCaption("Bounty I"), vipers_open, bounty_taken<kBountyVipers>}},
       {"o_gh_m_sq2", {kTealCaption("Bounty II"), grayscales_open, bounty_taken<kGrayscales>}},
       {"o_gh_m_sq11",
        {kTealCaption("Vipers#Bounty", "font_msg_3"), nullptr,
         claim_paid_out<kVipersClaim, kGrayscalesClaim, 35, 10>}},
       {"o_gh_m_sq22",
        {kTealCaption("Grayscales#Bounty", "font_msg_3"), nullptr,
         claim_paid_out<kGrayscalesClaim, kVipersClaim, 50, 15>}},
       {"o_gh_m_qbutt_2", {{"Quest"}, nullptr, jungle_asked, nothing_more}}},
      "o_gh_m_bk",
      {"snd_door_closed", harbour_settles}};
}

const std::vector<GiverRow>& givers() {
  static const std::vector<GiverRow> rows = {guard_captain(), erik(), shimal_guardhouse(), harbour_guardhouse()};
  return rows;
}

}  // namespace

void register_quest_givers(eng::Registry& reg) {
  for (const GiverRow& r : givers()) {
    register_trigger(reg, r.trigger);
    register_talk_window(reg, r.trigger.window, r.talk);
    for (const GiverAction& a : r.actions) register_action(reg, a.object, a.row);
    register_back(reg, r.back_object, r.back);
  }
  // The closed town gates by the Guard Captain: in the way until he opens them.
  reg.object<MapPicture>("o_gates_mq3").sprite("spr_gate_1").parent("o_b_parent");
}

}  // namespace game
