/*
 * Moves one player's record, ratings and one statistics line between a team slot and a set of
 * named text boxes. One table ties box names to fields and another lays out the window's sections;
 * the names must agree letter for letter. LoadStats or CreateOpeningBoxes fills the boxes, and
 * SavePlayerEditor validates them, in add mode finds and prepares a roster place, then writes.
 * Validation corrects some boxes as it goes, so they can change even when the save is refused.
 * ProjectPlayerGroup alters the boxes alone; its numbers reach the slot only through a save.
 */
#include "teams/player_editor.h"

#include <algorithm>
#include <array>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/messages.h"
#include "common/report_text.h"
#include "common/rounding.h"
#include "common/session.h"
#include "teams/player_fields.h"
#include "teams/roster_grid.h"

namespace huddle {

// Indexed by the same group number as ProjectionGroups, so the order of the two must stay the
// same.
const char* const kProjectionCaptions[kProjectionGroups] = {"Rushing",      "Receiving",    "Passing",
                                                            "Kick Returns", "Punt Returns", "Defense"};

namespace {

using K = EditorBoxKind;

// The field behind each number box.
struct FieldBox {
  // The key of the box in PlayerEditorBoxes. Case counts: "AGEText" and "GText" are spelled
  // differently from most of the others.
  const char* name;
  // Carries the accepted range (low, high) as well as the get and set used by loading and writing.
  PlayerField field;
};

// WritePlayerEdit walks this whole table, so a box added here is also written on every save. It
// needs an entry in EditorSections too: without one it is neither loaded nor range-checked, and
// the save would store the number read from a missing box, 0 brought into the field's range.
const std::vector<FieldBox>& FieldBoxes() {
  static const std::vector<FieldBox> kBoxes = {
      {"SALARYTEXT", Field<&PlayerRecord::Salary>()},
      {"AGEText", Field<&PlayerRecord::Age>()},
      {"CURRENTINJURY", Field<&PlayerRecord::Injury>()},
      {"GText", Field<&StatLine::Games>()},
      {"BKRTEXT", Field<&PlayerRatings::RunBlock>()},
      {"BKPTEXT", Field<&PlayerRatings::PassBlock>()},
      {"DFRNTEXT", Field<&PlayerRatings::RunDefense>()},
      {"DFPSTEXT", Field<&PlayerRatings::PassDefense>()},
      {"DFRHTEXT", Field<&PlayerRatings::PassRush>()},
      {"DURABILITYTEXT", Field<&PlayerRecord::Durability>()},
      {"BREAKTEXT", Field<&PlayerRecord::Breakaway>()},
      {"SHORTTEXT", Field<&PlayerRecord::ShortYardage>()},
      {"KOAVTEXT", Field<&PlayerRecord::KickoffRating>()},
      {"KOAJTEXT", Field<&PlayerRecord::KickReturnAgainst>()},
      {"RNATTEXT", Field<&StatLine::RushAttempts>()},
      {"RNYDTEXT", Field<&StatLine::RushYards>()},
      {"RNLGTEXT", Field<&StatLine::RushLong>()},
      {"RNTDTEXT", Field<&StatLine::RushTouchdowns>()},
      {"RNFDTEXT", Field<&StatLine::RushFirstDowns>()},
      {"RN10TEXT", Field<&StatLine::Runs10Plus>()},
      {"CANOTEXT", Field<&StatLine::Receptions>()},
      {"CAYDTEXT", Field<&StatLine::ReceivingYards>()},
      {"CALGTEXT", Field<&StatLine::ReceivingLong>()},
      {"CATDTEXT", Field<&StatLine::ReceivingTouchdowns>()},
      {"CADROPTEXT", Field<&StatLine::Drops>()},
      {"CARACTEXT", Field<&StatLine::YardsAfterCatch>()},
      {"CAFDTEXT", Field<&StatLine::ReceivingFirstDowns>()},
      {"CA25TEXT", Field<&StatLine::Receptions25Plus>()},
      {"PAATTEXT", Field<&StatLine::PassAttempts>()},
      {"PACMTEXT", Field<&StatLine::Completions>()},
      {"PAYDTEXT", Field<&StatLine::PassYards>()},
      {"PALGTEXT", Field<&StatLine::PassLong>()},
      {"PAINTEXT", Field<&StatLine::PassInterceptions>()},
      {"PATDTEXT", Field<&StatLine::PassTouchdowns>()},
      {"PASKTEXT", Field<&StatLine::TimesSacked>()},
      {"PABADTEXT", Field<&StatLine::BadPasses>()},
      {"PA25TEXT", Field<&StatLine::Passes25Plus>()},
      {"FMNOTEXT", Field<&StatLine::Fumbles>()},
      {"FMRCTEXT", Field<&StatLine::FumblesRecovered>()},
      {"FMTDTEXT", Field<&StatLine::FumbleTouchdowns>()},
      {"FFText", Field<&StatLine::ForcedFumbles>()},
      {"KRNOTEXT", Field<&StatLine::KickReturns>()},
      {"KRYDTEXT", Field<&StatLine::KickReturnYards>()},
      {"KRLGTEXT", Field<&StatLine::KickReturnLong>()},
      {"KRTDTEXT", Field<&StatLine::KickReturnTouchdowns>()},
      {"PRNOTEXT", Field<&StatLine::PuntReturns>()},
      {"PRFCTEXT", Field<&StatLine::FairCatches>()},
      {"PRYDTEXT", Field<&StatLine::PuntReturnYards>()},
      {"PRLGTEXT", Field<&StatLine::PuntReturnLong>()},
      {"PRTDTEXT", Field<&StatLine::PuntReturnTouchdowns>()},
      {"XPATEXT", Field<&StatLine::ExtraPointAttempts>()},
      {"XPMTEXT", Field<&StatLine::ExtraPointsMade>()},
      {"FGATEXT", Field<&StatLine::FieldGoalAttempts>()},
      {"FGMTEXT", Field<&StatLine::FieldGoalsMade>()},
      {"FGLTEXT", Field<&StatLine::FieldGoalLong>()},
      {"PTNOTEXT", Field<&StatLine::Punts>()},
      {"PTYDTEXT", Field<&StatLine::PuntYards>()},
      {"PTLGTEXT", Field<&StatLine::PuntLong>()},
      {"PTTBTEXT", Field<&StatLine::PuntTouchbacks>()},
      {"PTBKTEXT", Field<&StatLine::PuntsBlocked>()},
      {"PTIN20TEXT", Field<&StatLine::PuntsInside20>()},
      {"PTNOALTEXT", Field<&StatLine::PuntReturnsAllowed>()},
      {"PTYDALTEXT", Field<&StatLine::PuntReturnYardsAllowed>()},
      {"INNOTEXT", Field<&StatLine::Interceptions>()},
      {"INYDTEXT", Field<&StatLine::InterceptionYards>()},
      {"INLGTEXT", Field<&StatLine::InterceptionLong>()},
      {"INTDTEXT", Field<&StatLine::InterceptionTouchdowns>()},
      {"TKTEXT", Field<&StatLine::Tackles>()},
      {"SKTEXT", Field<&StatLine::Sacks>()},
      {"SKYDSTEXT", Field<&StatLine::SackYards>()},
      {"DEFLECTTEXT", Field<&StatLine::PassesDefended>()},
      {"HURRYTEXT", Field<&StatLine::Hurries>()},
      {"STUFTEXT", Field<&StatLine::Stuffs>()},
      {"STUFYDSTEXT", Field<&StatLine::StuffYards>()},
      {"SFTEXT", Field<&StatLine::Safeties>()},
  };
  return kBoxes;
}

// Finds the field by a linear search on the exact name. The pointer leads into the static table
// and stays valid. Null means the box has no number field, as with the names, positions and
// rushing style, and callers use that to skip it.
const PlayerField* FieldOf(std::string_view name) {
  for (const FieldBox& box : FieldBoxes())
    if (name == box.name) return &box.field;
  return nullptr;
}

// Boxes whose own write rule decides what an out-of-width number does.
bool HasOwnRange(std::string_view name) {
  // Both still have entries in FieldBoxes, so loading shows them like other numbers; the range
  // check and the general write loop skip them. WritePlayerEdit stores 0 for a salary outside
  // 0-32000 and keeps the old age for one outside 0-99.
  return name == "SALARYTEXT" || name == "AGEText";
}

// Whole-text, case-sensitive match, so trailing blanks must be trimmed first. An empty text
// matches only a list that holds an empty entry.
template <size_t N>
bool OneOf(std::string_view text, const std::array<std::string_view, N>& list) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

// The empty entry makes a blank position acceptable here and in the defensive and special lists.
// The longest codes have five characters, the width WritePlayerEdit gives the position fields.
constexpr std::array<std::string_view, 17> kOffensePositions = {
    "",      "QB", "HB", "RB", "TE",  "WR",  "RB-WR", "TE-WR", "QB-WR",
    "QB-RB", "C",  "G",  "T",  "C-G", "C-T", "G-T",   "OL"};
// No empty entry here, unlike the other lists: a blank offensive position must not count as a
// lineman.
constexpr std::array<std::string_view, 7> kLinemen = {"C", "G", "T", "C-G", "C-T", "OL", "G-T"};
constexpr std::array<std::string_view, 12> kDefensePositions = {"",    "DT",  "DE", "DL", "DE-LB", "LB",
                                                                "OLB", "ILB", "DB", "CB", "S",     "LB-S"};
constexpr std::array<std::string_view, 8> kSpecialPositions = {"", "ALL", "RET", "K", "P", "K-P", "PR", "KR"};

// Adds an empty box when the name is missing, which is why it needs a changeable map; Number,
// Position and Value leave the map as it is.
std::string& Box(PlayerEditorBoxes& boxes, const char* name) {
  return boxes[name];
}

// A missing box reads as 0, so a check cannot tell it from a typed 0.
int32_t Number(const PlayerEditorBoxes& boxes, const char* name) {
  const auto it = boxes.find(name);
  return it == boxes.end() ? 0 : ReadTypedWhole(it->second);
}

// The result is a view of the box's own text, so it must not be used after that box has been
// changed.
std::string_view Position(const PlayerEditorBoxes& boxes, const char* name) {
  const auto it = boxes.find(name);
  return it == boxes.end() ? std::string_view() : RTrim(it->second);
}

// Run block (step 6) and pass block (step 8) by offensive position. `ranges` gives the message
// of each position group over its accepted range; positions without a rule are set to 0.
struct BlockRule {
  // An empty `receiver` text switches the receiver rule off, and WR then falls through to the
  // positions whose rating is set to 0.
  std::string_view lineman, back, end, receiver;
  // Backs have an upper limit only, because CheckBlock has already raised negative numbers to 0.
  // The tight end range has its own lower limit, so that 0 can be refused there.
  int backHigh, endLow, endHigh;
};

// Corrects the box in place and reports through `message`, which it touches only on a failure. A
// text left by an earlier check is therefore overwritten by a failure here and otherwise kept.
void CheckBlock(PlayerEditorBoxes& boxes, const char* name, const BlockRule& rule, std::string& message) {
  std::string& box = Box(boxes, name);
  // Must come before the value is read. With the run block rule, a tight end's -3 becomes 0 here
  // and is then refused, because his range starts at 1.
  if (ReadTypedWhole(box) < 0) box = "0";
  const int value = ReadTypedWhole(box);
  const std::string_view pos = Position(boxes, "POTEXT");
  if (OneOf(pos, kLinemen)) {
    if (value < 0 || value > 10) message = rule.lineman;
  } else if (pos == "RB" || pos == "RB-WR") {
    // The combined codes QB-RB and QB-WR are not matched by these branches; they end in the last
    // one and lose their rating.
    if (value > rule.backHigh) message = rule.back;
  } else if (pos == "TE" || pos == "TE-WR" || pos == "HB") {
    if (value < rule.endLow || value > rule.endHigh) message = rule.end;
  } else if (pos == "WR" && !rule.receiver.empty()) {
    if (value > 1) message = rule.receiver;
  } else {
    // Quarterbacks and players without an offensive position arrive here. The typed number is
    // replaced without any message.
    box = "0";
  }
}

// Rewrites the box only when the number is negative; an empty box stays empty instead of turning
// into "0".
void NotBelowZero(PlayerEditorBoxes& boxes, const char* name) {
  std::string& box = Box(boxes, name);
  if (ReadTypedWhole(box) < 0) box = "0";
}

std::string Decimal(int64_t value) {
  return std::to_string(value);
}

// A projection group: the count box (none for the defence) and the boxes scaled with a draw.
struct ProjectionGroup {
  // Rounded to the nearest whole number by ProjectPlayerGroup, without a draw. Null means that all
  // of the group's boxes are in `others`.
  const char* count;
  // Each box takes one draw in this order, so reordering a list changes which number gets which
  // draw.
  std::vector<const char*> others;
};

// Longest plays, first downs and the 10+ and 25+ counts are in no group, so a projection leaves
// them as they were.
const std::array<ProjectionGroup, kProjectionGroups>& ProjectionGroups() {
  static const std::array<ProjectionGroup, kProjectionGroups> kGroups = {{
      {"RNATTEXT", {"RNYDTEXT", "RNTDTEXT"}},
      {"CANOTEXT", {"CAYDTEXT", "CATDTEXT", "CADROPTEXT", "CARACTEXT"}},
      {"PAATTEXT", {"PACMTEXT", "PATDTEXT", "PAINTEXT", "PAYDTEXT", "PASKTEXT"}},
      {"KRNOTEXT", {"KRYDTEXT", "KRTDTEXT"}},
      {"PRNOTEXT", {"PRYDTEXT", "PRTDTEXT", "PRFCTEXT"}},
      {nullptr,
       {"TKTEXT", "SKTEXT", "SKYDSTEXT", "INNOTEXT", "INYDTEXT", "INTDTEXT", "DEFLECTTEXT", "HURRYTEXT",
        "STUFTEXT", "STUFYDSTEXT"}},
  }};
  return kGroups;
}

// Like Number, but keeps fractions, for the projection arithmetic.
double Value(const PlayerEditorBoxes& boxes, const char* name) {
  const auto it = boxes.find(name);
  return it == boxes.end() ? 0 : ReadTypedNumber(it->second);
}

// Every touch of the ball a fumble can follow, plus one.
double Touches(const PlayerEditorBoxes& boxes) {
  // The added one keeps the divisor in ProjectPlayerGroup above zero when all five counts are 0.
  // Passing enters through the sacks, not the attempts.
  return Value(boxes, "RNATTEXT") + Value(boxes, "PASKTEXT") + Value(boxes, "CANOTEXT") +
         Value(boxes, "PRNOTEXT") + Value(boxes, "KRNOTEXT") + 1;
}

}  // namespace

// The order here decides which out-of-range number ValidatePlayerEdit reports first, and the third
// text of an entry is the caption in that message. The kind decides how LoadStats shows a zero:
// blank for K::Statistic, "0" for K::Number.
const std::vector<EditorSection>& EditorSections() {
  static const std::vector<EditorSection> kSections = {
      {"General Information",
       {{"FTEXT", "Full Name", "Full Name", K::Text},
        {"STEXT", "Short Name", "Short Name", K::Text},
        {"SALARYTEXT", "Salary", "Salary", K::Number},
        {"AGEText", "Age", "Age", K::Number},
        {"CURRENTINJURY", "Current Injury", "Current Injury", K::Number},
        {"GText", "Games", "Games", K::Statistic}}},
      {"Positions",
       {{"POTEXT", "Offense", "Offense", K::Text},
        {"PDTEXT", "Defense", "Defense", K::Text},
        {"PSTEXT", "Special", "Special", K::Text}}},
      {"Ratings",
       {{"BKRTEXT", "Run Block", "Run Block", K::Number},
        {"BKPTEXT", "Pass Block", "Pass Block", K::Number},
        {"DFRNTEXT", "Run Def", "Run Def", K::Number},
        {"DFPSTEXT", "Pass Def", "Pass Def", K::Number},
        {"DFRHTEXT", "Pass Rush", "Pass Rush", K::Number},
        {"DURABILITYTEXT", "Durability", "Durability", K::Number},
        {"STYLETEXT", "Rushing Style", "Rushing Style", K::Text},
        {"BREAKTEXT", "Breakaway", "Breakaway", K::Number},
        {"SHORTTEXT", "Short Yardage", "Short Yardage", K::Number},
        {"KOAVTEXT", "Kickoff Distance", "Kickoff Distance", K::Number},
        {"KOAJTEXT", "Kick Ret Adjust", "Kick Ret Adjust", K::Number}}},
      {"Rushing",
       {{"RNATTEXT", "Att", "Rushing Attempts", K::Statistic},
        {"RNYDTEXT", "Yds", "Rushing Yards", K::Statistic},
        {"RNLGTEXT", "Long", "Longest Run", K::Statistic},
        {"RNTDTEXT", "TD", "Rushing Touchdowns", K::Statistic},
        {"RNFDTEXT", "FD", "Rushing First Downs", K::Statistic},
        {"RN10TEXT", "10+", "Runs of 10+", K::Statistic}}},
      {"Receiving",
       {{"CANOTEXT", "No", "Receptions", K::Statistic},
        {"CAYDTEXT", "Yds", "Receiving Yards", K::Statistic},
        {"CALGTEXT", "Long", "Longest Reception", K::Statistic},
        {"CATDTEXT", "TD", "Receiving Touchdowns", K::Statistic},
        {"CADROPTEXT", "Drop", "Drops", K::Statistic},
        {"CARACTEXT", "RAC", "Yards After Catch", K::Statistic},
        {"CAFDTEXT", "FD", "Receiving First Downs", K::Statistic},
        {"CA25TEXT", "25+", "Receptions of 25+", K::Statistic}}},
      {"Passing",
       {{"PAATTEXT", "Att", "Pass Attempts", K::Statistic},
        {"PACMTEXT", "Comp", "Completions", K::Statistic},
        {"PAYDTEXT", "Yds", "Passing Yards", K::Statistic},
        {"PALGTEXT", "Long", "Longest Pass", K::Statistic},
        {"PAINTEXT", "Int", "Interceptions Thrown", K::Statistic},
        {"PATDTEXT", "TD", "Passing Touchdowns", K::Statistic},
        {"PASKTEXT", "Sack", "Times Sacked", K::Statistic},
        {"PABADTEXT", "Bad", "Bad Passes", K::Statistic},
        {"PA25TEXT", "25+", "Completions of 25+", K::Statistic}}},
      {"Fumbles",
       {{"FMNOTEXT", "No", "Fumbles", K::Statistic},
        {"FMRCTEXT", "Rec", "Fumbles Recovered", K::Statistic},
        {"FMTDTEXT", "TD", "Fumble Touchdowns", K::Statistic},
        {"FFText", "FF", "Forced Fumbles", K::Number}}},
      {"Kick Ret",
       {{"KRNOTEXT", "No", "Kick Returns", K::Statistic},
        {"KRYDTEXT", "Yds", "Kick Return Yards", K::Statistic},
        {"KRLGTEXT", "Long", "Longest Kick Return", K::Statistic},
        {"KRTDTEXT", "TD", "Kick Return Touchdowns", K::Statistic}}},
      {"Punt Ret",
       {{"PRNOTEXT", "No", "Punt Returns", K::Statistic},
        {"PRFCTEXT", "FC", "Fair Catches", K::Statistic},
        {"PRYDTEXT", "Yds", "Punt Return Yards", K::Statistic},
        {"PRLGTEXT", "Long", "Longest Punt Return", K::Statistic},
        {"PRTDTEXT", "TD", "Punt Return Touchdowns", K::Statistic}}},
      {"Kicking",
       {{"XPATEXT", "XPA", "Extra Points Tried", K::Statistic},
        {"XPMTEXT", "XPM", "Extra Points Made", K::Statistic},
        {"FGATEXT", "FGA", "Field Goals Tried", K::Statistic},
        {"FGMTEXT", "FGM", "Field Goals Made", K::Statistic},
        {"FGLTEXT", "Long", "Longest Field Goal", K::Statistic}}},
      {"Punt",
       {{"PTNOTEXT", "No", "Punts", K::Statistic},
        {"PTYDTEXT", "Yds", "Punting Yards", K::Statistic},
        {"PTLGTEXT", "Long", "Longest Punt", K::Statistic},
        {"PTTBTEXT", "TB", "Touchbacks", K::Statistic},
        {"PTBKTEXT", "Blk", "Punts Blocked", K::Statistic},
        {"PTIN20TEXT", "In20", "Punts Inside the 20", K::Statistic},
        {"PTNOALTEXT", "Ret", "Punt Returns Allowed", K::Statistic},
        {"PTYDALTEXT", "RYds", "Punt Return Yards Allowed", K::Statistic}}},
      {"Ints",
       {{"INNOTEXT", "No", "Interceptions", K::Statistic},
        {"INYDTEXT", "Yds", "Interception Yards", K::Statistic},
        {"INLGTEXT", "Long", "Longest Interception Return", K::Statistic},
        {"INTDTEXT", "TD", "Interception Touchdowns", K::Statistic}}},
      {"Defense",
       {{"TKTEXT", "Tkl", "Tackles", K::Statistic},
        {"SKTEXT", "Sack", "Sacks", K::Statistic},
        {"SKYDSTEXT", "SYds", "Sack Yards", K::Statistic},
        {"DEFLECTTEXT", "Defl", "Passes Defended", K::Statistic},
        {"HURRYTEXT", "Hur", "Hurries", K::Statistic},
        {"STUFTEXT", "Stuf", "Stuffs", K::Statistic},
        {"STUFYDSTEXT", "StYds", "Stuff Yards", K::Statistic},
        {"SFTEXT", "Sfty", "Safeties", K::Statistic}}},
  };
  return kSections;
}

// Expects trimmed text; a blank position is accepted, and ValidatePlayerEdit separately refuses a
// player with all three positions blank.
bool IsOffensePosition(std::string_view position) {
  return OneOf(position, kOffensePositions);
}
bool IsDefensePosition(std::string_view position) {
  return OneOf(position, kDefensePositions);
}
bool IsSpecialPosition(std::string_view position) {
  return OneOf(position, kSpecialPositions);
}
bool IsLinemanPosition(std::string_view position) {
  return OneOf(position, kLinemen);
}

// Gives every box of every section an entry, so that later reads and writes find them all, then
// puts in the starting values. Names and positions stay blank, so the form cannot be saved until
// they are entered.
PlayerEditorBoxes CreateOpeningBoxes() {
  PlayerEditorBoxes boxes;
  for (const EditorSection& section : EditorSections())
    for (const EditorBox& box : section.boxes) boxes[box.name] = "";
  boxes["DURABILITYTEXT"] = "4";
  boxes["KOAJTEXT"] = "0";
  // 55 lies within the accepted 40-70. The style and the two running ratings below are also values
  // that ValidatePlayerEdit accepts, since a blank in any of them would be refused.
  boxes["KOAVTEXT"] = "55";
  boxes["STYLETEXT"] = "O";
  boxes["BREAKTEXT"] = "1";
  boxes["SHORTTEXT"] = "1";
  boxes["AGEText"] = "0";
  // The same amount that ValidatePlayerEdit fills in for a blank salary.
  boxes["SALARYTEXT"] = "100";
  return boxes;
}

// Builds a fresh set of boxes from the slot and changes nothing in it. `statSet` picks the
// statistics line; the record and ratings are the same for every set. WritePlayerEdit must be
// given the same `statSet`, or these numbers land in another line.
PlayerEditorBoxes LoadStats(const TeamSlots& slots, int slot, int player, int statSet) {
  const auto s = static_cast<size_t>(slot);
  const auto p = static_cast<size_t>(player);
  // Copies, because EditedPlayer refers to changeable records, which the const slots cannot
  // supply.
  PlayerRecord record = slots.SlotPlayers[s][p];
  PlayerRatings ratings = slots.SlotRatings[s][p];
  StatLine line = slots.SlotStats[static_cast<size_t>(statSet)][s][p];
  const EditedPlayer records{record, ratings, line};
  PlayerEditorBoxes boxes;
  for (const EditorSection& section : EditorSections()) {
    for (const EditorBox& box : section.boxes) {
      if (const PlayerField* field = FieldOf(box.name)) {
        const int64_t value = field->get(records);
        // Zero statistics are left blank to keep the window readable, while a zero rating, age or
        // injury shows as "0".
        boxes[box.name] = box.kind == K::Statistic && value == 0 ? "" : Decimal(value);
      }
    }
  }
  // Validation refuses anything below 40, so a player stored with less could not be saved at all
  // without retyping. A stored 0 shows as 40, and saving then stores 40. This must follow the
  // loop, which puts the stored number in the box.
  if (record.KickoffRating < 40) boxes["KOAVTEXT"] = "40";
  // The text boxes have no entry in FieldBoxes, so the loop above skipped them. Trimming matters
  // for the style, which validation compares without trimming.
  boxes["FTEXT"] = RTrim(record.FullName);
  boxes["STEXT"] = RTrim(record.ShortName);
  boxes["POTEXT"] = RTrim(record.OffensePosition);
  boxes["PDTEXT"] = RTrim(record.DefensePosition);
  boxes["PSTEXT"] = RTrim(record.SpecialPosition);
  boxes["STYLETEXT"] = RTrim(record.RushingStyle);
  return boxes;
}

// Returns the text to show, or an empty string when the boxes may be written. Each failing check
// overwrites `message`, so the last failure wins: with bad passing numbers and no full name, the
// user is told about the name. Corrections to the block, defence and salary boxes remain after a
// refusal.
std::string ValidatePlayerEdit(PlayerEditorBoxes& boxes) {
  std::string message;
  const int attempts = Number(boxes, "PAATTEXT");
  const int completions = Number(boxes, "PACMTEXT");
  if (completions > attempts) message = "Invalid passing stats";
  // Interceptions must fit into the incompletions and touchdowns into the completions. With 30
  // attempts and 18 completions, at most 12 interceptions and 18 touchdowns pass.
  if (Number(boxes, "PAINTEXT") > attempts - completions) message = "Invalid passing stats";
  if (Number(boxes, "PATDTEXT") > completions) message = "Invalid passing stats";
  const int shortYardage = Number(boxes, "SHORTTEXT");
  if (shortYardage < 1 || shortYardage > 5) message = "Short yardage rating must be 1-5";
  const int breakaway = Number(boxes, "BREAKTEXT");
  if (breakaway < 1 || breakaway > 5) message = "Breakaway rating must be 1-5";
  const std::string& style = Box(boxes, "STYLETEXT");
  // Compared exactly: a lower-case letter or a trailing blank is refused.
  if (style != "I" && style != "O" && style != "B") message = "Rushing style must be B,O, or I";
  const int kickoff = Number(boxes, "KOAVTEXT");
  if (kickoff < 40 || kickoff > 70) message = "Kickoff distance must be 40-70";

  CheckBlock(boxes, "BKRTEXT",
             {"Lineman must have a run block rating from 0-10",
              "Running Backs must have a run block rating from 0-7",
              "Tight Ends must have run block ratings from 1-7",
              "Receivers must have run block ratings from 0-1", 7, 1, 7},
             message);
  NotBelowZero(boxes, "DFRNTEXT");
  NotBelowZero(boxes, "DFPSTEXT");
  NotBelowZero(boxes, "DFRHTEXT");
  const std::string_view defense = Position(boxes, "PDTEXT");
  // Defensive linemen have no pass defence. Only the exact codes match, so a DE-LB keeps his
  // rating. WritePlayerEdit applies the same rule to the stored rating.
  if (defense == "DE" || defense == "DL" || defense == "DT") Box(boxes, "DFPSTEXT") = "0";
  // A receiver's pass block has no range of its own: it is set to 0 like a quarterback's.
  CheckBlock(boxes, "BKPTEXT",
             {"Lineman must have a pass block rating from 0-10",
              "Running Backs must have a pass block rating from 1-5",
              "Tight Ends must have a pass block rating from 1-7", "", 5, 0, 7},
             message);

  if (!IsSpecialPosition(Position(boxes, "PSTEXT"))) message = "Invalid Special Teams Position";
  if (!IsDefensePosition(Position(boxes, "PDTEXT"))) message = "Invalid Defensive Position";
  if (!IsOffensePosition(Position(boxes, "POTEXT"))) message = "Invalid Offensive Position";
  // A blank is valid in each single list, so three blanks get through the checks above and need
  // this one.
  if (Position(boxes, "POTEXT").empty() && Position(boxes, "PDTEXT").empty() &&
      Position(boxes, "PSTEXT").empty())
    message = "Every Player Must Have At Least One Position";
  if (Box(boxes, "STEXT").empty()) message = "A Short Name Must Be Entered";
  // Only an empty box gets the default; a typed 0 stays 0.
  if (Box(boxes, "SALARYTEXT").empty()) Box(boxes, "SALARYTEXT") = "100";
  if (Box(boxes, "FTEXT").empty()) message = "A Full Name Must Be Entered";
  // The range pass below runs only when no rule above has failed, so its message never replaces
  // one of theirs.
  if (!message.empty()) return message;

  // The checks above leave numbers that do not fit their fields; the first one found, in the
  // window's order, refuses the save. A negative current injury is left alone (it is not written).
  for (const EditorSection& section : EditorSections()) {
    for (const EditorBox& box : section.boxes) {
      const PlayerField* field = FieldOf(box.name);
      if (field == nullptr || HasOwnRange(box.name)) continue;
      const int64_t value = Number(boxes, box.name);
      // For a negative injury the lower limit becomes the number itself: -3 is compared with -3
      // and passes. For any other number the limit is 0. The upper limit applies in both cases.
      const int64_t low =
          std::string_view(box.name) == "CURRENTINJURY" ? std::min<int64_t>(value, 0) : field->low;
      if (value < low || value > field->high)
        return std::string(box.caption) + " must be " + Decimal(field->low) + "-" + Decimal(field->high);
    }
  }
  return message;
}

// Prefers an empty place and only then takes one whose player now belongs to another team, so a
// departed player is overwritten as late as possible. Returns 0, which is never a roster place,
// when every place holds a player of `team`.
int NewPlayerPlace(const TeamSlots& slots, int slot, int team) {
  const auto& players = slots.SlotPlayers[static_cast<size_t>(slot)];
  for (int p = 1; p <= kRosterPlayers; ++p)
    if (players[static_cast<size_t>(p)].Team == 0) return p;
  for (int p = 1; p <= kRosterPlayers; ++p)
    if (players[static_cast<size_t>(p)].Team != team) return p;
  return 0;
}

// Prepares the place but does not write names, positions or ratings; WritePlayerEdit must follow
// to replace those of the previous holder.
void StartNewPlayer(TeamSlots& slots, int slot, int player, int team) {
  const auto s = static_cast<size_t>(slot);
  const auto p = static_cast<size_t>(player);
  PlayerRecord& record = slots.SlotPlayers[s][p];
  // Must be tested before Team is overwritten below, since it tells a departed player's place from
  // an empty one.
  if (record.Team != 0 && record.Team != team) {
    // A departed player's league season stays his: none of it passes to the new player.
    slots.SlotStats[kSeasonStats][s][p] = StatLine{};
    slots.SlotPassAnalysis[s][p] = PassAnalysisLine{};
    slots.SlotRunRecAnalysis[s][p] = RunRecAnalysisLine{};
    slots.SlotDepthCharts[s][p] = DepthChartRecord{};
  }
  // WritePlayerEdit keeps the stored age when the typed one is outside 0-99, so without this a new
  // player could inherit the age of the one he replaces.
  record.Age = 0;
  record.RunnerUsage = 3;
  record.ReceiverUsage = 3;
  record.PasserUsage = 3;
  record.Inactive = 0;
  record.Team = static_cast<uint8_t>(team);
  record.LongSnapperFlag = 0;
  record.HolderFlag = 0;
  record.PlaceKickerFlag = 0;
  record.KickoffKickerFlag = 0;
  record.PunterFlag = 0;
  record.PuntReturnerFlag = 0;
  record.KickReturnerNumber = 0;
  PlayerRatings& ratings = slots.SlotRatings[s][p];
  ratings.OffenseSlots.fill(0);
  ratings.DefenseSlots.fill(0);
  // The lineups are rebuilt from the planned tables: the new player stands in no formation.
  Lineups& lineups = slots.lineups;
  // `formation` is one formation's row, indexed by roster place; only this player's entry is
  // cleared.
  for (auto& formation : lineups.OffensePlatoonSlot[s]) formation[p] = 0;
  for (auto& formation : lineups.DefensePlatoonSlot[s]) formation[p] = 0;
}

// Call it once the ratings are final. The base values are copied last, so that a player without a
// defensive position gets 0 in them too and not the numbers he had before.
void FinishPlayerRatings(PlayerRecord& record, PlayerRatings& ratings) {
  ratings.TotalDefense = OverallDefense(ratings);
  if (RTrim(record.DefensePosition).empty()) {
    ratings.RunDefense = 0;
    ratings.PassDefense = 0;
    ratings.PassRush = 0;
    ratings.TotalDefense = 0;
  }
  record.BaseRunDefense = ratings.RunDefense;
  record.BasePassDefense = ratings.PassDefense;
  record.BasePassRush = ratings.PassRush;
  record.BaseRunBlock = ratings.RunBlock;
  record.BasePassBlock = ratings.PassBlock;
}

// Expects boxes that passed ValidatePlayerEdit. It writes straight into the slot through
// `records`, and a number box missing from the map is stored as 0 brought into its field's range,
// so the set of boxes must be complete.
void WritePlayerEdit(TeamSlots& slots, int slot, int player, int statSet, const PlayerEditorBoxes& boxes) {
  const auto s = static_cast<size_t>(slot);
  const auto p = static_cast<size_t>(player);
  EditedPlayer records{slots.SlotPlayers[s][p], slots.SlotRatings[s][p],
                       slots.SlotStats[static_cast<size_t>(statSet)][s][p]};
  PlayerRecord& record = records.record;
  auto text = [&boxes](const char* name) {
    const auto it = boxes.find(name);
    return it == boxes.end() ? std::string() : it->second;
  };
  // These widths are the same as the lengths given by EditorBoxRuleOf; change them together.
  record.FullName = FixedText(text("FTEXT"), 20);
  record.ShortName = FixedText(text("STEXT"), 10);
  const int32_t salary = Number(boxes, "SALARYTEXT");
  // A salary of 40000 is stored as 0, whereas an age of 120 below leaves the stored age alone.
  record.Salary = salary >= 0 && salary <= 32000 ? salary : 0;
  const int32_t age = Number(boxes, "AGEText");
  if (age >= 0 && age <= 99) record.Age = static_cast<uint8_t>(age);
  record.OffensePosition = FixedText(text("POTEXT"), 5);
  record.DefensePosition = FixedText(text("PDTEXT"), 5);
  record.SpecialPosition = FixedText(text("PSTEXT"), 5);
  record.RushingStyle = FixedText(text("STYLETEXT"), 1);
  const int32_t injury = Number(boxes, "CURRENTINJURY");
  // The cast relies on validation having held the number to the field's upper limit.
  if (injury >= 0) record.Injury = static_cast<uint8_t>(injury);
  // Every other number box goes to its field as checked.
  for (const FieldBox& box : FieldBoxes()) {
    if (HasOwnRange(box.name) || std::string_view(box.name) == "CURRENTINJURY") continue;
    // The clamp keeps a number within its field even if the boxes were not validated.
    box.field.set(records, std::clamp<int64_t>(Number(boxes, box.name), box.field.low, box.field.high));
  }
  PlayerRatings& ratings = records.ratings;
  const std::string_view defense = RTrim(record.DefensePosition);
  if (defense == "DE" || defense == "DT" || defense == "DL") ratings.PassDefense = 0;
  // A linebacker's pass defence is capped at 3: a typed 5 is stored as 3, and the box itself is
  // not changed. LB-S and DE-LB are not capped.
  if (defense == "LB" || defense == "OLB" || defense == "ILB")
    ratings.PassDefense = std::min<uint8_t>(ratings.PassDefense, 3);
  // Must come after the limits above, because the total and the base values are taken from the
  // ratings as they stand now.
  FinishPlayerRatings(record, ratings);
}

// Returns true only when the player was written. Validation comes first, so a refused edit changes
// neither the slot nor the player index, though some boxes may have been corrected.
bool SavePlayerEditor(Session& session, int slot, int statSet, PlayerEditorBoxes& boxes) {
  const std::string message = ValidatePlayerEdit(boxes);
  if (!message.empty()) {
    session.messages->Show(message, kDataEntryTitle, MessageIcon::Critical);
    return false;
  }
  Game& game = session.game;
  if (game.ScreenMode == kAddPlayerMode) {
    const int team = game.GameTeams[static_cast<size_t>(slot)];
    const int place = NewPlayerPlace(session.slots, slot, team);
    if (place == 0) {
      session.messages->Show("This team is full!", "75 players!", MessageIcon::Critical);
      return false;
    }
    // Has to run before WritePlayerEdit: it clears the season line of a departed player and sets
    // the age to 0, which would wipe out numbers just written.
    StartNewPlayer(session.slots, slot, place, team);
    game.PlayerIndex = place;
  }
  // Outside add mode the index comes from the caller's selection. An index that is not a roster
  // place ends the save without a message.
  if (game.PlayerIndex < 1 || game.PlayerIndex > kRosterPlayers) return false;
  WritePlayerEdit(session.slots, slot, game.PlayerIndex, statSet, boxes);
  return true;
}

// Scales one group up or down by a tenth, then refits the fumbles to the new number of touches.
// Boxes that were blank hold "0" afterwards. An unknown group number does nothing.
void ProjectPlayerGroup(PlayerEditorBoxes& boxes, int group, bool up, Dice& dice) {
  if (group < 0 || group >= kProjectionGroups) return;
  const double factor = up ? 1.1 : 0.9;
  // Taken before any box changes, since it is the old fumbles per touch that has to be kept. With
  // 4 fumbles and 199 carries as the only touches, the rate is 4 / 200 = 0.02.
  const double rate = Value(boxes, "FMNOTEXT") / Touches(boxes);
  const ProjectionGroup& g = ProjectionGroups()[static_cast<size_t>(group)];
  // Adding 0.5 rounds to the nearest: 204 attempts raised by a tenth give 224.4, then 224.9, and
  // 224 is stored.
  if (g.count != nullptr) boxes[g.count] = Decimal(VbInt(factor * Value(boxes, g.count) + 0.5));
  // The draw settles the fraction by chance, so small numbers can move too. Seven touchdowns
  // raised give 7.7: a draw below 0.3 keeps 7, a higher one makes 8. Always rounding to the
  // nearest would push them to 8 each time.
  for (const char* name : g.others)
    boxes[name] = Decimal(VbInt(factor * Value(boxes, name) + dice.Uniform()));
  // Touches now reads the scaled boxes. In the example above, 199 carries become 219, so 0.02 *
  // 220 = 4.4 fumbles, stored as 4 or, with a draw of 0.6 or more, as 5.
  boxes["FMNOTEXT"] = Decimal(VbInt(dice.Uniform() + rate * Touches(boxes)));
}

// Tells the window what a box may hold: whether it is a number, its lowest and highest value, and
// for texts the length. Text boxes are handled first because they have no field; a name known
// nowhere gets the default rule.
EditorBoxRule EditorBoxRuleOf(std::string_view name) {
  if (name == "FTEXT") return {false, 0, 0, 20};
  if (name == "STEXT") return {false, 0, 0, 10};
  if (name == "POTEXT" || name == "PDTEXT" || name == "PSTEXT") return {false, 0, 0, 5};
  if (name == "STYLETEXT") return {false, 0, 0, 1};
  // The two boxes with their own write rule: what those rules store.
  if (name == "SALARYTEXT") return {true, 0, 32000, 0};
  // Salary and age are answered before the lookup, because they also have fields and would
  // otherwise get the field's range instead of the one WritePlayerEdit stores.
  if (name == "AGEText") return {true, 0, 99, 0};
  const PlayerField* field = FieldOf(name);
  if (field == nullptr) return {};
  // A negative current injury is shown and left alone, so the box can hold one.
  if (name == "CURRENTINJURY") return {true, std::min<int64_t>(field->low, -99), field->high, 0};
  return {true, field->low, field->high, 0};
}

}  // namespace huddle
