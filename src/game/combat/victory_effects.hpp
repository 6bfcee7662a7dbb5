// What a victory changes in the story, by enemy: a few enemies write quest
// states when their victory message is made, and the Spider Queen also when
// its learning points are paid. The rows stand in the enemy catalogue; the
// victory message applies them.
#pragma once

#include "game/core/game_state.hpp"

namespace game {

struct VictoryEffects {
  void (*when_shown)(GameState&) = nullptr;  // as the message is made
  void (*when_paid)(GameState&) = nullptr;   // with the learning points
};

namespace victory {
extern const VictoryEffects kSpiderQueen, kVirn, kNecromancer, kBat, kViperLeader, kIsamOthiz, kForestBeast, kLich,
    kEaleth, kChaosDemon;
}  // namespace victory

// The effects of a victory at either moment; nothing for an enemy without
// any (nullptr).
void apply_victory_when_shown(GameState& g, const VictoryEffects* v);
void apply_victory_when_paid(GameState& g, const VictoryEffects* v);

}  // namespace game
