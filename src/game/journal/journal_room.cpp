// The journal's screen, entered from the map's journal button: four buttons
// in a column and the way back to the map room the hero left. The quest log
// opens over it; the entries and the help notes are rooms of their own,
// whose back buttons come back here.
#include "game/journal/journal_room.hpp"

#include "game/core/screen_room.hpp"
#include "game/core/ui.hpp"
#include "game/journal/quest_log.hpp"

namespace game {
namespace {

enum class Opens { QuestLog, Entries, Help, Nothing };

struct MenuRow {
  const char* object;
  const char* caption;
  Opens opens;
  double y;  // of the button's centre, all on x 180
};

const MenuRow kMenu[] = {
    {"o_j_q_butt", "Quests", Opens::QuestLog, 120},
    {"o_j_story_butt", "Journal#Entries", Opens::Entries, 184},
    {"o_help_butt", "Tutorial#Notes", Opens::Help, 248},
    {"o_j_beast_butt", "Beastiary", Opens::Nothing, 312},  // shown, and does nothing
};

class MenuButton : public Button {
 public:
  void on_release(eng::Runtime& rt) override {
    switch (row().opens) {
      case Opens::QuestLog:
        rt.play_sound("snd_click_2");
        open_quest_log(rt);
        break;
      case Opens::Entries:
        rt.play_sound("snd_page_1");
        rt.goto_room("L_JEntries");
        break;
      case Opens::Help:
        rt.play_sound("snd_page_1");
        rt.goto_room("L_Help");
        break;
      case Opens::Nothing: break;
    }
  }

 protected:
  std::string caption(eng::Runtime&) const override { return row().caption; }

 private:
  const MenuRow& row() const { return type().row_as<MenuRow>(); }
};

}  // namespace

eng::RoomDef& register_journal_room(eng::Registry& reg) {
  // The way back bottom left, clear of the quick-travel icon at the bottom right.
  eng::RoomDef& room = register_screen_room(reg, "Journal_Room", "Journal", 96, 596);
  for (const MenuRow& r : kMenu) {
    reg.object<MenuButton>(r.object).sprite("spr_empty_button").row(&r);
    room.place(r.object, 180, r.y);
  }
  return room;
}

}  // namespace game
