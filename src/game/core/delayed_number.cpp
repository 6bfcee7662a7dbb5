/*
 * Shows a number after a wait, optionally moves it, then destroys it. Each registered object
 * carries a row that on_create, on_alarm and on_draw read for timing, motion and style. The first
 * alarm reveals the number and starts the second, which removes it.
 */
#include "game/core/delayed_number.hpp"

#include <string>

#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"

namespace game {
namespace {

class DelayedNumber : public eng::Instance {
 public:
  double number = 0;
  double shown = 0;  // 1 once it shows
  void fields(eng::FieldVisitor& v) override {
    v.field(row().number_field, number);
    v.field(row().shown_field, shown);
  }

  void on_create(eng::Runtime& rt) override {
    if (row().sound) rt.play_sound(row().sound);
    shown = 0;
    set_alarm(kShows, row().hidden);
  }
  void on_alarm(eng::Runtime& rt, int index) override {
    if (index == kGoes) {
      rt.destroy(*this);
      return;
    }
    const DelayedNumberRow& r = row();
    shown = 1;
    // A path takes precedence and uses speed as its pace; with neither path nor positive speed the
    // number stays put.
    if (r.path) {
      rt.start_path(*this, r.path, r.speed, 0, true);
    } else if (r.speed > 0) {
      speed = r.speed;
      direction = 90;
    }
    // Counted from the reveal, so hidden 5 and shown 30 give a life of 35 frames.
    set_alarm(kGoes, r.shown);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
    const DelayedNumberRow& r = row();
    if (shown != 1) return;
    const std::string text = r.before + whole_text(number) + r.after;
    if (!r.over_map) draw_centred(rt, r.font, x, y, text, r.colour);
    else if (view.index == 1) draw_notice(rt, x, y, text, r.colour, r.font);
  }

 private:
  static constexpr int kShows = 0, kGoes = 1;
  const DelayedNumberRow& row() const { return type().row_as<DelayedNumberRow>(); }
};

}  // namespace

eng::TypeBuilder register_delayed_number(eng::Registry& reg, const char* object, const DelayedNumberRow& row) {
  return reg.object<DelayedNumber>(object).row(&row);
}

void show_delayed_number(eng::Runtime& rt, std::string_view object, double x, double y, double number) {
  // on_create resets shown but never number, so the value set here survives.
  rt.create_as<DelayedNumber>(object, x, y, [&](DelayedNumber& n) { n.number = number; });
}

}  // namespace game
