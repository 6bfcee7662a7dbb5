// The rules of the three item arrays (inv_slot, eq_slot, belt_slot) that
// every action adding, finding or taking items follows, in the item rooms, on
// the map and in the quests: an addition writes the lowest place holding 0; a
// removal writes 0 and moves nothing, so gaps stay.
#pragma once

#include <span>

namespace game {

// The lowest place holding 0, or -1 when every place holds an item.
int free_place(std::span<const double> places);
// How many places hold an item.
int filled_places(std::span<const double> places);
// Whether some place holds the code.
bool carries(std::span<const double> places, double code);
// Puts the code into the lowest free place and gives its index; -1, and
// nothing written, when the array is full.
int add_item(std::span<double> places, double code);
// Empties every place holding the code; how many there were.
int take_every(std::span<double> places, double code);

}  // namespace game
