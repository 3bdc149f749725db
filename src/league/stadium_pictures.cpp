#include "league/stadium_pictures.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <system_error>
#include <vector>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "league/setup.h"
#include "model/team_misc.h"
#include "model/team_record.h"

namespace huddle {

namespace {

constexpr size_t kPictureNameLength = 30;

struct CodeRule {
  int From;
  int To;
  int MaxLeagueSize;
  const char* Code;
};

struct CityRow {
  std::vector<const char*> Cities;  // trimmed, upper case
  std::vector<CodeRule> Rules;      // applied left to right; a later match wins
};

constexpr int kAny = INT_MAX;
constexpr int kEver = INT_MIN;

const std::array<CityRow, 29>& CityRows() {
  static const std::array<CityRow, 29> rows = {{
      {{"CHICAGO(C)", "CHICAGO-C", "CHICAGO (C)", "CHICAGO C"}, {{kEver, 1959, kAny, "ChicagoC"}}},
      {{"ST. LOUIS", "ST LOUIS", "ST.LOUIS"},
       {{1960, 1965, kAny, "ST. LOUIS3"}, {1966, 1987, kAny, "ST. LOUIS2"}}},
      {{"ATLANTA"}, {{kEver, 1991, kAny, "ATLANTA2"}}},
      {{"BUFFALO"}, {{1960, 1961, kAny, "BUFFALO2"}}},
      {{"CHICAGO", "CHICAGO (B)", "CHICAGO(B)", "CHICAGO B", "CHICAGO-B"},
       {{kEver, kAny, kAny, "CHICAGO"}, {1971, 1987, kAny, "CHICAGO2"}}},
      {{"CINCINNATI"}, {{kEver, 1969, kAny, "CINCINNATI2"}}},
      {{"CLEVELAND"}, {{1940, 1945, kAny, "CLEVELAND2"}}},
      {{"DALLAS"}, {{kEver, 1970, kAny, "DALLAS2"}, {1960, 1962, 9, "DALLAS3"}}},
      {{"DENVER"}, {{1960, 1961, kAny, "DENVER3"}, {1962, 1996, kAny, "DENVER2"}}},
      {{"DETROIT"}, {{kEver, 1974, kAny, "DETROIT2"}}},
      {{"GREEN BAY"}, {{kEver, 1950, kAny, "GREEN BAY2"}}},
      {{"HOUSTON"},
       {{1972, 1996, kAny, "HOUSTON4"}, {1968, 1971, kAny, "HOUSTON2"}, {1960, 1967, kAny, "HOUSTON3"}}},
      {{"BALTIMORE"}, {{1953, 1983, kAny, "BALTIMORE2"}}},
      {{"KANSAS CITY"}, {{1972, 1993, kAny, "KANSAS CITY2"}}},
      {{"MINNESOTA"}, {{kEver, 1981, kAny, "MINNESOTA2"}}},
      {{"NEW ENGLAND"}, {{1971, 1991, kAny, "NEW ENGLAND3"}, {1992, 2006, kAny, "NEW ENGLAND2"}}},
      {{"BOSTON"}, {{1932, 1936, kAny, "BOSTON2"}}},
      {{"NEW ORLEANS"}, {{kEver, 1999, kAny, "NEW ORLEANS2"}}},
      {{"NEW YORK(G)", "NEW YORK(N)", "NEW YORK (N)", "NEW YORK N"},
       {{kEver, kAny, kAny, "New York(N)"},
        {1976, 1999, kAny, "New York(N)3"},
        {2000, 2002, kAny, "New York(N)2"},
        {1920, 1955, kAny, "New York(N)5"},
        {1956, 1975, kAny, "New York(N)4"}}},
      {{"NEW YORK(J)", "NEW YORK(A)", "NEW YORK (A)", "NEW YORK A"},
       {{kEver, kAny, kAny, "New York(A)"},
        {1963, 1983, kAny, "New York(A)2"},
        {2000, 2002, kAny, "New York(A)2"},
        {1960, 1962, kAny, "New York(A)3"}}},
      {{"LOS ANGELES"},
       {{1946, 1972, kAny, "Los Angeles(N)3"}, {1973, 1980, kAny, "Los Angeles(N)2"}, {1960, 1960, 10, "Los AngelesC"}}},
      {{"PHILADELPHIA"},
       {{1933, 1970, kAny, "PHILADELPHIA4"}, {1971, 1995, kAny, "PHILADELPHIA3"}, {1996, 2002, kAny, "PHILADELPHIA2"}}},
      {{"PITTSBURGH"}, {{1970, 2000, kAny, "PITTSBURGH2"}}},
      {{"SAN DIEGO"}, {{1961, 1973, kAny, "SAN DIEGO3"}, {1974, 1987, kAny, "SAN DIEGO2"}}},
      {{"SAN FRANCISCO"}, {{1971, 1978, kAny, "SAN FRANCISCO3"}, {1946, 1970, kAny, "SAN FRANCISCO2"}}},
      {{"SEATTLE"}, {{1976, 1999, kAny, "SEATTLE3"}, {2000, 2001, kAny, "SEATTLE2"}}},
      {{"TAMPA BAY"}, {{kEver, 1996, kAny, "TAMPA BAY2"}}},
      // Only the misspelt eight-letter form: a city typed in full keeps its own picture code.
      {{"TENNESSE"}, {{kEver, 1998, kAny, "TENNESSEE2"}}},
      // The other Los Angeles team has no pictures of its own eras.
      {{"LOS ANGELES(A)", "LOS ANGELES (A)"}, {}},
  }};
  return rows;
}

std::string Upper(std::string_view text) {
  std::string s(text);
  for (auto& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

enum class PictureState { kPresent, kMissing, kError };

// Looks at a picture (a plain file name) the way the display will open it, creating nothing. A file
// under 50 bytes is deleted and counts as missing. A missing stadium folder or a failing file
// operation give kError.
PictureState CheckPicture(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return PictureState::kError;
  fs::path path = ResolveFile(folder, name);
  auto status = fs::status(path, ec);
  if (ec && status.type() != fs::file_type::not_found) return PictureState::kError;
  if (status.type() == fs::file_type::not_found) return PictureState::kMissing;
  if (!fs::is_regular_file(status)) return PictureState::kError;
  auto size = fs::file_size(path, ec);
  if (ec) return PictureState::kError;
  if (size >= kMinPictureBytes) return PictureState::kPresent;
  if (!fs::remove(path, ec) || ec) return PictureState::kError;
  return PictureState::kMissing;
}

// The code the table gives a city in a season; nothing when no row or rule applies.
std::optional<std::string> TableCode(std::string_view city, int year, int leagueSize) {
  std::string key = Upper(Trim(city));
  for (const auto& row : CityRows()) {
    if (std::find_if(row.Cities.begin(), row.Cities.end(), [&](const char* c) { return key == c; }) ==
        row.Cities.end()) {
      continue;
    }
    std::optional<std::string> code;
    for (const auto& rule : row.Rules) {
      if (year >= rule.From && year <= rule.To && leagueSize <= rule.MaxLeagueSize) code = rule.Code;
    }
    return code;
  }
  return std::nullopt;
}

}  // namespace

fs::path StadiumFolder(const Setup& setup) { return setup.ProgramFolder / "Stadiums"; }

int LeagueSize(const CityNameList& cityNames) {
  return static_cast<int>(std::count_if(cityNames.begin() + 1, cityNames.end(),
                                         [](const std::string& c) { return !Trim(c).empty(); }));
}

std::string TeamPictureCity(std::string_view city, std::string_view teamKind, int year, int leagueSize) {
  if (teamKind != "P" || Upper(Trim(city)) != "NEW YORK") return std::string(city);
  bool secondLeague = year >= 1960 && year <= 1969 && leagueSize <= 10;
  return secondLeague ? "New York (A)" : "New York (N)";
}

std::string StadiumPictureCode(std::string_view city, int year, int leagueSize) {
  return TableCode(city, year, leagueSize).value_or(std::string(Trim(city)));
}

void ChooseStadiumPictures(const fs::path& stadiumFolder, const CityNameList& cityNames, TeamRecord& team,
                           TeamMiscRecord& misc) {
  const std::string blank(kPictureNameLength, ' ');
  misc.SparePictures[1] = misc.SparePictures[2] = blank;
  misc.FieldPictures[1] = misc.FieldPictures[2] = misc.FieldPictures[3] = blank;

  // The code is the city as typed; a pro "New York" is told apart before the table is consulted.
  std::string code(Trim(team.City));
  int leagueSize = LeagueSize(cityNames);
  int year = team.SeasonYear;
  std::string_view kind = RTrim(team.TeamKind);
  if (kind == "P") team.City = TeamPictureCity(team.City, kind, year, leagueSize);
  if (auto tableCode = TableCode(team.City, year, leagueSize)) code = *tableCode;

  std::string suffix;
  if (kind == "C") {
    suffix = "-C";
  } else if (kind == "P") {
    suffix = "-P";
  } else {
    return;
  }
  auto name = [&](const char* field) { return FixedText(field + code + suffix + ".jpg", kPictureNameLength); };
  const std::string dry = name("KvnH-Dry-");
  misc.FieldPictures[1] = dry;
  misc.FieldPictures[2] = name("KvnH-Wet-");
  misc.FieldPictures[3] = name("KvnH-Sno-");

  std::string snowy(Trim(misc.FieldPictures[3]));
  if (snowy.size() < 6) return;
  for (int picture : {3, 2}) {
    std::string_view stored = Trim(misc.FieldPictures[picture]);
    // A name that could reach outside the stadium folder is never kept: like a missing picture it
    // gives way to the dry-field one, and no file is looked at.
    if (!IsPlainFileName(stored)) {
      misc.FieldPictures[picture] = dry;
      continue;
    }
    auto state = CheckPicture(stadiumFolder, stored);
    if (state == PictureState::kError) return;
    if (state == PictureState::kMissing) misc.FieldPictures[picture] = dry;
  }
}

}  // namespace huddle
