#include "model/scout_log.h"

#include "common/record_file.h"

namespace huddle {

ScoutOffenseLog LoadScoutOffenseLog(const std::filesystem::path& leagueFolder, int team) {
  return RecordFile(leagueFolder, kScoutOffenseFileName, kScoutSlotLength).Read<ScoutOffenseLog>(team);
}

ScoutDefenseLog LoadScoutDefenseLog(const std::filesystem::path& leagueFolder, int team) {
  return RecordFile(leagueFolder, kScoutDefenseFileName, kScoutSlotLength).Read<ScoutDefenseLog>(team);
}

// The log's bytes are read from the file straight into its entries: a team load reads two logs
// of 30,000 bytes, and a copy through a buffer would cost as much again.
void LoadScoutOffenseLog(const std::filesystem::path& leagueFolder, int team, ScoutOffenseLog& log) {
  log.Entries[0] = {};  // not stored: as a fresh log holds it
  RecordFile(leagueFolder, kScoutOffenseFileName, kScoutSlotLength).ReadBytesInto(team, log.StoredBytes());
}

void LoadScoutDefenseLog(const std::filesystem::path& leagueFolder, int team, ScoutDefenseLog& log) {
  log.Entries[0] = {};  // not stored: as a fresh log holds it
  RecordFile(leagueFolder, kScoutDefenseFileName, kScoutSlotLength).ReadBytesInto(team, log.StoredBytes());
}

void SaveScoutOffenseLog(const std::filesystem::path& leagueFolder, int team, const ScoutOffenseLog& log) {
  RecordFile(leagueFolder, kScoutOffenseFileName, kScoutSlotLength).Write(team, log);
}

void SaveScoutDefenseLog(const std::filesystem::path& leagueFolder, int team, const ScoutDefenseLog& log) {
  RecordFile(leagueFolder, kScoutDefenseFileName, kScoutSlotLength).Write(team, log);
}

}  // namespace huddle
