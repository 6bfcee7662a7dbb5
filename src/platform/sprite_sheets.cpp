#include "platform/sprite_sheets.hpp"

#include "engine/log.hpp"
#include "platform/image_file.hpp"

namespace plat {

SpriteSheets::SpriteSheets(Canvas& canvas, const eng::AssetCatalog& assets, std::filesystem::path assets_dir)
    : canvas_(canvas), assets_(assets), dir_(std::move(assets_dir)) {}

const SpriteSheets::Sheet& SpriteSheets::load(int sprite) {
  if (sprite < 0 || static_cast<size_t>(sprite) >= assets_.sprite_count()) {
    if (!bad_index_logged_) eng::log_line("sprite: no catalogue entry " + std::to_string(sprite));
    bad_index_logged_ = true;
    return none_;
  }
  if (sheets_.size() < assets_.sprite_count()) sheets_.resize(assets_.sprite_count());
  Sheet& sh = sheets_[sprite];
  sh.tried = true;
  const eng::SpriteInfo& info = assets_.sprite_info(sprite);
  const std::string what = "sprite " + info.name + ": ";
  if (info.missing) return sh;  // the catalogue has said so already
  if (info.file.empty()) {
    eng::log_line(what + "has no file; drawing a placeholder");
    return sh;
  }
  const std::string file = (dir_ / info.file).string();
  std::string error;
  SurfacePtr img = load_argb(file, &error);
  if (!img) {
    eng::log_line(what + "cannot load " + file + " (" + error + "); drawing a placeholder");
    return sh;
  }
  const int fw = info.width > 0 ? info.width : img->w;
  sh.frames = img->w / fw;
  const std::string size = std::to_string(img->w) + "x" + std::to_string(img->h);
  if (sh.frames < 1) {
    eng::log_line(what + file + " is " + size + ", narrower than one frame; drawing a placeholder");
    return sh;
  }
  if (sh.frames < info.frames || img->h < info.height)
    eng::log_line(what + file + " is " + size + ", smaller than " + std::to_string(info.frames) + " frames of " +
                  std::to_string(info.width) + "x" + std::to_string(info.height));
  sh.pic = canvas_.picture(std::move(img));
  if (!sh.pic) eng::log_line(what + "no texture for " + file + " (" + SDL_GetError() + "); drawing a placeholder");
  return sh;
}

}  // namespace plat
