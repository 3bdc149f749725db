#pragma once

// The league web site: a static HTML site of the current league in the folder "WEBSITE" of the
// league folder. Every page wraps the lines of an ordinary text report (standings, record book,
// leaders, team rankings, team reports, box scores) in a fixed frame. The producers return their
// lines; nothing but the pages is written. Texts from league data are HTML-escaped, so every page
// is plain ASCII and no name from a league file can add markup to a published site.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/score_records.h"
#include "league/league_list.h"
#include "league/schedule.h"
#include "model/team_record.h"

namespace huddle {

struct Session;

inline constexpr const char* kSiteFolderName = "WEBSITE";
inline constexpr const char* kWebsiteFinished = "Website finished!";
inline constexpr const char* kWebsiteNotWritten = "The website could not be written: ";
// The notice inside "<ADDRESS>" at the foot of every page.
inline constexpr const char* kSiteNotice = "Made with Huddle";

inline constexpr int kGameListEntries = 7;   // "None", "Last 10" ... "Last 50", "All Games"
inline constexpr int kSkedListEntries = 21;  // "None", "Start with week 1" ... 20
inline constexpr int kBoxPageLines = 500;

// What the site window asks for: the positions of its two lists and its three check boxes.
struct WebsiteChoices {
  int GameList = 0;  // 0 "None" .. 6 "All Games"
  int SkedList = 0;  // 0 "None", else the first week of the upcoming games
  bool TeamPages = false;
  bool Leaders = false;
  bool TeamCompare = false;
};

// The entries of the two lists, in position order.
std::vector<std::string> GameListCaptions();
std::vector<std::string> SkedListCaptions();

// One more than the number of 40-byte "SCORES" records in a file of `length` bytes (a short last
// record counts): Int(length / 40 + 0.9) + 1.
int ScoreTopOf(uint64_t length);

// The records of "SCORES" that games choice `gameList` covers: 20 per step (10 games), or
// `scoreTop` for "All Games" (position 6 or above).
int RecentSpanOf(int gameList, int scoreTop);

// A team of the site's team list: its location and its city as stored.
struct SiteTeam {
  int Location = 0;
  std::string City;
};

// The locations whose right-trimmed city is not empty, ordered by an exchange sort of the stored
// names by character codes: position i against every later position j, exchanged when i's name
// is greater.
std::vector<SiteTeam> SiteTeamOrderOf(const CityNameList& cities);

// The working values of one build, read afresh by every build.
struct SiteData {
  std::string LeagueName;  // trimmed
  CityNameList Cities;
  int ScoreTop = 1;
  std::vector<ScoreRecord>
      SiteScores;  // by "SCORES" record number 0..ScoreTop; ScoreTop, ScoreTop - 2 ... read
  int RecentSpan = 0;
  std::vector<TeamRecord> SiteTeams = std::vector<TeamRecord>(kTeamLocations + 1);
  std::vector<std::string> Logos = std::vector<std::string>(kTeamLocations + 1);  // "TEAMMISC" logo names
  std::vector<SiteTeam> SiteTeamOrder;
  std::vector<ScheduledGame> Schedule;  // in schedule order
};

// Reads `SiteScores` (ScoreTop, ScoreTop - 2, ... down to 1 or 2) from "SCORES" of `leagueFolder`;
// read errors leave the records empty.
void ReadSiteScores(const std::filesystem::path& leagueFolder, SiteData& site);

// The "SCORES" record numbers of the recent games, newest first: r from ScoreTop down to
// ScoreTop - RecentSpan in steps of 2, r >= 1, with an own-team location.
std::vector<int> RecentGames(const SiteData& site);

// "Chicago 24 Green Bay 17": visitor city, score, home city, score of record r.
std::string SiteGameText(const SiteData& site, int r);

// A text of a report or a record as page text: "&", "<" and ">" as entities, bytes above 127 as
// numeric references of their Windows-1252 characters, other control bytes but the tab as blanks.
std::string HtmlText(std::string_view text);

// The blanks from column p + 1 up to the start of the next 14-column print zone (14 - p mod 14).
std::string ZoneBlanks(size_t p);

// The nine lines that close every page; the notice is the fifth.
std::vector<std::string> ClosingLines();

// The pages, each as its lines (without line ends), closing block included. Report lines are
// Windows-1252 text; site texts (league, team, city and coach names) are escaped here.
std::vector<std::string> IndexPage(const SiteData& site, const WebsiteChoices& choices,
                                   const std::vector<std::string>& standings);
std::vector<std::string> RecordsPage(const std::string& leagueName, const std::vector<std::string>& report);
std::vector<std::string> LeadersPage(const std::string& leagueName, const std::vector<std::string>& report);
std::vector<std::string> RankingsPage(const std::string& leagueName, const std::vector<std::string>& report);

// A team page: `teamName` the page's name for the team, `logo` the trimmed logo name (an IMG only
// when it is a plain file name), `coach` the 20-character coach field.
std::vector<std::string> TeamPage(const std::string& teamName, const std::string& logo,
                                  const std::string& coach, const std::vector<std::string>& report);

// A box-score page of `boxLines` (at most 500 handled): "ENDBOX" and "ENDFINEPRINT" lines become
// "<HR>", and a line beginning "GAME" (any case) ends the text, continued by "</PRE>".
std::vector<std::string> BoxPage(const std::string& gameText, const std::vector<std::string>& boxLines);

// The name a team page gives its team: the trimmed city, and the trimmed nickname when it differs.
std::string SiteTeamName(const SiteData& site, int location);

// The lines of a recent game's box score for its page: records 35..534 of a current box file, the
// team reports' reading of an older box file or of a text box score, "This boxscore is not
// available!" when the file is missing or cannot be read.
std::vector<std::string> SiteBoxLines(const std::filesystem::path& leagueFolder, const ScoreRecord& game);

// How a build ended: finished, or the file that could not be written and why.
struct WebsiteResult {
  bool Finished = false;
  std::string Failure;               // "The website could not be written: <file>: <reason>"
  std::vector<std::string> Written;  // names of the pages written, in order
};

// The whole build: reads the league, then writes "Index.htm", "RECORDS.htm" and the chosen pages
// into "WEBSITE" (found case-insensitively, made when missing), each whole through ReplaceFile.
// `progress(done, total)` is called before each page and once at the end. The first file that
// cannot be written stops the build. Leaves team slot 1, StatSet 2 and the team reports' choices
// (option "Computer", "Player Stats", "Roster" and "Team Stats" ticked) as the team pages set them,
// and the report scope of the leaders and rankings pages.
WebsiteResult BuildWebsite(Session& session, const WebsiteChoices& choices,
                           const std::function<void(int, int)>& progress = {});

}  // namespace huddle
