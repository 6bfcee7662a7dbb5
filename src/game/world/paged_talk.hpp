// A dialogue of pages advanced by taps (paged_talk): each page shows "TAP TO
// CONTINUE"; the tap after the last page applies the talk's effect, stops
// its sound, releases the world, removes what else the dialogue left open
// and closes. A talk whose last page asks for a choice makes its choice
// buttons when that page shows and waits for one of them instead.
#pragma once

#include <vector>

#include "engine/registry.hpp"
#include "game/world/talk_window.hpp"

namespace game {

// Pages are armed 1 frame after opening; the line they show.
inline constexpr LargeLayout kPagedPage{162, 165, true, 162, 300, "TAP TO CONTINUE"};

struct PagedRow {
  const char* title;
  std::vector<const char*> pages;
  // Made by a choice of an earlier page while the dialogue keeps the world
  // stopped: it does not stop it again.
  bool follow_up = false;
  const char* loop_sound = nullptr;
  // Applied on the tap after the last page, where the talk ends.
  void (*effect)(eng::Runtime& rt, double x, double y) = nullptr;
  // Objects the dialogue may have left open, removed as it ends.
  std::vector<const char*> closes = {};
  // The choice buttons of the last page (at 416, 496 or 576).
  std::vector<TalkButton> choices = {};
  LargeLayout layout = kPagedPage;
  // Each page's own title where the speakers change; `title` where none.
  std::vector<const char*> titles = {};
};

class PagedTalk : public MapWindow {
 public:
  double a = 0;  // the page shown
  void fields(eng::FieldVisitor& v) override;

  void on_create(eng::Runtime& rt) override;
  void on_alarm(eng::Runtime& rt, int index) override;
  void on_release_anywhere(eng::Runtime& rt) override;
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override;

 protected:
  const PagedRow& paged() const { return type().row_as<PagedRow>(); }

 private:
  void offer_choices(eng::Runtime& rt);
};

// A choice of a paged talk's last page: its effect, then either the next
// page window in the talk's place (the world kept stopped) or, with none,
// the end of the dialogue (the world released).
struct ChoiceRow {
  Caption caption;
  const char* next = nullptr;
  void (*effect)(eng::Runtime& rt, double x, double y) = nullptr;
};

class ChoiceButton : public CaptionButton<ChoiceRow> {
 public:
  void on_release(eng::Runtime& rt) override;
};

eng::TypeBuilder register_paged_talk(eng::Registry& reg, const char* object, const PagedRow& row);
eng::TypeBuilder register_choice(eng::Registry& reg, const char* object, const ChoiceRow& row);

}  // namespace game
