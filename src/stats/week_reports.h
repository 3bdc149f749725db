#pragma once
// The week report: the scores of one week's games with their weather, then the week's standout
// performances by thresholds the user sets, read from each game's box file.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "season/report_output.h"

namespace huddle {

struct Session;
struct StatLine;

inline constexpr const char* kWeekReportKind = "WEEK";
// Weeks that can be listed.
inline constexpr int kReportWeeks = 30;

// The fifteen thresholds, in the order of their boxes.
struct WeekThresholdBox {
  const char* Name;  // the text box
  const char* Label;
  const char* Initial;  // its text when the window opens
};
inline constexpr int kWeekThresholds = 15;
inline constexpr std::array<WeekThresholdBox, kWeekThresholds> kWeekThresholdBoxes = {{
    {"RNATText", "Rushing Att", "35"},
    {"RUSHText", "Rushing Yards", "100"},
    {"RNTDText", "Rushing TD", "3"},
    {"CANOText", "Receptions", "10"},
    {"RECText", "Receiving Yards", "150"},
    {"CATDText", "Receiving TD", "3"},
    {"PASSText", "Passing Yards", "300"},
    {"PACMText", "Passing Comp", "30"},
    {"PATDText", "Passing TD", "4"},
    {"TKText", "Tackles", "15"},
    {"INNOText", "Interceptions", "2"},
    {"SKText", "Sacks", "3"},
    {"FGText", "Field Goals", "4"},
    {"KRText", "Kick Returns", "150"},
    {"PRText", "Punt Returns", "100"},
}};
using WeekThresholdTexts = std::array<std::string, kWeekThresholds>;
WeekThresholdTexts InitialWeekThresholds();

// The week list: each week 1..30 with a game in "SCORES" (the first record of each game), in
// ascending order, written " 5-Week".
std::vector<std::string> WeekListEntries(const std::filesystem::path& leagueFolder);

// The report of the week a list entry names (an empty entry is week 0). For each game of the week
// both teams are loaded into slots 1 and 2 and the game's box file is read back (current layout
// for box format 3, else the older one); a game whose box file cannot be read adds only its score
// line. `progress` is told each game (1..n of n) before it is read.
Report BuildWeekReport(Session& session, const std::string& entry, const WeekThresholdTexts& thresholds,
                       const std::function<void(int game, int games)>& progress = {});

}  // namespace huddle
