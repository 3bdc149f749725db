/*
 * Turns a game's counters and the players' statistic lines into the text of a box score.
 * LoadTeamTotals and BuildStatSheetLists go through the roster slots to fill the team totals in
 * Game and the sorted category lists, while PrintBoxHeader and PrintPlayByPlay write lines into a
 * ReportText. The functions at the end chain heading, body and play log, and return the collected
 * lines. Printing is not read-only: StatSet, ReportKind, several team totals and the texts of the
 * play log change in the Session on the way. The heading runs before the body because it sets
 * StatSet to the game set, which PrintScreenBody then hands to the expanded sheets.
 */
#include "boxscore/box_score.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "boxscore/box_score_internal.h"
#include "common/session.h"
#include "league/player_value.h"

namespace huddle {

using box::kRosterSlots;
using box::Line;
using box::N;
using box::OnTeam;

namespace {

// A line the figures of set 3 cannot hold in one game, or of any set cannot hold at all.
bool LooksCorrupt(const StatLine& s, int set) {
  // The limits themselves still pass: a long run of 99 is accepted and one of 100 is not. The long
  // gains are tested for every set, since a single play has the same limit in a season as in one
  // game.
  if (s.RushLong > 99 || s.PassLong > 99 || s.ReceivingLong > 99) return true;
  if (s.PuntReturnLong > 109 || s.KickReturnLong > 109) return true;
  if (s.PuntLong > 99 || s.FieldGoalLong > 99) return true;
  // The counts below are limits for one game; a season's sum may well exceed them, so sets 1 and 2
  // stop here.
  if (set != kGameStats) return false;
  return s.FairCatches > 10 || s.Fumbles > 10 || s.FumblesRecovered > 10 || s.ForcedFumbles > 20 ||
         s.Punts > 20 || s.Interceptions > 20 || s.Sacks > 15 || s.Tackles > 50;
}

// The exchange sort of the statistic sheet lists, largest figure first; its tie order is part of
// the reports.
void SortByFigure(std::vector<int>& list, const std::vector<double>& figure) {
  // Both loops cover the whole list, and the inner one does not start at r + 1. Slots with figures
  // 10, 30, 20 become 30, 10, 20 at r = 1 and 30, 20, 10 at r = 2. Equal figures are not exchanged
  // with each other, yet a larger one can carry them past one another: A = 5, B = 5, C = 9 ends as
  // C, B, A, where std::stable_sort would give C, A, B. Replacing the loops with a library sort
  // would therefore change the reports.
  const size_t n = list.size();
  for (size_t r = 0; r < n; ++r) {
    for (size_t i = 0; i < n; ++i) {
      if (figure[static_cast<size_t>(list[i])] < figure[static_cast<size_t>(list[r])])
        std::swap(list[r], list[i]);
    }
  }
}

// Cuts first and trims afterwards, so a blank left at the cut is removed as well.
std::string City15(const TeamRecord& team) {
  return std::string(RTrim(team.City.substr(0, std::min<size_t>(team.City.size(), 15))));
}

// "minutes:seconds" of a possession time.
std::string PossessionText(double seconds) {
  // Negative times count as 0 and fractions are dropped. 1805.7 seconds become 1805, which is 30
  // minutes and a rest of 5; a rest below ten gets a leading zero.
  const auto whole = static_cast<long long>(std::max(0.0, std::floor(seconds)));
  const long long rest = whole % 60;
  return N(whole / 60) + ":" + (rest < 10 ? "0" : "") + N(rest);
}

}  // namespace

void LoadTeamTotals(Session& session, int side, int team, int set) {
  // The range test relies on the three set constants being consecutive, and it returns before
  // anything in Game is touched.
  if (set < kRealStats || set > kGameStats) return;
  Game& g = session.game;
  const auto s = static_cast<size_t>(side);
  // These totals are built by adding or by taking a maximum in the roster loop, so they must start
  // at zero or a second call would count the players twice. The attempt, yardage and return
  // counters are left out because their starting value depends on the set.
  for (BySide<int32_t>* total : {&g.TeamLongPass,
                                 &g.TeamLongRun,
                                 &g.TeamLongReception,
                                 &g.TeamLongKickReturn,
                                 &g.TeamLongPuntReturn,
                                 &g.TeamLongInterceptionReturn,
                                 &g.TeamRushTouchdowns,
                                 &g.TeamPassTouchdowns,
                                 &g.TeamReceivingTouchdowns,
                                 &g.TeamKickReturnTouchdowns,
                                 &g.TeamPuntReturnTouchdowns,
                                 &g.TeamInterceptionReturnTouchdowns,
                                 &g.TeamFumbleTouchdowns,
                                 &g.TeamRushFirstDowns,
                                 &g.TeamReceivingFirstDowns,
                                 &g.TeamPasses25Plus,
                                 &g.TeamReceptions25Plus,
                                 &g.TeamRuns10Plus,
                                 &g.TeamBadPasses,
                                 &g.TeamReceptions,
                                 &g.TeamReceivingYards,
                                 &g.TeamDrops,
                                 &g.TeamFairCatches,
                                 &g.TeamTackles,
                                 &g.TeamSacks,
                                 &g.TeamPassesDefended,
                                 &g.TeamHurries,
                                 &g.TeamStuffs,
                                 &g.TeamInterceptions,
                                 &g.TeamInterceptionReturnYards,
                                 &g.TeamFumbles,
                                 &g.TeamFumblesRecovered})
    (*total)[s] = 0;

  // The game counters: summed from the players (set 1), the season record (set 2) or as the
  // play engine keeps them (set 3).
  const TeamRecord& record = session.slots.SlotTeams[s];
  // Set 3 skips this block so that the counters of the play engine survive. Sets 1 and 2 overwrite
  // those same fields, and a later call for set 3 does not bring the game's values back.
  if (set != kGameStats) {
    const bool season = set == kSeasonStats;
    g.TeamRushAttempts[s] = season ? record.OwnRushAttempts : 0;
    g.TeamRushYards[s] = season ? record.OwnRushYards : 0;
    g.TeamPassAttempts[s] = season ? record.OwnPassAttempts : 0;
    g.TeamPassCompletions[s] = season ? record.OwnCompletions : 0;
    g.TeamPassYards[s] = season ? record.OwnPassYards : 0;
    g.TeamInterceptionsThrown[s] = season ? record.OwnInterceptionsThrown : 0;
    g.TeamTimesSacked[s] = season ? record.OwnTimesSacked : 0;
    g.TeamKickReturns[s] = season ? record.OwnKickReturns : 0;
    g.TeamKickReturnYards[s] = season ? record.OwnKickReturnYards : 0;
    g.TeamPuntReturns[s] = season ? record.OwnPuntReturns : 0;
    g.TeamPuntReturnYards[s] = season ? record.OwnPuntReturnYards : 0;
  }

  // Roster slots count from 1 up to and including kRosterSlots.
  for (int p = 1; p <= kRosterSlots; ++p) {
    if (!OnTeam(session.slots, side, p, team)) continue;
    const StatLine& l = Line(session.slots, set, side, p);
    // Drops the player's whole line, including the figures that look plausible. Season counters
    // copied from the team record in set 2 are not reduced by this.
    if (LooksCorrupt(l, set)) continue;
    // Only set 1 adds these up. In sets 2 and 3 the counters already hold the team's figure, and
    // adding the players would count it twice.
    if (set == kRealStats) {
      g.TeamRushAttempts[s] += l.RushAttempts;
      g.TeamRushYards[s] += l.RushYards;
      g.TeamPassAttempts[s] += l.PassAttempts;
      g.TeamPassCompletions[s] += l.Completions;
      g.TeamPassYards[s] += l.PassYards;
      g.TeamTimesSacked[s] += l.TimesSacked;
      g.TeamKickReturns[s] += l.KickReturns;
      g.TeamKickReturnYards[s] += l.KickReturnYards;
      g.TeamPuntReturns[s] += l.PuntReturns;
      g.TeamPuntReturnYards[s] += l.PuntReturnYards;
      g.TeamInterceptionsThrown[s] += l.PassInterceptions;
    }
    g.TeamRushFirstDowns[s] += l.RushFirstDowns;
    g.TeamRushTouchdowns[s] += l.RushTouchdowns;
    g.TeamRuns10Plus[s] += l.Runs10Plus;
    g.TeamReceivingFirstDowns[s] += l.ReceivingFirstDowns;
    g.TeamReceptions[s] += l.Receptions;
    g.TeamDrops[s] += l.Drops;
    g.TeamReceivingYards[s] += l.ReceivingYards;
    g.TeamReceptions25Plus[s] += l.Receptions25Plus;
    g.TeamReceivingTouchdowns[s] += l.ReceivingTouchdowns;
    g.TeamBadPasses[s] += l.BadPasses;
    g.TeamPassTouchdowns[s] += l.PassTouchdowns;
    g.TeamPasses25Plus[s] += l.Passes25Plus;
    g.TeamFairCatches[s] += l.FairCatches;
    g.TeamKickReturnTouchdowns[s] += l.KickReturnTouchdowns;
    g.TeamPuntReturnTouchdowns[s] += l.PuntReturnTouchdowns;
    g.TeamTackles[s] += l.Tackles;
    g.TeamSacks[s] += l.Sacks;
    g.TeamPassesDefended[s] += l.PassesDefended;
    g.TeamHurries[s] += l.Hurries;
    g.TeamStuffs[s] += l.Stuffs;
    g.TeamInterceptions[s] += l.Interceptions;
    g.TeamInterceptionReturnYards[s] += l.InterceptionYards;
    g.TeamInterceptionReturnTouchdowns[s] += l.InterceptionTouchdowns;
    g.TeamFumbles[s] += l.Fumbles;
    g.TeamFumblesRecovered[s] += l.FumblesRecovered;
    g.TeamFumbleTouchdowns[s] += l.FumbleTouchdowns;
    // The longest plays are maxima, not sums. They start from 0, so a player whose longest play is
    // negative leaves the total at 0.
    g.TeamLongReception[s] = std::max<int32_t>(g.TeamLongReception[s], l.ReceivingLong);
    g.TeamLongRun[s] = std::max<int32_t>(g.TeamLongRun[s], l.RushLong);
    g.TeamLongPass[s] = std::max<int32_t>(g.TeamLongPass[s], l.PassLong);
    g.TeamLongPuntReturn[s] = std::max<int32_t>(g.TeamLongPuntReturn[s], l.PuntReturnLong);
    g.TeamLongKickReturn[s] = std::max<int32_t>(g.TeamLongKickReturn[s], l.KickReturnLong);
    g.TeamLongInterceptionReturn[s] = std::max<int32_t>(g.TeamLongInterceptionReturn[s], l.InterceptionLong);
  }
}

// One pass over the roster puts each player into every list whose test he meets, in slot order;
// the sorts then run on that order, which also decides how ties come out. Each category has its
// own ceiling here and LooksCorrupt is not asked, so a player left out of the team totals can
// still appear in a list. The closing LoadTeamTotals call replaces the side's totals in Game with
// those of the requested set.
StatSheetLists BuildStatSheetLists(Session& session, int side, int team, int set) {
  StatSheetLists lists;
  const TeamSlots& slots = session.slots;
  const bool game = set == kGameStats;
  // The working figures of the call, by roster slot.
  std::vector<double> passerRating(kRosterSlots + 1), kickAverage(kRosterSlots + 1),
      puntAverage(kRosterSlots + 1);

  for (int p = 1; p <= kRosterSlots; ++p) {
    if (!OnTeam(slots, side, p, team)) continue;
    const StatLine& l = Line(slots, set, side, p);
    // Chooses the ceiling for a plausible figure: the first for this game, the second for both
    // season sets.
    const auto bound = [game](int oneGame, int season) { return game ? oneGame : season; };
    // The pass analysis is read from the game or the season array. Set 1 uses neither, so both
    // analysis lists stay empty for it.
    if (set != kRealStats) {
      const auto& a = (game ? slots.SlotGamePassAnalysis
                            : slots.SlotPassAnalysis)[static_cast<size_t>(side)][static_cast<size_t>(p)];
      if (a.BadRuns + a.BigHoles + a.SacksAllowed != 0) lists.BlockingPlayers.push_back(p);
      if (a.PlayerPenalties != 0 && a.PlayerPenalties <= bound(199, 255)) lists.PenalizedPlayers.push_back(p);
    }
    // Zero means the player has nothing to show, and a figure above the ceiling is taken as
    // unusable. With 31 sacks a player is left out of a game's list but kept in a season's.
    const auto counted = [&](int figure, int oneGame, int season) {
      return figure != 0 && figure <= bound(oneGame, season);
    };
    if (counted(l.Hurries, 30, 255)) lists.HurriersList.push_back(p);
    if (counted(l.Stuffs, 30, 255)) lists.StuffersList.push_back(p);
    if (counted(l.FumblesRecovered, 30, 255)) lists.FumbleRecoverersList.push_back(p);
    if (counted(l.ForcedFumbles, 30, 255)) lists.ForcedFumblersList.push_back(p);
    if (counted(l.Sacks, 30, 255)) lists.SackersList.push_back(p);
    if (counted(l.PassesDefended, 30, 255)) lists.PassDefendersList.push_back(p);
    if (l.RushAttempts > 0 && l.RushAttempts <= bound(99, 999)) lists.RushersList.push_back(p);
    const int caught = l.Receptions + l.Drops;
    // Drops count along with receptions, so a player with no receptions and 3 drops is listed.
    // With neither, receiving yards alone are enough: 0 and 0 with 12 yards is listed too.
    if (caught != 0 ? caught <= bound(50, 255) : l.ReceivingYards > 0) lists.ReceiversList.push_back(p);
    if (l.PassAttempts > 0 && l.PassAttempts <= bound(99, 2000)) {
      lists.PassersList.push_back(p);
      // Stored under the roster slot, not the position in the list, because SortByFigure looks
      // figures up by slot. Slots that are not passers keep 0 and are not looked up.
      passerRating[static_cast<size_t>(p)] = ComputePasserRating(l);
    }
    // Return yards without a return also qualify, so box::Ratio can be handed 0 as its second
    // argument here. The punt branch below requires at least one return.
    if (l.KickReturns != 0 ? l.KickReturns <= bound(30, 255) : l.KickReturnYards > 0) {
      lists.KickReturnersList.push_back(p);
      kickAverage[static_cast<size_t>(p)] = box::Ratio(l.KickReturnYards, l.KickReturns);
    }
    if (l.PuntReturns > 0 && l.PuntReturns <= bound(20, 255)) {
      lists.PuntReturnersList.push_back(p);
      puntAverage[static_cast<size_t>(p)] = box::Ratio(l.PuntReturnYards, l.PuntReturns);
    }
    // The sum is capped before it is tested. A season sum of 275 becomes 255 and stays within the
    // season ceiling, while in a game the same 255 is above 50 and the player is left out.
    const int involved = std::min(255, l.Tackles + l.Sacks + l.PassesDefended + l.Hurries);
    if (involved >= 1 && involved <= bound(50, 255)) lists.TacklersList.push_back(p);
    // As with receivers and kick returners, yards alone are enough when the count is zero.
    if (l.Interceptions != 0 ? l.Interceptions <= bound(25, 99) : l.InterceptionYards > 0)
      lists.InterceptorsList.push_back(p);
    if (counted(l.Fumbles, 15, 99)) lists.FumblersList.push_back(p);
  }

  // Figures by roster slot for the sort.
  const auto figures = [&](const std::function<double(int)>& of) {
    // One element more than there are slots, so that a slot number is its own index; element 0
    // stays unused.
    std::vector<double> f(kRosterSlots + 1);
    for (int p = 1; p <= kRosterSlots; ++p) f[static_cast<size_t>(p)] = of(p);
    return f;
  };
  // Takes a pointer to a StatLine member, so one helper serves all the categories. The generic
  // parameter accepts members of different number types, and each value is converted to double for
  // the sort.
  const auto stat = [&](auto member) {
    return figures([&, member](int p) { return static_cast<double>(Line(slots, set, side, p).*member); });
  };
  // The sort figure need not be the one that admitted the player. Rushers enter by attempts but
  // are ordered by yards, receivers with drops only sink to the end with 0 receptions, and
  // tacklers are ordered by tackles alone even if they entered through sacks or hurries.
  SortByFigure(lists.RushersList, stat(&StatLine::RushYards));
  SortByFigure(lists.ReceiversList, stat(&StatLine::Receptions));
  SortByFigure(lists.PassersList, passerRating);
  SortByFigure(lists.KickReturnersList, kickAverage);
  SortByFigure(lists.PuntReturnersList, puntAverage);
  SortByFigure(lists.TacklersList, stat(&StatLine::Tackles));
  SortByFigure(lists.InterceptorsList, stat(&StatLine::Interceptions));
  SortByFigure(lists.FumblersList, stat(&StatLine::Fumbles));
  SortByFigure(lists.SackersList, stat(&StatLine::Sacks));
  SortByFigure(lists.PassDefendersList, stat(&StatLine::PassesDefended));
  SortByFigure(lists.HurriersList, stat(&StatLine::Hurries));
  SortByFigure(lists.StuffersList, stat(&StatLine::Stuffs));
  SortByFigure(lists.FumbleRecoverersList, stat(&StatLine::FumblesRecovered));
  SortByFigure(lists.ForcedFumblersList, stat(&StatLine::ForcedFumbles));
  // Uses the same condition and the same choice of array as the loop above, so the order comes
  // from the figures that admitted the players.
  if (set != kRealStats) {
    const auto& analysis =
        (game ? slots.SlotGamePassAnalysis : slots.SlotPassAnalysis)[static_cast<size_t>(side)];
    SortByFigure(lists.BlockingPlayers,
                 figures([&](int p) { return analysis[static_cast<size_t>(p)].BigHoles; }));
    SortByFigure(lists.PenalizedPlayers,
                 figures([&](int p) { return analysis[static_cast<size_t>(p)].PlayerPenalties; }));
  }

  LoadTeamTotals(session, side, team, set);
  return lists;
}

void PrintBoxHeader(Session& session, ReportText& out, std::string_view today) {
  Game& g = session.game;
  const TeamSlots& slots = session.slots;
  g.StatSet = kGameStats;

  // The game line.
  if (g.PlayoffGame == "Y") out.Put(g.PlayoffGameNumber == 15 ? "* Championship * " : "* Playoff * ");
  out.Put(today).Put(" ");
  // The cast would turn a negative park number into a huge index, so the signed test for a number
  // above 0 comes first. Park 0 and numbers past the end of the list print no name.
  const auto park = static_cast<size_t>(g.GamePark);
  if (g.GamePark > 0 && park < session.league.Parks.size())
    out.Put(RTrim(session.league.Parks[park].ParkName));
  out.Put("  Temp:").Put(N(g.GameTemperature)).Put(" ").Put("Wind:").Put(g.GameWind).Put(" ");
  if (g.GamePrecipitation != "None") out.Put(g.GamePrecipitation).Put(" ");
  if (g.NetHostSide != 0) out.Put(" *Internet*");
  // A spread of zero names no favourite. Otherwise any SpreadFavorite other than 2 counts as team
  // 1, which keeps the index within the two sides.
  if (g.PointSpread == 0) {
    out.Put("   Line:Even");
  } else {
    const int favourite = g.SpreadFavorite == 2 ? 2 : 1;
    out.Put("   Line:").Put(Trim(slots.SlotTeams[static_cast<size_t>(favourite)].City)).Put(" by");
    out.Put(" ").Put(N(g.PointSpread));
  }
  out.Put("  ").Put("MVP:").Put(g.GameMvp).EndLine();

  if (g.ScenarioGame == "Y") {
    out.EndLine();
    out.Put("***************************** Scenario Game Only *****************************************")
        .EndLine();
    out.EndLine();
  }
  out.EndLine();

  // The line score.
  int periods = std::max(1, g.Quarter - 1);
  const double possession = slots.SlotTeamMisc[1].PossessionSeconds[kGameElement] +
                            slots.SlotTeamMisc[2].PossessionSeconds[kGameElement];
  // More than 3600 seconds of possession for both sides together means play went beyond 60
  // minutes, so a fifth column is wanted whatever the quarter counter says.
  if (possession > 3600) periods = 5;
  // Drops the last extra period if neither side scored in it. With quarter 5 and 3900 seconds of
  // possession, periods goes from 4 to 5 and, after a scoreless fifth, back to 4.
  if (periods >= 5 && g.QuarterScores[1][static_cast<size_t>(periods)] == 0 &&
      g.QuarterScores[2][static_cast<size_t>(periods)] == 0)
    --periods;
  for (size_t side = 1; side <= 2; ++side) {
    const TeamRecord& t = slots.SlotTeams[side];
    out.Put(N(t.SeasonYear)).Put(" ").Put(City15(t));
    // Only game type "L" shows the won-lost record, and ties are added only if there are some:
    // 9-4, but 9-4-1.
    if (g.GameType == "L") {
      out.Put(" (").Put(N(t.Won)).Put("-").Put(N(t.Lost));
      if (t.Tied != 0) out.Put("-").Put(N(t.Tied));
      out.Put(")");
    }
    // Each column is 4 wide. Period 1 starts at column 36 and period 5 at 52, ending at 55, so
    // five periods fit before the final score at 58; a sixth would run into it.
    for (int p = 1; p <= periods; ++p)
      out.Tab(4 * p + 32).Put(RightAlign(N(g.QuarterScores[side][static_cast<size_t>(p)]), 4));
    out.Tab(58).Put(RightAlign(N(g.Score[side]), 4)).EndLine();
  }

  // Entries count from 1. The second test keeps the loop inside the container should the count be
  // larger than what is stored.
  for (int i = 1; i <= g.ScoringSummaryCount && i < static_cast<int>(g.ScoringSummary.size()); ++i)
    out.Put(RTrim(g.ScoringSummary[static_cast<size_t>(i)])).EndLine();
  out.EndLine();

  // The team totals: the visitor's value ends at column 22, the home side's at column 33.
  const auto row = [&out](std::string_view label, const std::string& visitor, const std::string& home) {
    out.Put(label);
    // The start column is derived from the length of the text. A visitor value of 6 characters
    // such as 28-131 starts at 17 and fills columns 17 to 22.
    out.Tab(23 - static_cast<int>(visitor.size())).Put(visitor);
    out.Tab(34 - static_cast<int>(home.size())).Put(home).EndLine();
  };
  // Calls the same function for side 1, the visitor, and side 2, the home team, so a row cannot
  // mix two different figures.
  const auto both = [&row](std::string_view label, const std::function<std::string(size_t)>& value) {
    row(label, value(1), value(2));
  };
  both("", [&](size_t s) { return std::string(Trim(slots.SlotTeams[s].Abbreviation)); });
  both("First Downs", [&](size_t s) { return N(g.TeamFirstDowns[s]); });
  both("Rushes", [&](size_t s) { return N(g.TeamRushAttempts[s]) + "-" + N(g.TeamRushYards[s]); });
  both("Passes", [&](size_t s) {
    return N(g.TeamPassAttempts[s]) + "-" + N(g.TeamPassCompletions[s]) + "-" + N(g.TeamPassYards[s]);
  });
  both("Sacked", [&](size_t s) { return N(g.TeamTimesSacked[s]) + "-" + N(g.TeamSackYards[s]); });
  both("Fumble", [&](size_t s) { return N(g.TeamFumbles[s]); });
  both("Penalties", [&](size_t s) { return N(g.PenaltyCount[s]) + "-" + N(g.PenaltyYardsTotal[s]); });
  both("Turnovers", [&](size_t s) { return N(g.Turnovers[s]); });
  const auto& misc = slots.SlotTeamMisc;
  // The row appears for both teams as soon as either has used a challenge.
  if (misc[1].ChallengesUsed[kGameElement] != 0 || misc[2].ChallengesUsed[kGameElement] != 0) {
    both("Challenges", [&](size_t s) {
      return N(misc[s].ChallengesWon[kGameElement]) + "-" + N(misc[s].ChallengesUsed[kGameElement]);
    });
  }
  both("Time", [&](size_t s) { return PossessionText(misc[s].PossessionSeconds[kGameElement]); });
  both("Third Down",
       [&](size_t s) { return N(g.TeamThirdDownConversions[s]) + "-" + N(g.TeamThirdDownAttempts[s]); });
  // Has to come before the row is printed, because the row reads the stored values: 3 conversions
  // in 2 attempts are shown as 2-2.
  for (size_t s = 1; s <= 2; ++s)
    g.TeamFourthDownConversions[s] = std::min(g.TeamFourthDownConversions[s], g.TeamFourthDownAttempts[s]);
  both("Fourth Down",
       [&](size_t s) { return N(g.TeamFourthDownConversions[s]) + "-" + N(g.TeamFourthDownAttempts[s]); });
  // Passing yards are counted before sacks here, so the sack yards come off: 120 rushing + 250
  // passing - 18 sacked = 352. The result is stored for both sides before the row reads it.
  for (size_t s = 1; s <= 2; ++s)
    g.TeamNetOffense[s] = g.TeamRushYards[s] + g.TeamPassYards[s] - g.TeamSackYards[s];
  both("Net Offense", [&](size_t s) { return N(g.TeamNetOffense[s]); });
  out.EndLine();

  // During a game an empty list stays empty, since an injury may still be added. The word is
  // stored in Game, not just printed.
  if (Trim(g.GameInjuryList).empty() && g.GameOver == "Y") g.GameInjuryList = "none";
  out.Put("Injuries: ").Put(g.GameInjuryList).EndLine();
  if (g.PostGameInjuryFlag == 1) out.Put("          * Added to injury list after game.").EndLine();
  out.EndLine();
}

void PrintPlayByPlay(Game& game, ReportText& out) {
  out.Put("Play-By-Play").EndLine().EndLine();
  // Entries count from 1, and the loop also stops at the end of the container if PlayLogCount is
  // larger.
  for (int i = 1; i <= game.PlayLogCount && i < static_cast<int>(game.PlayLog.size()); ++i) {
    PlayLogLine& line = game.PlayLog[static_cast<size_t>(i)];
    // A negative clock ends the whole listing: the remaining entries and the closing "Game" line
    // are not printed. The quarter marks tested next are merely skipped.
    if (ReadTypedNumber(line.Clock) < 0) return;
    if (Trim(line.DownDistance) == "Qtr") continue;
    // Cuts to one character less than the column width and then sets the text to the full width,
    // which leaves a blank before the next column. The description has 25 columns from 18 to 42
    // with the next field at 43, and the call texts have 21, from 47 to 67 and from 75 to 95. A
    // change of a width must move the tabs after it. The width has to be at least 1, as width - 1
    // is unsigned.
    const auto shorten = [](std::string& text, size_t width) {
      text = FixedText(text.substr(0, std::min(text.size(), width - 1)), width);
    };
    // line refers to the entry in Game, so anything that reads the play log afterwards sees the
    // shortened texts.
    shorten(line.Description, 25);
    shorten(line.OffenseCallText, 21);
    shorten(line.DefenseCallText, 21);
    out.Put(FixedText(line.DownDistance, 5));
    out.Tab(6).Put(FixedText(line.FieldPosition, 6));
    out.Tab(12).Put(FixedText(line.Clock, 6));
    out.Tab(18).Put(line.Description);
    out.Tab(43).Put(FixedText(line.OffenseCode, 3)).Put(" ");
    out.Tab(47).Put(line.OffenseCallText);
    out.Tab(68).Put(FixedText(line.DefenseCode, 7));
    out.Tab(75).Put(line.DefenseCallText);
    out.Tab(96).Put(FixedText(Trim(line.ScoreText), 6));
    if (Trim(line.DownDistance).empty()) out.Put(std::string(60, ' '));
    out.EndLine();
  }
  if (game.GameOver == "Y") out.Put("Game").EndLine();
}

// ---- The callers ------------------------------------------------------------------------------

void PrintScreenBody(Session& session, ReportText& out, std::string_view style) {
  // Trailing blanks are cut because the style may arrive padded. kind is a string_view, so the
  // comparisons with the style constants compare the text and not the pointers.
  const std::string_view kind = RTrim(style);
  if (kind == kExpandedBox) {
    for (int side = 1; side <= 2; ++side)
      PrintTeamStatSheet(session, out, side, session.game.GameTeams[static_cast<size_t>(side)],
                         session.game.StatSet);
  } else if (kind == kTraditionalBox) {
    PrintTraditionalBox(session, out);
  } else {
    PrintSideBySideBox(session, out);
  }
}

namespace {

// Puts the same kind into the session and the returned Report, so that the two agree.
Report Finish(Session& session, std::string_view kind, const ReportText& out) {
  session.reports.ReportKind = std::string(kind);
  return Report{std::string(kind), out.Lines()};
}

// Shared by the game-over, view-both and mailed reports. The kind is set before the printing
// starts, and Finish sets it again when the lines are complete.
void ScreenBoxScore(Session& session, ReportText& out, std::string_view style, std::string_view today) {
  session.game.StatSet = kGameStats;
  session.reports.ReportKind = "BOXSCORE";
  PrintBoxHeader(session, out, today);
  PrintScreenBody(session, out, style);
}

}  // namespace

Report BoxScoreSoFar(Session& session, std::string_view style, std::string_view today) {
  const Game& g = session.game;
  // The clock is compared in seconds: with 15-minute quarters the game counts as not begun while
  // it stands at 900 in quarter 1. After the first tick the full report is made, by the same path
  // as after the game; what differs then depends on GameOver and the counters.
  if (g.Quarter == 1 && g.QuarterClock == session.league.LeagueRules.QuarterMinutes * 60)
    return Report{"BOXSCORE", {}};
  return GameOverBoxScore(session, style, today);
}

Report PlayByPlayReport(Session& session) {
  // Prints no heading, so StatSet and the team totals stay as they are; only the play log texts
  // and ReportKind change.
  ReportText out;
  PrintPlayByPlay(session.game, out);
  return Finish(session, "FINEPRINT", out);
}

Report GameOverBoxScore(Session& session, std::string_view style, std::string_view today) {
  ReportText out;
  ScreenBoxScore(session, out, style, today);
  return Finish(session, "BOXSCORE", out);
}

Report GameOverViewBoth(Session& session, std::string_view style, std::string_view today) {
  ReportText out;
  ScreenBoxScore(session, out, style, today);
  out.EndLine().EndLine();
  PrintPlayByPlay(session.game, out);
  return Finish(session, "BOXSCORE", out);
}

Report MailedBoxScore(Session& session, std::string_view style, std::string_view today) {
  ReportText out;
  ScreenBoxScore(session, out, style, today);
  // The play log follows the body directly, without the two empty lines that GameOverViewBoth puts
  // between them.
  PrintPlayByPlay(session.game, out);
  return Finish(session, "BOXSCORE", out);
}

// Builds its own sequence instead of using ScreenBoxScore, and so leaves ReportKind alone. Its
// fallback differs too: an unrecognised style gives the traditional body here but the side-by-side
// body in PrintScreenBody. A new style has to be added in both places.
std::vector<std::string> BoxFileBoxScore(Session& session, std::string_view style, std::string_view today) {
  Game& g = session.game;
  ReportText out;
  g.StatSet = kGameStats;
  PrintBoxHeader(session, out, today);
  const std::string_view kind = RTrim(style);
  if (kind == kSideBySideBox) {
    // Rebuilds both sides' totals from the game's player lines before the body is printed. The
    // heading is already written by then, so rows such as "Fumble" show the totals as they stood
    // before this call.
    for (int side = 1; side <= 2; ++side)
      LoadTeamTotals(session, side, g.GameTeams[static_cast<size_t>(side)], kGameStats);
    PrintSideBySideBox(session, out);
  } else if (kind == kExpandedBox) {
    for (int side = 1; side <= 2; ++side)
      PrintTeamStatSheet(session, out, side, g.GameTeams[static_cast<size_t>(side)], kGameStats);
  } else {
    PrintTraditionalBox(session, out);
  }
  return out.Lines();
}

// Returns bare lines and leaves ReportKind untouched, unlike PlayByPlayReport, but it shortens the
// stored play texts in the same way.
std::vector<std::string> BoxFilePlayByPlay(Session& session) {
  ReportText out;
  PrintPlayByPlay(session.game, out);
  return out.Lines();
}

}  // namespace huddle
