/*
 * Turns a team's roster between its on-disk records and the seven in-memory records of each
 * player. RosterRecordNumber is the one place that maps a player and record kind to a 1-based
 * slot, and the roster reads and writes here go through it. Reading accepts both layouts and fills
 * what the old one lacks with zero records. Writing knows only the current layout: it builds the
 * whole file in memory, then replaces the old one. The last part reads one team's run of records
 * from each of the old layout's side files.
 */
#include "model/roster_file.h"

#include <span>
#include <stdexcept>

#include "common/file_replace.h"
#include "common/paths.h"

namespace huddle {

namespace {

// The value comes from decoding rather than from R{}, so it matches what zero bytes in a file
// decode to even if a member's default differs.
template <Record R>
R ZeroRecord() {
  return UnpackRecord<R>(std::span<const uint8_t>{});
}

// A record of zero bytes, made once per kind: clearing a player's lines copies them instead of
// decoding nothing field by field.
template <Record R>
const R& Zeros() {
  // Built on the first call for each R and kept until the program ends, so the returned reference
  // can be held freely.
  static const R zeros = ZeroRecord<R>();
  return zeros;
}

}  // namespace

// Only an exact match counts as current; a format of 0, for instance, selects the old layout.
RosterLayout RosterLayoutOf(int16_t rosterFormat) {
  return rosterFormat == kCurrentRosterFormat ? RosterLayout::kCurrent : RosterLayout::kOld;
}

std::string RosterFileName(int team) {
  return "FB3." + std::to_string(team);
}

int64_t RosterRecordNumber(RosterLayout layout, int player, PlayerRecordKind kind) {
  auto k = static_cast<int64_t>(kind);
  // Player 2's ratings (kind 6) are record 14 - 7 + 6 = 13.
  if (layout == RosterLayout::kCurrent) return 7 * static_cast<int64_t>(player) - 7 + k;
  // Without this check, player 1's kind 4 would give record 4, which is player 2's player record.
  if (k > 3) throw std::invalid_argument("the old roster layout keeps three records per player");
  return 3 * static_cast<int64_t>(player) - 3 + k;
}

// The order must follow the struct's members: RealStats and SeasonStats share a type, so swapping
// them would still compile. The references are good only while `r` lives.
PlayerRecordRefs RefsOf(PlayerRecords& r) {
  return {r.Player, r.RealStats, r.SeasonStats, r.PassAnalysis, r.RunRecAnalysis, r.Ratings, r.DepthChart};
}

ConstPlayerRecordRefs RefsOf(const PlayerRecords& r) {
  return {r.Player, r.RealStats, r.SeasonStats, r.PassAnalysis, r.RunRecAnalysis, r.Ratings, r.DepthChart};
}

// The const covers the bundle of references, not the records behind them, so these assignments
// reach the caller's records. The player record is left as it was.
void ClearPlayerLines(const PlayerRecordRefs& records) {
  records.RealStats = Zeros<StatLine>();
  records.SeasonStats = Zeros<StatLine>();
  records.PassAnalysis = Zeros<PassAnalysisLine>();
  records.RunRecAnalysis = Zeros<RunRecAnalysisLine>();
  records.Ratings = Zeros<PlayerRatings>();
  records.DepthChart = Zeros<DepthChartRecord>();
}

void ClearPlayerLines(PlayerRecords& records) {
  ClearPlayerLines(RefsOf(records));
}

void ReadPlayerRecords(const RecordView& roster, RosterLayout layout, int player, const PlayerRecordRefs& r) {
  roster.Get(RosterRecordNumber(layout, player, PlayerRecordKind::kPlayer), r.Player);
  ReadPlayerLines(roster, layout, player, r);
}

void ReadPlayerLines(const RecordView& roster, RosterLayout layout, int player, const PlayerRecordRefs& r) {
  auto at = [&](PlayerRecordKind kind) { return RosterRecordNumber(layout, player, kind); };
  roster.Get(at(PlayerRecordKind::kRealStats), r.RealStats);
  roster.Get(at(PlayerRecordKind::kSeasonStats), r.SeasonStats);
  if (layout == RosterLayout::kCurrent) {
    roster.Get(at(PlayerRecordKind::kPassAnalysis), r.PassAnalysis);
    roster.Get(at(PlayerRecordKind::kRunRecAnalysis), r.RunRecAnalysis);
    roster.Get(at(PlayerRecordKind::kRatings), r.Ratings);
    roster.Get(at(PlayerRecordKind::kDepthChart), r.DepthChart);
  } else {
    // Asking for these kinds would throw in the old layout. Setting them also removes what a
    // previous player left in a reused slot.
    r.PassAnalysis = Zeros<PassAnalysisLine>();
    r.RunRecAnalysis = Zeros<RunRecAnalysisLine>();
    r.Ratings = Zeros<PlayerRatings>();
    r.DepthChart = Zeros<DepthChartRecord>();
  }
}

PlayerRecords GetPlayerRecords(const RecordImage& roster, RosterLayout layout, int player) {
  PlayerRecords r;
  ReadPlayerRecords(RecordView(roster.Bytes(), roster.SlotLength()), layout, player, RefsOf(r));
  return r;
}

// The slots sit in the ratings record and the roles in the player record, so a caller that stores
// records singly must store both.
void ClearFormationsAndRoles(const PlayerRecordRefs& records) {
  records.Ratings.OffenseSlots.fill(0);
  records.Ratings.DefenseSlots.fill(0);
  PlayerRecord& p = records.Player;
  p.PlaceKickerFlag = 0;
  p.KickoffKickerFlag = 0;
  p.KickReturnerNumber = 0;
  p.PuntReturnerFlag = 0;
  p.PunterFlag = 0;
}

void ClearFormationsAndRoles(PlayerRecords& records) {
  ClearFormationsAndRoles(RefsOf(records));
}

void PutPlayerRecords(RecordImage& roster, int player, const ConstPlayerRecordRefs& records) {
  // The image must already be numbered in the current layout. Player 2 goes to records 8 to 14,
  // which in an old-layout image belong to players 3 to 5.
  auto at = [&](PlayerRecordKind kind) { return RosterRecordNumber(RosterLayout::kCurrent, player, kind); };
  roster.Put(at(PlayerRecordKind::kPlayer), records.Player);
  roster.Put(at(PlayerRecordKind::kRealStats), records.RealStats);
  roster.Put(at(PlayerRecordKind::kSeasonStats), records.SeasonStats);
  roster.Put(at(PlayerRecordKind::kPassAnalysis), records.PassAnalysis);
  roster.Put(at(PlayerRecordKind::kRunRecAnalysis), records.RunRecAnalysis);
  roster.Put(at(PlayerRecordKind::kRatings), records.Ratings);
  roster.Put(at(PlayerRecordKind::kDepthChart), records.DepthChart);
}

void PutPlayerRecords(RecordImage& roster, int player, const PlayerRecords& records) {
  PutPlayerRecords(roster, player, RefsOf(records));
}

Roster ReadRosterFile(const std::filesystem::path& folder, int team, RosterLayout layout) {
  // The file is read once and all the players are decoded from that one buffer.
  const FileBytes file = FileBytes::ReadWhole(ResolveFile(folder, RosterFileName(team)));
  const RecordView records(file.Bytes(), kRosterRecordLength);
  Roster roster;
  for (int p = 1; p <= kRosterPlayers; ++p) ReadPlayerRecords(records, layout, p, RefsOf(roster.Players[p]));
  return roster;
}

std::filesystem::path RosterFilePath(const std::filesystem::path& folder, int team) {
  return ResolveFile(folder, RosterFileName(team));
}

std::vector<uint8_t> RosterFileBytes(const Roster& roster) {
  return RosterFileBytesOf([&](int p) { return RefsOf(roster.Players[static_cast<size_t>(p)]); });
}

void WriteRosterFile(const std::filesystem::path& folder, int team, const Roster& roster) {
  // The bytes are complete before the replacement starts, so a failure while packing them leaves
  // the old file untouched.
  ReplaceFile(RosterFilePath(folder, team), std::span<const uint8_t>(RosterFileBytes(roster)));
}

int64_t PhotoRecordNumber(int team, int player) {
  return static_cast<int64_t>(team) * kRosterPlayers + player - kRosterPlayers;
}

int64_t AnalysisRecordNumber(int team, int k) {
  return static_cast<int64_t>(team) * kAnalysisRecordsPerTeam - kAnalysisRecordsPerTeam + k;
}

namespace {

// The `count` records of one team location that stand together in a side file, from record
// `first` on, read at once; records past the file's end read as zeros.
template <class R, size_t N>
void ReadTeamRun(const std::filesystem::path& folder, const char* name, size_t slotLength, int64_t first,
                 std::array<R, N>& records) {
  // Checked before the unsigned cast below, where a negative offset would become a huge one.
  // Location 0 gets here with photo record 1 - 75 = -74.
  if (first < 1) throw std::out_of_range("record number " + std::to_string(first) + " below 1");
  const RecordFile file(folder, name, slotLength);
  // Element 0 is unused, so an array of 76 takes 75 records.
  const size_t count = N - 1;
  // For photos of location 3, `first` is 151, so 75 * 40 = 3000 bytes are read from offset 150 *
  // 40 = 6000.
  const FileBytes run = FileBytes::Read(file.Path(), static_cast<uint64_t>(first - 1) * slotLength, count * slotLength);
  const RecordView slots(run.Bytes(), slotLength);
  // Numbers restart at 1 within the run: slot k here is the file's record first + k - 1.
  for (size_t k = 1; k <= count; ++k) slots.Get(static_cast<int64_t>(k), records[k]);
}

}  // namespace

std::array<PhotoRecord, kRosterPlayers + 1> ReadTeamPhotos(const std::filesystem::path& folder, int team) {
  std::array<PhotoRecord, kRosterPlayers + 1> photos{};
  ReadTeamRun(folder, kPhotoFileName, kPhotoRecordLength, PhotoRecordNumber(team, 1), photos);
  return photos;
}

std::array<PlayerAnalysisRecord, kAnalysisRecordsPerTeam + 1> ReadTeamAnalysisRecords(
    const std::filesystem::path& folder, int team) {
  std::array<PlayerAnalysisRecord, kAnalysisRecordsPerTeam + 1> records{};
  ReadTeamRun(folder, kAnalysisFileName, kAnalysisRecordLength, AnalysisRecordNumber(team, 1), records);
  return records;
}

}  // namespace huddle
