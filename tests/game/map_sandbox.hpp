// A new game's hero in a map room cleared of everything the map put there,
// walls included, so that a scenario lays out exactly what it needs.
#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/core/reach.hpp"
#include "support/game_session.hpp"

namespace testing_support {

class MapSandbox : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    new_game();
  }

  // Goes to `room` (its set-up runs at the first visit) and empties it of
  // all but the pad, the HUD and what goes along with the hero.
  void sandbox(const std::string& room = "L_9_cave1") {
    rt().goto_room(room);
    run("wait 1");
    ASSERT_EQ(rt().room(), room);
    std::vector<eng::Instance*> gone;
    for (const auto& up : rt().instances()) {
      const std::string& n = up->object_name();
      if (up->destroyed() || up->persistent || n.rfind("o_butt_", 0) == 0 || n == "o_main_ui_gen" || n == "o_draw1")
        continue;
      gone.push_back(up.get());
    }
    for (eng::Instance* in : gone) rt().destroy(*in);
    rt().activate_all();
    run("wait 1");
  }
  // Goes to a map room as it stands (the switch takes effect at the end of
  // the first frame, the room's first step runs in the second).
  void enter(const std::string& room) {
    if (rt().room() == room) return;
    rt().goto_room(room);
    run("wait 2");
    ASSERT_EQ(rt().room(), room);
  }
  // Goes to the room and opens a door's window from the tile below it, the
  // sounds heard so far forgotten.
  void open_door(const std::string& room, const std::string& door) {
    enter(room);
    const eng::Instance* d = rt().find(door);
    ASSERT_NE(d, nullptr) << door;
    stand(static_cast<int>(d->x) / 32, static_cast<int>(d->y) / 32 + 1);
    audio().clear_log();
    centre_tap();
    run("wait 1");
  }
  // Puts the hero on a free tile from which the trigger notices him (by the
  // look the game gives it) and taps the centre button.
  void open_trigger(const std::string& room, const std::string& trigger) {
    enter(room);
    const eng::Instance* t = rt().find(trigger);
    ASSERT_NE(t, nullptr) << trigger << " in " << room;
    const game::Look* look = t->type().trait<game::Look>();
    ASSERT_NE(look, nullptr);
    const int c = static_cast<int>(t->x) / 32, r = static_cast<int>(t->y) / 32;
    std::vector<std::pair<int, int>> tiles;
    switch (look->kind) {
      case game::Look::Kind::Below: tiles = {{c, r + 1}}; break;
      case game::Look::Kind::Side: tiles = {{c, r + 1}, {c - 1, r}, {c + 1, r}, {c, r - 1}}; break;
      default:
        if (look->threshold <= 1) tiles = {{c, r}};
        else tiles = {{c, r + 1}, {c - 1, r}, {c + 1, r}, {c, r - 1}, {c - 1, r + 1}, {c + 1, r + 1}};
    }
    for (auto [tc, tr] : tiles)
      if (!rt().at_point("o_b_parent", 32 * tc + 16, 32 * tr + 16)) {
        stand(tc, tr);
        centre_tap();
        run("wait 1");
        return;
      }
    FAIL() << "no free tile to use " << trigger << " from";
  }
  // Where a window's button stands below view 0's origin.
  double button_y(const std::string& button) { return any(button)->y - rt().view(0).y; }
  // The hero on the centre of tile (c, r).
  void hero_at(int c, int r) {
    player()->x = 32 * c + 16;
    player()->y = 32 * r + 16;
  }
  // The same, and two frames for the camera and then the pad to follow him
  // there, so that the pad's buttons are tapped where they are drawn.
  void stand(int c, int r) {
    hero_at(c, r);
    run("wait 2");
  }
  // An object on tile (c, r).
  eng::Instance& put(const std::string& object, int c, int r) { return rt().create(object, 32 * c, 32 * r); }
  double field(const std::string& object, const std::string& name) {
    const auto v = drv().value("object." + object + "." + name);
    return v && v->is_number() ? v->get<double>() : NAN;
  }
  // Where the instance is tapped on the screen.
  void screen_point(const eng::Instance& in, double& sx, double& sy) {
    const eng::Box b = in.bbox();
    sx = rt().to_screen_x(std::floor((b.left + b.right) / 2));
    sy = rt().to_screen_y(std::floor((b.top + b.bottom) / 2));
  }
  // Runs frames until the condition holds, at most `limit`; false if it never did.
  template <class F>
  bool run_until(F&& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      frames(1);
    }
    return done();
  }
};

}  // namespace testing_support
