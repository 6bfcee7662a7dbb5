/*
 * Keeps the fixed table of items and works out from a code what the rest of the game needs: its
 * row, its icon, what a potion heals and what a worn piece does to the hero's attributes. Codes
 * arrive as doubles, and find_item turns one into an int before it scans the table, so the icon
 * and the bonuses both rest on that one lookup. The table is constant and lives as long as the
 * program, so row pointers, the span and the strings they lead to stay valid. Only the bonus
 * functions change the game state; potion_heal advances the random generator it is given.
 */
#include "game/items/item_catalogue.hpp"

#include "game/core/whole_numbers.hpp"

namespace game {
namespace {

using K = ItemKind;

// clang-format off
const ItemRow kItems[] = {
    // code                      name                  kind          icon                 att def mag hp    price rec
    {item::kDagger,            "Dagger",             K::Equipment, "spr_dagger_1",      {1, 0, 0, 0},    20,  2,
     "A common tool of every adventurer. Small, but sharp enough to fight with."},
    {item::kLeatherStripes,    "Leather Stripes",    K::Equipment, "spr_leather_1",     {0, 1, 0, 0},    20,  2,
     "Stripes of hardened leather that reinforce basic armour."},
    {item::kSharpeningStone,   "Sharpening Stone",   K::Equipment, "spr_sharpen_stone", {2, 0, 0, 0},    40,  3,
     "A whetstone for keeping weapons sharp.", "Sharpen Stone"},
    {item::kRingOfProtection,  "Ring of Protection", K::Equipment, "spr_ring_prot",     {0, 1, 0, 0},    30,  2,
     "A ring the alchemists make by the dozen. It turns aside a little harm."},
    {item::kCrystalWand,       "Crystal Wand",       K::Equipment, "spr_wand_1",        {0, 0, 1, 0},    25,  3,
     "A caster's basic tool: a crystal set on a short wooden rod."},
    {item::kSpiderRing,        "Spider Ring",        K::Equipment, "spr_spider_ring",   {0, 1, 1, 2},     0,  5,
     "A ring of the forest witches, spun with spider silk and dark magic."},
    {item::kSpikes,            "Spikes",             K::Equipment, "spr_spikes",        {1, 1, 0, 0},    45,  4,
     "Iron spikes fixed to armour, a nasty surprise for whoever comes close."},
    {item::kAmuletOfTheRat,    "Amulet of the Rat",  K::Equipment, "spr_amulet_rat",    {2, 0, 0, 2},     0,  6,
     "The amulet of a ratman shaman. It still smells of the sewers."},
    {item::kBlade,             "Blade",              K::Equipment, "spr_blade",         {3, 0, 0, 0},    50,  6,
     "A finely made blade, light and well balanced."},
    {item::kIronPad,           "Iron Pad",           K::Equipment, "spr_iron_pads",     {0, 1, 0, 2},    35,  3,
     "Pads of iron that strengthen any armour."},
    {item::kFairyWand,         "Fairy Wand",         K::Equipment, "spr_wand_2",        {0, 0, 2, 0},    50,  5,
     "A catalyst enchanted by the fairies. It hums softly in the hand."},
    {item::kWizardCloak,       "Wizard Cloak",       K::Equipment, "spr_wcloak",        {0, 0, 2, 2},    65,  6,
     "An enchanted cloak, made for casters."},
    {item::kDwarvenRune,       "Dwarven Rune",       K::Equipment, "spr_drunes",        {1, 1, 0, 1},    60,  6,
     "A common rune the dwarves carve to improve equipment."},
    {item::kUnicornsRing,      "Unicorn's Ring",     K::Equipment, "spr_ring_druid",    {1, 0, 2, 2},     0,  8,
     "A green-stoned ring of the druids."},
    {item::kGlowingSkull,      "Glowing Skull",      K::Equipment, "spr_glow_skull",    {0, 0, 3, 2},     0,  9,
     "A skull that glows with a pale light: a catalyst of the necromancers."},
    {item::kElvenBlade,        "Elven Blade",        K::Equipment, "spr_elv_blade",     {4, 0, 0, 0},    70,  7,
     "Fine short blades from elven smiths."},
    {item::kElvenRune,         "Elven Rune",         K::Equipment, "spr_e_runes",       {1, 1, 1, 0},    75,  7,
     "A common elven rune for improving equipment."},
    {item::kWarriorsGlove,     "Warrior's Glove",    K::Equipment, "spr_war_glove",     {2, 1, 0, 2},    80,  8,
     "A glove of hard leather that keeps a firm grip on the weapon."},
    {item::kPlatePad,          "Plate Pad",          K::Equipment, "spr_plate_pad",     {0, 2, 0, 4},   100, 10,
     "Pads of plate armour."},
    {item::kDwarvenSpikes,     "Dwarven Spikes",     K::Equipment, "spr_dw_spikes",     {2, 2, 0, 0},   100, 10,
     "Armour spikes of dwarven make, harder and sharper than any others."},
    {item::kRingOfTowers,      "Ring of Towers",     K::Equipment, "spr_tower_ring",    {0, 1, 4, 0},   110, 11,
     "A catalyst of the tower wizards."},
    {item::kDragonRing,        "Dragon Ring",        K::Equipment, "spr_drag_ring",     {1, 1, 2, 6},     0, 16,
     "A rare ring with a drop of dragon blood sealed in its stone."},
    {item::kFairyAmulet,       "Fairy Amulet",       K::Equipment, "spr_fair_amulet",   {1, 1, 4, 2},     0, 15,
     "An amulet that sings softly, a gift of the fairies."},
    {item::kChaosRing,         "Chaos Ring",         K::Equipment, "spr_chaos_ring",    {3, 1, 2, 2},     0, 17,
     "A ring once worn by an avatar of chaos."},
    {item::kRingOfTheSands,    "Ring of the Sands",  K::Equipment, "spr_zaarmian_ring", {1, 1, 5, 0},     0, 17,
     "An artefact of the sand mages of the east."},
    {item::kShadowRune,        "Shadow Rune",        K::Equipment, "spr_shadow_rune",   {3, 3, 0, 0},     0, 17,
     "Runes carved by the shadow priests."},
    {item::kKnightsPad,        "Knight's Pad",       K::Equipment, "spr_kn_pad",        {0, 3, 0, 6},   150, 15,
     "Plate pads as the knights wear them."},
    {item::kZaarmianGem,       "Zaarmian Gem",       K::Equipment, "spr_zaar_gem",      {0, 2, 5, 0},   150, 15,
     "Gems the sand mages use to focus their magic."},
    {item::kFrozenTear,        "Frozen Tear",        K::Equipment, "spr_fr_tear",       {3, 1, 1, 2},     0, 11,
     "An artefact of an old war, cold as ice to the touch."},
    {item::kHealingPotion,     "Healing Potion",     K::Potion,     "spr_healing_pot1", {}, 12, 1, "Heals 10-15 Hit Points"},
    {item::kVigorPotion,       "Vigor Potion",       K::Potion,     "spr_vigor_pot",    {}, 18, 2, "Heals 18-22 Hit Points"},
    {item::kVigorPotionTwin,   "Vigor Potion",       K::Potion,     "spr_vigor_pot",    {}, 25, 2, "Heals 18-22 Hit Points"},
    {item::kScrollOfProtection, "Scroll of Protection", K::Consumable, "spr_scroll_prot", {}, 5, 1,
     "Raises Defence by 2 for 10 seconds"},
    {item::kScrollOfGuardian,  "Scroll of Guardian", K::Consumable, "spr_scroll_guard", {}, 10, 2,
     "Raises Defence by 4 for 10 seconds"},
    {item::kFlashPowder,       "Flash Powder",       K::Consumable, "spr_pow_fl",       {}, 10, 1,
     "Thrown, it bursts into a blinding flash of light.##Interrupts enemy's action"},
    {item::kSmokePowder,       "Smoke Powder",       K::Consumable, "spr_pow_sm",       {}, 6, 1,
     "Thrown, it wraps the fight in a thick smoke.##+ 5 Defence but -3 Attack for 10 seconds"},
    {item::kScrollOfGuardianTwin, "Scroll of Guardian", K::Consumable, "spr_scroll_guard", {}, 12, 2,
     "Raises Defence by 4 for 10 seconds"},
    {item::kFlashPowderTwin,   "Flash Powder",       K::Consumable, "spr_pow_fl",       {}, 12, 1,
     "Thrown, it bursts into a blinding flash of light.##Interrupts enemy's action"},
    {item::kHuntersEquipment,  "Hunter's Equipment", K::Quest, "spr_qitem_sq1", {}, 0, 0,
     "A hunter's arrows, knives and traps, left behind at his old camp."},
    {item::kRatKey,            "Rat Key",            K::Quest, "spr_qitem_rkey", {}, 0, 0,
     "A crude iron key of ratman make."},
    {item::kRatScroll,         "Rat Scroll",         K::Quest, "spr_rat_scroll", {}, 0, 0,
     "It tells of the curse on the spider queen's nest, and of how to break it."},
    {item::kGreenCrystal,      "Green Crystal",      K::Quest, "spr_gr_crystal", {}, 0, 0,
     "A crystal said to hold the song of a fairy."},
    {item::kFairyScroll,       "Fairy Scroll",       K::Quest, "spr_fairy_scroll", {}, 0, 0,
     "A fairy circle's scroll, written against the shadow curse."},
    {item::kVelvetMushroom,    "Velvet Mushroom",    K::Quest, "spr_vel_mush", {}, 0, 0,
     "A rare cave mushroom, much sought by alchemists."},
    {item::kTowerKey,          "Tower Key",          K::Quest, "spr_key2", {}, 0, 0,
     "A key from a lizardmen camp, most likely to their tower."},
    {item::kChaosKey,          "Chaos Key",          K::Quest, "spr_chaos_key", {}, 0, 0,
     "A key of blue metal marked with chaos symbols, taken from a chaos altar."},
};
// clang-format on

void add_bonuses(GameState& g, double code, double sign) {
  // sign is 1 to put a piece on and -1 to take it off, so one body serves both and the two cannot
  // drift apart. For the Spider Ring, {0, 1, 1, 2}, a sign of 1 raises main_def by 1, main_mag by
  // 1 and max_hp by 2, and a sign of -1 lowers them by the same amounts.
  const ItemRow* r = find_item(code);
  // The null test has to come first, since an empty place or an unknown code has no row to read a
  // kind from. Potions, consumables and quest items stop here too, whatever their bonus column
  // holds.
  if (!r || r->kind != ItemKind::Equipment) return;
  g.main_att += sign * r->bonus.att;
  g.main_def += sign * r->bonus.def;
  g.main_mag += sign * r->bonus.mag;
  g.max_hp += sign * r->bonus.hp;
}

}  // namespace

// The span takes its length from the array itself, so a row added to the table shows up here with
// no count to update.
std::span<const ItemRow> item_catalogue() { return kItems; }

const ItemRow* find_item(double code) {
  int c = 0;
  // Turns away 0 and whatever lies outside 1 to 207 before the scan. The upper bound is the
  // highest code in the table, so an item given a higher code is not found until this bound is
  // raised with it.
  if (!whole_in(code, 1, item::kChaosKey, &c)) return nullptr;
  // A linear scan in which the first match wins, so each code may stand in one row only. The
  // lookup does not depend on the order of the rows.
  for (const ItemRow& r : kItems)
    if (r.code == c) return &r;
  // Reached by codes inside the range that fall in a gap between the kinds, such as 30 to 100 or
  // 156 to 199.
  return nullptr;
}

double potion_heal(eng::Rng& rng, double code) {
  // These amounts are written out apart from the table, whose card text promises "10-15" here and
  // "18-22" below; a change to one has to be made in the other as well.
  if (code == item::kHealingPotion) return rng.choose({10, 11, 12, 13, 14, 15});
  // Going through twin_base lets one test cover both Vigor Potions: 103 becomes 102 and draws from
  // the same five amounts, while 102 stays as it is.
  if (twin_base(code) == item::kVigorPotion) return rng.choose({18, 19, 20, 21, 22});
  return 0;
}

// Meant for questions about what an item does, not what it costs. The twins have rows of their
// own, with 25 against 18 for the Vigor Potion and 12 against 10 for the other two, so a price has
// to be looked up with the code as stored. A base code maps to itself, which makes a second call
// harmless.
double twin_base(double code) {
  if (code == item::kVigorPotionTwin) return item::kVigorPotion;
  if (code == item::kScrollOfGuardianTwin) return item::kScrollOfGuardian;
  if (code == item::kFlashPowderTwin) return item::kFlashPowder;
  // Nothing is checked against the catalogue, so 0 and unknown codes also come back unchanged.
  return code;
}

const char* item_icon(double code) {
  // Answered before the lookup because find_item gives nullptr for 0 as well, and an empty place
  // would then look the same as an unknown code.
  if (code == item::kNone) return "spr_empty_slot";
  const ItemRow* r = find_item(code);
  return r ? r->icon : nullptr;
}

// The Sharpening Stone is the one row with a name of its own here, "Sharpen Stone"; the other rows
// leave the field at its nullptr default and fall back to the card's title.
const char* recycle_name(const ItemRow& row) { return row.recycle_name ? row.recycle_name : row.name; }

// No record is kept of which pieces are already counted, so each call adds the bonuses again. The
// caller has to pair one call with each piece put on, and one call of its counterpart with the
// same code for each piece that leaves the worn slots, recycling included.
void scr_eq_item_stats(GameState& g, double code) { add_bonuses(g, code, 1); }
void scr_uneq_item_stats(GameState& g, double code) { add_bonuses(g, code, -1); }

}  // namespace game
