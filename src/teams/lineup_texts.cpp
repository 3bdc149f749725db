/*
 * Turns a side's lineups into the text lines of a list, and its unit ratings into short captions.
 * DisplayLineup picks the builder for the unit, and both formation builders share FormationLines,
 * which pairs the position wanted at a place with the player standing there. The list functions
 * only read the slots, while RedoToolTips first runs the autofill on the session and then formats
 * the ratings found there. Sides and formations count from 1, as do the arrays they index.
 */
#include "teams/lineup_texts.h"

#include <array>
#include <stdexcept>

#include "coach/autofill.h"
#include "common/fixed_text.h"
#include "common/session.h"

namespace huddle {
namespace {

// Entry 0 is a filler so that the line number 1..9 indexes the labels directly. Each label is five
// characters wide, which keeps the names in one column.
constexpr std::array<const char*, kSpecialRoles + 1> kSpecialLabels = {
    "", "  FG ", "  KO ", "   P ", "  PR ", " KR1 ", " KR2 ", " KR3 ", "  LS ", " HLD ",
};

// Runs before a side is used as an index, since the plain [] lookups below do no checking of their
// own.
void CheckSide(int side) {
  if (side < 1 || side > kTeamSlots) throw std::invalid_argument("lineup texts: side must be 1 or 2");
}

// Right-aligned in three characters; a longer text keeps its first three.
std::string RightInThree(const std::string& text) {
  // "LG" becomes " LG", while a text of three characters or more passes through the cut and never
  // reaches the subtraction, which would wrap around.
  if (text.size() >= 3) return text.substr(0, 3);
  return std::string(3 - text.size(), ' ') + text;
}

// An empty place holds 0, which gives an empty name here, so its line still appears with the label
// alone.
std::string ShortNameOf(const TeamSlots& slots, int side, int player) {
  if (player < 1 || player > kRosterPlayers) return "";
  return std::string(
      RTrim(slots.SlotPlayers[static_cast<size_t>(side)][static_cast<size_t>(player)].ShortName));
}

// Places 1..11: the wanted position right-aligned in three characters, a blank and the player's
// short name. On offence the line's tackles and guards carry their side.
template <class Positions>
std::vector<std::string> FormationLines(const TeamSlots& slots, int side, const FormationSlots& lineup,
                                        const Positions& positions, int formation, bool lineSides) {
  // The two tables are indexed differently: positions by place and then formation, the lineup by
  // place alone because the caller has already chosen the formation.
  std::vector<std::string> lines;
  for (int place = 1; place <= kFormationSlots; ++place) {
    std::string wanted(RTrim(positions[static_cast<size_t>(place)][static_cast<size_t>(formation)]));
    // The letter goes on after trimming and before aligning, so a wanted "G" on place 8 reads "
    // LG" and on place 10 " RG". Place 9, between the two pairs, gets no letter.
    if (lineSides && (place == 7 || place == 8)) wanted = "L" + wanted;
    if (lineSides && (place == 10 || place == 11)) wanted = "R" + wanted;
    lines.push_back(RightInThree(wanted) + " " +
                    ShortNameOf(slots, side, lineup[static_cast<size_t>(place)]));
  }
  return lines;
}

}  // namespace

int SpecialRoleHolder(const Lineups& l, int side, int line) {
  CheckSide(side);
  const auto s = static_cast<size_t>(side);
  switch (static_cast<SpecialRole>(line)) {
    case SpecialRole::FieldGoalKicker:
      return l.FieldGoalKicker[s];
    case SpecialRole::KickoffKicker:
      return l.KickoffKicker[s];
    case SpecialRole::Punter:
      return l.Punter[s];
    case SpecialRole::PuntReturner:
      return l.PuntReturner[s];
    case SpecialRole::KickReturner1:
    case SpecialRole::KickReturner2:
    case SpecialRole::KickReturner3:
      return l.KickReturners[s][static_cast<size_t>(line - static_cast<int>(SpecialRole::KickReturner1) + 1)];
    case SpecialRole::LongSnapper:
      return l.LongSnapper[s];
    case SpecialRole::Holder:
      return l.Holder[s];
  }
  // A line outside 1..9 matches no case and counts as a role nobody holds.
  return 0;
}

std::vector<std::string> SpecialTeamLines(const TeamSlots& slots, int side) {
  CheckSide(side);
  std::vector<std::string> lines;
  for (int line = 1; line <= kSpecialRoles; ++line) {
    lines.push_back(kSpecialLabels[static_cast<size_t>(line)] +
                    ShortNameOf(slots, side, SpecialRoleHolder(slots.lineups, side, line)));
  }
  return lines;
}

std::vector<std::string> OffenseLineupLines(const TeamSlots& slots, const Tables& tables, int side,
                                            int formation) {
  CheckSide(side);
  if (formation < 1 || formation > kOffenseFormations) throw std::out_of_range("offensive formation");
  return FormationLines(
      slots, side, slots.lineups.OffenseLineup[static_cast<size_t>(side)][static_cast<size_t>(formation)],
      tables.OffenseSlotPositions, formation, true);
}

std::vector<std::string> DefenseLineupLines(const TeamSlots& slots, const Tables& tables, int side,
                                            int formation) {
  CheckSide(side);
  if (formation < 1 || formation > kDefenseFormations) throw std::out_of_range("defensive formation");
  return FormationLines(
      slots, side, slots.lineups.DefenseLineup[static_cast<size_t>(side)][static_cast<size_t>(formation)],
      tables.DefenseSlotPositions, formation, false);
}

// The formation is passed by reference so that a reset reaches the caller's selection too. Special
// teams leave it untouched, and a unit that is neither "S" nor "O" is shown as defence.
std::vector<std::string> DisplayLineup(const TeamSlots& slots, const Tables& tables, int side,
                                       const std::string& unit, int& selectedPlatoon) {
  if (unit == kSpecialUnit) return SpecialTeamLines(slots, side);
  if (unit == kOffenseUnit) {
    // Formation 14 is valid on defence but not on offence, so changing units with it selected
    // falls back to 1 instead of throwing in OffenseLineupLines.
    if (selectedPlatoon < 1 || selectedPlatoon > kOffenseFormations) selectedPlatoon = 1;
    return OffenseLineupLines(slots, tables, side, selectedPlatoon);
  }
  if (selectedPlatoon < 1 || selectedPlatoon > kDefenseFormations) selectedPlatoon = 1;
  return DefenseLineupLines(slots, tables, side, selectedPlatoon);
}

// The at() calls throw std::out_of_range for a bad side or formation, so no separate check stands
// here.
std::string OffenseRatingText(const UnitRatings& units, int side, int formation) {
  const auto s = static_cast<size_t>(side);
  const auto f = static_cast<size_t>(formation);
  return "Run:" + std::to_string(units.OffenseRunBlocking.at(s).at(f)) +
         "  Pass:" + std::to_string(units.OffensePassBlocking.at(s).at(f)) + " ";
}

std::string DefenseRatingText(const UnitRatings& units, int side, int formation) {
  const auto s = static_cast<size_t>(side);
  const auto f = static_cast<size_t>(formation);
  return "Run:" + std::to_string(units.DefenseVsRun.at(s).at(f)) +
         "  Pass:" + std::to_string(units.DefenseVsPass.at(s).at(f)) +
         "  Rush:" + std::to_string(units.DefensePassRush.at(s).at(f)) + " ";
}

UnitRatingTexts RedoToolTips(Session& session, int side, int offenseFormation, int defenseFormation) {
  CheckSide(side);
  AutofillState ratingsOnly;
  ratingsOnly.RatingsOnly = "Y";
  AutofillLineups(SessionAutofill(session, ratingsOnly), side);
  UnitRatingTexts texts;
  // Read only after the autofill has run, so the texts carry the recomputed ratings.
  const UnitRatings& units = session.slots.lineups.Units;
  if (defenseFormation >= 1 && defenseFormation <= kDefenseFormations)
    texts.defense = DefenseRatingText(units, side, defenseFormation);
  if (offenseFormation >= 1 && offenseFormation <= kOffenseFormations)
    texts.offense = OffenseRatingText(units, side, offenseFormation);
  return texts;
}

}  // namespace huddle
