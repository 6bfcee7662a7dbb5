// The journal: the quest log and its pages, the chapter entries, the help
// notes, and the way back to the map. The quest states are set directly; the
// rooms are played through their own taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/core/quest_table.hpp"
#include "platform/soft_canvas.hpp"
#include "platform/text_painter.hpp"
#include "support/game_session.hpp"
#include "support/quest_states.hpp"

namespace {

using game::GameState;
namespace quest = game::quest;

// Where a drawn text lies on the screen, laid out by the game's own text
// painter, which needs no window.
struct TextBox {
  // Edges in screen pixels. The right and bottom edges are the left and top plus the measured
  // size, so a box of width 100 at left 130 ends at 230.
  float left, top, right, bottom;
};

// Turns a text draw command into its TextBox. It hands the painter the same wrap, line separator
// and literal flag that the command carries, so the measured size belongs to the text as laid out
// and not to its bare string.
class TextMeasure {
 public:
  // The command must come from the given draw list, because c.text is an index into that list's
  // texts. The anchor is then undone by the alignment: a centred text at x 180 that measures 100
  // wide gets left 130 and right 230, while a right-aligned one at the same x gets left 80 and
  // right 180.
  TextBox box(const eng::AssetCatalog& assets, const eng::DrawList& dl, const eng::DrawCmd& c) {
    const eng::FontInfo& font = assets.font_info(c.asset);
    plat::TextStyle st;
    st.wrap = c.wrap;
    st.line_sep = c.line_sep;
    st.literal = c.literal;
    const SDL_Point size = painter_.measure({font.size, font.bold}, dl.texts[static_cast<size_t>(c.text)], st);
    // A width of zero would let the margin and overlap checks built on this box pass without
    // proving anything, so it is reported here as a failure of its own.
    EXPECT_GT(size.x, 0) << "no font to measure with";
    const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
    const float left = c.halign == eng::HAlign::Center ? c.x - w / 2 : c.halign == eng::HAlign::Right ? c.x - w : c.x;
    const float top = c.valign == eng::VAlign::Middle ? c.y - h / 2 : c.valign == eng::VAlign::Bottom ? c.y - h : c.y;
    return {left, top, left + w, top + h};
  }

 private:
  // Must stay declared before painter_: members are built in the order of declaration, and the
  // painter is constructed from this canvas. One pixel is enough, as the class measures and does
  // not draw.
  plat::SoftCanvas canvas_{1, 1};
  plat::TextPainter painter_{canvas_};
};

// The helpers drive the game with small scripts through run and then read the result back from the
// live instances and from the last frame's draw list. What they report is therefore the state
// after the last run, and a state changed directly in g() may need another frame before it shows.
class Journal : public testing_support::GameTest {
 protected:
  // The base class is set up first, as new_game needs the session it prepares. Each test so begins
  // in a game of its own, with the prison quest already active.
  void SetUp() override {
    GameTest::SetUp();
    new_game();
  }

  // An ASSERT leaves just this helper and not the test that called it. When the room is wrong the
  // failure is recorded, but the caller's next lines still run.
  void open_journal() {
    run("tapobj o_butt_journal\nwait 1");
    ASSERT_EQ(rt().room(), "Journal_Room");
  }
  // Quests, and frames enough for a chain of six rows.
  void open_log() { run("tapobj o_j_q_butt\nwait 20"); }
  // The log has to be closed first: the journal's own back button is not there to tap while the
  // log is open.
  void close_log_and_journal() { run("tapobj o_j_q_back\nwait 1\ntapobj o_butt_eq_back\nwait 1"); }

  // The codes of the log's rows in the order they were made (100: none yet).
  std::vector<double> rows() {
    // Script paths number instances from 1, hence the loop from 1 to the count. The count comes
    // from count_all, which includes sleeping instances, so the rows can still be read while a
    // page lies over them and rt().exists says there are none.
    std::vector<double> codes;
    for (size_t n = 1; n <= count_all("o_q_slot"); ++n)
      codes.push_back(drv().value("object.o_q_slot." + std::to_string(n) + ".a")->get<double>());
    return codes;
  }
  size_t rows_found() {
    // Adds one for each row whose code is no longer 100, so rows {0, 100} give 1: the second row
    // exists but has not found its quest yet.
    size_t n = 0;
    for (double a : rows()) n += a != 100;
    return n;
  }
  // The colour of the text as drawn last (on top).
  std::optional<eng::Colour> colour_of(const std::string& text) {
    const auto& dl = rt().draw_list();
    // Each later match overwrites the earlier one, so the colour left at the end is the topmost. A
    // text that was not drawn leaves this empty, which compares unequal to any colour a test
    // expects.
    std::optional<eng::Colour> colour;
    for (const auto& c : dl.cmds)
      if (c.kind == eng::DrawCmd::Kind::Text && dl.texts[static_cast<size_t>(c.text)] == text) colour = c.colour;
    return colour;
  }
  // Every text the last frame drew but the given one.
  std::vector<std::string> texts_but(const std::string& skip) {
    // Drops each copy of the skipped text, not just the first. An empty result means the frame
    // drew nothing else.
    std::vector<std::string> out;
    for (const auto& t : rt().draw_list().texts)
      if (t != skip) out.push_back(t);
    return out;
  }
  // The journal's pages that are open.
  std::vector<std::string> open_pages(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& up : rt().instances()) {
      const std::string& n = up->object_name();
      // Destroyed instances can still be in the list and must not count as open. Comparing rfind
      // at position 0 with 0 is a test for the prefix.
      if (!up->destroyed() && n.rfind(prefix, 0) == 0) out.push_back(n);
    }
    return out;
  }
  std::vector<std::string> quest_pages() {
    // Quest pages carry two kinds of name, so two prefixes are needed: this one finds both
    // o_j_dscr_mq3 and o_j_dsc_sq21, the next one o_j_sq_22. A shorter shared prefix such as o_j_
    // would also match the journal's buttons.
    std::vector<std::string> pages = open_pages("o_j_dsc");
    for (auto& p : open_pages("o_j_sq_")) pages.push_back(p);
    return pages;
  }

  void open_entries() {
    open_journal();
    run("tapobj o_j_story_butt\nwait 1");
    ASSERT_EQ(rt().room(), "L_JEntries");
  }
  // The text the last frame drew last under an entry slot's frame, its title;
  // nullptr where there is none.
  const eng::DrawCmd* slot_title(const eng::Instance& slot) {
    // A title is recognised by its place: the same x as the slot, and a y strictly between 32 and
    // 40 pixels below it. Later matches win. The result points into the draw list, so use it
    // before running further frames.
    const eng::DrawCmd* title = nullptr;
    for (const auto& c : rt().draw_list().cmds)
      if (c.kind == eng::DrawCmd::Kind::Text && c.x == slot.x && c.y > slot.y + 32 && c.y < slot.y + 40) title = &c;
    return title;
  }
  // What entry slot n draws: "" nothing, "????" closed, else the open title
  // (each over its own frame; "mismatch" when the frame and the words differ).
  std::string slot_look(int n) {
    const eng::Instance* slot = any("o_jentry_" + std::to_string(n));
    if (!slot) return "no slot";
    const auto& dl = rt().draw_list();
    std::string frame;
    for (const auto& c : dl.cmds)
      if (c.kind == eng::DrawCmd::Kind::Sprite && c.x == slot->x && c.y == slot->y) {
        const std::string& s = rt().assets().sprite_info(c.asset).name;
        if (s == "spr_jentry_main" || s == "spr_jentry_locked") frame = s;
      }
    const eng::DrawCmd* title = slot_title(*slot);
    const std::string words = title ? dl.texts[static_cast<size_t>(title->text)] : "";
    if (frame.empty() && words.empty()) return "";
    if (frame == "spr_jentry_locked" && words == "????") return words;
    if (frame == "spr_jentry_main" && !words.empty() && words != "????") return words;
    return "mismatch";
  }
  std::vector<std::string> chapter_looks() {
    // Covers eight slots whatever the chapter, so a chapter with fewer entries must show "" for
    // the rest.
    std::vector<std::string> looks;
    for (int n = 1; n <= 8; ++n) looks.push_back(slot_look(n));
    return looks;
  }
  // The c in the prefix keeps the slots out: o_jentry_c1_e1 is a page, o_jentry_1 is a slot.
  std::vector<std::string> entry_pages() { return open_pages("o_jentry_c"); }

  void open_help() {
    open_journal();
    run("tapobj o_help_butt\nwait 1");
    ASSERT_EQ(rt().room(), "L_Help");
  }
};

// --- the quest log -----------------------------------------------------------------

TEST_F(Journal, TheLogListsEveryQuestAtExactlyOneMainQuestsFirst) {
  // The codes in listed and the words in titles run in parallel, so entry i of one belongs to
  // entry i of the other. The codes are in the order the rows should appear, which is rising, with
  // main quests below 15 and side quests from 15 up.
  struct Case {
    const char* what;
    std::function<void(GameState&)> states;
    std::vector<double> listed;
    std::vector<std::string> titles;
  } cases[] = {
      {"a new game", [](GameState&) {}, {0}, {"A Dark Prison"}},
      {"after the stairs",
       [](GameState& g) {
         // Ends the prison quest that a new game starts with. Without it code 0 would be listed as
         // well, as the "nothing active" case shows by setting this state alone and expecting an
         // empty log.
         quest::set(g, quest::prison::kEscaped);
         quest::set(g, quest::seeking_answers::kLookingForTown);
       },
       {1},
       {"Seeking Answers"}},
      {"a main quest and two side quests",
       [](GameState& g) {
         quest::set(g, quest::prison::kEscaped);
         quest::set(g, quest::spiders::kHunting);
         quest::set(g, quest::erik::kSeekingEquipment);
         quest::set(g, quest::necromancer_claim::kToClaim);
       },
       {2, 15, 18},
       {"The Spider Threat", "Erik the Hunter", "The Necromancer"}},
      {"steps in windows and reports",
       [](GameState& g) {
         // These quests all stand at states the log does not list, so the expected log is empty
         // although several quests have moved on from their start.
         quest::set(g, quest::prison::kEscaped);
         quest::set(g, quest::spiders::kTaskTold);
         quest::set(g, quest::alchemist::kTaskTold);
         quest::set(g, quest::erik::kDoneLuxuryReturned);
         quest::set(g, quest::necromancer::kKilledOnBounty);
         quest::set(g, quest::cellar::kClearedChestRobbed);
         quest::set(g, quest::vipers_claim::kPaid);
       },
       {},
       {}},
      {"nothing active", [](GameState& g) { quest::set(g, quest::prison::kEscaped); }, {}, {}},
      {"five at once",
       [](GameState& g) {
         quest::set(g, quest::prison::kEscaped);
         quest::set(g, quest::vengeance::kTellCaptain);
         quest::set(g, quest::cellar::kClearing);
         quest::set(g, quest::vipers::kHunting);
         quest::set(g, quest::grayscales::kHunting);
         quest::set(g, quest::chaos_demon::kStopSummoning);
       },
       {12, 20, 21, 22, 27},
       {"Vengeance", "Cellar Troubles", "Bounty Hunter", "The Grayscales", "The Chaos Demon"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Resets the game's globals, so that a case does not inherit the quests set by the one before
    // it. The third case, for example, expects {2, 15, 18} without the code 1 that the second one
    // set.
    game::scr_global_varbs(g());
    c.states(g());
    // Copies taken before the log opens. Comparing them at the end proves that building the rows
    // only reads the quest states.
    const auto main_q = g().main_q, side_q = g().side_q;
    open_journal();
    audio().clear_log();
    open_log();
    EXPECT_TRUE(played("snd_click_2"));
    EXPECT_EQ(rows(), c.listed);
    for (size_t i = 0; i < c.listed.size(); ++i) {
      const std::string& title = c.titles[i];
      EXPECT_TRUE(drawn_text(title)) << title;
      // The colour follows the code: 12 is below 15 and gets the main quests' colour, while 20
      // gets the side quests' one.
      EXPECT_EQ(colour_of(title), c.listed[i] < 15 ? 32768u : 8421376u) << title;
    }
    EXPECT_TRUE(drawn_text("QUESTS"));
    EXPECT_TRUE(drawn_text("TAP QUEST TITLE FOR MORE INFO"));
    EXPECT_TRUE(rt().exists("o_j_q_back"));
    // The two fixed lines and one title per row: five quests give 7 texts. A menu caption still
    // drawn underneath would raise the count.
    EXPECT_EQ(rt().draw_list().texts.size(), 2 + c.listed.size());  // the menu is gone
    EXPECT_EQ(g().main_q, main_q);
    EXPECT_EQ(g().side_q, side_q);
    close_log_and_journal();
    // The next case opens the journal from the map, so being back there is a precondition for it,
    // and a failure ends the test.
    ASSERT_EQ(rt().room(), "L_1");
  }
}

// Counted from the frame of the release as 0, rows are made in frames 0, 3 and 6 and find their
// quests two frames later, in 2, 5 and 8. The checks step along that timetable, so changing one
// wait shifts those after it. The expected codes are the prison quest's 0, Erik's 15 and the
// wolves' 17.
TEST_F(Journal, RowsComeThreeFramesApartSixtyFourPixelsApart) {
  quest::set(g(), quest::erik::kSeekingEquipment);
  quest::set(g(), quest::wolves::kHealVirn);
  open_journal();
  run("tapobj o_j_q_butt");  // the frame of the release: the first row, without its quest
  EXPECT_EQ(count_all("o_j_q_butt") - rt().count("o_j_q_butt"), 1u);  // the menu sleeps
  EXPECT_FALSE(rt().exists("o_butt_eq_back"));
  EXPECT_FALSE(rt().exists("o_q_tr_butt"));
  EXPECT_EQ(rows(), (std::vector<double>{100}));
  run("wait 1");  // the copy
  EXPECT_EQ(rows(), (std::vector<double>{100}));
  run("wait 1");  // the search
  EXPECT_EQ(rows(), (std::vector<double>{0}));
  run("wait 1");
  EXPECT_EQ(rows(), (std::vector<double>{0, 100}));
  run("wait 2");
  EXPECT_EQ(rows(), (std::vector<double>{0, 15}));
  run("wait 2");
  EXPECT_EQ(rows(), (std::vector<double>{0, 15, 100}));
  run("wait 1");
  EXPECT_EQ(rows(), (std::vector<double>{0, 15, 17}));
  // Time enough for a fourth row, had the chain gone on. The count of 3 shows that it stops when
  // no listed quest is left.
  run("wait 10");
  ASSERT_EQ(count_all("o_q_slot"), 3u);
  for (size_t n = 0; n < 3; ++n) {
    // Here the index starts at 0, unlike the numbers in scripts, which start at 1. The rows are
    // therefore expected at y 64, 128 and 192.
    const eng::Instance* row = rt().find("o_q_slot", n);
    EXPECT_EQ(row->x, 32);
    EXPECT_EQ(row->y, 64 + 64 * static_cast<double>(n));
  }
}

// Sets up four listed quests, codes 2, 16, 18 and 19, and opens the first page while the chain is
// still being built. The test then follows the rows through freezing, resuming, opening their own
// pages and being cleared away.
TEST_F(Journal, ARowOpensThePageOfItsCodeAndThePageHoldsTheChain) {
  quest::set(g(), quest::prison::kEscaped);
  quest::set(g(), quest::spiders::kHunting);
  quest::set(g(), quest::necromancer::kHunting);
  quest::set(g(), quest::necromancer_claim::kToClaim);
  quest::set(g(), quest::necromancer_reward::kToClaim);
  open_journal();
  run("tapobj o_j_q_butt\nwait 2");
  ASSERT_EQ(rows_found(), 1u);
  // The second row is made now and has no quest yet: a tap on it opens nothing.
  run("tap 180 144");
  EXPECT_TRUE(quest_pages().empty());
  // A tap on the first row freezes the chain under the page.
  run("tapobj o_q_slot");
  EXPECT_EQ(quest_pages(), (std::vector<std::string>{"o_j_dscr_mq3"}));
  // Three rows exist at this point, because the taps above took frames in which the chain went on.
  // The same list after 30 more frames proves that it stands still, as four rows would otherwise
  // be complete by then.
  const auto held = rows();
  EXPECT_EQ(held.size(), 3u);
  run("wait 30");
  EXPECT_EQ(rows(), held);
  // The rows and the back button are asleep and not destroyed: exists no longer sees them, while
  // rows() above still reads them through count_all.
  EXPECT_FALSE(rt().exists("o_q_slot"));
  EXPECT_FALSE(rt().exists("o_j_q_back"));
  EXPECT_TRUE(drawn_text("TAP TO GO BACK"));
  EXPECT_FALSE(drawn_text("The Spider Threat"));
  EXPECT_TRUE(drawn_sprite("spr_mainframe_adv"));
  // Closed by a tap on the first row's place: the tap is not the row's too.
  audio().clear_log();
  run("tap 180 80");
  EXPECT_TRUE(quest_pages().empty());
  EXPECT_TRUE(audio().log().empty());  // a quest page closes without a sound
  run("wait 20");
  // With the page gone the chain goes on from where it stopped and reaches the fourth quest, with
  // no row lost or made twice.
  EXPECT_EQ(rows(), (std::vector<double>{2, 16, 18, 19}));
  EXPECT_TRUE(quest_pages().empty());

  // Three rows share a title; each opens its own page with its own words.
  std::vector<std::vector<std::string>> words;
  const char* pages[] = {"o_j_dscr_sq2", "o_j_dsc_sq21", "o_j_sq_22"};
  for (size_t n = 0; n < 3; ++n) {
    SCOPED_TRACE(pages[n]);
    // Row 1 is the spider quest already opened above, so n + 2 taps rows 2, 3 and 4, whose codes
    // are 16, 18 and 19.
    run("tapobj o_q_slot " + std::to_string(n + 2));
    EXPECT_EQ(quest_pages(), (std::vector<std::string>{pages[n]}));
    // Besides the closing line a page must draw exactly one text. That text is kept, so that the
    // three pages can be compared pair by pair below.
    EXPECT_EQ(texts_but("TAP TO GO BACK").size(), 1u);
    words.push_back(texts_but("TAP TO GO BACK"));
    run("tap 300 500\nwait 1");
    EXPECT_TRUE(quest_pages().empty());
  }
  EXPECT_NE(words[0], words[1]);
  EXPECT_NE(words[1], words[2]);
  EXPECT_NE(words[0], words[2]);

  // The journal's own buttons wait for the log's back button.
  run("tap 180 184\nwait 1\ntap 320 600\nwait 2");
  EXPECT_EQ(rt().room(), "Journal_Room");
  EXPECT_FALSE(rt().exists("o_qt_msg1"));
  EXPECT_FALSE(rt().exists("o_j_story_butt"));
  audio().clear_log();
  run("tapobj o_j_q_back");
  EXPECT_TRUE(played("snd_book_closed"));
  // Counted with the sleeping ones included, so a sum of 0 means that the log's objects are really
  // gone and not merely put to sleep.
  EXPECT_EQ(count_all("o_q_slot") + count_all("o_q_room_draws") + count_all("o_j_q_back"), 0u);
  EXPECT_TRUE(rt().exists("o_j_story_butt"));
  EXPECT_TRUE(rt().exists("o_q_tr_butt"));
  EXPECT_TRUE(rt().exists("o_butt_eq_back"));
}

TEST_F(Journal, TheSpiderReportTellsWhatThereIsToReport) {
  // The texts of the same page, o_j_dscr_mq4, one entry for each spider state in the order of the
  // loop. The first two must differ and the third must be empty, so it is the spider quest's state
  // and not the report's that chooses the words.
  std::vector<std::vector<std::string>> words;
  for (const quest::State& spider :
       {quest::spiders::kQueenKilled, quest::spiders::kSpellBroken, quest::spiders::kReported}) {
    SCOPED_TRACE(spider.value());
    quest::set(g(), quest::prison::kEscaped);
    quest::set(g(), spider);
    quest::set(g(), quest::spider_report::kDue);
    open_journal();
    open_log();
    ASSERT_EQ(rows(), (std::vector<double>{3}));
    run("tapobj o_q_slot");
    ASSERT_EQ(quest_pages(), (std::vector<std::string>{"o_j_dscr_mq4"}));
    words.push_back(texts_but("TAP TO GO BACK"));
    run("tap 180 300\nwait 1");
    close_log_and_journal();
  }
  EXPECT_EQ(words[0].size(), 1u);
  EXPECT_EQ(words[1].size(), 1u);
  EXPECT_NE(words[0], words[1]);
  EXPECT_TRUE(words[2].empty());  // only "TAP TO GO BACK"
}

TEST_F(Journal, CodesWithoutAPageAndTheBeastiaryDoNothing) {
  quest::set(g(), quest::prison::kEscaped);
  // Listed, though the story never writes them so.
  testing_support::put_unwritten(g(), quest::main_14::kPlace, 1);
  testing_support::put_unwritten(g(), quest::second_circle::kPlace, 1);
  open_journal();
  audio().clear_log();
  run("tapobj o_j_beast_butt\nwait 2");
  EXPECT_TRUE(audio().log().empty());
  EXPECT_EQ(rt().room(), "Journal_Room");
  EXPECT_TRUE(rt().exists("o_j_beast_butt"));
  EXPECT_TRUE(drawn_text("Beastiary"));
  open_log();
  ASSERT_EQ(rows(), (std::vector<double>{13, 25}));
  EXPECT_TRUE(drawn_text("Main Quest 14"));
  EXPECT_TRUE(drawn_text("Faries Part 2"));
  // The two rows are tapped one after the other. That the rows are still awake afterwards shows
  // that neither tap froze the log as an opened page would.
  run("tapobj o_q_slot 1\nwait 1\ntapobj o_q_slot 2\nwait 1");
  EXPECT_TRUE(quest_pages().empty());
  EXPECT_TRUE(rt().exists("o_q_slot"));
}

// --- the entries -----------------------------------------------------------------------

TEST_F(Journal, TheEntriesOfANewGame) {
  open_entries();
  EXPECT_TRUE(drawn_text("Journal Entries"));
  EXPECT_TRUE(drawn_text("(Chapter I)"));
  EXPECT_TRUE(drawn_text("Tap an Unlocked Entry to Read Details"));
  // The first entry is open from the start. The chapters hold 5, 5, 8 and 3 entries, and the slots
  // beyond them draw nothing at all, not even a locked frame.
  EXPECT_EQ(chapter_looks(), (std::vector<std::string>{"Prisoner of#Unknown", "????", "????", "????", "????", "", "", ""}));
  run("tapobj o_jentries_ch2_butt\nwait 1");
  EXPECT_TRUE(drawn_text("(Chapter II)"));
  EXPECT_EQ(chapter_looks(), (std::vector<std::string>{"????", "????", "????", "????", "????", "", "", ""}));
  run("tapobj o_jentries_ch3_butt\nwait 1");
  EXPECT_EQ(chapter_looks(), std::vector<std::string>(8, "????"));
  run("tapobj o_jentries_ch4_butt\nwait 1");
  EXPECT_EQ(chapter_looks(), (std::vector<std::string>{"????", "????", "????", "", "", "", "", ""}));
}

// The states of a case: one quest state set.
std::function<void(GameState&)> with(quest::State s) {
  // The state is captured by value, because the returned function is stored in a table and called
  // long after the parameter is gone.
  return [s](GameState& g) { quest::set(g, s); };
}

// Look and page are both checked because a title does not settle the page: "The Green#Wrath" leads
// to o_jentry_c3_e7e or o_jentry_c3_e7f depending on the state before the fight. Power and riches
// at the second circle open chapter 2's pages from a slot in chapter 3.
TEST_F(Journal, EachSlotShowsTheVersionOfItsOutcome) {
  using namespace quest;
  struct Case {
    const char* what;
    std::function<void(GameState&)> states;
    int chapter, slot;
    const char* look;
    const char* page;  // opened by a tap, or nullptr
  } cases[] = {
      {"always", [](GameState&) {}, 1, 1, "Prisoner of#Unknown", "o_jentry_c1_e1"},
      {"out of the prison", with(seeking_answers::kLookingForTown), 1, 2, "Free but#Lost", "o_jentry_c1_e2"},
      {"spider not reported", with(spiders::kQueenKilled), 1, 4, "????", nullptr},
      {"queen slain", [](GameState& g) { g.help_spider = 1; }, 1, 4, "The Beast#Is Dead", "o_jentry_c1_e4a"},
      {"spell broken", [](GameState& g) { g.help_spider = 2; }, 1, 4, "Sinister Magic", "o_jentry_c1_e4b"},
      {"hunter helped", with(erik::kDone), 1, 5, "Erik the#Hunter", "o_jentry_c1_e5"},
      {"hunter helped, luxury returned", with(erik::kDoneLuxuryReturned), 1, 5, "Erik the#Hunter", "o_jentry_c1_e5"},
      {"hunter's quest active", with(erik::kSeekingEquipment), 1, 5, "????", nullptr},
      {"alchemist's price, by the mushroom", with(mushroom::kSeeking), 2, 2, "The Alchemist", "o_jentry_c2_e2"},
      {"alchemist's price, by the memory", with(restoring_past::kBringingPayment), 2, 2, "The Alchemist",
       "o_jentry_c2_e2"},
      {"wolves not met", [](GameState&) {}, 2, 4, "????", nullptr},
      {"wolves' quest active", with(wolves::kHealVirn), 2, 4, "????", nullptr},
      {"curse lifted", with(wolves::kVirnSaved), 2, 4, "A Fairy Tale", "o_jentry_c2_e4a"},
      {"power", with(wolves::kPower), 2, 4, "Fairy's Wisdom", "o_jentry_c2_e4b"},
      {"riches", with(wolves::kRiches), 2, 4, "Fairy's Gold", "o_jentry_c2_e4c"},
      {"Virn killed", with(wolves::kVirnKilled), 2, 4, "The Betrayal", "o_jentry_c2_e4d"},
      {"Virn left cursed", with(wolves::kVirnLeftCursed), 2, 4, "A Forgotten#Song", "o_jentry_c2_e4e"},
      {"no crystal brought", [](GameState&) {}, 3, 7, "????", nullptr},
      {"Virn's saviour honoured", with(second_circle::kSaviourHonoured), 3, 7, "Fairy's Hero!", "o_jentry_c3_e7a"},
      {"beast after Virn's killer", with(second_circle::kBeastAfterKiller), 3, 7, "", nullptr},
      {"beast after the liar", with(second_circle::kBeastAfterLiar), 3, 7, "", nullptr},
      {"beast beaten, from 3", with(second_circle::kKillersBeastBeaten), 3, 7, "The Green#Wrath", "o_jentry_c3_e7e"},
      {"beast beaten, from 4", with(second_circle::kLiarsBeastBeaten), 3, 7, "The Green#Wrath", "o_jentry_c3_e7f"},
      {"song for a crystal", with(second_circle::kCrystalSong), 3, 7, "Fairy's Song", "o_jentry_c3_e7c"},
      {"power at the second circle", with(second_circle::kPower), 3, 7, "Fairy's Wisdom", "o_jentry_c2_e4b"},
      {"riches at the second circle", with(second_circle::kRiches), 3, 7, "Fairy's Gold", "o_jentry_c2_e4c"},
      {"slaver dead", with(chaos_lair::kSlaverKilled), 4, 2, "vengeance", "o_jentry_c4_e2"},
  };
  open_entries();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The room is entered just once for all cases, so the states must be cleared here, and the
    // chapter's tab is tapped after the new ones are set.
    game::scr_global_varbs(g());
    c.states(g());
    run("tapobj o_jentries_ch" + std::to_string(c.chapter) + "_butt\nwait 1");
    EXPECT_EQ(slot_look(c.slot), c.look);
    run("tapobj o_jentry_" + std::to_string(c.slot));
    if (!c.page) {
      EXPECT_TRUE(entry_pages().empty());
      // Nothing was opened, so there is no page for a closing tap to close.
      continue;
    }
    EXPECT_EQ(entry_pages(), (std::vector<std::string>{c.page}));
    run("tap 180 300\nwait 1");
    // A page left open would take the next case's tap on its chapter tab as its own closing tap,
    // so the test stops here instead of failing in case after case.
    ASSERT_TRUE(entry_pages().empty());
  }
}

TEST_F(Journal, EveryEntryOpenShowsEverySlotOfItsChapter) {
  GameState& s = g();
  testing_support::every_quest_done(s);
  s.help_spider = 1;
  open_entries();
  const std::vector<std::vector<std::string>> chapters = {
      {"Prisoner of#Unknown", "Free but#Lost", "The Spider#Threat", "The Beast#Is Dead", "Erik the#Hunter", "", "", ""},
      {"Seeking the#Past", "The Alchemist", "Sellsword!", "A Fairy Tale", "The Necromancer", "", "", ""},
      {"The Mysterious#Elf", "Gaining Trust", "Ealeth#the Slaver", "Bats In#The Celar!", "Bounty Hunter",
       "The Grayscales", "Fairy's Hero!", "The Lich"},
      {"A Cursed Ground", "vengeance", "The Chaos#Demon", "", "", "", "", ""},
  };
  for (int ch = 1; ch <= 4; ++ch) {
    SCOPED_TRACE(ch);
    run("tapobj o_jentries_ch" + std::to_string(ch) + "_butt\nwait 1");
    EXPECT_EQ(chapter_looks(), chapters[static_cast<size_t>(ch - 1)]);
  }
  // Each page shows its picture over the parchment.
  const char* pictures[] = {"spr_c4_e1_txt", "spr_c4_e2_txt", "spr_c4_e3_txt"};
  // The loop above ended on chapter IV, so these slots open that chapter's three pages.
  for (int slot = 1; slot <= 3; ++slot) {
    run("tapobj o_jentry_" + std::to_string(slot));
    EXPECT_TRUE(drawn_sprite("spr_jour_back"));
    EXPECT_TRUE(drawn_sprite(pictures[slot - 1]));
    run("tap 10 10\nwait 1");
  }
  run("tapobj o_jentries_ch3_butt\ntapobj o_jentry_7");
  EXPECT_TRUE(drawn_sprite("spr_c3_e7_txt"));
}

TEST_F(Journal, TheEntriesOpenAtTheChapterOfTheStory) {
  const char* headings[] = {"(Chapter I)", "(Chapter II)", "(Chapter III)", "(Chapter IV)"};
  for (int ch = 1; ch <= 4; ++ch) {
    SCOPED_TRACE(ch);
    // Decides which chapter is shown when the room opens. The tabs, the heading and the slots' own
    // chapter numbers must all agree with it.
    g().mus_chapter = ch;
    open_entries();
    for (int tab = 1; tab <= 4; ++tab)
      EXPECT_EQ(drv().value("object.o_jentries_ch" + std::to_string(tab) + "_butt.selected")->get<double>(),
                tab == ch ? 1 : 0);
    EXPECT_TRUE(drawn_text(headings[ch - 1]));
    for (int slot = 1; slot <= 8; ++slot)
      EXPECT_EQ(drv().value("object.o_jentry_" + std::to_string(slot) + ".chapter")->get<double>(), ch);
    audio().clear_log();
    run("tapobj o_jentries_back_butt\nwait 1");
    EXPECT_TRUE(played("snd_book_closed"));
    ASSERT_EQ(rt().room(), "Journal_Room");
    // Back to the map, since open_entries begins with the journal button there.
    run("tapobj o_butt_eq_back\nwait 1");
  }
}

TEST_F(Journal, AnEntryPageTakesTheNextTapAnywhere) {
  open_entries();
  audio().clear_log();
  run("tapobj o_jentry_1");
  // Armed by the time the tap's frame after it is over: the opening release did not close it.
  EXPECT_EQ(entry_pages(), (std::vector<std::string>{"o_jentry_c1_e1"}));
  EXPECT_TRUE(played("snd_page_1"));
  EXPECT_FALSE(rt().exists("o_jentry_1"));
  EXPECT_FALSE(rt().exists("o_jentries_ch1_butt"));
  EXPECT_FALSE(drawn_text("Journal Entries"));
  // A tap on a tab closes the page and chooses nothing.
  audio().clear_log();
  // This point lies on the tab of chapter II. The heading and the tab's selected value below show
  // that the tap went to the page alone.
  run("tap 180 115\nwait 1");
  EXPECT_TRUE(entry_pages().empty());
  EXPECT_TRUE(played("snd_book_closed"));
  EXPECT_TRUE(drawn_text("(Chapter I)"));
  EXPECT_EQ(drv().value("object.o_jentries_ch2_butt.selected")->get<double>(), 0);
  // A closed slot opens nothing.
  audio().clear_log();
  run("tapobj o_jentry_2\nwait 1");
  EXPECT_TRUE(entry_pages().empty());
  EXPECT_TRUE(audio().log().empty());
}

TEST_F(Journal, EveryEntryTitleStaysOnTheScreenAndClearOfItsNeighbours) {
  // In pixels: the distance a title keeps from either side of the 360 wide screen, and the least
  // space between two titles in a row.
  constexpr float kMargin = 6, kGap = 2;
  // Together these show every title and "????".
  const std::function<void(GameState&)> outcomes[] = {
      [](GameState&) {},
      [](GameState& s) {
        testing_support::every_quest_done(s);
        s.help_spider = 1;
      },
      [](GameState& s) {
        s.help_spider = 2;
        quest::set(s, quest::wolves::kPower);
        quest::set(s, quest::second_circle::kPower);
      },
      [](GameState& s) {
        quest::set(s, quest::wolves::kRiches);
        quest::set(s, quest::second_circle::kRiches);
      },
      [](GameState& s) {
        quest::set(s, quest::wolves::kVirnKilled);
        quest::set(s, quest::second_circle::kCrystalSong);
      },
      [](GameState& s) {
        quest::set(s, quest::wolves::kVirnLeftCursed);
        quest::set(s, quest::second_circle::kKillersBeastBeaten);
      },
  };
  TextMeasure measure;
  std::set<std::string> seen;
  open_entries();
  // The outcomes build on each other, as nothing is reset in between. From the second one on every
  // quest is done, and the later ones change just the few states whose titles differ.
  for (const auto& outcome : outcomes) {
    outcome(g());
    for (int ch = 1; ch <= 4; ++ch) {
      run("tapobj o_jentries_ch" + std::to_string(ch) + "_butt\nwait 1");
      const auto& dl = rt().draw_list();
      std::map<int, std::pair<std::string, TextBox>> titles;  // by slot
      // Slots without a title get no entry in the map, so the checks below pass over them.
      for (int n = 1; n <= 8; ++n) {
        const eng::Instance* slot = any("o_jentry_" + std::to_string(n));
        ASSERT_NE(slot, nullptr);
        if (const eng::DrawCmd* c = slot_title(*slot))
          titles[n] = {dl.texts[static_cast<size_t>(c->text)], measure.box(rt().assets(), dl, *c)};
      }
      for (const auto& [n, title] : titles) {
        const auto& [text, box] = title;
        SCOPED_TRACE(text);
        seen.insert(text);
        EXPECT_GE(box.left, kMargin);
        EXPECT_LE(box.right, 360 - kMargin);
        // Its right-hand neighbour in the same row.
        if (n % 4 == 0) continue;
        if (auto next = titles.find(n + 1); next != titles.end()) {
          EXPECT_LE(box.right + kGap, next->second.second.left) << next->second.first;
        }
      }
    }
  }
  // Guards the outcomes above: 21 titles with every quest done, then one more for the spider, four
  // for the wolves and two for the second circle make 28. "Fairy's Wisdom" and "Fairy's Gold"
  // appear in two chapters but count once.
  EXPECT_EQ(seen.size(), 29u);  // 28 different titles and "????"
}

// --- the help notes ---------------------------------------------------------------------

TEST_F(Journal, HelpPagesCountTapsFromTheirThirdFrame) {
  open_help();
  const char* topics[] = {"o_help_ctrl", "o_help_attr", "o_help_comb", "o_help_skill", "o_help_eq", "o_help_tip"};
  const char* captions[] = {"Basic Controls", "Attributes", "Combat", "Skills", "Equipment", "General Tips"};
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(topics[i]);
    // A page is named after its topic with _txt added, so topics, captions and pages stay matched
    // through the one index.
    const std::string page = std::string(topics[i]) + "_txt";
    EXPECT_TRUE(drawn_text(captions[i]));
    EXPECT_EQ(colour_of(captions[i]), 12632256u);
    // Drawn once, over its own shadow.
    EXPECT_EQ(std::count(rt().draw_list().texts.begin(), rt().draw_list().texts.end(), captions[i]), 1);
    EXPECT_EQ(edge_of(captions[i]), eng::TextEdge::Shadow);
    const eng::Instance* button = rt().find(topics[i]);
    ASSERT_NE(button, nullptr);
    const std::string at = std::to_string(button->x + 148) + " " + std::to_string(button->y + 16);
    audio().clear_log();
    run("press " + at + "\nwait 1\nrelease " + at + "\nwait 1");  // made in this frame
    ASSERT_TRUE(rt().exists(page));
    EXPECT_TRUE(played("snd_page_1"));
    // A release in its first and second frames after opening is ignored.
    run("press 180 600\nwait 1\nrelease 180 600\nwait 1");
    EXPECT_TRUE(rt().exists(page));
    // The release above came too early to count. One frame later help reads 1, and from then on a
    // release closes the page, which is why the closing tap is sent after this check.
    EXPECT_EQ(drv().value("object." + page + ".help")->get<double>(), 0);
    run("wait 1");
    EXPECT_EQ(drv().value("object." + page + ".help")->get<double>(), 1);
    EXPECT_TRUE(drawn_text("Tap to go Back"));
    EXPECT_EQ(rt().draw_list().texts.size(), 2u);  // the page alone: its advice and the way back
    EXPECT_FALSE(drawn_text(captions[i]));
    // Closed by a release anywhere, here where the back button sleeps.
    run("tap 72 606\nwait 1");
    EXPECT_FALSE(rt().exists(page));
    EXPECT_EQ(rt().room(), "L_Help");
  }
  // A press that ends off its topic opens nothing.
  run("press 180 116\nwait 1\nmove 180 450\nwait 1\nrelease 180 450\nwait 2");
  EXPECT_FALSE(rt().exists("o_help_ctrl_txt"));
  // The way back makes no sound.
  audio().clear_log();
  run("tapobj o_help_back\nwait 1");
  EXPECT_EQ(rt().room(), "Journal_Room");
  EXPECT_TRUE(audio().log().empty());
}

// --- the tutorial popups -----------------------------------------------------------------

TEST_F(Journal, EveryTutorialFitsItsFrameBetweenHeadingAndClosingLine) {
  TextMeasure measure;
  for (int n = 1; n <= 10; ++n) {
    const std::string popup = "o_tutorial_" + std::to_string(n);
    SCOPED_TRACE(popup);
    // The popup is created directly, without playing to the point where the story would show it.
    rt().create(popup, 0, 0);
    run("wait 3");
    const auto& dl = rt().draw_list();
    // Filled from the draw commands. Any text that is neither the heading nor the closing line is
    // taken as the body, the last one winning.
    std::optional<TextBox> frame, heading, body, closing;
    for (const auto& c : dl.cmds) {
      if (c.kind == eng::DrawCmd::Kind::Sprite && rt().assets().sprite_info(c.asset).name == "spr_msg_fr_lrg") {
        const eng::SpriteInfo& f = rt().assets().sprite_info(c.asset);
        // Takes the sprite's drawn position as the frame's top left corner and adds its width and
        // height.
        frame = TextBox{c.x, c.y, c.x + static_cast<float>(f.width), c.y + static_cast<float>(f.height)};
      }
      if (c.kind != eng::DrawCmd::Kind::Text) continue;
      const std::string& text = dl.texts[static_cast<size_t>(c.text)];
      const TextBox box = measure.box(rt().assets(), dl, c);
      if (text == "Tutorial Message") heading = box;
      else if (text == "TAP TO CLOSE") closing = box;
      else body = box;
    }
    // Must come before the comparisons below, which read these three without checking. The heading
    // is left out, as the first tutorial has none.
    ASSERT_TRUE(frame && body && closing);
    EXPECT_EQ(heading.has_value(), n != 1);
    EXPECT_GE(body->left, frame->left + 4);
    EXPECT_LE(body->right, frame->right - 4);
    // With a heading the body must start below it. Tutorial 1 has none, so there the limit is 8
    // pixels under the top of the frame.
    EXPECT_GE(body->top, heading ? heading->bottom : frame->top + 8);
    EXPECT_LE(body->bottom, closing->top);
    // Close it and whatever follows it.
    for (int k = n; k <= 10; ++k)
      if (rt().exists("o_tutorial_" + std::to_string(k))) run("tapobj o_tutorial_" + std::to_string(k) + "\nwait 3");
  }
  EXPECT_EQ(g().q_trav, 2);  // the last one enabled quick travel
}

TEST_F(Journal, TheFastTravelTutorialTellsWhereTravelIsEnabledAndWhereOffered) {
  rt().create("o_tutorial_10", 0, 0);
  run("wait 1");
  for (const char* part : {"friendly place", "fast travel is now enabled", "open land", "bottom right of your journal",
                           "nearest inn", "5 Luxury"})
    EXPECT_TRUE(drawn_text_containing(part)) << part;
}

// --- the whole journal -------------------------------------------------------------------

TEST_F(Journal, FromTheForestThroughEveryPartOfTheJournalAndBackToTheSameTile) {
  open_journal();
  open_log();
  EXPECT_EQ(rows(), (std::vector<double>{0}));
  run("tapobj o_q_slot");
  EXPECT_EQ(quest_pages(), (std::vector<std::string>{"o_j_dscr_mq1"}));
  run("tap 180 300\nwait 1");
  close_log_and_journal();

  // From here the quest moves on by play and not by a state set in the test: through the gate and
  // up two stairs, after which the log lists code 1 in place of 0.
  open_cell_gate();
  go_through("o_stairs_l1_l2");
  go_through("o_stairs_l2_l3");
  ASSERT_EQ(rt().room(), "L_3");
  run("wait 1");
  // Kept for the end, where leaving the journal must put the player back on exactly this spot.
  const double x = player()->x, y = player()->y;
  g().q_trav = 2;  // the forest is open land once tutorial 10 has been read
  g().luxury = 5;

  open_journal();
  // roomid keeps naming the map the journal was opened from, although the current room is now the
  // journal's. It is checked again after the help notes, since the way back must still lead to
  // L_3.
  EXPECT_EQ(g().roomid, "L_3");
  open_log();
  EXPECT_EQ(rows(), (std::vector<double>{1}));
  EXPECT_TRUE(drawn_text("Seeking Answers"));
  run("tapobj o_q_slot");
  EXPECT_EQ(quest_pages(), (std::vector<std::string>{"o_j_dscr_mq2"}));
  run("tap 180 300\nwait 1\ntapobj o_j_q_back\nwait 1");

  run("tapobj o_j_story_butt\nwait 1");
  ASSERT_EQ(rt().room(), "L_JEntries");
  EXPECT_EQ(slot_look(2), "Free but#Lost");
  EXPECT_EQ(slot_look(3), "????");
  run("tapobj o_jentry_2");
  EXPECT_EQ(entry_pages(), (std::vector<std::string>{"o_jentry_c1_e2"}));
  run("tap 180 300\nwait 1\ntapobj o_jentry_3\nwait 1");
  EXPECT_TRUE(entry_pages().empty());
  run("tapobj o_jentries_back_butt\nwait 1");
  ASSERT_EQ(rt().room(), "Journal_Room");

  // The three frames after the topic opens are needed: a help page ignores releases in its first
  // two, and a shorter wait would leave it open.
  run("tapobj o_help_butt\nwait 1\ntapobj o_help_comb\nwait 3\ntap 180 300\nwait 1\ntapobj o_help_back\nwait 1");
  ASSERT_EQ(rt().room(), "Journal_Room");
  EXPECT_EQ(g().roomid, "L_3");
  // The player still exists while the journal is open but is hidden, so it has to be shown again
  // on the way out.
  EXPECT_FALSE(player()->visible);

  // Quick travel is still offered from here after all that.
  run("tapobj o_j_q_butt\nwait 5\ntapobj o_j_q_back\nwait 1");
  // The value is plain white, which leaves the button's picture untinted.
  EXPECT_EQ(any("o_q_tr_butt")->image_blend, 16777215u);
  run("tapobj o_q_tr_butt\nwait 1");
  EXPECT_TRUE(rt().exists("o_qt_quest"));
  // Declines the offer, so that the journal is left by its own back button and the player's place
  // can be compared.
  run("tapobj o_qt_no\nwait 3");

  run("tapobj o_butt_eq_back\nwait 1");
  EXPECT_EQ(rt().room(), "L_3");
  EXPECT_EQ(player()->x, x);
  EXPECT_EQ(player()->y, y);
  EXPECT_TRUE(player()->visible);
}

}  // namespace
