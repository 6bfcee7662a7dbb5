// The two fairy circles. Without a Green Crystal a circle is a sight with a
// distant song; with one the hero may offer it, and the fairies speak. At the
// first circle they let him choose a gift (power, riches, or, while Virn has
// not been beaten, the scroll that heals the wolves); the second answers what
// he did at the first and with the wolves, and may set a beast on him.
#include "game/world/fairy_circles.hpp"

#include "game/core/map_trigger.hpp"
#include "game/core/quest_table.hpp"
#include "game/items/item_catalogue.hpp"
#include "game/items/item_places.hpp"
#include "game/world/paged_talk.hpp"
#include "game/world/talk_window.hpp"

namespace game {
namespace {

using namespace quest;

constexpr const char* kSong = "snd_fairy_1";       // the circle's, while its window is up
constexpr const char* kDance = "snd_fairy_2";      // the fairies', from their first word
constexpr const char* kCircleTitle = "Fairy Circle";
constexpr const char* kBlueFairy = "Blue Fairy";
constexpr const char* kRedFairy = "Red Fairy";
constexpr const char* kGreenFairy = "Green Fairy";
constexpr const char* kLastPage = "Fairy Cyrcle";  // the five-page talks' last page

struct CircleRow {
  TriggerRow circle;
  const char* use;
  const char* back;
  const char* description;
  LargeLayout offered;  // where the description stands while the crystal is offered
  // The talk the crystal opens, by what the hero did before; nullptr where
  // the fairies have nothing to say.
  const char* (*talk)(const GameState& g);
};

const char* const kDescription =
    "Strange green stones, carved with signs, stand in a circle among colourful flowers. From somewhere far away "
    "comes a soft song.";
const char* const kDescription2 =
    "A circle of green carved stones, overgrown with bright flowers. A song drifts in from afar.";

const CircleRow kFirst{{"o_fairy_cyrcle", kCircle, "o_fairy_quest"},
                       "o_fairy_use_butt",
                       "o_fairy_back_butt",
                       kDescription,
                       LargeLayout{162, 165, false, 162},
                       [](const GameState&) -> const char* { return "o_fairy_talk1"; }};

const char* second_talk(const GameState& g) {
  if (quest::is(g, wolves::kNotStarted)) return "o_fairy2_talk1";
  if (quest::is(g, wolves::kVirnSaved)) return "o_fairy2_talk_best";
  if (quest::is(g, wolves::kPower) || quest::is(g, wolves::kRiches)) return "o_fairy2_talk5";
  if (quest::is(g, wolves::kVirnKilled)) return "o_fairy2_talk_fb1";
  if (quest::is(g, wolves::kVirnLeftCursed)) return "o_fairy_2_talk_fb2";
  return nullptr;
}
const CircleRow kSecond{{"o_fairy_cyrcle_2", kCircle, "o_fairy_quest_2"},
                        "o_fairy_use_butt2",
                        "o_fairy_back_butt2",
                        kDescription2,
                        LargeLayout{161, 104, false, 161},
                        second_talk};

// The circle's window: a one-page sight closed by a tap while the hero
// carries no crystal; with one, the same page and two buttons, made once it
// is armed.
class CircleWindow : public MapWindow {
 public:
  double crystal = 0;  // 1: a Green Crystal was carried as it opened
  void fields(eng::FieldVisitor& v) override {
    MapWindow::fields(v);
    v.field("crystal", crystal);
  }

  void on_create(eng::Runtime& rt) override {
    open(rt);
    rt.play_sound(kSong, true);
    crystal = carries(G(rt).inv_slot, item::kGreenCrystal) ? 1 : 0;
    arming.start(*this, 1);
  }
  void on_alarm(eng::Runtime& rt, int index) override {
    if (!arming.ends(index) || crystal != 1) return;
    add_button(rt, row().use, 416);
    add_button(rt, row().back, 512);
  }
  void on_release_anywhere(eng::Runtime& rt) override {
    if (!arming.armed() || crystal == 1) return;
    rt.stop_sound(kSong);
    close(rt);
  }
  void on_draw(eng::Runtime& rt, const eng::ViewInfo& view) override {
    if (view.index == 0) {
      draw_screen_frame(rt, view);
      return;
    }
    draw_large_message(rt, xx, yy, kCircleTitle, row().description, crystal == 1 ? row().offered : kStandardPage);
  }

 private:
  const CircleRow& row() const { return type().row_as<CircleRow>(); }
};

// Gives every crystal carried and opens the fairies' talk behind which the
// circle's window waits.
class UseCrystal : public WindowButton {
 public:
  void on_release(eng::Runtime& rt) override {
    const CircleRow& r = type().row_as<CircleRow>();
    GameState& g = G(rt);
    const char* talk = r.talk(g);
    if (!talk) return;  // the fairies would have nothing to say: the crystal is kept
    rt.stop_all_sounds();
    rt.play_sound("snd_click_2");
    take_every(g.inv_slot, item::kGreenCrystal);
    MapWindow* circle = owner(rt);
    if (circle) circle->remove_button(rt, r.back);
    auto& next = rt.create_as<MapWindow>(talk, x, y);
    if (circle) next.behind = circle->id();
    rt.destroy(*this);
  }

 protected:
  std::string caption(eng::Runtime&) const override { return "Use Green#Crystal"; }
  eng::Colour caption_colour() const override { return kLime; }
  std::string_view caption_font() const override { return "font_msg_3"; }
};

void stop_song(eng::Runtime& rt, double, double) { rt.stop_sound(kSong); }
const BackRow kCircleBack{"snd_click_2", stop_song};

// --- the talks ---------------------------------------------------------------------

const char* const kGreeting =
    "Oh, look! A tall human! How delightful! Come, come, tall one, dance with us!";
const char* const kWhatDoYouWant =
    "Dance? Don't be silly. Humans never come here only to dance. What do you want? And how did you find a Green "
    "Crystal?";
const char* const kWhatDoYouSeek = "Quiet, both of you! Tell us, human: what do you seek at the Fairy Circle?";
const char* const kScoff =
    "Just another ordinary tall one... But whoever brings us a Green Crystal shall have what he seeks.";
const char* const kGone =
    "The fairies dance wildly around you, faster and faster, until a bright light blinds you. When you can see "
    "again, they are gone.";

std::string with_gain(const char* text, const char* gain) { return std::string(text) + "##" + gain; }
const std::string kPowerGiven = with_gain(kGone, "+ 25 Learning Points");
const std::string kRichesGiven = with_gain(kGone, "+ 40 Luxury");

void click(eng::Runtime& rt, double, double) { rt.play_sound("snd_click_2"); }
void riches_chosen(eng::Runtime& rt, double x, double y) {
  click(rt, x, y);
  quest::set(G(rt), wolves::kRiches);
}

PagedRow talk(std::vector<const char*> titles, std::vector<const char*> pages) {
  PagedRow r{titles.front(), std::move(pages)};
  r.titles = std::move(titles);
  return r;
}
// The first words of a crystal's visit: the song of the dance begins.
PagedRow opening(std::vector<const char*> titles, std::vector<const char*> pages,
                 void (*effect)(eng::Runtime&, double, double) = nullptr) {
  PagedRow r = talk(std::move(titles), std::move(pages));
  r.loop_sound = kDance;
  r.effect = effect;
  return r;
}
// An answer to a choice: the dialogue goes on in the stopped world.
PagedRow answer(std::vector<const char*> titles, std::vector<const char*> pages,
                void (*effect)(eng::Runtime&, double, double)) {
  PagedRow r = talk(std::move(titles), std::move(pages));
  r.follow_up = true;
  r.effect = effect;
  return r;
}

// A gift that leaves the quest state alone: the choice wrote it.
void no_state(GameState&) {}

// What a talk gives as it ends: learning points and luxury, a quest state
// (with or without the notice), the Fairy Scroll, or the beast; the song of
// the circle (or, where the fairies say so, every sound) stopped.
struct Gift {
  double lp = 0, luxury = 0;
  void (*state)(GameState& g) = no_state;
  bool scroll = false, beast = false;
  bool hush = true;  // every sound stopped, rather than the circle's song
};

// The beast comes to its place in the circle's room and stays there until
// it is beaten; no notice: the hero does not know yet.
constexpr double kBeastX = 1600, kBeastY = 640;

template <const Gift& gift>
void give(eng::Runtime& rt, double, double) {
  GameState& g = G(rt);
  g.lp += gift.lp;
  g.luxury += gift.luxury;
  gift.state(g);
  // Always room: the crystal's place was just emptied, and nothing fills
  // the inventory while the world is stopped.
  if (gift.scroll) add_item(g.inv_slot, item::kFairyScroll);
  if (gift.beast) rt.create("o_f_beast", kBeastX, kBeastY);
  if (gift.hush) rt.stop_all_sounds();
  else rt.stop_sound(kSong);
}

// The first circle's choice is kept in the wolves' quest.
constexpr Gift kPowerGift{.lp = 25, .state = [](GameState& g) { quest::set(g, wolves::kPower); }};
constexpr Gift kRichesGift{.luxury = 40};  // riches from the choice on
constexpr Gift kScrollGift{.state = [](GameState& g) { quest::announce(g, wolves::kHealVirn); }, .scroll = true};
// The second circle's outcome in its own.
constexpr Gift kPowerGift2{.lp = 25, .state = [](GameState& g) { quest::set(g, second_circle::kPower); }};
constexpr Gift kRichesGift2{.luxury = 40, .state = [](GameState& g) { quest::set(g, second_circle::kRiches); }};
constexpr Gift kSaviourGift{.lp = 15,
                            .luxury = 30,
                            .state = [](GameState& g) { quest::announce(g, second_circle::kSaviourHonoured); },
                            .hush = false};
constexpr Gift kKnownGift{.lp = 5,
                          .luxury = 10,
                          .state = [](GameState& g) { quest::announce(g, second_circle::kCrystalSong); },
                          .hush = false};
constexpr Gift kKillerBeast{.state = [](GameState& g) { quest::set(g, second_circle::kBeastAfterKiller); },
                            .beast = true,
                            .hush = false};
constexpr Gift kLiarBeast{.state = [](GameState& g) { quest::set(g, second_circle::kBeastAfterLiar); },
                          .beast = true,
                          .hush = false};

const PagedRow kFirstTalk = [] {
  PagedRow r = opening({kBlueFairy, kRedFairy, kGreenFairy}, {kGreeting, kWhatDoYouWant, kWhatDoYouSeek});
  r.choices = {{nullptr, "o_fairy_power", 416},
               {[](const GameState& g) { return g.help_wolf == 0; }, "o_fairy_wolf", 496},
               {nullptr, "o_fairy_rich", 576}};
  return r;
}();
const PagedRow kPowerAnswer = answer({kRedFairy, kCircleTitle}, {kScoff, kPowerGiven.c_str()}, give<kPowerGift>);
const PagedRow kRichesAnswer = answer({kRedFairy, kCircleTitle}, {kScoff, kRichesGiven.c_str()}, give<kRichesGift>);
const PagedRow kWolvesAnswer = answer(
    {kRedFairy, kGreenFairy, kCircleTitle},
    {"Yes... the wolves need help. A shadow took their bodies, and their spirits cry out to us day and night.",
     "Take this scroll, human. Find the great wolf whom the forest calls Virn, and read it to him: it will heal "
     "him and save the wolves.",
     "The fairies dance around you once more, and then they are gone. The scroll stays in your hands.##+1 Fairy "
     "Scroll"},
    give<kScrollGift>);

const ChoiceRow kPower{{"I Seek#Power", "font_msg_3", kLime}, "o_fairy_talk2", click};
const ChoiceRow kWolves{{"Help The#Wolves", "font_msg_3", kLime}, "o_fairy_talk3", click};
const ChoiceRow kRiches{{"I Want#Riches", "font_msg_3", kLime}, "o_fairy_talk4", riches_chosen};

// The second circle.
const char* const kFell =
    "The fairies dance wildly around you until you fall to the ground. When you rise again, they are gone, and a "
    "strong smell fills the place.";
// Welcomed with a dance, or sent away.
const std::vector<const char*> kWelcomeTitles = {kBlueFairy, kRedFairy, kGreenFairy, kBlueFairy, kLastPage};
const std::vector<const char*> kBlameTitles = {kBlueFairy, kRedFairy, kGreenFairy, kRedFairy, kLastPage};

const PagedRow kSecondChoiceTalk = [] {
  PagedRow r = opening({kBlueFairy, kRedFairy, kGreenFairy}, {kGreeting, kWhatDoYouWant, kWhatDoYouSeek});
  r.choices = {{nullptr, "o_fairy_power2", 416}, {nullptr, "o_fairy_rich2", 496}};
  return r;
}();
const PagedRow kPowerAnswer2 = answer({kRedFairy, kCircleTitle}, {kScoff, kPowerGiven.c_str()}, give<kPowerGift2>);
const PagedRow kRichesAnswer2 = answer({kRedFairy, kCircleTitle}, {kScoff, kRichesGiven.c_str()}, give<kRichesGift2>);
const ChoiceRow kPower2{{"I Seek#Power", "font_msg_3", kLime}, "o_fairy2_talk2", click};
const ChoiceRow kRiches2{{"I Want#Riches", "font_msg_3", kLime}, "o_fairy2_talk4", click};

const std::string kSaviourGone = with_gain(kGone, "+30 Luxury#+15 Learning Points");
const std::string kKnownGone = with_gain(kGone, "+10 Luxury#+5 Learning Points");
const PagedRow kBest = opening(
    kWelcomeTitles,
    {kGreeting, "Wait... I know this one! My sisters told us about this kind hero.",
     "The sisters of the Shimal forest sang of him: he saved the wolves from the shadow curse!",
     "Then today is a day to dance!", kSaviourGone.c_str()},
    give<kSaviourGift>);
const PagedRow kKnown = opening(
    kWelcomeTitles,
    {kGreeting, "I know this one! The sisters of the north sang of him.",
     "He brought them a Green Crystal, as he brings us one now.", "Thank you, tall one! A day of joy for us all!",
     kKnownGone.c_str()},
    give<kKnownGift>);
const PagedRow kKiller = opening(
    kBlameTitles,
    {kGreeting, "Stop! I know this one. He promised to save the great wolf... and then he killed him!",
     "The killer of Virn! The sisters sang of him, and not kindly.", "Leave this place, murderer!", kFell},
    give<kKillerBeast>);
const PagedRow kLiar = opening(
    kBlameTitles,
    {kGreeting, "Stop! I know this one. He promised to help the wolves, and left them under the curse!",
     "The liar of false promises! The sisters sang of him, and not kindly.", "Leave this place, liar!", kFell},
    give<kLiarBeast>);

struct TalkEntry {
  const char* object;
  const PagedRow* row;
};
const TalkEntry kTalks[] = {
    {"o_fairy_talk1", &kFirstTalk},       {"o_fairy_talk2", &kPowerAnswer},      {"o_fairy_talk3", &kWolvesAnswer},
    {"o_fairy_talk4", &kRichesAnswer},    {"o_fairy2_talk1", &kSecondChoiceTalk}, {"o_fairy2_talk2", &kPowerAnswer2},
    {"o_fairy2_talk4", &kRichesAnswer2},  {"o_fairy2_talk_best", &kBest},        {"o_fairy2_talk5", &kKnown},
    {"o_fairy2_talk_fb1", &kKiller},      {"o_fairy_2_talk_fb2", &kLiar},
};
struct ChoiceEntry {
  const char* object;
  const ChoiceRow* row;
};
const ChoiceEntry kChoices[] = {{"o_fairy_power", &kPower},   {"o_fairy_wolf", &kWolves}, {"o_fairy_rich", &kRiches},
                                {"o_fairy_power2", &kPower2}, {"o_fairy_rich2", &kRiches2}};

}  // namespace

void register_fairy_circles(eng::Registry& reg) {
  for (const CircleRow* c : {&kFirst, &kSecond}) {
    register_trigger(reg, c->circle);
    reg.object<CircleWindow>(c->circle.window).depth(-1000).row(c);
    reg.object<UseCrystal>(c->use).sprite("spr_empty_button").depth(-1100).row(c);
    register_back(reg, c->back, kCircleBack);
  }
  for (const TalkEntry& t : kTalks) register_paged_talk(reg, t.object, *t.row);
  for (const ChoiceEntry& c : kChoices) register_choice(reg, c.object, *c.row);
}

}  // namespace game
