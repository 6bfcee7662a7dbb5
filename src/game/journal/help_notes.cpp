// The help notes: a column of six topics; each opens one page of advice over
// the frozen room, closed by a tap anywhere once it has stood three frames.
#include "game/journal/help_notes.hpp"

#include <iterator>

#include "game/core/map_windows.hpp"
#include "game/core/ui.hpp"

namespace game {
namespace {

// One topic shared by two objects: its button and its page are registered with the same row, the
// button reading the caption and page name, the page reading the text and its layout.
struct TopicRow {
  const char* button;
  const char* caption;
  // Object name the button creates on release; registration takes it from this same field, so the
  // two cannot drift apart.
  const char* page;
  double line_sep;
  double top;  // of the text
  const char* text;
};

// Array order is the order of the column, top to bottom. The registry is given pointers to these
// rows, so the table must outlive it, which static storage ensures. In the texts, ## leaves a
// blank line between paragraphs.
const TopicRow kTopics[] = {
    {"o_help_ctrl", "Basic Controls", "o_help_ctrl_txt", 21, 32,
     "- The ARROW buttons move you one step at a time.##"
     "- The CIRCLE in the middle acts on whatever stands next to you: it uses things and talks to people.##"
     "- EQUIP opens your inventory and shows your attributes.##"
     "- JOURNAL keeps your quests and your journal entries.##"
     "- MENU saves and loads your game."},
    {"o_help_attr", "Attributes", "o_help_attr_txt", 21, 32,
     "Attack: the damage of your blows and of your physical skills.##"
     "Defence: lowers the damage of every hit you take.##"
     "Magic: the strength of your spells and magical skills.##"
     "Hit Points: your life. When they reach 0, you die."},
    {"o_help_comb", "Combat", "o_help_comb_txt", 18, 32,
     "Combat runs in real time: your enemy does not wait for you.##"
     "Tap ATTACK to strike, and BLOCK to raise your guard.##"
     "A hit that lands while BLOCK is active does less damage.##"
     "Use skills from your ACTION BAR and consumables from your BELT. Fill them in the SKILL and EQUIP "
     "menus."},
    {"o_help_skill", "Skills", "o_help_skill_txt", 18, 32,
     "Passive skills raise your attributes for good.##"
     "Physical skills grow stronger with your Attack.##"
     "Magical skills grow stronger with your Magic.##"
     "Put up to four skills on your Action Bar to use them in combat.##"
     "Learn and upgrade skills with the Learning Points you earn."},
    {"o_help_eq", "Equipment", "o_help_eq_txt", 18, 32,
     "You can wear six pieces of equipment, one in each of the six slots.##"
     "Put up to four consumables on your BELT to use them in combat.##"
     "Recycle the items you do not need for Luxury. A recycled item is gone for good."},
    {"o_help_tip", "General Tips", "o_help_tip_txt", 18, 24,
     "Every enemy has its own pattern of attacks and skills: watch it and learn it.##"
     "If an enemy is too strong for you, look for weaker enemies elsewhere and come back later.##"
     "Bring consumables against tough enemies.##"
     "Your quests and journal entries tell you where to go next.##"
     "Some of your choices shape parts of the story's end."},
};

// Top left of the first strip and the step down to the next: the sixth topic, index 5, stands at y
// = 100 + 5 * 52 = 360.
constexpr double kTopicX = 32, kTopicY = 100, kTopicPitch = 52;

class TopicButton : public eng::Instance {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    rt.draw_sprite("spr_q_slot", 0, x, y);
    // Silver on the light strip reads only with a shadow under it.
    draw_centred(rt, "font_msg_3", x + 148, y + 16, row().caption, kSilver, eng::TextEdge::Shadow);
  }
  void on_release(eng::Runtime& rt) override {
    rt.play_sound("snd_page_1");
    // The position does not matter to the drawing, since the page draws at fixed screen
    // coordinates.
    rt.create(row().page, 0, 0);
  }

 private:
  // The type named here must match the row given at registration.
  const TopicRow& row() const { return type().row_as<TopicRow>(); }
};

// Adds only the text and the arming delay; freezing the room and closing on a tap come from
// MapMessage.
class HelpPage : public MapMessage {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    const TopicRow& r = type().row_as<TopicRow>();
    eng::Runtime::TextStyle st;
    st.halign = eng::HAlign::Center;
    // Centred on x 180, lines up to 320 wide stay between x 20 and 340.
    st.wrap = 320;
    st.line_sep = r.line_sep;
    rt.draw_text("font_msg_2", 180, r.top, r.text, kSilver, st);
    // The style is reused for the hint, so the page's wrap and spacing are reset first.
    st.wrap = -1;
    st.line_sep = -1;
    rt.draw_text("font_msg_2", 180, 370, "Tap to go Back", kRed, st);
  }

 protected:
  double arm_frames() const override { return 3; }
};

// Back to the journal, without a sound.
class HelpBack : public eng::Instance {
 public:
  void on_release(eng::Runtime& rt) override { rt.goto_room("Journal_Room"); }
};

}  // namespace

void register_help_notes(eng::Registry& reg) {
  eng::RoomDef& room = reg.room("L_Help");
  room.background = 0x201010;
  for (size_t i = 0; i < std::size(kTopics); ++i) {
    // A reference, not a copy: the addresses taken below must point into kTopics, not at a local
    // that dies with the loop pass.
    const TopicRow& r = kTopics[i];
    reg.object<TopicButton>(r.button).mask("spr_q_slot").row(&r);
    // Pages are registered but not placed, existing only once a button creates them; the low depth
    // draws them over the buttons.
    reg.object<HelpPage>(r.page).depth(-100).row(&r);
    room.place(r.button, kTopicX, kTopicY + kTopicPitch * static_cast<double>(i));
  }
  reg.object<HelpBack>("o_help_back").sprite("spr_back_butt");
  room.place("o_help_back", 24, 584);
}

}  // namespace game
