#include "game/combat/victory_effects.hpp"

#include "game/core/quest_table.hpp"

namespace game {
namespace victory {

using namespace quest;

const VictoryEffects kSpiderQueen{[](GameState& g) { raise_quest_notice(g); },
                                  [](GameState& g) {
                                    set(g, spiders::kQueenKilled);
                                    set(g, spider_report::kDue);
                                  }};

// Beaten with or without the fairies' quest; no notice either way.
const VictoryEffects kVirn{[](GameState& g) {
  if (is(g, wolves::kHealVirn)) set(g, wolves::kVirnKilled);
  g.help_wolf = 1;
}};

// The bounty's claim when it was taken, a reward of its own when not.
const VictoryEffects kNecromancer{[](GameState& g) {
  if (is(g, necromancer::kHunting)) {
    set(g, necromancer::kKilledOnBounty);
    announce(g, necromancer_claim::kToClaim);
  } else {
    set(g, necromancer::kKilledUnasked);
    announce(g, necromancer_reward::kToClaim);
  }
}};

// The cellar's count, whatever the quest and wherever the fight.
const VictoryEffects kBat{[](GameState& g) { g.sq6_calc += 1; }};

const VictoryEffects kViperLeader{[](GameState& g) {
  set(g, vipers::kLeaderKilled);
  announce(g, vipers_claim::kToClaim);
}};

const VictoryEffects kIsamOthiz{[](GameState& g) {
  set(g, grayscales::kLeaderKilled);
  announce(g, grayscales_claim::kToClaim);
}};

// The notice also when the fairies sent no one after it.
const VictoryEffects kForestBeast{[](GameState& g) {
  raise_quest_notice(g);
  if (is(g, second_circle::kBeastAfterKiller)) set(g, second_circle::kKillersBeastBeaten);
  else if (is(g, second_circle::kBeastAfterLiar)) set(g, second_circle::kLiarsBeastBeaten);
}};

const VictoryEffects kLich{[](GameState& g) { announce(g, lich::kKilled); }};

const VictoryEffects kEaleth{[](GameState& g) {
  set(g, vengeance::kTellCaptain);
  announce(g, chaos_lair::kSlaverKilled);
}};

const VictoryEffects kChaosDemon{[](GameState& g) { announce(g, chaos_demon::kKilled); }};

}  // namespace victory

void apply_victory_when_shown(GameState& g, const VictoryEffects* v) {
  if (v && v->when_shown) v->when_shown(g);
}

void apply_victory_when_paid(GameState& g, const VictoryEffects* v) {
  if (v && v->when_paid) v->when_paid(g);
}

}  // namespace game
