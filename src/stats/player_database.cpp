/*
 * Reads the rosters and the agents file into one flat vector of entries, turns that vector into a
 * filtered grid of text cells, and sorts and prints that grid. A report kind is a plain index
 * shared by the rule table, the column sets, the minimum lists and the stored minimums, so these
 * must keep the same order. After loading, the work is done on values the caller passes in, with
 * no state kept here between calls. Sorting and printing see only the grid's text, so changed
 * choices show up only once DisplayDatabaseGrid has built a new grid.
 */
#include "stats/player_database.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "common/report_text.h"
#include "common/session.h"
#include "league/agents.h"
#include "league/team_load.h"
#include "model/roster_file.h"
#include "model/team_record.h"

namespace huddle {

namespace fs = std::filesystem;

// ---- Loading -----------------------------------------------------------------------------------

namespace {

// The city list is indexed by the location itself, with no shift to zero. A name of blanks alone
// counts as no city.
bool HasCity(const CityNameList& cities, int location) {
  return !RTrim(cities[static_cast<size_t>(location)]).empty();
}

// Takes the records by value so that the player and ratings can be moved out of them; callers must
// finish any change to the records first.
DatabaseEntry EntryOf(PlayerRecords r, std::string team) {
  return DatabaseEntry{std::move(r.Player), r.RealStats, r.SeasonStats, std::move(r.Ratings),
                       std::move(team)};
}

// Whether one of every eighth team's rosters is still in the three-records layout.
bool SampledRosterIsOld(Session& session) {
  // The loop goes on after an old roster is found, so slot 1 ends up holding the last sampled team
  // with a city, whatever the result.
  bool old = false;
  for (int location = 1; location <= kTeamLocations; location += 8) {
    if (!HasCity(session.league.CityNames, location)) continue;
    LoadTeam(session, TeamTransfer{location, 1});
    if (session.slots.SlotTeams[1].RosterFormat != kCurrentRosterFormat) old = true;
  }
  return old;
}

}  // namespace

// Conversion has to come first, because the reading below addresses the roster files directly in
// the current layout and would misplace the records of an older one. One old roster in the sample
// is enough to send every team with a city through the conversion.
std::vector<DatabaseEntry> LoadDatabase(Session& session, const std::function<void(int)>& converting) {
  if (SampledRosterIsOld(session)) {
    for (int location = 1; location <= kTeamLocations; ++location) {
      if (!HasCity(session.league.CityNames, location)) continue;
      // An empty callback is allowed and skipped. It runs before the team is loaded, so the
      // location it gets is the one about to be worked on.
      if (converting) converting(location);
      LoadTeam(session, TeamTransfer{location, 1});
      // Loading and saving back is the whole conversion; nothing is changed in the slot between
      // the two calls.
      SaveTeam(session, TeamTransfer{location, 1});
    }
  }

  const fs::path& folder = session.setup.LeagueFolder;
  std::vector<DatabaseEntry> entries;
  const RecordFile teams(folder, kTeamsFileName, kTeamRecordLength);
  for (int location = 1; location <= kTeamLocations; ++location) {
    if (!HasCity(session.league.CityNames, location)) continue;
    const std::string abbreviation = teams.Read<TeamRecord>(location).Abbreviation;
    const RecordFile file(folder, RosterFileName(location), kRosterRecordLength);
    // Loaded whole, at seven records for each roster place, so that the loop below takes its
    // players from memory.
    const RecordImage roster =
        RecordImage::Load(file.Path(), kRosterRecordLength, int64_t{7} * kRosterPlayers);
    for (int p = 1; p <= kRosterPlayers; ++p) {
      // Place p starts at record 7p - 6: place 1 at record 1, place 2 at record 8, place 75 at
      // record 519. Only that first record is looked at until the team byte matches, which skips
      // places that do not belong to this team.
      if (roster.Get<PlayerRecord>(7 * p - 6).Team != location) continue;
      entries.push_back(EntryOf(GetPlayerRecords(roster, RosterLayout::kCurrent, p), abbreviation));
    }
  }

  const RecordImage agents = RecordImage::Load(ResolveFile(folder, kAgentsFileName), kAgentRecordLength);
  // Adding 0.5 before the cut rounds to the nearest whole player: 1,400 bytes give 2, and 1,750
  // bytes give 2.5 + 0.5 = 3.
  const int64_t count = RecordCount(agents.Bytes().size(), 7.0 * kAgentRecordLength, 0.5);
  for (int64_t a = 1; a <= count; ++a) {
    PlayerRecords r = GetPlayerRecords(agents, RosterLayout::kCurrent, static_cast<int>(a));
    if (r.Player.Team != kFreeAgentTeam) continue;
    // Must run before EntryOf moves the player and ratings away. It works on the records taken for
    // the entry, and the agents file is not written back here.
    RaiseLinemanBlocking(r.Player, r.Ratings);
    entries.push_back(EntryOf(std::move(r), kFreeAgentTeamText));
  }
  return entries;
}

// ---- The window's lists ------------------------------------------------------------------------

namespace {

// The array length is deduced from the argument, so a list can grow without a change here. The
// first match wins, and the position returned is the one the window's list uses.
template <size_t N>
int IndexOf(const std::string_view (&names)[N], std::string_view text) {
  const std::string wanted = UpperCase(text);
  for (size_t i = 0; i < N; ++i)
    if (UpperCase(names[i]) == wanted) return static_cast<int>(i);
  return -1;
}

// A report kind's display rule and its minimum: the tested value of an entry and the steps of
// its "Minimum" list (first, step, count, word). Kinds without a minimum have no tested value.
struct KindRule {
  // Decides whether an entry belongs in the kind's grid at all, before any chosen minimum. Kinds
  // about statistics read the chosen line, the two rating kinds read only the entry.
  bool (*shown)(const DatabaseEntry&, const StatLine&);
  // Null means the kind has no minimum, and callers must check for that before calling it. The
  // result is a double because the blocking average can end in a half.
  double (*tested)(const DatabaseEntry&, const StatLine&);
  // List position m, counted from 1, stands for first + (m - 1) * step. With 10, 5 and 9, as for
  // field goals, the list runs 10, 15, ... 50.
  int first;
  int step;
  int count;
  const char* word;
};

using E = const DatabaseEntry&;
using L = const StatLine&;

// Adds up only touchdowns the player scored himself; it serves the display rule of the scoring
// kind.
int Touchdowns(L s) {
  return s.RushTouchdowns + s.ReceivingTouchdowns + s.InterceptionTouchdowns + s.KickReturnTouchdowns +
         s.PuntReturnTouchdowns + s.FumbleTouchdowns;
}
// Leaves the total defense rating out, so a player with only that rating set is not shown in the
// defensive ratings report.
int DefenseSum(E e) {
  return e.Ratings.RunDefense + e.Ratings.PassDefense + e.Ratings.PassRush;
}
// Kept as a whole sum, twice the average that is shown and tested, so that half points are not
// lost before the callers divide.
int BlockingSum(E e) {
  return e.Ratings.RunBlock + e.Ratings.PassBlock;
}

// Indexed by report kind, so a row's place is its meaning: 0 is rushing, 7 field goals, 11 and 12
// the defensive and blocking ratings, and 13 Roster Info, which shows everyone. A new encyclopedia
// report needs its row at the same position here.
constexpr KindRule kKindRules[] = {
    {[](E, L s) { return s.RushAttempts >= 1 && s.RushAttempts <= 999; },
     [](E, L s) -> double { return s.RushAttempts; }, 50, 50, 10, " Attempts"},
    {[](E, L s) { return s.Receptions > 0; }, [](E, L s) -> double { return s.Receptions; }, 10, 10, 10,
     " Catches"},
    {[](E, L s) { return s.PassAttempts > 0; }, [](E, L s) -> double { return s.PassAttempts; }, 50, 50, 10,
     " Attempts"},
    {[](E, L s) { return s.RushAttempts + s.Receptions > 0; }, nullptr, 0, 0, 0, ""},
    {[](E, L s) { return s.PuntReturns > 0; }, [](E, L s) -> double { return s.PuntReturns; }, 10, 10, 10,
     " Returns"},
    {[](E, L s) { return s.KickReturns > 0; }, [](E, L s) -> double { return s.KickReturns; }, 10, 10, 10,
     " Returns"},
    {[](E, L s) { return s.Punts > 0; }, [](E, L s) -> double { return s.Punts; }, 10, 10, 10, " Punts"},
    {[](E, L s) { return s.FieldGoalAttempts + s.ExtraPointAttempts > 0; },
     [](E, L s) -> double { return s.FieldGoalAttempts; }, 10, 5, 9, " Attempts"},
    {[](E, L s) { return s.Interceptions > 0; }, [](E, L s) -> double { return s.Interceptions; }, 1, 1, 10,
     " Interceptions"},
    {[](E, L s) {
       // Any kind of score is enough to be shown, while the minimum below tests the points total.
       return s.FieldGoalsMade + s.ExtraPointsMade + s.TwoPointsScored + Touchdowns(s) + s.Safeties > 0;
     },
     [](E, L s) -> double { return EncyclopediaPoints(s); }, 10, 10, 10, " Points"},
    {[](E, L s) { return s.Tackles + s.Sacks + s.Stuffs + s.PassesDefended + s.Hurries > 0; }, nullptr, 0, 0,
     0, ""},
    {[](E e, L) { return DefenseSum(e) > 0; }, [](E e, L) -> double { return DefenseSum(e); }, 1, 1, 10,
     " Points"},
    {[](E e, L) { return BlockingSum(e) > 0; }, [](E e, L) { return BlockingSum(e) / 2.0; }, 1, 1, 10,
     " Points"},
    {[](E, L) { return true; }, nullptr, 0, 0, 0, ""},
};
// Guards only the number of rows, one more than the encyclopedia has for Roster Info. Two rows in
// the wrong order would still compile.
static_assert(std::size(kKindRules) == std::size(kEncyclopediaReports) + 1);

// Gives null for -1, the result of an unknown report text. The grid then applies neither a display
// rule nor a minimum.
const KindRule* RuleOf(int kind) {
  return kind >= 0 && kind < static_cast<int>(std::size(kKindRules)) ? &kKindRules[kind] : nullptr;
}

}  // namespace

// Roster Info must stay last: its position here has to equal kRosterInfoReport, which
// DatabaseReportItem returns for it.
std::vector<std::string_view> DatabaseReports() {
  std::vector<std::string_view> reports(std::begin(kEncyclopediaReports), std::end(kEncyclopediaReports));
  reports.push_back(kRosterInfoName);
  return reports;
}

int DatabaseReportItem(std::string_view text) {
  const int item = EncyclopediaReportItem(text);
  if (item >= 0) return item;
  return UpperCase(text) == UpperCase(kRosterInfoName) ? kRosterInfoReport : -1;
}

// An unknown text gives -1, which PassesGroup treats like "All Players".
int DatabasePositionGroupOf(std::string_view text) {
  return IndexOf(kDatabasePositionGroups, text);
}

// Position 0 is always "No Minimum", so step k sits at position k + 1. A kind without a tested
// value, or an unknown one, gets that single entry.
std::vector<std::string> DatabaseMinimumList(int kind) {
  std::vector<std::string> list = {"No Minimum"};
  if (const KindRule* rule = RuleOf(kind); rule != nullptr && rule->tested != nullptr) {
    for (int k = 0; k < rule->count; ++k)
      list.push_back(std::to_string(rule->first + k * rule->step) + rule->word);
  }
  return list;
}

// Names and locations are kept in two parallel vectors and must be swapped together, or a list
// position would lead to another city's team.
std::vector<int> DatabaseTeamOrder(const CityNameList& cities) {
  std::vector<int> order;
  std::vector<std::string> names;
  for (int location = 1; location <= kTeamLocations; ++location) {
    if (!HasCity(cities, location)) continue;
    order.push_back(location);
    names.emplace_back(RTrim(cities[static_cast<size_t>(location)]));
  }
  // The exchange sort the list has always had: its order of equal names is the list's order.
  for (size_t i = 0; i < names.size(); ++i) {
    // Equal names are never swapped with each other, yet a third name can reverse them. With B at
    // location 1, B at 2 and A at 3, A changes places with the first B, and the result is 3, 2, 1.
    // A stable library sort would give 3, 1, 2 and so change which team a list position means.
    for (size_t j = i + 1; j < names.size(); ++j) {
      if (names[j] < names[i]) {
        std::swap(names[i], names[j]);
        std::swap(order[i], order[j]);
      }
    }
  }
  return order;
}

// With 28 cities, positions 1 to 28 are cities and 29 is the free agents. Position 0 and anything
// outside the list fall back to all teams.
int DatabaseTeamChoice(const std::vector<int>& order, int position) {
  const auto cities = static_cast<int>(order.size());
  if (position >= 1 && position <= cities) return order[static_cast<size_t>(position - 1)];
  if (position == cities + 1) return kFreeAgentsOnly;
  return kAllTeams;
}

// ---- The grid ----------------------------------------------------------------------------------

namespace {

// The case numbers are positions in kDatabasePositionGroups, so reordering that list means
// renumbering here. Combined codes count for each of their parts: "C-G" passes as both center and
// guard, and "DE-LB" as both lineman and linebacker.
bool PassesGroup(int group, const PlayerRecord& p) {
  const std::string_view off = RTrim(p.OffensePosition);
  const std::string_view def = RTrim(p.DefensePosition);
  const std::string_view spe = RTrim(p.SpecialPosition);
  switch (group) {
    case 2:
      return IsOneOf(off, {"G", "T", "C", "G-T", "C-G", "C-T", "OL"});
    case 3:
      return IsOneOf(off, {"RB", "WR", "TE", "RB-WR", "TE-WR", "QB-WR", "QB-RB"});
    case 4:
      return IsOneOf(off, {"QB", "QB-RB", "QB-WR"});
    case 5:
      return IsOneOf(off, {"RB", "QB-RB", "RB-WR", "HB"});
    case 6:
      return IsOneOf(off, {"WR", "RB-WR", "QB-WR", "TE-WR"});
    case 7:
      return IsOneOf(off, {"TE", "TE-WR", "HB"});
    case 8:
      return IsOneOf(off, {"G", "C-G", "G-T", "OL"});
    case 9:
      return IsOneOf(off, {"T", "G-T", "C-T", "OL"});
    case 10:
      return IsOneOf(off, {"C", "C-G", "C-T", "OL"});
    case 11:
      return !def.empty();
    case 12:
      return IsOneOf(def, {"DE", "DL", "DT", "DE-LB"});
    case 13:
      return IsOneOf(def, {"OLB", "LB", "ILB", "DE-LB", "LB-S"});
    case 14:
      return IsOneOf(def, {"CB", "S", "DB", "LB-S"});
    case 15:
      return IsOneOf(def, {"DT", "DL"});
    case 16:
      return IsOneOf(def, {"DE", "DL", "DE-LB"});
    case 17:
      return IsOneOf(def, {"ILB", "LB"});
    case 18:
      return IsOneOf(def, {"OLB", "LB", "DE-LB"});
    case 19:
      return IsOneOf(def, {"CB", "DB"});
    case 20:
      return IsOneOf(def, {"S", "DB", "LB-S"});
    case 21:
      return IsOneOf(spe, {"K", "K-P"});
    case 22:
      return IsOneOf(spe, {"P", "K-P"});
    case 23:
      return IsOneOf(spe, {"KR", "RET"});
    case 24:
      return IsOneOf(spe, {"PR", "RET"});
    case 25:
      // Long snappers and holders are known by flags of the record, not by a position text, so the
      // three position fields play no part here.
      return p.LongSnapperFlag == 1;
    case 26:
      return p.HolderFlag == 1;
    default:
      // "All Players"; "Offensive Players", which has no test of its own; a text that names no group.
      return true;
  }
}

// The free agents box matters only for all teams. With one team chosen the location alone decides,
// and with free agents only they are shown even when the box is unchecked.
bool PassesTeam(int team, bool freeAgents, const PlayerRecord& p) {
  if (team == kFreeAgentsOnly) return p.Team == kFreeAgentTeam;
  if (team != kAllTeams) return p.Team == team;
  return p.Team != kFreeAgentTeam || freeAgents;
}

// A rating as the grid shows it: "10+" above 10.
std::string RatingCell(int rating) {
  return rating > 10 ? "10+" : std::to_string(rating);
}

// The blocking average: a half point shows its decimal, 10.5 and above "10+".
std::string BlockingCell(E e) {
  const int sum = BlockingSum(e);
  // The sum is twice the average, so 21 stands for 10.5. A sum of 20 still shows "10", and 15
  // shows "7.5".
  if (sum >= 21) return "10+";
  return std::to_string(sum / 2) + (sum % 2 == 0 ? "" : ".5");
}

// The accessor is a plain function pointer, so only lambdas without captures fit. It is copied
// into the cell function, which leaves the column with no tie to the caller's variables.
StatColumn RatingColumn(std::string heading, int (*rating)(E)) {
  return {std::move(heading), [rating](E e, L) { return RatingCell(rating(e)); }};
}

// Shows the text as it comes, without the "10+" limit of RatingColumn.
StatColumn TextColumn(std::string heading, std::string (*text)(E)) {
  return {std::move(heading), [text](E e, L) { return text(e); }};
}

// Pass rush goes through TextColumn here, so a 12 shows as "12", while the Roster Info columns
// show the same rating as "10+".
std::vector<StatColumn> DefensiveRatingColumns() {
  return {RatingColumn(" Tot", [](E e) { return int{e.Ratings.TotalDefense}; }),
          RatingColumn(" Run", [](E e) { return int{e.Ratings.RunDefense}; }),
          RatingColumn("Pass", [](E e) { return int{e.Ratings.PassDefense}; }),
          TextColumn("Rush", [](E e) { return std::to_string(e.Ratings.PassRush); })};
}

std::vector<StatColumn> BlockingRatingColumns() {
  return {TextColumn(" Tot", BlockingCell), RatingColumn(" Run", [](E e) { return int{e.Ratings.RunBlock}; }),
          RatingColumn("Pass", [](E e) { return int{e.Ratings.PassBlock}; })};
}

std::vector<StatColumn> RosterInfoColumns() {
  return {TextColumn("Off", [](E e) { return e.Player.OffensePosition; }),
          TextColumn("Def", [](E e) { return e.Player.DefensePosition; }),
          TextColumn("Spe", [](E e) { return e.Player.SpecialPosition; }),
          TextColumn("",
                     [](E e) {
                       // Both marks start with a blank, so a player with both flags reads " LS
                       // HLD" and one with neither gets an empty cell.
                       return std::string(e.Player.LongSnapperFlag == 1 ? " LS" : "") +
                              (e.Player.HolderFlag == 1 ? " HLD" : "");
                     }),
          RatingColumn("Def", [](E e) { return int{e.Ratings.TotalDefense}; }),
          RatingColumn("Run", [](E e) { return int{e.Ratings.RunDefense}; }),
          RatingColumn("Pass", [](E e) { return int{e.Ratings.PassDefense}; }),
          RatingColumn("Rush", [](E e) { return int{e.Ratings.PassRush}; }),
          TextColumn("", [](E) { return std::string(); }),
          RatingColumn(" Rec", [](E e) { return int{e.Ratings.Receiving}; }),
          TextColumn(" Blk", BlockingCell),
          RatingColumn(" Run", [](E e) { return int{e.Ratings.RunBlock}; }),
          RatingColumn("Pass", [](E e) { return int{e.Ratings.PassBlock}; }),
          TextColumn(" Dur", [](E e) { return std::to_string(e.Player.Durability); })};
}

// The kinds whose grid may carry the fumbles column.
bool TakesFumbles(int kind) {
  // Covers the kinds for rushing, receiving, passing, both combined and the two returns. An
  // unknown kind, -1, gets no fumbles column.
  return kind >= 0 && kind <= 5;
}

constexpr int kNumberWidth = 500;
constexpr int kNameWidth = 1500;
constexpr int kColumnWidth = 500;
constexpr int kPosAgeWidth = 400;
constexpr int kValueWidth = 1000;

// The zeros are added as text, so the stored salary counts thousands: 1250 shows as "1,250,000".
std::string ValueCell(const PlayerRecord& p) {
  // A negative salary counts as none.
  return FormatNumber(std::max(p.Salary, 0), "###,###,###") + ",000";
}

// The first position that is not blank wins, in the order offense, defense, special teams. A
// quarterback who also punts shows as "QB".
std::string PosCell(const PlayerRecord& p) {
  for (const std::string* field : {&p.OffensePosition, &p.DefensePosition, &p.SpecialPosition})
    if (!RTrim(*field).empty()) return std::string(RTrim(*field));
  return {};
}

}  // namespace

std::vector<StatColumn> DatabaseColumnsOf(int kind) {
  switch (kind) {
    case 7: {
      // The database names the long field-goal columns its own way.
      std::vector<StatColumn> c = StatColumnsOf(kind);
      const char* headings[] = {"Att40", "  40", " 40%", "Att50", "  50", "  50%"};
      // Only the headings at indexes 8 to 13 are replaced; the cell functions stay as they are.
      // This relies on the encyclopedia's kind 7 having at least 14 columns with the long field
      // goals in those places.
      for (size_t k = 0; k < std::size(headings); ++k) c[8 + k].Heading = headings[k];
      return c;
    }
    case 11:
      return DefensiveRatingColumns();
    case 12:
      return BlockingRatingColumns();
    case kRosterInfoReport:
      return RosterInfoColumns();
    default:
      return StatColumnsOf(kind);
  }
}

DatabaseGrid DisplayDatabaseGrid(const std::vector<DatabaseEntry>& entries, const DatabaseChoices& choices) {
  const int kind = DatabaseReportItem(choices.Report);
  const int group = DatabasePositionGroupOf(choices.Position);
  const KindRule* rule = RuleOf(kind);
  const std::vector<StatColumn> columns = DatabaseColumnsOf(kind);
  // Roster Info already has a column for each of the three positions, so the single "Pos" column
  // is dropped there even when it is asked for.
  const bool positions = choices.Positions && kind != kRosterInfoReport;
  const bool fumbles = choices.Fumbles && TakesFumbles(kind);

  double minimum = 0;
  bool tested = false;
  if (rule != nullptr && rule->tested != nullptr && choices.Minimum >= 1 && choices.Minimum <= rule->count) {
    // For rushing, position 3 gives 50 + 2 * 50 = 150 attempts. The test below drops only values
    // under the minimum, so exactly 150 stays.
    minimum = rule->first + (choices.Minimum - 1) * rule->step;
    tested = true;
  }

  DatabaseGrid grid;
  std::vector<std::string> heading = {"", choices.Report, ""};
  grid.Widths = {kNumberWidth, kNameWidth, kColumnWidth};
  // Adds heading and width together so that the two lists keep equal lengths. The rows below must
  // add their cells in this same order and under the same conditions, or cells end up under the
  // wrong heading.
  auto addColumn = [&](std::string text, int width) {
    heading.push_back(std::move(text));
    grid.Widths.push_back(width);
  };
  if (positions) addColumn("Pos", kPosAgeWidth);
  if (choices.Age) addColumn("Age", kPosAgeWidth);
  for (const StatColumn& c : columns) addColumn(c.Heading, kColumnWidth);
  if (fumbles) addColumn(" Fmb", kColumnWidth);
  if (choices.Value) addColumn("         Value", kValueWidth);
  grid.Cells.push_back(std::move(heading));

  for (const DatabaseEntry& e : entries) {
    // One line is picked for the display rule, the minimum and the cells alike, so a player is
    // never tested on one season and shown with another.
    const StatLine& s = choices.StatSet == 2 ? e.League : e.Real;
    if (!PassesGroup(group, e.Player)) continue;
    if (rule != nullptr && !rule->shown(e, s)) continue;
    if (!PassesTeam(choices.Team, choices.FreeAgents, e.Player)) continue;
    if (tested && rule->tested(e, s) < minimum) continue;
    // The heading already fills row 0, so the size before the push is this row's number: 1 for the
    // first player who passes.
    std::vector<std::string> row = {std::to_string(grid.Cells.size()), e.Player.FullName, e.Team};
    if (positions) row.push_back(PosCell(e.Player));
    if (choices.Age) row.push_back(std::to_string(e.Player.Age));
    for (const StatColumn& c : columns) row.push_back(c.Cell(e, s));
    if (fumbles) row.push_back(std::to_string(s.Fumbles));
    if (choices.Value) row.push_back(ValueCell(e.Player));
    grid.Cells.push_back(std::move(row));
  }
  return grid;
}

// Repeated heading clicks on one column go ascending, descending, ascending; another column starts
// ascending again. A click on row 1 also moves this remembered state on, so a heading click on the
// same column right after an ascending row 1 click sorts descending. Clicks further down, or with
// a negative column, leave it alone.
void ClickDatabaseGrid(EncyclopediaGrid& grid, int row, int column, DatabaseSort& sort) {
  if (column >= 0 && row <= 1) {
    const bool descending = column == sort.Column && sort.Order == 1;
    // A click on the first data row sorts that row alone: nothing moves.
    if (row == 0) SortGridRows(grid, column, descending);
    sort.Column = column;
    sort.Order = descending ? 2 : 1;
  }
  // Sorting carries the old numbers along with their rows, so column 0 has to be written again
  // afterwards.
  RenumberGridRows(grid);
}

// ---- The printed report ------------------------------------------------------------------------

namespace {

constexpr size_t kPrintWidth = 5;
constexpr size_t kValuePrintWidth = 12;

// The text right-aligned in `width` characters, a longer one cut to its last ones. The value column
// is 12 wide even for a short figure such as ",000", so its column stays straight.
std::string Field(std::string_view text, size_t width) {
  return LastChars(RightAlign(text, width), width);
}

}  // namespace

Report DatabaseReport(const EncyclopediaGrid& grid, int printMax, bool valueChecked) {
  // Indexed by the print choice. The 0 at the front only fills the place of "All", which the range
  // test below keeps from being used as a limit.
  static constexpr size_t kMaxRows[] = {0, 10, 20, 50, 100};
  // Stands in for the heading of an empty grid, so the report still gets its heading line, with no
  // columns and no rows.
  const std::vector<std::string> noHeading(3);
  const std::vector<std::string>& heading = grid.empty() ? noHeading : grid[0];
  const size_t columns = heading.size();
  // A row shorter than the heading reads as blank cells instead of running past its end.
  auto cellOf = [](const std::vector<std::string>& row, size_t k) -> std::string_view {
    return k < row.size() ? std::string_view(row[k]) : std::string_view();
  };
  // The printed columns carry no type, so the value column is known only as the last one. The flag
  // must therefore match the choice the grid was built with.
  auto widthOf = [&](size_t k) { return valueChecked && k + 1 == columns ? kValuePrintWidth : kPrintWidth; };

  ReportText text;
  // Column 27 lines the headings up with the rows: a row's team text starts at column 22 and takes
  // 5, so its first statistic also starts at 27. The name begins at 5, after three digits and a
  // blank, and its 17 characters end at 21.
  text.Tab(5).Put(cellOf(heading, 1).substr(0, 17)).Tab(27);
  for (size_t k = 3; k < columns; ++k) text.Put(Field(cellOf(heading, k), widthOf(k)));
  text.EndLine();

  // The sizes are unsigned, so an empty grid has to be caught before the heading row is taken off.
  size_t rows = grid.empty() ? 0 : grid.size() - 1;
  if (printMax >= 1 && printMax < static_cast<int>(std::size(kMaxRows)))
    rows = std::min(rows, kMaxRows[static_cast<size_t>(printMax)]);
  for (size_t r = 1; r <= rows; ++r) {
    // Numbers come from the loop, not from column 0. Keeping three characters holds the names in
    // place, so row 1000 prints as "000".
    text.Put(LastChars(RightAlign(std::to_string(r), 3), 3)).Put(" ");
    text.Put(cellOf(grid[r], 1).substr(0, 17)).Tab(22);
    for (size_t k = 2; k < columns; ++k) text.Put(Field(Trim(cellOf(grid[r], k)), widthOf(k)));
    text.EndLine();
  }
  return Report{kDatabaseReportKind, text.Lines()};
}

// ---- Stored choices ----------------------------------------------------------------------------

namespace {

// A stored list position, or the list's first entry when it lies past the list.
int Within(int stored, size_t entries) {
  // In a list of five entries a stored 4 stays and a stored 5 becomes 0.
  return stored < static_cast<int>(entries) ? stored : 0;
}

}  // namespace

// Each kind has its own stored minimum, checked against that kind's own list. Rushing has 11
// entries and accepts 10, field goals have 10 entries and turn 10 into 0, and a kind without
// minimums always ends at 0.
int StoredDatabaseMinimum(const SetupRecord& setup, int kind) {
  if (kind < 0 || kind >= static_cast<int>(setup.DatabaseMinimums.size())) return 0;
  return Within(setup.DatabaseMinimums[static_cast<size_t>(kind)], DatabaseMinimumList(kind).size());
}

DatabaseControls StoredDatabaseControls(const SetupRecord& setup, int teamListEntries) {
  DatabaseControls c;
  c.FreeAgents = setup.DatabaseFreeAgentsCheck == 1;
  c.Position = Within(setup.DatabasePosition, std::size(kDatabasePositionGroups));
  c.Report = Within(setup.DatabaseReport, DatabaseReports().size());
  // Uses the report position already corrected above, so the report must be set first; otherwise
  // the minimum could belong to another kind.
  c.Minimum = StoredDatabaseMinimum(setup, c.Report);
  c.PrintMax = Within(setup.DatabasePrintMax, std::size(kDatabasePrintMax));
  c.Age = setup.DatabaseAgeCheck == 1;
  c.Positions = setup.DatabasePositionsCheck == 1;
  // Turns the stored 1 or 2 into list position 0 or 1, while a stored 0 becomes -1, nothing
  // selected.
  c.StatLine = std::min<int>(setup.DatabaseStatsSource, 2) - 1;
  // The fumbles box has no database setting of its own; it reads entry 10 of the leader section
  // checks, so a change to that entry shows up here too.
  c.Fumbles = setup.LeaderSectionChecks[10] == 1;
  // This is a position in the team list, not a location, and needs DatabaseTeamChoice to become
  // one. The entry count must include "All Teams" and "Free Agents Only", or the last positions
  // would be lost.
  c.Team = setup.DatabaseTeamFilter < teamListEntries ? setup.DatabaseTeamFilter : 0;
  c.Value = setup.DatabaseValueCheck == 1;
  return c;
}

}  // namespace huddle
