/*
 * Turns the shared leader tables into the text of the league-leader lists, one main list per
 * category and a set of secondary lists under it. Two tables in code describe the lists: which
 * figure to read, how to sort it and how wide to print it. Both builders compute a key for each
 * entry, sort the category's own list in place, then walk it to write ranks, names and columns.
 * Since main and secondary lists of a category share that one list, each call starts from the
 * order the last one left. Secondary lists are asked for by their position among the category's
 * titles.
 */
#include "stats/leaders/leader_lists.h"

#include <cmath>
#include <functional>

#include "common/report_text.h"
#include "league/player_value.h"
#include "stats/leaders/leader_sort.h"

namespace huddle {

namespace {

using Value = double (*)(const StatLine&);

// A divisor of 0 or less gives 0, so an entry without attempts still has a usable sort key and
// prints 0.0.
double Ratio(double a, double b) {
  return b > 0 ? a / b : 0.0;
}

std::string Whole(double v) {
  return FormatNumber(v, "##0");
}
std::string Tenths(double v) {
  return FormatNumber(v, "##0.0");
}

// ---------------------------------------------------------------------------------------------
// Main lists

struct MainColumn {
  bool Space;  // one blank before the column
  Value Get;
  bool Decimal;
  // The width of the right-aligned number alone; the blank asked for by Space comes on top of it.
  size_t Width;
  bool BlankZero = false;  // a 0 is written as blanks only
};

// One main list. BuildMainList finds its row by the numeric value of the category, so the rows
// must stand in the order of LeaderCategory.
struct MainCategory {
  const char* Keyword;
  const char* Title;
  // Fixed text above the numbers. Its spacing is matched by hand to the columns, so a changed
  // width or a new column needs a new header too.
  const char* Header;
  // The rank is right-aligned in this width, then come one blank and the name.
  size_t RankWidth;
  bool Held;  // held exchange rule (computed keys); re-read otherwise
  // The sort key with the qualification bonus; `games` are the entry's team games.
  double (*Key)(const StatLine&, int games);
  // Lines only for entries whose figure is above 0; every entry has one when null.
  Value LineWhen;
  // Written left to right in this order after the name.
  std::vector<MainColumn> Columns;
};

// Six for a touchdown, three for a field goal, two for a safety or a two-point score, one for an
// extra point. Thrown touchdowns are left out, as the receiver is credited with them. Two rushing
// touchdowns, a field goal and an extra point make 12 + 3 + 1 = 16.
double Points(const StatLine& s) {
  return 6.0 * (s.RushTouchdowns + s.ReceivingTouchdowns + s.FumbleTouchdowns + s.InterceptionTouchdowns +
                s.PuntReturnTouchdowns + s.KickReturnTouchdowns) +
         3.0 * s.FieldGoalsMade + 2.0 * s.Safeties + 2.0 * s.TwoPointsScored + s.ExtraPointsMade;
}
// Serves both as the sort key and as the last column of the kicking list: 20 field goals and 30
// extra points make 90.
double KickingPoints(const StatLine& s) {
  return 3.0 * s.FieldGoalsMade + s.ExtraPointsMade;
}
// A share of the pass attempts in percent: 12 of 20 gives 60.0, and no attempts give 0.
double PassPercent(double count, const StatLine& s) {
  return Ratio(count, s.PassAttempts) * 100.0;
}

// Builds the whole table anew on each call. The averages among the sort keys get a large bonus
// once the entry has enough attempts, which lifts qualified players above the others without
// hiding anyone. The minimum depends on the team's games for passing and returns, but is a fixed
// "more than 32" for punting. The columns read the statistics again, so the bonus is never
// printed.
std::vector<MainCategory> MainCategories() {
  return {
      {"RUSHING",
       "Rushing",
       "Att  Yds  Ave Lg TD",
       4,
       false,
       [](const StatLine& s, int) { return double(s.RushYards); },
       nullptr,
       {{true, [](const StatLine& s) { return double(s.RushAttempts); }, false, 4},
        {true, [](const StatLine& s) { return double(s.RushYards); }, false, 4},
        {false, [](const StatLine& s) { return Ratio(s.RushYards, s.RushAttempts); }, true, 5},
        {true, [](const StatLine& s) { return double(s.RushLong); }, false, 2},
        {true, [](const StatLine& s) { return double(s.RushTouchdowns); }, false, 2}}},
      {"RECEIVING",
       "Receiving",
       " No  Yds  Ave Lg TD",
       4,
       false,
       [](const StatLine& s, int) { return double(s.Receptions); },
       nullptr,
       {{true, [](const StatLine& s) { return double(s.Receptions); }, false, 4},
        {true, [](const StatLine& s) { return double(s.ReceivingYards); }, false, 4},
        {false, [](const StatLine& s) { return Ratio(s.ReceivingYards, s.Receptions); }, true, 5},
        {true, [](const StatLine& s) { return double(s.ReceivingLong); }, false, 2},
        {false, [](const StatLine& s) { return double(s.ReceivingTouchdowns); }, false, 3}}},
      {"PASSING",
       "Passing",
       "  Att Cmp    C% Yards  In    I%  Lg  TD   TD%  Rate",
       4,
       true,
       [](const StatLine& s, int g) {
         // The rating stays far below 1000, so qualified passers come first. After 16 team games
         // 161 attempts are needed: a rating of 80.0 then sorts as 1080.0, while 160 attempts
         // leave it at 80.0. The secondary passing lists differ here, as they accept exactly 160.
         return ComputePasserRating(s) + (s.PassAttempts > 10 * g ? 1000.0 : 0.0);
       },
       nullptr,
       {{false, [](const StatLine& s) { return double(s.PassAttempts); }, false, 6},
        {false, [](const StatLine& s) { return double(s.Completions); }, false, 4},
        {false, [](const StatLine& s) { return PassPercent(s.Completions, s); }, true, 6},
        {false, [](const StatLine& s) { return double(s.PassYards); }, false, 6},
        {false, [](const StatLine& s) { return double(s.PassInterceptions); }, false, 4},
        {false, [](const StatLine& s) { return PassPercent(s.PassInterceptions, s); }, true, 6},
        {false, [](const StatLine& s) { return double(s.PassLong); }, false, 4},
        {false, [](const StatLine& s) { return double(s.PassTouchdowns); }, false, 4},
        {false, [](const StatLine& s) { return PassPercent(s.PassTouchdowns, s); }, true, 6},
        {false, [](const StatLine& s) { return ComputePasserRating(s); }, true, 6}}},
      {"INTERCEPTIONS",
       "Interceptions",
       " No  Yds   Ave  Lg TD",
       4,
       false,
       [](const StatLine& s, int) { return double(s.Interceptions); },
       nullptr,
       {{true, [](const StatLine& s) { return double(s.Interceptions); }, false, 3},
        {false, [](const StatLine& s) { return double(s.InterceptionYards); }, false, 5},
        {false, [](const StatLine& s) { return Ratio(s.InterceptionYards, s.Interceptions); }, true, 6},
        {false, [](const StatLine& s) { return double(s.InterceptionLong); }, false, 4},
        {false, [](const StatLine& s) { return double(s.InterceptionTouchdowns); }, false, 3}}},
      {"SACKS",
       "Sacks",
       " ",
       4,
       false,
       [](const StatLine& s, int) { return double(s.Sacks); },
       [](const StatLine& s) { return double(s.Sacks); },
       {{true, [](const StatLine& s) { return double(s.Sacks); }, false, 3}}},
      {"TACKLES",
       "Tackles",
       " ",
       4,
       false,
       [](const StatLine& s, int) { return double(s.Tackles); },
       [](const StatLine& s) { return double(s.Tackles); },
       {{true, [](const StatLine& s) { return double(s.Tackles); }, false, 4}}},
      {"KICKRETURNS",
       "Kick Returns",
       " No  Yds  Ave  Lg TD",
       4,
       true,
       [](const StatLine& s, int g) {
         // More returns than team games are needed. In 16 games, 17 returns averaging 24 sort as
         // 134, ahead of a single 95-yard return, which keeps its 95.
         return Ratio(s.KickReturnYards, s.KickReturns) + (s.KickReturns > g ? 110.0 : 0.0);
       },
       nullptr,
       {{true, [](const StatLine& s) { return double(s.KickReturns); }, false, 4},
        {true, [](const StatLine& s) { return double(s.KickReturnYards); }, false, 4},
        {false, [](const StatLine& s) { return Ratio(s.KickReturnYards, s.KickReturns); }, true, 5},
        {true, [](const StatLine& s) { return double(s.KickReturnLong); }, false, 3},
        {false, [](const StatLine& s) { return double(s.KickReturnTouchdowns); }, false, 3}}},
      {"PUNTRETURNS",
       "Punt Returns",
       "No Fc  Yds  Ave Lg TD",
       4,
       true,
       [](const StatLine& s, int g) {
         // Unlike kick returns, as many returns as team games are enough: 16 in 16 games averaging
         // 9.5 sort as 1009.5. Before the first game everyone gets the bonus, which leaves the
         // order as the averages give it.
         return Ratio(s.PuntReturnYards, s.PuntReturns) + (s.PuntReturns >= g ? 1000.0 : 0.0);
       },
       nullptr,
       {{false, [](const StatLine& s) { return double(s.PuntReturns); }, false, 4},
        {false, [](const StatLine& s) { return double(s.FairCatches); }, false, 3},
        {false, [](const StatLine& s) { return double(s.PuntReturnYards); }, false, 5},
        {false, [](const StatLine& s) { return Ratio(s.PuntReturnYards, s.PuntReturns); }, true, 5},
        {false, [](const StatLine& s) { return double(s.PuntReturnLong); }, false, 3},
        {false, [](const StatLine& s) { return double(s.PuntReturnTouchdowns); }, false, 3}}},
      {"KICKING",
       "Kicking",
       "FGA FGM   FG% 40 50 Lg Pts",
       3,
       true,
       [](const StatLine& s, int) { return KickingPoints(s); },
       nullptr,
       {{true, [](const StatLine& s) { return double(s.FieldGoalAttempts); }, false, 4},
        {true, [](const StatLine& s) { return double(s.FieldGoalsMade); }, false, 3},
        {false, [](const StatLine& s) { return Ratio(s.FieldGoalsMade * 100.0, s.FieldGoalAttempts); }, true,
         6},
        {false, [](const StatLine& s) { return double(s.FieldGoalsMade40Plus); }, false, 3},
        {false, [](const StatLine& s) { return double(s.FieldGoalsMade50Plus); }, false, 3},
        {false, [](const StatLine& s) { return double(s.FieldGoalLong); }, false, 3},
        {false, KickingPoints, false, 4, true}}},
      {"PUNTING",
       "Punting",
       "No Yards Tb 20 Lg Bk  Ave",
       3,
       true,
       [](const StatLine& s, int) { return Ratio(s.PuntYards, s.Punts) + (s.Punts > 32 ? 100.0 : 0.0); },
       nullptr,
       {{false, [](const StatLine& s) { return double(s.Punts); }, false, 4},
        {false, [](const StatLine& s) { return double(s.PuntYards); }, false, 6},
        {false, [](const StatLine& s) { return double(s.PuntTouchbacks); }, false, 3},
        {false, [](const StatLine& s) { return double(s.PuntsInside20); }, false, 3},
        {false, [](const StatLine& s) { return double(s.PuntLong); }, false, 3},
        {false, [](const StatLine& s) { return double(s.PuntsBlocked); }, false, 3},
        {false, [](const StatLine& s) { return Ratio(s.PuntYards, s.Punts); }, true, 5}}},
      {"FUMBLES",
       "Fumbles",
       " ",
       4,
       false,
       [](const StatLine& s, int) { return double(s.Fumbles); },
       [](const StatLine& s) { return double(s.Fumbles); },
       {{true, [](const StatLine& s) { return double(s.Fumbles); }, false, 3}}},
      {"SCORING",
       "Scoring",
       "  Tot  FG  XP TwoPt  Rush   Rec   Int K-Ret P-Ret  F-TD  Sfty",
       4,
       false,
       [](const StatLine& s, int) { return Points(s); },
       nullptr,
       {{false, Points, false, 6},
        {false, [](const StatLine& s) { return double(s.FieldGoalsMade); }, false, 4},
        {false, [](const StatLine& s) { return double(s.ExtraPointsMade); }, false, 4},
        {false, [](const StatLine& s) { return double(s.TwoPointsScored); }, false, 6},
        {false, [](const StatLine& s) { return double(s.RushTouchdowns); }, false, 6},
        {false, [](const StatLine& s) { return double(s.ReceivingTouchdowns); }, false, 6},
        {false, [](const StatLine& s) { return double(s.InterceptionTouchdowns); }, false, 6},
        {false, [](const StatLine& s) { return double(s.KickReturnTouchdowns); }, false, 6},
        {false, [](const StatLine& s) { return double(s.PuntReturnTouchdowns); }, false, 6},
        {false, [](const StatLine& s) { return double(s.FumbleTouchdowns); }, false, 6},
        {false, [](const StatLine& s) { return double(s.Safeties); }, false, 6}}},
  };
}

// ---------------------------------------------------------------------------------------------
// Secondary lists

enum class Qualify {
  // Sorted by the bare figure, with no minimum.
  None,
  Category,         // the category's own rule
  FieldGoals,       // field-goal attempts at least the team games
  ExtraPoints,      // extra-point attempts at least the team games
  GamesBelowHalf,   // 1000 less when the games played are below half the team games
  GamesAtLeastHalf  // 1000 more when the games played are at least half the team games
};

// One secondary list. The sort key is built from Get and the qualification alone; Scale, ShownCap
// and ShownNotNegative touch only the printed number. The rows below fill the fields by position,
// so a new field belongs at the end with a default.
struct Figure {
  const char* Title;
  Value Get;
  bool Decimal;  // a computed figure shown with one decimal; sorted by the held rule
  size_t Width;
  Qualify Qualification = Qualify::None;
  // Smallest first. The qualification bonus of the attempt rules then turns negative, so that
  // qualified entries still lead.
  bool LowFirst = false;
  Value ListedWhen = nullptr;  // listed when this is above 0; always when null
  // Percentages are sorted as fractions and scaled only for print: 0.625 is the key, 62.5 the
  // text.
  double Scale = 1.0;          // shown value = figure x Scale
  double ShownCap = 0.0;       // a shown value above it is shown as it (0: no cap)
  bool ShownNotNegative = false;
};

// Divides by the player's own games, not the team's, so missed games do not lower the figure; the
// minimum rules weigh those instead. No games give 0.
double PerGame(double amount, const StatLine& s) {
  return Ratio(amount, s.Games);
}

// Punt yards less the return yards allowed and 20 for each touchback, per punt. With 50 punts,
// 2200 yards, 300 returned and 5 touchbacks, 2200 - 300 - 100 = 1800 gives 36.0.
double NetPuntAverage(const StatLine& s) {
  // The division below does not go through Ratio, so a player without punts has to leave here.
  if (s.Punts <= 0) return 0.0;
  const double net = s.PuntYards - s.PuntReturnYardsAllowed - 20.0 * s.PuntTouchbacks;
  // Rounded to tenths, halves upward: 36.06 becomes 360.6 + 0.5, floored to 361, so 36.1. The sort
  // sees this rounded value, so players who print the same positive average also tie in the key.
  return std::floor(10.0 * (net / s.Punts) + 0.5) / 10.0;
}

// This and the getters after it have names because the rows use them more than once, as the figure
// itself or as the condition for being listed.
double RushAttempts(const StatLine& s) {
  return s.RushAttempts;
}
double Receptions(const StatLine& s) {
  return s.Receptions;
}
double Completions(const StatLine& s) {
  return s.Completions;
}
double FieldGoalAttempts(const StatLine& s) {
  return s.FieldGoalAttempts;
}
double ExtraPointAttempts(const StatLine& s) {
  return s.ExtraPointAttempts;
}
double FumbleRecoveries(const StatLine& s) {
  return s.FumblesRecovered;
}

// A whole figure listed when above 0.
Figure Count(const char* title, Value get, size_t width) {
  // The getter is passed twice, as the figure and as the listing condition, so an entry at 0 or
  // below gets no line; a longest run of -3 is left out.
  return {title, get, false, width, Qualify::None, false, get};
}
// A whole figure always listed.
Figure CountAll(const char* title, Value get, size_t width) {
  // ListedWhen stays null, so entries with 0 get a line as well.
  return {title, get, false, width};
}

// The secondary lists of a category, in the order of their titles. A row's position is the figure
// number callers pass to SecondaryLines, so inserting or moving a row changes what an existing
// number selects. SecondaryLines also tests for the first fumbles row by number.
std::vector<Figure> Figures(LeaderCategory category) {
  using C = LeaderCategory;
  using Q = Qualify;
  switch (category) {
    // The average and both percentages need the category's minimum of attempts to rank high. Yards
    // per game asks for games instead, and lists only players with at least one attempt.
    case C::Rushing:
      return {
          CountAll("Rushing Attempts", RushAttempts, 5),
          {"Rushing Average", [](const StatLine& s) { return Ratio(s.RushYards, s.RushAttempts); }, true, 5,
           Q::Category},
          Count(
              "Rushing Long", [](const StatLine& s) { return double(s.RushLong); }, 4),
          Count(
              "Rushing Touchdowns", [](const StatLine& s) { return double(s.RushTouchdowns); }, 4),
          Count(
              "Rushing Gains Of 10+", [](const StatLine& s) { return double(s.Runs10Plus); }, 4),
          Count(
              "Rushing First Downs", [](const StatLine& s) { return double(s.RushFirstDowns); }, 5),
          {"Rushing First Down%", [](const StatLine& s) { return Ratio(s.RushFirstDowns, s.RushAttempts); },
           true, 6, Q::Category, false, nullptr, 100.0},
          {"Rushing Touchdown%", [](const StatLine& s) { return Ratio(s.RushTouchdowns, s.RushAttempts); },
           true, 6, Q::Category, false, nullptr, 100.0},
          {"Yards/Game", [](const StatLine& s) { return PerGame(s.RushYards, s); }, true, 6,
           Q::GamesBelowHalf, false, RushAttempts},
      };
    // Averages and percentages here are per reception, not per pass thrown to the player, and use
    // the reception minimum.
    case C::Receiving:
      return {
          CountAll(
              "Receiving Yards", [](const StatLine& s) { return double(s.ReceivingYards); }, 6),
          {"Receiving Average", [](const StatLine& s) { return Ratio(s.ReceivingYards, s.Receptions); }, true,
           5, Q::Category},
          CountAll(
              "Receiving Long", [](const StatLine& s) { return double(s.ReceivingLong); }, 5),
          Count(
              "Receiving Touchdowns", [](const StatLine& s) { return double(s.ReceivingTouchdowns); }, 5),
          Count(
              "Receiving Gains Of 25+", [](const StatLine& s) { return double(s.Receptions25Plus); }, 5),
          Count(
              "Receiving First Downs", [](const StatLine& s) { return double(s.ReceivingFirstDowns); }, 5),
          Count(
              "Receiving Drops", [](const StatLine& s) { return double(s.Drops); }, 5),
          Count(
              "Receiving Pass Attempts", [](const StatLine& s) { return double(s.TimesTargeted); }, 5),
          {"Receiving First Down%",
           [](const StatLine& s) { return Ratio(s.ReceivingFirstDowns, s.Receptions); }, true, 6, Q::Category,
           false, nullptr, 100.0},
          {"Receiving Touchdown%",
           [](const StatLine& s) { return Ratio(s.ReceivingTouchdowns, s.Receptions); }, true, 6, Q::Category,
           false, nullptr, 100.0},
          Count(
              "RAC Yards", [](const StatLine& s) { return double(s.YardsAfterCatch); }, 5),
          {"RAC Yards/Catch", [](const StatLine& s) { return Ratio(s.YardsAfterCatch, s.Receptions); }, true,
           5, Q::Category},
          {"Yards/Game", [](const StatLine& s) { return PerGame(s.ReceivingYards, s); }, true, 6,
           Q::GamesBelowHalf, false, Receptions},
      };
    // Interception and sack percentages rank the lowest first. Sacks are set against sacks plus
    // attempts: 30 sacks and 470 attempts give 30 / 500, shown as 6.0, and a passer never sacked
    // is not listed. The interception list has no such condition and shows 0.0 for a passer
    // without any. Yards per game is printed as at most 999.0.
    case C::Passing:
      return {
          CountAll(
              "Pass Attempts", [](const StatLine& s) { return double(s.PassAttempts); }, 5),
          Count("Pass Completions", Completions, 5),
          Count(
              "Passing Yards", [](const StatLine& s) { return double(s.PassYards); }, 5),
          Count(
              "Passing Int's", [](const StatLine& s) { return double(s.PassInterceptions); }, 5),
          Count(
              "Passing TD's", [](const StatLine& s) { return double(s.PassTouchdowns); }, 5),
          {"Yards/Pass Attempt", [](const StatLine& s) { return Ratio(s.PassYards, s.PassAttempts); }, true,
           5, Q::Category, false, Completions},
          {"Yards/Completion", [](const StatLine& s) { return Ratio(s.PassYards, s.Completions); }, true, 5,
           Q::Category, false, Completions},
          {"Passing Comp%", [](const StatLine& s) { return Ratio(s.Completions, s.PassAttempts); }, true, 6,
           Q::Category, false, Completions, 100.0},
          {"Passing Int%", [](const StatLine& s) { return Ratio(s.PassInterceptions, s.PassAttempts); }, true,
           6, Q::Category, true, nullptr, 100.0},
          {"Passing TD%", [](const StatLine& s) { return Ratio(s.PassTouchdowns, s.PassAttempts); }, true, 6,
           Q::Category, false, nullptr, 100.0},
          Count(
              "Times Sacked", [](const StatLine& s) { return double(s.TimesSacked); }, 5),
          {"Sack%", [](const StatLine& s) { return Ratio(s.TimesSacked, s.TimesSacked + s.PassAttempts); },
           true, 6, Q::Category, true, [](const StatLine& s) { return double(s.TimesSacked); }, 100.0},
          {"Yards/Game", [](const StatLine& s) { return PerGame(s.PassYards, s); }, true, 6,
           Q::GamesBelowHalf, false, Completions, 1.0, 999.0},
          Count(
              "Passes Gains 25+", [](const StatLine& s) { return double(s.Passes25Plus); }, 5),
          Count(
              "Bad Passes", [](const StatLine& s) { return double(s.BadPasses); }, 5),
      };
    // The average has no minimum here: a single interception returned 60 yards ranks above five
    // that average 20.
    case C::Interceptions:
      return {
          CountAll(
              "Interception Yardage", [](const StatLine& s) { return double(s.InterceptionYards); }, 5),
          {"Interception Average",
           [](const StatLine& s) { return Ratio(s.InterceptionYards, s.Interceptions); }, true, 6},
          CountAll(
              "Long Interception Ret", [](const StatLine& s) { return double(s.InterceptionLong); }, 5),
          Count(
              "Interception Touchdowns", [](const StatLine& s) { return double(s.InterceptionTouchdowns); },
              5),
          Count(
              "Deflections", [](const StatLine& s) { return double(s.PassesDefended); }, 5),
      };
    case C::Sacks:
      return {
          Count(
              "Sack Yards", [](const StatLine& s) { return double(s.SackYards); }, 5),
          Count(
              "Hurries", [](const StatLine& s) { return double(s.Hurries); }, 5),
      };
    case C::Tackles: {
      // Kept in a variable because it is both the figure and the listing condition, so a player
      // without tackles gets no line.
      const Value perGame = [](const StatLine& s) { return PerGame(s.Tackles, s); };
      return {
          Count(
              "Stuffs", [](const StatLine& s) { return double(s.Stuffs); }, 5),
          Count(
              "Stuff Yards", [](const StatLine& s) { return double(s.StuffYards); }, 5),
          {"Tackle/Game", perGame, true, 5, Q::GamesAtLeastHalf, false, perGame},
          Count(
              "Forced Fumbles", [](const StatLine& s) { return double(s.ForcedFumbles); }, 5),
          Count(
              "Safeties", [](const StatLine& s) { return double(s.Safeties); }, 5),
      };
    }
    // Only the touchdown list drops zeros; the other three give every entry a line.
    case C::KickReturns:
      return {
          CountAll(
              "Kick Returns", [](const StatLine& s) { return double(s.KickReturns); }, 5),
          CountAll(
              "Kick Return Yards", [](const StatLine& s) { return double(s.KickReturnYards); }, 6),
          CountAll(
              "Kick Return Long", [](const StatLine& s) { return double(s.KickReturnLong); }, 6),
          Count(
              "Kick Return Touchdowns", [](const StatLine& s) { return double(s.KickReturnTouchdowns); }, 6),
      };
    // Yards and longest return list everyone, so a player with nothing but fair catches appears
    // there with 0.
    case C::PuntReturns:
      return {
          Count(
              "Punt Returns", [](const StatLine& s) { return double(s.PuntReturns); }, 5),
          Count(
              "Fair Catches", [](const StatLine& s) { return double(s.FairCatches); }, 5),
          CountAll(
              "Punt Return Yards", [](const StatLine& s) { return double(s.PuntReturnYards); }, 5),
          CountAll(
              "Punt Return Long", [](const StatLine& s) { return double(s.PuntReturnLong); }, 5),
          Count(
              "Punt Return Touchdowns", [](const StatLine& s) { return double(s.PuntReturnTouchdowns); }, 5),
      };
    // Extra points made are listed by attempts, so a kicker who missed his only try appears with
    // 0. For field goals, 18 of 20 in 16 team games sorts as 0.9 + 1000 and prints as 90.0.
    case C::Kicking:
      return {
          Count("Field Goal Attempts", FieldGoalAttempts, 5),
          Count(
              "Field Goals Made", [](const StatLine& s) { return double(s.FieldGoalsMade); }, 5),
          {"Field Goal", [](const StatLine& s) { return Ratio(s.FieldGoalsMade, s.FieldGoalAttempts); }, true,
           6, Q::FieldGoals, false, FieldGoalAttempts, 100.0},
          Count(
              "Field Goals 40+", [](const StatLine& s) { return double(s.FieldGoalsMade40Plus); }, 5),
          Count(
              "Field Goals 50+", [](const StatLine& s) { return double(s.FieldGoalsMade50Plus); }, 5),
          Count(
              "Long Field Goals", [](const StatLine& s) { return double(s.FieldGoalLong); }, 5),
          Count("Extra Point Attempts", ExtraPointAttempts, 5),
          {"Extra Points Made", [](const StatLine& s) { return double(s.ExtraPointsMade); }, false, 5,
           Q::None, false, ExtraPointAttempts},
          {"Extra Point%", [](const StatLine& s) { return Ratio(s.ExtraPointsMade, s.ExtraPointAttempts); },
           true, 6, Q::ExtraPoints, false, ExtraPointAttempts, 100.0},
      };
    // The net average can fall below 0 when returns and touchbacks outweigh the yards. It keeps
    // its negative place in the order but prints as 0.0.
    case C::Punting:
      return {
          CountAll(
              "Punts", [](const StatLine& s) { return double(s.Punts); }, 5),
          Count(
              "Punt Yardage", [](const StatLine& s) { return double(s.PuntYards); }, 5),
          Count(
              "Punts Inside 20", [](const StatLine& s) { return double(s.PuntsInside20); }, 5),
          Count(
              "Touchbacks", [](const StatLine& s) { return double(s.PuntTouchbacks); }, 5),
          Count(
              "Long Punt", [](const StatLine& s) { return double(s.PuntLong); }, 5),
          Count(
              "Punts Blocked", [](const StatLine& s) { return double(s.PuntsBlocked); }, 5),
          {"Net Average", NetPuntAverage, true, 5, Q::None, false, nullptr, 1.0, 0.0, true},
      };
    // Both lists ask for at least one recovery, so the touchdown list also shows players who
    // recovered a fumble without scoring.
    case C::Fumbles:
      return {
          {"Fumble Recoveries", FumbleRecoveries, false, 5, Q::None, false, FumbleRecoveries},
          {"Recovery Touchdowns", [](const StatLine& s) { return double(s.FumbleTouchdowns); }, false, 5,
           Q::None, false, FumbleRecoveries},
      };
    case C::Scoring:
      return {
          CountAll(
              "Field Goals", [](const StatLine& s) { return double(s.FieldGoalsMade); }, 5),
          CountAll(
              "Extra Points", [](const StatLine& s) { return double(s.ExtraPointsMade); }, 5),
          CountAll(
              "Two Point Conv", [](const StatLine& s) { return double(s.TwoPointsScored); }, 5),
      };
  }
  // Reached only by a value outside the enumeration, which then has no secondary lists.
  return {};
}

// The rank width of the secondary lines of each category.
size_t SecondaryRankWidth(LeaderCategory category) {
  using C = LeaderCategory;
  // These widths are separate from the main lists' RankWidth: passing uses 4 there and 3 here,
  // punting 3 there and 4 here.
  switch (category) {
    case C::Passing:
    case C::Interceptions:
    case C::KickReturns:
    case C::PuntReturns:
    case C::Kicking:
    case C::Fumbles:
      return 3;
    default:
      return 4;
  }
}

// Whether an entry meets its category's minimum for averages and percentages.
bool CategoryQualifies(LeaderCategory category, const StatLine& s, int games) {
  // The minimum grows with the team's games. After 16 games it is 128 rushes, 32 receptions or 160
  // passes, and exactly that number is enough.
  switch (category) {
    case LeaderCategory::Rushing:
      return s.RushAttempts >= 8 * games;
    case LeaderCategory::Receiving:
      return s.Receptions >= 2 * games;
    case LeaderCategory::Passing:
      return s.PassAttempts >= 10 * games;
    // The other categories have no rule of their own. A row given Qualify::Category there would
    // never receive the bonus, so such a row also needs a case here.
    default:
      return false;
  }
}

// The number a secondary list is sorted by: the unscaled figure, moved by 1000 when the row's
// minimum applies, which parts qualified from unqualified entries while keeping the order inside
// each group.
double SecondaryKey(LeaderCategory category, const Figure& f, const StatLine& s, int games) {
  const double figure = f.Get(s);
  // For a lowest-first list the bonus must push down: a qualified interception share of 0.025
  // becomes -999.975 and comes before an unqualified 0.0.
  const double bonus = f.LowFirst ? -1000.0 : 1000.0;
  switch (f.Qualification) {
    case Qualify::None:
      return figure;
    case Qualify::Category:
      return CategoryQualifies(category, s, games) ? figure + bonus : figure;
    case Qualify::FieldGoals:
      return s.FieldGoalAttempts >= games ? figure + bonus : figure;
    case Qualify::ExtraPoints:
      return s.ExtraPointAttempts >= games ? figure + bonus : figure;
    case Qualify::GamesBelowHalf:
      // Doubling the player's games avoids halving an odd number: of 17 team games, 8 give 16 < 17
      // and cost 1000, while 9 do not. Unlike the bonus above, the amount ignores LowFirst, so
      // this rule suits only highest-first rows.
      return 2 * s.Games < games ? figure - 1000.0 : figure;
    case Qualify::GamesAtLeastHalf:
      // The same test turned round, as a reward: 9 of 17 games give 18 >= 17 and add 1000. It too
      // takes no account of LowFirst.
      return 2 * s.Games >= games ? figure + 1000.0 : figure;
  }
  return figure;
}

// Computes the sort keys before any sorting. They are indexed by entry number, not by place in the
// list, so a key still belongs to its player after the sort has moved the entries.
std::vector<double> KeysOf(const LeaderTables& tables, const std::vector<int>& list,
                           const std::function<double(const StatLine&, int)>& key) {
  // Sized for all entries in the tables; those outside this list keep 0 and are not looked up
  // through it.
  std::vector<double> keys(tables.LeaderStats.size(), 0.0);
  for (const int e : list)
    keys[static_cast<size_t>(e)] = key(tables.LeaderStats[static_cast<size_t>(e)], tables.GamesOfTeam(e));
  return keys;
}

}  // namespace

// Sorts the category's list in the tables and returns its text together with the titles of its
// secondary lists. The category must be a real enumerator, as it is used as an index without a
// check.
LeaderMainList BuildMainList(LeaderTables& tables, LeaderCategory category) {
  // Taken as a copy because the table is a temporary; a reference into it would dangle after this
  // statement.
  const MainCategory c = MainCategories()[static_cast<size_t>(category)];
  // A reference, so the sort below reorders the list held in the tables.
  std::vector<int>& list = tables.List(category);
  const std::vector<double> keys = KeysOf(tables, list, c.Key);
  // Held suits keys that are computed, such as ratings and averages; the plain counts use the
  // other rule. The two sorts are separate, so switching a row's flag may change the order of its
  // entries.
  if (c.Held)
    SortHeld(list, keys);
  else
    SortReRead(list, keys);

  LeaderMainList out{c.Keyword, c.Title, c.Header, {}, SecondaryTitles(category)};
  for (size_t place = 0; place < list.size(); ++place) {
    const auto entry = static_cast<size_t>(list[place]);
    StatLine& s = tables.LeaderStats[entry];
    // A longest gain below 0 is set to 0 in the tables themselves, not just in this line, so
    // secondary lists made afterwards read 0 too. It has to happen before the columns are read;
    // the sort keys of these two lists do not use it.
    if (category == LeaderCategory::Rushing && s.RushLong < 0) s.RushLong = 0;
    if (category == LeaderCategory::Receiving && s.ReceivingLong < 0) s.ReceivingLong = 0;
    // In the lists that set LineWhen, it is the same figure as the key, so the entries skipped are
    // those at the bottom and the ranks above run without gaps.
    if (c.LineWhen != nullptr && !(c.LineWhen(s) > 0)) continue;
    // The rank is the place in the sorted list, so tied players get successive numbers.
    std::string line = RightAlign(std::to_string(place + 1), c.RankWidth) + " " + tables.LeaderNames[entry];
    for (const MainColumn& col : c.Columns) {
      if (col.Space) line += ' ';
      const double v = col.Get(s);
      // A blanked zero becomes an empty text that is still aligned to the full width, so the line
      // keeps its length.
      const std::string text = col.BlankZero && v == 0 ? "" : col.Decimal ? Tenths(v) : Whole(v);
      line += RightAlign(text, col.Width);
    }
    out.Lines.push_back(std::move(line));
  }
  return out;
}

// Read from the same rows SecondaryLines uses, so title n always names figure n.
std::vector<std::string> SecondaryTitles(LeaderCategory category) {
  std::vector<std::string> titles;
  for (const Figure& f : Figures(category)) titles.emplace_back(f.Title);
  return titles;
}

// Sorts the category's list by one figure and returns its lines.
std::vector<std::string> SecondaryLines(LeaderTables& tables, LeaderCategory category, int figure) {
  const std::vector<Figure> figures = Figures(category);
  // An unknown figure number gives no lines and leaves the list in its present order.
  if (figure < 0 || static_cast<size_t>(figure) >= figures.size()) return {};
  const Figure& f = figures[static_cast<size_t>(figure)];
  std::vector<int>& list = tables.List(category);
  // The key function takes only the statistics and the team's games, so the lambda brings in the
  // category and the row. KeysOf runs it to the end before returning, while both are still alive.
  const std::vector<double> keys =
      KeysOf(tables, list, [&](const StatLine& s, int games) { return SecondaryKey(category, f, s, games); });
  // The row's Decimal flag picks the sort as well as the number format, so a change to how a
  // figure is printed also changes how it is sorted.
  if (f.Decimal)
    SortHeld(list, keys, f.LowFirst);
  else
    SortReRead(list, keys, f.LowFirst);
  // A list this long outgrows the three-digit ranks of its lines: it keeps its first 999 entries
  // until the tables are loaded again.
  if (category == LeaderCategory::Fumbles && figure == 0 && list.size() >= 1000) list.resize(999);

  std::vector<std::string> lines;
  const size_t rankWidth = SecondaryRankWidth(category);
  for (size_t place = 0; place < list.size(); ++place) {
    const auto entry = static_cast<size_t>(list[place]);
    const StatLine& s = tables.LeaderStats[entry];
    // Skipped entries still use up their rank, so numbers can jump: if the third entry is not
    // listed, the lines read 1, 2, 4.
    if (f.ListedWhen != nullptr && !(f.ListedWhen(s) > 0)) continue;
    // Starts again from the bare figure, so the 1000 added to the key does not show. The cap and
    // the floor apply after scaling and change only the text: 1050 yards per game prints as 999.0
    // but keeps its place by 1050.
    double shown = f.Get(s) * f.Scale;
    if (f.ShownCap > 0 && shown > f.ShownCap) shown = f.ShownCap;
    if (f.ShownNotNegative && shown < 0) shown = 0;
    lines.push_back(RightAlign(std::to_string(place + 1), rankWidth) + " " + tables.LeaderNames[entry] +
                    RightAlign(f.Decimal ? Tenths(shown) : Whole(shown), f.Width));
  }
  return lines;
}

}  // namespace huddle
