// The quest givers of the forest and the two towns: the Guard Captain at the
// gates of Shimal, Erik the hunter beside him, the captain behind Shimal's
// guardhouse door and the captain of Miaron's harbour guardhouse. Each is a
// row: the trigger, the talk window (pages by quest state), its buttons, and
// Back with what it settles.
#include "game/world/quest_givers.hpp"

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

// A button of the talk other than Back, registered apart from the window. The talk's button list
// says when and where it appears; the row says what a tap on it does.
struct GiverAction {
  const char* object;
  ActionRow row;
};

// One giver, held together by object names: trigger.window names the talk window to register, and
// the talk's button list names the objects in actions and back_object. A name changed in one place
// must be changed in the others, or the window asks for an object that was not registered under
// it.
struct GiverRow {
  TriggerRow trigger;
  TalkRow talk;
  std::vector<GiverAction> actions;
  const char* back_object;
  // Its handler runs after the window has closed and moves on the states that a tap on another
  // button set while the window was open.
  BackRow back;
};

// Every giver's window shows its frame and title whatever the states, so
// none opens blank.
constexpr bool kFrameAlways = true;

constexpr Caption kTealCaption(const char* text, const char* font = "font_msg_2") { return {text, font, kTeal}; }

// --- The Guard Captain ---------------------------------------------------------------------

bool captain_has_quest(const GameState& g) { return quest::is(g, seeking_answers::kLookingForTown); }

// Leaving kLookingForTown makes captain_has_quest false, so the greeting is no longer drawn and
// the page for kTaskTold takes its place in the open window. The hunt itself starts with Back.
void spider_quest_taken(eng::Runtime& rt, ActionButton&) {
  GameState& g = G(rt);
  quest::set(g, seeking_answers::kCaptainMet);
  quest::announce(g, spiders::kTaskTold);
}

// The way north opens with the hunt; the gates open once it is reported, and
// how it ended is kept for good.
void captain_settles(eng::Runtime& rt, double, double) {
  GameState& g = G(rt);
  // kTaskTold lasts from the tap on Quest to this Back. If the hero leaves without that tap, the
  // state is untouched: the guards stay and the quest is offered again on the next visit.
  if (quest::is(g, spiders::kTaskTold)) {
    quest::set(g, spiders::kHunting);
    rt.destroy_all("o_npc_guard_sp");
  }
  // The report being due is a state separate from the ending, so opening the gates does not depend
  // on how the spiders were dealt with.
  if (quest::is(g, spider_report::kDue)) {
    quest::set(g, spider_report::kReported);
    quest::announce(g, alchemist::kSeeking);
    rt.destroy_all("o_gates_mq3");
  }
  // Both endings are read before kReported replaces them. From then on help_spider alone tells
  // them apart: the crystals in the queen's chamber are dark when it is 2 and glow when it is 1.
  const bool slain = quest::is(g, spiders::kQueenKilled), broken = quest::is(g, spiders::kSpellBroken);
  if (slain) g.help_spider = 1;
  if (broken) g.help_spider = 2;
  if (slain || broken) quest::set(g, spiders::kReported);
}

// The greeting and the Quest button share captain_has_quest, so they are offered together. First
// visit: greeting, Quest at 416, Back at 512; a tap on Quest brings the Spider Cave page; Back
// sets kHunting. The second visit then shows the question about the hunt with Back as its one
// button.
GiverRow guard_captain() {
  return GiverRow{
      {"o_npc_gcaptain1", kDoor, "o_npc_gc_talk1"},
      {"Guard Captain",
       {{captain_has_quest,
         "Greetings, traveller. You come in troubled times: ratman slavers roam the woods, and now giant spiders "
         "as well. The city gates stay closed until the area is safe again."},
        {[](const GameState& g) { return quest::is(g, spiders::kTaskTold); },
         "My guards have their hands full with the ratmen. The spiders nest in the Spider Cave, in the northern part "
         "of the wood. Kill their Queen and the beasts will leave. If you find another way to end this, it is "
         "welcome too."},
        {[](const GameState& g) { return quest::is(g, spiders::kHunting); },
         "How goes the spider hunt? The gates stay closed until the threat is over."},
        {[](const GameState& g) { return quest::is(g, spiders::kQueenKilled); },
         "The beast is dead? Well done, stranger! The gates are open for you. Welcome to Shimal!"},
        {[](const GameState& g) { return quest::is(g, spiders::kSpellBroken); },
         "The ratmen drove the Spider Queen mad with enchanted crystals? Incredible... The spiders have gone back "
         "into their caves. The gates are open for you. Welcome to Shimal!"},
        {[](const GameState& g) { return quest::is(g, spiders::kReported); },
         "Good to see you again, friend. The gates stay open: the town is yours to visit."}},
       {{captain_has_quest, "o_dlg_mq1_qbutt", 416}, {nullptr, "o_dlg_mq1_backbutt", 512}},
       kFrameAlways},
      {{"o_dlg_mq1_qbutt", {{"Quest"}, captain_has_quest, spider_quest_taken}}},
      "o_dlg_mq1_backbutt",
      {"snd_door_closed", captain_settles}};
}

// --- Erik the Hunter -----------------------------------------------------------------------

bool erik_not_asked(const GameState& g) { return quest::is(g, erik::kNotAsked); }
// The equipment comes back by itself as his window opens.
bool equipment_due(const GameState& g) {
  // Both halves matter: equipment picked up before Erik asked for it is not taken, and neither is
  // any once the quest has moved past kSeekingEquipment.
  return quest::is(g, erik::kSeekingEquipment) && carries(g.inv_slot, item::kHuntersEquipment);
}

// This is the opening hook of Erik's window, so it runs on each visit and must do nothing unless
// the equipment is due. It makes equipment_due false by both of its tests, taking the items and
// advancing the quest, so a second call has no effect.
void equipment_handed_over(eng::Runtime& rt) {
  GameState& g = G(rt);
  if (!equipment_due(g)) return;
  take_every(g.inv_slot, item::kHuntersEquipment);
  quest::announce(g, erik::kEquipmentHandedOver);
}

// The reply page shows while the state is kTaskTold; erik_settles turns it into kSeekingEquipment,
// which has the shorter reminder as its page on later visits.
void erik_quest_taken(eng::Runtime& rt, ActionButton&) {
  GameState& g = G(rt);
  quest::announce(g, erik::kTaskTold);
}
// No luxury changes hands here: Back pays the difference.
void camp_luxury_given(eng::Runtime& rt, ActionButton&) { quest::set(G(rt), erik::kCampLuxuryHandedOver); }

// Pays what the page has already promised, and pays it once, because each payment also moves the
// quest to a final state. The three tests cover states of one quest, and none of the states set
// here is tested further down, so a single Back takes at most one of these steps.
void erik_settles(eng::Runtime& rt, double, double) {
  GameState& g = G(rt);
  if (quest::is(g, erik::kTaskTold)) quest::set(g, erik::kSeekingEquipment);
  if (quest::is(g, erik::kEquipmentHandedOver)) {
    quest::set(g, erik::kDone);
    g.luxury += 10;
    g.lp += 5;
  }
  // The sums are those of both pages together: 10 luxury promised less 8 given back leaves 2, and
  // 5 learning points for the equipment plus 5 for honesty make 10. The basic reward must not be
  // paid as well.
  if (quest::is(g, erik::kCampLuxuryHandedOver)) {
    quest::set(g, erik::kDoneLuxuryReturned);
    g.luxury += 2;
    g.lp += 10;
  }
}

// Quest and Give Luxury can share the place at 416 because they need different states of the same
// quest. Give Luxury is chosen by equipment_due just before the opening hook makes that test
// false. Its own row therefore carries no condition: equipment_due would already fail by the time
// the button is on screen.
GiverRow erik() {
  return GiverRow{
      {"o_npc_hunter1", kTalkerClick, "o_npc_hunter1_talk", "spr_npc_hunter1", true},
      {"Erik the Hunter",
       {{erik_not_asked,
         "Hello there. Troubled times, aren't they? You look like an adventurer... Are you? I could use someone "
         "like you."},
        {[](const GameState& g) { return quest::is(g, erik::kTaskTold); },
         "The woods are full of giant spiders. I fled from my hunting ground in the eastern woods and left all my "
         "equipment there. Now I camp here, near the guardhouse. I am no fighter... Bring my equipment back and I "
         "will reward you."},
        {[](const GameState& g) { return quest::is(g, erik::kSeekingEquipment); },
         "My old camp lay to the east and north, deep in the woods. Please bring my equipment back."},
        {[](const GameState& g) { return quest::is(g, erik::kEquipmentHandedOver); },
         "My equipment! Thank you, friend. Here is your reward, as promised.##+ 10 Luxury#+5 Learning Points"},
        {[](const GameState& g) { return quest::is(g, erik::kCampLuxuryHandedOver); },
         "You bring back the luxury from my camp as well? Such honesty is rare these days. Thank you!##-8 "
         "Luxury#+5 Learning Points"},
        // Also once the caravan has left with the quest still open.
        {[](const GameState& g) { return quest::is(g, erik::kDone) || quest::is(g, erik::kDropped); },
         "Good to see you alive, friend!"},
        {[](const GameState& g) { return quest::is(g, erik::kDoneLuxuryReturned); },
         "It is an honour to see you again, friend!"}},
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

bool necro_not_offered(const GameState& g) { return quest::is(g, necromancer::kNotOffered); }

// kBountyTold keeps the briefing on screen until Back, where necro_settles turns it into kHunting.
// Leaving without this tap keeps the job on offer.
void necro_quest_taken(eng::Runtime& rt, ActionButton&) {
  GameState& g = G(rt);
  quest::announce(g, necromancer::kBountyTold);
}

// The bounty is the same whether the job was taken before the kill or not;
// the claim the victory opened is closed.
void necro_rewarded(GameState& g) {
  // Replaces the kill state, so a later Back finds nothing to pay. The caller must pick the claim
  // to close from the kill state it tested before this call.
  quest::announce(g, necromancer::kRewarded);
  g.luxury += 50;
  g.lp += 15;
}

// The thanks page names the reward while the window is open, but luxury and learning points are
// added here, as the hero leaves.
void necro_settles(eng::Runtime& rt, double, double) {
  GameState& g = G(rt);
  if (quest::is(g, necromancer::kBountyTold)) quest::set(g, necromancer::kHunting);
  if (quest::is(g, necromancer::kKilledOnBounty)) {
    necro_rewarded(g);
    quest::set(g, necromancer_claim::kNothingToClaim);
  } else if (quest::is(g, necromancer::kKilledUnasked)) {
    // A kill nobody asked for is settled in necromancer_reward, while one made on the bounty is
    // settled in necromancer_claim. The payment is equal, so the branches differ just in which of
    // the two is closed.
    necro_rewarded(g);
    quest::set(g, necromancer_reward::kNothingToClaim);
  }
}

// A hero who killed the Necromancer unasked gets no Quest button, since the quest has left
// kNotOffered; he sees the page with the surprised thanks and is paid by Back like the others.
GiverRow shimal_guardhouse() {
  return GiverRow{
      {"o_gh_sq2", kSideDoor, "o_gh_sq2_talk"},
      {"Shimalian's Guardhouse Captain",
       {{necro_not_offered,
         "Ratmen, spiders, wolves, and now the undead... I have heard how you ended the spider threat. I have paid "
         "work for someone like you."},
        {[](const GameState& g) { return quest::is(g, necromancer::kBountyTold); },
         "Undead have suddenly appeared in the western parts of the woods, so a Necromancer must be near. Kill him "
         "and come back to claim the bounty."},
        {[](const GameState& g) { return quest::is(g, necromancer::kHunting); },
         "The Necromancer still lives. The undead are found in the south-western corner of the Western Shimalian "
         "Forest."},
        {[](const GameState& g) { return quest::is(g, necromancer::kKilledOnBounty); },
         "My scouts report that the undead activity has stopped. The guardhouse thanks you!##+50 Luxury#+15 "
         "Learning Points"},
        {[](const GameState& g) { return quest::is(g, necromancer::kKilledUnasked); },
         "The Necromancer is dead? Nobody asked you, and yet you did it! I am surprised, and glad. Here is the "
         "bounty.##+50 Luxury#+15 Learning Points"},
        // Also once the caravan has left with the job still open.
        {[](const GameState& g) { return quest::is(g, necromancer::kRewarded) || quest::is(g, necromancer::kDropped); },
         "Everything is under control here. Stay in town as long as you wish."}},
       {{necro_not_offered, "o_gh_sq2_qbutt", 416}, {nullptr, "o_gh_sq2_bbutt", 512}},
       kFrameAlways},
      {{"o_gh_sq2_qbutt", {{"Quest"}, necro_not_offered, necro_quest_taken}}},
      "o_gh_sq2_bbutt",
      {"snd_door_closed", necro_settles}};
}

// --- The captain of Miaron's harbour guardhouse --------------------------------------------

bool bounty_phase(const GameState& g) { return allies::bounties_on_offer(g); }
bool allies_not_asked(const GameState& g) { return quest::is(g, allies::kNotStarted); }
// Tests the bounty alone. The window adds bounty_phase when it chooses its buttons, but the
// button's own row uses this bare test, because bounties_offered makes the button without asking
// for the phase.
bool vipers_open(const GameState& g) { return quest::is(g, vipers::kNotOffered); }
bool grayscales_open(const GameState& g) { return quest::is(g, grayscales::kNotOffered); }
bool vipers_to_claim(const GameState& g) { return quest::is(g, vipers_claim::kToClaim); }
bool grayscales_to_claim(const GameState& g) { return quest::is(g, grayscales_claim::kToClaim); }
// kPaid lasts while the thanks page is up and kDone follows it. Both count as paid, so a claim
// paid on an earlier visit still completes the pair when the second one is paid.
bool vipers_paid(const GameState& g) { return quest::is(g, vipers_claim::kPaid) || quest::is(g, vipers_claim::kDone); }
bool grayscales_paid(const GameState& g) {
  return quest::is(g, grayscales_claim::kPaid) || quest::is(g, grayscales_claim::kDone);
}

// What the window showed before a bounty was taken is settled by the next.
void settle_shown(GameState& g) {
  if (quest::is(g, allies::kCaptainRefuses)) quest::set(g, allies::kEarningTrust);
  if (quest::is(g, vipers::kBountyTold)) quest::set(g, vipers::kHunting);
  if (quest::is(g, grayscales::kBountyTold)) quest::set(g, grayscales::kHunting);
}

// The two states serve different tests: the window offers this button while to_miaron is at
// kTravelling, and kAsked ends that; kCaptainRefuses brings up the page that points to the
// bounties.
void allies_asked(eng::Runtime& rt, ActionButton&) {
  GameState& g = G(rt);
  quest::set(g, to_miaron::kAsked);
  quest::announce(g, allies::kCaptainRefuses);
}
// Both bounties follow, whatever their states (one already taken does nothing).
void bounties_offered(eng::Runtime& rt, ActionButton& b) {
  // 416 is the place of the Quest button just tapped. The objects are the same ones the window
  // makes by itself on a later visit, so a bounty behaves alike by either way.
  b.add_beside(rt, "o_gh_m_sq1", 416);
  b.add_beside(rt, "o_gh_m_sq2", 496);
}

void vipers_taken(eng::Runtime& rt, ActionButton&) {
  GameState& g = G(rt);
  // Must come before the announcement: run after it, this would turn the new kBountyTold into
  // kHunting at once and the briefing would not be seen.
  settle_shown(g);
  quest::announce(g, vipers::kBountyTold);
}
void grayscales_taken(eng::Runtime& rt, ActionButton&) {
  GameState& g = G(rt);
  settle_shown(g);
  quest::announce(g, grayscales::kBountyTold);
}

// A claim pays once: its button goes with the tap. With the other claim paid
// too, that one is done and the next quest is offered in the first button's
// place.
struct ClaimRow {
  // Added to the hero's totals at the tap, not at Back as with the other givers. The thanks pages
  // repeat these numbers in their text, so change both together.
  double luxury, lp;
  // Has to move this claim to kPaid, which brings up its thanks page.
  void (*paid)(GameState& g);
  bool (*other_paid)(const GameState& g);
  void (*other_done)(GameState& g);
};

// The row is a template argument because the button's effect is a plain function pointer with no
// room for data; each bounty gets its own function. This needs the rows to be constants with
// static storage.
template <const ClaimRow& kClaim>
void claim_paid_out(eng::Runtime& rt, ActionButton& b) {
  GameState& g = G(rt);
  g.luxury += kClaim.luxury;
  g.lp += kClaim.lp;
  kClaim.paid(g);
  // Vipers first: 35 luxury and 10 points, and no quest yet. Grayscales next: 50 and 15, and the
  // Vipers, found at kPaid, go to kDone. That removes the Vipers' thanks from under the new page,
  // and Quest appears at 416. The reverse order works the same way with the roles exchanged.
  if (kClaim.other_paid(g)) {
    kClaim.other_done(g);
    b.add_beside(rt, "o_gh_m_qbutt_2", 416);
  }
}

constexpr ClaimRow kVipersBounty{35, 10, [](GameState& g) { quest::announce(g, vipers_claim::kPaid); },
                                 grayscales_paid, [](GameState& g) { quest::set(g, grayscales_claim::kDone); }};
constexpr ClaimRow kGrayscalesBounty{50, 15, [](GameState& g) { quest::announce(g, grayscales_claim::kPaid); },
                                     vipers_paid, [](GameState& g) { quest::set(g, vipers_claim::kDone); }};

// The claim paid last may still be at kPaid, so both are closed here to take its thanks page away.
// Ending kEarningTrust also rules out the "Back again?" page, which leaves the slaver story alone
// on screen. After an earlier visit both claims are at kDone already and setting them again
// changes nothing.
void jungle_asked(eng::Runtime& rt, ActionButton&) {
  GameState& g = G(rt);
  quest::set(g, vipers_claim::kDone);
  quest::set(g, grayscales_claim::kDone);
  quest::set(g, allies::kTrustGained);
  quest::announce(g, to_jungle::kSlaverStoryTold);
}
// Fills the slot where the first Quest button has bounties_offered: no further button follows the
// slaver story.
void nothing_more(eng::Runtime&, ActionButton&) {}

// Closes whatever page state the visit ended on. If both bounties were paid but Quest was not
// tapped, both claims end at kDone here, and the window offers that Quest button again next time.
void harbour_settles(eng::Runtime& rt, double, double) {
  GameState& g = G(rt);
  settle_shown(g);
  if (quest::is(g, grayscales_claim::kPaid)) quest::set(g, grayscales_claim::kDone);
  if (quest::is(g, vipers_claim::kPaid)) quest::set(g, vipers_claim::kDone);
  if (quest::is(g, to_jungle::kSlaverStoryTold)) quest::announce(g, to_jungle::kTravelling);
}

// Pages keep a pointer to this layout, so it has to outlive them. As the frame is always drawn
// with the talk's own layout, this one moves just the text of the page.
const LargeLayout kLowerTalkPage{162, 175, false, 162};

// Back stands at 576 instead of 512 because two rows of buttons can be above it: 416 for Quest and
// the Vipers, 496 for the Grayscales.
GiverRow harbour_guardhouse() {
  return GiverRow{
      {"o_gh_m", kDoor, "o_gh_m_talk"},
      {" 'Miaron's Guardhouse Captain",
       {{[](const GameState& g) { return allies_not_asked(g) && quest::is(g, to_jungle::kNotStarted); },
         "Welcome to the guardhouse of the merchant quarter, traveller. I am Captain Harvel, and I keep the peace "
         "in this part of Miaron."},
        {[](const GameState& g) { return quest::is(g, allies::kCaptainRefuses); },
         "Ealeth, the elf? I will not speak of her with a stranger. If you want my trust, earn it: the guard has "
         "bounties on offer."},
        {[](const GameState& g) { return quest::is(g, vipers::kBountyTold); },
         "The first bounty: the leader of the Vipers, a band of robbers. He lairs deep in the south of the western "
         "forest. Bring him down."},
        {[](const GameState& g) { return quest::is(g, grayscales::kBountyTold); },
         "The second bounty: Isam Othiz, leader of the Grayscales. His chaos-touched lizardmen raid our southern "
         "border. End him.",
         nullptr, &kLowerTalkPage},
        {[](const GameState& g) {
           // The page for a return visit with nothing newer to say. Trust is still being earned
           // while a bounty is briefed or paid, so without these four exclusions this line would
           // be drawn over the briefing or the thanks.
           return quest::is(g, allies::kEarningTrust) && !quest::is(g, vipers::kBountyTold) &&
                  !quest::is(g, grayscales::kBountyTold) && !quest::is(g, vipers_claim::kPaid) &&
                  !quest::is(g, grayscales_claim::kPaid);
         },
         "Back again? Are you here for the bounties?"},
        {[](const GameState& g) { return quest::is(g, vipers_claim::kPaid); },
         "The Viper Leader is dead! The roads of the western forest are safe again. Well done.##+35 Luxury#+10 "
         "Learning Points"},
        {[](const GameState& g) { return quest::is(g, grayscales_claim::kPaid); },
         "Isam Othiz is dead! The Grayscales will think twice before they cross our border again.##Luxury "
         "+50#Learning Points +15"},
        {[](const GameState& g) { return quest::is(g, to_jungle::kSlaverStoryTold); },
         "You have earned the truth. Ealeth the slaver hides in the Iviarionia Jungle to the south. The guard keeps "
         "a camp at the border: speak to the Caravan Master, he will take you there."},
        {[](const GameState& g) { return quest::is(g, to_jungle::kTravelling); },
         "Welcome back, friend. The Caravan Master is waiting for you."}},
       {{[](const GameState& g) { return quest::is(g, to_miaron::kTravelling); }, "o_gh_m_qbutt", 416},
        {[](const GameState& g) { return bounty_phase(g) && vipers_open(g); }, "o_gh_m_sq1", 416},
        {[](const GameState& g) { return bounty_phase(g) && grayscales_open(g); }, "o_gh_m_sq2", 496},
        {[](const GameState& g) { return bounty_phase(g) && vipers_to_claim(g); }, "o_gh_m_sq11", 416},
        {[](const GameState& g) { return bounty_phase(g) && grayscales_to_claim(g); }, "o_gh_m_sq22", 496},
        {[](const GameState& g) {
           // For the hero who left after the second payment without asking. In the visit of that
           // payment the button comes from claim_paid_out instead, since the last claim is still
           // at kPaid.
           return quest::is(g, vipers_claim::kDone) && quest::is(g, grayscales_claim::kDone) &&
                  quest::is(g, to_jungle::kNotStarted);
         },
         "o_gh_m_qbutt_2", 416},
        {nullptr, "o_gh_m_bk", 576}},
       kFrameAlways},
      {{"o_gh_m_qbutt", {{"Quest"}, allies_not_asked, allies_asked, bounties_offered}},
       {"o_gh_m_sq1", {kTealCaption("Bounty I"), vipers_open, vipers_taken}},
       {"o_gh_m_sq2", {kTealCaption("Bounty II"), grayscales_open, grayscales_taken}},
       {"o_gh_m_sq11",
        {kTealCaption("Vipers#Bounty", "font_msg_3"), nullptr,
         claim_paid_out<kVipersBounty>}},
       {"o_gh_m_sq22",
        {kTealCaption("Grayscales#Bounty", "font_msg_3"), nullptr,
         claim_paid_out<kGrayscalesBounty>}},
       {"o_gh_m_qbutt_2", {{"Quest"}, nullptr, jungle_asked, nothing_more}}},
      "o_gh_m_bk",
      {"snd_door_closed", harbour_settles}};
}

// The registry is given the addresses of the talk and Back rows, so the table must live as long as
// the game uses them and must not be copied or resized. It is built once, on the first call.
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
