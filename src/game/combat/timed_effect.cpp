/*
 * Drives a timed effect's life from two alarms and the step. Creation asks the subclass's begin
 * for a starting count, apply runs at once or from the first alarm, and the second alarm lowers
 * the count. Both ways out go through end, which calls undo before destroying the object.
 */
#include "game/combat/timed_effect.hpp"

#include "game/combat/fight_numbers.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"

namespace game {
namespace {

enum Alarm { kTakeHold = 0, kSecond = 1 };
constexpr double kFramesASecond = 30;

}  // namespace

void TimedEffect::fields(eng::FieldVisitor& v) {
  v.field(count_name(), count);
  v.field("anim", anim);
}

void TimedEffect::on_create(eng::Runtime& rt) {
  const std::optional<double> start = begin(rt);
  if (!start) {
    rt.destroy(*this);
    return;
  }
  count = *start;
  if (start_delay() > 0) set_alarm(kTakeHold, start_delay());
  else apply(rt);
  set_alarm(kSecond, kFramesASecond);
}

void TimedEffect::on_alarm(eng::Runtime& rt, int index) {
  if (index == kTakeHold) {
    apply(rt);
    return;
  }
  if (index != kSecond) return;
  count -= 1;
  // With last_count at 1, a count of 3 falls to 2, 1, 0 and ends at the third alarm, 90 frames in.
  if (spent() && !ends_in_step()) {
    end(rt);
    return;
  }
  set_alarm(kSecond, kFramesASecond);
}

void TimedEffect::on_step(eng::Runtime& rt) {
  anim += kIconSpeed;
  if (ends_in_step() && spent()) end(rt);
}

void TimedEffect::draw_count(eng::Runtime& rt, std::string_view font, double x, double y, eng::Colour colour) const {
  draw_centred(rt, font, x, y, whole_text(count), colour);
}

void TimedEffect::end(eng::Runtime& rt) {
  undo(rt);
  rt.destroy(*this);
}

}  // namespace game
