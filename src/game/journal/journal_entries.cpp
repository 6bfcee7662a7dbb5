// The journal's entries: four chapter tabs over a grid of eight slots. Each
// slot shows, for the chapter of the selected tab, its entry open (icon and
// title), closed ("????") or nothing, worked out from the quest states each
// time it is drawn. An open slot opens its page, a full-screen picture.
#include "game/journal/journal_entries.hpp"

#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "engine/numeric.hpp"
#include "game/core/game_state.hpp"
#include "game/core/map_windows.hpp"
#include "game/core/quest_table.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"

namespace game {
namespace {

using eng::approx_eq;
using namespace quest;

// One version of an entry: the slot it stands in, when it is open, and what
// it shows. A slot with several versions shows the first that is open.
struct EntryRow {
  int chapter, slot;
  bool (*open)(const GameState&);
  const char* title;
  const char* icon;
  const char* page;     // its object
  const char* picture;  // what the page shows, over the journal's parchment
};

// Begun: past its first state, whatever it holds now.
bool started(const GameState& g, State not_started) { return !is(g, not_started); }

const EntryRow kEntries[] = {
    {1, 1, [](const GameState&) { return true; }, "Prisoner of#Unknown", "spr_gate_1", "o_jentry_c1_e1",
     "spr_c1_e1_txt"},
    {1, 2, [](const GameState& g) { return started(g, seeking_answers::kNotStarted); }, "Free but#Lost", "spr_free",
     "o_jentry_c1_e2", "spr_c1_e2_txt"},
    {1, 3, [](const GameState& g) { return started(g, spiders::kNotStarted); }, "The Spider#Threat",
     "spr_c1_j3", "o_jentry_c1_e3", "spr_c1_e3_txt"},
    {1, 4, [](const GameState& g) { return g.help_spider == 1; }, "The Beast#Is Dead", "spr_queen_dead",
     "o_jentry_c1_e4a", "spr_c1_e4a_txt"},
    {1, 4, [](const GameState& g) { return g.help_spider == 2; }, "Sinister Magic", "spr_ratman_shaman",
     "o_jentry_c1_e4b", "spr_c1_e4b_txt"},
    {1, 5,
     [](const GameState& g) {
       return is(g, erik::kDone) || is(g, erik::kDoneLuxuryReturned);
     },
     "Erik the#Hunter", "spr_npc_hunter1", "o_jentry_c1_e5", "spr_c1_e5_txt"},

    {2, 1, [](const GameState& g) { return started(g, alchemist::kNotStarted); }, "Seeking the#Past",
     "spr_jentry_spast", "o_jentry_c2_e1", "spr_c2_e1_txt"},
    {2, 2,
     [](const GameState& g) {
       return started(g, mushroom::kNotStarted) || started(g, restoring_past::kNotStarted);
     },
     "The Alchemist", "spr_alchem", "o_jentry_c2_e2", "spr_c2_e2_txt"},
    {2, 3, [](const GameState& g) { return is(g, restoring_past::kMemoryRestored); }, "Sellsword!",
     "spr_Player", "o_jentry_c2_e3", "spr_c2_e3_txt"},
    {2, 4, [](const GameState& g) { return is(g, wolves::kVirnSaved); }, "A Fairy Tale",
     "spr_virn_saved", "o_jentry_c2_e4a", "spr_c2_e4a_txt"},
    {2, 4, [](const GameState& g) { return is(g, wolves::kPower); }, "Fairy's Wisdom",
     "spr_fairy", "o_jentry_c2_e4b", "spr_c2_e4b_txt"},
    {2, 4, [](const GameState& g) { return is(g, wolves::kRiches); }, "Fairy's Gold",
     "spr_fairy", "o_jentry_c2_e4c", "spr_c2_e4c_txt"},
    {2, 4, [](const GameState& g) { return is(g, wolves::kVirnKilled); }, "The Betrayal",
     "spr_virn_dead", "o_jentry_c2_e4d", "spr_c2_e4d_txt"},
    {2, 4, [](const GameState& g) { return is(g, wolves::kVirnLeftCursed); }, "A Forgotten#Song",
     "spr_virn_dead", "o_jentry_c2_e4e", "spr_c2_e4e_txt"},
    {2, 5, [](const GameState& g) { return is(g, necromancer::kRewarded); }, "The Necromancer",
     "spr_necro", "o_jentry_c2_e5", "spr_c2_e5_txt"},

    {3, 1, [](const GameState& g) { return started(g, to_miaron::kNotStarted); }, "The Mysterious#Elf",
     "spr_jentry_melf", "o_jentry_c3_e1", "spr_c3_e1_txt"},
    {3, 2, [](const GameState& g) { return started(g, allies::kNotStarted); }, "Gaining Trust", "spr_trust",
     "o_jentry_c3_e2", "spr_c3_e2_txt"},
    {3, 3, [](const GameState& g) { return started(g, to_jungle::kNotStarted); }, "Ealeth#the Slaver",
     "spr_ealeth_slav", "o_jentry_c3_e3", "spr_c3_e3_txt"},
    {3, 4, [](const GameState& g) { return is(g, cellar::kRewarded); }, "Bats In#The Celar!",
     "spr_gbat", "o_jentry_c3_e4", "spr_c3_e4_txt"},
    {3, 5, [](const GameState& g) { return is(g, vipers_claim::kDone); }, "Bounty Hunter",
     "spr_viper_1", "o_jentry_c3_e5", "spr_c3_e5_txt"},
    {3, 6, [](const GameState& g) { return is(g, grayscales_claim::kDone); }, "The Grayscales",
     "spr_lizard_2", "o_jentry_c3_e6", "spr_c3_e6_txt"},
    {3, 7, [](const GameState& g) { return is(g, second_circle::kSaviourHonoured); }, "Fairy's Hero!", "spr_fairy",
     "o_jentry_c3_e7a", "spr_c3_e7_txt"},
    // The second circle's gifts open the pages of the first circle's.
    {3, 7, [](const GameState& g) { return is(g, second_circle::kPower); }, "Fairy's Wisdom",
     "spr_fairy", "o_jentry_c2_e4b", "spr_c2_e4b_txt"},
    {3, 7, [](const GameState& g) { return is(g, second_circle::kRiches); }, "Fairy's Gold",
     "spr_fairy", "o_jentry_c2_e4c", "spr_c2_e4c_txt"},
    {3, 7, [](const GameState& g) { return is(g, second_circle::kCrystalSong); }, "Fairy's Song", "spr_fairy",
     "o_jentry_c3_e7c", "spr_c3_e7c_txt"},
    {3, 7, [](const GameState& g) { return is(g, second_circle::kKillersBeastBeaten); }, "The Green#Wrath",
     "spr_fb_a2", "o_jentry_c3_e7e", "spr_c3_e7e_txt"},
    {3, 7, [](const GameState& g) { return is(g, second_circle::kLiarsBeastBeaten); }, "The Green#Wrath",
     "spr_fb_a2", "o_jentry_c3_e7f", "spr_c3_e7f_txt"},
    {3, 8, [](const GameState& g) { return is(g, lich::kKilled); }, "The Lich", "spr_lich",
     "o_jentry_c3_e8", "spr_c3_e8_txt"},

    {4, 1, [](const GameState& g) { return is(g, to_jungle::kCampReached); }, "A Cursed Ground",
     "spr_jungle_entry", "o_jentry_c4_e1", "spr_c4_e1_txt"},
    {4, 2, [](const GameState& g) { return is(g, chaos_lair::kSlaverKilled); }, "vengeance",
     "spr_ealeth_slav", "o_jentry_c4_e2", "spr_c4_e2_txt"},
    {4, 3, [](const GameState& g) { return is(g, chaos_demon::kKilled); }, "The Chaos#Demon",
     "spr_cd_entry", "o_jentry_c4_e3", "spr_c4_e3_txt"},
};

// When a slot with several versions, none of them open, shows "????"; at any
// other value it shows nothing (a beast sent after the hero, not yet beaten).
struct VersionedSlot {
  int chapter, slot;
  bool (*closed)(const GameState&);
};

const VersionedSlot kVersioned[] = {
    {1, 4, [](const GameState& g) { return g.help_spider == 0; }},
    {2, 4,
     [](const GameState& g) {
       return is(g, wolves::kNotStarted) || is(g, wolves::kHealVirn);
     }},
    {3, 7, [](const GameState& g) { return is(g, second_circle::kNotVisited); }},
};

enum class Look { Empty, Closed, Open };

Look look(const GameState& g, int chapter, int slot, const EntryRow** open) {
  bool any = false;
  for (const EntryRow& r : kEntries) {
    if (r.chapter != chapter || r.slot != slot) continue;
    any = true;
    if (r.open(g)) {
      *open = &r;
      return Look::Open;
    }
  }
  if (!any) return Look::Empty;
  for (const VersionedSlot& v : kVersioned)
    if (v.chapter == chapter && v.slot == slot) return v.closed(g) ? Look::Closed : Look::Empty;
  return Look::Closed;
}

// --- the tabs ------------------------------------------------------------------

struct TabRow {
  int chapter;
  const char* caption;
  const char* heading;
};
const TabRow kTabs[] = {{1, "Chapter I", "(Chapter I)"},
                        {2, "Chapter II", "(Chapter II)"},
                        {3, "Chapter III", "(Chapter III)"},
                        {4, "Chapter IV", "(Chapter IV)"}};
const char* const kTabNames[] = {"o_jentries_ch1_butt", "o_jentries_ch2_butt", "o_jentries_ch3_butt",
                                 "o_jentries_ch4_butt"};
// The strips overlap by their rim, so that two rows of slots with two-line
// titles fit between the tabs and the hint.
constexpr double kTabX = 32, kTabY = 70, kTabPitch = 30;

class ChapterTab : public eng::Instance {
 public:
  double selected = 0;
  void fields(eng::FieldVisitor& v) override { v.field("selected", selected); }

  void on_create(eng::Runtime& rt) override { selected = approx_eq(G(rt).mus_chapter, row().chapter) ? 1 : 0; }
  void on_release(eng::Runtime& rt) override {
    rt.with("o_jentries_tab", [&](eng::Instance& tab) {
      if (auto* t = dynamic_cast<ChapterTab*>(&tab)) t->selected = t == this ? 1 : 0;
    });
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    rt.draw_sprite(selected == 1 ? "spr_q_slot_selected" : "spr_q_slot", 0, x, y);
    draw_centred(rt, "font_msg_2", x + 148, y + 16, row().caption, eng::kBlack);
  }
  const TabRow& row() const { return type().row_as<TabRow>(); }
};

const TabRow* selected_tab(eng::Runtime& rt) {
  for (eng::Instance* in : rt.all("o_jentries_tab"))
    if (auto* t = dynamic_cast<ChapterTab*>(in); t && t->selected == 1) return &t->row();
  return nullptr;
}

class EntriesText : public eng::Instance {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    draw_centred(rt, "font_msg", 180, 35, "Journal Entries", kGreen);
    if (const TabRow* tab = selected_tab(rt)) draw_centred(rt, "font_msg", 180, 55, tab->heading, kGreen);
    draw_centred(rt, "font_msg_3", 180, 384, "Tap an Unlocked Entry to Read Details", kRed);
  }
};

class EntriesBack : public eng::Instance {
 public:
  void on_release(eng::Runtime& rt) override {
    rt.play_sound("snd_book_closed");
    rt.goto_room("Journal_Room");
  }
};

// --- the slots -------------------------------------------------------------------

struct SlotRow {
  int slot;
  double x, y;  // the frame's centre
};
// Four by two between the tabs and the hint. The columns stand where their
// longest titles keep 6 pixels from the screen's edges and clear of each
// other: the first, under "The Necromancer", further in than the last.
constexpr double kColumns[] = {56, 145, 234, 310};
constexpr double kRows[] = {225, 317};
const SlotRow kSlots[] = {{1, kColumns[0], kRows[0]}, {2, kColumns[1], kRows[0]}, {3, kColumns[2], kRows[0]},
                          {4, kColumns[3], kRows[0]}, {5, kColumns[0], kRows[1]}, {6, kColumns[1], kRows[1]},
                          {7, kColumns[2], kRows[1]}, {8, kColumns[3], kRows[1]}};

class EntrySlot : public eng::Instance {
 public:
  double chapter = 0;  // whose entry it shows; 0 shows nothing
  void fields(eng::FieldVisitor& v) override { v.field("chapter", chapter); }

  void on_create(eng::Runtime& rt) override { follow_tab(rt); }
  // After the tabs have taken the same release.
  void on_release_anywhere(eng::Runtime& rt) override { follow_tab(rt); }
  void on_release(eng::Runtime& rt) override {
    const EntryRow* open = nullptr;
    if (current(rt, &open) == Look::Open) rt.create(open->page, 0, 0);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    const EntryRow* open = nullptr;
    eng::Runtime::TextStyle st;
    st.halign = eng::HAlign::Center;
    st.line_sep = 10;
    switch (current(rt, &open)) {
      case Look::Empty: return;
      case Look::Closed:
        rt.draw_sprite("spr_jentry_locked", 0, x, y);
        rt.draw_text("font_picolo", x, y + 35, "????", kGrey, st);
        return;
      case Look::Open:
        rt.draw_sprite("spr_jentry_main", 0, x, y);
        draw_icon_centred(rt, open->icon);
        rt.draw_text("font_picolo", x, y + 37, open->title, kGreen, st);
        return;
    }
  }

 private:
  void follow_tab(eng::Runtime& rt) {
    const TabRow* tab = selected_tab(rt);
    chapter = tab ? tab->chapter : 0;
  }
  Look current(eng::Runtime& rt, const EntryRow** open) const {
    int ch = 0;
    if (!whole_in(chapter, 1, 4, &ch)) return Look::Empty;
    return look(G(rt), ch, type().row_as<SlotRow>().slot, open);
  }
  // Icons come in several sizes and origins; each sits in the middle of the frame.
  void draw_icon_centred(eng::Runtime& rt, const char* icon) const {
    const int s = rt.assets().sprite(icon);
    if (s < 0) return;
    const eng::SpriteInfo& info = rt.assets().sprite_info(s);
    rt.draw_sprite(s, 0, x - info.width / 2.0 + info.xorig, y - info.height / 2.0 + info.yorig);
  }
};

// --- the pages ----------------------------------------------------------------------

class EntryPage : public MapMessage {
 public:
  void on_create(eng::Runtime& rt) override {
    rt.play_sound("snd_page_1");
    MapMessage::on_create(rt);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    rt.draw_sprite("spr_jour_back", 0, 0, 0);
    rt.draw_sprite(type().row_as<EntryRow>().picture, 0, 0, 0);
  }

 protected:
  void tapped(eng::Runtime& rt) override {
    rt.play_sound("snd_book_closed");
    close(rt);
  }
};

}  // namespace

void register_journal_entries(eng::Registry& reg) {
  eng::RoomDef& room = reg.room("L_JEntries");
  room.background = 0x201010;
  reg.group("o_jentries_tab");
  // The tabs first: the slots read the selection when they are made.
  for (size_t i = 0; i < std::size(kTabs); ++i) {
    reg.object<ChapterTab>(kTabNames[i]).parent("o_jentries_tab").mask("spr_q_slot").row(&kTabs[i]);
    room.place(kTabNames[i], kTabX, kTabY + kTabPitch * static_cast<double>(i));
  }
  reg.object<EntriesText>("o_jentries_draws");
  room.place("o_jentries_draws", 0, 0);
  reg.object<EntriesBack>("o_jentries_back_butt").sprite("spr_back_butt");
  room.place("o_jentries_back_butt", 24, 584);
  for (const SlotRow& s : kSlots) {
    const std::string name = "o_jentry_" + std::to_string(s.slot);
    reg.object<EntrySlot>(name).mask("spr_jentry_main").row(&s);
    room.place(name, s.x, s.y);
  }
  // The first version naming a page registers it; versions that share a page
  // share its picture.
  std::set<std::string_view> pages;
  for (const EntryRow& e : kEntries)
    if (pages.insert(e.page).second) reg.object<EntryPage>(e.page).depth(-100).row(&e);
}

}  // namespace game
