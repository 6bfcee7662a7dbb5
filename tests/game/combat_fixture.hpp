// A new game's hero sent into the battle room against any enemy, and ways to
// look at a fight frame by frame.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "game/combat/combat_starter.hpp"
#include "support/game_session.hpp"

namespace testing_support {

class CombatTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    new_game();
  }

  // Into the battle room against `enemy`, to come back to L_1, after a fight
  // that left its guards and attributes behind. The room's first frame is
  // the next one.
  void enter(double enemy) {
    g().enemy = enemy;
    g().position = "L_1";
    g().PBlock = g().EBlock = g().PAttack = 1;
    g().att = g().def = g().mag = 99;
    rt().goto_room("Combat_Room");
    frames(1);
    ASSERT_EQ(rt().room(), "Combat_Room");
  }
  // Presses Start (released in the next frame); the frame of the press.
  uint64_t start() {
    drv().press(180, 300);
    frames(1);
    drv().release(180, 300);
    return rt().frame_count();
  }
  game::CombatStarter& ctl() {
    auto* c = rt().find_as<game::CombatStarter>("o_combat_starter");
    if (!c) throw std::runtime_error("no battle controller in " + rt().room());
    return *c;
  }
  // The texts the last frame drew at a screen point.
  std::vector<std::string> texts_at(double x, double y) {
    std::vector<std::string> out;
    const eng::DrawList& dl = rt().draw_list();
    for (const auto& c : dl.cmds)
      if (c.kind == eng::DrawCmd::Kind::Text && std::fabs(c.x - x) < 0.5 && std::fabs(c.y - y) < 0.5)
        out.push_back(dl.texts[c.text]);
    return out;
  }
  bool text_at(double x, double y, const std::string& text) {
    for (const auto& t : texts_at(x, y))
      if (t == text) return true;
    return false;
  }
  // The width of the enemy's charge bar as drawn, or -1.
  double enemy_bar() {
    for (const auto& c : rt().draw_list().cmds)
      if (c.kind == eng::DrawCmd::Kind::Rect && std::fabs(c.y - 280) < 0.5 && std::fabs(c.y2 - 288) < 0.5 &&
          std::fabs(c.x2 - 230) < 0.5)
        return c.x2 - c.x;
    return -1;
  }
  // The sounds started since the last call.
  std::vector<std::string> new_sounds() {
    std::vector<std::string> out;
    const auto& log = audio().log();
    for (; heard_ < log.size(); ++heard_)
      if (log[heard_].kind == eng::RecordingAudio::Event::Kind::Play ||
          log[heard_].kind == eng::RecordingAudio::Event::Kind::Loop)
        out.push_back(rt().assets().sound_info(log[heard_].sound).name);
    return out;
  }
  void forget_sounds() { heard_ = audio().log().size(); }
  int count_of(const std::vector<std::string>& v, const std::string& s) {
    int n = 0;
    for (const auto& x : v) n += x == s;
    return n;
  }

  size_t heard_ = 0;
};

}  // namespace testing_support
