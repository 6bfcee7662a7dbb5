/*
 * Draws a frame list on a memory canvas and can save the result as a PNG. The rasterizer exists
 * only if the canvas got its surface, so draw tests it to learn whether setup worked, and render
 * goes through draw first.
 */
#include "platform/screenshot.hpp"

#include <SDL_image.h>

#include "platform/sdl_raster.hpp"
#include "platform/soft_canvas.hpp"

namespace plat {

Screenshotter::Screenshotter(eng::AssetCatalog& assets, const std::filesystem::path& assets_dir)
    : assets_(assets), dir_(assets_dir), canvas_(std::make_unique<SoftCanvas>(kScreenW, kScreenH)) {
  if (!canvas_->surface()) {
    // A constructor returns no status, so the reason is kept as text for each later draw to
    // report.
    setup_error_ = std::string("no memory for a picture: ") + SDL_GetError();
    return;
  }
  raster_ = std::make_unique<Rasterizer>(*canvas_, assets_, dir_);
}

Screenshotter::~Screenshotter() {
  raster_.reset();  // before the canvas it draws on
}

SDL_Surface* Screenshotter::surface() const { return canvas_->surface(); }

bool Screenshotter::draw(const eng::DrawList& list, std::string* error) {
  if (!raster_) {
    if (error) *error = setup_error_;
    return false;
  }
  // The canvas is reused, so the previous frame has to be wiped first.
  canvas_->clear(eng::kBlack);
  raster_->draw(list);
  return true;
}

bool Screenshotter::render(const eng::DrawList& list, const std::string& out_path, std::string* error) {
  if (!draw(list, error)) return false;
  if (IMG_SavePNG(canvas_->surface(), out_path.c_str()) != 0) {
    if (error) *error = "cannot write " + out_path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

bool render_png(const eng::DrawList& list, eng::AssetCatalog& assets, const std::filesystem::path& assets_dir,
                const std::string& out_path, std::string* error) {
  static std::unique_ptr<Screenshotter> shared;
  // The catalogue is compared by address, so one changed in place keeps the same Screenshotter.
  if (!shared || &shared->assets() != &assets || shared->assets_dir() != assets_dir)
    shared = std::make_unique<Screenshotter>(assets, assets_dir);
  return shared->render(list, out_path, error);
}

}  // namespace plat
