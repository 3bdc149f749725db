/*
 * Builds the text of one week's report in two passes over the score records. The first pass writes
 * a score and weather line for each game of the week and counts the games; the second loads each
 * game's teams and box file into the session and tests the players against the limits. Matching
 * lines gather in a Standouts value, the three yardage lists are sorted, and all five lists are
 * written below the scores. Game records come in pairs, so the loops step by two and use the first
 * of each pair. The session's game teams and team slots are overwritten on the way.
 */
#include "stats/week_reports.h"

#include <utility>

#include "boxscore/box_file.h"
#include "boxscore/box_text_file.h"
#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/report_text.h"
#include "common/session.h"
#include "engine/score_records.h"
#include "league/team_load.h"
#include "stats/game_lines.h"

namespace huddle {

namespace {

// The order must match kWeekThresholdBoxes: these values index the limits, which are parsed from
// the box texts place by place.
enum Threshold : size_t {
  kRushAttempts,
  kRushYards,
  kRushTouchdowns,
  kReceptions,
  kReceivingYards,
  kReceivingTouchdowns,
  kPassYards,
  kCompletions,
  kPassTouchdowns,
  kTackles,
  kInterceptions,
  kSacks,
  kFieldGoals,
  kKickReturnYards,
  kPuntReturnYards,
};

// A number as written: a blank before it unless negative.
std::string Written(long long value) {
  // Written(7) gives " 7" and Written(-3) gives "-3", so callers can join it to a name without
  // adding a blank.
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}
std::string Plain(long long value) {
  return std::to_string(value);
}
// The number as written, right-aligned and cut to its last n characters.
std::string RightIn(long long value, size_t n) {
  // RightIn(5, 3) gives "  5" and RightIn(123, 3) gives "123"; a fourth digit would lose the front
  // one, so 1234 becomes "234".
  return LastChars(std::string(n, ' ') + Written(value), n);
}

// The yards are kept beside the text because the ranked lists are sorted after all games are read;
// the two plain lists keep the order in which players were found.
struct Standouts {
  std::vector<std::pair<std::string, int>> Rushing, Receiving, Passing;
  std::vector<std::string> Defensive, Special;
};

// Whether any of the list's thresholds is switched on and reached.
bool Reaches(const std::array<double, kWeekThresholds>& limits,
             std::initializer_list<std::pair<Threshold, double>> values) {
  // A limit of 0 or less switches its test off, and one reached limit is enough. With limits of 35
  // attempts and 100 yards, 12 attempts for 100 yards passes.
  for (const auto& [threshold, value] : values)
    if (limits[threshold] > 0 && value >= limits[threshold]) return true;
  return false;
}

// One player can enter several lists, as each block tests on its own. The upper bounds leave out
// the whole line and do not cap a figure: 555 rushing yards give no rushing entry, whatever the
// limits.
void TestPlayer(const PlayerRecord& player, const StatLine& s, const std::string& namePart,
                const std::array<double, kWeekThresholds>& t, Standouts& out) {
  const std::string_view offense = RTrim(player.OffensePosition);
  const std::string_view defense = RTrim(player.DefensePosition);
  const std::string_view special = RTrim(player.SpecialPosition);
  const bool skill = IsOneOf(offense, {"QB", "RB", "WR", "TE", "RB-WR", "QB-WR", "QB-RB"});

  if (skill &&
      Reaches(t, {{kRushAttempts, s.RushAttempts},
                  {kRushYards, s.RushYards},
                  {kRushTouchdowns, s.RushTouchdowns}}) &&
      s.RushTouchdowns <= 11 && s.RushYards <= 554) {
    std::string text =
        namePart + " " + Plain(s.RushAttempts).substr(0, 3) + "-" + Plain(s.RushYards).substr(0, 3);
    // Written brings its own blank, so two blanks come before the number: 22 carries for 131 yards
    // and one touchdown end in "22-131  1 TD".
    if (s.RushTouchdowns != 0) text += " " + Written(s.RushTouchdowns) + " TD";
    out.Rushing.emplace_back(text, s.RushYards);
  }
  if (skill &&
      Reaches(t, {{kReceptions, s.Receptions},
                  {kReceivingYards, s.ReceivingYards},
                  {kReceivingTouchdowns, s.ReceivingTouchdowns}}) &&
      s.Receptions <= 31 && s.ReceivingTouchdowns <= 11 && s.ReceivingYards <= 554) {
    std::string text = namePart + RightIn(s.Receptions, 3) + "-" + RightIn(s.ReceivingYards, 3);
    if (s.ReceivingTouchdowns != 0) text += " " + Written(s.ReceivingTouchdowns) + " TD";
    out.Receiving.emplace_back(text, s.ReceivingYards);
  }
  if (skill &&
      Reaches(
          t,
          {{kPassYards, s.PassYards}, {kCompletions, s.Completions}, {kPassTouchdowns, s.PassTouchdowns}}) &&
      s.PassTouchdowns <= 31 && s.PassYards <= 799) {
    std::string text = namePart + " " + RightIn(s.PassAttempts, 2) + "-" + RightIn(s.Completions, 2) + "-" +
                       RightIn(s.PassYards, 3) + " ";
    if (s.PassTouchdowns != 0) text += " " + RightIn(s.PassTouchdowns, 2) + " TD";
    if (s.PassInterceptions != 0) text += " " + RightIn(s.PassInterceptions, 2) + " Int";
    out.Passing.emplace_back(text, s.PassYards);
  }
  if (IsOneOf(defense, {"DT", "DE", "DL", "DE-LB", "LB", "OLB", "ILB", "DB", "S", "CB"}) &&
      Reaches(t, {{kTackles, s.Tackles}, {kInterceptions, s.Interceptions}, {kSacks, s.Sacks}}) &&
      s.Sacks <= 11 && s.Interceptions <= 11 && s.Tackles <= 31) {
    std::string text = namePart + " ";
    if (s.Interceptions != 0) text += " " + Plain(s.Interceptions) + " Int";
    if (s.Sacks != 0) text += " " + Plain(s.Sacks) + " Sk";
    if (s.Tackles != 0) text += " " + Plain(s.Tackles) + " Tk";
    out.Defensive.push_back(text);
  }
  if (IsOneOf(special, {"K", "P", "ALL", "K-P", "RET", "KR", "PR"}) &&
      Reaches(t, {{kFieldGoals, s.FieldGoalsMade},
                  {kKickReturnYards, s.KickReturnYards},
                  {kPuntReturnYards, s.PuntReturnYards}}) &&
      s.FieldGoalAttempts <= 31 && s.KickReturns <= 31 && s.PuntReturns <= 31) {
    std::string text = namePart;
    if (s.FieldGoalsMade != 0) text += Plain(s.FieldGoalsMade) + "-" + Plain(s.FieldGoalAttempts) + " FG ";
    // The test is on yards, not on the number of returns, so two returns for no gain add nothing
    // here, while a return touchdown is still written by the next line.
    if (s.KickReturnYards > 0) text += Plain(s.KickReturns) + "-" + Plain(s.KickReturnYards) + " Kick Ret ";
    if (s.KickReturnTouchdowns != 0) text += Written(s.KickReturnTouchdowns) + " TD ";
    if (s.PuntReturnYards > 0) text += Plain(s.PuntReturns) + "-" + Plain(s.PuntReturnYards) + " Punt Ret ";
    if (s.PuntReturnTouchdowns != 0) text += Written(s.PuntReturnTouchdowns) + " TD ";
    out.Special.push_back(text);
  }
}

// Most yards first: each place against every later one, exchanged when the later has more.
void OrderByYards(std::vector<std::pair<std::string, int>>& list) {
  // Equal yards are not guaranteed to keep their order: A 80, B 80, C 100 becomes C, B, A, because
  // C changes places with A.
  for (size_t i = 0; i < list.size(); ++i)
    for (size_t j = i + 1; j < list.size(); ++j)
      if (list[j].second > list[i].second) std::swap(list[i], list[j]);
}

// Loads the game's two teams and reads its box file; false when the file cannot be read.
bool ReadWeekGame(Session& session, const ScoreRecord& first) {
  // Entry 0 is a filler so that the slot numbers 1 and 2 index the array directly.
  const int teams[3] = {0, first.ScoreTeam, first.ScoreOpponent};
  for (int slot = 1; slot <= 2; ++slot) {
    session.game.GameTeams[static_cast<size_t>(slot)] = teams[slot];
    TeamTransfer transfer;
    transfer.CurrentTeam = teams[slot];
    transfer.TeamSlot = slot;
    LoadTeam(session, transfer);
  }
  const std::filesystem::path file = session.setup.LeagueFolder / BoxFileName(first.ScoreGameNumber);
  try {
    if (first.ScoreBoxFormat == 3) {
      ReadBoxFile(session, file, false);
    } else {
      ReadOldBoxFile(session, file, false);
    }
  } catch (const std::exception&) {
    // Only the reading of the box file is covered; an exception from loading a team goes on to the
    // caller.
    return false;
  }
  return true;
}

}  // namespace

WeekThresholdTexts InitialWeekThresholds() {
  WeekThresholdTexts texts;
  for (size_t k = 0; k < texts.size(); ++k) texts[k] = kWeekThresholdBoxes[k].Initial;
  return texts;
}

std::vector<std::string> WeekListEntries(const std::filesystem::path& leagueFolder) {
  std::array<bool, 256> present{};
  const std::vector<ScoreRecord> scores = ReadScores(leagueFolder);
  // Marking weeks in a table removes duplicates and gives ascending order without a sort, however
  // many games a week has.
  for (size_t k = 0; k < scores.size(); k += 2) present[scores[k].ScoreWeek] = true;
  std::vector<std::string> entries;
  for (int week = 1; week <= kReportWeeks; ++week)
    if (present[static_cast<size_t>(week)]) entries.push_back(Written(week) + "-Week");
  return entries;
}

Report BuildWeekReport(Session& session, const std::string& entry, const WeekThresholdTexts& thresholds,
                       const std::function<void(int game, int games)>& progress) {
  const int week = static_cast<int>(ReadTypedNumber(entry));
  std::array<double, kWeekThresholds> limits{};
  for (size_t k = 0; k < limits.size(); ++k) limits[k] = ReadTypedNumber(thresholds[k]);

  ReportText text;
  text.Put(" " + entry).EndLine().EndLine().Put(" Game Scores").EndLine();
  const std::vector<ScoreRecord> scores = ReadScores(session.setup.LeagueFolder);
  // A location outside the table takes the name at its nearest end, so an odd record still gets a
  // line.
  auto city = [&](int location) {
    return std::string(
        RTrim(session.league.CityNames[static_cast<size_t>(std::clamp(location, 0, kTeamLocations))]));
  };
  std::vector<ScoreRecord> games;
  for (size_t k = 0; k < scores.size(); k += 2) {
    const ScoreRecord& r = scores[k];
    if (r.ScoreWeek != week) continue;
    games.push_back(r);
    text.Put(" " + city(r.ScoreTeam) + Written(r.ScorePoints) + " " + city(r.ScoreOpponent) +
             Written(r.ScoreOpponentPoints));
    text.Tab(45).Put(Written(r.ScoreTemperature)).Tab(49).Put(FixedText(r.ScoreWind, 6));
    // The upper-case copy serves only the comparison with "NONE"; the report shows the
    // precipitation as stored.
    std::string precipitation(RTrim(r.ScorePrecipitation));
    for (char& c : precipitation) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (precipitation != "NONE") text.Put(FixedText(r.ScorePrecipitation, 15));
    text.EndLine();
  }

  // The standouts read only records counted by the whole part of length / 40.
  const RecordFile scoresFile(session.setup.LeagueFolder, kScoresFileName, kScoreRecordLength);
  const int64_t standoutRecords = scoresFile.Count(kScoreRecordLength, 0);
  Standouts found;
  int done = 0;
  const int total = static_cast<int>(games.size());
  for (size_t k = 0; k < scores.size(); k += 2) {
    const ScoreRecord& r = scores[k];
    // k counts from 0, so record k has number k + 1: with three whole records, k = 2 is read and k
    // = 4 is not. A game left out here still has its score line.
    if (r.ScoreWeek != week || static_cast<int64_t>(k) + 1 > standoutRecords) continue;
    // The count rises before the read, so a game whose box file fails is counted as well.
    if (progress) progress(++done, total);
    if (!ReadWeekGame(session, r)) continue;
    for (int side = 1; side <= 2; ++side) {
      const auto s = static_cast<size_t>(side);
      const int team = side == 1 ? r.ScoreTeam : r.ScoreOpponent;
      const std::string abbreviation(RTrim(session.slots.SlotTeams[s].Abbreviation));
      for (size_t p = 1; p <= static_cast<size_t>(kRosterPlayers); ++p) {
        const PlayerRecord& player = session.slots.SlotPlayers[s][p];
        if (player.Team != team) continue;  // gone from the team since the game
        // The padding and the cut line up the figures: " Smith(NY)" has 10 characters and gets 6
        // blanks. A long name is cut at 16, which can take part of the abbreviation.
        const std::string namePart =
            (" " + std::string(RTrim(player.ShortName)) + "(" + abbreviation + ")" + std::string(10, ' '))
                .substr(0, 16);
        TestPlayer(player, session.slots.SlotStats[kGameStats][s][p], namePart, limits, found);
      }
    }
  }
  OrderByYards(found.Rushing);
  OrderByYards(found.Receiving);
  OrderByYards(found.Passing);

  text.EndLine();
  // An empty list still writes its heading and the blank line after it.
  auto ranked = [&](const char* heading, const std::vector<std::pair<std::string, int>>& list) {
    text.Put(heading).EndLine();
    for (const auto& [line, yards] : list) text.Put(line).EndLine();
    text.EndLine();
  };
  ranked(" Rushing Leaders", found.Rushing);
  ranked(" Receiving Leaders", found.Receiving);
  ranked(" Passing Leaders", found.Passing);
  text.Put(" Defensive Standouts").EndLine();
  for (const std::string& line : found.Defensive) text.Put(line).EndLine();
  text.EndLine().Put(" Special Teams").EndLine();
  for (const std::string& line : found.Special) text.Put(line).EndLine();
  return {kWeekReportKind, text.Lines()};
}

}  // namespace huddle
