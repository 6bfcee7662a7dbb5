/*
 * Builds the constant table of skills and answers questions about a skill's kind, texts, rank and
 * price from it. Two constexpr helpers fill the rows, one for passive and one for active skills,
 * so each row sets just the fields its kind uses. Lookups take a double, and whole_in turns it
 * into a checked index before the table or the game state is read. The game state is read here but
 * not changed: buying a rank and filling the bar happen elsewhere.
 */
#include "game/skills/skill_table.hpp"

#include "engine/numeric.hpp"
#include "game/core/colours.hpp"
#include "game/core/whole_numbers.hpp"

namespace game {
namespace {

// Five null lines for passive rows. effect_line turns a passive row away before it indexes the
// array, so none of these is handed out.
constexpr std::array<const char*, 5> kNoEffects{};

// The braces fill SkillRow by position, so moving a field in the struct means moving it here and
// in active() too. A passive row gets cooldown 0, no effect lines and no scaling line, and its
// top_rank_question stays nullptr by default.
constexpr SkillRow passive(int skill, const char* title, const char* icon, const char* description,
                           const char* gain_line, eng::Colour colour, AttributeGain gain, const char* question) {
  return {skill, SkillKind::Passive, title, icon, description, gain_line, colour, gain, 0, kNoEffects, question,
          nullptr};
}

// The gain is left at zero in an active row, so a purchase can add row->gain for either kind
// without asking which it is. The two trailing texts are optional: most rows need no special
// top-rank line, and the physical ones pass no scaling line.
constexpr SkillRow active(int skill, SkillKind kind, const char* title, const char* icon, const char* description,
                          double cooldown, std::array<const char*, 5> effects, const char* question,
                          const char* scaling = nullptr, const char* top_rank_question = nullptr) {
  return {skill, kind, title, icon, description, nullptr, 0, {}, cooldown, effects, question, scaling,
          top_rank_question};
}

constexpr SkillKind kPhys = SkillKind::Physical, kMagi = SkillKind::Magical;

}  // namespace

// The order of the rows matters: skill_row finds skill n at index n - 1, and the skill room works
// out a tile's column and row from the number. A row out of order would show one skill's texts
// under another's number. The numbers must also match the rank array in the game state, which is
// indexed the same way.
const std::array<SkillRow, kSkillCount> skill_table{{
    passive(1, "Might!", "spr_sk_might", "Hard training with the blade makes every blow you strike land harder.",
            "+1 Attack per Skill Level", kOrange, {.att = 1}, "Upgrade Might?"),
    passive(2, "Magic!", "spr_sk_mag", "Long study of the arcane arts gives every spell you cast more power.",
            "+1 Magic per Skill Level", kTeal, {.mag = 1}, "Upgrade Magic?"),
    passive(3, "Dexterity!", "spr_sk_dex", "Training in evasion teaches you to slip past the blows of your foes.",
            "+1 Defence per Skill Level", kSilver, {.def = 1}, "Upgrade Dexterity?"),
    passive(4, "Body Building!", "spr_sk_bb", "Hard body training lets you endure more wounds before you fall.",
            "+2 Hit Points per Skill Level", kRed, {.hp = 2}, "Upgrade Body Building?"),
    active(5, kPhys, "Hard Strike", "spr_sk_hs", "A strong strike that deals bonus damage to the enemy.", 10,
           {"+25% Damage", "+40% Damage", "+50% Damage", "+75% Damage", "+100% Damage"}, "Upgrade Hard Strike?"),
    active(6, kPhys, "Kick", "spr_kick",
           "A fast kick with very low damage that may interrupt the action of the enemy.", 15,
           {"10% damage / 50% Interrupt", "15% damage / 60% Interrupt", "20% damage / 70% Interrupt",
            "30% damage / 80% Interrupt", "40% damage / 90% Interrupt"},
           "Upgrade Kick?"),
    active(7, kPhys, "Shield Slam", "spr_sk_shslam",
           "A blow with the shield that strikes the enemy and blocks at the same time.", 12,
           {"- 50% Damage", "- 25% Damage", "Normal Damage", "+ 25% Damage", "+ 50% Damage"},
           "Upgrade Shield Slam?", nullptr, "+50% Damage"),
    active(8, kPhys, "Swift Strike", "spr_sk_cs",
           "A fast piercing attack with low damage that lowers the defence of the enemy for 10 seconds.", 15,
           {"30% Damage / - 1 E.Defence", "40% Damage / - 2 E.Defence", "50% Damage / - 3 E.Defence",
            "60% Damage / - 4 E.Defence", "80% Damage / - 5 E.Defence"},
           "Upgrade Swift Strike?"),
    active(9, kMagi, "Magic Strike", "spr_sk_ms", "A magical hit that adds bonus magic damage to your blow.", 6,
           {"+ 2 Magic Damage", "+ 4 Magic Damage", "+ 6 Magic Damage", "+ 8 Magic Damage", "+ 10 Magic Damage"},
           "Upgrade Magic Strike?", "100% of Magic as Bonus Damage"),
    active(10, kMagi, "Vampiric Strike", "spr_sk_regen",
           "A slow magical strike that drains the life of the enemy into your own.", 20,
           {"10% Lifesteal", "15% Lifesteal", "20% Lifesteal", "25% Lifesteal", "30% Lifesteal"},
           "Upgrade Vampiric Strike?", "40% of Attack and 60% of Magic as Damage"),
    active(11, kMagi, "Rock Skin", "spr_sk_ss",
           "A spell that turns your skin to stone and raises your Defence for a few seconds.", 12,
           {"+1 Defence for 5 Seconds", "+2 Defence for 5 Seconds", "+2 Defence for 8 Seconds",
            "+3 Defence for 8 Seconds", "+4 Defence for 10 Seconds"},
           "Upgrade Rock Skin?", "25% of Magic as Bonus Defence"),
    active(12, kMagi, "Hex", "spr_sk_hex",
           "A curse that lowers the Attack, Defence and Magic of the enemy for a few seconds.", 20,
           {"- 1 E.Attributes for 3 Seconds", "- 2 E.Attributes for 3 Seconds", "- 3 E.Attributes for 4 Seconds",
            "- 4 E.Attributes for 4 Seconds", "- 5 E.Attributes for 5 Seconds"},
           "Upgrade Hex?", "30% of Magic as Bonus Duration"),
}};

// Skill 1 gives index 0 and skill 12 index 11; 0 and 13 give nullptr. n is used only after
// whole_in has accepted the number, so the index stays inside the table. The pointer is into the
// constant table, so callers may keep it and must not free it.
const SkillRow* skill_row(double skill) {
  int n = 0;
  return whole_in(skill, 1, kSkillCount, &n) ? &skill_table[n - 1] : nullptr;
}

bool is_active(const SkillRow& row) { return row.kind != SkillKind::Passive; }

const SkillRow* active_skill_row(double skill) {
  const SkillRow* r = skill_row(skill);
  return r && is_active(*r) ? r : nullptr;
}

const char* frame_sprite(SkillKind kind) {
  switch (kind) {
    case SkillKind::Passive: return "spr_sk_f1";
    case SkillKind::Physical: return "spr_sk_f2";
    case SkillKind::Magical: return "spr_sk_f3";
  }
  // Reached only by a value outside the enum. The switch has no default, which lets a compiler
  // warn when a new kind is added without a case.
  return "spr_sk_f1";
}

eng::Colour kind_colour(SkillKind kind) {
  switch (kind) {
    case SkillKind::Passive: return kWhite;
    case SkillKind::Physical: return kOrange;
    case SkillKind::Magical: return kTeal;
  }
  return kWhite;
}

std::string cooldown_line(const SkillRow& row) { return "Cooldown : " + whole_text(row.cooldown) + " secs"; }

// Rank 0, a skill not yet bought, has no line, and the range check also keeps r - 1 from becoming
// -1. Rank 1 reads effects[0] and rank 5 effects[4]. The array's size and kTopActiveRank must
// therefore change together.
const char* effect_line(const SkillRow& row, double rank) {
  int r = 0;
  if (!is_active(row) || !whole_in(rank, 1, static_cast<int>(kTopActiveRank), &r)) return nullptr;
  return row.effects[r - 1];
}

// Shield Slam is the row that uses the special text: buying rank 5 shows "+50% Damage", while its
// window at rank 5 shows "+ 50% Damage" from effects[4]. Testing `line` first keeps passive skills
// and ranks outside 1 to 5 at nullptr.
const char* upgrade_line(const SkillRow& row, double rank_bought) {
  const char* line = effect_line(row, rank_bought);
  if (line && row.top_rank_question && eng::approx_eq(rank_bought, kTopActiveRank)) return row.top_rank_question;
  return line;
}

// Takes the rank held now, not the one being bought: the first rank costs 20 at rank 0 and the
// fifth 100 at rank 4, so an active skill costs 300 in all to bring to the top. For passive skills
// the price goes on climbing by 20 a rank.
double upgrade_cost(double rank) { return 20 + 20 * rank; }

bool can_rise(const SkillRow& row, double rank) { return !is_active(row) || eng::approx_lt(rank, kTopActiveRank); }

// The index comes from the row's own whole number rather than from the double passed in. An
// unknown skill reads as rank 0, the same as one not yet bought.
double skill_rank_of(const GameState& g, double skill) {
  const SkillRow* r = skill_row(skill);
  return r ? g.skill_rank[static_cast<size_t>(r->skill - 1)] : 0;
}

// Places count from 0, unlike skills, which count from 1. Skill 0 has no row, so the 0 returned
// for a place outside the bar leads the other lookups to answer "none" as well.
double bar_skill(const GameState& g, double place) {
  int p = 0;
  return whole_in(place, 0, kBarPlaces - 1, &p) ? g.skill_slot[static_cast<size_t>(p)] : 0;
}

double skill_cooldown(double skill) {
  const SkillRow* r = active_skill_row(skill);
  return r ? r->cooldown : 0;
}

const char* skill_icon(double skill) {
  const SkillRow* r = skill_row(skill);
  return r ? r->icon : nullptr;
}

}  // namespace game
