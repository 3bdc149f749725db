/*
 * Supplies box score tests with a finished game to print and with helpers that read the printed
 * lines back. BuildFixtureGame fills the session's team, game and player data, taking a stat line
 * from AddPlayer for each roster slot it uses. Team counters and player lines are written
 * separately, so a change to one has to be carried into the other by hand. Written captures what a
 * print routine produces; Columns then cuts fixed print columns from a line, and RowsUnder takes
 * the block below a heading.
 */
#pragma once

// A small finished game built in code: Dallas (DAL, location 9) at Denver (DEN, location 20), two
// short rosters with known game lines and the team counters the play engine keeps.

#include <string>
#include <vector>

#include "boxscore/box_score.h"
#include "common/session.h"

namespace huddle::test {

// These are team numbers, not sides: the arrays below are indexed by side, 1 for the visitor and 2
// for the home team.
inline constexpr int kVisitorTeam = 9;
inline constexpr int kHomeTeam = 20;

// Puts a player of `team` into roster slot `p` of `side` with his names.
inline StatLine& AddPlayer(Session& s, int side, int p, int team, const std::string& last,
                           const std::string& shortName) {
  auto& record = s.slots.SlotPlayers[static_cast<size_t>(side)][static_cast<size_t>(p)];
  record.Team = static_cast<uint8_t>(team);
  record.ShortName = shortName;
  s.slots.SlotLastNames[static_cast<size_t>(side)][static_cast<size_t>(p)] = last;
  // The reference points at the session's own entry, so what the caller assigns lands directly in
  // the game stats. Nothing is cleared here; a slot used before keeps its old numbers.
  return s.slots.SlotStats[kGameStats][static_cast<size_t>(side)][static_cast<size_t>(p)];
}

// Reaches the same entry that AddPlayer returned for this side and slot, leaving names and team
// alone, so a test can alter one number after the game is built.
inline StatLine& GameLine(Session& s, int side, int p) {
  return s.slots.SlotStats[kGameStats][static_cast<size_t>(side)][static_cast<size_t>(p)];
}

// Expects a fresh Session, because fields not assigned here keep whatever they held. Sides and
// list entries count from 1, so element 0 of the arrays is filler.
inline void BuildFixtureGame(Session& s) {
  Game& g = s.game;
  auto& teams = s.slots.SlotTeams;
  teams[1].City = "Dallas";
  teams[1].Nickname = "Cowhands";
  teams[1].Abbreviation = "DAL";
  teams[1].SeasonYear = 2006;
  teams[1].Won = 5;
  teams[1].Lost = 3;
  teams[2].City = "Denver";
  teams[2].Nickname = "Broncs";
  teams[2].Abbreviation = "DEN";
  teams[2].SeasonYear = 2006;
  teams[2].Won = 4;
  teams[2].Lost = 4;
  // Only Denver has a tie, so the two records cover both printed forms, (5-3) and (4-4-1).
  teams[2].Tied = 1;
  g.GameTeams = {0, kVisitorTeam, kHomeTeam};
  g.GameType = "L";
  s.league.Parks[3].ParkName = "Mile High Field";
  s.league.ParkCount = 3;
  g.GamePark = 3;
  g.GameTemperature = 45;
  g.GameWind = "5-10";
  g.GamePrecipitation = "None";
  g.PointSpread = 3;
  g.SpreadFavorite = 2;
  g.GameMvp = "Grant";
  g.Quarter = 5;
  g.GameOver = "Y";
  // Elements 1 to 4 are the quarters and 5 is overtime. They must add up to Score: 7+3+0+7 = 17
  // and 0+10+7+7 = 24.
  g.QuarterScores[1] = {0, 7, 3, 0, 7, 0, 0};
  g.QuarterScores[2] = {0, 0, 10, 7, 7, 0, 0};
  g.Score = {0, 17, 24};
  // The first entry carries trailing blanks on purpose: the expected header shows the line without
  // them.
  g.ScoringSummary = {"", "1st DAL Baker 5 run (Dunn kick)   ", "2nd DEN Grant 12 run"};
  g.ScoringSummaryCount = 2;
  auto& misc = s.slots.SlotTeamMisc;
  misc[1].PossessionSeconds[kGameElement] = 1805;
  misc[2].PossessionSeconds[kGameElement] = 1795;

  // Team counters of the play engine.
  g.TeamFirstDowns = {0, 18, 21};
  // Rushing and passing totals agree with the player lines below: Dallas rushes 2+18 = 20 for 6+82
  // = 88 yards.
  g.TeamRushAttempts = {0, 20, 25};
  g.TeamRushYards = {0, 88, 104};
  g.TeamPassAttempts = {0, 30, 22};
  g.TeamPassCompletions = {0, 18, 14};
  g.TeamPassYards = {0, 210, 175};
  g.TeamTimesSacked = {0, 2, 1};
  g.TeamSackYards = {0, 13, 6};
  g.TeamInterceptionsThrown = {0, 1, 0};
  g.TeamKickReturns = {0, 4, 3};
  g.TeamKickReturnYards = {0, 88, 61};
  g.TeamPuntReturns = {0, 2, 1};
  g.TeamPuntReturnYards = {0, 15, 4};
  g.PenaltyCount = {0, 6, 4};
  g.PenaltyYardsTotal = {0, 45, 30};
  g.Turnovers = {0, 2, 0};
  g.TeamFumbles = {0, 1, 0};
  g.TeamThirdDownAttempts = {0, 12, 11};
  g.TeamThirdDownConversions = {0, 5, 6};
  g.TeamFourthDownAttempts = {0, 1, 0};
  g.TeamFourthDownConversions = {0, 1, 0};

  // Dallas.
  StatLine& adams = AddPlayer(s, 1, 1, kVisitorTeam, "Adams", "T. Adams");
  adams.PassAttempts = 30;
  adams.Completions = 18;
  adams.PassYards = 210;
  adams.TimesSacked = 2;
  adams.PassInterceptions = 1;
  adams.PassTouchdowns = 1;
  adams.Passes25Plus = 2;
  adams.PassLong = 31;
  adams.RushAttempts = 2;
  adams.RushYards = 6;
  adams.RushLong = 5;
  adams.Fumbles = 1;
  StatLine& baker = AddPlayer(s, 1, 2, kVisitorTeam, "Baker", "R. Baker");
  baker.RushAttempts = 18;
  baker.RushYards = 82;
  baker.RushLong = 14;
  baker.Runs10Plus = 2;
  baker.RushFirstDowns = 4;
  baker.RushTouchdowns = 1;
  baker.Receptions = 4;
  baker.ReceivingYards = 30;
  baker.ReceivingLong = 12;
  baker.ReceivingFirstDowns = 1;
  baker.KickReturns = 4;
  baker.KickReturnYards = 88;
  baker.KickReturnLong = 31;
  // The long hyphenated last name and the short name cut to ten characters differ, so a report
  // shows which of the two it prints.
  StatLine& clark = AddPlayer(s, 1, 3, kVisitorTeam, "Clarkson-Smith", "J. Clarkso");
  clark.Receptions = 14;
  clark.ReceivingYards = 180;
  clark.ReceivingLong = 31;
  clark.Receptions25Plus = 2;
  clark.ReceivingFirstDowns = 8;
  clark.ReceivingTouchdowns = 1;
  clark.Drops = 1;
  clark.PuntReturns = 2;
  clark.PuntReturnYards = 15;
  clark.PuntReturnLong = 11;
  StatLine& dunn = AddPlayer(s, 1, 4, kVisitorTeam, "Dunn", "K. Dunn");
  dunn.FieldGoalAttempts = 2;
  dunn.FieldGoalsMade = 1;
  dunn.FieldGoalLong = 38;
  dunn.ExtraPointAttempts = 2;
  dunn.ExtraPointsMade = 2;
  dunn.Punts = 4;
  dunn.PuntYards = 170;
  dunn.PuntLong = 52;
  dunn.PuntsInside20 = 1;
  StatLine& evans = AddPlayer(s, 1, 5, kVisitorTeam, "Evans", "M. Evans");
  evans.Tackles = 9;
  evans.Sacks = 1;
  evans.Stuffs = 2;
  evans.Hurries = 1;
  evans.FumblesRecovered = 1;

  // Denver.
  StatLine& fox = AddPlayer(s, 2, 1, kHomeTeam, "Fox", "D. Fox");
  fox.PassAttempts = 22;
  fox.Completions = 14;
  fox.PassYards = 175;
  fox.TimesSacked = 1;
  fox.PassTouchdowns = 2;
  fox.PassLong = 40;
  fox.Passes25Plus = 1;
  StatLine& grant = AddPlayer(s, 2, 2, kHomeTeam, "Grant", "L. Grant");
  grant.RushAttempts = 25;
  grant.RushYards = 104;
  grant.RushLong = 22;
  grant.Runs10Plus = 3;
  grant.RushFirstDowns = 6;
  grant.RushTouchdowns = 1;
  grant.KickReturns = 3;
  grant.KickReturnYards = 61;
  grant.KickReturnLong = 25;
  StatLine& hill = AddPlayer(s, 2, 3, kHomeTeam, "Hill", "B. Hill");
  hill.Receptions = 14;
  hill.ReceivingYards = 175;
  hill.ReceivingLong = 40;
  hill.ReceivingTouchdowns = 2;
  hill.Receptions25Plus = 1;
  hill.ReceivingFirstDowns = 7;
  hill.PuntReturns = 1;
  hill.PuntReturnYards = 4;
  hill.PuntReturnLong = 4;
  StatLine& irwin = AddPlayer(s, 2, 4, kHomeTeam, "Irwin", "S. Irwin");
  irwin.Tackles = 11;
  irwin.Sacks = 2;
  irwin.Interceptions = 1;
  irwin.InterceptionYards = 25;
  irwin.InterceptionLong = 25;
  irwin.PassesDefended = 2;
  irwin.ForcedFumbles = 1;
}

// The lines a routine writes into a fresh ReportText.
template <class Print>
std::vector<std::string> Written(Print print) {
  // The report is local, so the lines are returned by value and outlive it.
  ReportText out;
  print(out);
  return out.Lines();
}

// The text of `line` in print columns from..to (1-based, inclusive), blanks past its end.
inline std::string Columns(const std::string& line, size_t from, size_t to) {
  // Padding comes first so that a short line still yields the full width: columns 3..6 of "Time"
  // give "me" and two blanks. `from` must be at least 1, since from - 1 is unsigned.
  std::string padded = line;
  if (padded.size() < to) padded.resize(to, ' ');
  return padded.substr(from - 1, to - from + 1);
}

// The lines after the first line `isHeading` accepts, up to the next blank line.
template <class IsHeading>
std::vector<std::string> RowsUnder(const std::vector<std::string>& lines, IsHeading isHeading) {
  std::vector<std::string> rows;
  bool in = false;
  for (const std::string& line : lines) {
    // The order of these three checks matters: testing for the heading last keeps the heading
    // itself out of the rows. Blank lines before it are passed over, and a blank line right after
    // it gives an empty result.
    if (in && Trim(line).empty()) break;
    if (in) rows.push_back(line);
    if (!in && isHeading(line)) in = true;
  }
  return rows;
}

}  // namespace huddle::test
