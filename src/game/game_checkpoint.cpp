/*
 * Keeps a running game recoverable by writing its state to a box file in the league folder.
 * SaveGameCheckpoint first reads the existing checkpoint, copies those bytes to the previous-play
 * file and perhaps a quarter file, and only then writes the new state. Every name passes through
 * FileInFolder before it is written or deleted: saving throws on a refused name, while
 * DeleteSavedGame returns false.
 */
#include "game/game_checkpoint.h"

#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "boxscore/box_file.h"
#include "common/file_replace.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/session.h"
#include "engine/league_records.h"
#include "game/game_resume.h"
#include "teams/team_pictures.h"

namespace huddle {
namespace fs = std::filesystem;

namespace {

// The path of `name` in the league folder; a name that could leave it throws.
fs::path InLeagueFolder(const fs::path& leagueFolder, const std::string& name) {
  const std::optional<fs::path> path = FileInFolder(leagueFolder, name);
  if (!path) throw std::runtime_error("cannot write " + name + ": not a plain file name");
  return *path;
}

// The bytes of a regular file, or nothing when it is missing or cannot be read. The file is never
// created just to be measured.
std::optional<std::vector<uint8_t>> ExistingFileBytes(const fs::path& file) {
  std::error_code ec;
  // symlink_status does not follow links, so a symbolic link counts as no regular file and its
  // target is not read.
  if (!fs::is_regular_file(fs::symlink_status(file, ec))) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Sets SavingCheckpoint for the time of the write, an exception included.
class SavingCheckpointScope {
 public:
  explicit SavingCheckpointScope(Game& game) : game_(game) { game_.SavingCheckpoint = "Y"; }
  // The flag goes back to "N" whatever it held before, so these scopes must not be nested on one
  // game.
  ~SavingCheckpointScope() { game_.SavingCheckpoint = "N"; }
  SavingCheckpointScope(const SavingCheckpointScope&) = delete;
  SavingCheckpointScope& operator=(const SavingCheckpointScope&) = delete;

 private:
  Game& game_;
};

constexpr std::array<std::string_view, 1> kSavedGameEndings = {".HAL"};

}  // namespace

std::string WithoutPathCharacters(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    // Without the unsigned cast, bytes from 128 up could be negative where char is signed; they
    // would then pass the "below 32" test and accented letters would be dropped.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || byte < 32 || byte == 127) continue;
    kept.push_back(c);
  }
  return kept;
}

bool CheckpointSkipped(const Game& game) {
  return game.CrossFolderExhibition == "Y" || game.NetClient == "Y" || game.QuickPlayMode == "Y" ||
         (game.SideController[1] == "C" && game.SideController[2] == "C");
}

std::string CheckpointFileName(const TeamSlots& slots) {
  return WithoutPathCharacters(RTrim(slots.SlotTeams[1].Abbreviation)) + " @ " +
         WithoutPathCharacters(RTrim(slots.SlotTeams[2].Abbreviation)) + ".HAL";
}

std::string QuarterCheckpointName(int32_t quarter, int32_t quarterClock) {
  struct Window {
    int32_t from;
    int32_t to;
    const char* suffix;
  };
  constexpr std::array<Window, 4> kWindows = {{
      {180, 220, " 3 Min"},
      {360, 400, " 6 Min"},
      {540, 580, " 9 Min"},
      {720, 760, " 12 Min"},
  }};
  // to_string puts a minus sign on a negative quarter but nothing on others, hence the space added
  // here: 2 gives "Resume Quarter 2".
  const std::string stem = "Resume Quarter" + std::string(quarter >= 0 ? " " : "") + std::to_string(quarter);
  if (quarterClock <= 40) return stem + ".HAL";
  // Both bounds belong to the window: 180 and 220 give " 3 Min", while 41 to 179 match nothing and
  // return an empty name.
  for (const Window& w : kWindows)
    if (quarterClock >= w.from && quarterClock <= w.to) return stem + w.suffix + ".HAL";
  return {};
}

void SaveGameCheckpoint(Session& session) {
  Game& g = session.game;
  if (CheckpointSkipped(g)) return;
  const SavingCheckpointScope saving(g);
  const fs::path& folder = session.setup.LeagueFolder;
  g.BoxFilePath = CheckpointFileName(session.slots);
  const fs::path checkpoint = InLeagueFolder(folder, g.BoxFilePath);

  // The old bytes must be in memory before WriteBoxFile replaces the checkpoint, or the state one
  // play back would be lost.
  const std::optional<std::vector<uint8_t>> before = ExistingFileBytes(checkpoint);
  if (before && before->size() > kCopiedCheckpointBytes) {
    ReplaceFile(InLeagueFolder(folder, kPreviousPlayCheckpoint), *before);
    // The name follows the clock as it is now, but the contents are the earlier checkpoint: a save
    // at 35 seconds left fills the end-of-quarter copy with the state one save before.
    const std::string quarterCopy = QuarterCheckpointName(g.Quarter, g.QuarterClock);
    if (!quarterCopy.empty()) ReplaceFile(InLeagueFolder(folder, quarterCopy), *before);
  }
  WriteBoxFile(session, checkpoint, BoxWriteOptions{.Today = RecordDateText(Today())});
}

std::vector<std::string> SavedGameFiles(const fs::path& leagueFolder) {
  return FolderFileList(leagueFolder, kSavedGameEndings);
}

bool DeleteSavedGame(const fs::path& leagueFolder, const std::string& name) {
  const std::optional<fs::path> file = FileInFolder(leagueFolder, name);
  if (!file) return false;
  std::error_code ec;
  // remove also returns false when the file does not exist, so a missing game counts as not
  // deleted.
  return fs::remove(*file, ec) && !ec;
}

}  // namespace huddle
