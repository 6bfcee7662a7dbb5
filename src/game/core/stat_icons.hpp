// The four values of a fighter as every screen shows them, in this order:
// hit points, attack, defence and magic, each with its icon and colour. The
// battle's rows show magic in blue; every other screen in teal.
#pragma once

#include "game/core/colours.hpp"

namespace game {

struct StatLook {
  const char* icon;
  eng::Colour colour;
};
inline constexpr StatLook kStatLooks[4] = {
    {"spr_hp_icon", kRed}, {"spr_att_icon", kOrange}, {"spr_def_icon", kGrey}, {"spr_mag_icon", kTeal}};
inline constexpr eng::Colour kBattleMagic = kBlue;

}  // namespace game
