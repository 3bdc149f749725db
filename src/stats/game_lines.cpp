/*
 * Builds a player's game-by-game log: score records are loaded whole, cut down to one team's
 * games, and each game becomes a line of text for the chosen tab. A record's place in the score
 * file gives the game number, which with the box format and the home flag finds the player's
 * figures in the box file. One set of line builders serves single games and season totals, with a
 * flag for the few widths that differ. The player list and the printed report are separate helpers
 * working on data already in memory.
 */
#include "stats/game_lines.h"

#include <algorithm>

#include "boxscore/box_text_file.h"
#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/report_text.h"
#include "common/rounding.h"
#include "league/player_value.h"
#include "model/roster_file.h"

namespace huddle {

namespace {

// A zero divisor gives 0, so a player without a carry or a catch shows an average of 0.0.
double Ratio(double a, double b) {
  return b == 0 ? 0 : a / b;
}

}  // namespace

std::vector<ScoreRecord> ReadScores(const std::filesystem::path& leagueFolder) {
  const RecordFile file(leagueFolder, kScoresFileName, kScoreRecordLength);
  const RecordImage image = RecordImage::Load(file.Path(), kScoreRecordLength);
  const int64_t count = RecordCount(image.Bytes().size(), kScoreRecordLength, 0.5);
  std::vector<ScoreRecord> scores;
  // The count is raised to 0 before the cast, since a negative one would become a huge size_t; the
  // loop below simply does not run for it.
  scores.reserve(static_cast<size_t>(std::max<int64_t>(count, 0)));
  for (int64_t r = 1; r <= count; ++r) scores.push_back(image.Get<ScoreRecord>(r));
  return scores;
}

int ScoreGameNumber(int64_t r) {
  // Records 1 and 2 give 1.0 and 1.5, so both fall in game 1; record 3 gives 2.0 and starts game
  // 2.
  return VbInt(static_cast<double>(r) / 2 + 0.5);
}

std::vector<TeamGame> TeamGames(const std::vector<ScoreRecord>& scores, int team) {
  std::vector<TeamGame> games;
  for (size_t k = 0; k < scores.size(); ++k) {
    const ScoreRecord& score = scores[k];
    if (score.ScoreTeam != team) continue;
    // k counts from 0 but the game number is worked out from record 1, hence the + 1: k = 4 is
    // record 5, which is game 3.
    games.push_back(
        {ScoreGameNumber(static_cast<int64_t>(k) + 1), score.ScoreHomeTeam == team, score.ScoreBoxFormat});
  }
  return games;
}

StatLine TeamGameLine(const std::filesystem::path& leagueFolder, const TeamGame& game, int player) {
  // The box reader takes the side as a number, 2 for the home team and 1 for the visitors.
  return ReadBoxGameLine(leagueFolder, game.BoxFormat, game.GameNumber, game.Home ? 2 : 1, player);
}

std::string GameLogHeading(int tab) {
  static constexpr std::array<const char*, 4> kHeadings = {
      " Run  Yds   Ave  Lg  TD", " Rec  Dp  Yds   Ave  Lg  TD", " Att Cmp  Yds  I  TD  Sk  Rate",
      "Tackle Stuff Sack  Int  PassDf"};
  return kHeadings[static_cast<size_t>(std::clamp(tab, 0, 3))];
}

namespace {

std::string RunLine(const StatLine& s) {
  return NumberCells({{double(s.RushAttempts), "##0", 4},
                      {double(s.RushYards), "###0", 5},
                      {Ratio(s.RushYards, s.RushAttempts), "##0.0", 6},
                      {double(s.RushLong), "#0", 4},
                      {double(s.RushTouchdowns), "#0", 4}});
}

// Receptions and drops; the game line gives the drops a column of 4, the totals a blank and 3.
std::string RecLine(const StatLine& s, bool totals) {
  // Both forms take eight characters while the numbers fit, so the yards start at the same place
  // in either.
  const std::string head =
      totals
          ? NumberCells({{double(s.Receptions), "##0", 4}}) + " " + NumberCells({{double(s.Drops), "#0", 3}})
          : NumberCells({{double(s.Receptions), "##0", 4}, {double(s.Drops), "#0", 4}});
  return head + NumberCells({{double(s.ReceivingYards), totals ? "###0" : "####0", 5},
                             {Ratio(s.ReceivingYards, s.Receptions), "##0.0", 6},
                             {double(s.ReceivingLong), "#0", 4},
                             {double(s.ReceivingTouchdowns), "#0", 4}});
}

std::string PassLine(const StatLine& s, bool totals) {
  std::string line = NumberCells({{double(s.PassAttempts), "##0", 4},
                                  {double(s.Completions), "##0", 4},
                                  {double(s.PassYards), totals ? "###0" : "##0", 5},
                                  {double(s.PassInterceptions), "#0", 3}});
  line += " " + NumberCells({{double(s.PassTouchdowns), "#0", 3}});
  // The game line puts a blank after the touchdowns; the totals give the sacks a column of 4.
  line += totals ? NumberCells({{double(s.TimesSacked), "##0", 4}})
                 : " " + NumberCells({{double(s.TimesSacked), "#0", 3}});
  // The rating is worked out from this line's counts, so the totals show one rating for the whole
  // season, not an average of the game ratings.
  return line + NumberCells({{ComputePasserRating(s), "##0.0", 6}});
}

std::string DefLine(const StatLine& s) {
  const std::string gap = "  ";
  return NumberCells({{double(s.Tackles), "##0", 4}}) + gap + NumberCells({{double(s.Stuffs), "#0", 4}}) +
         gap + NumberCells({{double(s.Sacks), "#0", 4}}) + gap +
         NumberCells({{double(s.Interceptions), "#0", 4}}) + gap +
         NumberCells({{double(s.PassesDefended), "#0", 4}});
}

std::string LogLine(int tab, const StatLine& line, bool totals) {
  switch (tab) {
    case kRecLogTab:
      return RecLine(line, totals);
    case kPassLogTab:
      return PassLine(line, totals);
    case kDefLogTab:
      return DefLine(line);
    default:
      return RunLine(line);
  }
}

}  // namespace

std::string GameLogLine(int tab, const StatLine& game) {
  return LogLine(tab, game, false);
}

std::string GameLogTotals(int tab, const StatLine& season) {
  return LogLine(tab, season, true);
}

GameLogLines BuildGameLogLines(const std::filesystem::path& leagueFolder, int team, int gamesPlayed,
                               int player, const StatLine& season, int tab) {
  GameLogLines log;
  const int games = std::max(0, gamesPlayed);
  // Each game starts without a text and the loop fills those it finds: with 10 games played and 8
  // in the score file, the last two stay empty.
  log.Games.resize(static_cast<size_t>(games));
  if (player >= 1 && player <= kRosterPlayers) {
    const std::vector<TeamGame> found = TeamGames(ReadScores(leagueFolder), team);
    for (int g = 1; g <= games && g <= static_cast<int>(found.size()); ++g)
      log.Games[static_cast<size_t>(g - 1)] =
          GameLogLine(tab, TeamGameLine(leagueFolder, found[static_cast<size_t>(g - 1)], player));
  }
  // The totals come from the season line passed in, not from adding up the games, so they are
  // there even when no game was found.
  log.Totals = GameLogTotals(tab, season);
  return log;
}

std::vector<int> GameLogPlayers(const TeamSlots& slots, int team) {
  std::vector<int> players;
  for (int p = 1; p <= kRosterPlayers; ++p)
    if (slots.SlotPlayers[1][static_cast<size_t>(p)].Team == team) players.push_back(p);
  auto name = [&](int p) { return FixedText(slots.SlotPlayers[1][static_cast<size_t>(p)].ShortName, 10); };
  // Exchange sort on the names. A swap can carry a player past another with the same name, so
  // equal names need not stay in roster order.
  for (size_t i = 0; i < players.size(); ++i)
    for (size_t j = i; j < players.size(); ++j)
      if (name(players[i]) > name(players[j])) std::swap(players[i], players[j]);
  return players;
}

Report GameLogReport(const std::string& firstName, const std::string& lastName,
                     const std::vector<std::pair<std::string, std::string>>& rows) {
  const std::string name = std::string(Trim(firstName + " " + lastName));
  ReportText text;
  text.Put(name.empty() ? "Game Logs" : name + " Game Logs").EndLine().EndLine();
  for (const auto& [label, line] : rows) text.Put(label).Tab(3).Put(line).EndLine();
  return {kGameLogReportKind, text.Lines()};
}

}  // namespace huddle
