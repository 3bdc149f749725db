#include "engine/film_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "common/file_replace.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "model/film.h"
#include "model/game.h"
#include "model/team_slots.h"

namespace huddle {

namespace {

// The path of a film file whose name is built from team data: a plain name in the league folder,
// taking an existing file of another case as the same film.
std::filesystem::path FilmPath(const std::filesystem::path& leagueFolder, std::string_view fileName) {
  if (!FileInFolder(leagueFolder, fileName)) {
    throw std::runtime_error("not a plain film file name: " + std::string(fileName));
  }
  return ResolveFile(leagueFolder, fileName);
}

std::string StoredCity(const TeamSlots& slots, size_t side) {
  return FixedText(slots.SlotTeams[side].City, 15);
}

}  // namespace

std::string CleanedFilmCity(std::string_view city) {
  std::string cleaned(Trim(city));
  std::erase_if(cleaned,
                [](char c) { return std::string_view("/\\*-@#!&%$").find(c) != std::string_view::npos; });
  return cleaned;
}

std::string FilmFileName(const Game& game, const TeamSlots& slots) {
  const TeamRecord& home = slots.SlotTeams[2];
  std::string number =
      game.PlayoffGame == "Y" ? "Playoff " : fmt::format("{}", home.Won + home.Lost + home.Tied + 1);
  return number + " " + CleanedFilmCity(StoredCity(slots, 1)) + " @ " +
         CleanedFilmCity(StoredCity(slots, 2)) + ".flm";
}

std::filesystem::path FilmFilePath(const std::filesystem::path& leagueFolder, std::string_view fileName) {
  return FilmPath(leagueFolder, fileName);
}

std::vector<uint8_t> FilmFileBytes(const Game& game) {
  // Built from nothing, so a film of the same name from an earlier meeting leaves no plays behind.
  // Play i in slot i, the last one without the slack of its slot: the buffer is sized once and
  // each play packed in place.
  const auto count = static_cast<size_t>(std::clamp(game.FilmPlayCount, 0, kFilmCapacity));
  const size_t record = RecordSize<FilmPlay>();
  if (record > kFilmRecordLength) throw std::length_error("record longer than its slot");
  std::vector<uint8_t> bytes;
  if (count > 0) bytes.assign((count - 1) * kFilmRecordLength + record, 0);
  for (size_t i = 1; i <= count; ++i) PackRecordAt(game.GameFilm[i], bytes, (i - 1) * kFilmRecordLength);
  return bytes;
}

void WriteFilmFile(const std::filesystem::path& leagueFolder, std::string_view fileName, const Game& game) {
  std::filesystem::path path = FilmPath(leagueFolder, fileName);
  ReplaceFile(path, std::span<const uint8_t>(FilmFileBytes(game)));
}

int32_t FilmFilePlayCount(uint64_t fileBytes) {
  return static_cast<int32_t>(RecordCount(fileBytes, static_cast<double>(kFilmRecordLength), 0.9));
}

void ReadFilmFile(const std::filesystem::path& leagueFolder, std::string_view fileName, Game& game) {
  RecordImage image = RecordImage::Load(FilmPath(leagueFolder, fileName), kFilmRecordLength);
  // The film holds 251 plays; a longer file (from another program) shows its first 251.
  int32_t count = std::min(FilmFilePlayCount(image.Bytes().size()), kFilmCapacity);
  for (int32_t i = 1; i <= count; ++i) game.GameFilm[static_cast<size_t>(i)] = image.Get<FilmPlay>(i);
  game.FilmPlayCount = count;
  game.FilmEntriesUsed = std::max(game.FilmEntriesUsed, count);
}

std::string FilmDownText(int32_t down, int32_t yardsToGo) {
  static constexpr std::array<const char*, 5> kDowns{"", "1st and ", "2nd and ", "3rd and ", "4th and "};
  if (down < 1 || down > 4) return "";
  return fmt::format("{}{}", kDowns[static_cast<size_t>(down)], yardsToGo);
}

std::string FilmBallText(int32_t yardsToGoal) {
  if (yardsToGoal == 0) return "";
  if (yardsToGoal < 50) return fmt::format("Opp {}", yardsToGoal);
  if (yardsToGoal == 50) return "50";
  return fmt::format("Own {}", 100 - yardsToGoal);
}

}  // namespace huddle
