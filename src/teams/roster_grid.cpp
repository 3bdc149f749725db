/*
 * Builds the roster table for one of the views, and the payroll summary, from a team slot.
 * DisplayRosterGrid walks the roster once: it skips other teams, fills in a blank name, works out
 * the status, lets Takes decide whether the view lists the player, then makes the row with Key and
 * the view's cell code, and sorts the rows at the end. Titles and cells are tied only by column
 * number, so a column moved in DataTitles must move in the matching Fill function too. Both
 * display functions also write corrections into the slot, so neither is read-only.
 */
#include "teams/roster_grid.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "common/rounding.h"
#include "league/player_value.h"
#include "teams/usage_outlook.h"

namespace huddle {

const std::array<const char*, kRosterViews> kRosterViewCaptions = {
    "Skill ", "QB", "Off Line", "Def Line", "LB", "DB", "Kicking", "Returns", "Special", "Alpha", "Usage"};

namespace {

using Titles = std::vector<const char*>;

// Titles of the data columns (5 and up) of each view.
const std::array<Titles, kRosterViews>& DataTitles() {
  // Built once, on first use. A blank title is a spacer whose cells stay empty. The first title is
  // column 5, so the blank sixth title of the skill view is column 10, which FillSkill leaves out.
  static const std::array<Titles, kRosterViews> kTitles = {{
      {"Rush", "  Yds", " Ave", " Lg", "Td",  " ", "Rec", "  Yds", " Ave", " Lg", "Td",
       "  F",  "",      "Rec",  "Dbl", "Run", "S", "B",   "  Key", " Blk", "Dur"},
      {"Att", "Comp", "  C%", "Yds", "Y/A", "Y/C", "Td", "Td%", " I", "Int%", "Sack", "Lg", "Rate", " F",
       "Aud", "Pre", "Dur"},
      {" Blk", "  Run", "Pass", "Dur"},
      {" Def", "  Run", "Pass", "Rush", "", " Tkle", " Sks", " Stuf", " Hur", " Defl", "F-F", "   I", "  Yds",
       " Ave", " Lg", "Td", "Dur"},
      {" Def", "  Run", "Pass", "Rush", "", " Tkle", " Sks", " Stuf", " Hur", " Defl", "F-F", "   I", "  Yds",
       " Ave", " Lg", "Td", "Dur"},
      {" Def", "  Run", "Pass", "Rush", "", " Tkle", " Sks", " Stuf", " Hur", " Defl", "F-F", "   I", "  Yds",
       " Ave", " Lg", "Td", "Dur"},
      {"FGM", "FGA", "FG%", "Lg", "XPM", "XPA", "XP%", "KO", "Ret", " Pt", "Yds", "Lg", "Tb", "Bk", "Ave"},
      {"KR", "Yds", "Lg", "Ave", "TD", "PR", "FC", "Yds", "Lg", "Ave", "Td"},
      {"Long Snapper", "Holder", ""},
      {"Uniform", "Contract"},
      {"Rushing Usage Penalties", "Receiving Usage Penalties", "Passing Usage Penalties"},
  }};
  return kTitles;
}

struct NamedWidth {
  std::string_view title;
  int width;
};

// Widths of data columns by title (blanks removed at both ends, upper case); others are 500.
constexpr std::array<NamedWidth, 37> kTitleWidths = {{
    {"RUSHING USAGE PENALTIES", 2600},
    {"RECEIVING USAGE PENALTIES", 2600},
    {"PASSING USAGE PENALTIES", 2600},
    {"B", 200},
    {"S", 200},
    {"TD", 275},
    {"F", 275},
    {"I", 330},
    {"LG", 330},
    {"DBL", 330},
    {"DUR", 330},
    {"SHO", 350},
    {"REC", 350},
    {"BKY", 380},
    {"AUD", 380},
    {"PRE", 380},
    {"RET", 380},
    {"KO", 380},
    {"HUR", 380},
    {"F-F", 380},
    {"ATT", 380},
    {"BLK", 380},
    {"DEF", 390},
    {"AVE", 450},
    {"DROP", 450},
    {"TKLE", 450},
    {"SKS", 450},
    {"PASS", 470},
    {"RUSH", 470},
    {"YDS", 470},
    {"SACK", 470},
    {"KEY", 540},
    {"WRONG", 540},
    {"LONG SNAPPER", 1250},
    {"HOLDER", 1250},
    {"CONTRACT", 1250},
    {"RUN", 470},
}};

int DataWidth(int view, std::string_view title) {
  std::string key(Trim(title));
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (key.empty()) return (view >= 3 && view <= 5) ? 400 : 100;
  // This case and the next depend on the view, so they come before the shared table, which would
  // give RUN 470 and leave Rate at the default 500. The Rate test compares the title as written,
  // not the upper-case key.
  if (key == "RUN" && view == 0) return 350;
  if (view == 1 && title == "Rate") return 525;
  for (const auto& entry : kTitleWidths)
    if (entry.title == key) return entry.width;
  return 500;
}

std::string Num(double value) {
  return FormatNumber(value, "###0");
}
std::string Tenth(double value) {
  return FormatNumber(RoundTenth(value), "##0.0");
}
// A rating shown as "10+" above 10.
std::string Capped(int rating) {
  return rating > 10 ? "10+" : Num(rating);
}
// A ratio that is 0 when its divisor is 0.
double Ratio(double part, double whole) {
  return whole != 0 ? part / whole : 0.0;
}

// Only a whole code matches, so a combined one gets 0: in the offensive line view a "G" with
// blocking ratings 8 and 7 scores 3015, while a "G-T" with the same ratings scores 15 and sorts
// below him.
int PositionKey(std::string_view pos, std::initializer_list<std::pair<std::string_view, int>> bases) {
  for (const auto& [code, base] : bases)
    if (pos == code) return base;
  return 0;
}

struct Player {
  std::string off, def, spe, name, status;
};

// Codes are compared whole, so each combination has to be listed. Some belong to two views:
// "DE-LB" is listed with the defensive line and the linebackers, "QB-RB" with the skill players
// and the passers. The default case serves the usage view and is the skill list plus "QB".
bool Takes(int view, const Player& p, const PlayerRecord& record) {
  switch (view) {
    case 0:
      return IsOneOf(p.off, {"RB", "WR", "TE", "RB-WR", "TE-WR", "QB-RB", "QB-WR", "HB"});
    case 1:
      return IsOneOf(p.off, {"QB", "QB-RB", "QB-WR"});
    case 2:
      return IsOneOf(p.off, {"G", "C", "T", "G-T", "C-G", "C-T", "OL"});
    case 3:
      return IsOneOf(p.def, {"DT", "DE", "DL", "DE-LB"});
    case 4:
      return IsOneOf(p.def, {"ILB", "OLB", "LB", "DE-LB", "LB-S"});
    case 5:
      return IsOneOf(p.def, {"CB", "S", "DB", "LB-S"});
    case 6:
      return IsOneOf(p.spe, {"K", "P", "ALL", "K-P"});
    case 7:
      return IsOneOf(p.spe, {"KR", "PR", "ALL", "RET"});
    case 8:
      return record.LongSnapperFlag == 1 || record.HolderFlag == 1;
    case 9:
      return true;
    default:
      return IsOneOf(p.off, {"RB", "WR", "TE", "RB-WR", "TE-WR", "QB-RB", "QB-WR", "HB", "QB"});
  }
}

// The sort key of a row; positions without a key of their own get 0.
double Key(int view, const Player& p, const StatLine& real, const PlayerRatings& ratings) {
  // The base sets the order of positions and the statistic ranks players within one: a WR with 80
  // catches gets 3080 and stays ahead of a TE-WR with 95, who gets 2095. This holds only while the
  // added number is smaller than the gap to the next base.
  switch (view) {
    case 0:
    case 10:
      if (view == 10 && p.off == "QB") return 6000 + real.PassAttempts;
      if (p.off == "RB") return 5000 + real.RushAttempts;
      if (p.off == "RB-WR") return 4000 + real.RushAttempts;
      if (p.off == "WR") return 3000 + real.Receptions;
      if (p.off == "TE-WR") return 2000 + real.Receptions;
      if (p.off == "TE") return 1000 + real.Receptions;
      if (p.off == "HB") return 500 + real.Receptions;
      return 0;
    case 1:
      return real.PassAttempts;
    case 2:
      return PositionKey(p.off, {{"G", 3000}, {"C", 2000}, {"T", 1000}}) + ratings.RunBlock +
             ratings.PassBlock;
    case 3:
      return PositionKey(p.def, {{"DT", 3000}, {"DE", 2000}}) + ratings.TotalDefense;
    case 4:
      return PositionKey(p.def, {{"ILB", 3000}, {"OLB", 2000}, {"LB", 1000}}) + ratings.TotalDefense;
    case 5:
      return PositionKey(p.def, {{"CB", 3000}, {"S", 2000}, {"DB", 1000}}) + ratings.TotalDefense;
    case 6:
      if (p.spe == "K") return 3000 + real.FieldGoalsMade;
      if (p.spe == "P") return 1000 + real.Punts;
      return 0;
    case 7:
      if (p.spe == "KR") return 3000 + real.KickReturns;
      if (p.spe == "RET") return 2000 + real.KickReturns;
      if (p.spe == "PR") return 1000 + real.PuntReturns;
      return real.KickReturns;  // ALL
    default:
      return 0;
  }
}

// Only the ends are trimmed, so a missing middle position leaves two blanks between the other two.
std::string Joined(const Player& p) {
  return std::string(Trim(p.off + " " + p.def + " " + p.spe));
}

// Refers to the slot's records for the row being built; the two adjustments are copies.
struct RowSources {
  const PlayerRecord& record;
  const PlayerRatings& ratings;
  const StatLine& real;
  double runAdjust;
  int catchAdjust;
};

// Cells not written here keep the empty text they start with, so a player without a rushing
// attempt or a catch shows blanks in that group instead of zeros.
void FillSkill(std::vector<std::string>& c, const RowSources& s) {
  const StatLine& l = s.real;
  if (l.RushAttempts > 0) {
    c[5] = Num(l.RushAttempts);
    c[6] = Num(l.RushYards);
    c[7] = Tenth(Ratio(l.RushYards, l.RushAttempts));
    c[8] = Num(l.RushLong);
    c[9] = Num(l.RushTouchdowns);
  }
  if (l.Receptions > 0) {
    c[11] = Num(l.Receptions);
    c[12] = Num(l.ReceivingYards);
    c[13] = Tenth(Ratio(l.ReceivingYards, l.Receptions));
    c[14] = Num(l.ReceivingLong);
    c[15] = Num(l.ReceivingTouchdowns);
  }
  c[16] = Num(l.Fumbles);
  c[18] = Capped(s.ratings.Receiving);
  c[19] = FormatNumber(s.catchAdjust, "#0");
  const std::string_view style = RTrim(s.record.RushingStyle);
  // Any style but "I" or "O", an empty one included, shows as B.
  c[20] = style == "I" ? "  I" : style == "O" ? "  O" : "  B";
  c[21] = Num(s.record.ShortYardage);
  c[22] = Num(s.record.Breakaway);
  c[23] = FormatNumber(s.runAdjust, "#0.0");
  c[24] = Num(s.ratings.RunBlock) + "/" + Num(s.ratings.PassBlock);
  c[25] = Num(s.record.Durability);
}

void FillPasser(std::vector<std::string>& c, const RowSources& s) {
  const StatLine& l = s.real;
  const double att = l.PassAttempts;
  // Without a completion both yard averages show 0.0, whatever the yards are. With 20 of 30 for
  // 250 yards they are 8.3 per attempt and 12.5 per completion.
  const bool completed = l.Completions != 0;
  c[5] = Num(l.PassAttempts);
  c[6] = Num(l.Completions);
  c[7] = Tenth(Ratio(100.0 * l.Completions, att));
  c[8] = Num(l.PassYards);
  c[9] = FormatNumber(RoundTenth(completed ? Ratio(l.PassYards, att) : 0.0), "#0.0");
  c[10] = FormatNumber(RoundTenth(completed ? Ratio(l.PassYards, l.Completions) : 0.0), "#0.0");
  c[11] = Num(l.PassTouchdowns);
  c[12] = Tenth(Ratio(100.0 * l.PassTouchdowns, att));
  c[13] = Num(l.PassInterceptions);
  c[14] = Tenth(Ratio(100.0 * l.PassInterceptions, att));
  c[15] = Num(l.TimesSacked);
  c[16] = Num(l.PassLong);
  c[17] = FormatNumber(ComputePasserRating(l), "##0.0");
  c[18] = Num(l.Fumbles);
  c[19] = Num(s.record.AudibleRating);
  c[20] = Num(s.record.PressureRating);
  c[21] = Num(s.record.Durability);
}

void FillLine(std::vector<std::string>& c, const RowSources& s) {
  const int sum = s.ratings.RunBlock + s.ratings.PassBlock;
  // The average turns into "10+" once the sum passes 20: ratings 12 and 9 give "10+", while 8 and
  // 7 give "7.5".
  c[5] = sum > 20 ? "10+" : FormatNumber(RoundTenth(sum / 2.0), "#0.0");
  c[6] = Capped(s.ratings.RunBlock);
  c[7] = Capped(s.ratings.PassBlock);
  c[8] = Num(s.record.Durability);
}

void FillDefender(std::vector<std::string>& c, const RowSources& s) {
  const StatLine& l = s.real;
  c[5] = s.ratings.TotalDefense >= 11 ? "10+" : Num(s.ratings.TotalDefense);
  c[6] = Num(s.ratings.RunDefense);
  c[7] = Capped(s.ratings.PassDefense);
  c[8] = Num(s.ratings.PassRush);
  c[10] = Num(l.Tackles);
  c[11] = Num(l.Sacks);
  c[12] = Num(l.Stuffs);
  c[13] = Num(l.Hurries);
  c[14] = Num(l.PassesDefended);
  c[15] = Num(l.ForcedFumbles);
  c[16] = Num(l.Interceptions);
  c[17] = Num(l.InterceptionYards);
  c[18] = Tenth(Ratio(l.InterceptionYards, l.Interceptions));
  c[19] = Num(l.InterceptionLong);
  c[20] = Num(l.InterceptionTouchdowns);
  c[21] = Num(s.record.Durability);
}

// Field goals, extra points, kickoffs and punts are separate groups, each left blank when its own
// count or rating is zero.
void FillKicker(std::vector<std::string>& c, const RowSources& s) {
  const StatLine& l = s.real;
  if (l.FieldGoalAttempts > 0) {
    c[5] = Num(l.FieldGoalsMade);
    c[6] = Num(l.FieldGoalAttempts);
    c[7] = Tenth(Ratio(100.0 * l.FieldGoalsMade, l.FieldGoalAttempts));
    c[8] = Num(l.FieldGoalLong);
  }
  if (l.ExtraPointAttempts > 0) {
    c[9] = Num(l.ExtraPointsMade);
    c[10] = Num(l.ExtraPointAttempts);
    c[11] = Tenth(Ratio(100.0 * l.ExtraPointsMade, l.ExtraPointAttempts));
  }
  if (s.record.KickoffRating != 0) {
    c[12] = Num(s.record.KickoffRating);
    c[13] = Num(s.record.KickReturnAgainst);
  }
  if (l.Punts > 0) {
    c[14] = Num(l.Punts);
    c[15] = Num(l.PuntYards);
    c[16] = Num(l.PuntLong);
    c[17] = Num(l.PuntTouchbacks);
    c[18] = Num(l.PuntsBlocked);
    c[19] = FormatNumber(RoundTenth(Ratio(l.PuntYards, l.Punts)), "#0.0");
  }
}

void FillReturner(std::vector<std::string>& c, const RowSources& s) {
  const StatLine& l = s.real;
  if (l.KickReturns > 0) {
    c[5] = Num(l.KickReturns);
    c[6] = Num(l.KickReturnYards);
    c[7] = Num(l.KickReturnLong);
    c[8] = Tenth(Ratio(l.KickReturnYards, l.KickReturns));
    c[9] = Num(l.KickReturnTouchdowns);
  }
  // Fair catches alone are enough to show the punt return cells; with no returns, Ratio then gives
  // an average of 0.0 instead of dividing by zero.
  if (l.PuntReturns + l.FairCatches >= 1) {
    c[10] = Num(l.PuntReturns);
    c[11] = Num(l.FairCatches);
    c[12] = Num(l.PuntReturnYards);
    c[13] = Num(l.PuntReturnLong);
    c[14] = Tenth(Ratio(l.PuntReturnYards, l.PuntReturns));
    c[15] = Num(l.PuntReturnTouchdowns);
  }
}

}  // namespace

// Adds 85% of the run rating to the better of pass defence and 45% of pass rush, and rounds by
// adding 0.5 before VbInt drops the fraction. Run 4, pass 3 and rush 10 give 3.4 + 4.5 + 0.5 =
// 8.4, so 8.
uint8_t OverallDefense(const PlayerRatings& ratings) {
  const double pass = std::max<double>(ratings.PassDefense, 0.45 * ratings.PassRush);
  int overall = VbInt(0.85 * ratings.RunDefense + pass + 0.5);
  // Keeps the total from falling below the run rating: run 5 with no pass ratings gives 4.75, cut
  // to 4, and is raised back to 5.
  overall = std::max<int>(overall, ratings.RunDefense);
  overall = std::max<int>(overall, ratings.PassDefense);
  // A larger total would wrap around in the byte.
  return static_cast<uint8_t>(std::min(overall, 255));
}

// The slot is used directly as an index, so it must be a valid one. The view is clamped instead,
// and grid.view tells which view was really drawn.
RosterGrid DisplayRosterGrid(TeamSlots& slots, int slot, int team, int view, const RosterGridInput& input) {
  RosterGrid grid;
  view = std::clamp(view, 0, kRosterViews - 1);
  grid.view = view;
  const Titles& data = DataTitles()[static_cast<size_t>(view)];
  const size_t columns = 5 + data.size();
  grid.titles = {"", "", "Status", "Pos", "Player"};
  grid.titles.insert(grid.titles.end(), data.begin(), data.end());
  // The first two columns have width 0: they carry the roster number and the sort key without
  // taking up room.
  std::vector<int> widths = {0, 0, 535, view == kAlphaView ? 775 : 475, 950};
  for (const char* title : data) widths.push_back(DataWidth(view, title));
  // Widths are stated for a window of kGridDesignWidth; one twice as wide turns 535 into 1070.
  const double scale = static_cast<double>(input.windowWidth) / kGridDesignWidth;
  for (int w : widths) grid.widths.push_back(RoundHalfEven(w * scale));
  // Set after the scaling, so the uniform column stays 775 at every window size.
  if (view == kAlphaView) grid.widths[5] = 775;

  const auto s = static_cast<size_t>(slot);
  for (int i = 1; i <= kRosterPlayers; ++i) {
    const auto p = static_cast<size_t>(i);
    PlayerRecord& record = slots.SlotPlayers[s][p];
    if (record.Team != team) continue;
    Player pl;
    // The replacement is stored in the slot, and it happens before the view test, so a blank name
    // is filled in whichever view is drawn.
    if (RTrim(record.ShortName).empty()) {
      record.ShortName = "Noname";
      slots.SlotShortNames[s][p] = "Noname";
      slots.SlotLastNames[s][p] = "Noname";
    }
    pl.name = std::string(Trim(record.ShortName));
    pl.off = std::string(RTrim(record.OffensePosition));
    pl.def = std::string(RTrim(record.DefensePosition));
    pl.spe = std::string(RTrim(record.SpecialPosition));
    // A player without any position counts as a kick returner in this table; his record is not
    // changed.
    if (pl.off.empty() && pl.def.empty() && pl.spe.empty()) pl.spe = "KR";
    // The order sets the priority: an injury hides the inactive mark, which in turn hides "Out".
    // An injury of 3 shows as "In-3". The size test allows a sidelined list that is short or
    // empty.
    if (record.Injury > 0)
      pl.status = "In-" + Num(record.Injury);
    else if (record.Inactive == 99)
      pl.status = "N/A";
    else if (p < input.sidelined.size() && input.sidelined[p] == 1)
      pl.status = "Out";
    if (!Takes(view, pl, record)) continue;

    PlayerRatings& ratings = slots.SlotRatings[s][p];
    const StatLine& real = slots.SlotStats[kRealStats][s][p];
    RosterGridRow row;
    row.player = i;
    row.key = Key(view, pl, real, ratings);
    // The result is written back into the slot, so drawing the defensive line or back view updates
    // the stored rating, which FillDefender then shows.
    if (view == 3 || view == 5) ratings.TotalDefense = OverallDefense(ratings);

    auto& c = row.cells;
    // All cells must exist before the view's code runs, because it assigns them by fixed index.
    c.assign(columns, "");
    c[0] = Num(i);
    if (view != 8 && view != kAlphaView) c[1] = Num(row.key);
    c[2] = pl.status;
    c[3] = view == 6 ? pl.spe : view == 7 ? pl.spe : (view >= 3 && view <= 5) ? pl.def : pl.off;
    if (view == 8 || view == kAlphaView) c[3] = Joined(pl);
    c[4] = pl.name;
    const RowSources src{record, ratings, real, slots.SlotRunAdjust[s][p], slots.SlotCatchAdjust[s][p]};
    switch (view) {
      case 0:
        FillSkill(c, src);
        break;
      case 1:
        FillPasser(c, src);
        break;
      case 2:
        FillLine(c, src);
        break;
      case 3:
      case 4:
      case 5:
        FillDefender(c, src);
        break;
      case 6:
        FillKicker(c, src);
        break;
      case 7:
        FillReturner(c, src);
        break;
      case 8:
        c[5] = record.LongSnapperFlag == 1 ? "Yes" : "";
        c[6] = record.HolderFlag == 1 ? "Yes" : "";
        break;
      case 9:
        c[5] = record.UniformNumber == 0 ? "" : Num(record.UniformNumber);
        c[6] = ratings.Contract;
        break;
      default: {
        const auto texts =
            UsageOutlook({real, slots.SlotStats[kSeasonStats][s][p], slots.SlotStats[kGameStats][s][p],
                          slots.RealSeasonGames[s], slots.UsageScale[s], input.rules});
        for (size_t k = 0; k < 3; ++k) c[5 + k] = texts[k];
      }
    }
    grid.rows.push_back(std::move(row));
  }

  // Equal keys keep roster order.
  if (view == kAlphaView)
    std::stable_sort(grid.rows.begin(), grid.rows.end(),
                     [](const RosterGridRow& a, const RosterGridRow& b) { return a.cells[4] < b.cells[4]; });
  else
    std::stable_sort(grid.rows.begin(), grid.rows.end(),
                     [](const RosterGridRow& a, const RosterGridRow& b) { return a.key > b.key; });
  return grid;
}

Payroll DisplayPayroll(TeamSlots& slots, int slot, int team, const RulesRecord& rules) {
  Payroll payroll;
  const auto s = static_cast<size_t>(slot);
  long long total = 0;
  for (int i = 1; i <= kRosterPlayers; ++i) {
    PlayerRecord& record = slots.SlotPlayers[s][static_cast<size_t>(i)];
    // Comes before the team test, so a salary outside 0..32000 is reset to 0 in every place of the
    // slot, not only for this team's players.
    if (record.Salary < 0 || record.Salary > 32000) record.Salary = 0;
    if (record.Team != team) continue;
    ++payroll.count;
    total += record.Salary;
  }
  payroll.countText = std::to_string(payroll.count) + " players";
  // The text stays empty unless the cap is on. The total counts thousands, so 45200 shows as
  // "$45,200,000".
  if (rules.SalaryCapOn == 1)
    payroll.salaryText = "$" + FormatNumber(static_cast<double>(total), "##,###,###") + ",000";
  return payroll;
}

}  // namespace huddle
