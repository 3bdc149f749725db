#pragma once

// What the team reports window shows around its reports, without a window: the header line of the team shown,
// the team's game list from "SCORES" and the box score of a listed game. The league web site uses the same
// game list.

#include <filesystem>
#include <string>
#include <vector>

#include "boxscore/box_text_file.h"
#include "engine/score_records.h"
#include "league/league_list.h"
#include "model/team_record.h"

namespace huddle {

// "Chicago 9-6-1": the right-trimmed city, a blank, won-lost, and "-tied" when there are ties.
std::string TeamHeaderText(const TeamRecord& team);

// The games of `team` (location) as "SCORES" in `leagueFolder` lists them: copies of the team's own
// records in file order, each with ScoreGameNumber set to the record pair it was read from
// (records 1 and 2 are game 1).
std::vector<ScoreRecord> LoadGameScores(const std::filesystem::path& leagueFolder, int team);

// One line of the game list: the record after the game (won right-aligned in 2, "-", lost
// left-aligned in 2, the ties or a blank), a blank, the score in 2, " @" away or two blanks at
// home, then the opponent's city and score padded to 20. Three-digit numbers push the rest right.
std::string GameListEntry(const ScoreRecord& game, const CityNameList& cities);

inline constexpr const char* kBoxScoreReportKind = "BOXSCORE--xxx";

// The box score of a listed game as the team reports show it. A box file (format 3, or 2 for the
// older layout) is read line by line from its text area, "ENDBOX" skipping on to the fine print
// and "ENDFINEPRINT" ending the reading; any other format reads the text file "BOXTEXT.<n>". The
// lines end at the first line holding "KVNHEL" in its characters 5 to 10, and before the first
// line numbered above 200 that starts with "GAME". A missing or too short file gives the message.
GameBoxText TeamReportBoxScore(const std::filesystem::path& leagueFolder, const ScoreRecord& game);

}  // namespace huddle
