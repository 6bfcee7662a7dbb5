// Names the game's code gets wrong fail loudly: an object made as the wrong
// class, a row of the wrong kind, a sprite, sound or room that does not exist.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <stdexcept>

#include "engine/log.hpp"
#include "support/strict_log.hpp"
#include "support/test_world.hpp"

namespace {

using testing_support::AllowLog;
using testing_support::Scripted;
using testing_support::TestWorld;

class Names : public TestWorld {};

struct RowA {
  int n = 0;
};
struct RowB {
  double v = 0;
};
// It lives as long as the program, so the registry can hold its address in the test below.
constexpr RowA kRow{7};

class Other : public eng::Instance {
 public:
  double value = 0;
};

TEST_F(Names, AMisspelledObjectStopsTheTestWithItsName) {
  start();
  // A plain EXPECT_THROW could not look at the message, hence the catch; FAIL covers the case
  // where nothing is thrown at all.
  try {
    rt().create_as<Scripted>("t_mispelled", 0, 0);
    FAIL() << "no fault";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("t_mispelled"), std::string::npos) << e.what();
  }
}

TEST_F(Names, AWrongClassIsRefusedWithAStandInOutsideTheRoom) {
  reg.object<Other>("t_other");
  start();
  EXPECT_THROW(rt().create_as<Scripted>("t_other", 0, 0), std::logic_error);
  AllowLog allow("wrong type");
  const size_t before = rt().count("t_other");
  Scripted& s = rt().create_as<Scripted>("t_other", 0, 0, [](Scripted& in) { in.a = 3; });
  s.a = 5;  // harmless: the stand-in belongs to no room
  s.list.assign(100, 1);
  rt().frame();
  // Counted after a frame, so an instance of the true class that had been made and left behind
  // would show here.
  EXPECT_EQ(rt().count("t_other"), before);
  EXPECT_GE(allow.seen(), 1);
  EXPECT_EQ(rt().find_as<Scripted>("t_other"), nullptr);
}

TEST_F(Names, ARowOfTheWrongKindIsAFault) {
  reg.object<Scripted>("t_row").row(&kRow);
  start();
  const eng::ObjectType& t = *reg.find_type("t_row");
  EXPECT_EQ(t.row_as<RowA>().n, 7);
  EXPECT_THROW(t.row_as<RowB>(), std::logic_error);
  AllowLog allow("row_as");
  // The fallback is a RowB with zero in it, not the bytes of kRow read as another type.
  EXPECT_EQ(t.row_as<RowB>().v, 0);
}

TEST_F(Names, AMissingSpriteSoundOrRoomFailsTheTest) {
  start();
  // The expected failure is caught and checked by the macro, so the test itself passes only if the
  // lookup fails with this text.
  EXPECT_NONFATAL_FAILURE(rt().assets().sprite("spr_nothing"), "no sprite named spr_nothing");
  EXPECT_NONFATAL_FAILURE(rt().assets().sound("snd_nothing"), "no sound named snd_nothing");
  EXPECT_NONFATAL_FAILURE(rt().goto_room("R_nowhere"), "no room named R_nowhere");
  AllowLog allow("no sprite named");
  rt().assets().sprite("spr_nothing_either");
  // With the message allowed the lookup returns normally, and it reports the name exactly once.
  EXPECT_EQ(allow.seen(), 1);
}

}  // namespace
