#pragma once

// "SCORES": the league's list of finished games, two records per game (one seen from each team).
// Game n holds records 2n - 1 (the visitor's view) and 2n (the home team's); n also names the
// game's box file.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/write_journal.h"

namespace huddle {

struct Game;
struct League;
struct TeamSlots;

inline constexpr std::string_view kScoresFileName = "SCORES";
// Slot length of the file; a record carries data in its first 38 bytes only, and the file ends
// right after the 38th byte of its last record.
inline constexpr size_t kScoreRecordLength = 40;

struct ScoreRecord {
  uint8_t ScoreTeam = 0;            // location 1..192 of the record's team
  uint8_t ScoreOpponent = 0;        // the opponent's location
  uint8_t ScoreHomeTeam = 0;        // the home team's location
  uint8_t ScorePoints = 0;          // the record team's points
  uint8_t ScoreOpponentPoints = 0;  // the opponent's
  uint8_t ScoreSide = 0;            // 1 visitor, 2 home
  int16_t ScoreTemperature = 0;     // degrees
  std::string ScoreWind;            // "Calm", "Dome", "10-20", ...
  std::string ScorePrecipitation;   // "None", "Light Rain", "Dome", ...
  uint8_t ScoreWins = 0;            // the team's record after this game
  uint8_t ScoreLosses = 0;
  uint8_t ScoreTies = 0;
  std::string ScoreImported = "N";  // "Y" for a game brought in from another league
  int16_t ScoreGameNumber = 0;      // n
  uint8_t ScoreBoxFormat = 0;       // 3 current box file, 2 older box file, else a plain text box
  uint8_t ScoreWeek = 0;
  std::string ScoreNetGame = "N";  // "Y" for a game played over the network

  template <class Io>
  void Fields(Io& io) {
    io(ScoreTeam);
    io(ScoreOpponent);
    io(ScoreHomeTeam);
    io(ScorePoints);
    io(ScoreOpponentPoints);
    io(ScoreSide);
    io(ScoreTemperature);
    io.Text(ScoreWind, 6);
    io.Text(ScorePrecipitation, 15);
    io(ScoreWins);
    io(ScoreLosses);
    io(ScoreTies);
    io.Text(ScoreImported, 1);
    io(ScoreGameNumber);
    io(ScoreBoxFormat);
    io(ScoreWeek);
    io.Text(ScoreNetGame, 1);
  }
};

// The number of the next game in the file: Int(length / 80 + 0.5) + 1, 1 for a missing file. A
// last record written short (38 bytes) or in full counts alike.
int32_t NextScoresGameNumber(const std::filesystem::path& leagueFolder);

// Appends one record, with the file opened and closed around it, as record number
// length / 40 + 1 rounded to the nearest whole number, and returns that number. Only the record's
// 38 bytes are written. A file that cannot be opened or written throws std::runtime_error.
int64_t AppendScoreRecord(const std::filesystem::path& leagueFolder, const ScoreRecord& record);

// Record r (from 1) of the file; zeros past its end.
ScoreRecord ReadScoreRecord(const std::filesystem::path& leagueFolder, int64_t r);

// The pair of records of a game that ends here, [1] the visitor's and [2] the home team's, for game
// number n. Won, lost and tied are the teams' records in the slots (side = slot), read after the
// standings took this game in. The week is the schedule entry's in a scheduled league game, else
// the home team's games played (one more for a playoff game that the standings did not take in,
// EnterStandings). The weather is the game's (GameTemperature, GameWind,
// GamePrecipitation). A value that does not fit its field throws std::out_of_range.
std::array<ScoreRecord, 3> GameEndScoreRecords(const Game& game, const TeamSlots& slots, const League& league,
                                               int32_t n);

// Appends the game's pair, the visitor's record first, in one write at the next record's position
// (the 38 bytes of each record, the two unused bytes between them zero).
void AppendGameEndScoreRecords(const std::filesystem::path& leagueFolder,
                               const std::array<ScoreRecord, 3>& pair);
// That append as one write, to be made later.
FileWrite GameEndScoreRecordsWrite(const std::filesystem::path& leagueFolder,
                                   const std::array<ScoreRecord, 3>& pair);

}  // namespace huddle
