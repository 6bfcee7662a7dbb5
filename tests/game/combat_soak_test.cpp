// Three hundred fights against random enemies with random bars, ranks and
// belts, played by random presses and releases: in every frame each side
// charges one action at most, no heal lifts the hero above his maximum, each
// attribute of either side is at its starting value whenever no running
// effect holds it changed, and every fight ends in a victory paid once or in
// the game-over room.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "combat_fixture.hpp"
#include "engine/rng.hpp"
#include "game/combat/combat_controls.hpp"
#include "game/combat/enemy_table.hpp"

namespace {

using testing_support::CombatTest;

// The six attributes of a fight, and what changes each for a while.
enum Attribute { kAtt = 1, kDef = 2, kMag = 4, kEAtt = 8, kEDef = 16, kEMag = 32 };
struct Effect {
  const char* object;
  int changes;
};
const Effect kEffects[] = {
    // The hero's own.
    {"o_eff_pb_ss", kDef},
    {"o_prot_scroll_cslot", kDef},
    {"o_guard_scroll_cslot", kDef},
    {"o_smoke_cslot", kAtt | kDef},
    {"o_eff_pb_cs", kEDef},
    {"o_eff_pb_hex", kEAtt | kEDef | kEMag},
    // The enemy's.
    {"o_cpriest_hex", kAtt | kDef | kMag},
    {"o_hav_hex", kAtt | kDef | kMag},
    {"o_cd_hex_eff", kAtt | kDef | kMag},
    {"o_b_shield_eff", kEDef},
};
const double kBeltCodes[] = {0, 101, 102, 103, 150, 151, 152, 153, 154, 155};

class CombatSoak : public CombatTest {
 protected:
  // A hero fit for the enemy, more or less, with a random bar and belt.
  void prepare(const game::EnemyRow& e) {
    game::GameState& s = g();
    s.main_att = e.stats.def + e.stats.max_hp / 3 + static_cast<double>(pick.below(12));
    s.main_def = static_cast<double>(pick.below(5));
    s.main_mag = static_cast<double>(pick.below(16)) - 3;
    s.max_hp = 3 + std::round(e.stats.att * 0.5) + static_cast<double>(pick.below(14));
    s.cur_hp = s.max_hp - static_cast<double>(pick.below(static_cast<uint64_t>(s.max_hp) / 2));
    std::vector<double> skills{5, 6, 7, 8, 9, 10, 11, 12};
    for (size_t i = skills.size(); i > 1; --i) std::swap(skills[i - 1], skills[pick.below(i)]);
    s.skill_slot = {};
    for (size_t p = 0; p < 4; ++p) s.skill_slot[p] = pick.below(4) == 0 ? 0 : skills[p];
    for (size_t r = 4; r < 12; ++r) s.skill_rank[r] = 1 + static_cast<double>(pick.below(5));
    // Now and then a rank no skill room gives: that place casts nothing.
    if (pick.below(10) == 0) s.skill_rank[4 + pick.below(8)] = pick.below(2) == 0 ? 0 : 6;
    for (double& b : s.belt_slot) b = kBeltCodes[pick.below(std::size(kBeltCodes))];
  }

  // What one pass over the room finds, after every frame.
  struct Seen {
    size_t player_actions = 0, enemy_actions = 0;
    int changing = 0;  // the attributes some running effect holds changed
    bool message = false, start = false;
    const game::CombatStarter* controller = nullptr;
  };
  int ix(const char* name) { return rt().registry().type_index(name); }
  Seen look() {
    if (kinds.empty()) {
      for (const char* n : {"o_player_action_par", "o_e_action_par", "o_victory_msg", "o_start_but_comb",
                            "o_combat_starter"})
        kinds.push_back(ix(n));
      for (const Effect& eff : kEffects) effects.push_back(ix(eff.object));
    }
    Seen s;
    for (const auto& up : rt().instances()) {
      const eng::Instance& in = *up;
      if (in.destroyed()) continue;
      s.player_actions += in.is_type(kinds[0]);
      s.enemy_actions += in.is_type(kinds[1]);
      s.message = s.message || in.is_type(kinds[2]);
      s.start = s.start || (in.active() && in.is_type(kinds[3]));
      if (in.is_type(kinds[4])) s.controller = dynamic_cast<const game::CombatStarter*>(&in);
      for (size_t e = 0; e < effects.size(); ++e)
        if (in.is_type(effects[e])) s.changing |= kEffects[e].changes;
    }
    return s;
  }

  // Mostly the controls, now and then anywhere; the victory message once up.
  void random_pointer(const Seen& seen, bool& down) {
    if (down) {
      if (pick.below(4) == 0) {
        rt().pointer_up(px, py);
        down = false;
      }
      return;
    }
    if (pick.below(3) != 0) return;
    if (seen.message || pick.below(6) == 0) {
      px = 55 + static_cast<double>(pick.below(250));
      py = 229 + static_cast<double>(pick.below(140));
      if (pick.below(3) == 0) px = static_cast<double>(pick.below(360)), py = static_cast<double>(pick.below(640));
    } else {
      // Attack a third of the time, so that fights are short.
      const game::ControlPlace& c = game::kControlPlaces[pick.below(3) == 0 ? 0 : pick.below(10)];
      const bool button = c.object[2] == 'a' || c.object[2] == 'b';  // o_att_, o_bl_
      px = button ? c.x : c.x + 24;
      py = button ? c.y : c.y + 24;
      if (seen.start && pick.below(2) == 0) px = 180, py = 300;
    }
    rt().pointer_down(px, py);
    down = true;
  }

  // The rules no sequence of presses may break, after every frame.
  void check(const Seen& seen, const game::EnemyRow& e, uint64_t frame) {
    const game::GameState& s = g();
    ASSERT_LE(seen.player_actions, 1u) << "frame " << frame;
    ASSERT_LE(seen.enemy_actions, 1u) << "frame " << frame;
    ASSERT_LE(s.cur_hp, s.max_hp) << "frame " << frame;
    if (rt().room() != "Combat_Room") return;
    const game::CombatStarter* c = seen.controller;
    ASSERT_NE(c, nullptr);
    // Each attribute that no running effect holds is at its starting value.
    const struct {
      int attribute;
      double now, start;
    } values[] = {{kAtt, s.att, s.main_att},      {kDef, s.def, s.main_def},      {kMag, s.mag, s.main_mag},
                  {kEAtt, c->e_att, e.stats.att}, {kEDef, c->e_def, e.stats.def}, {kEMag, c->e_mag, e.stats.mag}};
    for (const auto& v : values)
      if (!(seen.changing & v.attribute)) {
        ASSERT_EQ(v.now, v.start) << "attribute " << v.attribute << ", frame " << frame;
      }
  }

  std::vector<int> kinds, effects;
  eng::Rng pick{17};
  double px = 0, py = 0;
};

TEST_F(CombatSoak, ThreeHundredRandomFightsKeepEveryRuleInEveryFrame) {
  rt().rng().seed_with(9);
  constexpr int kFights = 300;
  constexpr uint64_t kLongest = 20000;
  const auto rows = game::enemy_rows();
  uint64_t frames_run = 0;
  int won = 0, lost = 0;
  bool down = false;
  const auto begin = std::chrono::steady_clock::now();
  for (int f = 0; f < kFights; ++f) {
    const game::EnemyRow& e = rows[pick.below(rows.size())];
    SCOPED_TRACE("fight " + std::to_string(f) + " against " + std::to_string(e.number));
    prepare(e);
    const double lp = g().lp;
    g().enemy = e.number;
    g().position = "L_1";
    rt().goto_room("Combat_Room");
    uint64_t t = 0;
    Seen seen;
    do {
      random_pointer(seen, down);
      ASSERT_TRUE(rt().frame());
      ++frames_run;
      seen = look();
      check(seen, e, frames_run);
      if (HasFatalFailure()) return;
    } while ((rt().room() == "Combat_Room" || t == 0) && ++t < kLongest);
    ASSERT_LT(t, kLongest) << "the fight did not end";
    // Up where nothing takes it, so that the map room takes no tap.
    if (down) rt().pointer_up(-1, -1);
    down = false;
    if (rt().room() == "L_1") {
      ++won;
      ASSERT_EQ(g().lp, lp + e.stats.lp);
    } else {
      ++lost;
      ASSERT_EQ(rt().room(), "L_GO");
      ASSERT_EQ(g().lp, lp);
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  std::printf("combat soak: %d fights (%d won, %d lost), %llu frames, %.0f frames/s\n", kFights, won, lost,
              static_cast<unsigned long long>(frames_run), frames_run / seconds);
  EXPECT_GT(won, kFights / 5);
  EXPECT_GT(lost, kFights / 10);
}

}  // namespace
