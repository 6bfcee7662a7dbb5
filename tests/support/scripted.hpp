// Test objects whose handlers are set by each test, so a rule of the runtime
// can be shown with a few lines.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/instance.hpp"
#include "engine/runtime.hpp"

namespace testing_support {

// An empty function means the event is ignored, so a test sets just the handlers it needs. Each
// receives the runtime and the instance the event reached.
struct Hooks {
  std::function<void(eng::Runtime&, eng::Instance&)> create, step, step_late, press, release, release_anywhere, leave,
      room_start, room_end, destroy, animation_end, path_end;
  std::function<void(eng::Runtime&, eng::Instance&, int)> alarm;
  std::function<void(eng::Runtime&, eng::Instance&, eng::Instance&)> collision;
  std::function<void(eng::Runtime&, eng::Instance&, const eng::ViewInfo&)> draw;
};

// Hooks by object name; cleared by the fixture before each test.
std::map<std::string, Hooks>& hooks();

// One class serves many object names: behaviour is looked up by object_name() at each event, so a
// hook set after the instance was created still takes effect.
class Scripted : public eng::Instance {
 public:
  double a = 0, b = 0;
  std::string s;
  std::vector<double> list;
  eng::InstId other = 0;

  // The general-purpose members are visited here under fixed names; hooks can keep their state in
  // them instead of in captured variables.
  void fields(eng::FieldVisitor& v) override {
    v.field("a", a);
    v.field("b", b);
    v.field("s", s);
    v.field("list", list);
    v.field("other", other);
  }

  void on_create(eng::Runtime& rt) override { call(&Hooks::create, rt); }
  void on_step(eng::Runtime& rt) override { call(&Hooks::step, rt); }
  void on_step_late(eng::Runtime& rt) override { call(&Hooks::step_late, rt); }
  void on_press(eng::Runtime& rt) override { call(&Hooks::press, rt); }
  void on_release(eng::Runtime& rt) override { call(&Hooks::release, rt); }
  void on_release_anywhere(eng::Runtime& rt) override { call(&Hooks::release_anywhere, rt); }
  void on_leave(eng::Runtime& rt) override { call(&Hooks::leave, rt); }
  void on_room_start(eng::Runtime& rt) override { call(&Hooks::room_start, rt); }
  void on_room_end(eng::Runtime& rt) override { call(&Hooks::room_end, rt); }
  void on_destroy(eng::Runtime& rt) override { call(&Hooks::destroy, rt); }
  void on_animation_end(eng::Runtime& rt) override { call(&Hooks::animation_end, rt); }
  void on_path_end(eng::Runtime& rt) override { call(&Hooks::path_end, rt); }
  void on_alarm(eng::Runtime& rt, int k) override {
    // operator[] adds an empty Hooks for a name no test has set up, so the lookup needs no check;
    // the test below keeps the empty function from being called, which would throw.
    auto& h = hooks()[object_name()];
    if (h.alarm) h.alarm(rt, *this, k);
  }
  void on_collision(eng::Runtime& rt, eng::Instance& o) override {
    auto& h = hooks()[object_name()];
    if (h.collision) h.collision(rt, *this, o);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& v) override {
    auto& h = hooks()[object_name()];
    // Drawing alone has a fallback: without a hook the base class draws. A draw hook replaces that
    // drawing entirely.
    if (h.draw) h.draw(rt, *this, v);
    else eng::Instance::on_draw(rt, v);
  }

 private:
  // Takes a pointer to a Hooks member, so the events with the plain signature share one lookup and
  // one empty check.
  void call(std::function<void(eng::Runtime&, eng::Instance&)> Hooks::*m, eng::Runtime& rt) {
    auto& h = hooks()[object_name()];
    if (h.*m) (h.*m)(rt, *this);
  }
};

}  // namespace testing_support
