/*
 * Prints one team's statistics as a fixed-width text page, section after section on the same
 * ReportText, with Tab and fixed figure widths forming the columns. Most player rows follow the
 * lists from BuildStatSheetLists, while kicking and punting scan the roster slots; either way the
 * figures come from the player's StatLine for the given set and side. Team total rows are read
 * from the Team fields of session.game, not summed from the rows above them, so those fields must
 * hold this team's totals by the time the rows are printed.
 */
#include <algorithm>
#include <functional>

#include "boxscore/box_score.h"
#include "boxscore/box_score_internal.h"
#include "common/session.h"
#include "league/player_value.h"

namespace huddle {

using box::Fig;
using box::kRosterSlots;
using box::Line;
using box::OnTeam;
using box::Ratio;
using box::ShortName;

namespace {

// Pads the title lines of the two grids, whose columns carry no headings of their own.
constexpr const char* kSeventyTwoBlanks =
    "                                                                        ";

// A list laid out in six columns filled downwards: `cell(position, column)` prints one entry.
void Grid(ReportText& out, const std::vector<int>& list, const std::function<void(int, int)>& cell) {
  const int count = static_cast<int>(list.size());
  // Adding 0.9 before truncating rounds a partial row up but leaves a full one alone: 6 entries
  // give 1.9 and so 1 row, 7 give 2.07 and so 2 rows. An empty list gives 0 rows and prints
  // nothing.
  const int rows = static_cast<int>(count / 6.0 + 0.9);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= 6; ++c) {
      // With 7 entries in 2 rows, row 1 takes positions 1, 3, 5 and 7 and row 2 takes 2, 4 and 6.
      // Positions past the end leave their cells blank.
      const int position = r + rows * (c - 1);
      if (position <= count) cell(list[static_cast<size_t>(position - 1)], c);
    }
    out.EndLine();
  }
}

}  // namespace

// `side` indexes the per-side arrays of the game and the slots, `set` picks which stat lines are
// read, and `team` decides which roster slots count as the team's players.
void PrintTeamStatSheet(Session& session, ReportText& out, int side, int team, int set) {
  Game& g = session.game;
  // During a game the caller's `team` gives way to the one playing on this side. This has to
  // happen before the lists and the roster are built from it.
  if (g.GameInProgress == "Y") team = g.GameTeams[static_cast<size_t>(side)];
  const StatSheetLists lists = BuildStatSheetLists(session, side, team, set);
  const TeamSlots& slots = session.slots;
  const auto s = static_cast<size_t>(side);
  const auto line = [&](int p) -> const StatLine& { return Line(slots, set, side, p); };

  // Title.
  if (session.reports.ReportKind != "TEAMREPORT") out.EndLine();
  const TeamRecord& record = slots.SlotTeams[s];
  out.Put(std::to_string(record.SeasonYear)).Put(" ").Put(RTrim(record.City));
  // Compared without trailing blanks, so a team whose nickname equals its city is not named twice.
  if (RTrim(record.Nickname) != RTrim(record.City)) out.Put(" ").Put(RTrim(record.Nickname));
  out.EndLine().EndLine();

  // A. Rushing and receiving side by side.
  out.Put("Rushing").Tab(12).Put("Att  Yds  Ave 10  FD Lg TD");
  out.Tab(40).Put("Receiving").Tab(51).Put(" Rec Dp  Yds  Ave 25  FD Lg TD").EndLine();
  const size_t rushers = lists.RushersList.size();
  const size_t receivers = lists.ReceiversList.size();
  // Each half prints its players and then its totals one row later, hence the extra pass. With 3
  // rushers and 5 receivers there are 6 rows: rushing totals share row 4 with the fourth receiver,
  // row 5 has an empty left half, and receiving totals stand on row 6.
  for (size_t k = 1; k <= std::max(rushers, receivers) + 1; ++k) {
    if (k <= rushers) {
      const int p = lists.RushersList[k - 1];
      const StatLine& l = line(p);
      out.Put(ShortName(slots, side, p, 10)).Put(" ");
      out.Put(Fig(l.RushAttempts, "##0", 3)).Put(Fig(l.RushYards, "###0", 5));
      out.Put(Fig(Ratio(l.RushYards, l.RushAttempts), "#0.0", 5)).Put(Fig(l.Runs10Plus, "##0", 3));
      out.Put(Fig(l.RushFirstDowns, "##0", 4))
          .Put(Fig(l.RushLong, "#0", 3))
          .Put(Fig(l.RushTouchdowns, "#0", 3));
      // The right half, totals included, ended on an earlier row, so nothing is left to add to
      // this line.
      if (k > receivers + 1) {
        out.EndLine();
        continue;
      }
    } else if (k == rushers + 1) {
      out.Tab(12);
      if (g.TeamRushAttempts[s] > 999) {
        out.EndLine();
        continue;
      }
      out.Put(Fig(g.TeamRushAttempts[s], "##0", 3)).Put(Fig(g.TeamRushYards[s], "###0", 5));
      out.Put(Fig(Ratio(g.TeamRushYards[s], g.TeamRushAttempts[s]), "#0.0", 5));
      out.Put(Fig(g.TeamRuns10Plus[s], "##0", 3)).Put(Fig(g.TeamRushFirstDowns[s], "##0", 4));
      out.Put(Fig(g.TeamLongRun[s], "#0", 3)).Put(Fig(g.TeamRushTouchdowns[s], "#0", 3));
      // With fewer receivers than rushers the receiving totals are already out. With equal counts
      // they belong on this same line, so control falls through to the right half.
      if (receivers < rushers) {
        out.EndLine();
        continue;
      }
    }
    if (k == receivers + 1) {
      out.Tab(51).Put(Fig(g.TeamReceptions[s], "###", 4)).Put(Fig(g.TeamDrops[s], "#0", 3));
      out.Put(Fig(g.TeamReceivingYards[s], "###0", 5));
      out.Put(Fig(Ratio(g.TeamReceivingYards[s], g.TeamReceptions[s]), "##0.0", 5));
      out.Put(Fig(g.TeamReceptions25Plus[s], "#0", 3)).Put(Fig(g.TeamReceivingFirstDowns[s], "##0", 4));
      out.Put(Fig(g.TeamLongReception[s], "#0", 3)).Put(Fig(g.TeamReceivingTouchdowns[s], "#0", 3));
    } else if (k <= receivers) {
      const int p = lists.ReceiversList[k - 1];
      const StatLine& l = line(p);
      out.Tab(40).Put(FixedText(box::LastName(slots, side, p), 10));
      out.Tab(51)
          .Put(Fig(l.Receptions, "###", 4))
          .Put(Fig(l.Drops, "#0", 3))
          .Put(Fig(l.ReceivingYards, "###0", 5));
      out.Put(Fig(Ratio(l.ReceivingYards, l.Receptions), "##0.0", 5)).Put(Fig(l.Receptions25Plus, "#0", 3));
      out.Put(Fig(l.ReceivingFirstDowns, "##0", 4)).Put(Fig(l.ReceivingLong, "#0", 3));
      out.Put(Fig(l.ReceivingTouchdowns, "#0", 3));
    }
    out.EndLine();
  }
  out.EndLine().EndLine();

  // B. Passing.
  out.Put("Passing")
      .Tab(13)
      .Put("Att Cmp    C%  Yds  Ave  Lg  Bd 25  In    I%   Sk  TD   TD%  Rate")
      .EndLine();
  // Shared by the player rows and the team row so that their columns agree. Parameters are
  // doubles, so the ratios keep their fractions: 20 completions in 32 attempts for 240 yards print
  // 62.5 for C% and 12.0 for Ave, which is yards per completion, not per attempt.
  const auto passing = [&out](double att, double cmp, double yds, double lg, double bd, double p25, double in,
                              double sk, double td, double rating) {
    out.Tab(13).Put(Fig(att, "##0", 3)).Put(Fig(cmp, "##0", 4)).Put(Fig(Ratio(100 * cmp, att), "##0.0", 6));
    out.Put(Fig(yds, "###0", 5)).Put(Fig(Ratio(yds, cmp), "##0.0", 5)).Put(Fig(lg, "#0", 4));
    out.Put(Fig(bd, "##0", 4))
        .Put(Fig(p25, "#0", 3))
        .Put(Fig(in, "#0", 4))
        .Put(Fig(Ratio(100 * in, att), "##0.0", 6));
    out.Put(Fig(sk, "##0", 5)).Put(Fig(td, "#0", 4)).Put(Fig(Ratio(100 * td, att), "##0.0", 6));
    out.Put(Fig(rating, "##0.0", 6)).EndLine();
  };
  for (int p : lists.PassersList) {
    const StatLine& l = line(p);
    // Ends the section's player rows, rather than skipping one: anyone listed after the first
    // passer without attempts is not printed either.
    if (l.PassAttempts == 0) break;
    out.Put(ShortName(slots, side, p, 10));
    passing(l.PassAttempts, l.Completions, l.PassYards, l.PassLong, l.BadPasses, l.Passes25Plus,
            l.PassInterceptions, l.TimesSacked, l.PassTouchdowns, ComputePasserRating(l));
  }
  // A total of 1000 or more would not fit the three-digit attempts pattern, so an empty row stands
  // in for the team line. The team rating is worked out from the totals, not averaged over the
  // passers.
  if (g.TeamPassAttempts[s] < 1000) {
    passing(g.TeamPassAttempts[s], g.TeamPassCompletions[s], g.TeamPassYards[s], g.TeamLongPass[s],
            g.TeamBadPasses[s], g.TeamPasses25Plus[s], g.TeamInterceptionsThrown[s], g.TeamTimesSacked[s],
            g.TeamPassTouchdowns[s],
            PasserRating(g.TeamPassAttempts[s], g.TeamPassCompletions[s], g.TeamPassYards[s],
                         g.TeamPassTouchdowns[s], g.TeamInterceptionsThrown[s]));
    out.EndLine();
  } else {
    out.Tab(13).EndLine();
  }

  // The side's players of the team in roster order.
  std::vector<int> roster;
  // Roster slots count from 1. Kicking and punting have no list of their own and walk this one, so
  // their rows keep slot order.
  for (int p = 1; p <= kRosterSlots; ++p)
    if (OnTeam(slots, side, p, team)) roster.push_back(p);
  const bool oneGame = set == kGameStats;

  // C. Kicking.
  out.Put("Kicking").Tab(14).Put("XPA XPM   XP%  FGA FGM   FG%    40+   50+   Lg   Pts").EndLine();
  for (int p : roster) {
    const StatLine& l = line(p);
    const int tries = l.ExtraPointAttempts + l.FieldGoalAttempts;
    // Players without a try are left out. For a single game a sum above 20 also drops the row; for
    // other sets, such as one with 45 tries, there is no upper limit.
    if (tries == 0 || (oneGame && tries > 20)) continue;
    out.Put(ShortName(slots, side, p, 10)).Tab(14);
    out.Put(Fig(l.ExtraPointAttempts, "#0", 3)).Put(Fig(l.ExtraPointsMade, "#0", 4));
    out.Put(Fig(Ratio(100.0 * l.ExtraPointsMade, l.ExtraPointAttempts), "##0.0", 6));
    out.Put(Fig(l.FieldGoalAttempts, "#0", 5)).Put(Fig(l.FieldGoalsMade, "#0", 4));
    out.Put(Fig(Ratio(100.0 * l.FieldGoalsMade, l.FieldGoalAttempts), "##0.0", 6));
    out.Put(Fig(Ratio(100.0 * l.FieldGoalsMade40Plus, l.FieldGoalAttempts40Plus), "##0.0", 7));
    out.Put(Fig(Ratio(100.0 * l.FieldGoalsMade50Plus, l.FieldGoalAttempts50Plus), "##0.0", 6));
    // Points are one per extra point and three per field goal: 4 extra points and 2 field goals
    // give 10.
    out.Put(Fig(l.FieldGoalLong, "#0", 5))
        .Put(Fig(l.ExtraPointsMade + 3 * l.FieldGoalsMade, "##0", 6))
        .EndLine();
  }
  out.EndLine();

  // D. Punting.
  out.Put("Punting").Tab(14).Put("  No Yards  Lg TB BK 20   Ret  Yds    Net   Gross").EndLine();
  for (int p : roster) {
    const StatLine& l = line(p);
    // Blocked punts are counted here so that a player whose only punt was blocked still gets a
    // row. The averages below divide by Punts alone.
    const int kicks = l.Punts + l.PuntsBlocked;
    if (kicks == 0 || (oneGame && kicks > 20)) continue;
    out.Put(ShortName(slots, side, p, 10)).Tab(14);
    out.Put(Fig(l.Punts, "##0", 4)).Put(Fig(l.PuntYards, "###0", 6)).Put(Fig(l.PuntLong, "#0", 4));
    out.Put(Fig(l.PuntTouchbacks, "#0", 3))
        .Put(Fig(l.PuntsBlocked, "#0", 3))
        .Put(Fig(l.PuntsInside20, "#0", 3));
    out.Put(Fig(l.PuntReturnsAllowed, "#0", 6)).Put(Fig(l.PuntReturnYardsAllowed, "##0", 5));
    // Each touchback costs 20 yards. For 5 punts of 220 yards with 30 return yards and 1
    // touchback, net is 220 - 30 - 20 = 170, printed as 34.0 beside a gross of 44.0.
    const double net = l.PuntYards - l.PuntReturnYardsAllowed - 20.0 * l.PuntTouchbacks;
    out.Put(Fig(Ratio(net, l.Punts), "#0.0", 7)).Put(Fig(Ratio(l.PuntYards, l.Punts), "#0.0", 8)).EndLine();
  }
  out.EndLine();

  // E. Returns side by side.
  out.Put("Kick Returns  No Yards  Ave   Lg TD").Tab(41).Put(" Punt Returns No FC Yards  Ave  Lg TD").EndLine();
  const size_t kickers = lists.KickReturnersList.size();
  const size_t punters = lists.PuntReturnersList.size();
  // Same side-by-side scheme as rushing and receiving, but without early exits: a half that has
  // run out prints nothing and the line still ends once at the bottom.
  for (size_t k = 1; k <= std::max(kickers, punters) + 1; ++k) {
    if (k == kickers + 1) {
      out.Tab(14).Put(Fig(g.TeamKickReturns[s], "##0", 3)).Put(Fig(g.TeamKickReturnYards[s], "###0", 6));
      out.Put(Fig(Ratio(g.TeamKickReturnYards[s], g.TeamKickReturns[s]), "##0.0", 6));
      out.Put(Fig(g.TeamLongKickReturn[s], "##0", 4)).Put(Fig(g.TeamKickReturnTouchdowns[s], "#0", 3));
    } else if (k <= kickers) {
      const int p = lists.KickReturnersList[k - 1];
      const StatLine& l = line(p);
      // Yards without a return are enough for an entry. A listed player with neither still uses up
      // the row, leaving this half blank.
      if (l.KickReturns != 0 || l.KickReturnYards != 0) {
        out.Put(ShortName(slots, side, p, 10)).Tab(14);
        out.Put(Fig(l.KickReturns, "##0", 3)).Put(Fig(l.KickReturnYards, "###0", 6));
        out.Put(Fig(Ratio(l.KickReturnYards, l.KickReturns), "##0.0", 6));
        out.Put(Fig(l.KickReturnLong, "##0", 4)).Put(Fig(l.KickReturnTouchdowns, "#0", 3));
      }
    }
    if (k == punters + 1) {
      out.Tab(54).Put(Fig(g.TeamPuntReturns[s], "#0", 3)).Put(Fig(g.TeamFairCatches[s], "#0", 3));
      out.Put(Fig(g.TeamPuntReturnYards[s], "###0", 6));
      out.Put(Fig(Ratio(g.TeamPuntReturnYards[s], g.TeamPuntReturns[s]), "##0.0", 5));
      out.Put(Fig(g.TeamLongPuntReturn[s], "##0", 4)).Put(Fig(g.TeamPuntReturnTouchdowns[s], "#0", 3));
    } else if (k <= punters) {
      const int p = lists.PuntReturnersList[k - 1];
      const StatLine& l = line(p);
      // Here the returns alone decide, so a listed player with fair catches but no returns leaves
      // the half blank.
      if (l.PuntReturns != 0) {
        out.Tab(42).Put(ShortName(slots, side, p, 10)).Tab(54);
        out.Put(Fig(l.PuntReturns, "#0", 3))
            .Put(Fig(l.FairCatches, "#0", 3))
            .Put(Fig(l.PuntReturnYards, "###0", 6));
        out.Put(Fig(Ratio(l.PuntReturnYards, l.PuntReturns), "##0.0", 5));
        out.Put(Fig(l.PuntReturnLong, "##0", 4)).Put(Fig(l.PuntReturnTouchdowns, "#0", 3));
      }
    }
    out.EndLine();
  }
  out.EndLine();

  // F. Fumbles grid.
  out.Put("Fumbles").Put(kSeventyTwoBlanks).EndLine();
  Grid(out, lists.FumblersList, [&](int p, int c) {
    // Returning early keeps the cell empty without shifting the players after it.
    if (line(p).Fumbles == 0) return;
    // Names start at 1, 15, 30 and so on, since the plain formula would give 0 for the first
    // column. Figures start at 10, 25, 40 and so on.
    out.Tab(c == 1 ? 1 : 15 * (c - 1)).Put(ShortName(slots, side, p, 8));
    out.Tab(10 + 15 * (c - 1)).Put(Fig(line(p).Fumbles, "#0", 2));
  });
  out.EndLine();

  // G. Defensive lists.
  out.Put("Sacks        Hurries      Stuffs       Deflections  Forced Fmb   Fumble Rec").EndLine();
  // Describes one list of the defensive table, so that a single loop can print six lists with
  // different figures. The list pointers refer to `lists` and are valid as long as it lives.
  struct DefenseColumn {
    const std::vector<int>* list;
    int nameAt;
    // A pointer to member: it is applied to each listed player's StatLine to fetch the figure this
    // column shows.
    uint8_t StatLine::*figure;
    const char* pattern;
  };
  const DefenseColumn columns[] = {
      {&lists.SackersList, 1, &StatLine::Sacks, "#0"},
      {&lists.HurriersList, 14, &StatLine::Hurries, "#0"},
      {&lists.StuffersList, 27, &StatLine::Stuffs, "#0"},
      {&lists.PassDefendersList, 40, &StatLine::PassesDefended, "#0"},
      {&lists.ForcedFumblersList, 53, &StatLine::ForcedFumbles, "#0"},
      {&lists.FumbleRecoverersList, 66, &StatLine::FumblesRecovered, "0"},
  };
  // The longest list sets the number of rows.
  size_t defenseRows = 0;
  for (const auto& column : columns) defenseRows = std::max(defenseRows, column.list->size());
  for (size_t k = 1; k <= defenseRows; ++k) {
    for (const auto& column : columns) {
      // A shorter list leaves its place empty; the Tab calls keep the columns to its right
      // aligned.
      if (k > column.list->size()) continue;
      const int p = (*column.list)[k - 1];
      out.Tab(column.nameAt).Put(ShortName(slots, side, p, 8));
      out.Tab(column.nameAt + 9).Put(Fig(line(p).*column.figure, column.pattern, 2));
    }
    out.EndLine();
  }
  out.EndLine();

  // H. Tackles grid.
  out.Put("Tackles").Put(kSeventyTwoBlanks).EndLine();
  Grid(out, lists.TacklersList, [&](int p, int c) {
    if (line(p).Tackles == 0) return;
    out.Tab(c == 1 ? 1 : 15 * (c - 1)).Put(ShortName(slots, side, p, 8));
    out.Tab(10 + 15 * (c - 1)).Put(Fig(line(p).Tackles, "##0", 3));
  });
  out.EndLine();

  // I. Interceptions.
  out.Put("Ints").Tab(10).Put(" No Yds  Ave  Lg TD").EndLine();
  // Prints the figures without a name, so the same code serves the players, whose names are put
  // first, and the nameless team row.
  const auto interceptions = [&out](double no, double yards, double longest, double touchdowns) {
    out.Tab(11).Put(Fig(no, "#0", 2)).Put(Fig(yards, "##0", 4)).Put(Fig(Ratio(yards, no), "##0.0", 5));
    out.Put(Fig(longest, "##0", 4)).Put(Fig(touchdowns, "#0", 3)).EndLine();
  };
  for (int p : lists.InterceptorsList) {
    const StatLine& l = line(p);
    out.Put(ShortName(slots, side, p, 9));
    interceptions(l.Interceptions, l.InterceptionYards, l.InterceptionLong, l.InterceptionTouchdowns);
  }
  interceptions(g.TeamInterceptions[s], g.TeamInterceptionReturnYards[s], g.TeamLongInterceptionReturn[s],
                g.TeamInterceptionReturnTouchdowns[s]);
  out.EndLine();
}

}  // namespace huddle
