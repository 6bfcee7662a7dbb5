// Map triggers and the four window kinds, on objects of the test's own: the
// looks, the icon, taking the pulse, the stopped world, arming, buttons that
// change the page, a question over a talk, pages and choices. And for every
// object of the game that takes taps on itself, the box they land in.
#include <gtest/gtest.h>

#include <set>

#include "game/core/map_windows.hpp"
#include "game/world/windows.hpp"
#include "map_sandbox.hpp"

namespace {

using namespace game;
using testing_support::MapSandbox;

// --- the fixtures ------------------------------------------------------------------

// What the fixtures' taps and effects did, counted apart from the game's
// state; cleared for every test.
struct Done {
  int page = 0;      // the talk's page, turned by Act
  int again = 0;     // taps on the button Act leaves behind
  int yes = 0;       // questions answered yes
  int pages = 0;     // the paged talk's effect
  int followed = 0;  // the follow-up's effect
  int ended = 0;     // the ending choice's effect
};
Done done;

bool page_zero(const GameState&) { return done.page == 0; }
bool page_one(const GameState&) { return done.page == 1; }

const TriggerRow kPerson{"t_person", kTalker, "t_talk", "spr_npc_1", true};
const TriggerRow kDoorway{"t_door", kDoor, "t_talk"};
const TriggerRow kBodyOnFloor{"t_body", kBody, "t_talk"};
const TriggerRow kNearTwo{"t_near2", kCrystals, "t_talk"};
const TriggerRow kAltarStone{"t_altar", kAltar, "t_talk", nullptr, true};

const TalkRow kTalk{"Fixture Talk",
                    {{page_zero, "Page zero"}, {page_one, "Page one"}},
                    {{nullptr, "t_act", 416}, {nullptr, "t_ask", 496}, {nullptr, "t_back", 576}}};

// Turns the page and leaves a button of another kind in its own place.
class Act : public WindowButton {
 public:
  void on_release(eng::Runtime& rt) override {
    done.page = 1;
    if (MapWindow* w = owner(rt)) w->adopt(rt, rt.create("t_act2", x, y));
    rt.destroy(*this);
  }

 protected:
  std::string caption(eng::Runtime&) const override { return "Act"; }
};
class Again : public WindowButton {
 public:
  void on_release(eng::Runtime&) override { done.again += 1; }

 protected:
  std::string caption(eng::Runtime&) const override { return "Again"; }
};
class Ask : public WindowButton {
 public:
  void on_release(eng::Runtime& rt) override { open_confirm(rt, "t_question", *this); }

 protected:
  std::string caption(eng::Runtime&) const override { return "Ask"; }
};

// Opens a message on its release.
class Tell : public WindowButton {
 public:
  void on_release(eng::Runtime& rt) override { rt.create("o_npc_v4_talk", x, y); }
};

const ConfirmRow kQuestion{"Go there?", "t_yes", "t_no"};
class Yes : public ConfirmButton {
 public:
  void on_release(eng::Runtime& rt) override {
    if (count_down(3)) rt.activate_all();
  }
  void on_alarm(eng::Runtime& rt, int) override {
    done.yes += 1;
    close_dialogue(rt);
    rt.destroy(*this);
  }
};
class No : public ConfirmButton {
 public:
  void on_release(eng::Runtime& rt) override {
    close_dialogue(rt);
    rt.destroy(*this);
  }
};

void count_effect(eng::Runtime&, double, double) { done.pages += 1; }
void follow_effect(eng::Runtime&, double, double) { done.followed += 1; }
void end_effect(eng::Runtime&, double, double) { done.ended = 1; }

const PagedRow kPages{.title = "Fixture Pages", .pages = {"One", "Two", "Three"}, .effect = count_effect};
const PagedRow kChoosing{.title = "Fixture Choice",
                         .pages = {"Ask one", "Ask two"},
                         .choices = {{nullptr, "t_choice", 416}, {nullptr, "t_choice_end", 576}}};
const PagedRow kFollowUp{.title = "Fixture Follow", .pages = {"After"}, .follow_up = true, .effect = follow_effect};
const ChoiceRow kChoice{{"Go on"}, "t_follow"};
const ChoiceRow kChoiceEnd{{"Stop"}, nullptr, end_effect};

void fixtures(eng::Registry& reg) {
  for (const TriggerRow* r : {&kPerson, &kDoorway, &kBodyOnFloor, &kNearTwo, &kAltarStone}) register_trigger(reg, *r);
  register_talk_window(reg, "t_talk", kTalk);
  reg.object<Act>("t_act").sprite("spr_empty_button").depth(-1100);
  reg.object<Again>("t_act2").sprite("spr_empty_button").depth(-1100);
  reg.object<Tell>("t_tell").sprite("spr_empty_button").depth(-1100);
  reg.object<Ask>("t_ask").sprite("spr_empty_button").depth(-1100);
  register_back(reg, "t_back", kPlainBack);
  reg.object<ConfirmBox>("t_question").depth(-1000).row(&kQuestion);
  reg.object<Yes>("t_yes").sprite("spr_butt_yes").depth(-1100);
  reg.object<No>("t_no").sprite("spr_butt_no").depth(-1100);
  register_paged_talk(reg, "t_pages", kPages);
  register_paged_talk(reg, "t_choosing", kChoosing);
  register_paged_talk(reg, "t_follow", kFollowUp);
  register_choice(reg, "t_choice", kChoice);
  register_choice(reg, "t_choice_end", kChoiceEnd);
}

class Triggers : public MapSandbox {
 protected:
  void SetUp() override {
    done = {};
    fixtures_ = fixtures;
    MapSandbox::SetUp();
  }
  // Opens the fixture talk from a person beside the hero.
  void open_talk() {
    put("t_person", 5, 5);
    stand(5, 6);
    centre_tap();
    ASSERT_TRUE(rt().exists("t_talk"));
    run("wait 1");
  }
};

// --- the looks -------------------------------------------------------------------------

TEST_F(Triggers, EachLookFindsTheHeroOnItsOwnTilesOnly) {
  struct Case {
    const char* trigger;
    const char* icon;
    std::vector<std::pair<int, int>> in_reach;  // offsets of the hero's tile
  } cases[] = {
      // Its own tile too, where the hero never stands: people block.
      {"t_person", "spr_talk_icon", {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}},
      {"t_door", "spr_door_icon", {{0, 0}, {0, 1}}},
      {"t_body", "spr_qmark_icon", {{0, 0}}},
      {"t_near2", "spr_qmark_icon", {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}},
      {"t_altar", "spr_qmark_icon", {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trigger);
    sandbox();
    put(c.trigger, 6, 6);
    for (int dr = -2; dr <= 2; ++dr)
      for (int dc = -2; dc <= 2; ++dc) {
        SCOPED_TRACE(testing::Message() << "hero at offset (" << dc << ", " << dr << ")");
        const bool want = std::find(c.in_reach.begin(), c.in_reach.end(), std::make_pair(dc, dr)) != c.in_reach.end();
        stand(6 + dc, 6 + dr);
        EXPECT_EQ(field(c.trigger, "look"), want ? 1 : 0);
        EXPECT_EQ(drawn_sprite(c.icon), want);
        centre_tap();
        EXPECT_EQ(rt().exists("t_talk"), want);
        if (want) run("tapobj t_back\nwait 1");
        else run("wait 10");
      }
  }
}

TEST_F(Triggers, PeopleBlockThePadAndDrawThemselvesBodiesDoNot) {
  sandbox();
  put("t_person", 6, 5);
  put("t_body", 6, 7);
  stand(5, 5);
  EXPECT_TRUE(drawn_sprite("spr_npc_1"));
  run("tapobj o_butt_right\nwait 1");
  EXPECT_EQ(player()->x, 5 * 32 + 16);
  stand(5, 7);
  run("tapobj o_butt_right\nwait 1");
  EXPECT_EQ(player()->x, 6 * 32 + 16);
  EXPECT_TRUE(drawn_sprite("spr_qmark_icon"));
}

TEST_F(Triggers, TwoInReachShowTwoIconsAndOneTapOpensOneWindow) {
  sandbox();
  put("t_person", 4, 5);
  put("t_person", 6, 5);
  stand(5, 5);
  EXPECT_EQ(times_drawn("spr_talk_icon"), 2);
  centre_tap();
  EXPECT_EQ(count_all("t_talk"), 1u);
  EXPECT_EQ(g().cyrcle_checking, 0);
}

TEST_F(Triggers, AStepBesideATriggerWithinTheTapsTenFramesOpensIt) {
  sandbox();
  put("t_person", 5, 5);
  stand(5, 8);
  centre_tap();
  EXPECT_FALSE(rt().exists("t_talk"));
  run("wait 3\ntapobj o_butt_up");  // (5, 7): still nothing beside him
  EXPECT_FALSE(rt().exists("t_talk"));
  run("tapobj o_butt_up");  // (5, 6), beside the person, 7 frames after the tap
  EXPECT_TRUE(rt().exists("t_talk"));
  // Once the ten frames are over a step opens nothing.
  run("tapobj t_back\nwait 1");
  stand(5, 8);
  centre_tap();
  run("wait 10\ntapobj o_butt_up\ntapobj o_butt_up");
  EXPECT_FALSE(rt().exists("t_talk"));
}

// --- the windows -------------------------------------------------------------------------

TEST_F(Triggers, AMessageStopsTheWorldIgnoresItsFirstFrameAndATapClosesItMovingNothing) {
  sandbox();
  put("o_npc_guard4", 5, 5);
  put("o_fskull", 5, 9);  // a shooter, the hero in its range
  stand(5, 6);
  ASSERT_TRUE(run_until([&] { return rt().exists("o_fire_bolt"); }, 5));
  run("wait 1");
  centre_tap();
  ASSERT_TRUE(rt().exists("o_npc_guard4_talk"));
  const eng::Instance* bolt = any("o_fire_bolt");
  ASSERT_NE(bolt, nullptr);
  const double bolt_y = bolt->y;
  run("wait 1");
  EXPECT_TRUE(drawn_text("Shimalian Guard"));
  EXPECT_TRUE(drawn_text("TAP TO CLOSE"));
  EXPECT_FALSE(drawn_sprite("spr_hp_icon"));     // the HUD stopped and not drawn
  EXPECT_FALSE(drawn_sprite("spr_talk_icon"));   // the trigger too
  EXPECT_TRUE(drawn_sprite("spr_mainframe_adv"));  // drawn by the window
  run("wait 20");
  EXPECT_EQ(any("o_fire_bolt")->y, bolt_y);
  // The closing tap lands on the pad's left arrow: it closes the message and
  // moves nothing.
  run("tap 88 496\nwait 1");
  EXPECT_FALSE(rt().exists("o_npc_guard4_talk"));
  EXPECT_EQ(player()->x, 5 * 32 + 16);
  EXPECT_TRUE(player()->active());
  run("wait 1");
  EXPECT_NE(any("o_fire_bolt")->y, bolt_y);  // on its way again
  EXPECT_TRUE(drawn_sprite("spr_hp_icon"));
}

TEST_F(Triggers, AMessageMadeByATapIsNotClosedByThatTap) {
  sandbox();
  stand(5, 5);
  // A button opens the message in the pointer phase of its tap.
  rt().create("t_tell", rt().view(0).x + 180, rt().view(0).y + 416);
  run("tapobj t_tell");
  ASSERT_TRUE(rt().exists("o_npc_v4_talk"));
  EXPECT_FALSE(player()->active());
  // Armed in the next frame: the first tap after it closes it.
  run("tap 180 150");
  EXPECT_FALSE(rt().exists("o_npc_v4_talk"));
  EXPECT_TRUE(player()->active());
}

TEST_F(Triggers, ATalkShowsThePageItsButtonsSetAndANewButtonInATappedOnesPlaceWaits) {
  sandbox();
  open_talk();
  EXPECT_TRUE(drawn_text("Fixture Talk"));
  EXPECT_TRUE(drawn_text("Page zero"));
  EXPECT_FALSE(drawn_text("TAP TO CLOSE"));
  EXPECT_TRUE(drawn_text("Act"));
  EXPECT_TRUE(drawn_text("Back"));
  // Taps beside its buttons do nothing: it has no tap to close.
  run("tap 180 150\nwait 1");
  ASSERT_TRUE(rt().exists("t_talk"));
  run("tapobj t_act\nwait 1");
  EXPECT_TRUE(drawn_text("Page one"));
  EXPECT_FALSE(drawn_text("Page zero"));
  ASSERT_TRUE(rt().exists("t_act2"));
  EXPECT_EQ(done.again, 0);  // the tap that made it
  run("tapobj t_act2\nwait 1");
  EXPECT_EQ(done.again, 1);
  // Back closes the window and every button it has, the one it took over too.
  audio().clear_log();
  run("tapobj t_back\nwait 1");
  EXPECT_TRUE(played("snd_door_closed"));
  EXPECT_EQ(count_all("t_talk") + count_all("t_act2") + count_all("t_ask") + count_all("t_back"), 0u);
  EXPECT_TRUE(player()->active());
}

TEST_F(Triggers, AQuestionsNoClosesTheTalkBehindItAndYesGoesThreeFramesLater) {
  sandbox();
  open_talk();
  run("tapobj t_ask\nwait 1");
  ASSERT_TRUE(rt().exists("t_question"));
  EXPECT_TRUE(drawn_text("Go there?"));
  EXPECT_FALSE(drawn_text("Page zero"));  // the talk behind is stopped, not drawn
  EXPECT_FALSE(drawn_text("Act"));
  EXPECT_FALSE(any("t_talk")->active());
  run("tapobj t_no\nwait 1");
  EXPECT_EQ(count_all("t_question") + count_all("t_yes") + count_all("t_talk") + count_all("t_act") +
                count_all("t_ask") + count_all("t_back"),
            0u);
  EXPECT_TRUE(player()->active());

  run("wait 10");
  centre_tap();
  run("wait 1\ntapobj t_ask\nwait 1\ntapobj t_yes");
  EXPECT_EQ(done.yes, 0);
  EXPECT_TRUE(player()->active());  // released at the tap
  run("tapobj t_yes\nwait 1");       // a second tap starts nothing more
  EXPECT_EQ(done.yes, 1);       // the third frame after the first tap
  EXPECT_EQ(count_all("t_question") + count_all("t_no") + count_all("t_talk") + count_all("t_back"), 0u);
  run("wait 5");
  EXPECT_EQ(done.yes, 1);
}

TEST_F(Triggers, PagesGoOnByTapsAndTheLastTapAppliesTheEffectOnce) {
  sandbox();
  stand(5, 5);
  rt().create("t_pages", 0, 0);
  run("wait 1");
  EXPECT_FALSE(player()->active());
  EXPECT_TRUE(drawn_text("Fixture Pages"));
  EXPECT_TRUE(drawn_text("One"));
  EXPECT_TRUE(drawn_text("TAP TO CONTINUE"));
  run("tap 180 150");
  EXPECT_TRUE(drawn_text("Two"));
  run("tap 180 150");
  EXPECT_TRUE(drawn_text("Three"));
  EXPECT_TRUE(drawn_text("TAP TO CONTINUE"));
  EXPECT_EQ(done.pages, 0);
  run("tap 180 150");
  EXPECT_FALSE(rt().exists("t_pages"));
  EXPECT_EQ(done.pages, 1);
  EXPECT_TRUE(player()->active());
  run("tap 180 150\ntap 180 150");
  EXPECT_EQ(done.pages, 1);
}

TEST_F(Triggers, AChoiceOnTheLastPageLeadsToTheNextPageOverTheStillStoppedWorld) {
  sandbox();
  stand(5, 5);
  rt().create("t_choosing", 0, 0);
  run("wait 1");
  EXPECT_FALSE(rt().exists("t_choice"));
  run("tap 180 150");
  EXPECT_TRUE(drawn_text("Ask two"));
  ASSERT_TRUE(rt().exists("t_choice"));
  EXPECT_TRUE(drawn_text("Go on"));
  run("tap 180 150\ntap 180 150");  // it waits for a choice
  EXPECT_TRUE(rt().exists("t_choosing"));
  run("tapobj t_choice\nwait 1");
  EXPECT_FALSE(rt().exists("t_choosing"));
  EXPECT_FALSE(rt().exists("t_choice_end"));
  ASSERT_TRUE(rt().exists("t_follow"));
  EXPECT_FALSE(player()->active());
  EXPECT_TRUE(drawn_text("After"));
  run("tap 180 150");
  EXPECT_FALSE(rt().exists("t_follow"));
  EXPECT_EQ(done.followed, 1);
  EXPECT_TRUE(player()->active());

  // The other choice ends the dialogue at once.
  rt().create("t_choosing", 0, 0);
  run("wait 1\ntap 180 150\ntapobj t_choice_end\nwait 1");
  EXPECT_EQ(count_all("t_choosing") + count_all("t_choice") + count_all("t_follow"), 0u);
  EXPECT_EQ(done.ended, 1);
  EXPECT_TRUE(player()->active());
}

TEST_F(Triggers, AnOpenTalkAndItsButtonsSurviveASaveAndLoad) {
  sandbox();
  open_talk();
  run("tapobj t_act\nwait 1");
  const std::string saved = rt().encode_snapshot();
  run("tapobj t_back\nwait 1");
  std::string err;
  ASSERT_TRUE(rt().decode_and_queue_snapshot(saved, &err)) << err;
  run("wait 2");
  ASSERT_TRUE(rt().exists("t_talk"));
  EXPECT_TRUE(drawn_text("Page one"));
  run("tapobj t_back\nwait 1");
  EXPECT_EQ(count_all("t_talk") + count_all("t_act2") + count_all("t_ask"), 0u);
  EXPECT_TRUE(player()->active());
}

// A press, a release on it or the pointer leaving it all go by its box, so
// each such object has one: a sprite or mask with a box, or one its type
// declares. Messages closed by a release anywhere need none, and the pad's
// two shared press behaviours are never made themselves.
class TapBoxes : public testing_support::GameTest {};

TEST_F(TapBoxes, EveryObjectThatTakesTapsOnItselfHasABox) {
  const eng::Registry& reg = rt().registry();
  const std::set<std::string> never_made = {"o_bbutton_trans", "o_trans_par_ui1"};
  for (const std::string& name : never_made) {
    EXPECT_NE(reg.find_type(name), nullptr) << name;
    for (const std::string& room : reg.room_order())
      for (const eng::PlacedInstance& p : reg.find_room(room)->placed) EXPECT_NE(p.object, name) << room;
  }
  int checked = 0;
  for (size_t i = 0; i < reg.type_count(); ++i) {
    const eng::ObjectType& t = reg.type_at(static_cast<int>(i));
    if (!(t.handlers & (eng::kOnPress | eng::kOnRelease | eng::kOnLeave)) || never_made.count(t.name)) continue;
    const auto made = t.make();
    if (const auto* m = dynamic_cast<const MapMessage*>(made.get()); m && !m->closes_on_itself()) continue;
    ++checked;
    bool boxed = !t.box.empty();
    const std::string& picture = t.mask_name.empty() ? t.sprite_name : t.mask_name;
    if (!boxed && !picture.empty()) {
      if (const int s = rt().assets().sprite(picture); s >= 0) {
        const eng::SpriteInfo& si = rt().assets().sprite_info(s);
        boxed = si.bbox_right >= si.bbox_left && si.bbox_bottom >= si.bbox_top;
      }
    }
    EXPECT_TRUE(boxed) << t.name << " takes taps but has no box for them";
  }
  EXPECT_GT(checked, 100);
}

}  // namespace
