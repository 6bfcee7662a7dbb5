// Chests, camps and dead bodies on the map. Each holds one amount of luxury
// and at most one item, rolled when its room is first made. The centre button
// opens it when the hero is in reach, and the loot room shows what it holds;
// back on the map the two helpers empty from it what was taken, and once it
// holds nothing it leaves the map for good.
#include "game/items/loot_sources.hpp"

#include <vector>

#include "game/core/game_state.hpp"
#include "game/core/map_windows.hpp"
#include "game/core/quest_table.hpp"
#include "game/core/reach.hpp"
#include "game/items/item_catalogue.hpp"

namespace game {
namespace {

// Chests (and the Rat Key body, which lies like one) are used from the four
// tiles beside them and stand in the way; bodies and camps are stood on.
enum class Family { Chest, Body };
// The innkeeper's chest opens by itself when the theft makes it; the rat
// cave's chest leaves once the spider quest is settled.
enum class Special { None, InnTheft, LeavesWithSpiderQuest };

struct LootRow {
  const char* name;
  double type;  // 1 chest, 2 camp, 3 dead body, 4 inn chest
  std::vector<double> lux;    // each listed value equally likely
  std::vector<double> items;  // 0: none
  Special special = Special::None;
};

Family family_of(const LootRow& r) { return r.type == 1 || r.type == 4 ? Family::Chest : Family::Body; }

using namespace item;
// clang-format off
const LootRow kSources[] = {
    {"o_chest_1",          1, {1, 2, 3, 4, 5}, {0, 0, 0, kHealingPotion, kHealingPotion, kDagger}},
    {"o_chest_2",          1, {1, 2, 3, 4, 5}, {kLeatherStripes, kLeatherStripes, kHealingPotion, kHealingPotion, kDagger}},
    {"o_chest_3",          1, {1, 2, 3, 4, 5}, {0, 0, kLeatherStripes, kLeatherStripes, kHealingPotion, kHealingPotion}},
    {"o_chest_4",          1, {1, 2, 3, 4, 5}, {0, kCrystalWand, kCrystalWand, kHealingPotion, kHealingPotion}},
    {"o_chest_5",          1, {1, 2, 3, 4, 5}, {0, kDagger, kRingOfProtection, kSharpeningStone, kCrystalWand,
                                                kLeatherStripes, kHealingPotion, kHealingPotion}},
    {"o_chest6",           1, {3, 4, 6, 8},    {kHealingPotion, kHealingPotion, 0, 0}},
    {"o_chest_10",         1, {4, 5, 6, 8},    {kHealingPotion, kVigorPotion, 0, 0}},
    {"o_chest7",           1, {2, 4, 6},       {kVigorPotion, kIronPad, kCrystalWand}},
    {"o_chest_8",          1, {2, 4, 6},       {kVigorPotion, kUnicornsRing, kFairyWand, kSpiderRing}},
    {"o_chest_9",          1, {4, 5, 6},       {0, kHealingPotion, kVigorPotion, kScrollOfProtection, kSharpeningStone,
                                                kRingOfProtection}},
    {"o_chest_11",         1, {3, 4, 5},       {kHealingPotion, kVigorPotion}},
    {"o_chest_r12",        1, {3, 4, 5},       {0, kElvenBlade, kElvenRune, kWarriorsGlove, kPlatePad, kDwarvenSpikes,
                                                kRingOfTowers}},
    {"o_chest_ftear",      1, {3, 4, 5},       {kFrozenTear}},
    {"o_chest_r13",        1, {5, 6, 7},       {0, kFlashPowder, kSmokePowder, kVigorPotion, kHealingPotion}},
    {"o_chest_r14",        1, {3, 4, 5},       {kRingOfTowers, kDragonRing, kGlowingSkull}},
    {"o_chest_r15",        1, {8, 9, 10},      {kPlatePad, kChaosRing, kShadowRune, kVigorPotion, 0}},
    {"o_chest_r16",        1, {6, 8, 10},      {kChaosRing, kRingOfTheSands, kShadowRune, kFlashPowder}},
    {"o_chest_necro",      1, {2, 4, 6},       {kGlowingSkull}},
    {"o_chest_chaos1",     1, {5, 7, 9},       {kChaosKey}},
    {"o_chest_ratcave1",   1, {1, 2, 3, 4, 5}, {kRatScroll}, Special::LeavesWithSpiderQuest},
    {"o_chest_ratcave2",   1, {1, 2},          {kAmuletOfTheRat}},
    {"o_dbody_mq1",        1, {1, 2, 3, 4},    {kRatKey}},
    {"o_loot_dbody_sprot", 3, {1, 2, 3},       {kScrollOfProtection}},
    {"o_loot_dbody_lux1",  3, {2, 3, 4},       {0}},
    {"o_loot_dbody_lux2",  3, {4, 5, 6},       {0}},
    {"o_loot_dbody_lux3",  3, {5, 6, 7, 8},    {0}},
    {"o_loot_dbody_lux4",  3, {8, 9, 10},      {0}},
    {"o_loot_dbody_misc1", 3, {2, 3, 4},       {0, 0, kHealingPotion, kSpikes, kDwarvenRune, kCrystalWand}},
    {"o_loot_dbody_misc2", 3, {5, 6, 7},       {0, kVigorPotion, kDragonRing, kPlatePad}},
    {"o_loot_dbody_misc3", 3, {5, 6, 7},       {kVigorPotion, kScrollOfGuardian, kFlashPowder}},
    {"o_dbody_misc3",      3, {2, 3, 4},       {kIronPad, kHealingPotion, kVigorPotion, kWizardCloak, kDwarvenRune,
                                                kElvenRune}},
    {"o_dbody_misc4",      3, {2, 3, 4},       {kVigorPotion, kHealingPotion, kChaosRing, kFlashPowder, kRingOfTheSands}},
    {"o_loot_camp_lux1",   2, {4, 6, 8},       {0}},
    {"o_loot_camp_misc1",  2, {3, 4, 5},       {0, 0, kHealingPotion, kVigorPotion}},
    {"o_camp_velvet",      2, {4, 5, 6},       {kVelvetMushroom}},
    {"o_camp_lizard",      2, {4, 5, 6},       {kTowerKey}},
    {"o_camp_misc1",       2, {4, 5, 6},       {kGreenCrystal}},
    {"o_camp_misc2",       2, {4, 5, 6},       {kVigorPotion, kScrollOfGuardian, kFlashPowder}},
    {"o_loot_dbody_gc",    2, {4, 6, 8},       {kGreenCrystal}},
    {"o_sq1_camp",         2, {8},             {kHuntersEquipment}},
    {"o_chest_inn",        4, {15},            {kVigorPotion}, Special::InnTheft},
};
// clang-format on

class LootSource : public eng::Instance {
 public:
  double r_lux = 0;     // the luxury it still holds
  double r_item_1 = 0;  // the item it still holds, 0 none
  double type = 0;
  void fields(eng::FieldVisitor& v) override {
    v.field("r_lux", r_lux);
    v.field("r_item_1", r_item_1);
    v.field("type", type);
  }

  void on_create(eng::Runtime& rt) override {
    const LootRow& r = row();
    r_lux = rt.rng().choose(r.lux);
    r_item_1 = rt.rng().choose(r.items);
    type = r.type;
  }
  void on_step(eng::Runtime& rt) override {
    GameState& g = G(rt);
    if (r_lux == 0 && r_item_1 == 0) {
      rt.destroy(*this);
      return;
    }
    switch (row().special) {
      case Special::None: break;
      case Special::InnTheft:
        // Made by the theft, in the tap that sets the flag: it opens at once.
        if (g.chest_special == 1) {
          g.chest_special = 0;
          open(rt);
        }
        break;
      case Special::LeavesWithSpiderQuest:
        // The scroll is no longer needed once the hunt is over.
        if (quest::spiders::hunt_over(g)) rt.destroy(*this);
        break;
    }
  }
  // After the release on the centre button that raises the pulse, so that
  // tap itself opens the source; so does any tap while the pulse is up.
  void on_release_anywhere(eng::Runtime& rt) override {
    if (G(rt).cyrcle_checking == 1 && in_reach(rt)) open(rt);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
    const bool chest = family_of(row()) == Family::Chest;
    if (view.index == 1) {
      if (chest && sprite >= 0) rt.draw_sprite(sprite, 0, x, y);
      return;
    }
    if (row().special == Special::InnTheft || !in_reach(rt)) return;
    if (!chest) {
      draw_centre_icon(rt, view, "spr_qmark_icon");
      return;
    }
    draw_chest_icon(rt, view);
  }

  void take_luxury() { r_lux = 0; }
  void take_item() { r_item_1 = 0; }

 private:
  // (Its field `type` hides the object type's name.)
  const LootRow& row() const { return eng::Instance::type().row_as<LootRow>(); }
  bool in_reach(eng::Runtime& rt) const { return hero_in_reach(rt, *this, *eng::Instance::type().trait<Look>()); }
  // Shows the loot room with what it holds. It takes the pulse, as every
  // object that acts on it does, and remembers itself as the source the
  // helpers empty on the way back.
  void open(eng::Runtime& rt) {
    GameState& g = G(rt);
    rt.play_sound(family_of(row()) == Family::Chest ? "snd_chest" : "snd_click_2");
    g.roomid = rt.room();
    g.loot_lux = r_lux;
    g.loot_item_1 = r_item_1;
    g.loot_type = type;
    g.loot_source_id = static_cast<double>(id());
    g.cyrcle_checking = 0;
    if (eng::Instance* h = hero(rt)) h->visible = false;
    rt.goto_room("Loot_Room");
  }
};

// Made by the hero's step on his return from the loot room: empties from the
// source that was opened what was taken there, and goes at once.
enum class Takes { Luxury, Item };
struct HelperRow {
  Takes takes;
};
constexpr HelperRow kLuxHelper{Takes::Luxury}, kItemHelper{Takes::Item};

class LootHelper : public eng::Instance {
 public:
  void on_create(eng::Runtime& rt) override {
    const double id = G(rt).loot_source_id;
    if (auto* s = dynamic_cast<LootSource*>(rt.get(static_cast<eng::InstId>(id)))) {
      if (type().row_as<HelperRow>().takes == Takes::Luxury) s->take_luxury();
      else s->take_item();
    }
    rt.destroy(*this);
  }
};

}  // namespace

void draw_chest_icon(eng::Runtime& rt, const eng::ViewInfo& view) {
  double ix, iy;
  if (view.index != 0 || !centre_icon_place(rt, ix, iy)) return;
  rt.draw_sprite("spr_emp_48", 0, ix - 8, iy - 8);
  rt.draw_sprite("spr_chest_1", 0, ix, iy);
}

void register_loot_sources(eng::Registry& reg) {
  reg.group("o_chest_parent").parent("o_b_parent");  // chests stand in the way
  reg.group("o_dbody_par");
  for (const LootRow& r : kSources) {
    if (family_of(r) == Family::Chest)
      reg.object<LootSource>(r.name)
          .parent("o_chest_parent")
          .sprite(r.special == Special::InnTheft ? "spr_chest_2" : "spr_chest_1")
          .depth(-150)
          .row(&r)
          .trait(&kSideLook);  // opened from beside it
    else  // bodies and camps are searched by standing on them
      reg.object<LootSource>(r.name).parent("o_dbody_par").mask("spr_tile_mask").depth(-150).row(&r).trait(&kOnLook);
  }
  reg.object<LootHelper>("o_loot_lux_helper").invisible().row(&kLuxHelper);
  reg.object<LootHelper>("o_loot_item_helper").invisible().row(&kItemHelper);
}

}  // namespace game
