// Chests, camps and bodies on the map, the loot room they open, and the way
// back that empties what was taken.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/quest_table.hpp"
#include "game/items/item_catalogue.hpp"
#include "game/map/map_rooms.hpp"
#include "map_sandbox.hpp"
#include "support/own_field.hpp"
#include "support/quest_states.hpp"

namespace {

namespace quest = game::quest;
namespace item = game::item;
using testing_support::holds;
using testing_support::MapSandbox;

class Loot : public MapSandbox {
 protected:
  // A source on tile (c, r) holding the luxury and the item at the given
  // places of its lists.
  eng::Instance& put_source(const std::string& object, int c, int r, size_t lux_pick, size_t item_pick) {
    rt().rng().queue_picks({lux_pick, item_pick}, /*no_other_draws=*/true);
    eng::Instance& s = put(object, c, r);
    EXPECT_EQ(rt().rng().picks_left(), 0u);
    rt().rng().clear_picks();
    return s;
  }
  // A real field of the instance, read as a snapshot reads it.
  static double held(eng::Instance& s, std::string_view name) { return testing_support::own(s, name); }
  void open() {
    centre_tap();
    run("wait 2");
  }
  void back() { run("tapobj o_butt_eq_back\nwait 1"); }
  void take_luxury() { run("tapobj o_loot_slot_lux\nwait 1\ntap 180 150\nwait 1"); }
  void take_item() { run("tapobj o_loot_slot_item\nwait 1\ntapobj o_loot_inv_butt\nwait 1"); }
  bool chest_icon() { return drawn_sprite("spr_emp_48"); }
};

TEST_F(Loot, AChestOpensFromItsFourSidesAndNeverFromADiagonal) {
  sandbox();
  eng::Instance& chest = put_source("o_chest_1", 6, 6, 2, 5);  // 3 luxury and a Dagger
  const int sides[4][2] = {{5, 6}, {7, 6}, {6, 5}, {6, 7}};
  for (auto [c, r] : sides) {
    SCOPED_TRACE(std::to_string(c) + ", " + std::to_string(r));
    stand(c, r);
    EXPECT_TRUE(chest_icon());
    audio().clear_log();
    centre_tap();
    EXPECT_TRUE(played("snd_chest"));
    EXPECT_EQ(g().cyrcle_checking, 0);  // taken, as every object that acts takes it
    EXPECT_FALSE(player()->visible);
    run("wait 1");
    ASSERT_EQ(rt().room(), "Loot_Room");
    EXPECT_EQ(g().roomid, "L_9_cave1");
    EXPECT_EQ(std::vector<double>({g().loot_lux, g().loot_item_1, g().loot_type}), std::vector<double>({3, 1, 1}));
    EXPECT_EQ(g().loot_source_id, chest.id());
    back();
    ASSERT_EQ(rt().room(), "L_9_cave1");
    EXPECT_TRUE(player()->visible);
  }
  const int diagonals[4][2] = {{5, 5}, {7, 5}, {5, 7}, {7, 7}};
  for (auto [c, r] : diagonals) {
    SCOPED_TRACE(std::to_string(c) + ", " + std::to_string(r));
    stand(c, r);
    EXPECT_FALSE(chest_icon());
    centre_tap();
    run("wait 1");
    EXPECT_EQ(rt().room(), "L_9_cave1");
    run("wait 10");
  }
  // It stands in the way while it stands.
  stand(5, 6);
  run("tapobj o_butt_right");
  EXPECT_EQ(player()->x, 5 * 32 + 16);
}

TEST_F(Loot, BodiesAndCampsOpenUnderTheHeroAndTheScreenIsTitledByKind) {
  const struct {
    const char* source;
    bool chest_like;
    const char* title;
  } cases[] = {{"o_chest_2", true, "CHEST"},        {"o_dbody_mq1", true, "CHEST"},
               {"o_loot_dbody_gc", false, "CAMP"},  {"o_camp_velvet", false, "CAMP"},
               {"o_loot_dbody_lux1", false, "DEAD BODY"}, {"o_dbody_misc4", false, "DEAD BODY"}};
  sandbox();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    put_source(c.source, 6, 6, 0, 0);
    stand(6, 7);
    centre_tap();
    run("wait 1");
    EXPECT_EQ(rt().room() == "Loot_Room", c.chest_like);
    if (!c.chest_like) {
      run("wait 10");
      EXPECT_FALSE(drawn_sprite("spr_qmark_icon"));
      stand(6, 6);  // bodies and camps are walked on
      EXPECT_TRUE(drawn_sprite("spr_qmark_icon"));
      EXPECT_FALSE(chest_icon());
      audio().clear_log();
      centre_tap();
      EXPECT_TRUE(played("snd_click_2"));
      run("wait 1");
    }
    ASSERT_EQ(rt().room(), "Loot_Room");
    run("wait 1");
    EXPECT_TRUE(drawn_text(c.title));
    EXPECT_TRUE(drawn_sprite("spr_chest_frame"));
    EXPECT_TRUE(drawn_sprite("spr_eq_frame"));
    EXPECT_TRUE(rt().exists("o_loot_slot_lux"));
    back();
    rt().destroy_all(c.source);
    run("wait 1");
  }
}

TEST_F(Loot, WhatIsLeftStaysInTheSourceAndAnEmptiedOneIsGoneForGood) {
  sandbox();
  eng::Instance& chest = put_source("o_chest_1", 6, 6, 4, 5);  // 5 luxury and a Dagger
  stand(5, 6);
  // Leaving without taking anything changes nothing.
  open();
  back();
  EXPECT_EQ(held(chest, "r_lux"), 5);
  EXPECT_EQ(held(chest, "r_item_1"), item::kDagger);
  // The luxury only.
  open();
  run("wait 1");
  EXPECT_TRUE(rt().exists("o_loot_slot_lux"));
  EXPECT_TRUE(rt().exists("o_loot_slot_item"));
  audio().clear_log();
  run("tapobj o_loot_slot_lux\nwait 1");
  EXPECT_TRUE(played("snd_luxury"));
  EXPECT_EQ(g().luxury, 5);
  EXPECT_TRUE(drawn_text("You earned 5 luxury"));
  run("tap 180 150\nwait 1");
  EXPECT_FALSE(rt().exists("o_loot_slot_lux"));
  EXPECT_TRUE(rt().exists("o_loot_slot_item"));
  back();
  EXPECT_EQ(held(chest, "r_lux"), 0);
  EXPECT_EQ(held(chest, "r_item_1"), item::kDagger);
  EXPECT_EQ(count_all("o_loot_lux_helper") + count_all("o_loot_item_helper"), 0u);  // no helper lingers
  // Away and back, and through a save: still half full.
  run("goto L_1\nwait 1\ngoto L_9_cave1\nwait 1");
  ASSERT_TRUE(rt().save_snapshot("half"));
  ASSERT_TRUE(rt().load_snapshot("half"));
  run("wait 1");
  ASSERT_EQ(count_all("o_chest_1"), 1u);
  EXPECT_EQ(field("o_chest_1", "r_lux"), 0);
  EXPECT_EQ(field("o_chest_1", "r_item_1"), item::kDagger);
  // Opened again it offers the item alone.
  open();
  run("wait 1");
  EXPECT_FALSE(rt().exists("o_loot_slot_lux"));
  EXPECT_EQ(field("o_loot_slot_item", "item"), item::kDagger);
  EXPECT_TRUE(drawn_sprite("spr_dagger_1"));
  take_item();
  EXPECT_EQ(g().inv_slot[0], item::kDagger);
  EXPECT_FALSE(rt().exists("o_loot_slot_item"));
  EXPECT_EQ(g().luxury, 5);
  back();
  run("wait 1");
  EXPECT_EQ(count_all("o_chest_1"), 0u);
  run("goto L_1\nwait 1\ngoto L_9_cave1\nwait 1");
  EXPECT_EQ(count_all("o_chest_1"), 0u);
  ASSERT_TRUE(rt().save_snapshot("empty"));
  ASSERT_TRUE(rt().load_snapshot("empty"));
  run("wait 1");
  EXPECT_EQ(count_all("o_chest_1"), 0u);
  // The tile it stood on is free.
  stand(5, 6);
  run("tapobj o_butt_right");
  EXPECT_EQ(player()->x, 6 * 32 + 16);
}

TEST_F(Loot, BothTakenAtOneVisitEmptyTheSource) {
  sandbox();
  put_source("o_loot_dbody_misc2", 6, 6, 1, 2);  // 6 luxury and a Dragon Ring
  stand(6, 6);
  open();
  take_luxury();
  take_item();
  EXPECT_EQ(g().luxury, 6);
  EXPECT_EQ(g().inv_slot[0], item::kDragonRing);
  back();
  run("wait 1");
  EXPECT_EQ(count_all("o_loot_dbody_misc2"), 0u);
}

// Only the source that was opened loses what was taken, however close another
// one lies.
TEST_F(Loot, OnlyTheOpenedSourceIsEmptied) {
  sandbox();
  eng::Instance& chest = put_source("o_chest_9", 6, 6, 0, 1);         // 4 luxury, a Healing Potion
  eng::Instance& body = put_source("o_loot_dbody_misc1", 6, 7, 2, 2);  // 4 luxury, a Healing Potion
  stand(6, 7);  // on the body, beside the chest
  open();
  ASSERT_EQ(g().loot_source_id, chest.id());  // the first to see the pulse
  take_luxury();
  take_item();
  back();
  run("wait 1");
  EXPECT_EQ(count_all("o_chest_9"), 0u);
  EXPECT_EQ(held(body, "r_lux"), 4);
  EXPECT_EQ(held(body, "r_item_1"), item::kHealingPotion);
  // Then the body, by itself.
  open();
  ASSERT_EQ(g().loot_source_id, body.id());
  take_luxury();
  back();
  EXPECT_EQ(held(body, "r_lux"), 0);
  EXPECT_EQ(held(body, "r_item_1"), item::kHealingPotion);
  EXPECT_EQ(g().luxury, 8);
}

TEST_F(Loot, ATapOnTheFirstFrameBackDoesNotOpenTheSourceAgain) {
  sandbox();
  eng::Instance& chest = put_source("o_chest_1", 6, 6, 4, 3);  // 5 luxury, a Healing Potion
  stand(5, 6);
  open();
  take_luxury();
  // The arrow towards the chest is blocked; it is pressed in the first frame
  // back and released in the next.
  run("tapobj o_butt_eq_back\ntapobj o_butt_right\nwait 12");
  EXPECT_EQ(rt().room(), "L_9_cave1");
  EXPECT_EQ(g().luxury, 5);
  EXPECT_EQ(held(chest, "r_lux"), 0);
  EXPECT_EQ(held(chest, "r_item_1"), item::kHealingPotion);
  EXPECT_EQ(player()->x, 5 * 32 + 16);
}

TEST_F(Loot, TheInnChestOpensAtOnceWhenStolenAndLaterLikeAnyChest) {
  sandbox();
  // Only the inn chest answers the theft's flag.
  g().chest_special = 1;
  put_source("o_chest_3", 2, 2, 0, 0);
  run("wait 2");
  EXPECT_EQ(rt().room(), "L_9_cave1");
  EXPECT_EQ(g().chest_special, 1);
  stand(9, 9);
  audio().clear_log();
  eng::Instance& inn = put("o_chest_inn", 12, 12);
  run("wait 1");
  EXPECT_TRUE(played("snd_chest"));
  EXPECT_EQ(g().chest_special, 0);
  run("wait 1");
  ASSERT_EQ(rt().room(), "Loot_Room");
  EXPECT_EQ(std::vector<double>({g().loot_lux, g().loot_item_1, g().loot_type}), std::vector<double>({15, 102, 4}));
  run("wait 1");
  for (const char* t : {"CHEST", "CAMP", "DEAD BODY"}) EXPECT_FALSE(drawn_text(t)) << t;
  take_luxury();
  EXPECT_EQ(g().luxury, 15);
  back();
  EXPECT_EQ(held(inn, "r_lux"), 0);
  EXPECT_EQ(held(inn, "r_item_1"), item::kVigorPotion);
  EXPECT_TRUE(drawn_sprite("spr_chest_2"));
  stand(12, 13);
  EXPECT_FALSE(chest_icon());  // the inn chest shows no icon
  open();
  ASSERT_EQ(rt().room(), "Loot_Room");
  take_item();
  EXPECT_EQ(g().inv_slot[0], item::kVigorPotion);
  back();
  run("wait 1");
  EXPECT_EQ(count_all("o_chest_inn"), 0u);
}

TEST_F(Loot, TheRatCaveChestLeavesWithItsScrollOnceTheSpiderQuestIsSettled) {
  sandbox();
  put_source("o_chest_ratcave1", 6, 6, 0, 0);
  // Just short of the end of the hunt, at a value the story never writes.
  testing_support::put_unwritten(g(), quest::spiders::kPlace, 1.8);
  run("wait 2");
  EXPECT_EQ(count_all("o_chest_ratcave1"), 1u);
  EXPECT_EQ(field("o_chest_ratcave1", "r_item_1"), item::kRatScroll);
  quest::set(g(), quest::spiders::kQueenKilled);
  run("wait 1");
  EXPECT_EQ(count_all("o_chest_ratcave1"), 0u);
}

TEST_F(Loot, TakingTheVelvetMushroomSettlesTheMushroomQuestWhateverItsState) {
  sandbox();
  run("wait 61");  // the opening's notice is gone
  put_source("o_camp_velvet", 6, 6, 0, 0);
  stand(6, 6);
  open();
  take_item();
  EXPECT_EQ(g().inv_slot[0], item::kVelvetMushroom);
  EXPECT_TRUE(holds(g(), quest::mushroom::kFound));
  EXPECT_TRUE(holds(g(), quest::restoring_past::kBringingPayment));
  EXPECT_EQ(g().quest_helper, 1);
  EXPECT_EQ(count_all("o_quest_updated"), 0u);  // waits for the map
  back();
  run("wait 1");
  EXPECT_EQ(count_all("o_quest_updated"), 1u);
  EXPECT_EQ(g().quest_helper, 0);
}

TEST_F(Loot, ATakeIntoAFullInventoryExplainsAndTheItemWaitsForARecycledPlace) {
  sandbox();
  put_source("o_chest_2", 6, 6, 0, 0);  // 1 luxury, Leather Stripes
  // Fourteen carried: the fifteenth place takes it without a word.
  g().inv_slot = {item::kDagger,        item::kLeatherStripes, item::kSharpeningStone, item::kRingOfProtection,
                  item::kCrystalWand,   item::kSpiderRing,     item::kSpikes,           item::kAmuletOfTheRat,
                  item::kBlade,         item::kIronPad,        item::kFairyWand,        item::kWizardCloak,
                  item::kDwarvenRune,   0,                     item::kUnicornsRing};
  stand(5, 6);
  open();
  take_item();
  EXPECT_EQ(g().inv_slot[13], item::kLeatherStripes);
  EXPECT_FALSE(rt().exists("o_inv_full_msg"));
  back();
  rt().destroy_all("o_chest_2");
  // Fifteen: the notice, nothing moves, the item stays in its slot and source.
  eng::Instance& chest = put_source("o_chest_2", 6, 6, 0, 4);  // a Dagger
  open();
  run("tapobj o_loot_slot_item\nwait 1");
  const auto before = g().inv_slot;
  run("tapobj o_loot_inv_butt\nwait 1");
  ASSERT_TRUE(rt().exists("o_inv_full_msg"));
  EXPECT_TRUE(drawn_text("Inventory is full!"));
  run("tap 180 150\nwait 1");
  EXPECT_EQ(g().inv_slot, before);
  EXPECT_EQ(count_all("o_loot_item_draw") + count_all("o_loot_inv_butt") + count_all("o_back_loot_butt"), 0u);
  EXPECT_TRUE(rt().exists("o_loot_slot_item"));
  EXPECT_EQ(g().loot_item_helper, 0);
  // The grid works here as in the equipment room: recycle, then take.
  run("tapobj o_inv_slot_4\nwait 2\ntapobj o_rec_inv_butt\nwait 3\ntapobj o_rec_yes\nwait 2");
  EXPECT_EQ(g().inv_slot[4], 0);
  EXPECT_EQ(g().luxury, 3);
  take_item();
  EXPECT_EQ(g().inv_slot[4], item::kDagger);
  back();
  EXPECT_EQ(held(chest, "r_item_1"), 0);
  EXPECT_EQ(held(chest, "r_lux"), 1);
}

TEST_F(Loot, ARollGivesOnlyTheListedValuesEachListedOneInTime) {
  sandbox();
  const struct {
    const char* source;
    std::set<double> lux, items;
  } cases[] = {{"o_chest_5", {1, 2, 3, 4, 5}, {0, 1, 4, 3, 5, 2, 101}},
               {"o_loot_dbody_misc2", {5, 6, 7}, {0, 102, 22, 19}},
               {"o_sq1_camp", {8}, {200}},
               {"o_chest_r16", {6, 8, 10}, {24, 25, 26, 152}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    std::set<double> lux, items;
    for (int i = 0; i < 300; ++i) {
      eng::Instance& s = put(c.source, 3, 3);
      lux.insert(held(s, "r_lux"));
      items.insert(held(s, "r_item_1"));
      rt().destroy(s);
    }
    EXPECT_EQ(lux, c.lux);
    EXPECT_EQ(items, c.items);
  }
}

}  // namespace

namespace {

using testing_support::GameTest;

class PlacedLoot : public GameTest {};

// Every source the maps hold shows its icon to a hero in reach, on a tile he
// can stand on, and opens the loot room with its title.
TEST_F(PlacedLoot, EverySourceOnTheMapsOpensFromWhereTheHeroCanStand) {
  new_game();
  int chests = 0, bodies = 0;
  for (const std::string& room : game::map_room_names()) {
    SCOPED_TRACE(room);
    run("goto " + room + "\nwait 1");
    std::vector<std::pair<std::string, eng::InstId>> sources;
    for (const auto& up : rt().instances())
      if (!up->destroyed() && (up->is("o_chest_parent") || up->is("o_dbody_par")))
        sources.emplace_back(up->object_name(), up->id());
    for (const auto& [name, id] : sources) {
      SCOPED_TRACE(name);
      eng::Instance* s = rt().get(id);
      ASSERT_NE(s, nullptr);
      const bool chest = s->is("o_chest_parent");
      // Chests from a free tile beside them, bodies and camps underfoot.
      std::vector<std::pair<double, double>> tiles;
      if (chest) {
        for (auto [dx, dy] : {std::pair{-32, 0}, {32, 0}, {0, -32}, {0, 32}})
          if (!rt().at_point("o_b_parent", s->x + dx + 16, s->y + dy + 16)) tiles.emplace_back(s->x + dx, s->y + dy);
      } else {
        tiles.emplace_back(s->x, s->y);
      }
      ASSERT_FALSE(tiles.empty());
      player()->x = tiles[0].first + 16;
      player()->y = tiles[0].second + 16;
      run("wait 2");
      EXPECT_TRUE(drawn_sprite(chest ? "spr_emp_48" : "spr_qmark_icon"));
      centre_tap();
      run("wait 1");
      ASSERT_EQ(rt().room(), "Loot_Room");
      EXPECT_EQ(g().loot_source_id, id);
      run("wait 1");
      EXPECT_TRUE(drawn_text(g().loot_type == 1 ? "CHEST" : g().loot_type == 2 ? "CAMP" : "DEAD BODY"));
      run("tapobj o_butt_eq_back\nwait 1\nwait 10");
      ASSERT_EQ(rt().room(), room);
      (chest ? chests : bodies) += 1;
    }
  }
  EXPECT_EQ(chests, 22);
  EXPECT_EQ(bodies, 18);
}

}  // namespace
