#pragma once
// The big-game report: the league's single-game performances of one kind from "BIGGAME", best
// first, as a plain-text report.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/league_records.h"
#include "season/report_output.h"

namespace huddle {

inline constexpr const char* kBigGameReportKind = "BIGGAME";

// The eight kinds, by option 1..8 (element 0 unused): caption, keyword and report title.
struct BigGameKind {
  const char* Caption;
  const char* Keyword;
  const char* Title;
};
inline constexpr std::array<BigGameKind, 9> kBigGameKinds = {{
    {"", "", ""},
    {"300 Yards Passing ", "PASS300", "Passing Yards(300+)"},
    {"100 Yards Rushing", "RUSH100", "Rushing Yards(100+)"},
    {"100 Yards Receiving ", "REC100", "Receiving Yards(100+)"},
    {"10 Tackles", "TACKLE10", "Tackles (10+)"},
    {"2 Interceptions", "INT2", "Interceptions (2+)"},
    {"2 Sacks", "SACK2", "Sacks (2+)"},
    {"400 Yards Offense", "OFFENSE400", "Offensive Yards(400+)"},
    {"200 Yards Defense", "DEFENSE200", "Defensive Yards(200-)"},
}};

// Every entry of "BIGGAME" in `leagueFolder` whose keyword is `keyword`, in file order (the file
// length / 80 rounded gives the count; no limit on either number).
std::vector<BigGameEntry> BigGamesOf(const std::filesystem::path& leagueFolder, const std::string& keyword);

// Ranks entries by value: "DEFENSE200" smallest first, every other kind largest first.
void RankBigGames(std::vector<BigGameEntry>& entries, const std::string& keyword);

// Writes a date (days since 30 December 1899) in the system's short form.
using DateFormatter = std::function<std::string(double days)>;

// The report of option `option` (1..8): the title and two blanks, an empty line, then the top
// `quantity` entries (the number a typed text begins with; none for 0, a blank or a non-number).
Report BuildBigGameReport(const std::filesystem::path& leagueFolder, int option, const std::string& quantity,
                          const DateFormatter& date);

}  // namespace huddle
