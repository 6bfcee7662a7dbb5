// Frames as PNG pictures, drawn by the CPU into memory: no window, no display
// and no video driver needed.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets.hpp"
#include "engine/draw_list.hpp"
#include "platform/sdl_handles.hpp"

namespace plat {

class Rasterizer;
class SoftCanvas;

// Keeps one 360 x 640 picture and the loaded art between calls.
class Screenshotter {
 public:
  Screenshotter(eng::AssetCatalog& assets, const std::filesystem::path& assets_dir);
  ~Screenshotter();
  Screenshotter(const Screenshotter&) = delete;
  Screenshotter& operator=(const Screenshotter&) = delete;

  // Draws the frame into surface(); false with the reason when it cannot.
  bool draw(const eng::DrawList& list, std::string* error);
  // Draws the frame and writes it as a PNG file.
  bool render(const eng::DrawList& list, const std::string& out_path, std::string* error);
  // The last frame drawn, 32-bit ARGB.
  SDL_Surface* surface() const;
  Rasterizer* rasterizer() const { return raster_.get(); }

  const eng::AssetCatalog& assets() const { return assets_; }
  const std::filesystem::path& assets_dir() const { return dir_; }

 private:
  eng::AssetCatalog& assets_;
  std::filesystem::path dir_;
  std::unique_ptr<SoftCanvas> canvas_;
  std::unique_ptr<Rasterizer> raster_;
  std::string setup_error_;
};

// Convenience: one shared Screenshotter, made again only when the catalogue
// or the folder changes.
bool render_png(const eng::DrawList& list, eng::AssetCatalog& assets, const std::filesystem::path& assets_dir,
                const std::string& out_path, std::string* error);

}  // namespace plat
