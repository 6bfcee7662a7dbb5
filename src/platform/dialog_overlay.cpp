/*
 * Keeps its own copy of the runtime's dialog and turns pointer and key events into an Action for
 * the caller to carry out. sync() takes the copy and lays out the boxes that draw(), press() and
 * release() then share, so it comes first. Typing edits typed_ alone; answer_ is filled just
 * before Action::Answer is returned. After Answer or Dismiss the overlay stays open until close()
 * is called or sync() is given no dialog.
 */
#include "platform/dialog_overlay.hpp"

#include "platform/sdl_raster.hpp"
#include "platform/text_layout.hpp"

namespace plat {
namespace {

constexpr Font kCaptionFont{16, true};
constexpr Font kTypedFont{16, false};
constexpr Font kButtonFont{14, true};
constexpr int kPad = 16;
constexpr Uint32 kBlinkMs = 500;

// The right and bottom edges lie outside, so boxes that touch never both claim a point.
bool inside(const SDL_Rect& r, float x, float y) {
  return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
}

SDL_FRect box_f(const SDL_Rect& b) {
  return {static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.w), static_cast<float>(b.h)};
}

void fill(Canvas& cv, const SDL_Rect& box, SDL_Color c) { cv.fill(box_f(box), eng::make_colour(c.r, c.g, c.b), c.a); }

void frame(Canvas& cv, const SDL_Rect& box, SDL_Color c) {
  cv.outline(box_f(box), eng::make_colour(c.r, c.g, c.b), c.a);
}

constexpr SDL_Color kGold{214, 178, 96, 255};

}  // namespace

// Text input is a global SDL state, so a prompt still open here must switch it off.
DialogOverlay::~DialogOverlay() {
  if (open_ && kind_ == eng::Dialog::Kind::Prompt) SDL_StopTextInput();
}

bool DialogOverlay::sync(const eng::Dialog* d) {
  if (!d) {
    if (!open_) return false;
    close();
    return true;
  }
  // While one dialog is open its copy is kept, and d is not compared with it. A following dialog
  // is picked up only after close().
  if (open_) return false;
  open_ = true;
  kind_ = d->kind;
  caption_ = d->caption;
  typed_ = initial_ = d->text;
  // An empty initial text leaves nothing to select.
  selected_ = !typed_.empty();
  max_length_ = d->max_length;
  ok_held_ = armed_ = false;
  if (kind_ == eng::Dialog::Kind::Prompt) SDL_StartTextInput();
  // Needs kind_ and caption_ set above, since both decide the panel's height.
  layout();
  return true;
}

void DialogOverlay::close() {
  if (open_ && kind_ == eng::Dialog::Kind::Prompt) SDL_StopTextInput();
  open_ = false;
  ok_held_ = armed_ = false;
}

// A panel across the screen: the caption, then for a prompt the answer box,
// then OK (or a hint to tap). A prompt sits high, clear of an on-screen keyboard.
void DialogOverlay::layout() {
  const int w = kScreenW - 2 * 24;
  TextStyle style;
  style.wrap = static_cast<float>(w - 2 * kPad);
  const SDL_Point cap = text_.measure(kCaptionFont, caption_, style);
  const bool prompt = kind_ == eng::Dialog::Kind::Prompt;
  const int input_h = 36, ok_h = prompt ? 40 : 20;
  // With a caption 20 pixels high, a prompt's panel is 16 + 20 + 16 + (36 + 16) + 40 + 16 = 160
  // high, and a message's is 16 + 20 + 16 + 20 + 16 = 88.
  const int h = kPad + cap.y + kPad + (prompt ? input_h + kPad : 0) + ok_h + kPad;
  const int y = prompt ? 96 : (kScreenH - h) / 2;
  panel_ = {24, y, w, h};
  caption_box_ = {24 + kPad, y + kPad, w - 2 * kPad, cap.y};
  int next = y + kPad + cap.y + kPad;
  if (prompt) {
    input_ = {24 + kPad, next, w - 2 * kPad, input_h};
    next += input_h + kPad;
  }
  // For a message this is only the strip where the hint is centred; release() does not test it, as
  // a tap anywhere dismisses.
  ok_ = prompt ? SDL_Rect{kScreenW / 2 - 60, next, 120, ok_h} : SDL_Rect{panel_.x, next, w, ok_h};
}

void DialogOverlay::draw(Canvas& r, Uint32 ticks_ms) {
  if (!open_) return;
  // Remembers the phase that was drawn, which caret_changed() compares with the current one. Each
  // phase lasts 500 ms: on at 0 to 499, off at 500 to 999.
  caret_on_ = (ticks_ms / kBlinkMs) % 2 == 0;
  fill(r, {0, 0, kScreenW, kScreenH}, {0, 0, 0, 170});
  fill(r, panel_, {22, 18, 30, 245});
  frame(r, panel_, kGold);

  TextStyle cap;
  cap.wrap = static_cast<float>(caption_box_.w);
  cap.halign = eng::HAlign::Center;
  text_.draw(kCaptionFont, caption_, static_cast<float>(caption_box_.x + caption_box_.w / 2),
             static_cast<float>(caption_box_.y), cap);

  if (kind_ == eng::Dialog::Kind::Message) {
    TextStyle hint;
    hint.halign = eng::HAlign::Center;
    hint.valign = eng::VAlign::Middle;
    hint.colour = eng::make_colour(kGold.r, kGold.g, kGold.b);
    text_.draw(kButtonFont, "TAP TO CLOSE", static_cast<float>(ok_.x + ok_.w / 2),
               static_cast<float>(ok_.y + ok_.h / 2), hint);
    return;
  }

  fill(r, input_, {8, 8, 14, 255});
  frame(r, input_, {130, 126, 150, 255});
  // The end of a long answer stays in sight.
  TextStyle typed;
  typed.literal = true;
  typed.valign = eng::VAlign::Middle;
  const int room = input_.w - 16;
  const int tw = text_.measure(kTypedFont, typed_, typed).x;
  // Text wider than the room starts further left by the excess: 340 pixels in a room of 300 start
  // 40 to the left, so the end and the caret stay at the right edge.
  const int tx = input_.x + 8 - (tw > room ? tw - room : 0);
  const SDL_Rect inner{input_.x + 2, input_.y + 2, input_.w - 4, input_.h - 4};
  // Cuts off the part pushed out on the left. It must be lifted again before the OK button, which
  // lies outside this box.
  r.clip(&inner);
  if (selected_ && tw > 0) fill(r, {tx - 2, input_.y + 7, tw + 4, input_.h - 14}, {70, 90, 150, 255});
  text_.draw(kTypedFont, typed_, static_cast<float>(tx), static_cast<float>(input_.y + input_.h / 2), typed);
  if (caret_on_) fill(r, {tx + tw + 1, input_.y + 8, 2, input_.h - 16}, {240, 240, 240, 255});
  r.clip(nullptr);

  fill(r, ok_, ok_held_ ? SDL_Color{130, 100, 56, 255} : SDL_Color{84, 64, 36, 255});
  frame(r, ok_, kGold);
  TextStyle label;
  label.halign = eng::HAlign::Center;
  label.valign = eng::VAlign::Middle;
  text_.draw(kButtonFont, "OK", static_cast<float>(ok_.x + ok_.w / 2), static_cast<float>(ok_.y + ok_.h / 2),
             label);
}

bool DialogOverlay::caret_changed(Uint32 ticks_ms) {
  if (!open_ || kind_ != eng::Dialog::Kind::Prompt) return false;
  return ((ticks_ms / kBlinkMs) % 2 == 0) != caret_on_;
}

DialogOverlay::Action DialogOverlay::press(float x, float y) {
  if (!open_) return Action::None;
  armed_ = true;
  if (kind_ == eng::Dialog::Kind::Prompt) {
    if (inside(input_, x, y)) {
      SDL_StartTextInput();  // brings an on-screen keyboard back
      if (selected_) {
        selected_ = false;  // a tap in the box puts the caret after the text
        return Action::Redraw;
      }
    }
    // Only a press on OK lights it; the answer waits for the release.
    ok_held_ = inside(ok_, x, y);
    return ok_held_ ? Action::Redraw : Action::None;
  }
  return Action::None;
}

// Only a press that began in the dialog counts: the release of the tap that
// opened it does not close it.
DialogOverlay::Action DialogOverlay::release(float x, float y) {
  if (!open_ || !armed_) return Action::None;
  armed_ = false;
  if (kind_ == eng::Dialog::Kind::Message) return Action::Dismiss;
  const bool was_held = ok_held_;
  ok_held_ = false;
  // Both ends of the tap must be on OK, so sliding off before letting go cancels it and only
  // redraws the button.
  if (was_held && inside(ok_, x, y)) {
    answer_ = typed_;
    return Action::Answer;
  }
  return was_held ? Action::Redraw : Action::None;
}

DialogOverlay::Action DialogOverlay::typed(const std::string& more) {
  // Cleaned alone first, so that input of which nothing remains leaves the selected text in place.
  // The joined text is then cleaned again, to hold the whole to max_length_ and not just the new
  // part.
  const std::string add = eng::Runtime::clean_typed_text(more, max_length_);
  if (add.empty()) return Action::None;
  typed_ = eng::Runtime::clean_typed_text((selected_ ? std::string() : typed_) + add, max_length_);
  selected_ = false;
  return Action::Redraw;
}

DialogOverlay::Action DialogOverlay::text_input(const char* utf8) {
  if (!open_ || kind_ != eng::Dialog::Kind::Prompt) return Action::None;
  return typed(utf8);
}

DialogOverlay::Action DialogOverlay::key(SDL_Keycode k, Uint16 mod) {
  if (!open_) return Action::None;
  if (kind_ == eng::Dialog::Kind::Message) {
    switch (k) {
      // A modifier pressed alone does not count as a key, so starting a key combination does not
      // close the message.
      case SDLK_LSHIFT: case SDLK_RSHIFT: case SDLK_LCTRL: case SDLK_RCTRL:
      case SDLK_LALT: case SDLK_RALT: case SDLK_LGUI: case SDLK_RGUI:
        return Action::None;
      default: return Action::Dismiss;
    }
  }
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: answer_ = typed_; return Action::Answer;
    case SDLK_ESCAPE:
    // Cancelling still answers the prompt, with the text it opened with; the edits are dropped.
    case SDLK_AC_BACK: answer_ = initial_; return Action::Answer;
    case SDLK_BACKSPACE:
      if (typed_.empty()) return Action::None;
      // Selected text goes as a whole; otherwise one UTF-8 character is taken from the end.
      if (selected_)
        typed_.clear();
      else
        pop_utf8(typed_);
      selected_ = false;
      return Action::Redraw;
    case SDLK_v:
      if (mod & KMOD_CTRL) {
        // SDL hands over this string, so it is copied and then freed. Null pastes nothing.
        char* clip = SDL_GetClipboardText();
        const std::string pasted = clip ? clip : "";
        SDL_free(clip);
        return typed(pasted);
      }
      return Action::None;
    default: return Action::None;
  }
}

}  // namespace plat
