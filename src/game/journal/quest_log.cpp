// The quest log, built over the frozen journal screen: a chain of rows, each
// made three frames after the one above it, lists every quest whose state is
// exactly 1 (main quests first, then side quests, each in index order). The
// first row takes a working copy of the states; each row takes the first 1
// left in the copy and clears it there, so the next row finds the next quest.
// A row opens the page of its quest code; a page freezes the log until a tap
// anywhere closes it.
#include "game/journal/quest_log.hpp"

#include <array>
#include <string>

#include "engine/numeric.hpp"
#include "game/core/game_state.hpp"
#include "game/core/map_windows.hpp"
#include "game/core/quest_table.hpp"
#include "game/core/ui.hpp"

namespace game {
namespace {

constexpr double kNoQuest = 100;  // a row's code until it has found its quest
constexpr double kTaken = 0;      // a place of the log's copy that has its row
constexpr double kFirstRowX = 32, kFirstRowY = 64, kRowPitch = 64;

// One paragraph per quest code that has a page. The report of the spider
// quest tells what there is to report: the first text after the queen's
// death, the second after the broken spell, nothing otherwise.
struct QuestPageRow {
  int code;
  const char* object;
  const char* text;
  const char* after_spell = nullptr;
};

const QuestPageRow kPages[] = {
    {quest::prison::kPlace.code(), "o_j_dscr_mq1",
     "I woke up in a dark prison with no memory of who I am or how I came here. Under a pile of bones I "
     "found an old sword and a shield. I have to find a way out of this place."},
    {quest::seeking_answers::kPlace.code(), "o_j_dscr_mq2",
     "I got out of the ratmen's prison, tired and hungry, and with more questions than answers. There must "
     "be a village or a town nearby: I should look for it."},
    {quest::spiders::kPlace.code(), "o_j_dscr_mq3",
     "The captain of the guardhouse at the town gates says the spiders of the woods have gone mad and attack "
     "everyone. He asked me to kill their queen, or to find out what drives them."},
    {quest::spider_report::kPlace.code(), "o_j_dscr_mq4",
     "The Spider Queen is dead. I should go back to the captain of the gate guardhouse and tell him.",
     "The spell that drove the spiders mad is broken. I should go back to the captain of the gate guardhouse "
     "and tell him."},
    {quest::alchemist::kPlace.code(), "o_j_dscr_mq5",
     "The gates of the town are open to me now. An alchemist lives there: he may know a way to bring my "
     "memory back."},
    {quest::mushroom::kPlace.code(), "o_j_dscr_mq6",
     "The alchemist can restore my memory, but he has his price: a Velvet Mushroom from the caves in the "
     "west, and 50 Luxury."},
    {quest::restoring_past::kPlace.code(), "o_j_dscr_mq7",
     "I found the Velvet Mushroom. With 50 Luxury in my purse I can go back to the alchemist, and he will "
     "restore my memory."},
    {quest::to_miaron::kPlace.code(), "o_j_dscr_mq8",
     "My memory is back: I was a caravan guard, hired by an elven merchant. I should travel to Miaron with "
     "the caravan master and ask about her there."},
    {quest::allies::kPlace.code(), "o_j_dscr_mq9",
     "The captain of the harbour guardhouse knows of the elven merchant, but he does not trust me. If I take "
     "on his bounties, I may win his trust."},
    {quest::to_jungle::kPlace.code(), "o_j_dscr_mq10",
     "The merchant is a slaver, and her hideout lies in the jungle of Iviarionia. I should speak to the "
     "caravan master of Miaron about the journey there."},
    {quest::trail::kPlace.code(), "o_j_dscr_mq11",
     "I have reached the jungle. Her hideout is somewhere out there: I have to search the jungle until I find "
     "it."},
    {quest::chaos_lair::kPlace.code(), "o_j_dscr_mq12",
     "I found the slaver's hideout. Now I have to find her inside, and kill her."},
    {quest::vengeance::kPlace.code(), "o_j_dscr_mq13",
     "The slaver is dead. I should tell the captain of the jungle camp that my quest is over."},
    {quest::erik::kPlace.code(), "o_j_dscr_sq1",
     "Erik the hunter had to leave his old camp in the north-east of the forest, and his equipment is still "
     "there. He will reward me if I bring it back to him."},
    {quest::necromancer::kPlace.code(), "o_j_dscr_sq2",
     "The town guardhouse has put a bounty on a necromancer who hides in the south-west of the western "
     "forest. I should find him and kill him."},
    {quest::wolves::kPlace.code(), "o_j_dscr_sq3",
     "The fairies gave me a scroll that breaks the curse on the wolves. I have to find their leader, Virn, "
     "and use it on him."},
    {quest::necromancer_claim::kPlace.code(), "o_j_dsc_sq21",
     "The necromancer is dead. I can claim the bounty at the town guardhouse."},
    {quest::necromancer_reward::kPlace.code(), "o_j_sq_22",
     "I found a necromancer and killed him. The town guardhouse may pay me for it."},
    {quest::cellar::kPlace.code(), "o_j_sq_4",
     "The innkeeper of Miaron asked me to clear his cellar of the creatures that came in from the cave behind "
     "its collapsed wall."},
    {quest::vipers::kPlace.code(), "o_j_sq_5",
     "The harbour guardhouse has put a bounty on the leader of the bandits who block the western caravan "
     "route. I should hunt him down."},
    {quest::grayscales::kPlace.code(), "o_j_sq_6",
     "The harbour guardhouse has put a bounty on the leader of the lizardmen in the southern hills, who have "
     "been corrupted by chaos. I should hunt him down."},
    {quest::vipers_claim::kPlace.code(), "o_j_sq_8",
     "The leader of the bandits is dead. I can claim the reward at the harbour guardhouse."},
    {quest::grayscales_claim::kPlace.code(), "o_j_sq_9",
     "The leader of the lizardmen is dead. I can claim the reward from the captain of the harbour."},
    {quest::chaos_demon::kPlace.code(), "o_j_sq_10",
     "Someone is summoning a demon. I have to find the summoning chamber and kill the demon."},
};

const QuestPageRow* page_for(double code) {
  for (const QuestPageRow& r : kPages)
    if (eng::approx_eq(code, r.code)) return &r;
  return nullptr;
}

class QuestLogHeading : public eng::Instance {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    draw_centred(rt, "font_big_vic", 180, 35, "QUESTS", kYellow);
    draw_centred(rt, "font_msg_3", 180, 340, "TAP QUEST TITLE FOR MORE INFO", kRed);
  }
};

class QuestLogBack : public eng::Instance {
 public:
  void on_release(eng::Runtime& rt) override {
    rt.play_sound("snd_book_closed");
    rt.activate_all();
    rt.destroy_all("o_q_slot");
    rt.destroy_all("o_q_room_draws");
    rt.destroy(*this);
  }
};

class QuestRow : public eng::Instance {
 public:
  double is_new = 0;     // 1 for the first row, which takes the copy
  double a = kNoQuest;   // the quest code
  double help = 0;       // 1 once the row has found its quest
  void fields(eng::FieldVisitor& v) override {
    v.field("new", is_new);
    v.field("a", a);
    v.field("help", help);
  }

  void on_create(eng::Runtime&) override {
    a = kNoQuest;
    help = 0;
    set_alarm(kCopy, 1);
  }
  void on_alarm(eng::Runtime& rt, int index) override {
    GameState& g = G(rt);
    switch (index) {
      case kCopy:
        if (is_new == 1) {
          g.main_q_help = g.main_q;
          g.side_q_help = g.side_q;
        }
        set_alarm(kSearch, 1);
        break;
      case kSearch:
        if (take_first_active(g.main_q_help, 0) || take_first_active(g.side_q_help, quest::kSideCode)) {
          help = 1;
          set_alarm(kNext, 1);
        } else {
          rt.destroy(*this);  // the chain ends here
        }
        break;
      case kNext:
        rt.create_as<QuestRow>("o_q_slot", x, y + kRowPitch, [](QuestRow& next) { next.is_new = 0; });
        break;
    }
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    const auto title = quest::title(a);
    if (!title) return;
    rt.draw_sprite("spr_q_slot", 0, x, y);
    draw_centred(rt, "font_msg_2", x + 148, y + 16, *title, a < quest::kSideCode ? kGreen : kTeal);
  }
  void on_release(eng::Runtime& rt) override {
    if (const QuestPageRow* page = page_for(a)) rt.create(page->object, x, y);
  }

 private:
  enum Step { kCopy = 0, kSearch = 1, kNext = 2 };
  // Takes from the log's copy of one array its first listed place, which the
  // copy then lists no more.
  bool take_first_active(std::array<double, quest::kPlaces>& copy, int first_code) {
    for (int i = 0; i < quest::kPlaces; ++i) {
      double& s = copy[static_cast<size_t>(i)];
      if (!quest::listed(s)) continue;
      s = kTaken;
      a = first_code + i;
      return true;
    }
    return false;
  }
};

class QuestPage : public MapMessage {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    if (const std::string text = paragraph(rt); !text.empty())
      draw_centred(rt, "font_msg_2", 180, 188, text, kGreen, 300, 18);
    draw_centred(rt, "font_msg_3", 180, 340, "TAP TO GO BACK", kRed);
    rt.draw_sprite("spr_mainframe_adv", 0, 0, 0);
  }

 protected:
  // Only the log wakes again; the journal's own buttons wait for its back
  // button. No sound.
  void tapped(eng::Runtime& rt) override {
    rt.activate_object("o_q_slot");
    rt.activate_object("o_q_room_draws");
    rt.activate_object("o_j_q_back");
    rt.destroy(*this);
  }

 private:
  const QuestPageRow& row() const { return type().row_as<QuestPageRow>(); }
  std::string paragraph(eng::Runtime& rt) const {
    const QuestPageRow& r = row();
    if (!r.after_spell) return r.text;
    const GameState& g = G(rt);
    if (quest::is(g, quest::spiders::kQueenKilled)) return r.text;
    if (quest::is(g, quest::spiders::kSpellBroken)) return r.after_spell;
    return {};
  }
};

}  // namespace

void open_quest_log(eng::Runtime& rt) {
  rt.deactivate_all();
  rt.create("o_j_q_back", 24, 584);
  rt.create("o_q_room_draws", 0, 0);
  rt.create_as<QuestRow>("o_q_slot", kFirstRowX, kFirstRowY, [](QuestRow& first) { first.is_new = 1; });
}

void register_quest_log(eng::Registry& reg) {
  reg.object<QuestLogHeading>("o_q_room_draws");
  reg.object<QuestLogBack>("o_j_q_back").sprite("spr_back_butt");
  // Drawn over the hint, which a fifth row reaches.
  reg.object<QuestRow>("o_q_slot").mask("spr_q_slot").depth(-1);
  for (const QuestPageRow& r : kPages) reg.object<QuestPage>(r.object).depth(-100).row(&r);
}

}  // namespace game
