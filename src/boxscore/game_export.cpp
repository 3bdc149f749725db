/*
 * Lists a league's games and copies their box files out under exchange names. ExportableGames
 * supplies the records that ExportGameLine turns into list text, and ExportGames works from the
 * game numbers chosen. ExchangeFilesIn is the search for files coming the other way, and coach
 * import uses it too.
 */
#include "boxscore/game_export.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "boxscore/box_file_records.h"
#include "boxscore/box_text_file.h"
#include "common/file_replace.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "common/regular_file.h"

namespace huddle {

namespace {

std::string CityOf(const CityNameList& cities, int location) {
  // A location outside the list gives an empty name instead of an index past its end.
  if (location < 1 || location > kTeamLocations) return {};
  return std::string(RTrim(cities[static_cast<size_t>(location)]));
}

}  // namespace

std::vector<std::filesystem::path> ExchangeFilesIn(const std::filesystem::path& folder,
                                                   const std::string& extension) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  const std::string wanted = UpperCase(extension);
  // The error code replaces exceptions: a folder that cannot be opened gives an empty list, and a
  // failure on the way ends the search with the files found so far.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // symlink_status does not follow links, so a symbolic link is passed over even when it leads
    // to a regular file.
    if (!std::filesystem::is_regular_file(it->symlink_status())) continue;
    // The extension may stand anywhere in the name, so "GAME.XBX.BAK" is found for ".XBX" as well.
    if (UpperCase(it->path().filename().string()).find(wanted) == std::string::npos) continue;
    files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<ScoreRecord> ExportableGames(const std::filesystem::path& leagueFolder) {
  const RecordFile scores(leagueFolder, kScoresFileName, kScoreRecordLength);
  const int64_t count = scores.Count(2.0 * kScoreRecordLength, 0.5);
  std::vector<ScoreRecord> games;
  // A game has two records in a row, so game 3 reads record 5. The added half counts a game whose
  // second record is absent: 200 bytes / 80 + 0.5 gives 3.
  for (int64_t n = 1; n <= count; ++n) games.push_back(scores.Read<ScoreRecord>(2 * n - 1));
  return games;
}

std::string ExportGameLine(const ScoreRecord& game, const CityNameList& cities, bool marked) {
  return CityOf(cities, game.ScoreTeam) + " " + std::to_string(game.ScorePoints) + "  " +
         CityOf(cities, game.ScoreOpponent) + " " + std::to_string(game.ScoreOpponentPoints) +
         (marked ? "* " : "  ");
}

std::string ExchangeFileName(const std::string& gameId) {
  return PlainFileNameFrom(Trim(gameId)) + kExchangeExtension;
}

ExchangeMessage ExportGames(const std::filesystem::path& leagueFolder, const std::vector<int>& games,
                            const std::filesystem::path& targetFolder) {
  if (games.empty()) return {"There are no boxes marked for export!", "No boxes selected!"};
  const ExchangeMessage corrupted{"Files corrupted, unable to export!", "Files corrupted, unable to export!"};
  // No folder is no place to copy to (an empty path would name the current folder).
  if (targetFolder.empty()) return corrupted;
  for (const int n : games) {
    try {
      // Opened at the header's length, so that record 1 is the header, whose game id names the
      // copy.
      const RecordFile box(leagueFolder, BoxFileName(n), box_area::kHeader.length);
      if (!box.Exists()) return corrupted;
      const auto header = box.Read<BoxHeaderRecord>(1);
      const auto target = FileInFolder(targetFolder, ExchangeFileName(header.GameId));
      if (!target) return corrupted;
      ReplaceFile(*target, ReadFileText(box.Path()));
    } catch (const std::exception&) {
      return corrupted;
    }
  }
  return {"Export Complete", "Export Complete", true};
}

}  // namespace huddle
