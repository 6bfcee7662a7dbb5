// Every item of the game by its code: name, kind, icon, card text, the
// bonuses it gives while worn, its trader price and what recycling it pays.
// 0 is an empty place; no other code than the 46 below is ever stored.
#pragma once

#include <span>

#include "engine/rng.hpp"
#include "game/core/game_state.hpp"

namespace game {

// The codes by name.
namespace item {
inline constexpr int kNone = 0;
inline constexpr int kDagger = 1;
inline constexpr int kLeatherStripes = 2;
inline constexpr int kSharpeningStone = 3;
inline constexpr int kRingOfProtection = 4;
inline constexpr int kCrystalWand = 5;
inline constexpr int kSpiderRing = 6;
inline constexpr int kSpikes = 7;
inline constexpr int kAmuletOfTheRat = 8;
inline constexpr int kBlade = 9;
inline constexpr int kIronPad = 10;
inline constexpr int kFairyWand = 11;
inline constexpr int kWizardCloak = 12;
inline constexpr int kDwarvenRune = 13;
inline constexpr int kUnicornsRing = 14;
inline constexpr int kGlowingSkull = 15;
inline constexpr int kElvenBlade = 16;
inline constexpr int kElvenRune = 17;
inline constexpr int kWarriorsGlove = 18;
inline constexpr int kPlatePad = 19;
inline constexpr int kDwarvenSpikes = 20;
inline constexpr int kRingOfTowers = 21;
inline constexpr int kDragonRing = 22;
inline constexpr int kFairyAmulet = 23;
inline constexpr int kChaosRing = 24;
inline constexpr int kRingOfTheSands = 25;
inline constexpr int kShadowRune = 26;
inline constexpr int kKnightsPad = 27;
inline constexpr int kZaarmianGem = 28;
inline constexpr int kFrozenTear = 29;
inline constexpr int kHealingPotion = 101;
inline constexpr int kVigorPotion = 102;
inline constexpr int kVigorPotionTwin = 103;  // the jungle trader's, dearer
inline constexpr int kScrollOfProtection = 150;
inline constexpr int kScrollOfGuardian = 151;
inline constexpr int kFlashPowder = 152;
inline constexpr int kSmokePowder = 153;
inline constexpr int kScrollOfGuardianTwin = 154;
inline constexpr int kFlashPowderTwin = 155;
inline constexpr int kHuntersEquipment = 200;
inline constexpr int kRatKey = 201;
inline constexpr int kRatScroll = 202;
inline constexpr int kGreenCrystal = 203;
inline constexpr int kFairyScroll = 204;
inline constexpr int kVelvetMushroom = 205;
inline constexpr int kTowerKey = 206;
inline constexpr int kChaosKey = 207;
}  // namespace item

// What the code is, by thresholds: below 100 equipment, up to 149 potions,
// up to 199 combat consumables, from 200 on quest items.
enum class ItemKind { Equipment, Potion, Consumable, Quest };

struct Bonuses {
  double att = 0, def = 0, mag = 0, hp = 0;
};

struct ItemRow {
  int code;
  const char* name;  // the card's title
  ItemKind kind;
  const char* icon;
  Bonuses bonus;        // equipment only
  int price;            // at a trader; 0: none
  int recycle;          // luxury paid; 0: quest items, never recycled
  const char* text;     // the card's text; '#' breaks the line
  const char* recycle_name = nullptr;  // when it is not the name
};

// The 46 rows, by code.
std::span<const ItemRow> item_catalogue();
// The row of a code, or nullptr for 0 and for any code the catalogue lacks.
const ItemRow* find_item(double code);
// 103, 154 and 155 are 102, 151 and 152 under another price; every other
// code is itself.
double twin_base(double code);
// The icon of a code, "spr_empty_slot" for 0, nullptr for an unknown code.
const char* item_icon(double code);
// The name recycling asks about.
const char* recycle_name(const ItemRow& row);

// What a potion heals, drawn from its equally likely amounts, whether drunk
// in the equipment room or in a fight; 0 (and nothing drawn) for any code
// that is no potion.
double potion_heal(eng::Rng& rng, double code);

// While worn, an equipment piece adds its bonuses to the permanent
// attributes; taking it off subtracts exactly them. Neither touches cur_hp.
// Codes outside 1-29 change nothing.
void scr_eq_item_stats(GameState& g, double code);
void scr_uneq_item_stats(GameState& g, double code);

}  // namespace game
