#pragma once
// The main window's two news panels: the condensed standings of every division and the league's
// ten best offences and defences, built from the season totals in "TEAMS" into cached lines that
// every repaint paints again, with the layout of each line on its panel.

#include <string>
#include <vector>

#include "league/league.h"
#include "season/news_panels.h"
#include "season/league_reports.h"

namespace huddle {

struct Session;

// A team's standing key: 0.001 before its first game; otherwise 1000 x (W + T/2) / G + W with ties
// counted as games, or 1000 x W / G + W with G = W + L up to the 1971 season.
double StandingKey(int won, int lost, int tied, int rulesYear);

// Locations 1..192 ordered by `key` (1-based), highest first; equal keys keep location order.
std::vector<int> OrderByKeyDescending(const std::vector<double>& key);

// The standings panel: per division in the standings order, for a division with teams an empty
// line, " " + its name's first 10 characters with " W  L  T Pts Opp" from column 14, then one
// line per team by key (city's first 12 characters, W, L, T in 3 columns each, points for and
// against in 4 each).
std::vector<std::string> BuildMainMenuStandings(const RulesRecord& rules, const DivisionNameList& divisions,
                                                const LeagueTeams& league);

// The leaders panel (23 lines): the offences' heading, ranks 1..10, an empty line, the
// defences' heading and ranks 1..10, ordered by `leadersSort` (0 yards per play, 1 yards per
// game, 2 points per game; any other value keeps location order).
std::vector<std::string> BuildLeaders(const LeagueTeams& league, int leadersSort);

// Rebuilds both caches from the active league's files. A league folder that no longer exists
// falls back to the program folder (saved in the settings so the next start finds it) and leaves
// both panels empty.
void RebuildNews(Session& session);

// Where a cached line is painted: its row (1 the panel's top row) and character column (1 the
// left edge).
struct NewsPlacement {
  int Row = 0;
  int Column = 0;
  std::string Text;
};
inline constexpr int kNewsSecondColumn = 32;
// The standings panel: a first row of one blank, then the lines one per row; the first line after
// line 20 that is blank when trimmed moves it and every later line to column 32, restarting one
// row below the top.
std::vector<NewsPlacement> StandingsPanelLayout(const std::vector<std::string>& lines);
// The leaders panel: two rows of one blank, then the lines one per row.
std::vector<NewsPlacement> LeadersPanelLayout(const std::vector<std::string>& lines);

}  // namespace huddle
