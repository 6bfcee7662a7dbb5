/*
 * Pins down the arithmetic the game leans on: rounding, tolerant comparison, distances between
 * pixel boxes, and seeded random choices. Boxes include both edges, so a 32-pixel tile runs from
 * 64 to 95 and its neighbour begins at 96. The random tests compare two generators of one seed,
 * then replace draws by queued picks and check that the underlying sequence has not moved.
 */
#include <gtest/gtest.h>

#include "engine/geometry.hpp"
#include "engine/numeric.hpp"
#include "engine/rng.hpp"

#include <stdexcept>

#include "support/strict_log.hpp"

namespace {

TEST(Round, HalvesGoAwayFromZeroWithinTheTolerance) {
  // 45 * 0.7 comes out just below 31.5 in binary and must still give 32, while 31.4999 gives 31:
  // the tolerance has to be wider than the first error and narrower than 0.0001.
  struct Case {
    double in, out;
  } cases[] = {{0.5, 1},  {1.5, 2},        {2.5, 3},   {-0.5, -1}, {-2.5, -3}, {45 * 0.7, 32},
               {31.4999, 31}, {31.5001, 32}, {0.4999, 0}, {-0.4999, 0}, {7, 7}, {1e9 + 0.5, 1e9 + 1}};
  for (const auto& c : cases) EXPECT_EQ(eng::round_half_away(c.in), c.out) << c.in;
}

TEST(Reals, SmallDifferencesCountAsEqual) {
  double v = 1;
  // 0.05 has no exact binary form, so twenty subtractions from 1 leave a tiny remainder instead of
  // zero.
  for (int i = 0; i < 20; ++i) v -= 0.05;
  EXPECT_NE(v, 0.0);
  EXPECT_TRUE(eng::approx_zero(v));
  EXPECT_TRUE(eng::approx_eq(0.1 + 0.2, 0.3));
  EXPECT_FALSE(eng::approx_eq(1.5, 1.6));
}

TEST(Boxes, NeighbouringTilesAreOnePixelApart) {
  const eng::Box a{64, 64, 95, 95};
  const eng::Box right{96, 64, 127, 95}, diag{96, 96, 127, 127}, far{128, 64, 159, 95};
  EXPECT_DOUBLE_EQ(eng::box_distance(a, a), 0);
  // Distance runs between the edge coordinates: 96 - 95 = 1 for the neighbour, and 128 - 95 = 33
  // for the tile beyond it.
  EXPECT_DOUBLE_EQ(eng::box_distance(a, right), 1);
  EXPECT_NEAR(eng::box_distance(a, diag), std::sqrt(2.0), 1e-12);
  EXPECT_DOUBLE_EQ(eng::box_distance(a, far), 33);
  EXPECT_FALSE(eng::boxes_overlap(a, right));
  // The last pixel counts in full: 95.5 is still inside and 96 belongs to the next tile.
  EXPECT_TRUE(eng::point_in_box(a, 95.5, 64));
  EXPECT_FALSE(eng::point_in_box(a, 96, 64));
}

TEST(Boxes, SegmentsFromACentreReachTheSideTilesOnly) {
  const double cx = 80, cy = 80;  // centre of the tile at (64, 64)
  const eng::Box right{96, 64, 127, 95}, diag{96, 96, 127, 127}, two_away{128, 64, 159, 95};
  // The segment runs from x 80 to 112 at y 80. It enters the box that starts at 96, passes above
  // the diagonal one, whose top is 96, and stops short of the one at 128.
  EXPECT_TRUE(eng::segment_meets_box(right, cx, cy, cx + 32, cy));
  EXPECT_FALSE(eng::segment_meets_box(diag, cx, cy, cx + 32, cy));
  EXPECT_FALSE(eng::segment_meets_box(diag, cx, cy, cx, cy + 32));
  EXPECT_FALSE(eng::segment_meets_box(two_away, cx, cy, cx + 32, cy));
}

TEST(Rng, SameSeedSameChoicesAndEveryValueComesUp) {
  eng::Rng a(42), b(42);
  int seen[5] = {};
  for (int i = 0; i < 1000; ++i) {
    const double v = a.choose({0.8, 0.9, 1, 1.1, 1.2});
    EXPECT_EQ(v, b.choose({0.8, 0.9, 1, 1.1, 1.2}));
    // Turns 0.8 to 1.2 into indexes 0 to 4. Rounding is needed because (0.9 - 0.8) * 10 falls just
    // under 1 and a plain cast would give 0.
    seen[static_cast<int>(eng::round_half_away((v - 0.8) * 10))]++;
  }
  // An even spread gives 200 of each; the bound of 150 leaves room for chance.
  for (int n : seen) EXPECT_GT(n, 150);
  // A value listed twice counts twice.
  int ones = 0;
  for (int i = 0; i < 3000; ++i) ones += a.choose({1, 1, 0}) == 1;
  EXPECT_NEAR(ones / 3000.0, 2.0 / 3, 0.05);
}

TEST(Rng, QueuedPicksComeFirstAndAnUnexpectedDrawCanFail) {
  eng::Rng r(3), plain(3);
  // Picks are positions in the list, not values: 2 takes 30 from the first list, and 0 takes 10
  // from the next.
  r.queue_picks({2, 0});
  EXPECT_EQ(r.choose({10, 20, 30}), 30);
  EXPECT_EQ(r.choose({10, 20}), 10);
  // Picks draw nothing: the sequence goes on as if they had not been made.
  EXPECT_EQ(r.choose({1, 2, 3, 4, 5, 6, 7, 8}), plain.choose({1, 2, 3, 4, 5, 6, 7, 8}));
  r.queue_picks({5});
  EXPECT_THROW(r.choose({1, 2}), std::logic_error);  // outside the list
  // With the second argument true, an empty queue turns any further draw into a fault, until
  // clear_picks lifts that again.
  r.queue_picks({}, true);
  EXPECT_THROW(r.choose({1, 2}), std::logic_error);  // nothing queued
  r.clear_picks();
  EXPECT_NO_THROW(r.choose({1, 2}));
}

}  // namespace
