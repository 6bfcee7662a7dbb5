/*
 * Keeps the constant data of the enemies and hands it out one row at a time by number, or as the
 * whole table. Small helpers build the map part of a row, and named sound pairs are shared between
 * rows. A compile-time check ties each row's place to its number, so the lookup indexes directly
 * instead of searching. The data is fixed for the whole program, so the pointers and the span
 * given out stay valid. A new enemy goes at the end with the next number, and both places that say
 * 45 must grow with it.
 */
#include "game/combat/enemy_table.hpp"

#include <iterator>

#include "game/combat/victory_effects.hpp"
#include "game/core/whole_numbers.hpp"

namespace game {
namespace {

// Every field left out takes its default from MapFigure: no second figure, no shot and no quest
// check.
constexpr MapFigure stands(const char* object) { return {object, nullptr}; }
// The range comes before the pause, and both are plain doubles, so swapping them still compiles.
// The Flying Skull's 96, 120 means that it fires at a hero within 96 and leaves 120 frames between
// bolts.
constexpr MapFigure shoots(const char* object, const char* bolt, double range, double pause) {
  return {object, nullptr, MapShot::Bolt, bolt, range, pause};
}
// The fields are filled by position and the quest check is the last one, so the shot fields before
// it have to be written out with their empty values.
constexpr MapFigure checks(const char* object, const char* quest_check) {
  return {object, nullptr, MapShot::None, nullptr, 0, 0, quest_check};
}

// In each pair the death sound comes first, then the hurt sound, which the hero's blows play
// through the enemy's row.
constexpr EnemySounds kRat{"snd_rat_die", "snd_rat_hed"};
// Not for spiders alone: the scorpions, the bats and the Forest Naga use this pair too, so a
// change here is heard on all of them.
constexpr EnemySounds kSpider{"snd_spider_die", "snd_spider_hed"};
constexpr EnemySounds kWolf{"snd_wolf_die", "snd_wolf_hited"};
constexpr EnemySounds kSkeleton{"snd_skele_died", "snd_skele_hited"};
// Dies with the same sound as kSkeleton; only the hurt sound differs.
constexpr EnemySounds kNecro{"snd_skele_died", "snd_necro_hited"};
// Also the voice of the Chaos Priest, Chaos Avatar and Chaos High Avatar.
constexpr EnemySounds kViper{"snd_viper_die", "snd_viper_hed"};
constexpr EnemySounds kLizard{"snd_liz_die", "snd_liz_hed"};
constexpr EnemySounds kThorn{"snd_tb_die", "snd_tb_hed"};
constexpr EnemySounds kBeast{"snd_fb_die", "snd_fb_hed"};
constexpr EnemySounds kGhoul{"snd_ghoul_died", "snd_ghoul_hed"};
constexpr EnemySounds kPlant{"snd_cp_die", "snd_cp_hited"};
constexpr EnemySounds kSpawn{"snd_spawn_die", "snd_spawn_hed"};
constexpr EnemySounds kHunter{"snd_hunter_die", "snd_hunter_hed"};
constexpr EnemySounds kEaleth{"snd_eal_die", "snd_eal_hed"};
constexpr EnemySounds kDemon{"snd_cd_died", "snd_cd_hed"};

// Names for the bare bool in a row, which picks the portrait size.
constexpr bool kLarge = true, kSmall = false;

// Row order matters, since the lookup relies on it. The six stats are attack, defence, magic,
// maximum hit points, opening hit points and lp, so 85, 80 on the Shadow Wolf opens its fight 5
// points down. Rows 2 and 34 spell out their map figure because no helper covers a mirrored figure
// or volleys. Several enemies can share one behaviour, as rows 4 to 6 do, so a behaviour's name
// does not tell which enemy is fighting. A row that ends at its sounds has a null victory.
constexpr EnemyRow kEnemies[] = {
    {1, "spr_e_ratman", kSmall, stands("o_ratman"), "Ratman###Level 1", {3, 0, 0, 35, 35, 2}, "o_ratman_comb", kRat},
    {2, "spr_e_ratman_war", kSmall, {"o_ratman_w", "o_ratman_w_mir"}, "Ratman Warrior###Level 2",
     {4, 1, 0, 50, 50, 3}, "o_ratman_comb", kRat},
    {3, "spr_e_ratman_brute", kSmall, stands("o_ratman_br"), "Ratman Brute###Level 5", {8, 2, 0, 80, 80, 4},
     "o_ratman_brute_comb", kRat},
    {4, "spr_spider_2", kSmall, stands("o_large_spider"), "Large Spider###Level 3", {5, 0, 0, 48, 48, 3},
     "o_large_spider_comb", kSpider},
    {5, "spr_e_spider_1", kSmall, shoots("o_forest_spider", "o_poison_bolt", 96, 120), "Forest Spider###Level 4",
     {6, 1, 0, 65, 65, 3}, "o_large_spider_comb", kSpider},
    {6, "spr_spider_queen", kLarge, checks("o_spider_queen", "o_sp_queen_quest_check"), "Spider Queen###Unique",
     {9, 2, 0, 150, 150, 8}, "o_large_spider_comb", kSpider, &victory::kSpiderQueen},
    {7, "spr_ratman_shaman", kSmall, shoots("o_ratman_shaman", "o_poison_bolt", 96, 120), "Ratman Shaman###Level 5",
     {4, 1, 4, 65, 65, 4}, "o_rat_shaman_comb", kRat},
    {8, "spr_fwolf", kSmall, stands("o_fwolf"), "Forest Wolf###Level 7", {7, 0, 0, 75, 75, 4}, "o_fwolf_comb",
     kWolf},
    // Wounded before the fight begins.
    {9, "spr_swolf", kSmall, stands("o_swolf"), "Shadow Wolf###Level 9", {8, 2, 0, 85, 80, 5}, "o_swolf_comb",
     kWolf},
    {10, "spr_skeleton", kSmall, stands("o_skeleton"), "Skeleton###Level 6", {6, 1, 0, 65, 65, 4}, "o_skele_comb",
     kSkeleton},
    {11, "spr_sk_war", kSmall, stands("o_skele_war"), "Skeleton Warrior###Level 8", {9, 3, 0, 80, 80, 5},
     "o_skelew_comb", kSkeleton},
    {12, "spr_scrop_1", kSmall, stands("o_gscorp"), "Giant Scorpion###Level 9", {8, 4, 0, 90, 90, 6}, "o_sc_comb",
     kSpider},
    {13, "spr_virn", kLarge, checks("o_virn", "o_virn_quest_check"), "Virn###Unique", {12, 4, 0, 150, 150, 12},
     "o_swolf_comb", kWolf, &victory::kVirn},
    {14, "spr_fskull", kSmall, shoots("o_fskull", "o_fire_bolt", 96, 120), "Flying Skull###Level 7",
     {4, 2, 6, 50, 50, 4}, "o_fskull_comb", kSkeleton},
    {15, "spr_sc_red", kSmall, stands("o_grs"), "Giant Red Scrorpion###Level 10", {9, 5, 0, 105, 105, 7},
     "o_sc_comb", kSpider},
    {16, "spr_sk_kgh", kSmall, stands("o_skele_kgh"), "Skeleton Knight###Level 10", {10, 4, 0, 95, 95, 6},
     "o_skele_kgh_comb", kSkeleton},
    {17, "spr_necro", kSmall, shoots("o_necro", "o_shadow_bolt", 130, 90), "Necromancer###Unique",
     {8, 3, 17, 185, 185, 14}, "o_necro_comb", kNecro, &victory::kNecromancer},
    {18, "spr_gbat", kSmall, stands("o_gbat"), "Giant Bat###Level 6", {7, 0, 0, 50, 50, 3}, "o_gbat_comb", kSpider,
     &victory::kBat},
    {19, "spr_vbat", kSmall, stands("o_vbat"), "Vampire Bat###Level 8", {9, 1, 0, 65, 65, 4}, "o_vbat_comb", kSpider,
     &victory::kBat},
    {20, "spr_viper_1", kSmall, shoots("o_viper_1", "o_tf", 96, 100), "Viper Member###Level 12",
     {9, 3, 0, 100, 100, 6}, "o_viper_1_comb", kViper},
    {21, "spr_viper_2", kSmall, shoots("o_viper_2", "o_tf", 96, 100), "Viper Veteran###Level 13",
     {10, 4, 0, 125, 125, 8}, "o_viper_2_comb", kViper},
    {22, "spr_viper_l", kSmall, shoots("o_viper_l", "o_tf", 96, 100), "Viper Leader###Unique",
     {14, 7, 0, 260, 260, 18}, "o_viper_2_comb", kViper, &victory::kViperLeader},
    {23, "spr_f_naga", kSmall, stands("o_forest_naga"), "Forest Naga###Level 16", {12, 5, 8, 165, 165, 10},
     "o_f_naga_comb", kSpider},
    {24, "spr_sk_beast", kSmall, stands("o_skele_beast"), "Skeleton Beast###Level 19", {13, 8, 0, 220, 220, 12},
     "o_sk_beast_comb", kSkeleton},
    {25, "spr_lizard_1", kSmall, stands("o_lizard_1"), "Lizardman###Level 14", {12, 3, 0, 140, 140, 9},
     "o_liz1_comb", kLizard},
    {26, "spr_lizard_2", kSmall, stands("o_lizard_2"), "Grayscale Lizardman###Level 15", {14, 4, 0, 160, 160, 11},
     "o_liz2_comb", kLizard},
    {27, "spr_lizard_3", kSmall, shoots("o_lizard_3", "o_shadow_bolt", 96, 100), "Chaos Lizardman###Level 16",
     {12, 4, 8, 150, 150, 12}, "o_liz3_comb", kLizard},
    {28, "spr_thorn_beast", kSmall, stands("o_thorn_beast"), "Thorn Beast###Level 15", {10, 8, 0, 210, 210, 10},
     "o_tb_comb", kThorn},
    {29, "spr_lizard_leader", kSmall, shoots("o_lizard_leader", "o_shadow_bolt", 96, 100), "Isam Othiz###Unique",
     {16, 7, 14, 325, 325, 20}, "o_liz_leader_comb", kLizard, &victory::kIsamOthiz},
    {30, "spr_for_beast", kLarge, stands("o_f_beast"), "Forest Beast###Level 18", {15, 3, 10, 280, 280, 13},
     "o_fbeast_comb", kBeast, &victory::kForestBeast},
    {31, "spr_ghoul", kSmall, stands("o_ghoul"), "Ghoul###Level 16", {14, 2, 5, 195, 195, 11}, "o_ghoul_comb",
     kGhoul},
    {32, "spr_plague_skull", kSmall, shoots("o_pskull", "o_pskull_bolt", 96, 120), "Plague Skull###Level 15",
     {12, 4, 12, 125, 125, 9}, "o_pskull_comb", kSkeleton},
    {33, "spr_lich", kSmall, shoots("o_lich", "o_shadow_bolt", 130, 90), "Lich###Unique", {10, 5, 20, 350, 350, 20},
     "o_lich_comb", kNecro, &victory::kLich},
    {34, "spr_cor_plant", kSmall, {"o_cor_plant", nullptr, MapShot::Volleys, nullptr, 200, 0},
     "Corrupted Plant###Level 18", {13, 1, 10, 150, 150, 7}, "o_cp_comb", kPlant},
    {35, "spr_chaos_spawn", kSmall, stands("o_chaos_spawn"), "Chaos Spawn###Level 25", {16, 7, 13, 250, 250, 13},
     "o_spawn_comb", kSpawn},
    {36, "spr_chaos_hunter", kSmall, stands("o_chaos_hunter"), "Chaos Hunter###Level 28", {17, 4, 1, 240, 240, 14},
     "o_hunter_comp", kHunter},
    {37, "spr_chaos_priest", kSmall, stands("o_chaos_priest"), "Chaos Priest###Level 28", {14, 7, 12, 250, 250, 15},
     "o_cpriest_comb", kViper},
    {38, "spr_chaos_avatar", kSmall, shoots("o_chaos_avatar", "o_shadow_bolt", 129, 90), "Chaos Avatar###Level 29",
     {16, 9, 21, 280, 280, 17}, "o_cavatar_comb", kViper},
    {39, "spr_chaos_pred", kSmall, shoots("o_chaos_pred", "o_shadow_bolt", 129, 90), "Chaos Predator###Level 30",
     {19, 5, 1, 280, 280, 18}, "o_hunter_comp", kHunter},
    {40, "spr_ealeth", kSmall, stands("o_ealeth"), "Ealeth the Slaver###Unique", {20, 11, 18, 395, 395, 35},
     "o_ealeth_comb", kEaleth, &victory::kEaleth},
    {41, "spr_chaos_demon", kLarge, shoots("o_chaos_demon", "o_shadow_bolt", 129, 60),
     "Chaos Demon#(Early Form)##Unique", {24, 10, 24, 485, 485, 50}, "o_chaos_demon_comb", kDemon,
     &victory::kChaosDemon},
    {42, "spr_cor_wolf", kSmall, stands("o_cor_wolf"), "Corrupted Wolf###Level 11", {10, 2, 0, 100, 100, 7},
     "o_swolf_comb", kWolf},
    {43, "spr_sk_naga", kSmall, shoots("o_sk_naga", "o_fire_bolt", 96, 120), "Raised Naga##Level 18",
     {12, 5, 16, 150, 150, 12}, "o_sk_naga_comb", kSkeleton},
    {44, "spr_chaos_abom", kSmall, stands("o_chaos_abom"), "Chaos Abomination##Level 27", {16, 8, 16, 280, 280, 14},
     "o_abom_comb", kSpawn},
    {45, "spr_chaos_hav", kSmall, shoots("o_chaos_hav", "o_shadow_bolt", 129, 70), "Chaos High#Avatar##Level 32",
     {18, 10, 25, 295, 295, 20}, "o_chav_comb", kViper},
};
// Runs while compiling. Index 0 must hold number 1, index 1 number 2 and so on, so a swapped,
// repeated or skipped number gives false.
constexpr bool numbered_in_order() {
  for (size_t i = 0; i < std::size(kEnemies); ++i)
    if (kEnemies[i].number != static_cast<int>(i) + 1) return false;
  // The loop alone would accept a shorter table. With 44 rows, number 45 would still pass the
  // range test in enemy_row and read past the end.
  return std::size(kEnemies) == 45;
}
// Stops the build when a row is out of place, so enemy_row needs no check of its own.
static_assert(numbered_in_order());

}  // namespace

const EnemyRow* enemy_row(double enemy) {
  // Only a placeholder: it is used as an index only after whole_in has accepted the number.
  int e = 0;
  // Numbers start at 1 and the array at 0, so enemy 1 is kEnemies[0] and enemy 45 is kEnemies[44].
  // Callers must be ready for nullptr.
  return whole_in(enemy, 1, 45, &e) ? &kEnemies[e - 1] : nullptr;
}

// A view of the table itself, not a copy, in number order: element i is enemy i + 1.
std::span<const EnemyRow> enemy_rows() { return kEnemies; }

}  // namespace game
