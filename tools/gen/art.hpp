// Painters for the placeholder art. Every painter draws flat shapes into a
// layer; callers outline the layer and composite it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "gen/canvas.hpp"

namespace gen {

extern const Color kInk;  // the dark outline colour of every picture

// Colour from a JSON field ("#rrggbb"), or the fallback.
Color jcol(const nlohmann::json& j, const char* key, const char* fallback);

// A symbol in unit coordinates centred on 0 (about -0.5 .. 0.5), mapped by xf
// (ox, oy = centre, s = size in pixels).
void symbol(Canvas& layer, const std::string& name, const Xform& xf, Color c1, Color c2);
bool has_symbol(const std::string& name);

// A map figure or creature drawn on a 32-unit grid; xf maps grid (0,0) to
// the top-left corner and s = pixels per unit.
void figure(Canvas& layer, const nlohmann::json& art, const Xform& xf);

// One sprite of the table: returns the strip of all frames.
Canvas paint_sprite(const std::string& name, const nlohmann::json& entry);

// One terrain tileset: returns the sheet (columns x rows of 32-px tiles).
Canvas paint_tileset(const std::string& theme, const nlohmann::json& tiles, int columns);

}  // namespace gen
