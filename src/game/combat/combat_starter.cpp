#include "game/combat/combat_starter.hpp"

#include "engine/log.hpp"
#include "engine/utf8.hpp"
#include "game/combat/enemy_table.hpp"
#include "game/combat/victory_msg.hpp"
#include "game/core/game_state.hpp"
#include "game/core/stat_icons.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"

namespace game {

void CombatStarter::fields(eng::FieldVisitor& v) {
  v.field("e_att", e_att);
  v.field("e_def", e_def);
  v.field("e_mag", e_mag);
  v.field("e_hp", e_hp);
  v.field("e_max_hp", e_max_hp);
  v.field("e_lp", e_lp);
  v.field("no_enemy", no_enemy);
}

void CombatStarter::on_create(eng::Runtime& rt) {
  GameState& g = G(rt);
  g.att = g.main_att;
  g.def = g.main_def;
  g.mag = g.main_mag;
  const EnemyRow* r = enemy_row(g.enemy);
  if (!r) {
    const std::string what = "Combat_Room: no enemy numbered " + whole_text(g.enemy);
    if (rt.registry().find_room(g.position)) eng::log_line(what + "; back to '" + g.position + "'");
    else eng::log_line(what + " and no map '" + eng::escaped(g.position, 64) + "' to go back to; to the main menu");
    no_enemy = 1;
    return;
  }
  e_att = r->stats.att;
  e_def = r->stats.def;
  e_mag = r->stats.mag;
  e_hp = r->stats.hp;
  e_max_hp = r->stats.max_hp;
  e_lp = r->stats.lp;
}

void CombatStarter::on_step(eng::Runtime& rt) {
  GameState& g = G(rt);
  if (no_enemy == 1) {
    // Nothing to fight and nothing won: the map as it was left, its window
    // still open. A damaged save that names no map either: rather than a
    // battle that never starts, the main menu, the saved games untouched.
    if (rt.registry().find_room(g.position)) rt.goto_room(g.position);
    else rt.restart();
    return;
  }
  if (e_hp > e_max_hp) e_hp = e_max_hp;
  if (e_hp < 1) open_victory_message(rt, e_lp);
  // A blow that killed and a hit that killed in one frame: the defeat wins,
  // the message just made is frozen before it is ever drawn.
  if (g.cur_hp < 1) {
    rt.deactivate_all({this});
    rt.goto_room("L_GO");
  }
}

void CombatStarter::on_step_late(eng::Runtime&) {
  // A heal that landed in this frame's steps never shows above the maximum.
  if (no_enemy != 1 && e_hp > e_max_hp) e_hp = e_max_hp;
}

void CombatStarter::on_draw(eng::Runtime& rt, const eng::ViewInfo&) {
  const EnemyRow* r = enemy_row(G(rt).enemy);
  if (no_enemy == 1 || !r) return;
  const GameState& g = G(rt);
  static constexpr double kIconX[] = {35, 126, 201, 276};  // each value centred 45 to the right
  const std::string enemy_values[] = {whole_text(e_hp) + "/" + whole_text(e_max_hp), whole_text(e_att),
                                      whole_text(e_def), whole_text(e_mag)};
  const std::string hero_values[] = {whole_text(g.cur_hp) + "/" + whole_text(g.max_hp), whole_text(g.att),
                                     whole_text(g.def), whole_text(g.mag)};
  for (int i = 0; i < 4; ++i) {
    const StatLook& s = kStatLooks[i];
    const eng::Colour colour = i == 3 ? kBattleMagic : s.colour;
    rt.draw_sprite(s.icon, 0, kIconX[i], 236);
    draw_centred(rt, "font_combat_ui", kIconX[i] + 45, 244, enemy_values[i], colour);
    rt.draw_sprite(s.icon, 0, kIconX[i], 356);
    draw_centred(rt, "font_combat_ui", kIconX[i] + 45, 364, hero_values[i], colour);
  }
  const double side = r->large_portrait ? 128 : 64;
  rt.draw_sprite_stretched(rt.assets().sprite(r->sprite), 0, 180 - side / 2, 116 - side / 2, side, side);
}

CombatStarter* combat_starter(eng::Runtime& rt) { return rt.find_as<CombatStarter>("o_combat_starter"); }

void register_combat_starter(eng::Registry& reg) { reg.object<CombatStarter>("o_combat_starter").depth(10); }

}  // namespace game
