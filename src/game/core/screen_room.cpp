/*
 * Builds a heading room from its name: the heading gets a drawer type of its own, whose row
 * carries the text, and the drawer and the back button are placed in the room.
 */
#include "game/core/screen_room.hpp"

#include "game/core/ui.hpp"

namespace game {
namespace {

struct HeadingRow {
  std::string text;
};

class Heading : public eng::Instance {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    draw_centred(rt, "font_profile_title", 180, 48, type().row_as<HeadingRow>().text, kRed);
  }
};

}  // namespace

eng::RoomDef& register_screen_room(eng::Registry& reg, const std::string& room, const std::string& heading,
                                   double back_x, double back_y) {
  // The type is handed a bare pointer to its row, so the rows live in a static and each on the
  // heap: when the vector grows, the pointers move and the rows stay put.
  static std::vector<std::unique_ptr<HeadingRow>> rows;
  rows.push_back(std::make_unique<HeadingRow>(HeadingRow{heading}));
  const std::string drawer = "o_heading_" + room;
  reg.object<Heading>(drawer).row(rows.back().get());
  eng::RoomDef& def = reg.room(room);
  def.background = 0x201010;
  def.place(drawer, 0, 0);
  def.place("o_butt_eq_back", back_x, back_y);
  return def;
}

}  // namespace game
