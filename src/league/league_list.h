#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace huddle {

struct League;

inline constexpr int kTeamLocations = 192;
inline constexpr int kDivisions = 18;

// The city of every team location, 1..192 (element 0 unused); "" marks a free location.
using CityNameList = std::array<std::string, kTeamLocations + 1>;
// The conference and division names, 1..18 (element 0 unused).
using DivisionNameList = std::array<std::string, kDivisions + 1>;

inline constexpr const char* kCityFileName = "CITY";
inline constexpr size_t kCityRecordLength = 15;
inline constexpr const char* kDivisionFileName = "DIVISION";

// Reads "CITY" of the league folder into league.CityNames (trailing spaces removed). A missing or
// short file is first completed with blank records: one under 100 bytes to 48 records, one under
// 750 bytes to 192. Records already in the file are kept; a complete file is not written. A record
// of spaces, or of zero bytes (past the end of a file of 50 to 191 records), is a free location.
// Without `completeFile` the folder is only read (browsing other folders leaves them as they were).
void LoadCityNames(const std::filesystem::path& leagueFolder, League& league, bool completeFile = true);

// Writes league.CityNames to "CITY" (15 characters each), removing trailing spaces from the names
// in memory too. The file is rewritten only when its contents change.
void SaveCityNames(const std::filesystem::path& leagueFolder, League& league);

// The division names of a "DIVISION" text: its first 18 quoted items, completed from the default
// names ("East", "Central", "West" twice, then empty) when it holds fewer.
DivisionNameList DivisionNamesFromText(std::string_view text);
// "DIVISION" as it is stored: one quoted name per line.
std::string DivisionText(const DivisionNameList& names);

// Reads "DIVISION" into league.DivisionNames and stores it back as exactly 18 lines (only when that
// changes the file). Ends silently on a file error, keeping the names read so far.
void LoadDivisionNames(const std::filesystem::path& leagueFolder, League& league);
// Writes league.DivisionNames to "DIVISION"; ends silently on a file error.
void SaveDivisionNames(const std::filesystem::path& leagueFolder, const League& league);

}  // namespace huddle
