// The thirty quest places: fifteen main quests (main_q) and fifteen side
// quests (side_q), each a real-valued state read and written by the givers,
// fights, loot and passages. Writers name the place they write; the quest log
// titles a listed quest by its code (the index, plus 15 for a side quest).
//
// A state is 0 before the quest starts, 1 while it is active (the only value
// the quest log lists) and 2 once it is done; the other values are steps and
// outcomes of single quests, named where they are written.
#pragma once

#include <optional>
#include <string_view>

namespace game::quest {

// Places in main_q.
inline constexpr int kPrison = 0;             // "A Dark Prison"
inline constexpr int kSeekingAnswers = 1;     // "Seeking Answers"
inline constexpr int kSpiderThreat = 2;       // "The Spider Threat": the hunt
inline constexpr int kSpiderReport = 3;       // "The Spider Threat": the report
inline constexpr int kAlchemist = 4;          // "The Alchemist"
inline constexpr int kMushrooms = 5;          // "Mushrooms and Gold": the mushroom
inline constexpr int kRestoringPast = 6;      // "Restoring The Past"
inline constexpr int kToMiaron = 7;           // "To Miaron"
inline constexpr int kGainingAllies = 8;      // "Gaining Allies"
inline constexpr int kToIviarionia = 9;       // "To Iviarionia"
inline constexpr int kEnemysTrail = 10;       // "On the Enemy's Trail"
inline constexpr int kChaosLair = 11;         // "Chaos Lair"
inline constexpr int kVengeance = 12;         // "Vengeance"
inline constexpr int kMainUnused14 = 13;      // "Main Quest 14": never written
inline constexpr int kMainUnused15 = 14;      // "Main Quest 15": never written

// Places in side_q.
inline constexpr int kErik = 0;               // "Erik the Hunter"
inline constexpr int kNecromancer = 1;        // "The Necromancer": the bounty
inline constexpr int kFairiesWolves = 2;      // "Fairies and Wolves"
inline constexpr int kNecromancerClaim = 3;   // "The Necromancer": the bounty's claim
inline constexpr int kNecromancerReward = 4;  // "The Necromancer": a reward without the bounty
inline constexpr int kCellar = 5;             // "Cellar Troubles"
inline constexpr int kBountyVipers = 6;       // "Bounty Hunter": the bandits' leader
inline constexpr int kGrayscales = 7;         // "The Grayscales": the lizardmen's leader
inline constexpr int kVipersClaim = 8;        // "Bounty Hunter": the bandit bounty's claim
inline constexpr int kGrayscalesClaim = 9;    // "The Grayscales": the lizardmen bounty's claim
inline constexpr int kFairies2 = 10;          // "Faries Part 2"
inline constexpr int kLich = 11;              // "The Lich"
inline constexpr int kChaosDemon = 12;        // "The Chaos Demon"
inline constexpr int kSideUnused14 = 13;      // "Side Quest 14": never written
inline constexpr int kSideUnused15 = 14;      // "Side Quest 15": never written

inline constexpr int kPlaces = 15;            // in each array
inline constexpr int kSideCode = 15;          // a side quest's code is its place + 15
inline constexpr int kCodes = 2 * kPlaces;

// The title the quest log shows for a code 0-29, exactly as written; nothing
// for any other number.
std::optional<std::string_view> title(double code);

}  // namespace game::quest
