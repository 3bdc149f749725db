#include "model/roster_file.h"

#include <span>
#include <stdexcept>

#include "common/file_replace.h"
#include "common/paths.h"

namespace huddle {

namespace {

template <Record R>
R ZeroRecord() {
  return UnpackRecord<R>(std::span<const uint8_t>{});
}

}  // namespace

RosterLayout RosterLayoutOf(int16_t rosterFormat) {
  return rosterFormat == kCurrentRosterFormat ? RosterLayout::kCurrent : RosterLayout::kOld;
}

std::string RosterFileName(int team) {
  return "FB3." + std::to_string(team);
}

int64_t RosterRecordNumber(RosterLayout layout, int player, PlayerRecordKind kind) {
  auto k = static_cast<int64_t>(kind);
  if (layout == RosterLayout::kCurrent) return 7 * static_cast<int64_t>(player) - 7 + k;
  if (k > 3) throw std::invalid_argument("the old roster layout keeps three records per player");
  return 3 * static_cast<int64_t>(player) - 3 + k;
}

void ClearPlayerLines(PlayerRecords& records) {
  records.RealStats = ZeroRecord<StatLine>();
  records.SeasonStats = ZeroRecord<StatLine>();
  records.PassAnalysis = ZeroRecord<PassAnalysisLine>();
  records.RunRecAnalysis = ZeroRecord<RunRecAnalysisLine>();
  records.Ratings = ZeroRecord<PlayerRatings>();
  records.DepthChart = ZeroRecord<DepthChartRecord>();
}

PlayerRecords GetPlayerRecords(const RecordImage& roster, RosterLayout layout, int player) {
  PlayerRecords r;
  auto at = [&](PlayerRecordKind kind) { return RosterRecordNumber(layout, player, kind); };
  ClearPlayerLines(r);
  r.Player = roster.Get<PlayerRecord>(at(PlayerRecordKind::kPlayer));
  r.RealStats = roster.Get<StatLine>(at(PlayerRecordKind::kRealStats));
  r.SeasonStats = roster.Get<StatLine>(at(PlayerRecordKind::kSeasonStats));
  if (layout == RosterLayout::kCurrent) {
    r.PassAnalysis = roster.Get<PassAnalysisLine>(at(PlayerRecordKind::kPassAnalysis));
    r.RunRecAnalysis = roster.Get<RunRecAnalysisLine>(at(PlayerRecordKind::kRunRecAnalysis));
    r.Ratings = roster.Get<PlayerRatings>(at(PlayerRecordKind::kRatings));
    r.DepthChart = roster.Get<DepthChartRecord>(at(PlayerRecordKind::kDepthChart));
  }
  return r;
}

void ClearFormationsAndRoles(PlayerRecords& records) {
  records.Ratings.OffenseSlots.fill(0);
  records.Ratings.DefenseSlots.fill(0);
  PlayerRecord& p = records.Player;
  p.PlaceKickerFlag = 0;
  p.KickoffKickerFlag = 0;
  p.KickReturnerNumber = 0;
  p.PuntReturnerFlag = 0;
  p.PunterFlag = 0;
}

void PutPlayerRecords(RecordImage& roster, int player, const PlayerRecords& records) {
  auto at = [&](PlayerRecordKind kind) { return RosterRecordNumber(RosterLayout::kCurrent, player, kind); };
  roster.Put(at(PlayerRecordKind::kPlayer), records.Player);
  roster.Put(at(PlayerRecordKind::kRealStats), records.RealStats);
  roster.Put(at(PlayerRecordKind::kSeasonStats), records.SeasonStats);
  roster.Put(at(PlayerRecordKind::kPassAnalysis), records.PassAnalysis);
  roster.Put(at(PlayerRecordKind::kRunRecAnalysis), records.RunRecAnalysis);
  roster.Put(at(PlayerRecordKind::kRatings), records.Ratings);
  roster.Put(at(PlayerRecordKind::kDepthChart), records.DepthChart);
}

Roster ReadRosterFile(const std::filesystem::path& folder, int team, RosterLayout layout) {
  auto image = RecordImage::Load(ResolveFile(folder, RosterFileName(team)), kRosterRecordLength);
  Roster roster;
  for (int p = 1; p <= kRosterPlayers; ++p) roster.Players[p] = GetPlayerRecords(image, layout, p);
  return roster;
}

std::filesystem::path RosterFilePath(const std::filesystem::path& folder, int team) {
  return ResolveFile(folder, RosterFileName(team));
}

std::vector<uint8_t> RosterFileBytes(const Roster& roster) {
  RecordImage image(kRosterRecordLength);
  // Every slot is filled in full: the unused tail of a short record's slot is written as zeros.
  image.Reserve(7 * kRosterPlayers);
  for (int p = 1; p <= kRosterPlayers; ++p) PutPlayerRecords(image, p, roster.Players[p]);
  return image.Bytes();
}

void WriteRosterFile(const std::filesystem::path& folder, int team, const Roster& roster) {
  ReplaceFile(RosterFilePath(folder, team), std::span<const uint8_t>(RosterFileBytes(roster)));
}

int64_t PhotoRecordNumber(int team, int player) {
  return static_cast<int64_t>(team) * kRosterPlayers + player - kRosterPlayers;
}

int64_t AnalysisRecordNumber(int team, int k) {
  return static_cast<int64_t>(team) * kAnalysisRecordsPerTeam - kAnalysisRecordsPerTeam + k;
}

std::array<PhotoRecord, kRosterPlayers + 1> ReadTeamPhotos(const std::filesystem::path& folder, int team) {
  RecordFile file(folder, kPhotoFileName, kPhotoRecordLength);
  std::array<PhotoRecord, kRosterPlayers + 1> photos{};
  for (int p = 1; p <= kRosterPlayers; ++p) file.Read(PhotoRecordNumber(team, p), photos[p]);
  return photos;
}

std::array<PlayerAnalysisRecord, kAnalysisRecordsPerTeam + 1> ReadTeamAnalysisRecords(
    const std::filesystem::path& folder, int team) {
  RecordFile file(folder, kAnalysisFileName, kAnalysisRecordLength);
  std::array<PlayerAnalysisRecord, kAnalysisRecordsPerTeam + 1> records{};
  for (int k = 1; k <= kAnalysisRecordsPerTeam; ++k) file.Read(AnalysisRecordNumber(team, k), records[k]);
  return records;
}

}  // namespace huddle
