// The trade screen: a trader's title and four items with their prices, the
// hero's luxury and the slot grid of the equipment room. Traders buy nothing
// and never run out.
#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"

namespace game {

// What a shop's Trade button does: chooses the trader (1-9), remembers the
// map room, wakes the map, hides the hero and goes to Trade_Room.
void open_trade_room(eng::Runtime& rt, double trader);

// The objects of Trade_Room (o_trader_handler, o_trader_slot); the room
// itself is registered with the other item rooms.
void register_trade_room(eng::Registry& reg);

}  // namespace game
