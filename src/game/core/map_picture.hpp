// A picture on the map and nothing more: drawn over the map view only, never
// over the screen frame.
#pragma once

#include "engine/runtime.hpp"

namespace game {

class MapPicture : public eng::Instance {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
    if (view.index == 1 && sprite >= 0) rt.draw_sprite(sprite, image_index, x, y);
  }
};

}  // namespace game
