// The world's four kinds of window, and how a person, door or object on the
// map opens one. Every kind stops the world when it opens (everything but the
// window and what it makes afterwards: hero, pad, HUD, enemies, other
// triggers) and releases it when it closes; each window owns its buttons and
// has one close that removes them with it.
//
// The trigger (game/core/map_trigger.hpp): a TriggerRow names the object, its
// kind (look, icon, opening sound: kTalker, kDoor, kBody, ...), the window it
// makes at its place on the centre tap, its own picture and whether it blocks.
//
// message_window (MapMessage, game/core/map_windows.hpp): one page, armed a
// frame after opening, closed by the first tap anywhere after that. Override
// title(), text(), layout() (kStandardPage, kUpperPage, ...) or draw_page(),
// and tapped() for what the closing tap does besides closing. The kind that
// closes on a tap on itself: closes_on_itself() (needs the frame as mask).
// The one-page messages of the world are rows of game/world/messages.cpp.
//
// talk_window (TalkWindow, game/world/talk_window.hpp): a TalkRow gives the
// title, the pages, each with the quest test that shows it (tested every
// frame), and the buttons, each with the test that makes it as the window
// opens and its place (416; 496; 512 or 576 for Back); a page may name its
// own title and text place, and the row's `opening` runs once the buttons
// are made.
// Buttons are WindowButtons: BackButton (a BackRow: sound, the pending steps
// after the close), TradeButton (game/world/shops.hpp), the inns' Rest, an
// ActionButton (game/world/action_button.hpp: an ActionRow's caption, the
// test that lets a tap count, its effect, a follow-up a frame later), or a
// class of the quest giver's own; a button's close_window() closes its
// window with every other button, the world released.
//
//   bool gates_closed(const GameState& g) { return quest::is(g, quest::seeking_answers::kLookingForTown); }
//   const TalkRow kCaptain{"Guard Captain",
//                          {{gates_closed, "The gates..."}},
//                          {{nullptr, "o_gcap_quest", 416}, {nullptr, "o_gcap_back", 512}}};
//   register_talk_window(reg, "o_gcap_talk", kCaptain);
//
// paged_talk (PagedTalk, game/world/paged_talk.hpp): a PagedRow of pages,
// advanced by taps ("TAP TO CONTINUE"), with the effect applied on the tap
// after the last page and what else it closes; or choices (ChoiceRow
// buttons) offered on the last page, each opening the next page window
// (a follow_up row, which keeps the world stopped) or ending the dialogue.
//
// confirm_box (ConfirmBox, game/core/confirm_box.hpp): a ConfirmRow's question
// with its yes and no buttons over the map view. Open it from a talk window's
// button with open_confirm(rt, "o_..._questext", *this): its no then closes
// the talk window behind it as well (close_dialogue()). Yes and no are
// ConfirmButtons of their own class; count_down(3) starts yes's 3 frames. A
// yes that moves the hero and closes its dialogue at once is a JourneyButton
// (game/map/journeys.hpp): its row's Journey, and tapped() for what else the
// tap changes.
#pragma once

#include "game/core/confirm_box.hpp"
#include "game/core/map_trigger.hpp"
#include "game/core/map_windows.hpp"
#include "game/world/paged_talk.hpp"
#include "game/world/talk_window.hpp"
