/*
 * Runs each enemy's attack pattern from a table, with one class serving every row.
 * register_behaviours ties an object name to its row; on_create starts the first timer, and each
 * step's alarm creates that step's action and sets the timer for the next, so the cycle keeps
 * itself going. An alarm that set no timer would end the pattern. What must survive between alarms
 * is in sk, skill and the timers themselves.
 */
#include "game/combat/behaviours.hpp"

#include <algorithm>

#include "engine/runtime.hpp"

namespace game {
namespace {

// How the cycle goes on after its steps.
enum class Cycle {
  Round,        // back to the first step after the last
  LastRepeats,  // the last step over and over
  Chained,      // each step on a timer of its own, no step count
  Armed,        // a second timer arms the second action now and then
};

struct Step {
  const char* action;
  double next;  // frames until the next step
};

// Steps fill the array from the front, and count() stops at the first null action. A row needs at
// least one step: on_alarm takes remainders by the count and clamps to count - 1, which breaks at
// zero.
struct BehaviourRow {
  const char* name;
  double first;  // frames from the Start press to the first step
  Step steps[4];
  Cycle cycle = Cycle::Round;
  int count() const {
    int n = 0;
    while (n < 4 && steps[n].action) ++n;
    return n;
  }
};

// The ratman brute: the Hard Strike is armed 300 frames after Start and
// again 500 frames after each Hard Strike.
constexpr double kFirstArming = 300, kRearming = 500;
// The alarm index used for arming; index 0 stays with the steps, so the two timers run side by
// side.
constexpr int kArming = 1;

const BehaviourRow kBehaviours[] = {
    {"o_ratman_comb", 120, {{"o_ratman_att_1", 210}}},
    {"o_ratman_brute_comb", 150, {{"o_ratman_att_1", 240}, {"o_ratman_att_hs", 240}}, Cycle::Armed},
    {"o_large_spider_comb", 100, {{"o_spider_att_1", 210}}},
    {"o_rat_shaman_comb", 100, {{"o_ratman_att_1", 150}, {"o_ratman_att_mag", 150}, {"o_rat_heal", 150}},
     Cycle::Chained},
    {"o_fwolf_comb", 90, {{"o_wolf_att_1", 110}}},
    {"o_swolf_comb", 60, {{"o_wolf_att_1", 100}, {"o_wolf_att_1", 100}, {"o_wolf_sfury", 100}}},
    {"o_skele_comb", 90, {{"o_skele_att_1", 220}}},
    {"o_skelew_comb", 80, {{"o_skele_att_1", 220}, {"o_skele_att_2", 220}, {"o_skele_att_1", 220}}},
    {"o_sc_comb", 100, {{"o_sc_att_1", 220}, {"o_sc_att_1", 220}, {"o_sc_att_2", 220}}},
    {"o_fskull_comb", 130, {{"o_fskull_att1", 250}}},
    {"o_skele_kgh_comb", 100, {{"o_skele_att_1", 200}, {"o_skele_att_2", 200}, {"o_skele_block", 150}}},
    {"o_necro_comb", 100,
     {{"o_necro_barm", 170}, {"o_necro_att1", 200}, {"o_skele_att_1", 150}, {"o_necro_att1", 200}}},
    {"o_gbat_comb", 50, {{"o_bat_att1", 90}}},
    {"o_vbat_comb", 60, {{"o_bat_att1", 90}, {"o_bat_att2", 90}, {"o_bat_att1", 90}}},
    {"o_viper_1_comb", 80, {{"o_viper_att1", 130}}},
    {"o_viper_2_comb", 80, {{"o_viper_att1", 90}, {"o_viper_att2", 90}, {"o_v_blk", 120}}},
    {"o_f_naga_comb", 70, {{"o_fn_att_1", 130}, {"o_fn_att_2", 130}, {"o_fn_att_3", 130}}},
    {"o_sk_beast_comb", 60, {{"o_skele_att_1", 190}}},
    {"o_liz1_comb", 70, {{"o_liz_a1", 120}}},
    {"o_liz2_comb", 70, {{"o_liz_a1", 120}, {"o_liz_a2", 120}, {"o_liz_a1", 120}}},
    {"o_liz3_comb", 70, {{"o_liz_a1", 120}, {"o_liz_a2", 120}, {"o_liz_vs", 120}}},
    {"o_tb_comb", 100, {{"o_tb_att1", 160}, {"o_tb_att1", 160}, {"o_tb_block", 160}}},
    {"o_liz_leader_comb", 70,
     {{"o_liz_lead_a1", 120}, {"o_liz_lead_a2", 120}, {"o_liz_lead_a1", 120}, {"o_liz_heal", 120}}},
    {"o_fbeast_comb", 90, {{"o_fb_a1", 130}, {"o_fb_a1", 130}, {"o_fb_a2", 150}, {"o_fb_heal", 150}}},
    {"o_ghoul_comb", 90, {{"o_ghoul_att1", 150}, {"o_ghoul_ps", 150}, {"o_ghoul_vs", 150}}},
    {"o_pskull_comb", 100, {{"o_pskull_a1", 160}}},
    {"o_lich_comb", 80, {{"o_necro_barm", 150}, {"o_lich_vs", 120}, {"o_lich_ps", 150}, {"o_lich_vs", 120}}},
    {"o_cp_comb", 50, {{"o_cp_att", 110}}},
    {"o_spawn_comb", 50, {{"o_spawn_a1", 140}, {"o_spawn_regen", 140}, {"o_spawn_a1", 140}}},
    {"o_hunter_comp", 50, {{"o_hunter_a2", 120}, {"o_hunter_a1", 120}}, Cycle::LastRepeats},
    {"o_cpriest_comb", 50, {{"o_cpriest_a1", 120}, {"o_cpriest_block", 120}, {"o_cpriest_a2", 120}}},
    {"o_cavatar_comb", 50,
     {{"o_cpriest_a1", 110}, {"o_cpriest_a2", 110}, {"o_cpriest_block", 110}, {"o_cavatar_vs", 110}}},
    {"o_ealeth_comb", 50, {{"o_eal_ch", 110}, {"o_eal_att", 110}, {"o_eal_vs", 110}, {"o_eal_evs", 180}}},
    {"o_chaos_demon_comb", 50, {{"o_cd_a1", 110}, {"o_cd_crush", 110}, {"o_cd_regen", 110}, {"o_cd_hex", 150}}},
    {"o_sk_naga_comb", 70, {{"o_sk_naga_vs", 120}, {"o_sk_naga_ps", 150}, {"o_sk_naga_vs", 120}}},
    {"o_abom_comb", 50, {{"o_abom_a1", 140}, {"o_abom_ps", 140}, {"o_spawn_regen", 140}}},
    {"o_chav_comb", 50,
     {{"o_cpriest_a1", 110}, {"o_cav_hexatt", 110}, {"o_cpriest_block", 110}, {"o_cavatar_vs", 110}}},
};

class Behaviour : public eng::Instance {
 public:
  double sk = 0;     // the step the next timer performs
  double skill = 0;  // Armed: 1 while the second action is armed
  void fields(eng::FieldVisitor& v) override {
    // Only the fields the row's cycle uses are visited. A Chained row has no step count to keep,
    // as the index of the running timer is its position.
    const Cycle c = row().cycle;
    if (c != Cycle::Chained) v.field("sk", sk);
    if (c == Cycle::Armed) v.field("skill", skill);
  }

  void on_create(eng::Runtime&) override {
    sk = 0;
    skill = 0;
    set_alarm(0, row().first);
    if (row().cycle == Cycle::Armed) set_alarm(kArming, kFirstArming);
  }

  void on_alarm(eng::Runtime& rt, int index) override {
    const BehaviourRow& r = row();
    const int n = r.count();
    switch (r.cycle) {
      case Cycle::Chained: {
        if (index >= n) return;  // no step of its own (a damaged save)
        const Step& s = r.steps[index];
        rt.create(s.action, 0, 0);
        // The alarm index doubles as the step number. With the shaman's three steps, timer 0 fires
        // at frame 100, timer 1 at 250, timer 2 at 400, and timer 0 again at 550.
        set_alarm((index + 1) % n, s.next);
        return;
      }
      case Cycle::Armed: {
        if (index == kArming) {
          skill = 1;
          return;
        }
        // Arming creates nothing itself; it only changes which action the next regular step picks.
        // The brute steps at 150 and 390; armed at 300, it makes the Hard Strike at 390, is armed
        // again at 890 and strikes next at 1110, after plain steps at 630 and 870.
        const Step& s = r.steps[skill == 1 ? 1 : 0];
        rt.create(s.action, 0, 0);
        // The arming timer restarts only once the armed action has been spent, so armings cannot
        // pile up.
        if (skill == 1) {
          skill = 0;
          set_alarm(kArming, kRearming);
        }
        set_alarm(0, s.next);
        return;
      }
      case Cycle::Round:
      case Cycle::LastRepeats: {
        // sk can come back from a damaged save, so it is clamped to a real step before it indexes
        // the array.
        const int step = std::clamp(static_cast<int>(sk), 0, n - 1);
        const Step& s = r.steps[step];
        rt.create(s.action, 0, 0);
        // Round wraps, so three steps go 0, 1, 2, 0. LastRepeats stops at the end: o_hunter_comp
        // makes o_hunter_a2 once, then o_hunter_a1 every 120 frames.
        sk = r.cycle == Cycle::Round ? (step + 1) % n : std::min(step + 1, n - 1);
        set_alarm(0, s.next);
        return;
      }
    }
  }

 private:
  const BehaviourRow& row() const { return type().row_as<BehaviourRow>(); }
};

}  // namespace

// Each object is given the address of its table row, which row() reads back later, so kBehaviours
// must stay a static table.
void register_behaviours(eng::Registry& reg) {
  for (const BehaviourRow& r : kBehaviours) reg.object<Behaviour>(r.name).invisible().row(&r);
}

}  // namespace game
