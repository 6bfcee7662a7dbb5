// The runtime's modal dialogs drawn over the frozen game: a text prompt with
// an OK button (its initial text selected, so typing replaces it), or a
// message closed by any tap or key. It takes the pointer
// and the keyboard while open and says what to do with the runtime.
#pragma once

#include <string>

#include "engine/runtime.hpp"
#include "platform/text_painter.hpp"

namespace plat {

class DialogOverlay {
 public:
  explicit DialogOverlay(TextPainter& text) : text_(text) {}
  ~DialogOverlay();

  enum class Action { None, Redraw, Answer, Dismiss };

  // Call after every frame: notices a dialog that opened. True when the
  // picture changed.
  bool sync(const eng::Dialog* dialog);
  bool open() const { return open_; }
  // The text to answer the prompt with, after Action::Answer.
  const std::string& answer() const { return answer_; }
  // Forget the dialog (after answering or dismissing it).
  void close();

  void draw(Canvas& canvas, Uint32 ticks_ms);
  // The caret blinks; true when it is time to draw again.
  bool caret_changed(Uint32 ticks_ms);

  // Pointer in screen pixels.
  Action press(float x, float y);
  Action release(float x, float y);
  Action text_input(const char* utf8);
  Action key(SDL_Keycode key, Uint16 mod);

 private:
  void layout();
  Action typed(const std::string& more);

  TextPainter& text_;
  bool open_ = false;
  eng::Dialog::Kind kind_ = eng::Dialog::Kind::Message;
  std::string caption_, typed_, initial_, answer_;
  size_t max_length_ = 24;
  bool ok_held_ = false;   // a press began on OK
  bool armed_ = false;     // a press began while the dialog was open
  bool caret_on_ = true;
  bool selected_ = false;  // the initial text, until the first edit: typing replaces it
  SDL_Rect panel_{}, caption_box_{}, input_{}, ok_{};
};

}  // namespace plat
