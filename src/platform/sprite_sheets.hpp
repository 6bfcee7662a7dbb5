// The sprite strips as pictures, loaded the first time each is drawn. A strip
// that cannot be loaded is reported once and drawn as a placeholder.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/assets.hpp"
#include "platform/canvas.hpp"

namespace plat {

class SpriteSheets {
 public:
  SpriteSheets(Canvas& canvas, const eng::AssetCatalog& assets, std::filesystem::path assets_dir);

  struct Sheet {
    Picture pic;  // empty: draw the placeholder
    int frames = 0;  // frames the image really holds
    bool tried = false;
  };
  // The sheet of a catalogue sprite; an empty picture when it cannot be drawn.
  const Sheet& get(int sprite) {
    if (sprite >= 0 && static_cast<size_t>(sprite) < sheets_.size() && sheets_[sprite].tried) return sheets_[sprite];
    return load(sprite);
  }

 private:
  const Sheet& load(int sprite);

  Canvas& canvas_;
  const eng::AssetCatalog& assets_;
  std::filesystem::path dir_;
  std::vector<Sheet> sheets_;
  Sheet none_;
  bool bad_index_logged_ = false;
};

}  // namespace plat
