/*
 * Writes one team's season as lines of text: a title, the points by period, then a table that
 * pairs the team's figures with its opponents'. PrintTeamStats reads the two records of the slot
 * and hands labels and figures to StatsTable, which aligns them and sets game entries beside the
 * lines it counts. The table and the direct output share one ReportText, so the order of the calls
 * is the order on the page. A line written straight to the output is not counted, so the two ways
 * of making a blank line are not interchangeable.
 */
#include "teamreports/team_stats_sheet.h"

#include <algorithm>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "model/team_misc.h"

namespace huddle {
namespace {

constexpr int kTeamColumn = 21;      // where the team's figures end
constexpr int kOpponentColumn = 35;  // where the opponents' figures end
constexpr int kGameColumn = 48;
// The 26th counted line is the average under Punt Return, so the game list can run down to the end
// of that block. A table line added above it moves every later game down by one label.
constexpr size_t kGameLines = 26;

// A table line's figure: whole numbers followed by a blank, ratios in their pattern.
struct Figure {
  // The text is formatted before it is placed, because its length decides the column where it
  // starts.
  std::string text;
  bool whole = true;
};
Figure Whole(long long value) {
  return {std::to_string(value), true};
}
// A zero divisor gives 0 instead of a division, so a team without attempts shows 0.0. With 450
// yards on 100 attempts the result is 4.5. For a percentage the caller multiplies the count by
// 100.0 first.
Figure Ratio(double value, double divisor, const char* pattern = "##0.0") {
  return {FormatNumber(divisor == 0 ? 0 : value / divisor, pattern), false};
}

// Keeps references to the output and the game list, so both must outlive the table, and holds the
// running line number that picks the game entry.
class StatsTable {
 public:
  StatsTable(ReportText& out, const std::vector<std::string>& games) : out_(out), games_(games) {}

  void Line(const std::string& label, const Figure& team, const Figure& opponent) {
    out_.Put(label);
    Place(team, kTeamColumn);
    Place(opponent, kOpponentColumn);
    End();
  }
  // An empty table line still counts, so the game list runs on through the gap between two blocks.
  void Separator() { End(); }

 private:
  void Place(const Figure& f, int end) {
    // Right-aligns by choosing the start so that the last character falls on the end column: 1234
    // with end 21 starts at 18. The floor of 1 keeps the column valid for a text longer than the
    // end column.
    out_.Tab(std::max(1, end - static_cast<int>(f.text.size()) + 1)).Put(f.text);
    if (f.whole) out_.Put(" ");
  }
  // Ends a table line, with the game entry of the same number beside the first 26.
  void End() {
    ++line_;
    if (line_ <= kGameLines && line_ <= games_.size()) out_.Tab(kGameColumn).Put(games_[line_ - 1]);
    out_.EndLine();
  }
  ReportText& out_;
  const std::vector<std::string>& games_;
  size_t line_ = 0;
};

}  // namespace

std::vector<std::string> PrintTeamStats(const TeamSlots& slots, int slot,
                                        const std::vector<std::string>& gameEntries) {
  const TeamRecord& t = slots.SlotTeams[static_cast<size_t>(slot)];
  const TeamMiscRecord& m = slots.SlotTeamMisc[static_cast<size_t>(slot)];
  ReportText out;
  const std::string yearCity = std::to_string(t.SeasonYear) + " " + std::string(Trim(t.City));
  std::string title = yearCity;
  // A nickname equal to the city, trailing blanks aside, is left out so that the name is not
  // printed twice.
  if (RTrim(t.Nickname) != RTrim(t.City)) title += " " + std::string(RTrim(t.Nickname));
  title += "   " + std::to_string(t.Won) + "-" + std::to_string(t.Lost);
  // Ties are added when there are some: 9-7 without any, 9-6-1 with one.
  if (t.Tied != 0) title += "-" + std::to_string(t.Tied);
  out.Put(title).EndLine().EndLine();
  // The sheet ends here with the title and this one line, so no quarters, table or game entries
  // follow.
  if (slots.GamesPlayed[static_cast<size_t>(slot)] == 0) {
    out.Put("No games played").EndLine();
    return out.Lines();
  }

  // One index picks the same set of totals from each subscripted table below; the plain fields of
  // the team record need none.
  constexpr int s = kSeasonElement;
  const auto quarters = [&](const TallyTable<int16_t, 6>& periods, int points) {
    std::string text;
    // Elements 1 to 4 are the quarters and 5 is overtime; element 0 is not printed. Five fields of
    // 5 characters and one of 7 match the spacing of the heading. The total comes from the team
    // record and is not added up from the periods.
    for (size_t q = 1; q <= 5; ++q) text += RightAlign(FormatNumber(periods[s][q], "##0"), 5);
    return text + RightAlign(FormatNumber(points, "##0"), 7);
  };
  out.Put("Score By Quarter").Tab(18).Put("  1st  2nd  3rd  4th   OT    Tot  ").EndLine();
  out.Put(yearCity).Tab(18).Put(quarters(m.PointsByPeriod, t.OwnPoints)).EndLine();
  out.Put("Opponent").Tab(18).Put(quarters(m.OpponentPointsByPeriod, t.OppPoints)).EndLine();
  out.EndLine().EndLine();
  out.Tab(15)
      .Put("   Team")
      .Tab(29)
      .Put("    Opp")
      .Tab(43)
      .Put("      W/L   Game Scores            ")
      .EndLine();

  StatsTable table(out, gameEntries);
  // Adds rushing, passing and penalty first downs, so the total agrees with the three lines
  // printed under it: 120, 180 and 25 give 325.
  const auto firstDowns = [&](bool own) {
    return own ? m.TeamRushFirstDowns[s] + m.TeamPassFirstDowns[s] + m.TeamPenaltyFirstDowns[s]
               : m.OppRushFirstDowns[s] + m.OppPassFirstDowns[s] + m.OppPenaltyFirstDowns[s];
  };
  table.Line("     Points", Whole(t.OwnPoints), Whole(t.OppPoints));
  table.Line("First Downs", Whole(firstDowns(true)), Whole(firstDowns(false)));
  table.Line("       Rush", Whole(m.TeamRushFirstDowns[s]), Whole(m.OppRushFirstDowns[s]));
  table.Line("       Pass", Whole(m.TeamPassFirstDowns[s]), Whole(m.OppPassFirstDowns[s]));
  table.Line("        Pen", Whole(m.TeamPenaltyFirstDowns[s]), Whole(m.OppPenaltyFirstDowns[s]));
  table.Line("  Penalties", Whole(t.OwnPenalties), Whole(t.OppPenalties));
  table.Line("      Yards", Whole(t.OwnPenaltyYards), Whole(t.OppPenaltyYards));
  table.Separator();
  table.Line("Rushing Att", Whole(t.OwnRushAttempts), Whole(t.OppRushAttempts));
  table.Line("      Yards", Whole(t.OwnRushYards), Whole(t.OppRushYards));
  table.Line("        Ave", Ratio(t.OwnRushYards, t.OwnRushAttempts, "#0.0"),
             Ratio(t.OppRushYards, t.OppRushAttempts, "#0.0"));
  table.Line("         TD", Whole(t.OwnRushTouchdowns), Whole(t.OppRushTouchdowns));
  table.Separator();
  table.Line("Passing Att", Whole(t.OwnPassAttempts), Whole(t.OppPassAttempts));
  table.Line("       Comp", Whole(t.OwnCompletions), Whole(t.OppCompletions));
  // Completions as a share of attempts: 300 of 500 gives 60.0. The interception and touchdown
  // percentages below divide by the same attempts.
  table.Line("          %", Ratio(t.OwnCompletions * 100.0, t.OwnPassAttempts),
             Ratio(t.OppCompletions * 100.0, t.OppPassAttempts));
  table.Line("        Int", Whole(t.OwnInterceptionsThrown), Whole(t.OppInterceptionsThrown));
  table.Line("          %", Ratio(t.OwnInterceptionsThrown * 100.0, t.OwnPassAttempts),
             Ratio(t.OppInterceptionsThrown * 100.0, t.OppPassAttempts));
  table.Line("         TD", Whole(t.OwnPassTouchdowns), Whole(t.OppPassTouchdowns));
  table.Line("          %", Ratio(t.OwnPassTouchdowns * 100.0, t.OwnPassAttempts),
             Ratio(t.OppPassTouchdowns * 100.0, t.OppPassAttempts));
  table.Line("      Yards", Whole(t.OwnPassYards), Whole(t.OppPassYards));
  table.Line("     Sacked", Whole(t.OwnTimesSacked), Whole(t.OppTimesSacked));
  table.Separator();
  table.Line("Punt Return", Whole(t.OwnPuntReturns), Whole(t.OppPuntReturns));
  table.Line("      Yards", Whole(t.OwnPuntReturnYards), Whole(t.OppPuntReturnYards));
  table.Line("        Ave", Ratio(t.OwnPuntReturnYards, t.OwnPuntReturns),
             Ratio(t.OppPuntReturnYards, t.OppPuntReturns));
  // From here on the blank lines go straight to the output. The 26 lines with game entries are
  // used up, so leaving these uncounted changes nothing on the right.
  out.EndLine();
  table.Line("Kick Return", Whole(t.OwnKickReturns), Whole(t.OppKickReturns));
  table.Line("      Yards", Whole(t.OwnKickReturnYards), Whole(t.OppKickReturnYards));
  table.Line("        Ave", Ratio(t.OwnKickReturnYards, t.OwnKickReturns),
             Ratio(t.OppKickReturnYards, t.OppKickReturns));
  out.EndLine();
  table.Line("      Punts", Whole(t.OwnPunts), Whole(t.OppPunts));
  table.Line("      Yards", Whole(t.OwnPuntYards), Whole(t.OppPuntYards));
  table.Line("        Ave", Ratio(t.OwnPuntYards, t.OwnPunts), Ratio(t.OppPuntYards, t.OppPunts));
  out.EndLine();
  table.Line("     FG Att", Whole(t.OwnFieldGoalAttempts), Whole(t.OppFieldGoalAttempts));
  table.Line("       Made", Whole(t.OwnFieldGoalsMade), Whole(t.OppFieldGoalsMade));
  table.Line("          %", Ratio(t.OwnFieldGoalsMade * 100.0, t.OwnFieldGoalAttempts),
             Ratio(t.OppFieldGoalsMade * 100.0, t.OppFieldGoalAttempts));
  out.EndLine();
  table.Line("Third Downs", Whole(t.OwnThirdDownAttempts), Whole(t.OppThirdDownAttempts));
  table.Line("       Made", Whole(t.OwnThirdDownConversions), Whole(t.OppThirdDownConversions));
  table.Line("          %", Ratio(t.OwnThirdDownConversions * 100.0, t.OwnThirdDownAttempts),
             Ratio(t.OppThirdDownConversions * 100.0, t.OppThirdDownAttempts));
  out.EndLine();
  table.Line("Fourth Downs", Whole(m.FourthDownTries[s]), Whole(m.OppFourthDownTries[s]));
  table.Line("       Made", Whole(m.FourthDownsMade[s]), Whole(m.OppFourthDownsMade[s]));
  table.Line("          %", Ratio(m.FourthDownsMade[s] * 100.0, m.FourthDownTries[s]),
             Ratio(m.OppFourthDownsMade[s] * 100.0, m.OppFourthDownTries[s]));
  out.EndLine();
  table.Line("   Safeties", Whole(t.OwnSafeties), Whole(t.OppSafeties));
  table.Line("    Fumbles", Whole(t.OwnFumbles), Whole(t.OppFumbles));
  // Fumbles lost are derived as turnovers less interceptions thrown: 25 turnovers with 15
  // interceptions show 10.
  table.Line("       Lost", Whole(t.OwnTurnovers - t.OwnInterceptionsThrown),
             Whole(t.OppTurnovers - t.OppInterceptionsThrown));
  table.Line("  Turnovers", Whole(t.OwnTurnovers), Whole(t.OppTurnovers));
  out.EndLine();
  // Sack yards are taken off the sum of rushing and passing yards, so the result can be negative.
  const auto net = [](int rush, int pass, int sackYards) {
    return static_cast<long long>(rush) + pass - sackYards;
  };
  const long long ownNet = net(t.OwnRushYards, t.OwnPassYards, t.OwnSackYards);
  const long long oppNet = net(t.OppRushYards, t.OppPassYards, t.OppSackYards);
  const auto perPlay = [](long long netYards, double plays) {
    return Ratio(netYards == 0 ? 0 : static_cast<double>(netYards), plays);
  };
  table.Line("Net Offense", Whole(ownNet), Whole(oppNet));
  // Sacks count as plays beside rushes and passes. Yards of 1800 + 3600 - 200 give 5200, and over
  // 450 + 520 + 30 plays that makes 5.2.
  table.Line("   Per Play", perPlay(ownNet, t.OwnRushAttempts + t.OwnPassAttempts + t.OwnTimesSacked),
             perPlay(oppNet, t.OppRushAttempts + t.OppPassAttempts + t.OppTimesSacked));
  // The line appears once a challenge has been used and shows won/used for the team alone, so 2
  // won of 3 reads 2/3.
  if (m.ChallengesUsed[s] > 0) {
    out.Put(" Challenges      " + std::to_string(m.ChallengesWon[s]) + "/" +
            std::to_string(m.ChallengesUsed[s]));
    out.EndLine();
  }
  out.EndLine().EndLine();
  return out.Lines();
}

}  // namespace huddle
