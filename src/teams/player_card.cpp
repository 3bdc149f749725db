/*
 * Builds the contents of a player's card from the team slots: the header texts, the statistics and
 * analysis tables, the frame of the game log and the tabs to open first. Most functions only read
 * the slots and return ready-made text; ReadAgentIntoSlot and ActivateCardPlayer write to them and
 * belong before BuildCardHeader, which shows what they store. A free agent is read from file into
 * the place kCardAgentPlace and then goes through the same functions as a roster player. Table
 * rows come from small formatters that turn one stat line into fixed-width cells, so headings and
 * cell widths must change together.
 */
#include "teams/player_card.h"

#include <algorithm>
#include <initializer_list>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "league/agents.h"
#include "league/player_value.h"
#include "teams/roster_grid.h"

namespace huddle {

namespace {

const PlayerRecord& PlayerAt(const TeamSlots& slots, int slot, int player) {
  return slots.SlotPlayers[static_cast<size_t>(slot)][static_cast<size_t>(player)];
}

// The statistics are indexed by set first, then slot and player, unlike the other slot arrays,
// which start with the slot.
const StatLine& LineAt(const TeamSlots& slots, int set, int slot, int player) {
  return slots.SlotStats[static_cast<size_t>(set)][static_cast<size_t>(slot)][static_cast<size_t>(player)];
}

std::string Digits(long long value) {
  return std::to_string(value);
}

// A rating that reads "10+" above 10.
std::string TenPlus(int value) {
  return value > 10 ? "10+" : Digits(value);
}

// A number as the "Misc" grid writes it: one blank before it, or "-" for a negative value.
std::string SignedDigits(int value) {
  return value < 0 ? Digits(value) : " " + Digits(value);
}

// `text` followed by blanks up to `length` characters.
std::string PadTo(std::string text, size_t length) {
  if (text.size() < length) text.append(length - text.size(), ' ');
  return text;
}

// a / b, 0 for a zero divisor.
double Ratio(double a, double b) {
  return b == 0 ? 0 : a / b;
}

// A data row: the label at column 1, the values from column `start`.
std::string Row(std::string_view label, int start, const std::string& values) {
  // With start 12 the label is filled to 11 characters and the values begin at the twelfth. A
  // longer label is not cut and would push the values to the right.
  return PadTo(std::string(label), static_cast<size_t>(start - 1)) + values;
}

// The four limited parts of a passer rating, summed.
double PasserParts(double attempts, double completions, double yards, double touchdowns,
                   double interceptions) {
  // Each part is held between 0 and 2.375, so the sum cannot exceed 9.5. Attempts must not be 0,
  // which both callers check first. For 30 attempts, 20 completions, 240 yards, 2 touchdowns and 1
  // interception the parts are 1.833, 1.333, 1.542 and 1.25, together 5.958.
  auto limit = [](double part) { return std::clamp(part, 0.0, 2.375); };
  const double a = limit((100 * completions / attempts - 30) / 20);
  const double b = limit(0.2 * (100 * touchdowns / attempts));
  const double c = limit((9.5 - 100 * interceptions / attempts) / 4);
  const double d = limit((yards / attempts - 3) / 4);
  return a + b + c + d;
}

// Indexed by the number of the statistics set, so entry 0 is only a filler.
constexpr std::array<const char*, 4> kLineLabels = {"", "Real", "Computer", "Game"};

// The lines a table shows: sets 1 and 2, and 3 in a game.
int LinesShown(bool inGame) {
  return inGame ? kGameStats : kSeasonStats;
}

using RowValues = std::string (*)(const StatLine&);

// A table of one row per line shown.
CardTable LineTable(const TeamSlots& slots, int slot, int player, bool inGame, int grid, int width,
                    std::string heading, int start, RowValues values, size_t padTo = 0) {
  // The heading is the table's first line and the set rows follow it. The heading must place its
  // column titles from the same `start` the rows use. A padTo of 0 leaves the rows at their
  // natural length.
  CardTable table{grid, width, {std::move(heading)}};
  for (int set = kRealStats; set <= LinesShown(inGame); ++set) {
    std::string row =
        Row(kLineLabels[static_cast<size_t>(set)], start, values(LineAt(slots, set, slot, player)));
    table.lines.push_back(PadTo(std::move(row), padTo));
  }
  return table;
}

// The last number of a cell is its width, and the widths follow the heading from its start column:
// "Att" takes 3, "  Yds" 5, "  Ave" 5 and so on. A changed width needs the same change in the
// heading in StatisticsTables.
std::string RushingValues(const StatLine& s) {
  return NumberCells({{double(s.RushAttempts), "##0", 3},
                      {double(s.RushYards), "###0", 5},
                      {Ratio(s.RushYards, s.RushAttempts), "#0.0", 5},
                      {double(s.Runs10Plus), "###0", 4},
                      {double(s.RushFirstDowns), "##0", 4},
                      {double(s.RushLong), "#0", 3},
                      {double(s.RushTouchdowns), "#0", 3}});
}

// The first cell is 4 wide because the heading leaves two blanks before "No", while the values
// start right after the nine letters of "Receiving".
std::string ReceivingValues(const StatLine& s) {
  return NumberCells({{double(s.Receptions), "##0", 4},
                      {double(s.Drops), "#0", 3},
                      {double(s.YardsAfterCatch), "###0", 5},
                      {double(s.ReceivingYards), "###0", 5},
                      {Ratio(s.ReceivingYards, s.Receptions), "##0.0", 5},
                      {double(s.Receptions25Plus), "##0", 4},
                      {double(s.ReceivingFirstDowns), "##0", 4},
                      {double(s.ReceivingLong), "#0", 3},
                      {double(s.ReceivingTouchdowns), "#0", 3}});
}

// The average is yards per completion, but the three percentages are taken per attempt: 20
// completions of 30 attempts give 66.7. The factor 100.0 keeps the division in floating point, and
// Ratio yields 0 for a player who never threw.
std::string PassingValues(const StatLine& s) {
  return NumberCells({{double(s.PassAttempts), "##0", 3},
                      {double(s.Completions), "##0", 4},
                      {Ratio(100.0 * s.Completions, s.PassAttempts), "##0.0", 6},
                      {double(s.PassYards), "###0", 5},
                      {Ratio(s.PassYards, s.Completions), "##0.0", 5},
                      {double(s.PassLong), "#0", 4},
                      {double(s.BadPasses), "##0", 4},
                      {double(s.Passes25Plus), "#0", 3},
                      {double(s.PassInterceptions), "#0", 4},
                      {Ratio(100.0 * s.PassInterceptions, s.PassAttempts), "##0.0", 6},
                      {double(s.TimesSacked), "##0", 5},
                      {double(s.PassTouchdowns), "#0", 4},
                      {Ratio(100.0 * s.PassTouchdowns, s.PassAttempts), "##0.0", 6},
                      {CardPasserRating(s), "##0.0", 6}});
}

std::string KickReturnValues(const StatLine& s) {
  return NumberCells({{double(s.KickReturns), "##0", 3},
                      {double(s.KickReturnYards), "###0", 6},
                      {Ratio(s.KickReturnYards, s.KickReturns), "##0.0", 6},
                      {double(s.KickReturnLong), "##0", 4},
                      {double(s.KickReturnTouchdowns), "#0", 3}});
}

std::string PuntReturnValues(const StatLine& s) {
  return NumberCells({{double(s.PuntReturns), "#0", 3},
                      {double(s.FairCatches), "#0", 3},
                      {double(s.PuntReturnYards), "###0", 6},
                      {Ratio(s.PuntReturnYards, s.PuntReturns), "##0.0", 5},
                      {double(s.PuntReturnLong), "##0", 4},
                      {double(s.PuntReturnTouchdowns), "#0", 3}});
}

// The 40+ and 50+ columns are success percentages from their own attempt counts, 0.0 when none was
// tried. The last cell is points, one for an extra point and three for a field goal: 30 and 20 of
// them make 90.
std::string KickingValues(const StatLine& s) {
  return NumberCells({{double(s.ExtraPointAttempts), "#0", 3},
                      {double(s.ExtraPointsMade), "#0", 4},
                      {Ratio(100.0 * s.ExtraPointsMade, s.ExtraPointAttempts), "##0.0", 6},
                      {double(s.FieldGoalAttempts), "#0", 5},
                      {double(s.FieldGoalsMade), "#0", 4},
                      {Ratio(100.0 * s.FieldGoalsMade, s.FieldGoalAttempts), "##0.0", 6},
                      {Ratio(100.0 * s.FieldGoalsMade40Plus, s.FieldGoalAttempts40Plus), "##0.0", 7},
                      {Ratio(100.0 * s.FieldGoalsMade50Plus, s.FieldGoalAttempts50Plus), "##0.0", 6},
                      {double(s.FieldGoalLong), "#0", 5},
                      {double(s.ExtraPointsMade + 3 * s.FieldGoalsMade), "##0", 6}});
}

std::string PuntingValues(const StatLine& s) {
  // Net takes return yards and 20 yards for each touchback off the gross distance. Ten punts for
  // 430 yards with 50 returned and 2 touchbacks net (430 - 50 - 40) / 10 = 34.0 against a gross of
  // 43.0.
  const double net = Ratio(double(s.PuntYards) - s.PuntReturnYardsAllowed - 20.0 * s.PuntTouchbacks, s.Punts);
  return NumberCells({{double(s.Punts), "##0", 4},
                      {double(s.PuntYards), "###0", 7},
                      {double(s.PuntLong), "#0", 4},
                      {double(s.PuntTouchbacks), "#0", 3},
                      {double(s.PuntsBlocked), "#0", 3},
                      {double(s.PuntsInside20), "#0", 3},
                      {double(s.PuntReturnsAllowed), "#0", 6},
                      {double(s.PuntReturnYardsAllowed), "##0", 5},
                      {net, "#0.0", 7},
                      {Ratio(s.PuntYards, s.Punts), "#0.0", 8}});
}

// These widths do not end at the last letter of the column titles as in the rushing table; they
// put the digits beneath the inside of the long words "Tackles" and "Deflections".
std::string DefenseValues(const StatLine& s) {
  return NumberCells({{double(s.Tackles), "##0", 5},
                      {double(s.Sacks), "#0", 7},
                      {double(s.PassesDefended), "#0", 11},
                      {double(s.Hurries), "#0", 10},
                      {double(s.Stuffs), "#0", 9}});
}

std::string InterceptionValues(const StatLine& s) {
  return NumberCells({{double(s.Interceptions), "#0", 2},
                      {double(s.InterceptionYards), "##0", 4},
                      {Ratio(s.InterceptionYards, s.Interceptions), "##0.0", 5},
                      {double(s.InterceptionLong), "##0", 4},
                      {double(s.InterceptionTouchdowns), "#0", 3}});
}

// Only the first value is a formatted cell. The others are plain digits behind fixed gaps, chosen
// so that one-digit counts stand under "Rec", "Forced" and "TD".
std::string DefensiveFumbleValues(const StatLine& s) {
  return NumberCells({{double(s.Fumbles), "#0", 2}}) + "   " + Digits(s.FumblesRecovered) + "     " +
         Digits(s.ForcedFumbles) + "     " + Digits(s.FumbleTouchdowns);
}

std::string FumbleValues(const StatLine& s) {
  return NumberCells({{double(s.Fumbles), "#0", 2}});
}

}  // namespace

// Two tests split roster players from agents: a place within the roster decides the team name and
// the photo, and a place below kCardAgentPlace decides where the name, number and colours come
// from.
CardHeader BuildCardHeader(const TeamSlots& slots, int slot, int player,
                           const std::filesystem::path& photoFolder) {
  const auto s = static_cast<size_t>(slot);
  const auto p = static_cast<size_t>(player);
  const PlayerRecord& record = slots.SlotPlayers[s][p];
  const PlayerRatings& ratings = slots.SlotRatings[s][p];
  const TeamRecord& team = slots.SlotTeams[s];
  CardHeader header;

  const bool rosterPlayer = player >= 1 && player <= kRosterPlayers;
  if (rosterPlayer) {
    header.city = std::string(RTrim(team.City));
    header.nickname = std::string(RTrim(team.Nickname));
    // A team whose nickname repeats its city would otherwise show the same word twice.
    if (header.nickname == header.city) header.nickname.clear();
  } else {
    header.city = "Free Agent";
  }
  // The year is stored as an offset from 1850, so a BaseYear of 130 shows as 1980. It is taken
  // from the real statistics, not the season's.
  header.year = Digits(LineAt(slots, kRealStats, slot, player).BaseYear + 1850);
  // A contract field never written holds code-0 bytes: the text ends at the first of them.
  const std::string_view contract =
      Trim(std::string_view(ratings.Contract).substr(0, ratings.Contract.find('\0')));
  // Without a zero byte, find returns npos and the whole field is kept. A field that is blank or
  // starts with a zero byte leaves the header's contract text empty.
  if (!contract.empty()) header.contract = "Contract: " + std::string(contract);

  // The title is the plain name and the name line adds the uniform number in front. Agents take
  // both from FullName, because ReadAgentIntoSlot does not fill the separate first and last name
  // arrays.
  if (player < kCardAgentPlace) {
    header.title =
        std::string(Trim(slots.SlotFirstNames[s][p])) + " " + std::string(Trim(slots.SlotLastNames[s][p]));
    // A team whose first three places carry no number does not use numbers.
    bool numbered = false;
    for (size_t place = 1; place <= 3; ++place)
      numbered = numbered || slots.SlotPlayers[s][place].UniformNumber != 0;
    // On a team with numbers, a player who has 0 shows "00", and 1..99 shows as it is. Anything
    // else shows no number, as does everyone on a team without numbers.
    std::string number;
    if (numbered && record.UniformNumber == 0) number = "00  ";
    if (numbered && record.UniformNumber >= 1 && record.UniformNumber <= 99)
      number = Digits(record.UniformNumber) + "  ";
    header.name = number + header.title;
    header.nameForeColor = slots.SlotTeamMisc[s].HomeForeColor;
    header.nameBackColor = slots.SlotTeamMisc[s].HomeBackColor;
  } else {
    // An agent has no team whose home colours could be used, so a fixed pair stands in for them.
    header.freeAgent = true;
    header.name = std::string(RTrim(record.FullName));
    header.title = header.name;
    header.nameForeColor = 0xFFFFFF;
    header.nameBackColor = 0x0000FF;
  }

  // Each code is trimmed and followed by a blank, and the outer Trim then removes what empty codes
  // leave at the ends: a player with only a defensive "LB" reads "LB".
  std::string positions;
  for (const std::string* code : {&record.OffensePosition, &record.DefensePosition, &record.SpecialPosition})
    positions += std::string(RTrim(*code)) + " ";
  header.positions = std::string(Trim(positions));

  header.runBlock = TenPlus(ratings.RunBlock);
  header.passBlock = TenPlus(ratings.PassBlock);
  const std::string_view style = RTrim(record.RushingStyle);
  // Only "I" and "O" are told apart; a blank or other style reads "Both".
  header.runStyle = style == "I" ? "In" : style == "O" ? "Out" : "Both";
  header.shortYardage = Digits(record.ShortYardage);
  header.breakaway = Digits(record.Breakaway);
  // This and the doubled value come from the slot's adjustment arrays, not from the player's
  // record.
  header.keyed = FormatNumber(slots.SlotRunAdjust[s][p], "#0.0");
  header.pressure = Digits(record.PressureRating);
  header.audible = Digits(record.AudibleRating);
  // Right-aligned to three characters so that a 7 takes the same room as "10+".
  header.receiving = ratings.Receiving > 10 ? "10+" : RightAlign(Digits(ratings.Receiving), 3);
  header.doubled = FormatNumber(slots.SlotCatchAdjust[s][p], "#0");
  header.runDefense = Digits(ratings.RunDefense);
  header.passDefense = TenPlus(ratings.PassDefense);
  header.passRush = Digits(ratings.PassRush);
  // Shows the stored rating, which ActivateCardPlayer refreshes; without that call first, the card
  // shows whatever was stored before.
  header.overall = TenPlus(ratings.TotalDefense);
  header.age = Digits(record.Age);
  header.durability = Digits(record.Durability);
  header.kickDistance = Digits(record.KickoffRating);
  header.kickReturnAllow = Digits(record.KickReturnAgainst);
  // The salary is shown a thousand times its stored value, so 250 reads 250,000. The 1000.0 makes
  // the product a double, which avoids integer overflow on large salaries.
  header.value = FormatNumber(1000.0 * record.Salary, "##,###,##0");

  if (rosterPlayer) header.photo = PhotoPictureFile(ratings, photoFolder);
  std::string special;
  if (record.HolderSkill == 1) special = "Holder";
  // A player with both skills gets "Holder  Long Snapper", with two blanks between. Only the value
  // 1 counts as having the skill.
  if (record.LongSnapperSkill == 1) special += special.empty() ? "Long Snapper" : "  Long Snapper";
  header.special = special;
  return header;
}

// Stores the overall defence derived from the player's other ratings back into the slot, so later
// readers of TotalDefense see it as well, not just the card.
void ActivateCardPlayer(TeamSlots& slots, int slot, int player) {
  PlayerRatings& ratings = slots.SlotRatings[static_cast<size_t>(slot)][static_cast<size_t>(player)];
  ratings.TotalDefense = OverallDefense(ratings);
}

// The first filled position decides, in the order offence, defence, special teams. A player with
// both an offensive and a defensive code therefore opens on the offence tab. A special position
// other than "K" or "P", or none, falls through to returns.
int DefaultStatTab(const PlayerRecord& player) {
  if (!RTrim(player.OffensePosition).empty()) return kOffenseStatTab;
  if (!RTrim(player.DefensePosition).empty()) return kDefenseStatTab;
  const std::string_view special = RTrim(player.SpecialPosition);
  if (special == "K") return kKickingStatTab;
  if (special == "P") return kPuntingStatTab;
  return kReturnsStatTab;
}

// The roster view the card was opened from outranks the player's own position: a receiver opened
// from the "DB" view gets the defensive log. The position matters only for captions not listed
// here, and even then a quarterback gets the running log.
int DefaultLogTab(const PlayerRecord& player, std::string_view rosterViewCaption) {
  const std::string_view view = Trim(rosterViewCaption);
  if (view == "QB") return kPassLogTab;
  if (IsOneOf(view, {"LB", "DB", "Kicking"})) return kDefLogTab;
  const std::string_view offense = Trim(player.OffensePosition);
  if (IsOneOf(offense, {"WR", "TE", "TE-WR"})) return kRecLogTab;
  return kRunLogTab;
}

std::string CardListEntry(const TeamSlots& slots, int slot, int player) {
  const PlayerRecord& record = PlayerAt(slots, slot, player);
  // The first filled code in the order offence, defence, special teams stands for the player, so
  // one entry never shows two positions.
  std::string_view position = Trim(record.OffensePosition);
  if (position.empty()) position = Trim(record.DefensePosition);
  if (position.empty()) position = Trim(record.SpecialPosition);
  return std::string(Trim(slots.SlotLastNames[static_cast<size_t>(slot)][static_cast<size_t>(player)])) +
         " " + std::string(position);
}

// Takes its order and its choice of players from the roster grid's alphabetical view instead of
// sorting again, so the card's list matches that grid row for row. The result holds roster
// indexes, not names.
std::vector<int> AlphaPlayerList(TeamSlots& slots, int slot, int team, const RulesRecord& rules) {
  const RosterGrid grid = DisplayRosterGrid(slots, slot, team, kAlphaView, {rules, {}, kGridDesignWidth});
  std::vector<int> list;
  for (const RosterGridRow& row : grid.rows) list.push_back(row.player);
  return list;
}

double CardPasserRating(const StatLine& line) {
  // Guards the divisions in PasserParts, where no attempts would give infinities or NaN instead of
  // a rating.
  if (line.PassAttempts == 0) return 0;
  const double parts = PasserParts(line.PassAttempts, line.Completions, line.PassYards, line.PassTouchdowns,
                                   line.PassInterceptions);
  // The factor 16.666 stands where SlotPasserRating uses 100 / 6, so the two can differ when a
  // value lies close to a rounding step. The example sum 5.958 gives 99.3 either way, and the
  // largest sum, 9.5, gives 158.3.
  return std::max(0.0, RoundTenth(parts * 16.666));
}

double SlotPasserRating(int attempts, int completions, int yards, int touchdowns, int interceptions) {
  if (attempts == 0) return 0;
  return std::max(0.0,
                  RoundTenth(100 * PasserParts(attempts, completions, yards, touchdowns, interceptions) / 6));
}

// The tables carry their grid number as the first value, and the order of the vector does not
// follow it: games and "Misc" come first, then the tab's own tables, and grid 0 with the fumbles
// last. Look a table up by its grid number, not its place.
std::vector<CardTable> StatisticsTables(const TeamSlots& slots, int slot, int player, int tab, bool inGame) {
  std::vector<CardTable> tables;
  // Depends on the tab constants running from offence as the lowest to defence as the highest; a
  // tab outside that range gives no tables.
  if (tab < kOffenseStatTab || tab > kDefenseStatTab) return tables;
  const StatLine& real = LineAt(slots, kRealStats, slot, player);
  const StatLine& season = LineAt(slots, kSeasonStats, slot, player);
  const PassAnalysisLine& analysis =
      slots.SlotPassAnalysis[static_cast<size_t>(slot)][static_cast<size_t>(player)];

  tables.push_back({5,
                    1800,
                    {"Games", "Real     " + RightAlign(Digits(real.Games), 2),
                     "Computer " + RightAlign(Digits(season.Games), 2)}});
  // The "Misc" column is as wide as its grid: the window sizes it.
  tables.push_back({6,
                    0,
                    {"Misc", "Penalties     " + SignedDigits(analysis.PlayerPenalties),
                     "Yards         " + SignedDigits(analysis.PlayerPenaltyYards),
                     "Blocked Kicks " + SignedDigits(analysis.KicksBlocked),
                     "MVP           " + SignedDigits(analysis.MvpAwards)}});

  // Binds what the tables of one card have in common, so the cases below give only the layout and
  // the formatter.
  auto table = [&](int grid, int width, std::string heading, int start, RowValues values, size_t padTo = 0) {
    tables.push_back(
        LineTable(slots, slot, player, inGame, grid, width, std::move(heading), start, values, padTo));
  };
  switch (tab) {
    case kOffenseStatTab:
      // These counts come from the pass analysis line, which is not split by set, so this table
      // has no "Real" and "Computer" rows.
      tables.push_back({4,
                        2200,
                        {"Blocking", "Big Holes         " + Digits(analysis.BigHoles),
                         "Sacks Allowed     " + Digits(analysis.SacksAllowed),
                         "Bad Runs Allowed  " + Digits(analysis.BadRuns)}});
      // The 12 appears twice and must agree: once to place the column titles and once to place the
      // values beneath them.
      table(1, 4200, Row("Rushing", 12, "Att  Yds  Ave  10  FD Lg TD"), 12, RushingValues);
      table(2, 4900, "Receiving  No Dp  Rac  Yds  Ave  25  FD Lg TD", 10, ReceivingValues);
      table(3, 8300, "Passing     Att Cmp    C%  Yds  Ave  Lg  Bd 25  In    I%   Sk  TD   TD%  Rate", 13,
            PassingValues);
      break;
    case kReturnsStatTab:
      // Kick-return rows are blank-filled up to column 45.
      table(1, 4000, "Kick Returns  No Yards  Ave   Lg TD", 14, KickReturnValues, 44);
      table(2, 4200, "Punt Returns  No FC Yards  Ave  Lg TD", 14, PuntReturnValues);
      break;
    case kKickingStatTab:
      table(1, 7200, Row("Kicking", 14, "XPA XPM   XP%  FGA FGM   FG%    40+   50+   Lg   Pts"), 14,
            KickingValues);
      break;
    case kPuntingStatTab:
      table(1, 6800, Row("Punting", 14, "Punts Yards  Lg TB BK 20   Ret  Yds    Net   Gross "), 14,
            PuntingValues);
      break;
    case kDefenseStatTab:
      table(1, 6000, "Defense    Tackles  Sacks  Deflections  Hurries  Stuffs", 12, DefenseValues);
      table(2, 3600, "Interceptions No Yds  Ave  Lg TD", 15, InterceptionValues);
      table(3, 3300, "Fumbles    No  Rec Forced  TD", 12, DefensiveFumbleValues);
      break;
    default:
      break;
  }
  // Added after the switch, so each tab gets it, including defence, whose own fumble table in grid
  // 3 has more columns.
  table(0, 1500, "Fumbles", 11, FumbleValues);
  return tables;
}

// Each table lists its categories from index 1 and closes with a totals row. That row is taken
// from the season line, apart from the rushing gains, so it need not equal the sum of the rows
// above it.
std::vector<CardTable> AnalysisTables(const TeamSlots& slots, int slot, int player) {
  std::vector<CardTable> tables;
  if (player < 1) return tables;
  const auto s = static_cast<size_t>(slot);
  const auto p = static_cast<size_t>(player);
  const RunRecAnalysisLine& runRec = slots.SlotRunRecAnalysis[s][p];
  const PassAnalysisLine& pass = slots.SlotPassAnalysis[s][p];
  const StatLine& season = LineAt(slots, kSeasonStats, slot, player);

  static constexpr std::array<const char*, 8> kRunTypes = {"",           "Dive",  "Draw",  "Trap",
                                                           "Off Tackle", "Sweep", "Pitch", "Misc"};
  static constexpr std::array<const char*, 9> kPassSlots = {"",     "Screen", "Short",    "Medium", "Long",
                                                            "Bomb", "Misc",   "3rd Down", "4th Qtr"};

  // Gain% is the share of runs counted as gains: 12 of 30 give 40.0. The double parameters let
  // counts from the analysis and season lines pass through the same formatter.
  auto rushing = [](double runs, double yards, double gains, double touchdowns) {
    return NumberCells({{runs, "##0", 3},
                        {yards, "####0", 5},
                        {Ratio(yards, runs), "##0.0", 6},
                        {Ratio(100 * gains, runs), "##0.0", 7},
                        {touchdowns, "#0", 4}});
  };
  CardTable run{1, 4000, {Row("Rushing", 12, "Att Yards  Ave  Gain%  TD")}};
  int gains = 0;
  for (size_t type = 1; type <= 7; ++type) {
    run.lines.push_back(Row(kRunTypes[type], 12,
                            rushing(runRec.RunTypeAttempts[type], runRec.RunTypeYards[type],
                                    runRec.RunTypeGains[type], runRec.RunTypeTouchdowns[type])));
    // The totals' gains count the six named run types; "Misc" is left out of the sum.
    if (type <= 6) gains += runRec.RunTypeGains[type];
  }
  // The summed gains are divided by the season's full rushing attempts, so runs of the "Misc" type
  // still count in the divisor.
  run.lines.push_back(
      Row("Totals", 12, rushing(season.RushAttempts, season.RushYards, gains, season.RushTouchdowns)));
  tables.push_back(std::move(run));

  // Here the percentage is receptions per target, while the average is yards per reception; with
  // no targets or no receptions Ratio gives 0.
  auto receiving = [](double receptions, double targets, double yards, double touchdowns) {
    return NumberCells({{receptions, "##0", 3},
                        {targets, "##0", 4},
                        {Ratio(100 * receptions, targets), "##0.0", 6},
                        {yards, "###0", 5},
                        {Ratio(yards, receptions), "##0.0", 5},
                        {touchdowns, "#0", 4}});
  };
  CardTable rec{2, 4150, {Row("Receiving", 12, "Rec Att    C%  Yds  Ave  TD")}};
  for (size_t k = 1; k <= 8; ++k)
    rec.lines.push_back(
        Row(kPassSlots[k], 12,
            receiving(runRec.CategoryReceptions[k], runRec.CategoryTargets[k],
                      runRec.CategoryReceivingYards[k], runRec.CategoryReceivingTouchdowns[k])));
  rec.lines.push_back(Row(
      "Totals", 12,
      receiving(season.Receptions, season.TimesTargeted, season.ReceivingYards, season.ReceivingTouchdowns)));
  tables.push_back(std::move(rec));

  auto passing = [](double attempts, double completions, double yards, double interceptions, double sacks,
                    double touchdowns, double rating) {
    return NumberCells({{attempts, "##0", 3},
                        {completions, "##0", 4},
                        {Ratio(100 * completions, attempts), "##0.0", 6},
                        {yards, "###0", 5},
                        {Ratio(yards, completions), "##0.0", 5},
                        {interceptions, "#0", 4},
                        {Ratio(100 * interceptions, attempts), "##0.0", 6},
                        {sacks, "##0", 5},
                        {touchdowns, "#0", 4},
                        {Ratio(100 * touchdowns, attempts), "##0.0", 6},
                        {rating, "##0.0", 6}});
  };
  CardTable passTable{
      3, 7100, {Row("Passing", 12, "Att Cmp    C%  Yds  Ave  In    I%   Sk  TD   TD%  Rate")}};
  for (size_t k = 1; k <= 8; ++k) {
    // A category has only separate counters and no StatLine, hence the rating function that takes
    // plain numbers. The totals row has the season line and uses ComputePasserRating.
    const double rating =
        SlotPasserRating(pass.CategoryAttempts[k], pass.CategoryCompletions[k], pass.CategoryPassYards[k],
                         pass.CategoryTouchdowns[k], pass.CategoryInterceptions[k]);
    passTable.lines.push_back(Row(
        kPassSlots[k], 12,
        passing(pass.CategoryAttempts[k], pass.CategoryCompletions[k], pass.CategoryPassYards[k],
                pass.CategoryInterceptions[k], pass.CategorySacks[k], pass.CategoryTouchdowns[k], rating)));
  }
  passTable.lines.push_back(
      Row("Totals", 12,
          passing(season.PassAttempts, season.Completions, season.PassYards, season.PassInterceptions,
                  season.TimesSacked, season.PassTouchdowns, ComputePasserRating(season))));
  tables.push_back(std::move(passTable));
  return tables;
}

// Lays out the log grid's row labels: row 0 stays blank, rows 1 to `games` carry the game numbers,
// and the row after them is marked "T". A negative count of games is treated as 0, which puts the
// "T" in row 1.
CardLogFrame BuildLogFrame(int logTab, int gamesPlayed, int player) {
  CardLogFrame frame;
  frame.heading = GameLogHeading(logTab);
  const int games = std::max(0, gamesPlayed);
  // The grid opens with 22 rows; a longer season, or any player, sizes it to the games.
  frame.rows = games > 20 || player >= 1 ? games + 2 : 22;
  // The row count is never below games + 2, so the index games + 1 always exists. With 16 games
  // and no player there are 22 rows and "T" is in row 17; with a player there are 18 and "T" is in
  // the last. Twenty games fill the 22 rows exactly.
  frame.labels.assign(static_cast<size_t>(frame.rows), "");
  for (int g = 1; g <= games; ++g) frame.labels[static_cast<size_t>(g)] = Digits(g);
  frame.labels[static_cast<size_t>(games + 1)] = " T";
  return frame;
}

// Outside a game, slots above 1 share the log of slot 1; in a game each slot keeps its own.
int CardLogSlot(int slot, bool inGame) {
  return slot > 1 && !inGame ? 1 : slot;
}

void ReadAgentIntoSlot(const std::filesystem::path& folder, TeamSlots& slots, int slot, int agent) {
  const RecordFile agents(folder, kAgentsFileName, kAgentRecordLength);
  // Each agent takes seven consecutive records, counted from 1: agent 1 has records 1 to 7, agent
  // 2 starts at 7 * 2 - 6 = 8. The agent number must therefore be at least 1, and 7LL keeps the
  // product in 64 bits.
  const int64_t first = 7LL * agent - 6;
  const auto s = static_cast<size_t>(slot);
  const auto p = static_cast<size_t>(kCardAgentPlace);
  // The reads follow the fixed order of records within an agent's block, so the offsets must not
  // be rearranged. They overwrite whatever agent occupied this place in the slot, while the roster
  // places keep their data.
  agents.Read(first, slots.SlotPlayers[s][p]);
  agents.Read(first + 1, slots.SlotStats[kRealStats][s][p]);
  agents.Read(first + 2, slots.SlotStats[kSeasonStats][s][p]);
  agents.Read(first + 3, slots.SlotPassAnalysis[s][p]);
  agents.Read(first + 4, slots.SlotRunRecAnalysis[s][p]);
  agents.Read(first + 5, slots.SlotRatings[s][p]);
  agents.Read(first + 6, slots.SlotDepthCharts[s][p]);
}

}  // namespace huddle
