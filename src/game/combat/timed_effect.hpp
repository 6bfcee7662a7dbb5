// A change to the fight's numbers that lasts whole seconds: the skills'
// effects, the belt's scrolls and powders, the enemy's Bone Shield and hexes.
// It takes hold at once or after a start delay, counts its seconds down on a
// 30-frame timer from the frame it was made, shows an icon with the count,
// and gives back exactly what it changed when the count is spent. Each kind
// names its count as it is known in saves and dumps: `dur` (the Bone Shield
// and the skills' effects), `a` (the enemy's hexes), `time` (the belt's).
#pragma once

#include <optional>
#include <string_view>

#include "engine/runtime.hpp"

namespace game {

class TimedEffect : public eng::Instance {
 public:
  double count = 0;  // the count shown
  double anim = 0;  // its icon's animation position
  void fields(eng::FieldVisitor& v) override;

  void on_create(eng::Runtime& rt) override;
  void on_alarm(eng::Runtime& rt, int index) override;
  void on_step(eng::Runtime& rt) override;

 protected:
  // What it does as it is made; the count to start from, or nothing to make
  // no effect at all.
  virtual std::optional<double> begin(eng::Runtime& rt) = 0;
  virtual void apply(eng::Runtime& rt) = 0;
  virtual void undo(eng::Runtime& rt) = 0;
  // The name its count goes by.
  virtual std::string_view count_name() const = 0;
  // Frames from its making to its taking hold.
  virtual double start_delay() const { return 0; }
  // The last count it shows for a whole second.
  virtual double last_count() const { return 1; }
  // Whether it ends in the step of the frame its count is spent rather than
  // at the count itself.
  virtual bool ends_in_step() const { return false; }
  // The count, centred on (x, y).
  void draw_count(eng::Runtime& rt, std::string_view font, double x, double y, eng::Colour colour) const;

 private:
  bool spent() const { return count < last_count(); }
  void end(eng::Runtime& rt);
};

}  // namespace game
