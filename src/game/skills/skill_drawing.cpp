/*
 * Draws the cards of the skill window and of the upgrade question, and one place of the action bar
 * in combat. Both cards start from the same frame and title, which also yields the skill's table
 * row; the rank in the game state then selects the lines and the cost. Nothing is stored or
 * changed here, so each call shows the state of that moment.
 */
#include "game/skills/skill_drawing.hpp"

#include "engine/numeric.hpp"
#include "game/core/colours.hpp"
#include "game/core/game_state.hpp"
#include "game/core/room_card.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"
#include "game/skills/skill_table.hpp"

namespace game {
namespace {

constexpr double kMiddle = 180;

// The frame and the title, shared by the window and the question; nullptr
// for a number that is no skill (the frame alone is drawn).
const SkillRow* draw_frame_and_title(eng::Runtime& rt, double skill) {
  draw_card_frame(rt);
  const SkillRow* row = skill_row(skill);
  if (row) draw_card_title(rt, row->title, kind_colour(row->kind));
  return row;
}

void draw_text_block(eng::Runtime& rt, const SkillRow& row, const char* text) {
  draw_card_text(rt, is_active(row) ? 80 : 90, text);
}

void draw_gain_line(eng::Runtime& rt, const SkillRow& row) {
  draw_centred(rt, "font_msg_2", kMiddle, 134, row.gain_line, row.gain_colour);
}

// rank is the present rank, before the upgrade. At rank 2 the question shows the upgrade line for
// 3 beside upgrade_cost(2).
void draw_cost(eng::Runtime& rt, double rank) {
  draw_centred(rt, "font_msg_3", kMiddle, 190, "Upgrade Cost : " + whole_text(upgrade_cost(rank)) + " L.P.", kGreen);
}

}  // namespace

void scr_skilldraws_1(eng::Runtime& rt, double skill) {
  const SkillRow* row = draw_frame_and_title(rt, skill);
  if (!row) return;
  const double rank = skill_rank_of(G(rt), skill);
  draw_text_block(rt, *row, row->description);
  if (!is_active(*row)) {
    draw_gain_line(rt, *row);
  } else {
    draw_centred(rt, "font_msg_2", kMiddle, 124, cooldown_line(*row), kSilver);
    // Rank 0 never reaches effect_line. For other ranks the line may be null, and then nothing is
    // drawn in its place.
    const char* effect = eng::approx_zero(rank) ? "Not Learned" : effect_line(*row, rank);
    if (effect) draw_centred(rt, "font_msg_2", kMiddle, 159, effect, kind_colour(row->kind));
  }
  // Also at an active skill's top rank, where it can rise no further.
  draw_cost(rt, rank);
}

void scr_sk_upg_ques(eng::Runtime& rt, double skill) {
  const SkillRow* row = draw_frame_and_title(rt, skill);
  if (!row) return;
  const double rank = skill_rank_of(G(rt), skill);
  draw_text_block(rt, *row, row->question);
  const char* next = upgrade_line(*row, rank + 1);
  // There is no default: a new kind of skill would show only its text and cost until it gets a
  // case here.
  switch (row->kind) {
    case SkillKind::Passive: draw_gain_line(rt, *row); break;
    case SkillKind::Physical:
      if (next) draw_centred(rt, "font_msg_2", kMiddle, 159, next, kOrange);
      break;
    case SkillKind::Magical:
      if (next) draw_centred(rt, "font_msg_2", kMiddle, 130, next, kTeal);
      if (row->scaling) draw_centred(rt, "font_msg_3", kMiddle, 160, row->scaling, kTeal);
      break;
  }
  draw_cost(rt, rank);
}

void scr_sk_comb_slots_draw(eng::Runtime& rt, double x, double y, double a, double active, double cooldown) {
  rt.draw_sprite("spr_sk_emt", 0, x, y);
  // An empty place, or a number that is no active skill, gives no row and keeps just the empty
  // picture.
  if (const SkillRow* row = active_skill_row(bar_skill(G(rt), a))) {
    rt.draw_sprite(frame_sprite(row->kind), 0, x, y);
    rt.draw_sprite(row->icon, 0, x, y);
  }
  // The two overlays are independent: active 0 with a cooldown of 30 draws the picture twice,
  // active 1 with cooldown 0 not at all.
  if (eng::approx_zero(active)) rt.draw_sprite("spr_48_trans", 0, x, y);
  if (!eng::approx_zero(cooldown)) rt.draw_sprite("spr_48_trans", 0, x, y);
}

}  // namespace game
