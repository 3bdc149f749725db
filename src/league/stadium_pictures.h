#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "league/league_list.h"

namespace huddle {

struct Setup;
struct TeamRecord;
struct TeamMiscRecord;

// The program's stadium picture folder.
std::filesystem::path StadiumFolder(const Setup& setup);

// A picture file shorter than this counts as missing.
inline constexpr uint64_t kMinPictureBytes = 50;

// The number of locations whose city is not empty after trimming.
int LeagueSize(const CityNameList& cityNames);

// For a pro team in a city of two teams: "New York" becomes the city of the team the season's
// records mean. Other teams keep their city.
std::string TeamPictureCity(std::string_view city, std::string_view teamKind, int year, int leagueSize);

// The picture code of a team's stadium in a season: `city` (as the team record holds it after
// TeamPictureCity) looked up in the table of stadiums that changed over the years; a city the
// table does not change gives itself, trimmed, in its own letter case.
std::string StadiumPictureCode(std::string_view city, int year, int leagueSize);

// Chooses the dry-, wet- and snowy-field pictures of a team from its city, kind and season
// (spare picture names blanked; a pro "New York" also gets its distinguished city). The wet and
// snowy pictures fall back to the dry-field picture when their file in the stadium folder is
// missing or shorter than 50 bytes; such a short file is deleted. A wet or snowy name that could
// reach outside the folder becomes the dry-field name too. Nothing is created, no name reaching
// outside the stadium folder is looked at, and a file error ends the checks without an error.
void ChooseStadiumPictures(const std::filesystem::path& stadiumFolder, const CityNameList& cityNames,
                           TeamRecord& team, TeamMiscRecord& misc);

}  // namespace huddle
