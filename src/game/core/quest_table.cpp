/*
 * Finds a quest's title from its code by direct indexing: the main table serves 0 to 14, the side
 * table 15 to 29. The rows also carry their places, which the lookup never reads; they let the
 * compiler prove that row order and quest index agree.
 */
#include "game/core/quest_table.hpp"

#include <array>

#include "game/core/whole_numbers.hpp"

namespace game::quest {
namespace {

struct TitleRow {
  Place place;
  std::string_view title;
};

constexpr std::array<TitleRow, kPlaces> kMainTitles = {{
    {prison::kPlace, "A Dark Prison"},
    {seeking_answers::kPlace, "Seeking Answers"},
    {spiders::kPlace, "The Spider Threat"},
    {spider_report::kPlace, "The Spider Threat"},
    {alchemist::kPlace, "The Alchemist"},
    {mushroom::kPlace, "Mushrooms and Gold"},
    {restoring_past::kPlace, "Restoring The Past"},
    {to_miaron::kPlace, "To Miaron"},
    {allies::kPlace, "Gaining Allies"},
    {to_jungle::kPlace, "To Iviarionia"},
    {trail::kPlace, "On the Enemy's Trail"},
    {chaos_lair::kPlace, "Chaos Lair"},
    {vengeance::kPlace, "Vengeance"},
    {main_14::kPlace, "Main Quest 14"},
    {main_15::kPlace, "Main Quest 15"},
}};

constexpr std::array<TitleRow, kPlaces> kSideTitles = {{
    {erik::kPlace, "Erik the Hunter"},
    {necromancer::kPlace, "The Necromancer"},
    {wolves::kPlace, "Fairies and Wolves"},
    {necromancer_claim::kPlace, "The Necromancer"},
    {necromancer_reward::kPlace, "The Necromancer"},
    {cellar::kPlace, "Cellar Troubles"},
    {vipers::kPlace, "Bounty Hunter"},
    {grayscales::kPlace, "The Grayscales"},
    {vipers_claim::kPlace, "Bounty Hunter"},
    {grayscales_claim::kPlace, "The Grayscales"},
    {second_circle::kPlace, "Faries Part 2"},
    {lich::kPlace, "The Lich"},
    {chaos_demon::kPlace, "The Chaos Demon"},
    {side_14::kPlace, "Side Quest 14"},
    {side_15::kPlace, "Side Quest 15"},
}};

// Catches swapped and repeated rows, and missing ones too: a row left out is zero-filled, so its
// place reads as main quest 0.
constexpr bool in_place_order(const std::array<TitleRow, kPlaces>& rows, List list) {
  for (int i = 0; i < kPlaces; ++i)
    if (rows[static_cast<size_t>(i)].place != Place{list, i}) return false;
  return true;
}
static_assert(in_place_order(kMainTitles, List::Main) && in_place_order(kSideTitles, List::Side),
              "each title stands at its place");

}  // namespace

std::optional<std::string_view> title(double code) {
  int n = 0;
  // Fractions and numbers out of range, such as 2.5, -1 or 30, stop here, so n is a valid index
  // below.
  if (!whole_in(code, 0, kCodes - 1, &n)) return std::nullopt;
  // Code 17 is not below 15, so it reads side row 2, "Fairies and Wolves".
  return n < kSideCode ? kMainTitles[static_cast<size_t>(n)].title
                       : kSideTitles[static_cast<size_t>(n - kSideCode)].title;
}

}  // namespace game::quest
