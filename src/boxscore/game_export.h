#pragma once

// Games leave a league as exchange files: a byte copy of each chosen game's box file, named after
// the game id of its header, that another copy of the league takes in with the game import.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/score_records.h"
#include "league/league_list.h"

namespace huddle {

inline constexpr const char* kExchangeExtension = ".XBX";

// What a routine of the exchange ends with: a message and its title.
struct ExchangeMessage {
  std::string Text;
  std::string Title;
  bool Done = false;  // the whole task went through
};

// The files of `folder` whose name holds `extension` (".COA", ".XBX"), any case, in name order.
std::vector<std::filesystem::path> ExchangeFilesIn(const std::filesystem::path& folder,
                                                   const std::string& extension);

// Game n's first score record (the visitor's view) for n = 1..Int(length of "SCORES" / 80 + 0.5);
// the list is empty when the file is missing.
std::vector<ScoreRecord> ExportableGames(const std::filesystem::path& leagueFolder);

// The export list's line of a game: "<city> 24  <city> 17", then "* " when marked, two blanks
// when not. Cities lose their trailing blanks; scores have no leading blanks.
std::string ExportGameLine(const ScoreRecord& game, const CityNameList& cities, bool marked);

// The exchange file name of a game id: the id without surrounding blanks, made plain, + ".XBX".
std::string ExchangeFileName(const std::string& gameId);

// Copies the box file "BOX<n>.BOX" of each game number in `games` (list order) byte for byte into
// `targetFolder` as its exchange file, replacing a file of that name. No games: "There are no
// boxes marked for export!". A game without a box file, or a copy that fails, stops the export at
// that game with "Files corrupted, unable to export!"; the files copied before it stay.
ExchangeMessage ExportGames(const std::filesystem::path& leagueFolder, const std::vector<int>& games,
                            const std::filesystem::path& targetFolder);

}  // namespace huddle
