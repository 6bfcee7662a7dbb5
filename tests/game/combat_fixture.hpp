// A new game's hero sent into the battle room against any enemy, and ways to
// look at a fight frame by frame.
#pragma once

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/combat/combat_starter.hpp"
#include "support/game_session.hpp"
#include "support/own_field.hpp"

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

  // The hero's side. Holds the pointer down on the middle of a control (or
  // anything else that stands in the room) until let_go().
  void hold(const std::string& object) {
    eng::Instance* in = rt().find(object);
    if (!in) throw std::runtime_error("nothing to hold: " + object);
    const eng::Box b = in->bbox();
    held_x_ = rt().to_screen_x(b.cx());
    held_y_ = rt().to_screen_y(b.cy());
    drv().press(held_x_, held_y_);
  }
  void let_go() { drv().release(held_x_, held_y_); }
  // A press in one frame, the release in the next.
  void tap_control(const std::string& object) {
    hold(object);
    frames(1);
    let_go();
    frames(1);
  }
  // Puts skills on the bar, place by place, with their ranks.
  void bar(std::initializer_list<std::pair<double, double>> skill_ranks) {
    g().skill_slot = {};
    size_t p = 0;
    for (auto [skill, rank] : skill_ranks) {
      g().skill_slot[p++] = skill;
      if (skill >= 1 && skill <= 12) g().skill_rank[static_cast<size_t>(skill - 1)] = rank;
    }
  }
  // Whether each of the ten controls is on: Attack, Block, skill slots 1-4,
  // belt slots 1-4.
  std::vector<double> controls() {
    std::vector<double> out{field_of("object.o_att_but_comb.can_att"), field_of("object.o_bl_butt_comb.can_block")};
    for (const char* kind : {"skill", "inv"})
      for (int i = 1; i <= 4; ++i)
        out.push_back(field_of(std::string("object.o_") + kind + "_" + std::to_string(i) + "_comb.fields.active"));
    return out;
  }
  static std::vector<double> all_controls(double v) { return std::vector<double>(10, v); }
  double field_of(const std::string& path) {
    const auto v = drv().value(path);
    return v && v->is_number() ? v->get<double>() : NAN;
  }
  int count_of(const std::vector<std::string>& v, const std::string& s) {
    int n = 0;
    for (const auto& x : v) n += x == s;
    return n;
  }

  size_t heard_ = 0;
  double held_x_ = 0, held_y_ = 0;
};

}  // namespace testing_support
