// Guards, townsfolk, sign posts, bodies, a guardhouse door, a watchtower, the
// altars, the chaos statues and the lever that opens their gates: each
// answers the centre button with one page, closed by a tap.
// One row each: the trigger, its message, the title and the page (or pages,
// each shown while its quest test holds), the text's place and what the
// closing tap does besides closing.
#include "game/world/messages.hpp"

#include <set>
#include <string>
#include <vector>

#include "game/core/map_picture.hpp"
#include "game/core/map_trigger.hpp"
#include "game/core/map_windows.hpp"
#include "game/core/quest_table.hpp"
#include "game/world/talk_window.hpp"

namespace game {
namespace {

struct MessageRow {
  TriggerRow trigger;
  const char* title;
  std::vector<TalkPage> pages;
  LargeLayout layout = kStandardPage;
  // On the closing tap, with the message's place, before the world runs again.
  void (*closing)(eng::Runtime& rt, double x, double y) = nullptr;
};

// The sign post by the town door gives way to the short one once the
// Necromancer of the Shimal guardhouse is dealt with.
void sign_gives_way(eng::Runtime& rt, MapTrigger& sign) {
  if (!quest::is(G(rt), quest::necromancer::kRewarded)) return;
  rt.create("o_sign_21", sign.x, sign.y);
  rt.destroy(sign);
}

// The guard on the ridge leaves once the Grayscales bounty is taken (or
// their leader beaten); a new copy leaves before it is ever drawn.
void guard_leaves(eng::Runtime& rt, MapTrigger& guard) {
  if (quest::grayscales::offered(G(rt))) rt.destroy(guard);
}

// Reading a scroll on a chaos altar starts the Chaos Demon's quest, once.
void altar_scroll_read(eng::Runtime& rt, double, double) {
  GameState& g = G(rt);
  if (!quest::is(g, quest::chaos_demon::kNotStarted)) return;
  quest::announce(g, quest::chaos_demon::kStopSummoning);
}

// The first Shimalian guard follows the first main quests.
bool gates_closed(const GameState& g) { return quest::is(g, quest::seeking_answers::kLookingForTown); }
bool spider_hunt(const GameState& g) { return quest::is(g, quest::spiders::kHunting); }
bool spiders_reported(const GameState& g) { return quest::is(g, quest::spider_report::kReported); }
// Between the Spider Queen's end and the report: none of the three.
bool report_due(const GameState& g) { return !gates_closed(g) && !spider_hunt(g) && !spiders_reported(g); }

constexpr const char* kShimalGuard = "Shimalian Guard";
constexpr const char* kShimalFolk = "Shimalian Townsfolk";
constexpr const char* kMiarGuard = "Miaronian Guard";
constexpr const char* kMiarFolk = "Miaronian Townsfolk";
constexpr const char* kSignPost = "Sign Post";
constexpr const char* kChaosStatue = "Chaos Statue";

// The lever gives way to its pulled picture (the message stands where the
// lever stood) and every gate of its room opens for good; gates stopped by the
// message cannot be reached before the world is woken.
void lever_pulled(eng::Runtime& rt, double x, double y) {
  rt.activate_all();
  rt.create("o_lever_lt_2", x, y);
  rt.destroy_all("o_lever_lt");
  rt.destroy_all("o_gate_1");
}

TriggerRow person(const char* object, const char* message, const char* sprite) {
  return TriggerRow{object, kTalker, message, sprite, true};
}
TriggerRow sign(const char* object, const char* message) {
  return TriggerRow{object, kSign, message, "spr_sign_1", true};
}
TriggerRow body(const char* object, const char* message) { return TriggerRow{object, kBody, message}; }
TriggerRow altar(const char* object, const char* message) {
  // Used from the tiles around them, so they stand in the way.
  return TriggerRow{object, kAltar, message, nullptr, true};
}

const std::vector<MessageRow> kMessages = {
    {person("o_npc_guard_1", "o_npc_guard1_talk", "spr_npc_1"), kShimalGuard,
     {{gates_closed,
       "The town gates are closed. If you want to know more, talk to the Guard Captain in the guardhouse behind "
       "you."},
      {spider_hunt, "Good luck with the spider hunt, stranger. You will need it."},
      {spiders_reported, "Welcome to Shimal! The gates are open for you now."},
      {report_due, "Done with the spiders? Then go and report to the Guard Captain in the guardhouse."}},
     kUpperPage},
    {person("o_npc_guard_sp", "o_npc_guard_sp_talk", "spr_npc_1"), kShimalGuard,
     {{nullptr,
       "The passage to the Northern Woods is closed. The spiders have built a nest up there, and nobody goes "
       "through until it is cleared. The Guard Captain at the southern gates can tell you more."}},
     kUpper155Page},
    {sign("o_sign_1", "o_sign1_msg"), kSignPost,
     {{nullptr, "South: Shimal Town##West: Ratmen! Keep away!"}}, kUpperPage},
    {body("o_dbody_info1", "o_db_info1_msg"), "Ratman's Dead Body",
     {{nullptr,
       "A dead Ratman, killed by the spiders. In his claw there is a note, badly spelled:##\"Da krystals keep "
       "da Spider Queen mad. Only da Shaman in our kaves kan end it.\""}}},
    {person("o_npc_guard_shimal", "o_npc_guard2_talk", "spr_npc_1"), kShimalGuard,
     {{nullptr, "Don't cause any trouble in Shimal, stranger. We have an eye on you."}}, kUpperPage},
    {person("o_npc_shimal_guard3", "o_npc_guard3_talk", "spr_npc_1"), kShimalGuard,
     {{nullptr,
       "The gates of the residence area are closed to non-citizens. The merchant area is open to everyone."}}},
    {person("o_npc_v1", "o_npc_v1_talk", "spr_npc_v1"), kShimalFolk,
     {{nullptr, "Welcome to Shimal, traveller! If you need supplies, the merchant area is just down the road."}}},
    {person("o_npc_v2", "o_npc_v2_talk", "spr_npc_v2"), kShimalFolk,
     {{nullptr, "Are you the one who helped us against the spiders? Thank you, friend! The roads are safer now."}}},
    {person("o_npc_v3", "o_npc_v3_talk", "spr_npc_v3"), kShimalFolk,
     {{nullptr,
       "Dark times, friend... The forest was a peaceful place once. Now nobody dares to walk there alone."}}},
    {person("o_npc_v4", "o_npc_v4_talk", "spr_npc_v4"), kShimalFolk, {{nullptr, "Good day to you!"}}},
    {{"o_sign_2", kSign, "o_sign2_msg", "spr_sign_1", true, sign_gives_way}, kSignPost,
     {{nullptr, "North: Shimal Town##South: beware of the undead!"}}, kUpperPage},
    {sign("o_sign_21", "o_sign21_msg"), kSignPost, {{nullptr, "North: Shimal Town"}}, kUpperPage},
    {person("o_npc_guard4", "o_npc_guard4_talk", "spr_npc_1"), kShimalGuard,
     {{nullptr, "Welcome to Shimal, traveller."}}},
    {person("o_npc_guard5", "o_npc_guard5_talk", "spr_npc_1"), kShimalGuard,
     {{nullptr, "Be careful out there. The forest is not safe anymore."}}},
    {{"o_ghs3", kSideDoor, "o_npc_ghs3_talk"}, kShimalGuard,
     {{nullptr,
       "The wolves of the forest have gone mad. They attack every traveller on the roads, and some of them look "
       "corrupted by the Shadow."}}},
    {body("o_dbody_wolf1", "o_db_wolf1_msg"), "Hunter's Dead Body",
     {{nullptr,
       "A hunter, torn apart by wolves. Beside him lies a note:##\"The wolves are cursed. The Fairy Circle lies "
       "to the west and south; it is summoned with a Green Crystal...\""}}},
    {body("o_dbody_mush", "o_dbodym_msg"), "Traveller's Dead Body",
     {{nullptr,
       "A traveller's corpse. His journal tells of caves nearby, rich in rare mushrooms but guarded by giant "
       "scorpions. The last page is stained with blood."}}},
    {body("o_dbody_wolf2", "o_db_wolf2_msg"), "Adventurer's Dead Body",
     {{nullptr,
       "An adventurer's corpse and his journal:##\"A wrong turn on the way to the Fairy Circle... Now I camp "
       "among the undead. I fear I will not see the morning.\""}}},
    {person("o_npc_guard_miar", "o_npc_guard6_talk", "spr_npc_g2"), kMiarGuard,
     {{nullptr, "Respect the law of Miaron, stranger, and we will have no problems."}}},
    {person("o_npc_guard_miar2", "o_npc_guard7_talk", "spr_npc_g2"), kMiarGuard,
     {{nullptr, "The harbour is open only to those who hold a merchant's pass."}}},
    {person("o_npc_guard_miar3", "o_npc_guard8_talk", "spr_npc_g2"), kMiarGuard,
     {{nullptr, "No entry to the residence area. Citizens only."}}},
    {person("o_npc_v5", "o_npc_v5_talk", "spr_npc_v5"), kMiarFolk,
     {{nullptr, "Welcome to Miaron, the greatest city of the coast!"}}},
    {person("o_npc_v6", "o_npc_v6_talk", "spr_npc_v6"), "Miaronian Merchant",
     {{nullptr, "The taxes rise every season and the profits keep shrinking. How is an honest merchant to live?"}}},
    {person("o_npc_v7", "o_npc_v7_talk", "spr_npc_v1"), kMiarFolk,
     {{nullptr,
       "They say the Grayscale Lizardmen have taken the southern Hillands. What if they reach our walls?"}}},
    {body("o_db_wmf1", "o_db_wmf_msg1"), "Adventrurer's Dead Body",
     {{nullptr,
       "An adventurer's journal:##\"Undead fill the western forest, and a Lich dwells among them. I will equip "
       "myself in Miaron, and then I will raid the Lich's tower.\""}}},
    {body("o_db_wmf2", "o_db_wmf_msg2"), "Adventrurer's Dead Body",
     {{nullptr,
       "A crumpled note:##\"The Green Crystal sings louder the closer I come to the western wood. There, among "
       "the trees, lies a green circle...\""}}},
    {sign("o_sign_3", "o_sign3_msg"), kSignPost, {{nullptr, "East: Miaron##West: Molva Lake. Beware of the Nagas!"}},
     kUpperPage},
    {person("o_npc_guard_h1", "o_npc_guardh1_talk", "spr_npc_g2"), kMiarGuard,
     {{nullptr, "Turn back, traveller. This place is dangerous."}}},
    {person("o_npc_gard_h2", "o_npc_guardh2_talk", "spr_npc_g2"), kMiarGuard,
     {{nullptr, "The war against the Grayscales is hard. We lose good men every day."}}},
    {{"o_npc_guard_h3", kTalker, "o_npc_guardh3_talk", "spr_npc_g2", true, guard_leaves}, kMiarGuard,
     {{nullptr,
       "Nobody may pass to the north: the Grayscales hold it. If you want to help, Miaron's guardhouse takes on "
       "helpers."}}},
    {{"o_gh_hill", kDoor, "o_gh_hill_talk"}, "Hilland Watchtower",
     {{nullptr,
       "The Hillands are overrun. The Grayscales hold the northern parts and the North Tower, and the wildlife "
       "out there is deadly. Stay on your guard."}}},
    {person("o_guard_jungle1", "o_npc_guard_j1_talk", "spr_npc_g2"), kMiarGuard,
     {{nullptr, "This jungle... The heat, the mud, and these huge mosquitoes! I want to go home."}}},
    {person("o_guard_jungle_2", "o_npc_guard_j2_talk", "spr_npc_g2"), kMiarGuard,
     {{nullptr, "Watch yourself. This place is full of Chaos Corruption."}}},
    {person("o_guard_jungle_3", "o_npc_guard_j3_talk", "spr_npc_g2"), kMiarGuard,
     {{nullptr, "Nobody goes deeper before speaking to the Captain at the camp. Orders."}}},
    {body("o_jungle_body_1", "o_db_jungle_1"), "Gold Avatar's Dead Body",
     {{nullptr,
       "The body of a Gold Avatar, and his journal:##\"The horrors of the Chaos Corruption are worse than we "
       "feared. The fanatics' camp lies to the east...\""}}},
    {body("o_jungle_altar_2", "o_jungle_journal3"), "Chaos Altar",
     {{nullptr,
       "A scroll lies on the altar:##\"The time has come. Keep the Demon safe in the Summoning Chamber. Ealeth "
       "will help you.\""}},
     kStandardPage, altar_scroll_read},
    {altar("o_chaos_altar", "o_chaos_journal"), "Chaos Altar",
     {{nullptr,
       "A scroll lies on the altar:##\"The ritual has begun and the Demon is regaining its power. Protect the "
       "Ritual Chamber. Ealeth will help you.\""}},
     kStandardPage, altar_scroll_read},
    {altar("o_chaos_altar2", "o_jungle_journal3"), "Chaos Altar", {}, kStandardPage, altar_scroll_read},
    // Used from the four tiles beside them, so they stand in the way.
    {{"o_lever_lt", {kSideLook, "spr_qmark_icon", "snd_click_1"}, "o_lever_lt_msg", "spr_lever_1", true},
     kChaosStatue, {{nullptr, "You hear the sound of irons moving from the distance..."}}, kUpperPage, lever_pulled},
    {{"o_chaos_statue1", kSign, "o_statue_msg", "statue_1", true}, kChaosStatue,
     {{nullptr, "A statue that represents a Chaos Lord! It is seems new crafted."}}, kUpperPage},
    // The second statue faces the other way.
    {{"o_chaos_statue_2", kSign, "o_statue_msg", "statue_1", true, nullptr, true}, kChaosStatue, {}, kUpperPage},
};

class OnePageMessage : public MapMessage {
 protected:
  // Every page whose test holds, whole; none drawn while none holds.
  void draw_page(eng::Runtime& rt, const eng::ViewInfo&) override {
    const MessageRow& r = row();
    for (const TalkPage& p : r.pages)
      if (holds(p.when, G(rt))) draw_large_message(rt, xx, yy, r.title, p.text, r.layout);
  }
  void tapped(eng::Runtime& rt) override {
    if (row().closing) row().closing(rt, x, y);
    close(rt);
  }

 private:
  const MessageRow& row() const { return type().row_as<MessageRow>(); }
};

}  // namespace

void register_messages(eng::Registry& reg) {
  std::set<std::string> messages;
  for (const MessageRow& r : kMessages) {
    register_trigger(reg, r.trigger);
    // Two altars share one message: the first row with it holds its page.
    if (messages.insert(r.trigger.window).second)
      reg.object<OnePageMessage>(r.trigger.window).depth(-1000).row(&r);
  }
  reg.object<MapPicture>("o_lever_lt_2").parent("o_b_parent").sprite("spr_lever_2");
}

}  // namespace game
