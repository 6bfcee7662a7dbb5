// Every enemy left alone for 3,000 frames: its actions come at their times,
// one at a time, and each charges for its full charge before it acts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "combat_fixture.hpp"

namespace {

using testing_support::CombatTest;

// Plays the enemies of a table of plans for 3,000 frames each and compares what happens with a
// schedule worked out beforehand. schedule() turns a plan into the frames on which its actions are
// due, and the test matches each new action against the next entry. From then on it follows the
// action by its id and checks label, bar and sound until the action is gone. runs() predicts how
// far the bar has fallen. What was seen is kept by enemy for the spelled-out cases at the end.
class EnemyBehaviour : public CombatTest {};

// One action of a plan. Both charge and next count from the frame the action is made, so next has
// to be the larger or two actions would charge at once. A Vampiric Bite charges for 80 of its 90
// frames, which leaves a gap of 10.
struct Move {
  const char* object;
  const char* label;
  int charge;
  int next;  // frames until the behaviour's next action
};
// How the next move is chosen. Round goes through the list and starts over, LastRepeats stays on
// the last move once it gets there, and Brute picks between moves 0 and 1 by a waiting time
// instead of by position.
enum class Rule { Round, LastRepeats, Brute };
struct Plan {
  std::vector<int> enemies;
  // Frame of the first action, counted from start(). The later ones follow by adding each move's
  // next.
  int first;
  std::vector<Move> moves;
  Rule rule = Rule::Round;
};

// Enemies listed together share one plan. A repeated entry is a step of its own: enemy 9 attacks
// at 60 and at 160, uses Shadow Fury! at 260 and begins again at 360.
const std::vector<Plan> kPlans = {
    {{1, 2}, 120, {{"o_ratman_att_1", "Attack", 90, 210}}},
    {{3}, 150, {{"o_ratman_att_1", "Attack", 90, 240}, {"o_ratman_att_hs", "Hard Strike", 90, 240}}, Rule::Brute},
    {{4, 5, 6}, 100, {{"o_spider_att_1", "Attack", 90, 210}}},
    {{7},
     100,
     {{"o_ratman_att_1", "Attack", 90, 150},
      {"o_ratman_att_mag", "Magic Strike", 90, 150},
      {"o_rat_heal", "Heal Wounds", 100, 150}}},
    {{8}, 90, {{"o_wolf_att_1", "Attack", 70, 110}}},
    {{9, 13, 42},
     60,
     {{"o_wolf_att_1", "Attack", 70, 100},
      {"o_wolf_att_1", "Attack", 70, 100},
      {"o_wolf_sfury", "Shadow Fury!", 50, 100}}},
    {{10}, 90, {{"o_skele_att_1", "Attack", 90, 220}}},
    {{11},
     80,
     {{"o_skele_att_1", "Attack", 90, 220},
      {"o_skele_att_2", "Hard Strike", 100, 220},
      {"o_skele_att_1", "Attack", 90, 220}}},
    {{12, 15},
     100,
     {{"o_sc_att_1", "Attack", 90, 220}, {"o_sc_att_1", "Attack", 90, 220}, {"o_sc_att_2", "Sting Strike", 100, 220}}},
    {{14}, 130, {{"o_fskull_att1", "Fire Bolt", 120, 250}}},
    {{16},
     100,
     {{"o_skele_att_1", "Attack", 90, 200},
      {"o_skele_att_2", "Hard Strike", 100, 200},
      {"o_skele_block", "Blocking", 120, 150}}},
    {{17},
     100,
     {{"o_necro_barm", "Bone Shield", 90, 170},
      {"o_necro_att1", "Shadow Bolt", 120, 200},
      {"o_skele_att_1", "Attack", 90, 150},
      {"o_necro_att1", "Shadow Bolt", 120, 200}}},
    {{18}, 50, {{"o_bat_att1", "Attack", 70, 90}}},
    {{19},
     60,
     {{"o_bat_att1", "Attack", 70, 90}, {"o_bat_att2", "Vampiric Bite", 80, 90}, {"o_bat_att1", "Attack", 70, 90}}},
    {{20}, 80, {{"o_viper_att1", "Attack", 70, 130}}},
    {{21, 22},
     80,
     {{"o_viper_att1", "Attack", 70, 90}, {"o_viper_att2", "Hard Strike", 70, 90}, {"o_v_blk", "Blocking", 100, 120}}},
    {{23},
     70,
     {{"o_fn_att_1", "Attack", 70, 130},
      {"o_fn_att_2", "Poison Strike", 90, 130},
      {"o_fn_att_3", "Magic Strike", 70, 130}}},
    {{24}, 60, {{"o_skele_att_1", "Attack", 90, 190}}},
    {{25}, 70, {{"o_liz_a1", "Attack", 70, 120}}},
    {{26},
     70,
     {{"o_liz_a1", "Attack", 70, 120}, {"o_liz_a2", "Fury Strike", 50, 120}, {"o_liz_a1", "Attack", 70, 120}}},
    {{27},
     70,
     {{"o_liz_a1", "Attack", 70, 120}, {"o_liz_a2", "Fury Strike", 50, 120}, {"o_liz_vs", "Vampiric Strike", 85, 120}}},
    {{28},
     100,
     {{"o_tb_att1", "Attack", 90, 160}, {"o_tb_att1", "Attack", 90, 160}, {"o_tb_block", "Thorned Blocking", 90, 160}}},
    {{29},
     70,
     {{"o_liz_lead_a1", "Attack", 80, 120},
      {"o_liz_lead_a2", "Hard Strike", 100, 120},
      {"o_liz_lead_a1", "Attack", 80, 120},
      {"o_liz_heal", "Heal Wounds", 100, 120}}},
    {{30},
     90,
     {{"o_fb_a1", "Attack", 90, 130},
      {"o_fb_a1", "Attack", 90, 130},
      {"o_fb_a2", "Headbutt!", 100, 150},
      {"o_fb_heal", "Greater Heal", 80, 150}}},
    {{31},
     90,
     {{"o_ghoul_att1", "Attack", 80, 150},
      {"o_ghoul_ps", "Ghoul's Bite", 90, 150},
      {"o_ghoul_vs", "Vampiric Strike", 90, 150}}},
    {{32}, 100, {{"o_pskull_a1", "Poison Bolt", 100, 160}}},
    {{33},
     80,
     {{"o_necro_barm", "Bone Shield", 90, 150},
      {"o_lich_vs", "Vampiric Bolt", 80, 120},
      {"o_lich_ps", "Poison Bolt", 90, 150},
      {"o_lich_vs", "Vampiric Bolt", 80, 120}}},
    {{34}, 50, {{"o_cp_att", "Attack", 80, 110}}},
    {{35},
     50,
     {{"o_spawn_a1", "Attack", 80, 140},
      {"o_spawn_regen", "Regeneration", 60, 140},
      {"o_spawn_a1", "Attack", 80, 140}}},
    {{36, 39}, 50, {{"o_hunter_a2", "Charge!", 60, 120}, {"o_hunter_a1", "Attack", 70, 120}}, Rule::LastRepeats},
    {{37},
     50,
     {{"o_cpriest_a1", "Attack", 80, 120}, {"o_cpriest_block", "Blocking", 90, 120}, {"o_cpriest_a2", "Hex", 70, 120}}},
    {{38},
     50,
     {{"o_cpriest_a1", "Attack", 80, 110},
      {"o_cpriest_a2", "Hex", 70, 110},
      {"o_cpriest_block", "Blocking", 90, 110},
      {"o_cavatar_vs", "Vampiric Strike", 80, 110}}},
    {{40},
     50,
     {{"o_eal_ch", "Charge!", 50, 110},
      {"o_eal_att", "Attack", 75, 110},
      {"o_eal_vs", "Vampiric Strike", 80, 110},
      {"o_eal_evs", "Tumbling", 120, 180}}},
    {{41},
     50,
     {{"o_cd_a1", "Attack", 75, 110},
      {"o_cd_crush", "Crushing Blow!", 60, 110},
      {"o_cd_regen", "Regeneration", 60, 110},
      {"o_cd_hex", "Chaos Gaze", 75, 150}}},
    {{43},
     70,
     {{"o_sk_naga_vs", "Vampiric Strike", 80, 120},
      {"o_sk_naga_ps", "Poison Strike", 90, 150},
      {"o_sk_naga_vs", "Vampiric Strike", 80, 120}}},
    {{44},
     50,
     {{"o_abom_a1", "Attack", 80, 140},
      {"o_abom_ps", "Poison Strike", 70, 140},
      {"o_spawn_regen", "Regeneration", 60, 140}}},
    {{45},
     50,
     {{"o_cpriest_a1", "Attack", 80, 110},
      {"o_cav_hexatt", "Hex", 70, 110},
      {"o_cpriest_block", "Blocking", 90, 110},
      {"o_cavatar_vs", "Vampiric Strike", 80, 110}}},
};

// The actions that wind up, and their sound.
const std::map<std::string, std::string> kWindUps = {
    {"o_ratman_att_1", "snd_rat_att"}, {"o_fb_a1", "snd_fb_hit"},    {"o_fb_a2", "snd_fb_hit"},
    {"o_tb_att1", "snd_tb_att"},       {"o_cd_crush", "snd_cd_hit"}, {"o_eal_ch", "snd_phit_1"},
    {"o_eal_att", "snd_phit_1"},       {"o_cd_a1", "snd_cd_hit"},    {"o_hunter_a2", "snd_hunter_charge"},
};

// An action and the frame it comes on. The pointer goes into the moves of the plan it was made
// from, which lives as long as kPlans does; a schedule made from a temporary Plan would leave it
// dangling.
struct Due {
  int at;
  const Move* move;
};

// Lists the actions due up to and including frame until. One due near the end is listed although
// its charge runs past it, so the caller can't expect every listed action to have acted.
std::vector<Due> schedule(const Plan& p, int until) {
  std::vector<Due> out;
  const int n = static_cast<int>(p.moves.size());
  int step = 0, armed_at = 300;
  for (int t = p.first; t <= until;) {
    const Move* m = &p.moves[step];
    if (p.rule == Rule::Brute) {
      // Strictly later, for the first use past frame 300 and after that more than 500 frames on.
      // Enemy 3: 150 is too early, 390 is armed and moves the mark to 890, 630 and 870 are not
      // past it, 1110 is.
      const bool armed = armed_at < t;
      m = &p.moves[armed ? 1 : 0];
      if (armed) armed_at = t + 500;
    }
    out.push_back({t, m});
    t += m->next;
    // With two moves LastRepeats gives 0, 1, 1, 1 and Round gives 0, 1, 0, 1. The Brute's step
    // moves as well, but its choice above doesn't depend on it.
    step = p.rule == Rule::LastRepeats ? std::min(step + 1, n - 1) : (step + 1) % n;
  }
  return out;
}

// Timer runs of an action by its k-th frame: every 2.5 frames on average.
int runs(int k) { return 2 * (k / 5) + (k % 5 >= 3 ? 1 : 0); }

// Long enough for each round to repeat. Enemy 17 has the longest, 170 + 200 + 150 + 200 = 720
// frames, and from its start at 100 four of them end at 2980.
constexpr int kLength = 3000;

TEST_F(EnemyBehaviour, EveryEnemyActsOnItsScheduleOneActionAtATime) {
  std::map<int, std::vector<Due>> seen_by_enemy;
  for (const Plan& plan : kPlans) {
    for (int enemy : plan.enemies) {
      SCOPED_TRACE("enemy " + std::to_string(enemy));
      enter(enemy);
      frames(1);
      // Enough hit points to outlast 3,000 frames of hits that nothing stops.
      g().cur_hp = 1e9;
      const uint64_t p = start();
      forget_sounds();
      struct Live {
        eng::InstId id;
        int made;
        const Move* move;
        int wind_ups = 0;
      };
      std::vector<Live> live;
      std::vector<Due> seen;
      const std::vector<Due> due = schedule(plan, kLength);
      for (int t = 1; t <= kLength; ++t) {
        frames(1);
        // Ties the loop to the game's own clock. A frame skipped or run twice would shift every
        // later comparison.
        ASSERT_EQ(static_cast<int>(rt().frame_count() - p), t);
        const auto sounds = new_sounds();
        const auto now = rt().all("o_e_action_par");
        ASSERT_LE(now.size(), 1u) << "two actions charge at " << t;
        for (eng::Instance* a : now) {
          // A charging action is in the list on each frame. Its id tells it from a new one, even
          // when two actions in a row are of the same object.
          if (std::any_of(live.begin(), live.end(), [&](const Live& l) { return l.id == a->id(); })) continue;
          // Has to stop the test and not just record a failure, because due is indexed next by the
          // number of actions seen.
          ASSERT_LT(seen.size(), due.size()) << "an action beyond the schedule at " << t;
          const Due& d = due[seen.size()];
          EXPECT_EQ(t, d.at);
          EXPECT_EQ(a->object_name(), d.move->object) << "at " << t;
          live.push_back({a->id(), t, d.move});
          seen.push_back({t, d.move});
        }
        // A new action passes through here in the very frame it was found, with k = 0, so its
        // label must already be drawn and its bar full.
        for (auto it = live.begin(); it != live.end();) {
          const int k = t - it->made;
          const int charge = it->move->charge;
          if (!rt().get(it->id)) {
            EXPECT_EQ(k, charge) << it->move->object << " made at " << it->made << " acted after " << k;
            if (kWindUps.count(it->move->object)) { EXPECT_EQ(it->wind_ups, 3) << it->move->object; }
            it = live.erase(it);
            continue;
          }
          // For a charge of 90, runs(88) is 35 and leaves 2.5, and runs(90) is 36 and leaves
          // nothing. That is why the action must be gone at k equal to its charge.
          const double left = charge - 2.5 * runs(k);
          EXPECT_TRUE(text_at(180, 272, it->move->label)) << it->move->object << " at " << t;
          EXPECT_NEAR(enemy_bar(), left * 100 / charge, 1e-3) << it->move->object << " at " << t;
          auto w = kWindUps.find(it->move->object);
          if (w != kWindUps.end()) {
            const int played = count_of(sounds, w->second);
            // An even number of runs lasts three frames, while k % 5 is 0, 1 or 2. With a charge
            // of 90, left is 5 at k = 85, 86 and 87, and the sound is due on each, which makes the
            // three wind-ups expected at the end. Multiples of 2.5 are exact in a double, so the
            // == works.
            EXPECT_EQ(played, left == 5 ? 1 : 0) << it->move->object << " at " << t;
            it->wind_ups += played;
          }
          ++it;
        }
      }
      // Catches actions that never came; the checks in the loop only see those that did.
      EXPECT_EQ(seen.size(), due.size());
      seen_by_enemy[enemy] = seen;
    }
  }
  // The exceptions, as a player sees them.
  auto times = [&](int enemy, size_t count) {
    std::vector<std::pair<int, std::string>> out;
    // Too few actions give a shorter list, which fails the comparison instead of reading past the
    // end.
    for (size_t i = 0; i < count && i < seen_by_enemy[enemy].size(); ++i)
      out.emplace_back(seen_by_enemy[enemy][i].at, seen_by_enemy[enemy][i].move->label);
    return out;
  };
  using V = std::vector<std::pair<int, std::string>>;
  EXPECT_EQ(times(3, 5), (V{{150, "Attack"}, {390, "Hard Strike"}, {630, "Attack"}, {870, "Attack"},
                            {1110, "Hard Strike"}}));
  EXPECT_EQ(times(7, 4), (V{{100, "Attack"}, {250, "Magic Strike"}, {400, "Heal Wounds"}, {550, "Attack"}}));
  EXPECT_EQ(times(9, 4), (V{{60, "Attack"}, {160, "Attack"}, {260, "Shadow Fury!"}, {360, "Attack"}}));
  for (int hunter : {36, 39}) {
    int charges = 0;
    // The comparison adds 0 or 1. Under LastRepeats the charge comes at 50 and not again, so the
    // whole run holds one.
    for (const Due& d : seen_by_enemy[hunter]) charges += std::string(d.move->label) == "Charge!";
    EXPECT_EQ(charges, 1) << hunter;
  }
}

}  // namespace
