#pragma once

// The roster file "FB3.n" of team location n: 75 players in 100-byte records.
//
// In the current layout (the team record's RosterFormat is 2004) player p occupies records 7p-6 to
// 7p, one record of each kind of PlayerRecords below. The older layout (any other RosterFormat)
// keeps only the first three, at records 3p-2 to 3p, with photo names and season breakdowns in the
// side files "PHOTO" and "STAT2000". Rosters are read in either layout and always written in the
// current one, as a whole new file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/record_file.h"
#include "model/player_records.h"

namespace huddle {

inline constexpr int kRosterPlayers = 75;
inline constexpr size_t kRosterRecordLength = 100;
// The RosterFormat that marks a roster of seven records per player.
inline constexpr int16_t kCurrentRosterFormat = 2004;

enum class RosterLayout {
  kCurrent,  // seven records per player
  kOld,      // three records per player
};

RosterLayout RosterLayoutOf(int16_t rosterFormat);

// A player's records in file order; the old layout stores only the first three.
enum class PlayerRecordKind : int {
  kPlayer = 1,
  kRealStats = 2,
  kSeasonStats = 3,
  kPassAnalysis = 4,
  kRunRecAnalysis = 5,
  kRatings = 6,
  kDepthChart = 7,
};

// "FB3." followed by the location number, no leading spaces or zeros.
std::string RosterFileName(int team);

// The record number of one of player p's records (p 1..75). Throws std::invalid_argument for a
// kind the old layout does not store.
int64_t RosterRecordNumber(RosterLayout layout, int player, PlayerRecordKind kind);

// The seven records of one player, as a roster file or the free-agent file stores them.
struct PlayerRecords {
  PlayerRecord Player;
  StatLine RealStats;    // the real-life season: statistics set 1
  StatLine SeasonStats;  // the league season to date: set 2
  PassAnalysisLine PassAnalysis;
  RunRecAnalysisLine RunRecAnalysis;
  PlayerRatings Ratings;
  DepthChartRecord DepthChart;
};

// One player's seven records where they are kept apart (a team slot holds each kind in its own
// array), or the members of a PlayerRecords.
struct PlayerRecordRefs {
  PlayerRecord& Player;
  StatLine& RealStats;
  StatLine& SeasonStats;
  PassAnalysisLine& PassAnalysis;
  RunRecAnalysisLine& RunRecAnalysis;
  PlayerRatings& Ratings;
  DepthChartRecord& DepthChart;
};
struct ConstPlayerRecordRefs {
  const PlayerRecord& Player;
  const StatLine& RealStats;
  const StatLine& SeasonStats;
  const PassAnalysisLine& PassAnalysis;
  const RunRecAnalysisLine& RunRecAnalysis;
  const PlayerRatings& Ratings;
  const DepthChartRecord& DepthChart;
};
PlayerRecordRefs RefsOf(PlayerRecords& records);
ConstPlayerRecordRefs RefsOf(const PlayerRecords& records);

// Sets the six records after the player record to zero bytes, as an empty slot or an old-layout
// player holds them in memory.
void ClearPlayerLines(PlayerRecords& records);
void ClearPlayerLines(const PlayerRecordRefs& records);

// Takes a player out of every formation (his offensive and defensive slot bytes) and every
// special-team role (kick-return number, punt-return, punter, place-kicker and kickoff flags).
void ClearFormationsAndRoles(PlayerRecords& records);
void ClearFormationsAndRoles(const PlayerRecordRefs& records);

// Player p's records from a roster held in memory. In the old layout only the player record and
// the two statistics lines are read; the other four are zero bytes.
PlayerRecords GetPlayerRecords(const RecordImage& roster, RosterLayout layout, int player);
// The same records read over whatever `into` held before: every stored byte of all seven is set.
void ReadPlayerRecords(const RecordView& roster, RosterLayout layout, int player, const PlayerRecordRefs& into);
// The six records after the player record alone, read as ReadPlayerRecords reads them (for a
// reader that first reads the player record and wants his lines only when the slot holds one).
void ReadPlayerLines(const RecordView& roster, RosterLayout layout, int player, const PlayerRecordRefs& into);
// Stores player p's seven records in the current layout.
void PutPlayerRecords(RecordImage& roster, int player, const PlayerRecords& records);
void PutPlayerRecords(RecordImage& roster, int player, const ConstPlayerRecordRefs& records);

// A whole roster; index 1..75 (element 0 is never stored).
struct Roster {
  std::array<PlayerRecords, kRosterPlayers + 1> Players;
};

// Reads every player of the roster file of team location `team` in `folder` (found
// case-insensitively), every record as stored: deciding which slots are empty is left to the
// caller, which repairs the player record first. A missing or short file reads as zero bytes and
// is not created here.
Roster ReadRosterFile(const std::filesystem::path& folder, int team, RosterLayout layout);

// Writes the whole roster in the current layout (525 records), replacing the old file at once so
// that a failure never leaves a half-written roster.
void WriteRosterFile(const std::filesystem::path& folder, int team, const Roster& roster);
// The roster file WriteRosterFile writes: its path and its bytes.
std::filesystem::path RosterFilePath(const std::filesystem::path& folder, int team);
std::vector<uint8_t> RosterFileBytes(const Roster& roster);
// The same bytes of players kept elsewhere: `player(p)` gives player p's ConstPlayerRecordRefs
// (p 1..75).
template <class PlayerAt>
std::vector<uint8_t> RosterFileBytesOf(PlayerAt&& player) {
  RecordImage image(kRosterRecordLength);
  // Every slot is filled in full: the unused tail of a short record's slot is written as zeros.
  image.Reserve(7 * kRosterPlayers);
  for (int p = 1; p <= kRosterPlayers; ++p) PutPlayerRecords(image, p, player(p));
  return std::move(image).TakeBytes();
}

// The older layout's side files, in the league folder.
inline constexpr const char* kPhotoFileName = "PHOTO";
inline constexpr size_t kPhotoRecordLength = 40;
inline constexpr const char* kAnalysisFileName = "STAT2000";
inline constexpr size_t kAnalysisRecordLength = 250;
inline constexpr int kAnalysisRecordsPerTeam = 30;

// "PHOTO" keeps 75 records per team location: player p of location t is record 75t + p - 75.
int64_t PhotoRecordNumber(int team, int player);
// "STAT2000" keeps 30 records per team location (k 1..30): record 30t - 30 + k. A record names
// its player itself.
int64_t AnalysisRecordNumber(int team, int k);

// The photo records of team location `team`, index 1..75.
std::array<PhotoRecord, kRosterPlayers + 1> ReadTeamPhotos(const std::filesystem::path& folder, int team);
// The 30 stored breakdown records of team location `team`, index 1..30, unchecked.
std::array<PlayerAnalysisRecord, kAnalysisRecordsPerTeam + 1> ReadTeamAnalysisRecords(
    const std::filesystem::path& folder, int team);

}  // namespace huddle
