// The whole game played along its main road, from the main menu to the ending
// pages, through taps alone with the fixed seed of every test: no global is
// written and no saved game is loaded. The hero loots, fights with the battle
// controls, wears what he finds and buys, rests at inns and spends his
// learning points as a player would; each step of the road is checked on the
// game's state as it is reached. SHIMAL_STORY_TRACE=1 prints every fight and
// every hit the hero takes.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "game/core/quest_table.hpp"
#include "game/game.hpp"
#include "game/items/item_catalogue.hpp"
#include "support/quest_states.hpp"
#include "support/story_player.hpp"
#include "support/strict_log.hpp"

namespace {

namespace quest = game::quest;
namespace item = game::item;
using testing_support::holds;
using testing_support::StoryPlayer;

class Story : public StoryPlayer {
 protected:
  void SetUp() override {
    StoryPlayer::SetUp();
    trace_ = std::getenv("SHIMAL_STORY_TRACE") != nullptr;
  }
  // Where the hero stands, printed as each part of the road is done.
  void report(const char* step) {
    std::printf("%-26s frame %6llu  lp %3g  luxury %3g  hit points %3g/%3g  potions %d  attack %2g  defence %2g"
                "  magic %2g\n",
                step, static_cast<unsigned long long>(rt().frame_count()), g().lp, g().luxury, g().cur_hp,
                g().max_hp, potions_carried(), g().main_att, g().main_def, g().main_mag);
  }
  // A talk window's buttons tapped in turn as each stands.
  void talk(const std::string& person, std::initializer_list<const char*> buttons) {
    use(person);
    for (const char* b : buttons) press_when_ready(b);
    run("wait 2");
  }
  // A journey that takes a few frames to set out.
  void arrive_in(const std::string& room, const std::string& what) {
    for (int i = 0; i < 10 && rt().room() != room; ++i) run("wait 1");
    require(rt().room() == room, what);
    run("wait 2");
  }

  // Chapter 1: out of the prison, the spider threat, the gates of Shimal.
  void prison();
  void spider_threat();
  // Chapter 2: Shimal, the alchemist's cure, the first caravan.
  void shimal();
  void western_forest();
  void fairies_and_wolves();
  void necromancer();
  void the_cure();
  void to_miaron();
  // Chapter 3: Miaron, the bounties, the second caravan.
  void bounties();
  void cellar();
  void western_miaron_forest();
  void vipers();
  void lich_tower();
  void grayscales();
  void to_the_jungle();
  // Chapter 4: the jungle, the lair, the ending.
  void vellios();
  void chaos_key();
  void ealeth();
  void ending();
};

void Story::prison() {
  new_game();
  open_cell_gate();
  clear_room({"o_ratman"});
  report("the prison's first floor");
  pass("o_stairs_l1_l2", "L_2");
  clear_room({"o_ratman", "o_ratman_w", "o_ratman_w_mir"});
  report("the prison's second floor");
  EXPECT_TRUE(holds(g(), quest::prison::kEscaping));
  // The stairs out of the prison: "A Dark Prison" done, "Seeking Answers".
  pass("o_stairs_l2_l3", "L_3");
  EXPECT_TRUE(holds(g(), quest::prison::kEscaped));
  EXPECT_TRUE(holds(g(), quest::seeking_answers::kLookingForTown));
}

void Story::spider_threat() {
  // The plaza of "The Rat": the Guard Captain's spider quest opens the way
  // north; Erik lost his equipment there.
  talk("o_npc_gcaptain1", {"o_dlg_mq1_qbutt", "o_dlg_mq1_backbutt"});
  EXPECT_TRUE(holds(g(), quest::seeking_answers::kCaptainMet));
  EXPECT_TRUE(holds(g(), quest::spiders::kHunting));
  EXPECT_FALSE(rt().exists("o_npc_guard_sp"));
  talk("o_npc_hunter1", {"o_dlg_hunter1_qbutt", "o_dlg_hunter1_bbutt"});
  EXPECT_TRUE(holds(g(), quest::erik::kSeekingEquipment));
  rest("o_forest_inn");
  // The ratmen of the west glade, the spiders of the north woods with Erik's
  // old camp, and the way up the Spider Cave to the body with the Rat Key.
  clear_room({"o_ratman", "o_ratman_w", "o_ratman_br", "o_large_spider", "o_forest_spider"},
             inn("L_3", "o_forest_inn"));
  EXPECT_TRUE(carries(item::kHuntersEquipment));
  go("L_4");
  clear_room({"o_large_spider", "o_forest_spider"}, inn("L_3", "o_forest_inn"));
  report("the Spider Cave");
  EXPECT_TRUE(carries(item::kRatKey));
  // The Rat Lair behind the glade's locked door keeps the scroll that breaks
  // the queen's spell.
  go("L_3");
  unlock("o_entrance_l3_l5_lcked", "o_entrance_l3_l5_open");
  go("L_5");
  clear_room({"o_ratman", "o_ratman_br", "o_ratman_shaman"}, inn("L_3", "o_forest_inn"));
  report("the Rat Lair");
  EXPECT_TRUE(carries(item::kRatScroll));
  go("L_3");
  // Erik's equipment given back: 10 luxury and 5 learning points.
  const double luxury = g().luxury, lp = g().lp;
  talk("o_npc_hunter1", {"o_dlg_hunter1_bbutt"});
  EXPECT_TRUE(holds(g(), quest::erik::kDone));
  EXPECT_EQ(g().luxury, luxury + 10);
  EXPECT_EQ(g().lp, lp + 5);
  EXPECT_FALSE(carries(item::kHuntersEquipment));
  // The scroll read to the queen: her spell breaks and she leaves the cave.
  go("L_4");
  use("o_spider_queen");
  press_when_ready("o_qspider_quest_butt", 5);
  run("wait 3");
  read("o_sp_queen_scroll_msg");
  EXPECT_TRUE(holds(g(), quest::spiders::kSpellBroken));
  EXPECT_TRUE(holds(g(), quest::spider_report::kDue));
  EXPECT_FALSE(rt().exists("o_spider_queen"));
  report("the queen's spell broken");
  // The report to the captain opens the gates of Shimal for good.
  go("L_3");
  talk("o_npc_gcaptain1", {"o_dlg_mq1_backbutt"});
  EXPECT_TRUE(holds(g(), quest::spider_report::kReported));
  EXPECT_TRUE(holds(g(), quest::alchemist::kSeeking));
  EXPECT_EQ(g().help_spider, 2);
  EXPECT_TRUE(holds(g(), quest::spiders::kReported));
  EXPECT_FALSE(rt().exists("o_gates_mq3"));
  rest("o_forest_inn");
  go("L_6_Shimal");
  EXPECT_EQ(g().mus_chapter, 2);
}

void Story::shimal() {
  // The alchemist reads the hero's lost memory: 50 luxury and a Velvet
  // Mushroom will mend it. The guardhouse puts a bounty on the Necromancer.
  talk("o_shop_3", {"o_alc_mqbutt", "o_shop3_bbutt"});
  EXPECT_TRUE(holds(g(), quest::alchemist::kDone));
  EXPECT_TRUE(holds(g(), quest::mushroom::kSeeking));
  talk("o_gh_sq2", {"o_gh_sq2_qbutt", "o_gh_sq2_bbutt"});
  EXPECT_TRUE(holds(g(), quest::necromancer::kHunting));
  rest("o_shimal_inn");
  report("Shimal");
}

void Story::western_forest() {
  go("L_7_WSF");
  clear_room({"o_fwolf", "o_swolf", "o_skeleton"}, inn("L_6_Shimal", "o_shimal_inn"));
  report("the western forest");
  // The mushroom cave.
  go("L_10_cave2");
  clear_room({"o_gscorp", "o_grs"}, inn("L_6_Shimal", "o_shimal_inn"));
  EXPECT_TRUE(carries(item::kVelvetMushroom));
  EXPECT_TRUE(holds(g(), quest::mushroom::kFound));
  EXPECT_TRUE(holds(g(), quest::restoring_past::kBringingPayment));
}

void Story::fairies_and_wolves() {
  // The Green Crystal of the undead corner offered at the fairy circle: the
  // fairies give the scroll that lifts the curse of the wolves' leader.
  go("L_7_WSF");
  require(carries(item::kGreenCrystal), "the Green Crystal");
  use("o_fairy_cyrcle");
  press_when_ready("o_fairy_use_butt");
  run("wait 1\ntap 180 150\nwait 1\ntap 180 150\nwait 1");
  press_when_ready("o_fairy_wolf");
  read("o_fairy_quest");
  EXPECT_TRUE(holds(g(), quest::wolves::kHealVirn));
  EXPECT_TRUE(carries(item::kFairyScroll));
  go("L_8_wolf");
  clear_room({"o_swolf", "o_cor_wolf"}, inn("L_6_Shimal", "o_shimal_inn"));
  use("o_virn");
  press_when_ready("o_virn_quest_butt", 5);
  run("wait 3");
  read("o_virn_scroll_msg");
  EXPECT_TRUE(holds(g(), quest::wolves::kVirnSaved));
  EXPECT_EQ(g().help_wolf, 0);
  EXPECT_FALSE(rt().exists("o_virn"));
  report("Virn's curse lifted");
}

void Story::necromancer() {
  go("L_9_cave1");
  clear_room({"o_gscorp"}, inn("L_6_Shimal", "o_shimal_inn"));
  go("L_11_necrolair");
  clear_room({"o_skeleton", "o_skele_war", "o_fskull"}, inn("L_6_Shimal", "o_shimal_inn"));
  go("L_12_necrolair2");
  clear_room({"o_skele_war", "o_skele_kgh", "o_necro"}, inn("L_6_Shimal", "o_shimal_inn"));
  report("the Necromancer");
  EXPECT_TRUE(holds(g(), quest::necromancer::kKilledOnBounty));
  EXPECT_TRUE(holds(g(), quest::necromancer_claim::kToClaim));
  // His bounty: 50 luxury and 15 learning points.
  go("L_6_Shimal");
  const double luxury = g().luxury, lp = g().lp;
  talk("o_gh_sq2", {"o_gh_sq2_bbutt"});
  EXPECT_TRUE(holds(g(), quest::necromancer::kRewarded));
  EXPECT_TRUE(holds(g(), quest::necromancer_claim::kNothingToClaim));
  EXPECT_EQ(g().luxury, luxury + 50);
  EXPECT_EQ(g().lp, lp + 15);
}

void Story::the_cure() {
  // The mushroom and 50 luxury: the cure, and four pages of memories that
  // send the hero to Miaron.
  go("L_6_Shimal");
  require(g().luxury >= 50, "50 luxury for the cure");
  const double luxury = g().luxury;
  talk("o_shop_3", {"o_alc_mqbutt", "o_shop3_bbutt"});
  EXPECT_EQ(g().luxury, luxury - 50);
  EXPECT_TRUE(holds(g(), quest::restoring_past::kCureUnderWay));
  for (const char* page : {"o_rest_mem_msg", "o_rest_mem_msg2", "o_rest_mem_msg3", "o_rest_mem_msg4"}) {
    require(rt().exists(page), std::string("the memory ") + page);
    run("wait 2\ntap 180 150\nwait 1");
  }
  EXPECT_TRUE(holds(g(), quest::restoring_past::kMemoryRestored));
  EXPECT_TRUE(holds(g(), quest::to_miaron::kTravelling));
  EXPECT_FALSE(carries(item::kVelvetMushroom));
  report("the cure");
}

void Story::to_miaron() {
  // The first caravan: the chapter's quest items stay behind.
  rest("o_shimal_inn");
  talk("o_cara_master", {"o_cara_qbutt", "o_cara_yes"});
  arrive_in("L_13_Miaron", "the caravan to Miaron");
  EXPECT_EQ(g().mus_chapter, 3);
  EXPECT_EQ(g().trav_loc, 2);
  EXPECT_TRUE(holds(g(), quest::wolves::kVirnSaved));  // done: not dropped
  for (double code = item::kHuntersEquipment; code <= item::kVelvetMushroom; ++code) EXPECT_FALSE(carries(code));
  report("Miaron");
}

void Story::bounties() {
  // The harbour guardhouse wants allies against the slaver, and offers two
  // bounties first: the Vipers' leader and the Grayscales' leader.
  talk("o_gh_m", {"o_gh_m_qbutt", "o_gh_m_sq1", "o_gh_m_sq2", "o_gh_m_bk"});
  EXPECT_TRUE(holds(g(), quest::to_miaron::kAsked));
  EXPECT_TRUE(holds(g(), quest::allies::kEarningTrust));
  EXPECT_TRUE(holds(g(), quest::vipers::kHunting));
  EXPECT_TRUE(holds(g(), quest::grayscales::kHunting));
}

void Story::cellar() {
  // The Mermaid's innkeeper has work in her cellar: the bats of the cave
  // behind its crack. Ten victories there clear it.
  talk("o_inn_m", {"o_innsq", "o_inn_m_bk"});
  EXPECT_TRUE(holds(g(), quest::cellar::kClearing));
  rest("o_inn_m");
  mend_below_ = 0.75;  // the fights grow harder from here on
  go("L_Inn_basement");
  // Every bat fought, however dear; back up to the inn when hurt while the
  // way down stays open, until the tenth.
  const int won = fights_won_;
  const double limit = cost_limit_;
  cost_limit_ = 1e9;
  clear_room({"o_gbat", "o_vbat"}, [this, won] {
    if (fights_won_ - won < 10) heal_at("L_13_Miaron", "o_inn_m");
  });
  cost_limit_ = limit;
  run("wait 12");
  EXPECT_TRUE(holds(g(), quest::cellar::kCleared));
  go("L_13_Miaron");
  const double luxury = g().luxury;
  talk("o_inn_m", {"o_inn_m_bk"});
  EXPECT_TRUE(holds(g(), quest::cellar::kRewarded));
  EXPECT_EQ(g().luxury, luxury + 20);
  // Paid, the hero robs the innkeeper's chest in the yard as well.
  use("o_inn_cquest");
  press_when_ready("o_inn_cqyes", 5);
  take_loot();
  EXPECT_TRUE(holds(g(), quest::cellar::kRewarded));
  report("the cellar");
}

void Story::western_miaron_forest() {
  // The forest west of Miaron: its Green Crystal for the second circle,
  // whose fairies thank the hero who saved the wolves.
  go("L_WMF");
  clear_room({}, inn("L_13_Miaron", "o_inn_m"));
  require(carries(item::kGreenCrystal), "the Green Crystal of the western forest");
  const double luxury = g().luxury, lp = g().lp;
  use("o_fairy_cyrcle_2");
  press_when_ready("o_fairy_use_butt2");
  read("o_fairy_quest_2");
  EXPECT_TRUE(holds(g(), quest::second_circle::kSaviourHonoured));
  EXPECT_EQ(g().luxury, luxury + 30);
  EXPECT_EQ(g().lp, lp + 15);
  clear_room({"o_ghoul", "o_pskull", "o_viper_1", "o_forest_naga"}, inn("L_13_Miaron", "o_inn_m"));
  report("the western forest");
}

void Story::vipers() {
  // The Vipers' hideout, and their leader at its far end.
  go("L_VL");
  clear_room({"o_viper_1", "o_viper_2"}, inn("L_13_Miaron", "o_inn_m"));
  prepare("L_13_Miaron", "o_inn_m", "o_shop_m3", "o_shop_m3butt", item::kVigorPotion);
  fight("o_viper_l");
  report("the Viper Leader");
  EXPECT_TRUE(holds(g(), quest::vipers::kLeaderKilled));
  EXPECT_TRUE(holds(g(), quest::vipers_claim::kToClaim));
  // The first claim: 35 luxury, 10 learning points, and a blade bought.
  go("L_13_Miaron");
  const double luxury = g().luxury, lp = g().lp;
  talk("o_gh_m", {"o_gh_m_sq11", "o_gh_m_bk"});
  EXPECT_TRUE(holds(g(), quest::vipers_claim::kDone));
  EXPECT_EQ(g().luxury, luxury + 35);
  EXPECT_EQ(g().lp, lp + 10);
  upgrade("o_shop_m2", "o_shop_m2butt", item::kElvenBlade, 30);
}

void Story::lich_tower() {
  // The Lich's tower for its learning points and its chests; the Lich
  // himself is left alone.
  go("L_Lich_tower_1");
  clear_room({"o_ghoul", "o_pskull", "o_sk_naga"}, inn("L_13_Miaron", "o_inn_m"));
  go("L_Lich_tower_2");
  clear_room({"o_skele_beast", "o_pskull"}, inn("L_13_Miaron", "o_inn_m"));
  go("L_Lich_tower_3");
  clear_room({}, inn("L_13_Miaron", "o_inn_m"));
  report("the Lich's tower");
}

void Story::grayscales() {
  // The guard of the ridge lets a bounty hunter of the Grayscales pass; their
  // camp holds the key of the tower they took.
  heal_at("L_13_Miaron", "o_inn_m");
  go("L_Hilllands");
  EXPECT_FALSE(rt().exists("o_npc_guard_h3"));
  clear_room({"o_lizard_1", "o_lizard_2"}, inn("L_13_Miaron", "o_inn_m"));
  require(carries(item::kTowerKey), "the Tower Key");
  unlock("o_ent_Hil_Tow_lcked", "o_ent_Hill_Tow_open");
  go("L_LT_1");
  clear_room({"o_lizard_2", "o_lizard_3"}, inn("L_13_Miaron", "o_inn_m"));
  // The lever among the chaos statues opens the tower's gates.
  use("o_lever_lt");
  run("wait 2\ntap 180 150\nwait 1");
  EXPECT_FALSE(rt().exists("o_gate_1"));
  go("L_LT_2");
  clear_room({"o_lizard_3"}, inn("L_13_Miaron", "o_inn_m"));
  prepare("L_13_Miaron", "o_inn_m", "o_shop_m3", "o_shop_m3butt", item::kVigorPotion);
  fight("o_lizard_leader");
  report("Isam Othiz");
  EXPECT_TRUE(holds(g(), quest::grayscales::kLeaderKilled));
  EXPECT_TRUE(holds(g(), quest::grayscales_claim::kToClaim));
}

void Story::to_the_jungle() {
  // The second claim (50 luxury, 15 learning points) brings the captain's
  // next quest: the slaver fled into the jungle.
  go("L_13_Miaron");
  const double luxury = g().luxury, lp = g().lp;
  talk("o_gh_m", {"o_gh_m_sq22", "o_gh_m_qbutt_2", "o_gh_m_bk"});
  EXPECT_EQ(g().luxury, luxury + 50);
  EXPECT_EQ(g().lp, lp + 15);
  EXPECT_TRUE(holds(g(), quest::allies::kTrustGained));
  EXPECT_TRUE(holds(g(), quest::to_jungle::kTravelling));
  rest("o_inn_m");
  // Potions for the jungle, then what the luxury left buys at the
  // blacksmith's, keeping some for the quartermaster's tent.
  stock_potions("o_shop_m3", "o_shop_m3butt", item::kVigorPotion, 0);
  for (double code : {item::kElvenBlade, item::kDwarvenSpikes, item::kWarriorsGlove})
    upgrade("o_shop_m2", "o_shop_m2butt", code, 30);
  talk("o_cara_miaron", {"o_cara2_qbutt", "o_cara2_yes"});
  arrive_in("L_Jung_2", "the caravan to the jungle");
  EXPECT_EQ(g().mus_chapter, 4);
  EXPECT_EQ(g().q_trav, 1);
  EXPECT_EQ(g().trav_loc, 3);
  EXPECT_TRUE(holds(g(), quest::cellar::kRewarded));
  report("the Border Camp");
}

void Story::vellios() {
  // The quartermaster helps nobody the captain has not briefed.
  use("o_jungle_inn");
  run("wait 2");
  EXPECT_TRUE(drawn_text("Miaronian Quartermaster"));
  EXPECT_FALSE(rt().exists("o_inn_butt"));
  press_when_ready("o_shop_4_bbutt");
  run("wait 2");
  // Captain Vellios' briefing on the slaver opens the way into the jungle.
  use("o_npc_gcap_jungle");
  press_when_ready("o_m10_qbutt");
  for (const char* step : {"o_m10_c1", "o_m10_c2", "o_m10_bk"}) {
    run("wait 3");
    press_when_ready(step);
  }
  run("wait 2");
  EXPECT_TRUE(holds(g(), quest::to_jungle::kCampReached));
  EXPECT_TRUE(holds(g(), quest::trail::kFindHideout));
  EXPECT_FALSE(rt().exists("o_guard_jungle_3"));
  // Now he offers his tent and his stock; Silva introduces herself once.
  use("o_jungle_inn");
  run("wait 2");
  EXPECT_TRUE(drawn_text("Miarionian Quartermaster"));
  EXPECT_TRUE(rt().exists("o_inn_butt"));
  EXPECT_TRUE(rt().exists("o_jungle_shop2_butt"));
  press_when_ready("o_shop_4_bbutt");
  run("wait 2");
  use("o_jungle_shop");
  run("wait 2");
  EXPECT_TRUE(drawn_text_containing("A new face at the camp!"));
  press_when_ready("o_jungle_shop_bk");
  run("wait 2");
  use("o_jungle_shop");
  run("wait 2");
  EXPECT_TRUE(drawn_text_containing("Hello again!"));
  press_when_ready("o_jungle_shop_bk");
  run("wait 2");
  rest("o_jungle_inn");
}

void Story::chaos_key() {
  // The jungle, for the learning points of its plants and priests, and the
  // altar cave, whose chest by the altar holds the key of the slaver's lair.
  // The luxury for her potions is kept back.
  keep_luxury_ = 25 * std::max(0, 4 - potions_carried());
  give_up_below_ = 0.75;  // its enemies strike hard
  go("L_Jung_1");
  clear_room({"o_cor_plant", "o_chaos_priest"}, inn("L_Jung_2", "o_jungle_inn"));
  report("the jungle");
  go("L_jung_cave");
  EXPECT_EQ(g().trav_loc, 3);
  clear_room({}, inn("L_Jung_2", "o_jungle_inn"));
  require(carries(item::kChaosKey), "the Chaos Key");
  report("the Chaos Key");
}

void Story::ealeth() {
  go("L_Jung_1");
  unlock("o_jung_lair_lcked", "o_trav_j1_hide");
  go("L_jungle_lair");
  EXPECT_TRUE(holds(g(), quest::trail::kHideoutFound));
  EXPECT_TRUE(holds(g(), quest::chaos_lair::kFindSlaver));
  clear_room({});
  // Back at the camp: a full rest, four potions, and whatever the luxury
  // left buys at the quartermaster's.
  keep_luxury_ = 0;
  go("L_Jung_2");
  rest("o_jungle_inn", 10);
  stock_potions("o_jungle_shop", "o_jungle_shop_butt", item::kVigorPotionTwin, 0);
  for (double code : {item::kDwarvenSpikes, item::kKnightsPad, item::kZaarmianGem})
    upgrade("o_jungle_inn", "o_jungle_shop2_butt", code, 0);
  rest("o_jungle_inn", 10);
  go("L_jungle_lair");
  report("the lair");
  // Into her hall: her challenge, and the fight.
  reach("o_eal_activate");
  run("wait 3");
  require(rt().exists("o_ealeth_txt"), "Ealeth's challenge");
  tap("o_ealeth_txt");
  arrive_in("Combat_Room", "the fight against Ealeth");
  battle();
  EXPECT_EQ(rt().room(), "L_jungle_lair");
  EXPECT_TRUE(holds(g(), quest::chaos_lair::kSlaverKilled));
  EXPECT_TRUE(holds(g(), quest::vengeance::kTellCaptain));
  EXPECT_FALSE(rt().exists("o_ealeth_txt"));
  EXPECT_FALSE(rt().exists("o_ealeth"));
  report("Ealeth");
}

void Story::ending() {
  // Back at the camp, Vellios offers the ending: No leaves the hero on the
  // map, Yes leads to the ending pages.
  go("L_Jung_2");
  talk("o_npc_gcap_jungle", {"o_m10_qbutt", "o_end_no"});
  EXPECT_FALSE(rt().exists("o_ending_quest"));
  EXPECT_FALSE(any("o_gcap_jungle_talk"));
  EXPECT_EQ(rt().room(), "L_Jung_2");
  talk("o_npc_gcap_jungle", {"o_m10_qbutt", "o_end_yes"});
  arrive_in("ending_room", "the ending");
  // Five pages, a tap each, telling what became of the land.
  const struct {
    const char* title;
    const char* text;
  } pages[] = {
      {"The Summoning", "Ealeth the Slaver is dead."},
      {"Miaron the Harbor Town", "Miaron sings your name in its taverns."},
      {"Shimal Town", "You broke the queen's spell instead of her body."},
      {"A Fairy Tale", "the curse you lifted."},
      {nullptr, "Farewell."},
  };
  for (const auto& page : pages) {
    run("wait 12");
    if (page.title) {
      EXPECT_TRUE(drawn_text(page.title)) << page.title;
    }
    EXPECT_TRUE(drawn_text_containing(page.text)) << page.text;
    run("tap 180 300");
  }
  run("wait 12");
  EXPECT_TRUE(rt().exists("o_start_game"));  // the main menu again
}

TEST(StoryStart, TheGameNamesNoMapObjectKindItLacks) {
  testing_support::LogRecorder log;
  eng::Registry registry;
  for (const std::string& problem : game::register_game(registry, SHIMAL_ASSETS_DIR, nullptr))
    ADD_FAILURE() << problem;
  for (const std::string& line : log.lines()) EXPECT_EQ(line.find("not in the game yet"), std::string::npos) << line;
}

TEST_F(Story, ANewGameIsPlayedToTheEndingAlongTheMainRoad) {
  testing_support::LogRecorder log;
  // Magic Strike first; then Dexterity, Might and Hard Strike rank by rank,
  // a kick, body building late.
  plan_ = {9, 3, 1, 3, 9, 5, 1, 3, 6, 9, 5, 1, 3, 5, 3, 1, 1, 9, 5, 4, 4, 4, 9, 5};
  const auto t0 = std::chrono::steady_clock::now();
  try {
    prison();
    spider_threat();
    shimal();
    western_forest();
    fairies_and_wolves();
    necromancer();
    the_cure();
    to_miaron();
    bounties();
    cellar();
    western_miaron_forest();
    vipers();
    lich_tower();
    grayscales();
    to_the_jungle();
    vellios();
    chaos_key();
    ealeth();
    ending();
  } catch (const Stopped&) {
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  // Nothing went wrong quietly: the game logged not a line.
  for (const std::string& line : log.lines()) ADD_FAILURE() << "logged: " << line;
  std::printf("the story: %llu frames, %llu of them in %d fights, %d rests; %.2f s\n",
              static_cast<unsigned long long>(rt().frame_count()), static_cast<unsigned long long>(battle_frames_),
              fights_won_, rests_, seconds);
}

}  // namespace
