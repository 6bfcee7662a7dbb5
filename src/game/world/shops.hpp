#pragma once

#include "engine/registry.hpp"
#include "engine/runtime.hpp"
#include "game/world/talk_window.hpp"

namespace game {

// The shop doors of traders 1, 2 and 4 to 7 with their windows, Trade and
// Back buttons.
void register_shops(eng::Registry& reg);

// Trade: its window closed with the world running, the trade room of
// `trader` opened; back on the map the hero stands where he was. `after`
// runs once the world runs again, before the room changes.
struct TradeRow {
  double trader;
  void (*after)(eng::Runtime& rt) = nullptr;
  Caption caption{"Trade"};
};

class TradeButton : public CaptionButton<TradeRow> {
 public:
  void on_release(eng::Runtime& rt) override;
};

eng::TypeBuilder register_trade(eng::Registry& reg, const char* object, const TradeRow& row);

}  // namespace game
