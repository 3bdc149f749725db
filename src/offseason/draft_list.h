#pragma once
// The draft window's list of available agents: which agents a position filter shows and with which
// rating key, the four sorts, the fixed-width line of each filter and its heading, and the report
// lines the window prints (a team's draft choices, every list of the pool).
//
// Lines are Windows-1252 bytes in fixed columns for a fixed-pitch font.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "league/league.h"

namespace huddle {

// The position filters in list order; filter n (1..20) is kDraftFilters[n - 1].
inline constexpr std::array<std::string_view, 20> kDraftFilters = {"Quarterbacks",
                                                                   "Running Backs",
                                                                   "Wide Receivers",
                                                                   "Tight Ends",
                                                                   "Centers",
                                                                   "Guards",
                                                                   "Tackles",
                                                                   "Defensive Tackles",
                                                                   "Defensive Ends",
                                                                   "Inside Linebackers",
                                                                   "Outside Linebackers",
                                                                   "Cornerbacks",
                                                                   "Safeties",
                                                                   "Kick Returners",
                                                                   "Punt Returners",
                                                                   "Kickers",
                                                                   "Punters",
                                                                   "Long Snappers",
                                                                   "Holders",
                                                                   "All Players"};
inline constexpr int kAllPlayersFilter = 20;

// The sort keys in list order; key n (1..4) is kAgentSorts[n - 1].
inline constexpr std::array<std::string_view, 4> kAgentSorts = {"Alphabetical", "Rating", "Salary", "Age"};
inline constexpr int kSortAlphabetical = 1;
inline constexpr int kSortRating = 2;
inline constexpr int kSortSalary = 3;
inline constexpr int kSortAge = 4;

// One listed agent as the sorts compare him.
struct ListedAgent {
  int Agent = 0;     // agent number in the pool
  std::string Name;  // trailing blanks removed
  int32_t Key = 0;   // the filter's rating key
  int32_t Salary = 0;
  int Age = 0;
};

// True when an agent of these codes and flags belongs under `filter`; codes compare without
// trailing blanks.
bool ListedUnder(int filter, const PlayerRecord& player);
// The filter's rating key from the real-life line and the ratings.
int32_t RatingKey(int filter, const StatLine& realLife, const PlayerRatings& ratings);

// Orders the entries by sort key 1..4; equal keys keep the order the exchange sorts give them
// (Alphabetical ascending names, Rating and Salary descending keys, Age ascending ages).
void SortListed(std::vector<ListedAgent>& entries, int sortKey);

// The grid line of one agent under `filter`, with the salary column when the cap is on.
std::string AgentLine(int filter, const PlayerRecord& player, const StatLine& realLife,
                      const PlayerRatings& ratings, bool salaryCap);
// The heading line of `filter`.
std::string HeadingLine(int filter, bool salaryCap);
// The count label: "12 Quarterbacks available".
std::string AvailableText(size_t count, int filter);

// The grid of one filter and sort: its heading, one line per listed agent and the agent of each.
struct DraftGrid {
  std::string Heading;
  std::vector<std::string> Lines;
  std::vector<int> Agents;  // agent number of line i
};
// The available agents of the loaded pool (team byte 255) under `filter`, sorted by `sortKey`.
DraftGrid SortAgents(const League& league, int filter, int sortKey);

// What one pick describes in the draft log: the city, ": ", the trimmed short name, a blank and
// the position codes joined by single blanks, cut or padded to 25 characters.
std::string PickText(std::string_view city, const PlayerRecord& player);

// The draft choices of team `team`: the city and " Draft choices", a blank line, then one line per
// owned pick of the rounds in use (round in 2 characters, "-", pick, two blanks, the pick text
// once made or a blank).
std::vector<std::string> DraftChoicesLines(const League& league, int team);

// The list of one filter as printed: the heading, then every line.
std::vector<std::string> GridReportLines(const DraftGrid& grid);
// The whole pool by every filter: "Free Agents", a blank line, then for each filter its heading,
// its lines and a blank line.
std::vector<std::string> AllFiltersReportLines(const League& league, int sortKey);

}  // namespace huddle
