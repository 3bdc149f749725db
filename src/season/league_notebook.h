#pragma once

// The league notebook: free-text pages, one for the league and one per team, each kept in a small
// text file of the league folder as one quoted field followed by CR LF.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "league/league_list.h"

namespace huddle {

inline constexpr const char* kLeagueNotesFileName = "Notes LEAGUE.TXT";

// The file name of a page: the league page (location 0) or the team page of `city` (trailing
// spaces removed; a character that cannot stand in a plain file name becomes '_'). Two teams of
// one city share a page.
std::string NotebookFileName(int location, const CityNameList& cities);

// A page as stored: the text without trailing blanks and line breaks, its line breaks as CR LF,
// a double quote doubled, in double quotes, then CR LF.
std::string EncodeNotebookPage(std::string_view text);
// The text of a stored page: the first quoted field (a doubled quote read as one), its line
// breaks as LF, without trailing blanks and line breaks. A file of 3 bytes or fewer is empty.
std::string DecodeNotebookPage(std::string_view stored);

// Reads page `location` from the league folder; a missing page file is created empty.
std::string ReadNotebookPage(const std::filesystem::path& leagueFolder, int location,
                             const CityNameList& cities);
// Stores page `location` (an empty text gives an empty quoted field). Errors reach the caller.
void SaveNotebookPage(const std::filesystem::path& leagueFolder, int location, const CityNameList& cities,
                      std::string_view text);

// The notebook's page list: "League Notes" (location 0), then every location with a city, by
// city name in character-code order, each shown by its city without trailing spaces.
struct NotebookEntry {
  std::string Label;
  int Location = 0;
};
std::vector<NotebookEntry> NotebookEntries(const CityNameList& cities);

}  // namespace huddle
