// A person's, shop's or inn's window (talk_window): a page chosen from the
// quest states on every frame, and the buttons the states call for when it
// opens. It answers no tap itself: it ends through its buttons, so every
// state it can open in must make at least one that closes it.
#pragma once

#include <vector>

#include "engine/registry.hpp"
#include "game/core/game_state.hpp"
#include "game/core/map_windows.hpp"

namespace game {

// A test of the quest states (compared exactly); nullptr always holds.
using QuestTest = bool (*)(const GameState&);
inline bool holds(QuestTest t, const GameState& g) { return !t || t(g); }

struct TalkPage {
  QuestTest when;
  const char* text;
  // Where the page differs from its window: its own title, its own place.
  const char* title = nullptr;
  const LargeLayout* layout = nullptr;
};

// The window buttons' places: 416 (the action), 496 (the middle of three),
// 512 (Back of two), 576 (Back of three).
struct TalkButton {
  QuestTest when;  // tested once, as the window opens
  const char* object;
  double y;
};

// The page text's place of a talk window: the standard one, no closing line.
inline constexpr LargeLayout kTalkPage{162, 165, false, 162};

struct TalkRow {
  const char* title;
  std::vector<TalkPage> pages;
  std::vector<TalkButton> buttons;
  // Each page that holds is drawn whole, with its own frame and title (a
  // later one over an earlier), and nothing when none holds; or, with
  // `frame_always`, the frame and title are drawn once whatever holds, with
  // the texts of the pages that hold under them.
  bool frame_always = false;
  LargeLayout layout = kTalkPage;
  // The buttons come when the 1-frame alarm runs out rather than at opening.
  bool buttons_later = false;
  // What the window does as it opens, once its buttons are made (a hand-over
  // that a button's test has just seen due).
  void (*opening)(eng::Runtime& rt) = nullptr;
};

class TalkWindow : public MapWindow {
 public:
  void on_create(eng::Runtime& rt) override;
  void on_alarm(eng::Runtime& rt, int index) override;
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override;

 protected:
  virtual const TalkRow& talk() const { return type().row_as<TalkRow>(); }
  // Makes the buttons the states call for.
  virtual void make_buttons(eng::Runtime& rt);
};

// A caption as a window button shows it on spr_empty_button.
struct Caption {
  const char* text;
  const char* font = "font_msg_2";
  eng::Colour colour = kRed;
};

// A window button whose caption is fixed by its row type's `caption`.
template <class Row>
class CaptionButton : public WindowButton {
 protected:
  const Row& row() const { return type().template row_as<Row>(); }
  std::string caption(eng::Runtime&) const override { return row().caption.text; }
  eng::Colour caption_colour() const override { return row().caption.colour; }
  std::string_view caption_font() const override { return row().caption.font; }
};

// Back: its sound, the window closed with the world released, then the
// window's pending steps (which may open the next window at its place).
struct BackRow {
  const char* sound = "snd_door_closed";
  void (*after)(eng::Runtime& rt, double x, double y) = nullptr;
  Caption caption{"Back"};
};

class BackButton : public CaptionButton<BackRow> {
 public:
  void on_release(eng::Runtime& rt) override;
};

// A talk window of the row, and a Back of the row, registered at the
// windows' depths.
eng::TypeBuilder register_talk_window(eng::Registry& reg, const char* object, const TalkRow& row);
eng::TypeBuilder register_back(eng::Registry& reg, const char* object, const BackRow& row);
// The common Back: its door sound, nothing pending.
extern const BackRow kPlainBack;

}  // namespace game
