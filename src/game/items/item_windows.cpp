#include "game/items/item_windows.hpp"

#include <span>
#include <string>
#include <vector>

#include "game/core/armed_button.hpp"
#include "game/core/game_state.hpp"
#include "game/core/quest_table.hpp"
#include "game/core/room_card.hpp"
#include "game/core/tap_arming.hpp"
#include "game/core/ui.hpp"
#include "game/core/whole_numbers.hpp"
#include "game/items/card_groups.hpp"
#include "game/items/item_card.hpp"
#include "game/items/item_catalogue.hpp"
#include "game/items/item_notices.hpp"
#include "game/items/item_places.hpp"
#include "game/items/slot_family.hpp"

namespace game {
namespace {

// The array an action works on.
enum class Array { Inventory, Equipment, Belt };

std::span<double> array_of(GameState& g, Array a) {
  switch (a) {
    case Array::Inventory: return g.inv_slot;
    case Array::Equipment: return g.eq_slot;
    case Array::Belt: return g.belt_slot;
  }
  return {};
}

SlotFamily family_of(Array a) {
  switch (a) {
    case Array::Inventory: return SlotFamily::Inventory;
    case Array::Equipment: return SlotFamily::Equipment;
    case Array::Belt: return SlotFamily::Belt;
  }
  return SlotFamily::Inventory;
}

// The place `a` of an array, or nullptr outside it.
double* place_of(GameState& g, Array arr, double a) {
  const std::span<double> places = array_of(g, arr);
  int i = 0;
  if (!whole_in(a, 0, static_cast<int>(places.size()) - 1, &i)) return nullptr;
  return &places[static_cast<size_t>(i)];
}

// Every card with its buttons; a notice or a closing button removes them.
void close_card(eng::Runtime& rt, const char* group) {
  rt.activate_object(group);
  rt.destroy_all(group);
}

// --- the cards ---------------------------------------------------------------------------------

// A button a card makes, at its screen place, for the codes below `below`.
struct ButtonPlace {
  const char* button;
  double x, y;
  double below = 1000;
};

struct CardRow {
  const char* group;  // of the card and its buttons
  std::vector<ButtonPlace> buttons;
  bool shows_luxury = false;  // the trade room's handler sleeps under its card
};
const CardRow kInvItem{kInvWindowGroup, {{"o_eq_inv_butt", 90, 250}, {"o_rec_inv_butt", 270, 250}, {"o_back_inv_butt", 180, 315}}};
const CardRow kInvCons{kInvWindowGroup, {{"o_eq_cons_butt", 90, 250, 200},
                        {"o_rec_cons_butt_inv", 270, 250, 200},
                        {"o_use_cons_butt_inv", 180, 160, 150},
                        {"o_back_inv_butt", 180, 315}}};
const CardRow kEqItem{kEqWindowGroup, {{"o_uneq_eq_butt", 90, 250}, {"o_rec_eq_butt", 270, 250}, {"o_back_eq_butt", 180, 315}}};
const CardRow kEqCons{kEqWindowGroup, {{"o_uneq_cons_butt", 90, 250},
                       {"o_rec_cons_butt_eq", 270, 250},
                       {"o_use_cons_butt_eq", 180, 160, 150},
                       {"o_back_eq_butt", 180, 315}}};
const CardRow kLootCard{kLootCardGroup, {{"o_loot_inv_butt", 180, 250}, {"o_back_loot_butt", 180, 315}}};
const CardRow kTradeCard{kTradeCardGroup, {{"o_trade_butt", 90, 250}, {"o_trade_back", 270, 250}}, true};

// The hero's attributes stay drawn beside every card and question.
constexpr const char* kBesideCards[] = {"o_eq_stats_draw"};

class ItemCard : public RoomCard {
 public:
  double item = 0, a = 0, value = 0;
  void fields(eng::FieldVisitor& v) override {
    v.field("item", item);
    v.field("a", a);
    v.field("value", value);
    RoomCard::fields(v);
  }

 protected:
  std::span<const char* const> keep_awake() const override { return kBesideCards; }
  void make_buttons(eng::Runtime& rt) override;
  void paint(eng::Runtime& rt) override {
    scr_invdraws_1(rt, item);
    if (row().shows_luxury)
      draw_centred(rt, "font_msg_2", 285, 600, "Luxury : " + whole_text(G(rt).luxury), kYellow);
  }

 private:
  const CardRow& row() const { return type().row_as<CardRow>(); }
};

// --- the buttons -------------------------------------------------------------------------------

enum class Act { Move, Recycle, Use, Back, Take, Buy };
enum class Face { Red, Use, Price };

// An equip or an unequip: the item goes from place `a` of one array to the
// first free place of another, searched for on the tap.
struct MoveRow {
  Array from, to;
  // A worn piece's bonuses, added as it is put on and taken off with it.
  enum class Bonuses { None, Add, Subtract } bonuses;
  bool full_notice;  // the inventory's full notice on a tap while it is full
};
constexpr MoveRow kPutOn{Array::Inventory, Array::Equipment, MoveRow::Bonuses::Add, false};
constexpr MoveRow kTakeOff{Array::Equipment, Array::Inventory, MoveRow::Bonuses::Subtract, true};
constexpr MoveRow kOntoBelt{Array::Inventory, Array::Belt, MoveRow::Bonuses::None, false};
constexpr MoveRow kOffBelt{Array::Belt, Array::Inventory, MoveRow::Bonuses::None, false};

struct ButtonRow {
  Act act;
  const char* caption;
  Face face;
  const char* card;  // the group of its card, closed with it
  Array array = Array::Inventory;  // Recycle and USE: the array of the item
  const char* question = nullptr;  // Recycle: the question it asks
  const MoveRow* move = nullptr;   // Move: where the item goes
};
// An Equip or Unequip button.
constexpr ButtonRow moving(const char* caption, const char* card, const MoveRow& move) {
  return {.act = Act::Move, .caption = caption, .face = Face::Red, .card = card, .move = &move};
}

const ButtonRow kEquipWorn = moving("Equip", kInvWindowGroup, kPutOn);
const ButtonRow kRecycleInv{Act::Recycle, "Recycle", Face::Red, kInvWindowGroup, Array::Inventory, "o_rec_quest"};
const ButtonRow kBackInv{Act::Back, "Back", Face::Red, kInvWindowGroup};
const ButtonRow kEquipBelt = moving("Equip", kInvWindowGroup, kOntoBelt);
const ButtonRow kRecycleConsInv{Act::Recycle, "Recycle", Face::Red, kInvWindowGroup, Array::Inventory, "o_rec_quest_3"};
const ButtonRow kUseInv{Act::Use, "USE", Face::Use, kInvWindowGroup, Array::Inventory};
const ButtonRow kUnequipWorn = moving("Unequip", kEqWindowGroup, kTakeOff);
const ButtonRow kRecycleWorn{Act::Recycle, "Recycle", Face::Red, kEqWindowGroup, Array::Equipment, "o_rec_quest_2"};
const ButtonRow kBackEq{Act::Back, "Back", Face::Red, kEqWindowGroup};
const ButtonRow kUnequipBelt = moving("Unequip", kEqWindowGroup, kOffBelt);
const ButtonRow kRecycleBelt{Act::Recycle, "Recycle", Face::Red, kEqWindowGroup, Array::Belt, "o_rec_quest_4"};
const ButtonRow kUseBelt{Act::Use, "USE", Face::Use, kEqWindowGroup, Array::Belt};
const ButtonRow kTake{Act::Take, "Take", Face::Red, kLootCardGroup};
const ButtonRow kBackLoot{Act::Back, "Back", Face::Red, kLootCardGroup};
const ButtonRow kBuy{Act::Buy, "Buy", Face::Price, kTradeCardGroup};
const ButtonRow kBackTrade{Act::Back, "Back", Face::Red, kTradeCardGroup};

// Where the acts that move an item put it.
bool moves_in(const ButtonRow& r) { return r.act == Act::Move || r.act == Act::Take || r.act == Act::Buy; }
Array destination(const ButtonRow& r) { return r.act == Act::Move ? r.move->to : Array::Inventory; }

class ItemButton : public Button {
 public:
  double item = 0, a = 0, value = 0;
  double help = -1;  // the free place its search found
  double full = 0;   // inventory places holding an item, for the full notice
  void fields(eng::FieldVisitor& v) override {
    v.field("item", item);
    v.field("a", a);
    v.field("value", value);
    v.field("help", help);
    v.field("full", full);
  }

  void on_release(eng::Runtime& rt) override {
    GameState& g = G(rt);
    switch (row().act) {
      case Act::Move:
        settle_if_free(rt, g);
        if (row().move->full_notice) report_full(rt);
        return;
      case Act::Take:
        settle_if_free(rt, g);
        report_full(rt);
        return;
      case Act::Buy:
        rt.play_sound("snd_click_2");
        settle_if_free(rt, g);
        report_full(rt);
        return;
      case Act::Use:
        rt.activate_all();
        set_alarm(0, 1);
        return;
      case Act::Recycle:
        rt.play_sound("snd_click_2");
        rt.create(row().question, x, y, [&](eng::Instance& q) { hand_over(q); });
        return;
      case Act::Back:
        rt.play_sound("snd_click_2");
        rt.activate_all();
        close_card(rt, row().card);
        return;
    }
  }

  // One frame after the tap.
  void on_alarm(eng::Runtime& rt, int) override {
    GameState& g = G(rt);
    const ButtonRow& r = row();
    double* free = nullptr;  // the place its search found
    if (moves_in(r) && !(free = place_of(g, destination(r), help))) {
      done(rt, {});  // a place no search gives (a damaged save): nothing moves
      return;
    }
    switch (r.act) {
      case Act::Move: {
        const MoveRow& m = *r.move;
        rt.play_sound("snd_click_2");
        *free = item;
        clear(g, m.from);
        if (m.bonuses == MoveRow::Bonuses::Add) scr_eq_item_stats(g, item);
        if (m.bonuses == MoveRow::Bonuses::Subtract) scr_uneq_item_stats(g, item);
        // The worn side's slots are shown again first, then the inventory's.
        done(rt, {family_of(m.from == Array::Inventory ? m.to : m.from), SlotFamily::Inventory});
        return;
      }
      case Act::Use:
        heal(g, potion_heal(rt.rng(), item));
        rt.play_sound("snd_pot_use");
        clear(g, row().array);
        done(rt, {family_of(row().array)});
        return;
      case Act::Take:
        rt.play_sound("snd_click_2");
        *free = item;
        if (item == item::kVelvetMushroom) {
          // Taken before or after the alchemist asked for it.
          quest::set(g, quest::restoring_past::kBringingPayment);
          quest::announce(g, quest::mushroom::kFound);
        }
        rt.destroy_all("o_loot_slot_item");
        done(rt, {SlotFamily::Inventory});
        g.loot_item_helper = 1;
        return;
      case Act::Buy:
        // Paid only now: the luxury is checked when the purchase settles.
        if (g.luxury >= value) {
          *free = item;
          g.luxury -= value;
          close_card(rt, row().card);
        } else {
          make_notice(rt, "o_not_lux_msg", x, y);
        }
        refresh_slots(rt, SlotFamily::Inventory);
        rt.destroy(*this);
        return;
      case Act::Recycle:
      case Act::Back: return;
    }
  }

 protected:
  std::string caption(eng::Runtime&) const override {
    if (row().face == Face::Price) return "Buy#( " + whole_text(value) + " luxury )";
    return row().caption;
  }
  eng::Colour caption_colour() const override {
    switch (row().face) {
      case Face::Red: return kRed;
      case Face::Use: return kGreen;
      case Face::Price: return kYellow;
    }
    return kRed;
  }
  std::string_view caption_font() const override { return row().face == Face::Price ? "font_msg_3" : "font_msg_2"; }

 private:
  const ButtonRow& row() const { return type().row_as<ButtonRow>(); }

  // Wakes the room and settles next frame when the array the item goes to
  // has a free place.
  void settle_if_free(eng::Runtime& rt, GameState& g) {
    const int i = free_place(array_of(g, destination(row())));
    if (i < 0) return;
    help = i;
    rt.activate_all();
    set_alarm(0, 1);
  }
  void report_full(eng::Runtime& rt) {
    full = filled_places(G(rt).inv_slot);
    if (full == static_cast<double>(G(rt).inv_slot.size())) make_notice(rt, "o_inv_full_msg", x, y);
  }
  void clear(GameState& g, Array arr) {
    if (double* p = place_of(g, arr, a)) *p = 0;
  }
  // Closes the card with its buttons and shows the arrays as they are now.
  void done(eng::Runtime& rt, std::initializer_list<SlotFamily> changed) {
    close_card(rt, row().card);
    for (SlotFamily f : changed) refresh_slots(rt, f);
  }
  void hand_over(eng::Instance& question);
};

void ItemCard::make_buttons(eng::Runtime& rt) {
  for (const ButtonPlace& p : row().buttons) {
    if (item >= p.below) continue;
    rt.create_as<ItemButton>(p.button, p.x, p.y, [&](ItemButton& b) {
      b.item = item;
      b.a = a;
      b.value = value;
    });
  }
}

// --- the recycle questions ---------------------------------------------------------------------

struct QuestionRow {
  const char* question;
  const char* yes;
  const char* no;
  double no_arms_after;  // frames
  Array array;           // where the item lies
  const char* card;      // the window that asked, frozen under the question
};

const QuestionRow kRecQuest{"o_rec_quest", "o_rec_yes", "o_rec_no", 1, Array::Inventory, kInvWindowGroup};
const QuestionRow kRecQuest2{"o_rec_quest_2", "o_rec_yes_2", "o_rec_no_2", 5, Array::Equipment, kEqWindowGroup};
const QuestionRow kRecQuest3{"o_rec_quest_3", "o_rec_yes_3", "o_rec_no_3", 5, Array::Inventory, kInvWindowGroup};
const QuestionRow kRecQuest4{"o_rec_quest_4", "o_rec_yes_4", "o_rec_no_4", 1, Array::Belt, kEqWindowGroup};

// What recycling pays, over the card that asked, two frames after the tap.
class RecycleQuestion : public RoomCard {
 public:
  double item = 0, a = 0, lux = 0;
  std::string name;
  void fields(eng::FieldVisitor& v) override {
    v.field("item", item);
    v.field("a", a);
    v.field("lux", lux);
    v.field("name", name);
    RoomCard::fields(v);
  }

 protected:
  double show_after() const override { return 2; }
  std::span<const char* const> keep_awake() const override { return kBesideCards; }
  void make_buttons(eng::Runtime& rt) override {
    // What recycling the item pays, and the name the question gives it.
    if (const ItemRow* r = find_item(item); r && r->recycle > 0) {
      lux = r->recycle;
      name = recycle_name(*r);
    }
    const QuestionRow& q = row();
    rt.create(q.yes, 90, 250, [&](eng::Instance& in) { hand_over(in); });
    rt.create(q.no, 270, 250);
  }
  void paint(eng::Runtime& rt) override { scr_recycle_draws(rt, name, lux); }

 private:
  const QuestionRow& row() const { return type().row_as<QuestionRow>(); }
  void hand_over(eng::Instance& yes);
};

// Its face is "Recycle"; taps count from the frame after it is made.
class RecycleYes : public ArmedButton<Button> {
 public:
  double item = 0, a = 0, lux = 0;
  void fields(eng::FieldVisitor& v) override {
    v.field("item", item);
    v.field("a", a);
    v.field("lux", lux);
    ArmedButton::fields(v);
  }

 protected:
  void tapped(eng::Runtime& rt) override { rt.play_sound("snd_click_2"); }
  void settle(eng::Runtime& rt) override {
    GameState& g = G(rt);
    const QuestionRow& q = row();
    if (double* p = place_of(g, q.array, a)) *p = 0;
    g.luxury += lux;
    if (q.array == Array::Equipment) scr_uneq_item_stats(g, item);
    rt.destroy_all(q.question);
    rt.destroy_all(q.no);
    close_card(rt, q.card);
    refresh_slots(rt, family_of(q.array));
    rt.destroy(*this);
  }
  std::string caption(eng::Runtime&) const override { return "Recycle"; }

 private:
  const QuestionRow& row() const { return type().row_as<QuestionRow>(); }
};

// "Back": the window that asked is there again as it was.
class RecycleNo : public Button {
 public:
  TapArming arming;
  void fields(eng::FieldVisitor& v) override { arming.field(v); }

  void on_create(eng::Runtime&) override { arming.start(*this, row().no_arms_after); }
  void on_alarm(eng::Runtime&, int index) override { arming.ends(index); }
  void on_release(eng::Runtime& rt) override {
    if (!arming.armed()) return;
    const QuestionRow& q = row();
    rt.play_sound("snd_click_2");
    rt.activate_object(q.card);
    rt.destroy_all(q.question);
    rt.destroy_all(q.yes);
    rt.destroy(*this);
  }

 protected:
  std::string caption(eng::Runtime&) const override { return "Back"; }

 private:
  const QuestionRow& row() const { return type().row_as<QuestionRow>(); }
};

void ItemButton::hand_over(eng::Instance& question) {
  if (auto* q = dynamic_cast<RecycleQuestion*>(&question)) {
    q->item = item;
    q->a = a;
  }
}

void RecycleQuestion::hand_over(eng::Instance& yes) {
  if (auto* y = dynamic_cast<RecycleYes*>(&yes)) {
    y->item = item;
    y->a = a;
    y->lux = lux;
  }
}

}  // namespace

void open_item_window(eng::Runtime& rt, const char* window, double x, double y, double item, double a,
                      double value) {
  rt.create_as<ItemCard>(window, x, y, [&](ItemCard& c) {
    c.item = item;
    c.a = a;
    c.value = value;
  });
}

void register_item_windows(eng::Registry& reg) {
  for (const char* g : {kInvWindowGroup, kEqWindowGroup, kLootCardGroup, kTradeCardGroup}) reg.group(g);
  const std::pair<const char*, const CardRow*> cards[] = {
      {"o_inv_item_draw", &kInvItem}, {"o_inv_cons_draw", &kInvCons},   {"o_eq_item_draw", &kEqItem},
      {"o_eq_cons_draw", &kEqCons},   {"o_loot_item_draw", &kLootCard}, {"o_trade_item_draw", &kTradeCard}};
  for (auto [name, row] : cards) reg.object<ItemCard>(name).parent(row->group).depth(-1000).row(row);

  const std::pair<const char*, const ButtonRow*> buttons[] = {
      {"o_eq_inv_butt", &kEquipWorn},        {"o_rec_inv_butt", &kRecycleInv},   {"o_back_inv_butt", &kBackInv},
      {"o_eq_cons_butt", &kEquipBelt},       {"o_rec_cons_butt_inv", &kRecycleConsInv},
      {"o_use_cons_butt_inv", &kUseInv},     {"o_uneq_eq_butt", &kUnequipWorn},  {"o_rec_eq_butt", &kRecycleWorn},
      {"o_back_eq_butt", &kBackEq},          {"o_uneq_cons_butt", &kUnequipBelt},
      {"o_rec_cons_butt_eq", &kRecycleBelt}, {"o_use_cons_butt_eq", &kUseBelt},  {"o_loot_inv_butt", &kTake},
      {"o_back_loot_butt", &kBackLoot},      {"o_trade_butt", &kBuy},            {"o_trade_back", &kBackTrade}};
  for (auto [name, row] : buttons)
    reg.object<ItemButton>(name)
        .parent(row->card)
        .sprite(row->face == Face::Use ? "spr_emp_butt_2" : "spr_empty_button")
        .depth(-1100)
        .row(row);

  for (const QuestionRow* q : {&kRecQuest, &kRecQuest2, &kRecQuest3, &kRecQuest4}) {
    reg.object<RecycleQuestion>(q->question).depth(-1200).row(q);
    reg.object<RecycleYes>(q->yes).sprite("spr_empty_button").depth(-1300).row(q);
    reg.object<RecycleNo>(q->no).sprite("spr_empty_button").depth(-1300).row(q);
  }
}

}  // namespace game
