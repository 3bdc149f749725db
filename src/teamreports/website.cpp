/*
 * Writes a league's web site as a set of plain HTML files. BuildWebsite gathers scores, teams and
 * schedule into one SiteData, has each report built as text lines, turns them into a page and
 * writes it to the site folder, stopping at the first page that fails. The page functions touch no
 * files; the report functions before them load teams into slot 1 of the session and change its
 * team report choices. Index links and page files are tied only by name, built from the score
 * record number or the team location, so both places must form names alike.
 */
#include "teamreports/website.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "boxscore/box_text_file.h"
#include "common/file_replace.h"
#include "common/fixed_text.h"
#include "common/own_folder.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "common/regular_file.h"
#include "common/session.h"
#include "league/small_files.h"
#include "league/team_load.h"
#include "season/league_reports.h"
#include "stats/leaders/report_scope.h"
#include "stats/leaders_report.h"
#include "teamreports/team_compare.h"
#include "teamreports/team_games.h"
#include "teamreports/team_reports.h"

namespace huddle {

namespace {

constexpr int kZoneWidth = 14;
constexpr int kFirstBoxRecord = 35;  // the box text's first line in a current box file
// Counted from 0 within a CompareGridRow.
constexpr int kYardsPerPlayColumn = 18;

std::string Trimmed(std::string_view text) {
  return std::string(Trim(text));
}

// A location outside 1 to kTeamLocations gives an empty name, so callers can pass numbers straight
// from score and schedule records.
std::string CityOf(const CityNameList& cities, int location) {
  if (location < 1 || location > kTeamLocations) return {};
  return Trimmed(cities[static_cast<size_t>(location)]);
}

// The opening lines that every page but the team and box pages share: document, head and title.
std::vector<std::string> TitledOpening(const std::string& leagueName) {
  return {"<htmL>", "<HEAD>", "<TITLE>" + HtmlText(leagueName) + "</TITLE>"};
}

std::string ZoneHeading(const std::string& text) {
  // The blanks are counted from the whole line, tag and escapes included: "<H1>Recent Games" has
  // 16 characters and gets 12 blanks, which brings it to 28.
  const std::string line = "<H1>" + HtmlText(text);
  return line + ZoneBlanks(line.size()) + "</H1>";
}

void AppendText(std::vector<std::string>& page, const std::vector<std::string>& report) {
  for (const auto& line : report) page.push_back(HtmlText(line));
}

void AppendClosing(std::vector<std::string>& page) {
  const auto closing = ClosingLines();
  page.insert(page.end(), closing.begin(), closing.end());
}

// The opening lines of the leaders and rankings pages, down to the report text.
std::vector<std::string> LeagueReportOpening(const std::string& leagueName, const std::string& heading) {
  auto page = TitledOpening(leagueName);
  for (std::string line : {"<IMG SRC=LEAGUE.BMP ALIGN=RIGHT>", "<FONT  COLOR=BLUE>"}) page.push_back(line);
  page.push_back(ZoneHeading(leagueName + heading));
  for (std::string line :
       {"</FONT>", "<FONT   FACE=COURIER NEW>", "<BODY>", "<PRE>", "<BASEFONT FACE=COURIER NEW>"})
    page.push_back(line);
  return page;
}

// A plain file name as a quoted attribute value.
std::string AttributeText(const std::string& name) {
  std::string out;
  // HtmlText leaves quotes alone, so they are replaced afterwards. In the other order the
  // ampersand of &quot; would itself be escaped.
  for (const char c : HtmlText(name)) out += c == '"' ? std::string("&quot;") : std::string(1, c);
  return out;
}

// Whether a grid cell reads wholly as a number, and which.
bool CellNumber(const std::string& cell, double& value) {
  const std::string text = Trimmed(cell);
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  // strtod stops at the first character it cannot use, so only a cell read to its very end counts:
  // "12.5" is a number, "12.5%" is not.
  return end == text.c_str() + text.size();
}

// The grid's team rows sorted on one column as the comparison grid sorts: as numbers when both
// cells are numbers, else as texts; equal rows keep their order.
void SortGrid(std::vector<CompareGridRow>& grid, size_t column, bool descending) {
  // Row 0 is the heading and stays in place; a grid without a row below it is left as it is.
  if (grid.size() < 2) return;
  std::stable_sort(grid.begin() + 1, grid.end(), [&](const CompareGridRow& a, const CompareGridRow& b) {
    // Descending order swaps the operands instead of negating the result. Equal rows then still
    // compare false both ways, which the stable sort needs to keep their order.
    const CompareGridRow& first = descending ? b : a;
    const CompareGridRow& second = descending ? a : b;
    double x = 0, y = 0;
    // Numbers must not be compared as texts, where "10" would come before "9".
    if (CellNumber(first[column], x) && CellNumber(second[column], y)) return x < y;
    return first[column] < second[column];
  });
}

// The rankings report of one side as the site shows it: the grid in the yards-per-play order
// (offence best first, defence fewest first), then the charts.
std::vector<std::string> RankingsReport(Session& session, bool offense) {
  // The teams compared are those marked in the session's reportScope, so the caller sets
  // TeamSelected before the call.
  const auto& folder = session.setup.LeagueFolder;
  const TeamCompareData data =
      LoadTeamDataCompare(folder, session.league.CityNames, session.reportScope.TeamSelected);
  CompareChartsRequest request;
  request.Offense = offense;
  request.WriteGrid = true;
  request.Grid = CompareGridRows(data, offense);
  // The side doubles as the direction: true sorts the offence descending, false the defence
  // ascending.
  SortGrid(request.Grid, kYardsPerPlayColumn, offense);
  request.MainLeader = "99";
  return BuildCompareCharts(folder, session.league.CityNames, session.league.LeagueRules.LeagueName, request);
}

// The lines of a team's page report: its game list loaded, the league season, the three sections
// the site always shows and those the user ticked in the team reports this run.
std::vector<std::string> TeamReportLines(Session& session, int location) {
  // Loads the team into slot 1 and builds its report from there, replacing whatever team the slot
  // held.
  session.game.StatSet = 2;
  session.game.TeamSlot = 1;
  LoadTeam(session, TeamTransfer{location, 1, false});
  std::vector<std::string> entries;
  for (const auto& game : LoadGameScores(session.setup.LeagueFolder, location))
    entries.push_back(GameListEntry(game, session.league.CityNames));
  // This is a reference to the session's own choices, so the statistics set and the sections
  // switched on below stay set for the following teams and after the build.
  TeamReportChoices& choices = session.teamReports;
  choices.StatSet = 2;
  for (size_t k = 0; k < kTeamReportSections; ++k) {
    const std::string_view caption = kTeamReportSectionList[k].caption;
    // Sections are recognised by caption, so these texts must match kTeamReportSectionList
    // exactly; a renamed caption would drop out of the site without an error.
    if (caption == "Player Stats" || caption == "Roster" || caption == "Team Stats")
      choices.Sections[k] = true;
  }
  std::string kind;
  return BuildReport(session, choices, 1, location, entries, kind);
}

// The site folder in the league folder, made when missing. It must be a real folder: through a
// link the pages would replace files outside the league.
std::filesystem::path SiteFolderOf(const std::filesystem::path& leagueFolder) {
  const std::filesystem::path folder = ResolveFile(leagueFolder, kSiteFolderName);
  MakeOwnFolder(folder);
  return folder;
}

// The Unicode code point of one Windows-1252 byte (a byte without a character gives its own number).
char32_t CodePointOf(unsigned char byte) {
  // Converts the byte to UTF-8 and puts the code point together from the payload bits. Byte 0x80,
  // the euro sign, becomes E2 82 AC: 2 shifted by 12, 2 shifted by 6 and 0x2C add up to 0x20AC.
  if (byte < 0x80) return byte;
  const std::string utf8 = Cp1252ToUtf8(std::string(1, static_cast<char>(byte)));
  const auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[i])); };
  if (utf8.size() == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
  if (utf8.size() == 3) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  return byte;
}

// Every line, the last one included, ends in CR LF, whatever the platform.
std::string PageText(const std::vector<std::string>& page) {
  std::string text;
  for (const auto& line : page) text += line + "\r\n";
  return text;
}

}  // namespace

// The position of a caption is the value of WebsiteChoices::GameList: 0 lists no games, 3 the last
// 30. RecentSpanOf depends on this order.
std::vector<std::string> GameListCaptions() {
  return {"None", "Last 10", "Last 20", "Last 30", "Last 40", "Last 50", "All Games"};
}

// Position and week number are the same, so entry 5 reads "Start with week 5" and IndexPage can
// use the choice directly as a week.
std::vector<std::string> SkedListCaptions() {
  std::vector<std::string> captions{"None"};
  for (int week = 1; week < kSkedListEntries; ++week)
    captions.push_back("Start with week " + std::to_string(week));
  return captions;
}

// Gives the number just past the last record. Ten whole records make 10.9, cut to 10, plus 1 is
// 11; ten and a half make 11.4 and then 12. An empty file gives 1.
int ScoreTopOf(uint64_t length) {
  return static_cast<int>(static_cast<double>(length) / static_cast<double>(kScoreRecordLength) + 0.9) + 1;
}

// Each step of the list adds ten games, and as games are read from every second record, that is a
// span of 20. The last entry spans the whole file, and a negative choice counts as none.
int RecentSpanOf(int gameList, int scoreTop) {
  if (gameList >= kGameListEntries - 1) return scoreTop;
  return std::max(gameList, 0) * 20;
}

// Lists the locations that have a city name, sorted by that name. Whole entries are exchanged, so
// each location stays with its city. The comparison goes by bytes, which puts capitals before
// small letters.
std::vector<SiteTeam> SiteTeamOrderOf(const CityNameList& cities) {
  std::vector<SiteTeam> order;
  for (int location = 1; location <= kTeamLocations; ++location) {
    const std::string& city = cities[static_cast<size_t>(location)];
    if (!RTrim(city).empty()) order.push_back({location, city});
  }
  for (size_t i = 0; i < order.size(); ++i)
    for (size_t j = i; j < order.size(); ++j)
      if (order[i].City > order[j].City) std::swap(order[i], order[j]);
  return order;
}

// Fills SiteScores so that a record's number is its index; element 0 stays unused. A file whose
// length cannot be read counts as empty, which still leaves ScoreTop at 1.
void ReadSiteScores(const std::filesystem::path& leagueFolder, SiteData& site) {
  const RecordFile file(leagueFolder, kScoresFileName, kScoreRecordLength);
  uint64_t length = 0;
  try {
    length = file.Length();
  } catch (const std::exception&) {
    length = 0;
  }
  site.ScoreTop = ScoreTopOf(length);
  site.SiteScores.assign(static_cast<size_t>(site.ScoreTop) + 1, ScoreRecord{});
  // Steps down by two from ScoreTop, so the records in between stay blank. RecentGames has to walk
  // the same numbers.
  for (int r = site.ScoreTop; r > 0; r -= 2) {
    try {
      site.SiteScores[static_cast<size_t>(r)] = file.Read<ScoreRecord>(r);
    } catch (const std::exception&) {
      // One unreadable record is left blank and does not end the reading.
      site.SiteScores[static_cast<size_t>(r)] = ScoreRecord{};
    }
  }
}

// Returns record numbers, highest first. With 40 records ScoreTop is 41; a span of 20 covers 41,
// 39 and so on to 21, eleven numbers of which 41 lies past the file, leaving ten games. Records
// without a team are passed over, so fewer may come back.
std::vector<int> RecentGames(const SiteData& site) {
  std::vector<int> games;
  for (int r = site.ScoreTop; r >= site.ScoreTop - site.RecentSpan && r >= 1; r -= 2) {
    if (static_cast<size_t>(r) < site.SiteScores.size() &&
        site.SiteScores[static_cast<size_t>(r)].ScoreTeam != 0)
      games.push_back(r);
  }
  return games;
}

// `r` is used as an index unchecked, so it should be a number that RecentGames returned.
std::string SiteGameText(const SiteData& site, int r) {
  const ScoreRecord& game = site.SiteScores[static_cast<size_t>(r)];
  return CityOf(site.Cities, game.ScoreTeam) + " " + std::to_string(game.ScorePoints) + " " +
         CityOf(site.Cities, game.ScoreOpponent) + " " + std::to_string(game.ScoreOpponentPoints);
}

// Makes text fit for a page: markup characters and everything beyond ASCII become entities, so the
// output is plain ASCII and needs no stated encoding. For example byte 0xE9 becomes &#233;.
std::string HtmlText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const char32_t cp = CodePointOf(byte);
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '\t') {
      // Tabs are below 0x20 and must be let through before the test that blanks control
      // characters.
      out += c;
    } else if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) {
      // One blank for one character keeps the columns of the preformatted reports aligned.
      out += ' ';
    } else if (cp > 0x7F) {
      out += "&#" + std::to_string(static_cast<uint32_t>(cp)) + ";";
    } else {
      out += c;
    }
  }
  return out;
}

// Pads to the next print zone of 14 characters. A length already on a boundary gets a full 14
// blanks, so the result is never empty.
std::string ZoneBlanks(size_t p) {
  return std::string(kZoneWidth - p % kZoneWidth, ' ');
}

// BoxPage joins the first of these lines to the last line of its text, so </PRE> has to stay in
// front.
std::vector<std::string> ClosingLines() {
  return {"</PRE>",     "</FONT>", "<HR>",    "<ADDRESS>", kSiteNotice,
          "</ADDRESS>", "</BODY>", "</HEAD>", "</htmL>"};
}

// A nickname equal to the city is not repeated. The location must be a valid one, as it indexes
// SiteTeams directly.
std::string SiteTeamName(const SiteData& site, int location) {
  std::string name = CityOf(site.Cities, location);
  const std::string nickname = Trimmed(site.SiteTeams[static_cast<size_t>(location)].Nickname);
  if (nickname != name) name += " " + nickname;
  return name;
}

std::vector<std::string> IndexPage(const SiteData& site, const WebsiteChoices& choices,
                                   const std::vector<std::string>& standings) {
  auto page = TitledOpening(site.LeagueName);
  page.push_back("<IMG SRC=LEAGUE.BMP ALIGN=LEFT HEIGHT = 100>");
  page.push_back("<HR>");
  page.push_back("<FONT  COLOR=BLUE>");
  page.push_back("<H1>" + HtmlText(site.LeagueName) + "</H1>");
  for (std::string line :
       {"</FONT>", "<HR>", "<FONT   FACE=COURIER NEW>", "<BODY>", "<PRE>", "<BASEFONT FACE=COURIER NEW>"})
    page.push_back(line);
  AppendText(page, standings);

  const std::string seven(7, ' ');
  // Each link is split over two lines: one ends in "<A HREF=" and the next begins with the file
  // name. The break falls inside the tag, so it does not show in the preformatted text.
  for (std::string line : {"<HR>", "<A HREF="}) page.push_back(line);
  page.push_back("RECORDS.htm>League Record Book</A>" + seven + "<A HREF=");
  page.push_back("LEADERS.htm>League Leaders</A>" + seven + "<A HREF=");
  page.push_back("Offense.htm>Team Offense</A><HR>" + seven + "<A HREF=");
  for (std::string line : {"Defense.htm>Team Defense", "</A></P>", "<HR>"}) page.push_back(line);

  if (choices.GameList >= 1) {
    page.push_back("<FONT  COLOR=BLUE FACE=ARIAL>");
    page.push_back(ZoneHeading("Recent Games"));
    page.push_back("</FONT>");
    // BuildWebsite calls RecentGames with the same data to write the BOX files, so each link here
    // has its page once the build finishes.
    for (const int r : RecentGames(site)) {
      page.push_back("<A HREF=");
      page.push_back("BOX" + std::to_string(r) + ".htm>" + HtmlText(SiteGameText(site, r)) + "</A>");
    }
    page.push_back("<HR>");
  }

  if (choices.SkedList >= 1) {
    page.push_back("<FONT  COLOR=BLUE FACE=ARIAL>");
    page.push_back(ZoneHeading("Upcoming Games"));
    page.push_back("</FONT>");
    // Covers three weeks: choice 5 lists weeks 5, 6 and 7.
    for (int week = choices.SkedList; week <= choices.SkedList + 2; ++week) {
      bool listed = false;
      for (const ScheduledGame& game : site.Schedule) {
        if (game.SkedWeek != week || (game.SkedStatus != "U" && game.SkedStatus != "P")) continue;
        // The week's heading waits for its first matching game, so a week without one leaves no
        // trace on the page.
        if (!listed) {
          page.push_back(" ");
          page.push_back("Week " + std::to_string(week));
          listed = true;
        }
        page.push_back(
            HtmlText(CityOf(site.Cities, game.SkedVisitor) + " @ " + CityOf(site.Cities, game.SkedHome)));
      }
    }
    page.push_back("<HR>");
  }

  if (choices.TeamPages) {
    // Links appear in city order, while the file name carries the location number.
    for (const SiteTeam& team : site.SiteTeamOrder) {
      const auto l = static_cast<size_t>(team.Location);
      const std::string city = CityOf(site.Cities, team.Location);
      const std::string nickname = Trimmed(site.SiteTeams[l].Nickname);
      std::string text = city + " ";
      if (nickname != city) text += " " + nickname;
      text += "  " + Trimmed(site.SiteTeams[l].CoachName);
      page.push_back("<A HREF=");
      page.push_back("TeamPage" + std::to_string(team.Location) + ".htm>" + HtmlText(text));
      page.push_back("</A>");
    }
  }
  AppendClosing(page);
  return page;
}

std::vector<std::string> RecordsPage(const std::string& leagueName, const std::vector<std::string>& report) {
  auto page = TitledOpening(leagueName);
  for (std::string line : {"<IMG SRC=LEAGUE.BMP ALIGN=LEFT HEIGHT = 100>", "<FONT  COLOR=BLUE>"})
    page.push_back(line);
  page.push_back(ZoneHeading(leagueName + " Records"));
  for (std::string line :
       {"</FONT>", "<HR>", "<FONT   FACE=COURIER NEW>", "<BODY>", "<PRE>", "<BASEFONT FACE=COURIER NEW>"})
    page.push_back(line);
  AppendText(page, report);
  AppendClosing(page);
  return page;
}

std::vector<std::string> LeadersPage(const std::string& leagueName, const std::vector<std::string>& report) {
  // Each category's header line becomes a red heading under a rule.
  auto page = LeagueReportOpening(leagueName, " Leaders");
  for (const auto& line : report) {
    const std::string_view text = line;
    const size_t first = text.find_first_not_of(' ');
    // Leading blanks are skipped before the nine characters are compared. The npos test must come
    // first, since substr would throw on a line that is blank or empty.
    if (first != std::string_view::npos && text.substr(first, 9) == "League Le") {
      for (std::string heading : {"<HR>", "<FONT COLOR=RED FACE=ARIAL>"}) page.push_back(heading);
      page.push_back("<H2>  " + HtmlText(line) + "</H2>");
      for (std::string heading : {"</FONT>", ""}) page.push_back(heading);
    } else {
      page.push_back(HtmlText(line));
    }
  }
  AppendClosing(page);
  return page;
}

std::vector<std::string> RankingsPage(const std::string& leagueName, const std::vector<std::string>& report) {
  auto page = LeagueReportOpening(leagueName, " Team Rankings");
  AppendText(page, report);
  AppendClosing(page);
  return page;
}

std::vector<std::string> TeamPage(const std::string& teamName, const std::string& logo,
                                  const std::string& coach, const std::vector<std::string>& report) {
  std::vector<std::string> page{"<htmL>", "<HEAD>"};
  std::string title = "<TITLE>" + HtmlText(teamName) + "</TITLE>";
  // The logo only by a plain name, quoted: a name from league data never leaves the page's folder.
  if (IsPlainFileName(logo)) title += "<IMG SRC=\"" + AttributeText(logo) + "\" Align = RIGHT HEIGHT = 100>";
  page.push_back(title);
  page.push_back("<FONT  COLOR=BLUE>");
  page.push_back("<H1>" + HtmlText(teamName) + "    </H1></FONT>");
  page.push_back("<H1>" + HtmlText(FixedText(coach, 20)) + "</H1>");
  for (std::string line :
       {"<HR>", "<FONT   FACE=COURIER NEW>", "<BODY>", "<PRE>", "<BASEFONT FACE=COURIER NEW COLOR=NAVY>"})
    page.push_back(line);
  for (const auto& line : report) {
    const size_t first = line.find_first_not_of(' ');
    // A line whose first visible character is a dot serves as a separator: its text is dropped and
    // a rule with an empty line takes its place.
    if (first != std::string::npos && line[first] == '.') {
      page.push_back("<HR>");
      page.push_back("");
    } else {
      page.push_back(HtmlText(line));
    }
  }
  AppendClosing(page);
  return page;
}

// Turns the text of one box score into a page of at most kBoxPageLines report lines.
std::vector<std::string> BoxPage(const std::string& gameText, const std::vector<std::string>& boxLines) {
  std::vector<std::string> page{
      "<htmL>", "<HEAD>", "<H1>" + HtmlText(gameText) + "</H1>",   "<HR>", "<FONT   FACE=COURIER NEW>",
      "<BODY>", "<PRE>",  "<BASEFONT FACE=COURIER NEW COLOR=NAVY>"};
  bool continued = false;
  const size_t count = std::min(boxLines.size(), static_cast<size_t>(kBoxPageLines));
  for (size_t i = 0; i < count; ++i) {
    const std::string& line = boxLines[i];
    const std::string_view trimmed = Trim(line);
    // These markers are matched after trimming and shown as a rule, never as text.
    if (trimmed.starts_with("ENDBOX") || trimmed.starts_with("ENDFINEPRINT")) {
      page.push_back("<HR>");
    } else {
      page.push_back(HtmlText(line));
    }
    // A line beginning with "GAME" in any case is the last one shown. It is tested untrimmed, so
    // an indented one does not end the page; substr(0, 4) also works on shorter lines.
    if (UpperCase(line.substr(0, 4)) == "GAME") {
      continued = true;
      break;
    }
  }
  auto closing = ClosingLines();
  if (continued) {
    // The first closing line goes onto the end of that last line, then leaves the list so it is
    // not written twice. The page already holds its opening lines, so back() exists.
    page.back() += closing.front();
    closing.erase(closing.begin());
  }
  page.insert(page.end(), closing.begin(), closing.end());
  return page;
}

// Every failure comes back as a line of text instead of an exception, so a game linked from the
// index still gets its page.
std::vector<std::string> SiteBoxLines(const std::filesystem::path& leagueFolder, const ScoreRecord& game) {
  try {
    if (game.ScoreBoxFormat == 3) {
      const RecordFile file(leagueFolder, BoxFileName(game.ScoreGameNumber), 100);
      if (!file.Exists()) return {kBoxScoreNotAvailable};
      std::vector<std::string> lines;
      // Format 3 keeps one line of text per 100-byte record. Each is taken over whole, starting
      // behind the records that precede the text.
      for (int record = kFirstBoxRecord; record < kFirstBoxRecord + kBoxPageLines; ++record) {
        const std::vector<uint8_t> bytes = file.ReadSlot(record);
        lines.emplace_back(bytes.begin(), bytes.end());
      }
      return lines;
    }
    GameBoxText text = TeamReportBoxScore(leagueFolder, game);
    if (!text.Message.empty()) return {text.Message};
    return text.Lines;
  } catch (const std::exception&) {
    return {kBoxScoreNotAvailable};
  }
}

// Builds the whole site, the index first and the box scores last. On failure the result names the
// reason and Finished stays false; pages written before it remain in the folder and in Written.
WebsiteResult BuildWebsite(Session& session, const WebsiteChoices& choices,
                           const std::function<void(int, int)>& progress) {
  const auto& leagueFolder = session.setup.LeagueFolder;
  SiteData site;
  ReadSiteScores(leagueFolder, site);
  site.RecentSpan = RecentSpanOf(choices.GameList, site.ScoreTop);

  // City names are loaded before anything that uses them: the copy in `site`, the team order and
  // the schedule.
  LoadCityNames(leagueFolder, session.league);
  const LeagueTeams teams = ReadLeagueTeams(leagueFolder, session.league);
  site.Cities = session.league.CityNames;
  site.LeagueName = Trimmed(session.league.LeagueRules.LeagueName);
  for (int location = 1; location <= kTeamLocations; ++location) {
    const auto l = static_cast<size_t>(location);
    // Locations without a city keep empty entries, matching SiteTeamOrderOf, which leaves them
    // out.
    if (Trim(site.Cities[l]).empty()) continue;
    site.SiteTeams[l] = teams.Teams[l];
    site.Logos[l] = Trimmed(teams.Misc[l].LogoPicture);
  }
  site.SiteTeamOrder = SiteTeamOrderOf(site.Cities);
  LoadSchedule(leagueFolder, session.league.CityNames, session.league);
  const auto scheduled =
      static_cast<size_t>(std::clamp<int32_t>(session.league.ScheduleCount, 0, kMaxScheduledGames));
  site.Schedule.assign(session.league.Schedule.begin() + 1, session.league.Schedule.begin() + 1 + scheduled);
  const std::vector<int> recent = choices.GameList >= 1 ? RecentGames(site) : std::vector<int>{};

  // The 2 stands for the index and the record book. With leaders, both rankings, 28 teams and 10
  // games the total is 2 + 1 + 2 + 28 + 10 = 43.
  int total = 2 + (choices.Leaders ? 1 : 0) + (choices.TeamCompare ? 2 : 0) +
              (choices.TeamPages ? static_cast<int>(site.SiteTeamOrder.size()) : 0) +
              static_cast<int>(recent.size());
  WebsiteResult result;
  std::filesystem::path folder;
  try {
    folder = SiteFolderOf(leagueFolder);
  } catch (const std::exception& e) {
    result.Failure = kWebsiteNotWritten + std::string(e.what());
    return result;
  }
  // Writes one page whole; false (with the failure kept) when it cannot be written.
  auto write = [&](const std::string& name, const std::vector<std::string>& page) {
    // Reports the pages finished so far, so the count runs from 0 to total - 1 here and reaches
    // the total only at the end of the build.
    if (progress) progress(static_cast<int>(result.Written.size()), total);
    const auto path = FileInFolder(folder, PlainFileNameFrom(name));
    try {
      // Thrown inside the try so that a refused name is reported the same way as a failed write.
      if (!path) throw std::runtime_error(name + ": not a plain file name");
      ReplaceFile(*path, PageText(page));
    } catch (const std::exception& e) {
      result.Failure = kWebsiteNotWritten + std::string(e.what());
      return false;
    }
    result.Written.push_back(name);
    return true;
  };

  const Report standings = BuildStandings(session.league.LeagueRules, session.league.DivisionNames, teams);
  if (!write("Index.htm", IndexPage(site, choices, standings.lines))) return result;

  // A league without a record book reads blank records; the site makes no file outside its folder.
  if (RecordFile(leagueFolder, kRecordsFile, kRecordsSlotLength).Exists())
    LoadRecords(session.setup, session.league);
  else
    std::fill(session.league.LeagueRecords.begin(), session.league.LeagueRecords.end(), LeagueRecordEntry{});
  if (!write("RECORDS.htm", RecordsPage(site.LeagueName, BuildRecords(session.league.LeagueRecords).lines)))
    return result;

  if (choices.Leaders) {
    // Every team at first; the leaders' stored team choice then narrows it, as their window does.
    session.reportScope.Divisions.fill(1);
    session.reportScope.TeamSelected.fill(1);
    const Report leaders = LeadersReportForWebsite(session);
    if (!write("LEADERS.htm", LeadersPage(site.LeagueName, leaders.lines))) return result;
  }
  if (choices.TeamCompare) {
    // The scope is filled again because the leaders report may have narrowed it; RankingsReport
    // would then compare only those teams.
    session.reportScope.Divisions.fill(1);
    session.reportScope.TeamSelected.fill(1);
    if (!write("Offense.htm", RankingsPage(site.LeagueName, RankingsReport(session, true)))) return result;
    if (!write("Defense.htm", RankingsPage(site.LeagueName, RankingsReport(session, false)))) return result;
  }
  if (choices.TeamPages) {
    for (const SiteTeam& team : site.SiteTeamOrder) {
      const auto l = static_cast<size_t>(team.Location);
      // Each call replaces the team in slot 1, so after the build the slot holds the last team of
      // the list.
      const auto lines = TeamReportLines(session, team.Location);
      const auto page =
          TeamPage(SiteTeamName(site, team.Location), site.Logos[l], site.SiteTeams[l].CoachName, lines);
      if (!write("TeamPage" + std::to_string(team.Location) + ".htm", page)) return result;
    }
  }
  for (const int r : recent) {
    // The page name, the game text and the box score all come from the same record number `r`.
    const auto lines = SiteBoxLines(leagueFolder, site.SiteScores[static_cast<size_t>(r)]);
    if (!write("BOX" + std::to_string(r) + ".htm", BoxPage(SiteGameText(site, r), lines))) return result;
  }
  if (progress) progress(total, total);
  // Reached only when every page was written, as each failed write returns earlier.
  result.Finished = true;
  return result;
}

}  // namespace huddle
