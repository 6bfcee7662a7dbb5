/*
 * Draws an epilogue that turns one page per tap, and sets up a credits room with two buttons.
 * Ending keeps the page number in `a`: a tap only starts a wait, the alarm that ends the wait
 * raises `a`, and on_draw looks up that page's title and up to two paragraphs. The texts are
 * picked again at each draw from the quest state, which nothing here changes. When `a` reaches 6,
 * on_step restarts the game.
 */
#include "game/shell/ending.hpp"

#include "game/core/game_state.hpp"
#include "game/core/quest_table.hpp"
#include "game/core/tap_arming.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"

namespace game {
namespace {

// The game's web page.
constexpr const char* kHomepage = "https://example.com/shimal";

// A null text marks a paragraph that is not drawn.
struct Paragraph {
  double y;
  double wrap;
  eng::Colour colour;
  const char* text;
};

// Page and part are folded into one number, so page 2, part 1 is case 21; parts must stay below 10
// or two pairs could share a number. Pages 3 to 5 have one paragraph: their second parts, such as
// 32, reach the default and come back empty.
Paragraph page_text(const GameState& g, int page, int part) {
  const Paragraph none{0, 0, 0, nullptr};
  switch (page * 10 + part) {
    case 11:
      return {164, 300, kGreen,
              "Ealeth the Slaver is dead. The chains she forged lie broken in her lair, and the captives she sold "
              "walk free under the open sky."};
    case 12:
      if (quest::is(g, quest::chaos_demon::kKilled))
        return {364, 330, kGreen,
                "The demon she summoned was slain before it could take its true form. The southern lands are safe."};
      return {364, 300, kRed,
              "Yet the summoning she began goes on in the dark. Something waits below for its call, and the south "
              "will hear it before long."};
    case 21:
      return {164, 300, kGreen,
              "Miaron sings your name in its taverns. The gangs that held its harbour in fear are broken, and the "
              "ships come and go in peace."};
    case 22:
      if (quest::is(g, quest::lich::kKilled))
        return {364, 300, kGreen,
                "The lich of the forest is dead. Its tower stands empty, and the trees grow quiet again."};
      return {364, 300, kRed,
              "But in the forest the lich still stirs. Its threat grows with every night, and its dead walk ever "
              "nearer to the roads."};
    case 31:
      // Only 1 and 2 have a text here; with another value, page 3 shows just its title and the tap
      // prompt.
      if (g.help_spider == 1)
        return {200, 300, kRed,
                "Shimal praises the hero who slew the spider queen. But the ratmen were never beaten: they hide "
                "beneath the town and plot their return."};
      if (g.help_spider == 2)
        return {200, 300, kGreen,
                "You broke the queen's spell instead of her body. Freed from it, the ratmen left the town's cellars, "
                "gone for good."};
      return none;
    case 41:
      if (quest::is(g, quest::wolves::kVirnSaved))
        return {200, 300, kGreen,
                "In the forest the fairies sing of the curse you lifted. The wolves run free and unharmed once more."};
      return {200, 300, kRed,
              "In the forest the fairies mourn the cursed wolves. No one came to save them, and their howling still "
              "fills the night."};
    case 51:
      return {164, 300, kGreen,
              "You came out of a prison cell with no name and an old sword. You leave with a story the land will "
              "not forget. Wherever your road goes now, may it be kinder.##Farewell."};
    default:
      return none;
  }
}

// Indexed by page - 1, so each page from 1 to 5 needs an entry; the null one leaves page 5 without
// a heading.
const char* kTitles[] = {"The Summoning", "Miaron the Harbor Town", "Shimal Town", "A Fairy Tale", nullptr};

class Ending : public eng::Instance {
 public:
  double a = 0;     // the page shown
  double help = 0;  // 1 once the first page shows
  // A tap turns the page 10 frames after the ending starts and 5 frames
  // after the tap before.
  TapArming turning;
  void fields(eng::FieldVisitor& v) override {
    v.field("a", a);
    v.field("help", help);
    turning.field(v, "click");
  }
  // This first wait needs no tap: when it ends, the alarm raises `a` from 0 to 1 and page 1
  // appears by itself.
  void on_create(eng::Runtime&) override { turning.start(*this, 10); }
  void on_alarm(eng::Runtime&, int index) override {
    if (!turning.ends(index)) return;
    help = 1;
    a += 1;
  }
  void on_release_anywhere(eng::Runtime& rt) override {
    // Taps during a wait are dropped, not queued, so a quick double tap turns one page only.
    if (!turning.armed()) return;
    rt.play_sound("snd_page_1");
    turning.start(*this, 5);
  }
  void on_step(eng::Runtime& rt) override {
    // The tap on page 5 leads here: its wait ends, `a` goes from 5 to 6, and the game restarts
    // with the room's music stopped first.
    if (a == 6) {
      rt.stop_all_sounds();
      rt.restart();
    }
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override {
    int page = 0;
    // The range check also guards the title lookup: page 0 would read index -1, and page 6 would
    // read index 5, past the last entry.
    if (help != 1 || !whole_in(a, 1, 5, &page)) return;
    if (const char* t = kTitles[page - 1]) draw_centred(rt, "font_msg_2", 180, 64, t, kYellow);
    for (int part = 1; part <= 2; ++part) {
      const Paragraph p = page_text(G(rt), page, part);
      if (p.text) draw_centred(rt, "font_msg_2", 180, p.y, p.text, p.colour, p.wrap, 20);
    }
    draw_centred(rt, "font_msg_2", 180, 564, "TAP TO CONTINUE", kYellow, 330, 20);
  }
};

class Credits : public eng::Instance {
 public:
  void on_draw(eng::Runtime& rt, const eng::ViewInfo&) override { rt.draw_sprite("spr_credits", 0, 0, 0); }
};

class HomepageButton : public eng::Instance {
 public:
  void on_release(eng::Runtime& rt) override { rt.open_url(kHomepage); }
};

class CreditsBack : public Button {
 public:
  void on_release(eng::Runtime& rt) override { rt.goto_room("Main_Menu"); }

 protected:
  std::string caption(eng::Runtime&) const override { return "Back"; }
};


}  // namespace

void register_ending(eng::Registry& reg) {
  reg.object<Ending>("o_ending");
  eng::RoomDef& room = reg.room("ending_room");
  room.place("o_ending", 0, 0);
  room.creation_code = [](eng::Runtime& rt) { rt.play_sound("mus_end", true); };
}

void register_credits(eng::Registry& reg) {
  reg.object<Credits>("o_credits").depth(10);
  reg.object<HomepageButton>("o_hmpg_butt").sprite("spr_hmpg_butt");
  reg.object<CreditsBack>("o_cred_bbutt").sprite("spr_empty_button");
  eng::RoomDef& room = reg.room("L_cred");
  room.place("o_credits", 0, 0);
  room.place("o_hmpg_butt", 30, 560);
  room.place("o_cred_bbutt", 258, 582);
}

}  // namespace game
