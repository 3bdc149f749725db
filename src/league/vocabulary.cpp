/*
 * Fills the shared tables with the football terms and the formation layouts used by number.
 * BuildVocabulary copies the names and has two helpers work out which position code stands in each
 * of the eleven slots of each formation. Formations and slots count from 1 in the tables, while
 * some source arrays here start at 0, so the copying loops shift the index where needed.
 * InjuryName reads the finished table.
 */
#include "league/vocabulary.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace huddle {

namespace {

// The order is the numbering: entry 0 becomes category 1 and entry 62 becomes category 63.
// Inserting a name in the middle would renumber those after it.
constexpr std::array<std::string_view, 63> kStatCategoryNames = {
    "Rushing Att",    "Rushing Yards",  "Rushing TDs",    "Rushing Long",    "Rushing 10+",
    "Rushing FDs",    "Fumbles",        "Fumble Rec",     "Fumble TD",       "Total Off",
    "Total Ret",      "Touchdowns",     "Kicker Pts",     "Receptions",      "Rec Yards",
    "Rec Long",       "Rec TDs",        "Rec 25+",        "Rec FDs",         "Drops",
    "Catch Att",      "Receiving RAC",  "Off Mistakes",   "Passing Att",     "Passing Comp",
    "Passing Yds",    "Passing Int",    "Passing Long",   "Passing TD",      "Passing Sacks",
    "Bad Throws",     "Punt Returns",   "Punt Ret Yards", "Fair Catches",    "Punt Ret Long",
    "Punt Ret TD",    "Kick Returns",   "Kick Ret Yards", "Kick Ret Long",   "Kick Ret TD",
    "Extra Pt Att",   "Extra Pt Made",  "Field Goal Att", "Field Goal Made", "Field Goal Long",
    "Field Goal 40+", "Field Goal 50+", "Interceptions",  "Int Ret Yards",   "Int Long",
    "Int TDs",        "Tackles",        "Sacks",          "Sack Yards",      "Stuffs",
    "Stuff Yards",    "Deflections",    "Hurries",        "Safeties",        "Punts",
    "Punt Yards",     "Punts Blocked",  "Punt Long"};

// The empty first entry makes the index equal the formation number. Twelve formations have names,
// although the shapes are built for fifteen.
constexpr std::array<std::string_view, 13> kOffenseFormationNames = {
    "",       "Pro Basic 1",   "Pro Basic 2",   "Pro Basic 3", "3 Wide - 1 Rb", "3 Wide - 2 Rb", "4 Wide",
    "5 Wide", "Dbl TE - 1 Rb", "Dbl TE - 2 Rb", "Triple TE",   "Fullhouse",     "Pro Blowout"};

constexpr std::array<std::string_view, 16> kDefenseFormationNames = {
    "",           "4-3 Basic", "3-4 Basic",   "5-2 Basic",   "3-3 Nickel", "4-2 Nickel",
    "5-1 Nickel", "3-2 Dime",  "4-1 Dime",    "3-1 Quarter", "5-3 Stack",  "5-4 Stack",
    "6-2 Stack",  "6-3 Stack", "4-3 Blowout", "3-4 Blowout"};

// The three counts of a formation must add up to five, since the other six slots always go to the
// quarterback and the line.
struct BackfieldCounts {
  int32_t backs, receivers, tightEnds;
};

// Backs, receivers and tight ends of offensive formations 4..11; the others have 2, 2 and 1.
constexpr std::array<BackfieldCounts, 8> kOffenseCounts = {
    {{1, 3, 1}, {2, 3, 0}, {1, 4, 0}, {0, 5, 0}, {1, 2, 2}, {2, 1, 2}, {1, 1, 3}, {3, 1, 1}}};

struct FrontCounts {
  int32_t linemen, linebackers;
};

// Linemen and linebackers of defensive formations 1..15 (index 0 unused).
constexpr std::array<FrontCounts, 16> kDefenseCounts = {{{0, 0},
                                                         {4, 3},
                                                         {3, 4},
                                                         {5, 2},
                                                         {3, 3},
                                                         {4, 2},
                                                         {5, 1},
                                                         {3, 2},
                                                         {4, 1},
                                                         {3, 1},
                                                         {5, 3},
                                                         {5, 4},
                                                         {6, 2},
                                                         {6, 3},
                                                         {4, 3},
                                                         {3, 4}}};

// Codes in slot order, with the outside linebackers at both ends once there are three or more. The
// defensive table asks for one to four; another count gives an empty list.
std::vector<std::string_view> LinebackerCodes(int32_t count) {
  switch (count) {
    case 1:
      return {"LB"};
    case 2:
      return {"LB", "LB"};
    case 3:
      return {"OLB", "ILB", "OLB"};
    case 4:
      return {"OLB", "ILB", "ILB", "OLB"};
    default:
      return {};
  }
}

// Covers two to seven backs, the range that the defensive table leaves: 6-3 leaves 11 - 6 - 3 = 2,
// and 3-1 leaves 7. A new front outside this range needs a case here, or its last slots keep their
// default codes.
std::vector<std::string_view> SecondaryCodes(int32_t count) {
  switch (count) {
    case 2:
      return {"CB", "S"};
    case 3:
      return {"CB", "S", "DB"};
    case 4:
      return {"CB", "CB", "S", "S"};
    case 5:
      return {"CB", "CB", "S", "S", "DB"};
    case 6:
      return {"CB", "CB", "S", "S", "DB", "DB"};
    case 7:
      return {"CB", "CB", "S", "S", "DB", "DB", "DB"};
    default:
      return {};
  }
}

// Carries its code explicitly because the codes have gaps, running 0 to 12, 51 to 59 and 80 to 92.
// Several codes share a name, such as 2, 4, 80 and 82 for the knee, so a name does not lead back
// to one code.
struct InjuryEntry {
  int code;
  std::string_view name;
};

constexpr std::array<InjuryEntry, 35> kInjuryNames = {{
    {0, "shaken"},       {1, "ankle"},     {2, "knee"},      {3, "hamstring"},   {4, "knee"},
    {5, "wrist"},        {6, "elbow"},     {7, "stinger"},   {8, "finger"},      {9, "neck"},
    {10, "hand"},        {11, "shoulder"}, {12, "arm"},      {51, "intestinal"}, {52, "eye"},
    {53, "stomach"},     {54, "elbow"},    {55, "jaw"},      {56, "foot"},       {57, "toe"},
    {58, "hip pointer"}, {59, "calf"},     {80, "knee"},     {81, "ankle"},      {82, "knee"},
    {83, "wrist"},       {84, "elbow"},    {85, "neck"},     {86, "hand"},       {87, "shoulder"},
    {88, "hip"},         {89, "back"},     {90, "achilles"}, {91, "ACL"},        {92, "concussion"},
}};

void BuildOffenseShapes(Tables& t) {
  for (size_t f = 1; f <= 15; ++f) {
    // Formation 4 is entry 0 of the counts, hence the subtraction. Formations outside 4 to 11 get
    // two backs, two receivers and one tight end.
    BackfieldCounts c = (f >= 4 && f <= 11) ? kOffenseCounts[f - 4] : BackfieldCounts{2, 2, 1};
    t.FormationBacks[f] = c.backs;
    t.FormationReceivers[f] = c.receivers;
    t.FormationTightEnds[f] = c.tightEnds;
    // Slots 1..5: the backs first, then the receivers, the tight ends in what is left.
    for (int32_t slot = 1; slot <= 5; ++slot) {
      // For formation 4, with counts 1, 3 and 1, slot 1 is RB, slots 2 to 4 are WR and slot 5 is
      // TE. Formation 7 has no backs and five receivers, so all five become WR.
      const char* code = slot <= c.backs ? "RB" : slot <= c.backs + c.receivers ? "WR" : "TE";
      t.OffenseSlotPositions[static_cast<size_t>(slot)][f] = code;
    }
    constexpr std::array<const char*, 6> kLine = {"QB", "T", "G", "C", "G", "T"};
    for (size_t slot = 6; slot <= 11; ++slot) t.OffenseSlotPositions[slot][f] = kLine[slot - 6];
  }
}

void BuildDefenseShapes(Tables& t) {
  for (size_t f = 1; f <= 15; ++f) {
    const int32_t linemen = kDefenseCounts[f].linemen;
    const int32_t linebackers = kDefenseCounts[f].linebackers;
    // Whoever is not a lineman or linebacker is a defensive back, so the three groups fill exactly
    // eleven slots.
    const int32_t backs = 11 - linemen - linebackers;
    t.FormationLinemen[f] = linemen;
    t.FormationLinebackers[f] = linebackers;
    t.FormationDefensiveBacks[f] = backs;

    // Starts from a 4-3 layout. The first four codes serve up to four linemen, and the slots
    // behind the line are overwritten below.
    std::array<std::string_view, 12> slots = {"",    "DE",  "DE", "DT", "DT", "OLB",
                                              "ILB", "OLB", "CB", "CB", "S",  "S"};
    // The fifth and sixth linemen would otherwise keep the linebacker codes of the starting
    // layout.
    if (linemen > 4) slots[5] = "DL";
    if (linemen > 5) slots[6] = "DL";
    // The linebackers, then the defensive backs, take the slots after the linemen.
    size_t next = static_cast<size_t>(linemen) + 1;
    // A 3-1 front keeps DE, DE, DT, puts LB in slot 4 and fills slots 5 to 11 with CB, CB, S, S,
    // DB, DB, DB. The checked access throws if the counts ever run past slot 11.
    for (std::string_view code : LinebackerCodes(linebackers)) slots.at(next++) = code;
    for (std::string_view code : SecondaryCodes(backs)) slots.at(next++) = code;
    for (size_t slot = 1; slot <= 11; ++slot) t.DefenseSlotPositions[slot][f] = slots[slot];
  }
}

}  // namespace

void BuildVocabulary(Tables& t) {
  for (size_t k = 1; k <= 63; ++k) t.StatCategoryNames[k] = kStatCategoryNames[k - 1];
  BuildOffenseShapes(t);
  BuildDefenseShapes(t);
  for (size_t f = 1; f <= 12; ++f) t.OffenseFormationNames[f] = kOffenseFormationNames[f];
  for (size_t f = 1; f <= 15; ++f) t.DefenseFormationNames[f] = kDefenseFormationNames[f];
  // Clearing comes first so that codes without an entry read as empty, also when the tables are
  // built again.
  for (auto& name : t.InjuryNames) name.clear();
  // The code is the index, so InjuryNames needs room for code 92.
  for (const auto& entry : kInjuryNames) t.InjuryNames[static_cast<size_t>(entry.code)] = entry.name;
}

// Gives an empty text both for a code outside the table and for one in a gap, such as 13. The view
// points into the table, so it must not outlive the table or a rebuild of it.
std::string_view InjuryName(const Tables& t, int code) {
  if (code < 0 || code >= static_cast<int>(t.InjuryNames.size())) return {};
  return t.InjuryNames[static_cast<size_t>(code)];
}

}  // namespace huddle
