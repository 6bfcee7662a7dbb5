// The item catalogue, the equipment room and its item windows, played through
// the driver as a player taps them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/items/item_catalogue.hpp"
#include "game/items/item_notices.hpp"
#include "support/game_session.hpp"

namespace {

using testing_support::GameTest;
namespace item = game::item;

// --- the catalogue -----------------------------------------------------------------------------

TEST(ItemCatalogue, KindsTwinsPricesAndRecyclingFollowTheirRules) {
  const auto rows = game::item_catalogue();
  ASSERT_EQ(rows.size(), 46u);
  std::set<int> codes;
  int priced = 0, recyclable = 0;
  for (const game::ItemRow& r : rows) {
    SCOPED_TRACE(r.code);
    // insert().second is false for a code already in the set, so this line catches duplicates.
    EXPECT_TRUE(codes.insert(r.code).second);
    // Compares addresses: the lookup must return the catalogue's own row and not a copy, so the
    // loop has to bind r by reference.
    EXPECT_EQ(game::find_item(r.code), &r);
    // The code alone decides the kind: below 100 equipment, 100 to 149 potions, 150 to 199
    // consumables, and quest items from 200 up.
    const game::ItemKind by_threshold = r.code < 100   ? game::ItemKind::Equipment
                                        : r.code < 150 ? game::ItemKind::Potion
                                        : r.code < 200 ? game::ItemKind::Consumable
                                                       : game::ItemKind::Quest;
    EXPECT_EQ(r.kind, by_threshold);
    const bool bonus = r.bonus.att || r.bonus.def || r.bonus.mag || r.bonus.hp;
    // The rule runs both ways: each piece of equipment has at least one bonus, and no other kind
    // has any.
    EXPECT_EQ(bonus, r.kind == game::ItemKind::Equipment);
    priced += r.price > 0;
    recyclable += r.recycle > 0;
    EXPECT_EQ(r.recycle > 0, r.kind != game::ItemKind::Quest);
    // Recycling must pay less than buying costs, or trading would make luxury out of nothing. Rows
    // without a price are left out, as 0 can't exceed what they recycle for.
    if (r.price > 0) {
      EXPECT_LT(r.recycle, r.price);
    }
    // One item goes by a shorter name when it is recycled; the rest use their own.
    EXPECT_EQ(std::string(game::recycle_name(r)), r.code == item::kSharpeningStone ? "Sharpen Stone" : r.name);
  }
  EXPECT_EQ(priced, 28);
  // The 8 rows missing from the 46 are the quest items, the kind that can't be recycled.
  EXPECT_EQ(recyclable, 38);
  const std::pair<int, int> twins[] = {{item::kVigorPotionTwin, item::kVigorPotion},
                                       {item::kScrollOfGuardianTwin, item::kScrollOfGuardian},
                                       {item::kFlashPowderTwin, item::kFlashPowder}};
  // A twin is a second code for the same item at a higher price. Name, icon, text, kind and
  // recycling value must match, since the belt shows a twin as its base and gives the base back.
  for (auto [twin, base] : twins) {
    SCOPED_TRACE(twin);
    const game::ItemRow &t = *game::find_item(twin), &b = *game::find_item(base);
    EXPECT_EQ(game::twin_base(twin), base);
    EXPECT_STREQ(t.name, b.name);
    EXPECT_STREQ(t.icon, b.icon);
    EXPECT_STREQ(t.text, b.text);
    EXPECT_EQ(t.kind, b.kind);
    EXPECT_EQ(t.recycle, b.recycle);
    EXPECT_GT(t.price, b.price);
  }
  // Zero, a negative, gaps between the codes and a fraction all find nothing, so callers have to
  // be ready for nullptr.
  for (double unknown : {0.0, -1.0, 30.0, 100.0, 104.0, 149.0, 156.0, 199.0, 208.0, 1.5})
    EXPECT_EQ(game::find_item(unknown), nullptr) << unknown;
  // Code 0 still has an icon, that of an empty slot, although it has no row; an unknown code has
  // neither.
  EXPECT_STREQ(game::item_icon(0), "spr_empty_slot");
  EXPECT_EQ(game::item_icon(30), nullptr);
}

TEST(ItemCatalogue, BonusesComeAndGoWithThePieceAndNeverTouchCurrentHitPoints) {
  game::GameState g;
  // The new game's values are the baseline: attack 5, defence 0, magic 1 and 50 of 50 hit points.
  game::scr_global_varbs(g);
  // The ring adds 1, 1, 2 and 6: 5 + 1 = 6, 0 + 1 = 1, 1 + 2 = 3 and 50 + 6 = 56. Current hit
  // points stay at 50.
  game::scr_eq_item_stats(g, item::kDragonRing);
  EXPECT_EQ(std::vector<double>({g.main_att, g.main_def, g.main_mag, g.max_hp, g.cur_hp}),
            std::vector<double>({6, 1, 3, 56, 50}));
  g.cur_hp = 56;
  // Taking the ring off lowers the maximum to 50 but leaves the current 56 above it; the function
  // does not clamp.
  game::scr_uneq_item_stats(g, item::kDragonRing);
  EXPECT_EQ(std::vector<double>({g.main_att, g.main_def, g.main_mag, g.max_hp, g.cur_hp}),
            std::vector<double>({5, 0, 1, 50, 56}));
  // No item, a potion, a consumable, a quest item and an unknown code: all are accepted and change
  // nothing, so callers may pass any slot's content without testing it first.
  for (double other : {0.0, 101.0, 151.0, 205.0, 30.0}) game::scr_eq_item_stats(g, other);
  EXPECT_EQ(std::vector<double>({g.main_att, g.main_def, g.main_mag, g.max_hp}), std::vector<double>({5, 0, 1, 50}));
}

// --- the equipment room ------------------------------------------------------------------------

std::array<double, 15> inv(std::initializer_list<double> v) {
  // The braces set all places to 0, which means empty, and the list then fills the first ones. A
  // list of more than 15 values would be copied past the end. The same holds for the two helpers
  // below with 6 and 4 places.
  std::array<double, 15> a{};
  std::copy(v.begin(), v.end(), a.begin());
  return a;
}
std::array<double, 6> worn(std::initializer_list<double> v) {
  std::array<double, 6> a{};
  std::copy(v.begin(), v.end(), a.begin());
  return a;
}
std::array<double, 4> belt(std::initializer_list<double> v) {
  std::array<double, 4> a{};
  std::copy(v.begin(), v.end(), a.begin());
  return a;
}
// Fifteen pieces for fifteen places, so there is no 0 left for anything to land in.
const std::array<double, 15> kFullInventory =
    inv({item::kDagger, item::kLeatherStripes, item::kSharpeningStone, item::kRingOfProtection, item::kCrystalWand,
         item::kSpiderRing, item::kSpikes, item::kAmuletOfTheRat, item::kBlade, item::kIronPad, item::kFairyWand,
         item::kWizardCloak, item::kDwarvenRune, item::kUnicornsRing, item::kGlowingSkull});
// All six places taken. Together these pieces turn 5, 0, 1 and 50 into 8, 3, 3 and 52, the figures
// that the refused Equip expects to find unchanged.
const std::array<double, 6> kSixWorn = worn({item::kDagger, item::kLeatherStripes, item::kSharpeningStone,
                                             item::kRingOfProtection, item::kCrystalWand, item::kSpiderRing});
const std::array<double, 4> kFullBelt =
    belt({item::kScrollOfProtection, item::kScrollOfGuardian, item::kFlashPowder, item::kSmokePowder});

// The tests write the three arrays straight into the game state, enter the room, and then tap as a
// player would. A window puts the slots to sleep while it is open, so exists() is false for them
// until it closes.
class EquipRoom : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    new_game();
  }
  // The arrays as given, the worn bonuses in the attributes, and the room
  // entered from the map.
  void enter(const std::array<double, 15>& i, const std::array<double, 6>& e = {},
             const std::array<double, 4>& b = {}) {
    g().inv_slot = i;
    g().eq_slot = e;
    g().belt_slot = b;
    // Writing eq_slot does not touch the attributes, so the bonuses are added here by hand. The
    // attributes must be at their new-game values beforehand, or earlier bonuses would count
    // twice; afresh() sees to that between cases.
    for (double code : e) game::scr_eq_item_stats(g(), code);
    run("tapobj o_butt_equip\nwait 1\nexpect room == Equip_Room");
  }
  // A tap, and the frames its window, question or change takes.
  void tap(const std::string& object) { run("tapobj " + object + "\nwait 2"); }
  // Names the window buttons that are present and awake. An empty set therefore means that no item
  // window can be used: none is open, or the one that is sleeps. The Yes and No of the recycle
  // question are not in the list.
  std::set<std::string> buttons() {
    std::set<std::string> out;
    for (const char* b : {"o_eq_inv_butt", "o_rec_inv_butt", "o_back_inv_butt", "o_eq_cons_butt",
                          "o_rec_cons_butt_inv", "o_use_cons_butt_inv", "o_uneq_eq_butt", "o_rec_eq_butt",
                          "o_back_eq_butt", "o_uneq_cons_butt", "o_rec_cons_butt_eq", "o_use_cons_butt_eq"})
      if (rt().exists(b)) out.insert(b);
    return out;
  }
  // Back on the map with the new-game values, as if nothing had happened.
  void afresh() {
    // A case may end with its window still open and the slots asleep beneath it, so everything is
    // woken before the room is left.
    rt().activate_all();
    run("goto L_1\nwait 1");
    player()->visible = true;
    // Puts attributes and luxury back, so that one case's pay and bonuses do not reach the next.
    game::scr_global_varbs(g());
  }
  // True for the Recycle buttons of the windows, which open a question. The question's own
  // buttons, such as o_rec_yes, start the same way but lack "butt".
  static bool asks(const std::string& b) { return b.rfind("o_rec_", 0) == 0 && b.find("butt") != std::string::npos; }
  // The order must match attributes_after in the table of actions.
  std::vector<double> attributes() { return {g().main_att, g().main_def, g().main_mag, g().max_hp, g().cur_hp}; }
  void close_window() {
    // Inventory windows and those of worn or belt items have different Back buttons; whichever is
    // there gets the tap, and with no window open nothing happens.
    for (const char* back : {"o_back_inv_butt", "o_back_eq_butt"})
      if (rt().exists(back)) tap(back);
  }
};

TEST_F(EquipRoom, TheStatsPanelShowsTheHeroAndTheChosenProfileLiterally) {
  // In other texts a # breaks the line. A player's name may contain one, so the name has to be
  // drawn literally, as the flag checked below confirms.
  g().profile_1 = "Ann#Lee";
  g().profile_2 = "Bob";
  g().level = 3;
  g().luxury = 12;
  enter({});
  for (const char* t : {"Ann#Lee", "Level 3", "Hit Points : 50 / 50", "Attack : 5", "Defence : 0", "Magic : 1",
                        "Luxury : 12"})
    EXPECT_TRUE(drawn_text(t)) << t;
  EXPECT_TRUE(drawn_sprite("spr_eq_frame"));
  EXPECT_TRUE(drawn_sprite("spr_player_frame"));
  bool literal = false;
  // drawn_text() does not tell how a text was drawn, so the draw commands are searched for the
  // flag itself.
  for (const auto& c : rt().draw_list().cmds)
    if (c.kind == eng::DrawCmd::Kind::Text && rt().draw_list().texts[c.text] == "Ann#Lee") literal = c.literal;
  EXPECT_TRUE(literal);
  g().profile_chosen = 2;
  run("wait 1");
  EXPECT_TRUE(drawn_text("Bob"));
  // With no profile chosen the name is left out and the rest of the panel stays.
  g().profile_chosen = 0;
  run("wait 1");
  EXPECT_FALSE(drawn_text("Bob") || drawn_text("Ann#Lee"));
  EXPECT_TRUE(drawn_text("Level 3"));
}

TEST_F(EquipRoom, TheSlotsShowTheArraysAtTheirGridPlacesAndTheBeltShowsTwinsAsTheirBase) {
  enter(inv({0, 0, 0, item::kRatKey, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, item::kDagger}), worn({0, item::kDragonRing}),
        belt({0, 0, 0, item::kVigorPotionTwin}));
  // Inventory places run three to a row, 56 apart, from (184, 64). Place 14 is column 2 of row 4:
  // 184 + 2 * 56 = 296 and 64 + 4 * 56 = 288. Worn places run two to a row, so place 4 is column 0
  // of row 2, at (32, 176). The belt has two rows of two, 40 apart in height.
  const struct {
    const char* slot;
    double x, y, item;
    const char* icon;
  } cases[] = {{"o_inv_slot_0", 184, 64, item::kNone, "spr_empty_slot"},
               {"o_inv_slot_3", 184, 120, item::kRatKey, "spr_qitem_rkey"},
               {"o_inv_slot_14", 296, 288, item::kDagger, "spr_dagger_1"},
               {"o_eq_slot1", 88, 64, item::kDragonRing, "spr_drag_ring"},
               {"o_eq_slot4", 32, 176, item::kNone, "spr_empty_slot"},
               {"o_belt_slot_3", 88, 288, item::kVigorPotion, "spr_vigor_pot"},
               {"o_belt_slot_0", 32, 248, item::kNone, "spr_empty_slot"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    eng::Instance* s = any(c.slot);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->x, c.x);
    EXPECT_EQ(s->y, c.y);
    EXPECT_EQ(drv().value(std::string("object.") + c.slot + ".item"), c.item);
    EXPECT_EQ(rt().assets().sprite_info(s->sprite).name, c.icon);
  }
  // The slot shows the base, while the array keeps the twin that was bought.
  EXPECT_EQ(g().belt_slot[3], item::kVigorPotionTwin);
  // An empty slot opens nothing and says nothing.
  audio().clear_log();
  tap("o_inv_slot_0");
  tap("o_eq_slot4");
  tap("o_belt_slot_0");
  EXPECT_TRUE(buttons().empty());
  EXPECT_EQ(audio().log().size(), 0u);
}

// Each code opens the window of its kind and place with the buttons that fit.
TEST_F(EquipRoom, EveryCodeOpensItsWindowWithTheButtonsOfItsKind) {
  enter({});
  const std::set<std::string> equip = {"o_eq_inv_butt", "o_rec_inv_butt", "o_back_inv_butt"};
  const std::set<std::string> potion = {"o_eq_cons_butt", "o_rec_cons_butt_inv", "o_use_cons_butt_inv",
                                        "o_back_inv_butt"};
  const std::set<std::string> consumable = {"o_eq_cons_butt", "o_rec_cons_butt_inv", "o_back_inv_butt"};
  const std::set<std::string> quest = {"o_back_inv_butt"};
  for (const game::ItemRow& r : game::item_catalogue()) {
    SCOPED_TRACE(r.code);
    // The array is changed behind the room's back, so the room is left and entered again for the
    // slots to take the new code.
    g().inv_slot[0] = r.code;
    run("tapobj o_butt_eq_back\nwait 1\ntapobj o_butt_equip\nwait 1");
    audio().clear_log();
    tap("o_inv_slot_0");
    EXPECT_TRUE(played("snd_click_2"));
    EXPECT_TRUE(rt().exists(r.code < 100 ? "o_inv_item_draw" : "o_inv_cons_draw"));
    // The same thresholds as in the catalogue, now choosing buttons: a potion has USE on top of
    // what a consumable has, and a quest item can do no more than go back.
    EXPECT_EQ(buttons(), r.code < 100 ? equip : r.code < 150 ? potion : r.code < 200 ? consumable : quest);
    EXPECT_FALSE(rt().exists("o_inv_slot_1"));  // the grid sleeps under the window
    EXPECT_TRUE(drawn_text(r.text));
    EXPECT_TRUE(drawn_text("Level 0"));  // the stats panel stays
    if (r.kind == game::ItemKind::Quest) {
      EXPECT_TRUE(drawn_text(std::string(r.name) + "#(Quest Item)"));
    } else {
      EXPECT_TRUE(drawn_text(r.name));
    }
    // The card writes a bonus of 0 as "-" and others as "+ n". The stats panel writes a bare
    // number, as in "Attack : 5", so it can't be mistaken for the card's line.
    EXPECT_EQ(drawn_text("Attack : -") || drawn_text("Attack : + " + std::to_string(int(r.bonus.att))),
              r.kind == game::ItemKind::Equipment);
    close_window();
    EXPECT_TRUE(buttons().empty());
    ASSERT_TRUE(rt().exists("o_inv_slot_1"));
  }
  // Worn pieces open on the press, belt items on the release.
  for (const game::ItemRow& r : game::item_catalogue()) {
    if (r.kind == game::ItemKind::Quest) continue;
    SCOPED_TRACE(r.code);
    g().inv_slot[0] = 0;
    // The item goes to the one place that takes its kind, and the other place is emptied so that
    // nothing from the round before remains. Quest items are skipped, having neither place.
    g().eq_slot[0] = r.kind == game::ItemKind::Equipment ? r.code : 0;
    g().belt_slot[0] = r.kind == game::ItemKind::Equipment ? 0 : r.code;
    run("tapobj o_butt_eq_back\nwait 1\ntapobj o_butt_equip\nwait 1");
    if (r.kind == game::ItemKind::Equipment) {
      tap("o_eq_slot0");
      EXPECT_EQ(buttons(), std::set<std::string>({"o_uneq_eq_butt", "o_rec_eq_butt", "o_back_eq_butt"}));
    } else {
      tap("o_belt_slot_0");
      // The window works with the base code even when the belt holds the twin.
      EXPECT_EQ(drv().value("object.o_eq_cons_draw.item"), game::twin_base(r.code));
      std::set<std::string> want = {"o_uneq_cons_butt", "o_rec_cons_butt_eq", "o_back_eq_butt"};
      if (r.code < 150) want.insert("o_use_cons_butt_eq");
      EXPECT_EQ(buttons(), want);
    }
    EXPECT_TRUE(drawn_text(r.name));
    close_window();
  }
}

TEST_F(EquipRoom, TheDaggersCardShowsItsFourStatLines) {
  // The Dagger gives 1 attack and nothing else, so one line shows a number and the other three a
  // dash.
  enter(inv({item::kDagger}));
  tap("o_inv_slot_0");
  for (const char* t : {"Dagger", "Attack : + 1", "Defence : -", "Magic : -", "Hit Points : -", "Equip", "Recycle",
                        "Back"})
    EXPECT_TRUE(drawn_text(t)) << t;
}

// One row holds the state before, the slot that opens the window, the taps made in it, and the
// complete state after. Listing all of it, even where nothing changes, is what catches side
// effects.
struct ActionCase {
  const char* what;
  std::array<double, 15> inv;
  std::array<double, 6> eq;
  std::array<double, 4> belt;
  double cur_hp;
  // The index of the heal to be drawn, counted from 0. A Healing Potion gives 10 to 15, so pick 2
  // heals 12 and 20 becomes 32. A Vigor Potion starts at 18, so pick 0 turns 10 into 28.
  std::vector<size_t> picks;  // of the heal
  const char* slot;
  // Tapped in this order. A recycling row has two entries, the window's button and then the answer
  // to the question.
  std::vector<const char*> taps;
  std::array<double, 15> inv_after;
  std::array<double, 6> eq_after;
  std::array<double, 4> belt_after;
  std::vector<double> attributes_after;  // attack, defence, magic, max and current hit points
  double luxury_after;
  const char* still_open;  // the window that stays, or nullptr
};

// Each action has a row where it succeeds, and several have one where it is refused, because the
// belt or the worn places are full, for example. Refused rows repeat their starting arrays and
// name the window that stays open.
const ActionCase kActions[] = {
    {"Equip wears the piece in the lowest free place", inv({0, 0, 0, item::kDagger}),
     worn({item::kCrystalWand, 0, item::kSpikes}), {}, 50, {}, "o_inv_slot_3", {"o_eq_inv_butt"}, inv({}),
     worn({item::kCrystalWand, item::kDagger, item::kSpikes}), {}, {7, 1, 2, 50, 50}, 0, nullptr},
    {"Equip with six worn does nothing", inv({item::kBlade}), kSixWorn, {}, 50, {}, "o_inv_slot_0",
     {"o_eq_inv_butt"}, inv({item::kBlade}), kSixWorn, {}, {8, 3, 3, 52, 50}, 0, "o_inv_item_draw"},
    {"The Dragon Ring at full health raises the maximum only", inv({item::kDragonRing}), {}, {}, 50, {},
     "o_inv_slot_0", {"o_eq_inv_butt"}, inv({}), worn({item::kDragonRing}), {}, {6, 1, 3, 56, 50}, 0, nullptr},
    {"Unequip lands in the lowest gap", inv({item::kDagger, item::kLeatherStripes, 0, item::kRingOfProtection}),
     worn({0, item::kDragonRing}), {}, 50, {}, "o_eq_slot1", {"o_uneq_eq_butt"},
     inv({item::kDagger, item::kLeatherStripes, item::kDragonRing, item::kRingOfProtection}), {}, {}, {5, 0, 1, 50, 50},
     0, nullptr},
    {"Unequip after a heal to 56 leaves 56 of 50", inv({}), worn({item::kDragonRing}), {}, 56, {}, "o_eq_slot0",
     {"o_uneq_eq_butt"}, inv({item::kDragonRing}), {}, {}, {5, 0, 1, 50, 56}, 0, nullptr},
    {"Belt Equip fills the lowest free belt place", inv({0, item::kHealingPotion}), {},
     belt({item::kScrollOfProtection, 0, item::kFlashPowder}), 50, {}, "o_inv_slot_1", {"o_eq_cons_butt"}, inv({}),
     {}, belt({item::kScrollOfProtection, item::kHealingPotion, item::kFlashPowder}), {5, 0, 1, 50, 50}, 0, nullptr},
    {"Belt Equip keeps the code bought", inv({item::kFlashPowderTwin}), {}, {}, 50, {}, "o_inv_slot_0",
     {"o_eq_cons_butt"}, inv({}), {}, belt({item::kFlashPowderTwin}), {5, 0, 1, 50, 50}, 0, nullptr},
    {"Belt Equip with four on the belt does nothing", inv({item::kHealingPotion}), {}, kFullBelt, 50,
     {}, "o_inv_slot_0", {"o_eq_cons_butt"}, inv({item::kHealingPotion}), {}, kFullBelt,
     {5, 0, 1, 50, 50}, 0, "o_inv_cons_draw"},
    {"A belt twin comes back as its base", inv({}), {}, belt({0, item::kVigorPotionTwin}), 50, {}, "o_belt_slot_1",
     {"o_uneq_cons_butt"}, inv({item::kVigorPotion}), {}, {}, {5, 0, 1, 50, 50}, 0, nullptr},
    {"So do the dearer scroll and powder", inv({item::kDagger}), {},
     belt({item::kScrollOfGuardianTwin, item::kFlashPowderTwin}), 50, {}, "o_belt_slot_0", {"o_uneq_cons_butt"},
     inv({item::kDagger, item::kScrollOfGuardian}), {}, belt({0, item::kFlashPowderTwin}), {5, 0, 1, 50, 50}, 0,
     nullptr},
    {"Belt Unequip with a full inventory does nothing and says nothing", kFullInventory, {},
     belt({item::kSmokePowder}), 50, {}, "o_belt_slot_0", {"o_uneq_cons_butt"}, kFullInventory, {},
     belt({item::kSmokePowder}), {5, 0, 1, 50, 50}, 0, "o_eq_cons_draw"},
    {"USE heals one of 10 to 15", inv({item::kHealingPotion}), {}, {}, 20, {2}, "o_inv_slot_0",
     {"o_use_cons_butt_inv"}, inv({}), {}, {}, {5, 0, 1, 50, 32}, 0, nullptr},
    {"USE of a twin heals as a Vigor Potion and clamps", inv({0, item::kVigorPotionTwin}), {}, {}, 45, {4},
     "o_inv_slot_1", {"o_use_cons_butt_inv"}, inv({}), {}, {}, {5, 0, 1, 50, 50}, 0, nullptr},
    {"USE at full health spends the potion", inv({item::kHealingPotion}), {}, {}, 50, {0}, "o_inv_slot_0",
     {"o_use_cons_butt_inv"}, inv({}), {}, {}, {5, 0, 1, 50, 50}, 0, nullptr},
    {"USE from the belt", inv({}), {}, belt({0, 0, item::kVigorPotionTwin}), 10, {0}, "o_belt_slot_2",
     {"o_use_cons_butt_eq"}, inv({}), {}, {}, {5, 0, 1, 50, 28}, 0, nullptr},
    {"Back leaves everything as it was", inv({item::kDagger}), {}, {}, 50, {}, "o_inv_slot_0", {"o_back_inv_butt"},
     inv({item::kDagger}), {}, {}, {5, 0, 1, 50, 50}, 0, nullptr},
    {"Recycle from the inventory pays and changes no attribute", inv({0, item::kDragonRing}), {}, {}, 50, {},
     "o_inv_slot_1", {"o_rec_inv_butt", "o_rec_yes"}, inv({}), {}, {}, {5, 0, 1, 50, 50}, 16, nullptr},
    {"Recycle of a worn piece pays and takes its bonuses", inv({}), worn({0, 0, item::kDragonRing}), {}, 50, {},
     "o_eq_slot2", {"o_rec_eq_butt", "o_rec_yes_2"}, inv({}), {}, {}, {5, 0, 1, 50, 50}, 16, nullptr},
    {"Recycle of a consumable", inv({item::kSmokePowder}), {}, {}, 50, {}, "o_inv_slot_0",
     {"o_rec_cons_butt_inv", "o_rec_yes_3"}, inv({}), {}, {}, {5, 0, 1, 50, 50}, 1, nullptr},
    {"Recycle of a belt twin pays as its base", inv({}), {}, belt({item::kVigorPotionTwin}), 50, {}, "o_belt_slot_0",
     {"o_rec_cons_butt_eq", "o_rec_yes_4"}, inv({}), {}, {}, {5, 0, 1, 50, 50}, 2, nullptr},
    {"Recycle's Back returns to the window", inv({item::kSharpeningStone}), {}, {}, 50, {}, "o_inv_slot_0",
     {"o_rec_inv_butt", "o_rec_no"}, inv({item::kSharpeningStone}), {}, {}, {5, 0, 1, 50, 50}, 0,
     "o_inv_item_draw"},
};

TEST_F(EquipRoom, EachActionChangesWhatItSaysAndNothingElse) {
  for (const ActionCase& c : kActions) {
    SCOPED_TRACE(c.what);
    afresh();
    // Set before the room is entered. Adding the bonuses leaves current hit points alone, so a row
    // can start at 56 with the ring worn.
    g().cur_hp = c.cur_hp;
    enter(c.inv, c.eq, c.belt);
    tap(c.slot);
    // Drops the click that opened the window, so the log holds the sounds of the action alone.
    audio().clear_log();
    // Fixes the heal in advance; without this the potion rows would end on a random number of hit
    // points.
    if (!c.picks.empty()) rt().rng().queue_picks({c.picks[0]}, /*no_other_draws=*/true);
    for (const char* b : c.taps) {
      tap(b);
      // Two frames from tap() and five more here pass the slowest question's delay. An answer
      // tapped earlier would be ignored.
      if (asks(b)) run("wait 5");  // the question opens, its buttons arm
    }
    EXPECT_EQ(g().inv_slot, c.inv_after);
    EXPECT_EQ(g().eq_slot, c.eq_after);
    EXPECT_EQ(g().belt_slot, c.belt_after);
    EXPECT_EQ(attributes(), c.attributes_after);
    EXPECT_EQ(g().luxury, c.luxury_after);
    // None may be left over: a queued pick that remains means the potion never drew its heal.
    EXPECT_EQ(rt().rng().picks_left(), 0u);
    rt().rng().clear_picks();
    if (c.still_open) {
      EXPECT_TRUE(rt().exists(c.still_open));
      EXPECT_FALSE(buttons().empty());
      // A refused action leaves its window in place without a notice. The full-inventory notice
      // belongs to taking off a worn piece.
      EXPECT_FALSE(rt().exists("o_inv_full_msg"));
    } else {
      // Everything awake again, the slots showing the arrays.
      EXPECT_TRUE(buttons().empty());
      EXPECT_TRUE(rt().exists("o_butt_eq_back"));
      for (int i = 0; i < 15; ++i)
        EXPECT_EQ(drv().value("object.o_inv_slot_" + std::to_string(i) + ".item"), c.inv_after[i]);
      for (int i = 0; i < 6; ++i)
        EXPECT_EQ(drv().value("object.o_eq_slot" + std::to_string(i) + ".item"), c.eq_after[i]);
      // The belt slots show the base of a twin, so the expected code goes through twin_base(); the
      // other slots are compared as they are.
      for (int i = 0; i < 4; ++i)
        EXPECT_EQ(drv().value("object.o_belt_slot_" + std::to_string(i) + ".item"), game::twin_base(c.belt_after[i]));
    }
    // A tap that does nothing is silent; USE only gulps.
    const bool use = std::string(c.taps[0]).find("_use_") != std::string::npos;
    // A window that stays open after a single tap means a refused action, which makes no sound.
    // The row that goes back from the recycle question also keeps its window but has two taps, and
    // those do click.
    if (c.still_open && c.taps.size() == 1) EXPECT_TRUE(audio().log().empty());
    else EXPECT_EQ(played("snd_click_2"), !use);
    EXPECT_EQ(played("snd_pot_use"), use);
  }
}

TEST_F(EquipRoom, UnequipWithAFullInventoryExplainsAndKeepsThePieceWorn) {
  enter(kFullInventory, worn({item::kDragonRing}));
  tap("o_eq_slot0");
  // Taken with the window already open, so that the comparison covers the refusal and the closing
  // of its notice and nothing earlier.
  const nlohmann::json before = drv().dump()["globals"];
  tap("o_uneq_eq_butt");
  ASSERT_TRUE(rt().exists("o_inv_full_msg"));
  EXPECT_TRUE(drawn_text("Inventory is full!"));
  EXPECT_TRUE(drawn_sprite("spr_msg_fr"));
  EXPECT_FALSE(rt().exists("o_uneq_eq_butt"));  // asleep under the notice
  run("tap 30 600\nwait 1");
  EXPECT_FALSE(rt().exists("o_inv_full_msg"));
  // The tap closes the piece's window together with the notice. Counts are used because exists()
  // would also be false for buttons that are merely asleep.
  EXPECT_EQ(count_all("o_eq_item_draw") + count_all("o_uneq_eq_butt") + count_all("o_rec_eq_butt") +
                count_all("o_back_eq_butt"),
            0u);
  EXPECT_EQ(drv().dump()["globals"], before);  // the notice changed nothing
  EXPECT_EQ(g().eq_slot[0], item::kDragonRing);
  EXPECT_EQ(g().max_hp, 56);
  EXPECT_TRUE(rt().exists("o_inv_slot_0"));
}

TEST_F(EquipRoom, AWornPieceOpensOncePerPress) {
  enter({}, worn({item::kBlade}));
  const eng::Instance* s = any("o_eq_slot0");
  // Presses inside the slot, 16 in from its corner, and holds for six frames. A slot that reacted
  // on every frame of the press would open several windows, which is why they are counted.
  run("press " + std::to_string(s->x + 16) + " " + std::to_string(s->y + 16) + "\nwait 6");
  EXPECT_EQ(count_all("o_eq_item_draw"), 1u);  // open while the finger is down
  run("release " + std::to_string(s->x + 16) + " " + std::to_string(s->y + 16) + "\nwait 1");
  EXPECT_EQ(count_all("o_eq_item_draw"), 1u);
  tap("o_back_eq_butt");
  EXPECT_EQ(count_all("o_eq_item_draw"), 0u);
  // A new press on the same slot opens it again, so the limit of one window ends with the press.
  tap("o_eq_slot0");
  EXPECT_EQ(count_all("o_eq_item_draw"), 1u);
}

TEST_F(EquipRoom, TheRecycleQuestionNamesTheSharpenStoneAndItsYesArmsAFrameLater) {
  enter(inv({item::kSharpeningStone}));
  tap("o_inv_slot_0");
  // The card uses the full name and the question the short one from recycle_name(), so the text
  // tells which of the two is on screen.
  EXPECT_TRUE(drawn_text("Sharpening Stone"));
  // The question takes two frames to open; a release on Equip in the second
  // finds Equip asleep and Recycle not yet armed.
  run("tapobj o_rec_inv_butt\npress 90 250\nwait 1\nrelease 90 250\nwait 1");
  ASSERT_TRUE(rt().exists("o_rec_quest"));
  EXPECT_FALSE(rt().exists("o_eq_inv_butt"));
  // The early release did neither thing: the stone is not worn, not recycled and not paid for.
  EXPECT_EQ(g().inv_slot[0], item::kSharpeningStone);
  EXPECT_EQ(g().eq_slot[0], 0);
  EXPECT_EQ(g().luxury, 0);
  run("wait 1");
  EXPECT_TRUE(drawn_text("Sharpen Stone"));
  EXPECT_TRUE(drawn_text("Recycle Sharpen Stone for 3 Luxury?"));
  // The window under the question sleeps, so its card with the full name is not drawn.
  EXPECT_FALSE(drawn_text("Sharpening Stone"));
  tap("o_rec_yes");
  EXPECT_EQ(g().luxury, 3);
  EXPECT_EQ(g().inv_slot[0], 0);
  EXPECT_EQ(count_all("o_rec_quest") + count_all("o_rec_no") + count_all("o_inv_item_draw"), 0u);
}

// Back ignores a release that comes too soon after the question opens: before one frame for a worn
// kind of item, before five for a consumable.
TEST_F(EquipRoom, TheQuestionsBackArmsAfterOneOrFiveFrames) {
  const struct {
    double code;
    const char* recycle;
    const char* no;
    int arms;
  } cases[] = {{item::kDagger, "o_rec_inv_butt", "o_rec_no", 1},
               {item::kFlashPowder, "o_rec_cons_butt_inv", "o_rec_no_3", 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.no);
    afresh();
    enter(inv({c.code}));
    tap("o_inv_slot_0");
    const std::set<std::string> window = buttons();
    // No wait may follow here, as the first release on Back has to fall in the very frame in which
    // the question's buttons are made.
    run(std::string("tapobj ") + c.recycle);
    // Releases on Back two frames apart, the first in the frame the question's
    // buttons are made: those before it arms do nothing.
    int t = 0;  // frames since the release on Recycle
    // Each call takes two frames, so the value of t before a call is how many frames after the
    // making of the buttons its release comes.
    auto tap_back = [&] {
      run("press 270 250\nwait 1\nrelease 270 250\nwait 1");
      t += 2;
    };
    tap_back();
    ASSERT_TRUE(rt().exists(c.no));
    // With arms at 1 the loop is skipped: the release at 0 was ignored and the one at 2 closes.
    // With arms at 5 the releases at 0, 2 and 4 are ignored, t reaches 6, and the release at 6
    // closes.
    while (t < c.arms) {
      tap_back();
      ASSERT_TRUE(rt().exists(c.no)) << "released " << t - 2 << " frames after it was made";
    }
    tap_back();
    EXPECT_FALSE(rt().exists(c.no));
    EXPECT_EQ(buttons(), window);  // the window as it was
    EXPECT_TRUE(drawn_text(game::find_item(c.code)->name));
    EXPECT_EQ(g().inv_slot[0], c.code);
  }
}

TEST_F(EquipRoom, ANoticeOverAMapRoomDrawsTheScreenFrameAndLeavesTheMapRunning) {
  g().luxury = 3;
  // Taken after luxury is set, so a later difference can come only from the notice.
  const nlohmann::json before = drv().dump()["globals"];
  // Made directly over the map room; enter() is not called here, so no item room is involved.
  game::make_notice(rt(), "o_not_lux_msg", player()->x, player()->y);
  run("wait 1");
  EXPECT_FALSE(rt().exists("o_draw1"));  // the HUD sleeps
  EXPECT_TRUE(drawn_sprite("spr_mainframe_adv"));
  EXPECT_TRUE(drawn_text("Not enough Luxury!"));
  run("tap 180 150\nwait 1");
  EXPECT_FALSE(rt().exists("o_not_lux_msg"));
  EXPECT_TRUE(rt().exists("o_draw1"));
  EXPECT_TRUE(player()->active());
  EXPECT_EQ(drv().dump()["globals"], before);
  run("tapobj o_butt_up\nwait 1");
  // One step up is one cell of 32, from 144 to 112, which shows that the hero obeys the controls
  // again.
  EXPECT_EQ(player()->y, 144 - 32);
}

}  // namespace
