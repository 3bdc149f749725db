#pragma once
// What the roster window's lineup list shows: the eleven places of a formation or the nine
// special-team roles, each a label and the short name of the player holding it, and the unit
// ratings of the formations chosen. Texts are record bytes (Windows-1252).

#include <string>
#include <vector>

#include "model/tables.h"
#include "model/team_slots.h"
#include "model/unit_ratings.h"

namespace huddle {

struct Session;

// The lineup units of the list: "O" offence, "D" defence, "S" special teams.
inline constexpr const char* kOffenseUnit = "O";
inline constexpr const char* kDefenseUnit = "D";
inline constexpr const char* kSpecialUnit = "S";

// The special-team roles in the order of the list's lines 1..9.
enum class SpecialRole {
  FieldGoalKicker = 1,
  KickoffKicker,
  Punter,
  PuntReturner,
  KickReturner1,
  KickReturner2,
  KickReturner3,
  LongSnapper,
  Holder,
};
inline constexpr int kSpecialRoles = 9;

// The roster index holding role `line` (1..9) of the side, 0 when nobody does.
int SpecialRoleHolder(const Lineups& lineups, int side, int line);

// The nine role lines: a 5-character label and the holder's short name without trailing blanks.
std::vector<std::string> SpecialTeamLines(const TeamSlots& slots, int side);

// The eleven places of an offensive formation (1..12): the wanted position right-aligned in three
// characters ("L" before it on places 7 and 8, "R" on 10 and 11), a blank and the player's short
// name.
std::vector<std::string> OffenseLineupLines(const TeamSlots& slots, const Tables& tables, int side,
                                            int formation);

// The same for a defensive formation (1..15), without the side letters.
std::vector<std::string> DefenseLineupLines(const TeamSlots& slots, const Tables& tables, int side,
                                            int formation);

// The list for `unit`; a formation outside the unit's range is set back to 1 first.
std::vector<std::string> DisplayLineup(const TeamSlots& slots, const Tables& tables, int side,
                                       const std::string& unit, int& selectedPlatoon);

// "Run:7  Pass:5 " for an offensive formation and "Run:7  Pass:5  Rush:6 " for a defensive one.
std::string OffenseRatingText(const UnitRatings& units, int side, int formation);
std::string DefenseRatingText(const UnitRatings& units, int side, int formation);

struct UnitRatingTexts {
  std::string offense;
  std::string defense;
};

// Recomputes the side's unit ratings through the autofill with only its ratings step (outside a
// game that also clears the side's sideline and over-use marks) and returns the texts of the two
// formations chosen in the lists; a formation outside its range gives an empty text.
UnitRatingTexts RedoToolTips(Session& session, int side, int offenseFormation, int defenseFormation);

}  // namespace huddle
