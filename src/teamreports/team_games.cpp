/*
 * Supplies the team header, the list of a team's games and the box score text of one game.
 * LoadGameScores numbers the records it copies, and TeamReportBoxScore relies on that number to
 * find the game's file, so a record should pass through the first before it reaches the second.
 * GameListEntry only formats such a record as a line.
 */
#include "teamreports/team_games.h"

#include <utility>

#include "boxscore/box_file_records.h"
#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/report_text.h"
#include "stats/game_lines.h"

namespace huddle {

std::string TeamHeaderText(const TeamRecord& team) {
  std::string text =
      std::string(RTrim(team.City)) + " " + std::to_string(team.Won) + "-" + std::to_string(team.Lost);
  if (team.Tied != 0) text += "-" + std::to_string(team.Tied);
  return text;
}

std::vector<ScoreRecord> LoadGameScores(const std::filesystem::path& leagueFolder, int team) {
  std::vector<ScoreRecord> games;
  const auto scores = ReadScores(leagueFolder);
  for (size_t r = 0; r < scores.size(); ++r) {
    if (scores[r].ScoreTeam != team) continue;
    games.push_back(scores[r]);
    // The index counts from 0 but records count from 1, hence the added 1: index 4 is record 5,
    // which belongs to game 3.
    games.back().ScoreGameNumber = static_cast<int16_t>(ScoreGameNumber(static_cast<int64_t>(r) + 1));
  }
  return games;
}

std::string GameListEntry(const ScoreRecord& game, const CityNameList& cities) {
  std::string lost = std::to_string(game.ScoreLosses);
  if (lost.size() < 2) lost += ' ';
  // A team at 9-6-1 that won 24 to 17 away at Chicago gives " 9-6 1 24 @Chicago 17", with ten
  // blanks after it.
  std::string entry = RightAlign(std::to_string(game.ScoreWins), 2) + "-" + lost +
                      (game.ScoreTies != 0 ? std::to_string(game.ScoreTies) : " ") + " " +
                      RightAlign(std::to_string(game.ScorePoints), 2);
  if (game.ScoreSide == 1) entry += " @";
  if (game.ScoreSide == 2) entry += "  ";
  const std::string city =
      game.ScoreOpponent <= kTeamLocations ? std::string(RTrim(cities[game.ScoreOpponent])) : std::string();
  const std::string opponent = city + " " + std::to_string(game.ScoreOpponentPoints);
  return entry + (opponent.size() < 20 ? opponent + std::string(20 - opponent.size(), ' ') : opponent);
}

namespace {

// The text area of a box file, record by record: "ENDBOX" moves on to the fine print (the record
// after line 125 of the area), "ENDFINEPRINT" ends.
std::vector<std::string> BoxFileLines(const RecordFile& file, int lines, int offset) {
  std::vector<std::string> read;
  for (int i = 1; i <= lines; ++i) {
    const std::vector<uint8_t> bytes = file.ReadSlot(i + offset);
    std::string line(bytes.begin(), bytes.end());
    if (IsMarkerLine(line, "ENDBOX")) {
      // The loop adds 1 afterwards, so reading goes on at 126, which is slot 160 with an offset of
      // 34. A marker found later is dropped without moving back, so the loop cannot repeat itself.
      if (i < 125) i = 125;
      continue;
    }
    if (IsMarkerLine(line, "ENDFINEPRINT")) break;
    read.push_back(std::move(line));
  }
  return read;
}

}  // namespace

GameBoxText TeamReportBoxScore(const std::filesystem::path& leagueFolder, const ScoreRecord& game) {
  GameBoxText shown;
  const int n = game.ScoreGameNumber;
  if (game.ScoreBoxFormat == 3 || game.ScoreBoxFormat == 2) {
    const bool current = game.ScoreBoxFormat == 3;
    const RecordFile file(leagueFolder, BoxFileName(n), current ? 100 : 80);
    if (!file.Exists()) {
      shown.Message = kBoxScoreNotAvailable;
      shown.Title = kBoxScoreNotFoundTitle;
      return shown;
    }
    shown.Lines = current ? BoxFileLines(file, 400, 34) : BoxFileLines(file, 345, 35);
  } else {
    shown = ReadGameBoxText(leagueFolder, game.ScoreBoxFormat, n);
    if (!shown.Message.empty()) return shown;
  }
  if (shown.Lines.empty()) shown.Lines.emplace_back();
  for (size_t k = 0; k < shown.Lines.size(); ++k) {
    // The length test must come first, because compare throws when its start lies beyond the end
    // of the line. The matching line itself is kept.
    if (shown.Lines[k].size() >= 10 && shown.Lines[k].compare(4, 6, "KVNHEL") == 0) {
      shown.Lines.resize(k + 1);
      break;
    }
  }
  for (size_t k = 200; k < shown.Lines.size(); ++k) {
    if (UpperCase(shown.Lines[k].substr(0, 4)) == "GAME") {
      shown.Lines.resize(k);
      break;
    }
  }
  return shown;
}

}  // namespace huddle
