// Saved games whose instances hold values the game never writes: each is
// refused or played on safely, its value ignored.
#include <gtest/gtest.h>

#include <string>

#include "combat_fixture.hpp"
#include "game/items/item_catalogue.hpp"
#include "support/game_session.hpp"

namespace {

using testing_support::GameTest;
using testing_support::set_own;
namespace item = game::item;

// Each test plants a bad value in the running game, takes it through a snapshot with reload(), and
// then checks that later frames neither act on it nor lose the rest of the state.
class DamagedSaves : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    new_game();
  }
  // Saves the game as it is now and loads it again.
  void reload() {
    std::string err;
    // A failed ASSERT leaves only this helper, so the calling test would still run on.
    ASSERT_TRUE(rt().decode_and_queue_snapshot(rt().encode_snapshot(), &err)) << err;
    // Decoding only queues the snapshot; a frame has to run before the tests look at the loaded
    // state.
    frames(1);
  }
};

TEST_F(DamagedSaves, AnItemButtonSettlingOnAPlaceOutsideItsArrayMovesNothing) {
  const struct {
    const char* button;
    double place;
  } cases[] = {{"o_eq_inv_butt", 6},    {"o_eq_inv_butt", -1},   {"o_eq_cons_butt", 4},
               {"o_uneq_eq_butt", 15},  {"o_uneq_cons_butt", 1e9}, {"o_loot_inv_butt", 2.5},
               {"o_trade_butt", 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.place));
    // Bags are emptied and luxury is set to a known sum, so a stray move or payment shows below.
    g().luxury = 50;
    g().inv_slot.fill(0);
    g().eq_slot.fill(0);
    g().belt_slot.fill(0);
    const auto inv = g().inv_slot;
    eng::Instance& b = rt().create(c.button, 180, 250);
    set_own(b, "item", item::kDagger);
    set_own(b, "help", c.place);
    // The reload runs one frame and the two after it carry the count past its end.
    b.set_alarm(0, 2);  // settling after the load
    reload();
    frames(2);
    EXPECT_EQ(count_all(c.button), 0u);  // done with its card
    EXPECT_EQ(g().inv_slot, inv);
    EXPECT_EQ(g().eq_slot, decltype(g().eq_slot){});
    EXPECT_EQ(g().belt_slot, decltype(g().belt_slot){});
    EXPECT_EQ(g().luxury, 50);
  }
}

TEST_F(DamagedSaves, AChainedBehavioursTimerWithoutAStepOfItsOwnDoesNothing) {
  for (int alarm : {3, 4, 11}) {
    SCOPED_TRACE(alarm);
    eng::Instance& b = rt().create("o_rat_shaman_comb", 0, 0);
    // With alarm 0 stopped, only the planted timer could start one of the actions checked below.
    b.stop_alarm(0);
    b.set_alarm(alarm, 2);
    reload();
    frames(3);
    for (const char* action : {"o_ratman_att_1", "o_ratman_att_mag", "o_rat_heal"})
      EXPECT_EQ(count_all(action), 0u) << action;
    EXPECT_EQ(count_all("o_rat_shaman_comb"), 1u);
    // Clears the shaman so that the next pass again counts exactly one.
    rt().destroy_all("o_rat_shaman_comb");
    frames(1);
  }
}

TEST_F(DamagedSaves, AProfileNameWithControlsOrOfAnyLengthIsDrawnCleanedAndCutShort) {
  g().profile_1 = "Ann\n\x07\xFF" + std::string(40, 'x');
  g().profile_chosen = 1;
  reload();
  run("tapobj o_butt_equip\nwait 1\nexpect room == Equip_Room");
  // The cut comes after the cleaning: 3 letters and 21 x make 24 characters, where cutting first
  // would leave only 18 x.
  EXPECT_TRUE(drawn_text("Ann" + std::string(21, 'x')));
}

}  // namespace
