#include "engine/score_records.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "common/record_file.h"
#include "common/regular_file.h"
#include "common/rounding.h"
#include "league/league.h"
#include "model/game.h"
#include "model/team_slots.h"

namespace huddle {

namespace {

// Bytes of a record and of a game's pair in the file.
constexpr double kRecordBytes = 40;
constexpr double kGameBytes = 80;

RecordFile ScoresFile(const std::filesystem::path& leagueFolder) {
  return RecordFile(leagueFolder, kScoresFileName, kScoreRecordLength);
}

// A value stored into a byte or an Integer must fit it: a wrapped score or record would be
// written as another game's figures.
uint8_t ByteField(int32_t value, const char* field) {
  if (value < 0 || value > 255) throw std::out_of_range(std::string(field) + " does not fit a byte");
  return static_cast<uint8_t>(value);
}

int16_t IntegerField(int32_t value, const char* field) {
  if (value < -32768 || value > 32767)
    throw std::out_of_range(std::string(field) + " does not fit an Integer");
  return static_cast<int16_t>(value);
}

}  // namespace

int32_t NextScoresGameNumber(const std::filesystem::path& leagueFolder) {
  return static_cast<int32_t>(ScoresFile(leagueFolder).Count(kGameBytes, 0.5)) + 1;
}

int64_t AppendScoreRecord(const std::filesystem::path& leagueFolder, const ScoreRecord& record) {
  RecordFile file = ScoresFile(leagueFolder);
  int64_t r = RoundHalfEven(static_cast<double>(file.Length()) / kRecordBytes + 1);
  file.Write(r, record);
  return r;
}

ScoreRecord ReadScoreRecord(const std::filesystem::path& leagueFolder, int64_t r) {
  return ScoresFile(leagueFolder).Read<ScoreRecord>(r);
}

std::array<ScoreRecord, 3> GameEndScoreRecords(const Game& game, const TeamSlots& slots, const League& league,
                                               int32_t n) {
  const TeamRecord& home = slots.SlotTeams[2];
  int32_t week = home.Won + home.Lost + home.Tied;
  // The standings did not take in a playoff game kept out of the season; it still comes after the
  // games played.
  if (game.PlayoffGame == "Y" && league.PlayoffBracket.PlayoffUpdateStats != 1) ++week;
  if (game.LeagueGame == "Y" && game.ScheduleGameIndex > 0) {
    week = league.Schedule.at(static_cast<size_t>(game.ScheduleGameIndex)).SkedWeek;
  }
  bool netGame = game.NetHostSide > 0 || game.NetHost == "Y";

  std::array<ScoreRecord, 3> pair{};
  for (int32_t s = 1; s <= 2; ++s) {
    int32_t o = 3 - s;
    const TeamRecord& team = slots.SlotTeams[static_cast<size_t>(s)];
    ScoreRecord& r = pair[static_cast<size_t>(s)];
    r.ScoreTeam = ByteField(game.GameTeams[static_cast<size_t>(s)], "ScoreTeam");
    r.ScoreOpponent = ByteField(game.GameTeams[static_cast<size_t>(o)], "ScoreOpponent");
    r.ScoreHomeTeam = ByteField(game.GameTeams[2], "ScoreHomeTeam");
    r.ScorePoints = ByteField(game.Score[static_cast<size_t>(s)], "ScorePoints");
    r.ScoreOpponentPoints = ByteField(game.Score[static_cast<size_t>(o)], "ScoreOpponentPoints");
    r.ScoreSide = static_cast<uint8_t>(s);
    r.ScoreTemperature = IntegerField(game.GameTemperature, "ScoreTemperature");
    r.ScoreWind = game.GameWind;
    r.ScorePrecipitation = game.GamePrecipitation;
    r.ScoreWins = team.Won;
    r.ScoreLosses = team.Lost;
    r.ScoreTies = team.Tied;
    r.ScoreImported = "N";
    r.ScoreGameNumber = IntegerField(n, "ScoreGameNumber");
    r.ScoreBoxFormat = 3;
    r.ScoreWeek = ByteField(week, "ScoreWeek");
    r.ScoreNetGame = netGame ? "Y" : "N";
  }
  return pair;
}

FileWrite GameEndScoreRecordsWrite(const std::filesystem::path& leagueFolder,
                                   const std::array<ScoreRecord, 3>& pair) {
  // One write for both records: a failure cannot leave the visitor's record alone in the file,
  // which would shift every later game number against its records.
  const RecordFile file = ScoresFile(leagueFolder);
  const int64_t r = RoundHalfEven(static_cast<double>(file.Length()) / kRecordBytes + 1);
  FileWrite write;
  write.Path = file.Path();
  write.Whole = false;
  write.Offset = static_cast<uint64_t>(r - 1) * kScoreRecordLength;
  write.Bytes = PackRecord(pair[1]);
  write.Bytes.resize(kScoreRecordLength, 0);
  const std::vector<uint8_t> second = PackRecord(pair[2]);
  write.Bytes.insert(write.Bytes.end(), second.begin(), second.end());
  return write;
}

void AppendGameEndScoreRecords(const std::filesystem::path& leagueFolder,
                               const std::array<ScoreRecord, 3>& pair) {
  const FileWrite write = GameEndScoreRecordsWrite(leagueFolder, pair);
  WriteAt(OpenForWriting(write.Path), write.Path, write.Offset, write.Bytes);
}

}  // namespace huddle
