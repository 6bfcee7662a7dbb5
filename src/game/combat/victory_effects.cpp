#include "game/combat/victory_effects.hpp"

#include "game/core/quest_table.hpp"

namespace game {
namespace victory {

const VictoryEffects kSpiderQueen{
    [](GameState& g) { g.quest_helper = 1; },
    [](GameState& g) {
      g.main_q[quest::kSpiderThreat] = 2;
      g.main_q[quest::kSpiderReport] = 1;
    }};

// Beaten with or without the fairies' quest; no notice either way.
const VictoryEffects kVirn{[](GameState& g) {
  if (g.side_q[quest::kFairiesWolves] == 1) g.side_q[quest::kFairiesWolves] = 33;
  g.help_wolf = 1;
}};

// The bounty's claim when it was taken, a reward of its own when not.
const VictoryEffects kNecromancer{[](GameState& g) {
  if (g.side_q[quest::kNecromancer] == 1) {
    g.side_q[quest::kNecromancer] = 1.7;
    g.side_q[quest::kNecromancerClaim] = 1;
  } else {
    g.side_q[quest::kNecromancer] = 1.8;
    g.side_q[quest::kNecromancerReward] = 1;
  }
  g.quest_helper = 1;
}};

// The cellar's count, whatever the quest and wherever the fight.
const VictoryEffects kBat{[](GameState& g) { g.sq6_calc += 1; }};

const VictoryEffects kViperLeader{[](GameState& g) {
  g.quest_helper = 1;
  g.side_q[quest::kBountyVipers] = 2;
  g.side_q[quest::kVipersClaim] = 1;
}};

const VictoryEffects kIsamOthiz{[](GameState& g) {
  g.quest_helper = 1;
  g.side_q[quest::kGrayscales] = 2;
  g.side_q[quest::kGrayscalesClaim] = 1;
}};

// The notice also when the fairies sent no one after it.
const VictoryEffects kForestBeast{[](GameState& g) {
  g.quest_helper = 1;
  if (g.side_q[quest::kFairies2] == 3) g.side_q[quest::kFairies2] = 30;
  else if (g.side_q[quest::kFairies2] == 4) g.side_q[quest::kFairies2] = 40;
}};

const VictoryEffects kLich{[](GameState& g) {
  g.quest_helper = 1;
  g.side_q[quest::kLich] = 2;
}};

const VictoryEffects kEaleth{[](GameState& g) {
  g.quest_helper = 1;
  g.main_q[quest::kVengeance] = 1;
  g.main_q[quest::kChaosLair] = 2;
}};

const VictoryEffects kChaosDemon{[](GameState& g) {
  g.quest_helper = 1;
  g.side_q[quest::kChaosDemon] = 2;
}};

}  // namespace victory

void apply_victory_when_shown(GameState& g, const VictoryEffects* v) {
  if (v && v->when_shown) v->when_shown(g);
}

void apply_victory_when_paid(GameState& g, const VictoryEffects* v) {
  if (v && v->when_paid) v->when_paid(g);
}

}  // namespace game
