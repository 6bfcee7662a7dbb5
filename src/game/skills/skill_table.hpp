// The twelve skills by skill number: kind, texts, pictures, the cooldown of
// the active ones and what a rank of a passive one adds. The skill room and
// the battle read every number and picture of a skill from here, so the two
// never disagree. Every lookup takes any real and answers "none" (nullptr, 0)
// for a number or rank that has no entry.
#pragma once

#include <array>
#include <string>

#include "engine/colour.hpp"
#include "game/core/game_state.hpp"

namespace game {

// 1-4 passive, 5-8 physical, 9-12 magical; physical and magical are active.
enum class SkillKind { Passive, Physical, Magical };

// What one bought rank of a passive skill adds to the permanent attributes
// (hp to max_hp and cur_hp alike).
struct AttributeGain {
  double att = 0, def = 0, mag = 0, hp = 0;
};

struct SkillRow {
  int skill;
  SkillKind kind;
  const char* title;
  const char* icon;         // sprite
  const char* description;  // the window's text under the title
  // Passive: the line under the description, in its own colour.
  const char* gain_line;
  eng::Colour gain_colour;
  AttributeGain gain;
  // Active: seconds a battle slot waits after a cast, and the effect line of
  // ranks 1 to 5.
  double cooldown;
  std::array<const char*, 5> effects;
  // The upgrade question, and for a magical skill how the attributes scale it.
  const char* question;
  const char* scaling;  // nullptr when it has none
  // The question's line for the top rank where it is written otherwise than
  // the window's, else nullptr.
  const char* top_rank_question = nullptr;
};

inline constexpr int kSkillCount = 12;
// Active skills stop at this rank; passive ones never stop.
inline constexpr double kTopActiveRank = 5;
inline constexpr int kBarPlaces = 4;

// Rows by skill number - 1.
extern const std::array<SkillRow, kSkillCount> skill_table;

// The row of a skill number, nullptr unless it is a whole 1 to 12.
const SkillRow* skill_row(double skill);
bool is_active(const SkillRow& row);
// The active row of a skill number, nullptr for a passive or unknown one.
const SkillRow* active_skill_row(double skill);

// The frame of a tile or bar place of this kind.
const char* frame_sprite(SkillKind kind);
// The colour of the kind's title and effect lines.
eng::Colour kind_colour(SkillKind kind);
// "Cooldown : 10 secs".
std::string cooldown_line(const SkillRow& row);
// The effect line an active skill shows at this rank (1-5), nullptr at any
// other rank or for a passive skill.
const char* effect_line(const SkillRow& row, double rank);
// The line the upgrade question shows for the rank it buys.
const char* upgrade_line(const SkillRow& row, double rank_bought);

// Learning points the next rank costs at this rank.
double upgrade_cost(double rank);
// Whether this rank can still rise: always for a passive skill, below the top
// rank for an active one.
bool can_rise(const SkillRow& row, double rank);

// The game state's ranks and bar, by skill number and bar place; 0 for a
// number or place outside them.
double skill_rank_of(const GameState& g, double skill);
double bar_skill(const GameState& g, double place);

// For the battle: a cast's wait in seconds (0 for anything but an active
// skill) and a skill's icon (nullptr for an unknown number).
double skill_cooldown(double skill);
const char* skill_icon(double skill);

}  // namespace game
