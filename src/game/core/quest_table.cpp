#include "game/core/quest_table.hpp"

#include <array>

#include "game/core/whole_numbers.hpp"

namespace game::quest {
namespace {

struct TitleRow {
  int place;
  std::string_view title;
};

constexpr std::array<TitleRow, kPlaces> kMainTitles = {{
    {kPrison, "A Dark Prison"},
    {kSeekingAnswers, "Seeking Answers"},
    {kSpiderThreat, "The Spider Threat"},
    {kSpiderReport, "The Spider Threat"},
    {kAlchemist, "The Alchemist"},
    {kMushrooms, "Mushrooms and Gold"},
    {kRestoringPast, "Restoring The Past"},
    {kToMiaron, "To Miaron"},
    {kGainingAllies, "Gaining Allies"},
    {kToIviarionia, "To Iviarionia"},
    {kEnemysTrail, "On the Enemy's Trail"},
    {kChaosLair, "Chaos Lair"},
    {kVengeance, "Vengeance"},
    {kMainUnused14, "Main Quest 14"},
    {kMainUnused15, "Main Quest 15"},
}};

constexpr std::array<TitleRow, kPlaces> kSideTitles = {{
    {kErik, "Erik the Hunter"},
    {kNecromancer, "The Necromancer"},
    {kFairiesWolves, "Fairies and Wolves"},
    {kNecromancerClaim, "The Necromancer"},
    {kNecromancerReward, "The Necromancer"},
    {kCellar, "Cellar Troubles"},
    {kBountyVipers, "Bounty Hunter"},
    {kGrayscales, "The Grayscales"},
    {kVipersClaim, "Bounty Hunter"},
    {kGrayscalesClaim, "The Grayscales"},
    {kFairies2, "Faries Part 2"},
    {kLich, "The Lich"},
    {kChaosDemon, "The Chaos Demon"},
    {kSideUnused14, "Side Quest 14"},
    {kSideUnused15, "Side Quest 15"},
}};

constexpr bool in_place_order(const std::array<TitleRow, kPlaces>& rows) {
  for (int i = 0; i < kPlaces; ++i)
    if (rows[static_cast<size_t>(i)].place != i) return false;
  return true;
}
static_assert(in_place_order(kMainTitles) && in_place_order(kSideTitles), "each title stands at its place");

}  // namespace

std::optional<std::string_view> title(double code) {
  int n = 0;
  if (!whole_in(code, 0, kCodes - 1, &n)) return std::nullopt;
  return n < kSideCode ? kMainTitles[static_cast<size_t>(n)].title
                       : kSideTitles[static_cast<size_t>(n - kSideCode)].title;
}

}  // namespace game::quest
