// A quest giver's button other than Back ("Quest", "Give ...", a bounty, a
// claim): one class driven by a row each. A tap counts while the row's test
// holds; it plays the click, applies the row's effect (the page follows at
// once, the window staying open) and the button goes, at once or, for a row
// with a follow-up, one frame later, after the follow-up (which may put the
// next buttons in its place). A button made in its place by its tap does not
// answer that tap.
//
//   const ActionRow kQuest{{"Quest"}, quest_not_taken, take_quest};
//   register_action(reg, "o_..._qbutt", kQuest);
#pragma once

#include "engine/registry.hpp"
#include "game/world/talk_window.hpp"

namespace game {

class ActionButton;

struct ActionRow {
  Caption caption;
  QuestTest acts = nullptr;  // a tap counts only while it holds; nullptr always
  void (*effect)(eng::Runtime& rt, ActionButton& button) = nullptr;
  // One frame after the tap, before the button goes.
  void (*follow_up)(eng::Runtime& rt, ActionButton& button) = nullptr;
};

class ActionButton : public CaptionButton<ActionRow> {
 public:
  double done = 0;  // 1 from the counted tap to the follow-up
  void fields(eng::FieldVisitor& v) override;

  void on_release(eng::Runtime& rt) override;
  void on_alarm(eng::Runtime& rt, int index) override;

  // Makes another button of its window at the window buttons' place y.
  void add_beside(eng::Runtime& rt, const char* object, double y);
};

eng::TypeBuilder register_action(eng::Registry& reg, const char* object, const ActionRow& row);

}  // namespace game
