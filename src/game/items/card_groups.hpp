// The groups of the cards that open over the item rooms (item_windows.hpp):
// each card stands in its group with its buttons, and whatever closes a card
// (its own buttons, a notice) removes the group.
#pragma once

namespace game {

inline constexpr const char* kInvWindowGroup = "o_inv_window_par";
inline constexpr const char* kEqWindowGroup = "o_eq_window_par";
inline constexpr const char* kLootCardGroup = "o_loot_card_par";
inline constexpr const char* kTradeCardGroup = "o_trade_card_par";

}  // namespace game
