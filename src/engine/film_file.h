#pragma once

// The game film on disk: one 900-byte slot per play, in play order, each holding the play's
// FilmPlay in its first 839 bytes. The file ends right after the last play's 839 bytes.

#include <cstdint>
#include <filesystem>
#include <vector>
#include <string>
#include <string_view>

namespace huddle {

struct Game;
struct TeamSlots;

// A city as it goes into a film file name: trimmed, without "/", "\", "*", "-", "@", "#", "!",
// "&", "%" and "$".
std::string CleanedFilmCity(std::string_view city);

// The film's file name: the home team's games played before this game + 1, a space, the visitor's
// cleaned city, " @ ", the home team's, ".flm"; a playoff game has "Playoff " and a space in place
// of the number. Cities and records come from the slots (side = slot).
std::string FilmFileName(const Game& game, const TeamSlots& slots);

// Writes plays 1..FilmPlayCount of the film as the whole file `fileName` in the league folder,
// replacing a film of the same name (found whatever its case) completely. A name that is not a
// plain file name, or a file that cannot be written, throws std::runtime_error; an old file is left
// whole then.
void WriteFilmFile(const std::filesystem::path& leagueFolder, std::string_view fileName, const Game& game);
// What WriteFilmFile writes: the film's path in the league folder (throws for a name that is not
// a plain file name) and its bytes.
std::filesystem::path FilmFilePath(const std::filesystem::path& leagueFolder, std::string_view fileName);
std::vector<uint8_t> FilmFileBytes(const Game& game);

// The number of plays a film file holds: Int(length / 900 + 0.9), so a short last play counts.
int32_t FilmFilePlayCount(uint64_t fileBytes);

// Reads a film file into GameFilm and sets FilmPlayCount, at most the film's 251 plays. A missing
// file reads as a film without plays.
void ReadFilmFile(const std::filesystem::path& leagueFolder, std::string_view fileName, Game& game);

// What the film viewer shows of a play's situation: "1st and 10" for downs 1..4 and nothing on a
// try (down 0); "Opp 35" for 1..49 yards to goal, "50", "Own 20" above 50 and nothing for 0.
std::string FilmDownText(int32_t down, int32_t yardsToGo);
std::string FilmBallText(int32_t yardsToGoal);

}  // namespace huddle
