/*
 * Turns a quest code into its title by indexing one flat table, with the main quests first and the
 * side quests after them.
 */
#include "game/journal/quest_table.hpp"

#include <array>

#include "game/ui.hpp"

namespace game::quest {
namespace {

// The position is the code: 0 gives "A Dark Prison", 15 the first side quest, "Erik the Hunter".
// An inserted title shifts those behind it.
constexpr std::array<std::string_view, 2 * kPlaces> kTitles = {
    // main_q
    "A Dark Prison", "Seeking Answers", "The Spider Threat", "The Spider Threat", "The Alchemist",
    "Mushrooms and Gold", "Restoring The Past", "To Miaron", "Gaining Allies", "To Iviarionia",
    "On the Enemy's Trail", "Chaos Lair", "Vengeance", "Main Quest 14", "Main Quest 15",
    // side_q
    "Erik the Hunter", "The Necromancer", "Fairies and Wolves", "The Necromancer", "The Necromancer",
    "Cellar Troubles", "Bounty Hunter", "The Grayscales", "Bounty Hunter", "The Grayscales", "Faries Part 2",
    "The Lich", "The Chaos Demon", "Side Quest 14", "Side Quest 15"};

}  // namespace

// A code that whole_in turns down gives nullopt and never reaches the table.
std::optional<std::string_view> title(double code) {
  int n = 0;
  if (!whole_in(code, 0, 2 * kPlaces - 1, &n)) return std::nullopt;
  return kTitles[static_cast<size_t>(n)];
}

}  // namespace game::quest
