// How well the texts drawn straight over the map read: each drawn by the real
// text painter, without an edge, outlined and shadowed, over every distinct
// 32 x 32 cell of the map rooms as the game draws them (tiles, and the sprites
// of the objects placed on them) and over every tile of their tilesets. The
// contrast over a cell is the WCAG ratio between the mean relative luminance
// of the glyphs' pixels (those the glyphs cover at least half) and that of
// the pixels right around them (the others within a pixel of one); the cell
// with the lowest ratio is the text's worst.
//   cmake --build --preset default --target text_contrast
//   ./build/default/tools/text_contrast [sheet.png]
// The sheet, if asked for, shows each text over its worst cell: as it was,
// outlined, shadowed.
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/core/colours.hpp"
#include "game/headless_game.hpp"
#include "game/map/map_rooms.hpp"
#include "platform/image_file.hpp"
#include "platform/pixel_runs.hpp"
#include "platform/sdl_raster.hpp"
#include "platform/soft_canvas.hpp"

namespace {

struct Sample {
  const char* label;
  const char* font;
  const char* text;
  eng::Colour colour;
  bool middle;  // centred both ways (the HUD) or hanging from its place (the notices)
};
const Sample kSamples[] = {
    {"HUD hit points", "font_mainUI", "100", game::kRed, true},
    {"HUD attack", "font_mainUI", "15", game::kOrange, true},
    {"HUD defence", "font_mainUI", "10", game::kGrey, true},
    {"HUD magic", "font_mainUI", "12", game::kTeal, true},
    {"\"Quest\"", "font_picolo", "Quest", game::kLime, false},
    {"\"Game Saved!\"", "font_picolo", "Game Saved!", game::kLime, false},
    {"\"Save Failed!\"", "font_picolo", "Save Failed!", game::kRed, false},
    {"hazard damage", "font_picolo", "3", game::kRed, false},
};
const eng::TextEdge kEdges[] = {eng::TextEdge::None, eng::TextEdge::Outline, eng::TextEdge::Shadow};

constexpr int kCell = 32, kW = 128, kH = 64;  // a sample is drawn over a field of one cell

struct Cell {
  std::string name;
  plat::Picture pic;
};

double linear(uint32_t c) {
  const double v = c / 255.0;
  return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double luminance(uint32_t p) {
  return 0.2126 * linear((p >> 16) & 0xFF) + 0.7152 * linear((p >> 8) & 0xFF) + 0.0722 * linear(p & 0xFF);
}
double ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

uint32_t at(SDL_Surface* s, int x, int y) { return plat::pixel_row(s, y)[x]; }

// The map art of every map room, as drawn in a view that takes in the whole
// room, cut into cells; each distinct cell once, named by where it was first
// seen and what is drawn on it.
std::vector<Cell> map_cells(game::HeadlessGame& app, plat::SoftCanvas& scratch) {
  eng::Runtime& rt = *app.rt;
  rt.goto_room("L_1");
  rt.frame();
  rt.destroy_all("o_tutorial_1");
  rt.frame();
  rt.destroy_all("o_tutorial_2");
  rt.activate_all();
  std::vector<Cell> cells;
  std::unordered_set<std::string> seen, tilesets;
  auto add = [&](SDL_Surface* from, int x0, int y0, std::string name) {
    std::string key(kCell * kCell * 4, '\0');
    for (int y = 0; y < kCell; ++y)
      std::memcpy(key.data() + y * kCell * 4, plat::pixel_row(from, y0 + y) + x0, kCell * 4);
    if (!seen.insert(key).second) return;
    plat::SurfacePtr pic(SDL_CreateRGBSurfaceWithFormat(0, kCell, kCell, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < kCell; ++y)
      std::memcpy(plat::pixel_row(pic.get(), y), key.data() + y * kCell * 4, kCell * 4);
    cells.push_back({std::move(name), scratch.picture(std::move(pic))});
  };
  for (const std::string& room : game::map_room_names()) {
    eng::RoomDef& def = *app.reg.find_room(room);
    def.views[1] = eng::ViewDef{true, static_cast<double>(def.width), static_cast<double>(def.height), 0, 0, ""};
    // The hero stands on the floor of the first room only; elsewhere he is
    // out of the way of every trigger.
    if (eng::Instance* hero = rt.find("o_Player"); hero && room != "L_1") hero->x = hero->y = -1000;
    rt.goto_room(room);
    rt.frame();
    rt.frame();
    // The map view's part of the draw list, without the top bar's values and
    // icons or the titles.
    eng::DrawList art;
    art.texts = rt.draw_list().texts;
    int view = -1;
    for (const eng::DrawCmd& c : rt.draw_list().cmds) {
      if (c.kind == eng::DrawCmd::Kind::Clip) ++view;
      if (view != 1 || c.kind == eng::DrawCmd::Kind::Text) continue;
      if (c.kind == eng::DrawCmd::Kind::Sprite) {
        const std::string& s = app.assets.sprite_info(c.asset).name;
        if (s.ends_with("_icon") || s == "spr_area_txt_back") continue;
      }
      art.cmds.push_back(c);
    }
    plat::SoftCanvas canvas(def.width, def.height);
    plat::Rasterizer raster(canvas, app.assets, app.assets_dir);
    raster.draw(art);
    // What each cell shows: its tiles and the sprites over it.
    std::vector<std::string> names(static_cast<size_t>((def.width / kCell) * (def.height / kCell)));
    const int cols = def.width / kCell, rows = def.height / kCell;
    if (def.tiles)
      for (const eng::TileLayer& layer : def.tiles->layers)
        for (int i = 0; i < cols * rows && i < static_cast<int>(layer.gids.size()); ++i)
          if (const auto* p = def.tiles->props(layer.gids[static_cast<size_t>(i)]); p && p->count("name"))
            names[static_cast<size_t>(i)] += (names[static_cast<size_t>(i)].empty() ? "" : "/") + p->at("name");
    for (const eng::DrawCmd& c : art.cmds) {
      if (c.kind != eng::DrawCmd::Kind::Sprite) continue;
      const eng::SpriteInfo& si = app.assets.sprite_info(c.asset);
      const int x0 = static_cast<int>(c.x - si.xorig), y0 = static_cast<int>(c.y - si.yorig);
      for (int cy = std::max(0, y0 / kCell); cy <= std::min(rows - 1, (y0 + si.height - 1) / kCell); ++cy)
        for (int cx = std::max(0, x0 / kCell); cx <= std::min(cols - 1, (x0 + si.width - 1) / kCell); ++cx)
          names[static_cast<size_t>(cy * cols + cx)] += " + " + si.name;
    }
    for (int cy = 0; cy < rows; ++cy)
      for (int cx = 0; cx < cols; ++cx)
        add(canvas.surface(), cx * kCell, cy * kCell, room + " " + names[static_cast<size_t>(cy * cols + cx)]);
    // Every tile of its tilesets too, used on a map or not.
    if (def.tiles)
      for (const eng::Tileset& ts : def.tiles->tilesets) {
        if (!tilesets.insert(ts.image).second) continue;
        std::string error;
        const plat::SurfacePtr image = plat::load_argb((app.assets_dir / ts.image).string(), &error);
        for (int id = 0; image && id < ts.count; ++id) {
          const auto* p = def.tiles->props(static_cast<uint32_t>(ts.firstgid + id));
          add(image.get(), id % ts.columns * kCell, id / ts.columns * kCell,
              ts.image + " " + (p && p->count("name") ? p->at("name") : std::to_string(id)));
        }
      }
  }
  return cells;
}

// The field of one cell with the sample drawn over it at (x, y).
void draw_over(plat::SoftCanvas& cv, plat::TextPainter& painter, const plat::Font& font, const Sample& s,
               const plat::Picture* cell, int x, int y, eng::TextEdge edge, eng::Colour colour) {
  cv.clear(eng::kBlack);
  if (cell)
    for (int ty = 0; ty < kH; ty += kCell)
      for (int tx = 0; tx < kW; tx += kCell) cv.copy(*cell, tx, ty, 255);
  plat::TextStyle st;
  st.halign = eng::HAlign::Center;
  st.valign = s.middle ? eng::VAlign::Middle : eng::VAlign::Top;
  st.colour = colour;
  st.edge = edge;
  painter.draw(font, s.text, static_cast<float>(x), static_cast<float>(y), st);
}

}  // namespace

int main(int argc, char** argv) {
  game::HeadlessGame app(SHIMAL_ASSETS_DIR, std::filesystem::temp_directory_path() / "shimal-text-contrast");
  plat::SoftCanvas cv(kW, kH);
  plat::TextPainter painter(cv);
  const std::vector<Cell> cells = map_cells(app, cv);
  std::printf("%zu distinct cells in %zu map rooms\n\n", cells.size(), game::map_room_names().size());

  // Where the text stands over the field: its middle over a cell's corner,
  // middle and edges.
  const int kPlaces[][2] = {{64, 32}, {64 + 16, 32}, {64, 32 + 16}, {64 + 16, 32 + 16}};
  struct Worst {
    double contrast = 1e9;
    size_t cell = 0;
    int place = 0;
  };
  std::vector<std::array<Worst, 3>> worst(std::size(kSamples));
  std::vector<double> outlined_there(std::size(kSamples));  // over the worst cell without an edge
  std::printf("| Text | Colour | Worst cell without an edge (contrast) | Outlined there | Outlined: worst cell"
              " (contrast) | Shadowed: worst cell (contrast) |\n");
  std::printf("|---|---|---|---|---|---|\n");
  for (size_t k = 0; k < std::size(kSamples); ++k) {
    const Sample& s = kSamples[k];
    const eng::FontInfo& fi = app.assets.font_info(app.assets.font(s.font));
    const plat::Font font{fi.size, fi.bold};
    for (int p = 0; p < 4; ++p) {
      const int px = kPlaces[p][0], py = kPlaces[p][1];
      // The glyphs' coverage: white on black with no edge, in the same place.
      draw_over(cv, painter, font, s, nullptr, px, py, eng::TextEdge::None, eng::kWhite);
      std::vector<uint8_t> cover(kW * kH);
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) cover[static_cast<size_t>(y * kW + x)] = at(cv.surface(), x, y) & 0xFF;
      auto core = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kW && y < kH && cover[static_cast<size_t>(y * kW + x)] >= 128;
      };
      std::vector<int> glyph, ring;  // pixels, as y * kW + x
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
          bool near = false;
          for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i) near = near || core(x + i, y + j);
          if (core(x, y))
            glyph.push_back(y * kW + x);
          else if (near)
            ring.push_back(y * kW + x);
        }
      auto mean = [&](const std::vector<int>& pixels) {
        double sum = 0;
        for (int i : pixels) sum += luminance(at(cv.surface(), i % kW, i / kW));
        return sum / static_cast<double>(pixels.size());
      };
      for (size_t c = 0; c < cells.size(); ++c) {
        double contrast[3];
        for (int e = 0; e < 3; ++e) {
          draw_over(cv, painter, font, s, &cells[c].pic, px, py, kEdges[e], s.colour);
          contrast[e] = ratio(mean(glyph), mean(ring));
          Worst& w = worst[k][static_cast<size_t>(e)];
          if (contrast[e] < w.contrast) w = {contrast[e], c, p};
        }
        if (worst[k][0].cell == c && worst[k][0].place == p) outlined_there[k] = contrast[1];
      }
    }
    const eng::Rgb rgb = eng::to_rgb(s.colour);
    std::printf("| %s | %u (#%02X%02X%02X) | %s (%.2f) | %.2f | %s (%.2f) | %s (%.2f) |\n", s.label, s.colour, rgb.r,
                rgb.g, rgb.b, cells[worst[k][0].cell].name.c_str(), worst[k][0].contrast, outlined_there[k],
                cells[worst[k][1].cell].name.c_str(), worst[k][1].contrast, cells[worst[k][2].cell].name.c_str(),
                worst[k][2].contrast);
  }

  if (argc > 1) {
    // One row a sample: over its worst cell as it was, outlined, shadowed.
    constexpr int kZoom = 3;
    plat::SoftCanvas sheet(kW * 3 * kZoom, kH * kZoom * static_cast<int>(std::size(kSamples)));
    for (size_t k = 0; k < std::size(kSamples); ++k) {
      const Sample& s = kSamples[k];
      const eng::FontInfo& fi = app.assets.font_info(app.assets.font(s.font));
      const Worst& w = worst[k][0];
      for (int e = 0; e < 3; ++e) {
        draw_over(cv, painter, plat::Font{fi.size, fi.bold}, s, &cells[w.cell].pic, kPlaces[w.place][0],
                  kPlaces[w.place][1], kEdges[e], s.colour);
        SDL_Rect to{e * kW * kZoom, static_cast<int>(k) * kH * kZoom, kW * kZoom, kH * kZoom};
        SDL_BlitScaled(cv.surface(), nullptr, sheet.surface(), &to);
      }
    }
    if (IMG_SavePNG(sheet.surface(), argv[1]) != 0) std::fprintf(stderr, "cannot write %s\n", argv[1]);
  }
  return 0;
}
