// A long run of random taps in the three item rooms: whatever is tapped, in
// whatever order and timing, the arrays hold only codes they may hold, the
// luxury never goes below 0 and the attributes are the base plus the passive
// ranks plus what is worn.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/rng.hpp"
#include "game/items/item_catalogue.hpp"
#include "game/skills/skill_table.hpp"
#include "support/game_session.hpp"

namespace {

using testing_support::GameTest;
using game::ItemKind;

class ItemSoak : public GameTest {
 protected:
  // Every frame: the rules that no sequence of taps may break.
  void check(uint64_t frame) {
    const game::GameState& s = g();
    ASSERT_GE(s.luxury, 0) << "frame " << frame;
    game::Bonuses worn;
    for (double c : s.eq_slot) {
      if (c == 0) continue;
      const game::ItemRow* r = game::find_item(c);
      ASSERT_TRUE(r && r->kind == ItemKind::Equipment) << "worn " << c << " at frame " << frame;
      worn.att += r->bonus.att, worn.def += r->bonus.def, worn.mag += r->bonus.mag, worn.hp += r->bonus.hp;
    }
    for (double c : s.belt_slot) {
      if (c == 0) continue;
      const game::ItemRow* r = game::find_item(c);
      ASSERT_TRUE(r && (r->kind == ItemKind::Potion || r->kind == ItemKind::Consumable))
          << "belt " << c << " at frame " << frame;
    }
    for (double c : s.inv_slot) ASSERT_TRUE(c == 0 || game::find_item(c)) << "carried " << c << " at frame " << frame;
    // The new game's values, the passive ranks and what is worn.
    game::AttributeGain learnt;
    for (const game::SkillRow& r : game::skill_table) {
      const double rank = s.skill_rank[static_cast<size_t>(r.skill - 1)];
      learnt.att += rank * r.gain.att, learnt.def += rank * r.gain.def, learnt.mag += rank * r.gain.mag,
          learnt.hp += rank * r.gain.hp;
    }
    ASSERT_EQ(s.main_att, 5 + learnt.att + worn.att) << "frame " << frame;
    ASSERT_EQ(s.main_def, 0 + learnt.def + worn.def) << "frame " << frame;
    ASSERT_EQ(s.main_mag, 1 + learnt.mag + worn.mag) << "frame " << frame;
    ASSERT_EQ(s.max_hp, 50 + learnt.hp + worn.hp) << "frame " << frame;
  }

  double any_code() {
    const auto rows = game::item_catalogue();
    return rows[pick.below(rows.size())].code;
  }

  // From the map into one of the item rooms, with something to loot or buy.
  void into_an_item_room() {
    game::GameState& s = g();
    // Now and then a quest takes what it needs, as the locks and the
    // caravans do; without that the quest items would fill the inventory.
    for (double& c : s.inv_slot)
      if (c >= 200 ? pick.below(2) == 0 : c != 0 && pick.below(8) == 0) c = 0;
    for (double& c : s.inv_slot)
      if (c == 0 && pick.below(4) == 0) c = any_code();
    s.roomid = rt().room();
    s.loot_lux = static_cast<double>(pick.below(8));
    const double loot = any_code();
    s.loot_item_1 = pick.below(4) == 0 || game::twin_base(loot) != loot ? 0 : loot;
    s.loot_type = static_cast<double>(pick.below(5));
    s.loot_source_id = 0;
    s.trader = static_cast<double>(pick.below(11));
    if (pick.below(4) == 0) s.luxury += static_cast<double>(pick.below(120));
    player()->visible = false;
    const char* rooms[] = {"Equip_Room", "Loot_Room", "Trade_Room"};
    rt().goto_room(rooms[pick.below(3)]);
  }

  // Somewhere worth tapping: mostly the middle of something that takes taps.
  void random_point(double& x, double& y) {
    std::vector<eng::Box> boxes;
    for (const auto& up : rt().instances())
      if (up->alive() && !up->bbox().empty()) boxes.push_back(up->bbox());
    if (!boxes.empty() && pick.below(5) != 0) {
      const eng::Box& b = boxes[pick.below(boxes.size())];
      x = b.left + static_cast<double>(pick.below(static_cast<uint64_t>(b.right - b.left + 1)));
      y = b.top + static_cast<double>(pick.below(static_cast<uint64_t>(b.bottom - b.top + 1)));
      return;
    }
    x = static_cast<double>(pick.below(360));
    y = static_cast<double>(pick.below(640));
  }

  eng::Rng pick{11};
};

TEST_F(ItemSoak, RandomTapsInTheItemRoomsKeepEveryRule) {
  new_game();
  rt().rng().seed_with(5);
  // A few passive ranks, as bought in the skill room.
  for (const game::SkillRow& r : game::skill_table) {
    if (r.kind != game::SkillKind::Passive) continue;
    const double ranks = static_cast<double>(pick.below(4));
    g().skill_rank[static_cast<size_t>(r.skill - 1)] = ranks;
    g().main_att += ranks * r.gain.att, g().main_def += ranks * r.gain.def, g().main_mag += ranks * r.gain.mag;
    g().max_hp += ranks * r.gain.hp, g().cur_hp += ranks * r.gain.hp;
  }
  constexpr uint64_t kFrames = 100000;
  uint64_t frames = 0, visits = 0;
  bool down = false;
  const auto start = std::chrono::steady_clock::now();
  while (frames < kFrames) {
    if (rt().room_def().kind == eng::RoomKind::Kept) {
      into_an_item_room();
      ++visits;
    } else {
      double x, y;
      random_point(x, y);
      switch (pick.below(6)) {
        case 0: break;  // let time pass
        case 1: rt().pointer_move(x, y); break;
        default:
          if (down) rt().pointer_up(x, y);
          else rt().pointer_down(x, y);
          down = !down;
      }
    }
    const int n = 1 + static_cast<int>(pick.below(3));
    for (int i = 0; i < n; ++i) {
      ASSERT_TRUE(rt().frame());
      ++frames;
      check(frames);
      if (HasFatalFailure()) return;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("item rooms soak: %llu frames, %llu visits, %.0f frames/s\n", static_cast<unsigned long long>(frames),
              static_cast<unsigned long long>(visits), frames / seconds);
  EXPECT_GT(visits, 10u);
}

}  // namespace
