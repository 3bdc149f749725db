/*
 * Checks a league's web site at three levels: small value functions, page builders fed from a site
 * held in memory, and whole builds on a copy of the demo league read back from disk. Page builders
 * return a vector of lines. The tests compare these by index and slice, and often join them and
 * pass them through libxml2's HTML parser too, so that both the markup and the text a reader sees
 * are covered. The in-memory tests share a fixture whose setup must fill the scores and cities
 * before it derives the score table and team order from them. The build tests put their score,
 * team and box records into the league folder first and only then call BuildWebsite.
 */
#include "teamreports/website.h"

#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <sstream>

#include "boxscore/box_text_file.h"
#include "common/fixed_text.h"
#include "common/record_file.h"
#include "model/team_misc.h"
#include "support/demo_league_copy.h"
#include "support/folder_contents.h"
#include "teamreports/team_reports.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Accepts CRLF and bare LF alike, since getline stops at LF and a CR left at the end is dropped. A
// final line end adds no empty element: "a\r\nb\r\n" gives two lines, so back() is the last
// written line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Converts no line ends, so a test can look for "\r\n" in the result.
std::string ReadText(const fs::path& file) {
  const auto bytes = test::FileBytes(file);
  return std::string(bytes.begin(), bytes.end());
}

// Only the end is clamped: a count reaching past the page gives a shorter slice, which then fails
// the comparison instead of reading beyond it. `from` itself must not exceed lines.size(), or the
// two iterators would be the wrong way round.
std::vector<std::string> Slice(const std::vector<std::string>& lines, size_t from, size_t count) {
  return {lines.begin() + static_cast<std::ptrdiff_t>(from),
          lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), from + count))};
}

// Ends the last line with CRLF as well, the form in which the build tests find a page on disk.
std::string Joined(const std::vector<std::string>& page) {
  std::string text;
  for (const auto& line : page) text += line + "\r\n";
  return text;
}

// Gives lines.size() when the line is absent. Tests therefore assert that the result is below
// size() before indexing with it, or compare it with size() to prove absence.
size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

// ---- A page as a real HTML parser reads it.

struct ParsedPage {
  std::string Text;  // every text node in document order, CRs removed
  std::vector<std::string> Links;
  // The parser gives HTML names in small letters, so a page that writes "<A HREF=" is found here
  // as "a".
  std::set<std::string> Elements;
  // Names from all elements in one list, repeats kept and without their element. That is enough to
  // ask whether a certain kind of attribute occurs on the page at all.
  std::vector<std::string> Attributes;
  std::vector<std::string> Images;  // IMG SRC values
};

// Goes along the siblings in the loop and down by recursion, which yields the text in document
// order. A null node ends it at once, so an element without children and a document without a root
// need no test of their own.
void Walk(xmlNode* node, ParsedPage& page) {
  for (; node != nullptr; node = node->next) {
    if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
      // CRs are dropped so that a line ends in LF alone. LineEndsTrimmed strips only blanks, and a
      // CR after the padding would keep it from seeing them.
      for (const char* c = reinterpret_cast<const char*>(node->content); c != nullptr && *c != 0; ++c)
        if (*c != '\r') page.Text += *c;
    } else if (node->type == XML_ELEMENT_NODE) {
      const std::string name = reinterpret_cast<const char*>(node->name);
      page.Elements.insert(name);
      for (xmlAttr* a = node->properties; a != nullptr; a = a->next) {
        const std::string attribute = reinterpret_cast<const char*>(a->name);
        page.Attributes.push_back(attribute);
        // The last argument asks for entities to be replaced by their characters, so an escaped
        // quote comes back as a quote. The string is allocated by the library and must be released
        // with xmlFree; an attribute without a value gives null, hence the test on the next line.
        xmlChar* value = xmlNodeListGetString(node->doc, a->children, 1);
        const std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
        xmlFree(value);
        if (name == "a" && attribute == "href") page.Links.push_back(text);
        if (name == "img" && attribute == "src") page.Images.push_back(text);
      }
      Walk(node->children, page);
    }
  }
}

// The document belongs to this function and is freed before the return; ParsedPage holds copies
// only, so nothing in it points into the freed tree.
ParsedPage Parse(const std::string& bytes) {
  ParsedPage page;
  // NONET keeps the parser off the network, and the error and warning flags silence its messages
  // about the pages' loose markup, such as text elements placed inside HEAD.
  htmlDocPtr doc = htmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "page.htm", "US-ASCII",
                                  HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
  if (doc == nullptr) {
    // ADD_FAILURE and not ASSERT_NE, because the ASSERT macros return without a value and so
    // cannot be used in a function that returns a page. The caller goes on with an empty one.
    ADD_FAILURE() << "not parsed";
    return page;
  }
  Walk(xmlDocGetRootElement(doc), page);
  xmlFreeDoc(doc);
  return page;
}

// Takes off whole blank lines at the end too, because LF is among the characters. CR is not, as
// Walk has already removed it.
std::string RTrimmed(const std::string& text) {
  const size_t end = text.find_last_not_of(" \n\t");
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// The text with the blanks at the end of each line left out (box lines are padded to 100).
std::string LineEndsTrimmed(const std::string& text) {
  std::string out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // A line of blanks only has no such position and becomes an empty line; it still counts as a
    // line, so the line structure of the text is kept. The LF is added even if the last line had
    // none, and callers trim the end afterwards.
    const size_t end = line.find_last_not_of(' ');
    out += (end == std::string::npos ? std::string() : line.substr(0, end + 1)) + "\n";
  }
  return out;
}

// The text a reader sees of report lines: the characters of the code page, control bytes blank.
std::string Shown(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    std::string clean = line;
    for (char& c : clean) {
      const auto b = static_cast<unsigned char>(c);
      // Besides the control codes below 0x20 and 0x7F, these are the five bytes to which
      // Windows-1252 assigns no character. They must be blanked before the conversion, because the
      // page shows a blank in their place. The tab is kept.
      if ((b < 0x20 && c != '\t') || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 ||
          b == 0x9D)
        c = ' ';
    }
    // The parser hands out its text in UTF-8, so the report lines have to be brought to the same
    // encoding before the two can be compared.
    text += Cp1252ToUtf8(clean) + "\n";
  }
  return text;
}

// Checks a page as a parser reads it: plain ASCII, the notice last, and `expected` (the report's lines
// after the page kind's conversions) as its text right before the closing block, or anywhere when
// `atEnd` is false.
void CheckPageText(const std::string& bytes, const std::vector<std::string>& expected, bool atEnd = true) {
  // Characters outside ASCII must have become numeric references, so not one byte of 128 or more
  // may remain. The cast is needed because a plain char may be signed and such a byte would then
  // compare as negative.
  EXPECT_TRUE(
      std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 128; }));
  const ParsedPage page = Parse(bytes);
  // Searches from the end, since only the last occurrence can be the closing notice. The check
  // after it fails if anything but white space follows.
  const size_t notice = page.Text.rfind(kSiteNotice);
  ASSERT_NE(notice, std::string::npos);
  EXPECT_EQ(RTrimmed(page.Text.substr(notice)), kSiteNotice);
  // Both sides go through the same trimming, so padding at line ends and blank lines at the very
  // end make no difference. Blanks at the start of a line and blank lines in between still count.
  const std::string before = RTrimmed(LineEndsTrimmed(page.Text.substr(0, notice)));
  const std::string want = RTrimmed(LineEndsTrimmed(Shown(expected)));
  if (atEnd) {
    // Guards the subtraction below: the sizes are unsigned, and a page shorter than the expected
    // text would wrap round to a huge offset. A failed ASSERT leaves only this helper; the calling
    // test continues.
    ASSERT_GE(before.size(), want.size());
    EXPECT_EQ(before.substr(before.size() - want.size()), want);
  } else {
    EXPECT_NE(before.find(want), std::string::npos) << want;
  }
}

// ---- Small values.

TEST(WebsiteValues, ScoreTopCountsAShortLastRecord) {
  // The expected figures are the length divided by 40, rounded up, plus one. 38 bytes count as a
  // whole record and give 2, exactly as 40 do; 318 and 320 bytes both hold eight records and give
  // 9.
  struct Case {
    uint64_t length;
    int top;
  };
  for (const Case c :
       {Case{0, 1}, Case{38, 2}, Case{40, 2}, Case{78, 3}, Case{318, 9}, Case{320, 9}, Case{2398, 61}})
    EXPECT_EQ(ScoreTopOf(c.length), c.top) << c.length;
}

// The span is counted in score records, two to a game: choice 1 gives 20 records for ten games and
// choice 5 gives 100. The span may exceed the top, as 100 does 61; choice 6 takes the top itself.
TEST(WebsiteValues, RecentSpanAndZoneBlanks) {
  EXPECT_EQ(RecentSpanOf(0, 61), 0);
  EXPECT_EQ(RecentSpanOf(1, 61), 20);
  EXPECT_EQ(RecentSpanOf(5, 61), 100);
  EXPECT_EQ(RecentSpanOf(6, 61), 61);
  // Blanks up to the next column that is a multiple of 14: 16 + 12 = 28, 18 + 10 = 28, 13 + 1 =
  // 14. A width already on such a column gets a full 14, so 28 leads to 42. The padded page
  // headings below follow from this; "<H1>Recent Games" is 16 wide and gets 12.
  EXPECT_EQ(ZoneBlanks(16).size(), 12u);
  EXPECT_EQ(ZoneBlanks(18).size(), 10u);
  EXPECT_EQ(ZoneBlanks(28).size(), 14u);
  EXPECT_EQ(ZoneBlanks(13).size(), 1u);
}

// The place of a caption is the value of the choice. Entry 6 of the games list goes with the
// choice for which RecentSpanOf returns the whole file, and entry n of the schedule list starts
// with week n, so inserting a caption would shift the meaning of those after it.
TEST(WebsiteValues, ListsHoldTheirEntries) {
  EXPECT_EQ(GameListCaptions().size(), 7u);
  EXPECT_EQ(GameListCaptions()[6], "All Games");
  const auto sked = SkedListCaptions();
  ASSERT_EQ(sked.size(), 21u);
  EXPECT_EQ(sked[1], "Start with week 1");
  EXPECT_EQ(sked[20], "Start with week 20");
}

TEST(WebsiteValues, PageTextIsEscapedPlainAscii) {
  struct Case {
    std::string in, out;
  };
  // The pairs cover each way a byte can go: markup characters become entities, 0xE9 and 0x80
  // become the references of their Windows-1252 characters (233 and 8364), and control or
  // unassigned bytes become blanks. Tab and double quote pass unchanged. The case with a NUL gives
  // its length, 4, because a string built from the bare literal would end at the NUL.
  const Case cases[] = {
      {"a & b < c > d", "a &amp; b &lt; c &gt; d"},
      {"Caf\xE9", "Caf&#233;"},
      {"\x80 5", "&#8364; 5"},
      {std::string("a\0b\x01", 4), "a b "},
      {"tab\there", "tab\there"},
      {"\x81\x7F", "  "},
      {"\"quoted\"", "\"quoted\""},
  };
  for (const Case& c : cases) EXPECT_EQ(HtmlText(c.in), c.out) << c.in;
}

// Traced with a sort that compares each place with all later ones: in the first pass Boston of
// location 7 takes the first place from Zeta, then Aaron takes it from Boston, which drops to the
// last place, behind location 9. Equal names are not exchanged, so 9 stays ahead of 7. The city of
// blanks at location 11 is left out.
TEST(WebsiteValues, TeamOrderIsAnExchangeSortByCharacterCodes) {
  // Capitals before small letters; the exchanges leave one city's two locations turned round.
  CityNameList cities;
  cities[3] = "Zeta";
  cities[5] = "alpha";
  cities[7] = "Boston";
  cities[9] = "Boston";
  cities[11] = "   ";
  cities[12] = "Aaron";
  std::vector<std::pair<int, std::string>> got;
  for (const auto& t : SiteTeamOrderOf(cities)) got.emplace_back(t.Location, t.City);
  const std::vector<std::pair<int, std::string>> want = {
      {12, "Aaron"}, {9, "Boston"}, {7, "Boston"}, {3, "Zeta"}, {5, "alpha"}};
  EXPECT_EQ(got, want);
}

// ---- Pages of a small league in memory.

class WebsitePages : public ::testing::Test {
 protected:
  // The teams are chosen for their special cases: Toronto's nickname equals its city, and Green
  // Bay occurs twice, at locations 2 and 4, so a page that confuses location and city name shows
  // up.
  void SetUp() override {
    site.LeagueName = "Fixture League";
    AddTeam(1, "Chicago", "Bears", "Lovie Smith");
    AddTeam(2, "Green Bay", "Packers", "Mike McCarthy");
    AddTeam(3, "Toronto", "Toronto", "Jim Barker");
    AddTeam(4, "Green Bay", "Blues", "Ann Other");
    // Four games, the visitor's record first; the file's last record is written short.
    for (const auto& [visitor, vs, home, hs] : {std::tuple{1, 24, 2, 17}, std::tuple{3, 7, 1, 10},
                                                std::tuple{2, 30, 3, 3}, std::tuple{4, 13, 1, 14}}) {
      // One game gives two mirrored records: each team's points are the other's opponent points.
      // The visitor's is pushed first, so with records counted from 1 the visitors stand at odd
      // numbers, and game n begins at record 2n - 1.
      ScoreRecord v, h;
      v.ScoreTeam = h.ScoreOpponent = static_cast<uint8_t>(visitor);
      v.ScoreOpponent = h.ScoreTeam = static_cast<uint8_t>(home);
      v.ScorePoints = h.ScoreOpponentPoints = static_cast<uint8_t>(vs);
      v.ScoreOpponentPoints = h.ScorePoints = static_cast<uint8_t>(hs);
      scores.push_back(v);
      scores.push_back(h);
    }
    // Must come after the loop, because the file length is worked out from scores.size(); with no
    // scores the unsigned subtraction of 2 would wrap round.
    Games(1);
    site.SiteTeamOrder = SiteTeamOrderOf(site.Cities);
    auto game = [&](const char* status, int week, int visitor, int home) {
      ScheduledGame g;
      g.SkedStatus = status, g.SkedWeek = static_cast<uint8_t>(week);
      g.SkedVisitor = static_cast<uint8_t>(visitor), g.SkedHome = static_cast<uint8_t>(home);
      site.Schedule.push_back(g);
    };
    // Holds two games in a week with a status that is not listed, a week whose only game is not
    // listed, a gap at week 4, and a week 1 game added last. Listing by week therefore has to
    // differ from the order of the vector.
    game("P", 1, 1, 2), game("U", 2, 3, 1), game("N", 2, 2, 4), game("P", 2, 4, 3), game("E", 3, 1, 4);
    game("U", 5, 2, 1), game("U", 1, 4, 1);
  }
  void AddTeam(int location, const char* city, const char* nickname, const char* coach) {
    site.Cities[static_cast<size_t>(location)] = city;
    auto& team = site.SiteTeams[static_cast<size_t>(location)];
    team.City = FixedText(city, 15), team.Nickname = FixedText(nickname, 15),
    team.CoachName = FixedText(coach, 20);
  }
  // The SCORES records as a build reads them, with the games choice at `gameList`.
  void Games(int gameList) {
    // Two bytes less than whole records: the eight records of the setup give 8 * 40 - 2 = 318, and
    // ScoreTopOf makes that 9.
    const uint64_t length = scores.size() * kScoreRecordLength - 2;
    site.ScoreTop = ScoreTopOf(length);
    // One more than the top, so that a record number serves directly as the index and place 0
    // stays unused.
    site.SiteScores.assign(static_cast<size_t>(site.ScoreTop) + 1, ScoreRecord{});
    // Fills the odd numbers only, which are the visitors' records; the home records stay blank.
    // With an even number of records the top is odd, so steps of two stay on odd numbers: 9, 7, 5,
    // 3, 1. Number 9 lies beyond the eight records and is skipped.
    for (int r = site.ScoreTop; r > 0; r -= 2)
      if (static_cast<size_t>(r) <= scores.size())
        site.SiteScores[static_cast<size_t>(r)] = scores[static_cast<size_t>(r) - 1];
    site.RecentSpan = RecentSpanOf(gameList, site.ScoreTop);
  }
  // The two lines stand in for a standings report. Tests look for them right after the opening
  // lines or, in the golden page, ahead of the other sections.
  std::vector<std::string> Index(const WebsiteChoices& choices) {
    return IndexPage(site, choices, {"STANDINGS", "Chicago   1  0"});
  }
  SiteData site;
  std::vector<ScoreRecord> scores;
};

// Compares the whole page in three parts, opening, links and closing, and the sum of their sizes
// shows that nothing stands between them. The setup has left a span of recent games in the site,
// yet the default choices bring no games section.
TEST_F(WebsitePages, IndexOpensAndClosesWithTheFrameLines) {
  const auto page = Index({});
  const std::vector<std::string> opening = {"<htmL>",
                                            "<HEAD>",
                                            "<TITLE>Fixture League</TITLE>",
                                            "<IMG SRC=LEAGUE.BMP ALIGN=LEFT HEIGHT = 100>",
                                            "<HR>",
                                            "<FONT  COLOR=BLUE>",
                                            "<H1>Fixture League</H1>",
                                            "</FONT>",
                                            "<HR>",
                                            "<FONT   FACE=COURIER NEW>",
                                            "<BODY>",
                                            "<PRE>",
                                            "<BASEFONT FACE=COURIER NEW>",
                                            "STANDINGS",
                                            "Chicago   1  0"};
  EXPECT_EQ(Slice(page, 0, opening.size()), opening);
  const std::vector<std::string> links = {"<HR>",
                                          "<A HREF=",
                                          "RECORDS.htm>League Record Book</A>       <A HREF=",
                                          "LEADERS.htm>League Leaders</A>       <A HREF=",
                                          "Offense.htm>Team Offense</A><HR>       <A HREF=",
                                          "Defense.htm>Team Defense",
                                          "</A></P>",
                                          "<HR>"};
  EXPECT_EQ(Slice(page, opening.size(), links.size()), links);
  const std::vector<std::string> closing = {"</PRE>",    "</FONT>",          "<HR>",
                                            "<ADDRESS>", "Made with Huddle", "</ADDRESS>",
                                            "</BODY>",   "</HEAD>",          "</htmL>"};
  EXPECT_EQ(ClosingLines(), closing);
  EXPECT_EQ(page.size(), opening.size() + links.size() + closing.size());
  EXPECT_EQ(Slice(page, page.size() - closing.size(), closing.size()), closing);
}

// Both choices must give the same four games: a span of 20 records reaches back past the first one
// and has to stop there, and choice 6 takes the full top of 9.
TEST_F(WebsitePages, RecentGamesNewestFirstDownToTheFirstGame) {
  const std::string heading = "<H1>Recent Games" + std::string(12, ' ') + "</H1>";
  struct Case {
    int gameList;
    size_t games;
  };
  for (const Case c : {Case{1, 4}, Case{6, 4}}) {
    // The games choice has to be set in two places: here it fixes the span in the site data, and
    // in `choices` it asks the page for the section.
    Games(c.gameList);
    WebsiteChoices choices;
    choices.GameList = c.gameList;
    const auto page = Index(choices);
    const size_t at = IndexOf(page, heading);
    ASSERT_LT(at, page.size());
    EXPECT_EQ(page[at - 1], "<FONT  COLOR=BLUE FACE=ARIAL>");
    EXPECT_EQ(page[at + 1], "</FONT>");
    // Links carry the number of the visitor's record and not of the game, so four games lead to
    // BOX7, BOX5, BOX3 and BOX1. The address and the rest of the tag stand on separate lines,
    // which is why each link takes two entries.
    const std::vector<std::string> want = {"<A HREF=", "BOX7.htm>Green Bay 13 Chicago 14</A>",
                                           "<A HREF=", "BOX5.htm>Green Bay 30 Toronto 3</A>",
                                           "<A HREF=", "BOX3.htm>Toronto 7 Chicago 10</A>",
                                           "<A HREF=", "BOX1.htm>Chicago 24 Green Bay 17</A>",
                                           "<HR>"};
    EXPECT_EQ(Slice(page, at + 2, want.size()), want) << c.gameList;
    EXPECT_EQ(RecentGames(site).size(), c.games);
  }
  // "Last 10" of a long season stops after ten games.
  scores.resize(60, scores[0]);
  // Sixty records give a top of 61. Number 61 is empty, so the list begins at 59, and a span of 20
  // records ends it at 41, after ten games.
  Games(1);
  EXPECT_EQ(RecentGames(site), (std::vector<int>{59, 57, 55, 53, 51, 49, 47, 45, 43, 41}));
  Games(0);
  // IndexOf equal to the page size means that the heading is missing altogether.
  EXPECT_EQ(IndexOf(Index({}), heading), Index({}).size());
}

// Games with status P or U are listed, without points; those with N or E are not. Week 3 has only
// an E game and so gets no heading. Chicago's home game of week 1, added last to the schedule,
// still appears under week 1, after the game entered before it.
TEST_F(WebsitePages, UpcomingWeeksListUnplayedAndPlayedGamesWithoutScores) {
  WebsiteChoices choices;
  choices.SkedList = 1;
  const auto page = Index(choices);
  const size_t at = IndexOf(page, "<H1>Upcoming Games" + std::string(10, ' ') + "</H1>");
  ASSERT_LT(at, page.size());
  // Week 5 has a listable game but is too far from a start at week 1 to appear. The start at week
  // 4 further down does reach it, passing over week 4, which has no games.
  const std::vector<std::string> want = {"</FONT>",
                                         " ",
                                         "Week 1",
                                         "Chicago @ Green Bay",
                                         "Green Bay @ Chicago",
                                         " ",
                                         "Week 2",
                                         "Toronto @ Chicago",
                                         "Green Bay @ Toronto",
                                         "<HR>"};
  EXPECT_EQ(Slice(page, at + 1, want.size()), want);
  // A start near the end lists only the weeks with games.
  choices.SkedList = 4;
  const auto late = Index(choices);
  const size_t h = IndexOf(late, "<H1>Upcoming Games" + std::string(10, ' ') + "</H1>");
  EXPECT_EQ(Slice(late, h + 1, 5),
            (std::vector<std::string>{"</FONT>", " ", "Week 5", "Green Bay @ Chicago", "<HR>"}));
}

// The links follow the sorted team order, 1, 2, 4, 3, while their addresses keep the location
// numbers. Toronto's nickname equals its city and is left out, so only the blanks around it
// remain.
TEST_F(WebsitePages, TeamLinksReadCityNicknameAndCoach) {
  WebsiteChoices choices;
  choices.TeamPages = true;
  const auto page = Index(choices);
  const size_t first = IndexOf(page, "TeamPage1.htm>Chicago  Bears  Lovie Smith");
  ASSERT_LT(first, page.size());
  // Three lines to a link, the first of them the bare "<A HREF=". The search above finds the
  // second line, so the slice has to begin one line earlier.
  const std::vector<std::string> want = {"<A HREF=",
                                         "TeamPage1.htm>Chicago  Bears  Lovie Smith",
                                         "</A>",
                                         "<A HREF=",
                                         "TeamPage2.htm>Green Bay  Packers  Mike McCarthy",
                                         "</A>",
                                         "<A HREF=",
                                         "TeamPage4.htm>Green Bay  Blues  Ann Other",
                                         "</A>",
                                         "<A HREF=",
                                         "TeamPage3.htm>Toronto   Jim Barker",
                                         "</A>"};
  EXPECT_EQ(Slice(page, first - 1, want.size()), want);
  EXPECT_EQ(page[first - 1 + want.size()], "</PRE>");
}

// A header is known by the start of the line once its leading blanks are passed over. The
// shortened "League Le" is enough to count as one; "xLeague Leaders:" is not, because the text
// does not begin the line.
TEST_F(WebsitePages, LeadersHeadersBecomeRedHeadings) {
  const std::vector<std::string> report = {"", "   League Leaders: Fixture League RUSHING",
                                           "  1 A. Back  CHI  812", "League Le", "xLeague Leaders:"};
  const auto page = LeadersPage("Fixture League", report);
  const std::vector<std::string> opening = {"<htmL>",
                                            "<HEAD>",
                                            "<TITLE>Fixture League</TITLE>",
                                            "<IMG SRC=LEAGUE.BMP ALIGN=RIGHT>",
                                            "<FONT  COLOR=BLUE>",
                                            "<H1>Fixture League Leaders" + std::string(2, ' ') + "</H1>",
                                            "</FONT>",
                                            "<FONT   FACE=COURIER NEW>",
                                            "<BODY>",
                                            "<PRE>",
                                            "<BASEFONT FACE=COURIER NEW>"};
  EXPECT_EQ(Slice(page, 0, opening.size()), opening);
  // Each header turns into five lines, from the rule to an empty line, and two blanks are put
  // before its text: the three blanks of the report become five.
  const std::vector<std::string> body = {"",
                                         "<HR>",
                                         "<FONT COLOR=RED FACE=ARIAL>",
                                         "<H2>     League Leaders: Fixture League RUSHING</H2>",
                                         "</FONT>",
                                         "",
                                         "  1 A. Back  CHI  812",
                                         "<HR>",
                                         "<FONT COLOR=RED FACE=ARIAL>",
                                         "<H2>  League Le</H2>",
                                         "</FONT>",
                                         "",
                                         "xLeague Leaders:",
                                         "</PRE>"};
  EXPECT_EQ(Slice(page, opening.size(), body.size()), body);
  // In the parsed text a line of pure markup leaves only its line end. The rule and the opening
  // font tag therefore read as two empty lines before a heading, and the closing font tag and the
  // empty line as two after it.
  CheckPageText(Joined(page), {"", "", "", "     League Leaders: Fixture League RUSHING", "", "",
                               "  1 A. Back  CHI  812", "", "", "  League Le", "", "", "xLeague Leaders:"});
}

// Pins the complete index page byte for byte, including the joints between sections that the other
// tests look at one by one. It needs HUDDLE_TEST_DATA to be set and fails without it.
TEST_F(WebsitePages, IndexWithEveryChoiceMatchesItsGoldenFile) {
  WebsiteChoices choices;
  choices.GameList = 6, choices.SkedList = 1, choices.TeamPages = true;
  const std::string text = Joined(Index(choices));
  const char* data = std::getenv("HUDDLE_TEST_DATA");
  ASSERT_NE(data, nullptr);
  const auto file = fs::path(data) / "teamreports" / "website_index.htm";
  // HUDDLE_WRITE_GOLDEN=1 rewrites the file from the current page (to be read before committing).
  if (std::getenv("HUDDLE_WRITE_GOLDEN") != nullptr) std::ofstream(file, std::ios::binary) << text;
  ASSERT_TRUE(fs::exists(file)) << "golden file missing: " << file;
  // After a rewrite this compares the page with what was just written, so such a run proves
  // nothing about a change. The stream above is a temporary, closed at the end of its statement,
  // so the file is complete when it is read here.
  EXPECT_EQ(text, ReadText(file));
  // Other sections follow the standings on this page, so their text is looked for anywhere and not
  // right before the closing block.
  CheckPageText(text, {"STANDINGS", "Chicago   1  0"}, false);
}

// Lines are escaped but otherwise copied, the ".KIND" line too; only the team page gives such
// lines a special meaning. The parser check then turns the entities back, which is why it can be
// given the raw report.
TEST_F(WebsitePages, RecordsAndRankingPagesCopyEveryLine) {
  const std::vector<std::string> report = {"LEAGUE RECORDS", ".KIND",
                                           "  Most points  56  Chicago & Co <1975>"};
  const auto records = RecordsPage("Fixture League", report);
  const std::vector<std::string> opening = {"<htmL>",
                                            "<HEAD>",
                                            "<TITLE>Fixture League</TITLE>",
                                            "<IMG SRC=LEAGUE.BMP ALIGN=LEFT HEIGHT = 100>",
                                            "<FONT  COLOR=BLUE>",
                                            "<H1>Fixture League Records" + std::string(2, ' ') + "</H1>",
                                            "</FONT>",
                                            "<HR>",
                                            "<FONT   FACE=COURIER NEW>",
                                            "<BODY>",
                                            "<PRE>",
                                            "<BASEFONT FACE=COURIER NEW>",
                                            "LEAGUE RECORDS",
                                            ".KIND",
                                            "  Most points  56  Chicago &amp; Co &lt;1975&gt;",
                                            "</PRE>"};
  EXPECT_EQ(Slice(records, 0, opening.size()), opening);
  CheckPageText(Joined(records), report);
  // Both ranking pages carry the offence page's title and heading.
  const auto rankings = RankingsPage("Fixture League", report);
  EXPECT_EQ(rankings[2], "<TITLE>Fixture League</TITLE>");
  EXPECT_EQ(rankings[3], "<IMG SRC=LEAGUE.BMP ALIGN=RIGHT>");
  EXPECT_EQ(rankings[5], "<H1>Fixture League Team Rankings" + std::string(10, ' ') + "</H1>");
  EXPECT_EQ(rankings[10], "<BASEFONT FACE=COURIER NEW>");
  CheckPageText(Joined(rankings), report);
}

// A line whose first character after the blanks is a dot becomes a rule and an empty line,
// whatever follows the dot: both "   .ROSTER" and a lone "." do so.
TEST_F(WebsitePages, TeamPageTurnsKindLinesIntoRules) {
  const std::vector<std::string> report = {"2007 Chicago Bears", "   .ROSTER", "QB  Al Passer", "."};
  const auto page = TeamPage(SiteTeamName(site, 1), "bears.gif", site.SiteTeams[1].CoachName, report);
  const std::vector<std::string> want = {
      "<htmL>",
      "<HEAD>",
      "<TITLE>Chicago Bears</TITLE><IMG SRC=\"bears.gif\" Align = RIGHT HEIGHT = 100>",
      "<FONT  COLOR=BLUE>",
      "<H1>Chicago Bears    </H1></FONT>",
      "<H1>Lovie Smith         </H1>",
      "<HR>",
      "<FONT   FACE=COURIER NEW>",
      "<BODY>",
      "<PRE>",
      "<BASEFONT FACE=COURIER NEW COLOR=NAVY>",
      "2007 Chicago Bears",
      "<HR>",
      "",
      "QB  Al Passer",
      "<HR>",
      "",
      "</PRE>"};
  EXPECT_EQ(Slice(page, 0, want.size()), want);
  // Only one pair of empty lines is expected, from the ".ROSTER" line. The pair from the final "."
  // stands at the end of the text, where the check trims it away.
  CheckPageText(Joined(page), {"2007 Chicago Bears", "", "", "QB  Al Passer"});
  // A nickname equal to the city is not repeated; a logo that is no plain name gives no picture.
  EXPECT_EQ(SiteTeamName(site, 3), "Toronto");
  // An empty name, a path upwards and a name with a backslash. Each must leave the title line
  // without a picture and the rest of the heading in its place.
  for (const char* logo : {"", "../x.jpg", "a\\b.gif"}) {
    const auto other = TeamPage(SiteTeamName(site, 3), logo, site.SiteTeams[3].CoachName, {});
    EXPECT_EQ(other[2], "<TITLE>Toronto</TITLE>") << logo;
    EXPECT_EQ(other[4], "<H1>Toronto    </H1></FONT>");
  }
}

// Pads to 100, the length of a box file record, so that the lines look like those read from a real
// file.
std::vector<std::string> BoxLines(size_t count) {
  std::vector<std::string> lines;
  for (size_t i = 1; i <= count; ++i) lines.push_back(FixedText("line " + std::to_string(i), 100));
  return lines;
}

// Marker lines are compared without their outer blanks, so "    ENDBOX  " becomes a rule. The last
// line is recognised in mixed case, "Game over", and closes the PRE block on its own line; what
// comes after it is dropped.
TEST_F(WebsitePages, BoxPageEndsAtTheGameLine) {
  const std::vector<std::string> opening = {
      "<htmL>", "<HEAD>", "<H1>Chicago 24 Green Bay 17</H1>",      "<HR>", "<FONT   FACE=COURIER NEW>",
      "<BODY>", "<PRE>",  "<BASEFONT FACE=COURIER NEW COLOR=NAVY>"};
  const std::vector<std::string> box = {
      "CHICAGO 24 AT GREEN BAY 17 ", "    ENDBOX  ", "1st quarter", "ENDFINEPRINT",
      "Game over, Chicago wins  ",   "after the end"};
  const auto page = BoxPage(SiteGameText(site, 1), box);
  EXPECT_EQ(Slice(page, 0, opening.size()), opening);
  const std::vector<std::string> body = {"CHICAGO 24 AT GREEN BAY 17 ",     "<HR>",   "1st quarter", "<HR>",
                                         "Game over, Chicago wins  </PRE>", "</FONT>"};
  EXPECT_EQ(Slice(page, opening.size(), body.size()), body);
  // Four lines precede the game line. The nine closing lines are counted in full, because the
  // first of them, "</PRE>", is the one joined to the game line.
  EXPECT_EQ(page.size(), opening.size() + 4 + 9);
  CheckPageText(Joined(page),
                {"CHICAGO 24 AT GREEN BAY 17", "", "1st quarter", "", "Game over, Chicago wins"});

  // Without a "GAME" line 500 lines are copied, and no more.
  const auto full = BoxPage("x", BoxLines(520));
  EXPECT_EQ(full.size(), opening.size() + 500 + 9);
  EXPECT_EQ(full[opening.size() + 499], FixedText("line 500", 100));
  // When the limit ends the copy, "</PRE>" gets a line of its own, so the page is 8 + 500 + 9
  // lines. In the case below it is joined to the 500th line instead.
  EXPECT_EQ(full[opening.size() + 500], "</PRE>");
  // A "GAME" line that is also the 500th ends the copy there too.
  auto last = BoxLines(500);
  last[499] = "GAME";
  const auto ended = BoxPage("x", last);
  EXPECT_EQ(ended[opening.size() + 499], "GAME</PRE>");
}

// ---- Whole builds on the demo league.

class WebsiteBuild : public test::DemoLeagueCopy {
 protected:
  fs::path League() const { return s.setup.LeagueFolder; }
  // The name as the build creates it. The test with a folder in small letters has to spell out its
  // own path.
  fs::path Site() const { return League() / "WEBSITE"; }
  std::string Page(const std::string& name) const { return ReadText(Site() / name); }
  std::set<std::string> SitePages() const {
    std::set<std::string> names;
    // Without a site folder the result is an empty set, where the iterator would throw.
    if (fs::is_directory(Site()))
      for (const auto& entry : fs::directory_iterator(Site())) names.insert(entry.path().filename().string());
    return names;
  }
  // Two records per game in "SCORES" and, for box format 3, the box file with `text` from record 35.
  void AddGame(int n, int visitor, int vs, int home, int hs, int format,
               const std::vector<std::string>& text) {
    // Mirrors the in-memory fixture: visitor first, so game n has records 2n - 1 and 2n as long as
    // the games are added in order to an empty file.
    ScoreRecord v, h;
    v.ScoreTeam = h.ScoreOpponent = static_cast<uint8_t>(visitor);
    v.ScoreOpponent = h.ScoreTeam = static_cast<uint8_t>(home);
    v.ScorePoints = h.ScoreOpponentPoints = static_cast<uint8_t>(vs);
    v.ScoreOpponentPoints = h.ScorePoints = static_cast<uint8_t>(hs);
    v.ScoreSide = 1, h.ScoreSide = 2;
    v.ScoreGameNumber = h.ScoreGameNumber = static_cast<int16_t>(n);
    v.ScoreBoxFormat = h.ScoreBoxFormat = static_cast<uint8_t>(format);
    AppendScoreRecord(League(), v);
    AppendScoreRecord(League(), h);
    // The score records are already written here. Format 3 with an empty text therefore makes a
    // game that claims a box file but has none.
    if (format != 3 || text.empty()) return;
    // The box file carries the game number and the page the record number: the file BOX2.BOX ends
    // up on the page BOX3.htm.
    const RecordFile box(League(), "BOX" + std::to_string(n) + ".BOX", 100);
    for (size_t i = 0; i < text.size(); ++i) {
      const std::string line = FixedText(text[i], 100);
      // Slot numbers rise by one for each line, and the line was padded first so that it fills the
      // whole 100-byte record.
      box.WriteSlot(35 + static_cast<int64_t>(i),
                    std::span(reinterpret_cast<const uint8_t*>(line.data()), line.size()));
    }
  }
  // Every file under `folder`, by its path inside it.
  static std::set<std::string> Listing(const fs::path& folder) {
    // Paths are taken relative to the folder and kept in a set, so listings from before and after
    // a build can be compared whatever order the file system returns.
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      names.insert(fs::relative(entry.path(), folder).string());
    return names;
  }
};

// The home page and the record book need no choice. The home page links to the leaders and ranking
// pages even though this build does not write them.
TEST_F(WebsiteBuild, NothingChosenWritesTheHomePageAndTheRecordBook) {
  const WebsiteResult result = BuildWebsite(s, {});
  EXPECT_TRUE(result.Finished);
  EXPECT_EQ(SitePages(), (std::set<std::string>{"Index.htm", "RECORDS.htm"}));
  const auto parsed = Parse(Page("Index.htm"));
  EXPECT_EQ(parsed.Links,
            (std::vector<std::string>{"RECORDS.htm", "LEADERS.htm", "Offense.htm", "Defense.htm"}));
  const auto index = Lines(Page("Index.htm"));
  EXPECT_EQ(index.back(), "</htmL>");
  // Reads the raw bytes, because Lines would hide whether the line ends in CRLF or LF.
  EXPECT_EQ(Page("Index.htm").substr(0, 8), "<htmL>\r\n");
}

TEST_F(WebsiteBuild, SecondBuildRewritesOnlyItsOwnPages) {
  WebsiteChoices choices;
  // Makes the first build write the two ranking pages, Offense.htm and Defense.htm, which the
  // second build is not asked for.
  choices.TeamCompare = true;
  ASSERT_TRUE(BuildWebsite(s, choices).Finished);
  // A page the second build writes again is replaced; one it does not write stays as it was.
  std::ofstream(Site() / "Index.htm", std::ios::binary) << "old";
  std::ofstream(Site() / "Offense.htm", std::ios::binary) << "old";
  const WebsiteResult second = BuildWebsite(s, {});
  EXPECT_TRUE(second.Finished);
  // Written lists the pages of this build alone and not what the folder already held.
  EXPECT_EQ(second.Written, (std::vector<std::string>{"Index.htm", "RECORDS.htm"}));
  EXPECT_NE(Page("Index.htm"), "old");
  EXPECT_EQ(Page("Offense.htm"), "old");
  EXPECT_TRUE(fs::exists(Site() / "Defense.htm"));
}

// Two kinds of failure: with the site folder itself blocked nothing is written, and with a single
// page blocked the build ends there and still reports the pages finished before it.
TEST_F(WebsiteBuild, AFolderThatCannotBeWrittenStopsTheBuild) {
  {
    std::ofstream(Site(), std::ios::binary) << "a file in the folder's place";
    const WebsiteResult result = BuildWebsite(s, {});
    EXPECT_FALSE(result.Finished);
    // rfind with position 0 can match only at the very start, so a result of 0 means that the
    // message begins with this text.
    EXPECT_EQ(result.Failure.rfind(kWebsiteNotWritten, 0), 0u) << result.Failure;
    EXPECT_NE(result.Failure.find("WEBSITE"), std::string::npos);
    EXPECT_TRUE(result.Written.empty());
    fs::remove(Site());
  }
  // A page whose name is taken by a folder stops the build at that page.
  fs::create_directories(Site() / "RECORDS.htm" / "inside");
  const WebsiteResult result = BuildWebsite(s, {});
  EXPECT_FALSE(result.Finished);
  // The home page is written first, so it is complete and listed when the record book fails. The
  // inner folder keeps RECORDS.htm from being an empty folder, which could simply be removed.
  EXPECT_EQ(result.Written, std::vector<std::string>{"Index.htm"});
  EXPECT_NE(result.Failure.find("RECORDS.htm"), std::string::npos) << result.Failure;
}

TEST_F(WebsiteBuild, ALinkInTheFolderPlaceIsRefusedAndNothingWrittenThroughIt) {
  const fs::path outside = League().parent_path() / "users own site";
  fs::create_directories(outside);
  std::ofstream(outside / "Index.htm", std::ios::binary) << "the user's own page";
  // Both spellings are tried because the build finds its folder whatever the case, so a link under
  // either name has to be refused.
  for (const char* name : {"WEBSITE", "website"}) {
    SCOPED_TRACE(name);
    fs::create_directory_symlink(outside, League() / name);
    const WebsiteResult result = BuildWebsite(s, {});
    EXPECT_FALSE(result.Finished);
    EXPECT_TRUE(result.Written.empty());
    EXPECT_EQ(result.Failure.rfind(kWebsiteNotWritten, 0), 0u) << result.Failure;
    EXPECT_NE(result.Failure.find("link"), std::string::npos) << result.Failure;
    // Nothing new may appear behind the link, and the check after it shows that the page already
    // there kept its content, although a build writes one of the same name.
    EXPECT_EQ(Listing(outside), std::set<std::string>{"Index.htm"});
    std::ifstream in(outside / "Index.htm", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the user's own page");
    // Removes the link and not the folder it points to, so the next name starts from the same
    // state.
    fs::remove(League() / name);
  }
}

TEST_F(WebsiteBuild, TheFolderIsFoundWhateverItsCase) {
  fs::create_directories(League() / "website");
  ASSERT_TRUE(BuildWebsite(s, {}).Finished);
  EXPECT_TRUE(fs::exists(League() / "website" / "Index.htm"));
  // On a file system that tells capitals apart, a second folder made beside the first would show
  // up here.
  EXPECT_FALSE(fs::exists(League() / "WEBSITE"));
}

// Runs one build with every kind of page over league data full of markup characters. It then
// checks where files were written, what a parser makes of each page, and how each of the four
// kinds of box score comes out.
TEST_F(WebsiteBuild, EveryPageParsesAndNoLeagueTextBecomesMarkup) {
  // Hostile names in league data: a team, its coach, a logo that leaves the folder and one that
  // would close its attribute.
  const int hostile = teams[0], quoted = teams[1];
  s.league.LeagueRules.LeagueName = FixedText("<script>alert(1)</script> League", 50);
  // Exactly 15 characters, the width of the city field, so nothing is cut off. The nickname set
  // below completes it to a whole script element when the two are printed together.
  s.league.CityNames[static_cast<size_t>(hostile)] = "<script>alert(1";
  SaveCityNames(League(), s.league);
  const RecordFile teamFile(League(), kTeamsFileName, kTeamRecordLength);
  auto team = teamFile.Read<TeamRecord>(hostile);
  team.City = FixedText("<script>alert(1", 15);
  team.Nickname = FixedText(")</script>", 15);
  team.CoachName = FixedText("\"><img src=x onerror=y>", 20);
  teamFile.Write(hostile, team);
  const RecordFile miscFile(League(), kTeamMiscFileName, kTeamMiscRecordLength);
  auto misc = miscFile.Read<TeamMiscRecord>(hostile);
  misc.LogoPicture = FixedText("../../x.jpg", 50);
  miscFile.Write(hostile, misc);
  misc = miscFile.Read<TeamMiscRecord>(quoted);
  // A plain file name without any path, so the picture is kept. Its quotes have to be escaped, or
  // the rest would be read as a second attribute.
  misc.LogoPicture = FixedText("a.jpg\" onload=\"y", 50);
  miscFile.Write(quoted, misc);

  // Four games: a current box file, one without its "GAME" line, an older one whose file is
  // missing, and a current one whose file is missing.
  AddGame(1, hostile, 24, quoted, 17, 3,
          {"<script>alert(1) 24  Visitors 17", "ENDBOX", "1st quarter & more", "  ENDFINEPRINT", "GAME over",
           "x"});
  AddGame(2, quoted, 3, hostile, 6, 3, {"plain box"});
  AddGame(3, teams[2], 10, teams[3], 0, 2, {});
  AddGame(4, teams[3], 7, teams[2], 9, 3, {});

  // Taken after the fixture files are in place and before the build, so a difference can come only
  // from the build.
  const auto programBefore = Listing(s.setup.ProgramFolder);
  const auto leagueBefore = Listing(League());
  WebsiteChoices choices;
  choices.GameList = 1, choices.SkedList = 3, choices.TeamPages = true, choices.Leaders = true,
  choices.TeamCompare = true;
  std::vector<std::pair<int, int>> steps;
  const WebsiteResult result =
      BuildWebsite(s, choices, [&](int done, int total) { steps.emplace_back(done, total); });
  ASSERT_TRUE(result.Finished) << result.Failure;
  // Home page and record book, leaders, the two rankings, one page for each team, and four box
  // scores.
  const int pages = 2 + 1 + 2 + static_cast<int>(teams.size()) + 4;
  ASSERT_EQ(static_cast<int>(result.Written.size()), pages);
  EXPECT_EQ(steps.back(), std::make_pair(pages, pages));
  // The total is known before the first page is written: the first report is 0 of all pages, and
  // the last has both numbers equal.
  EXPECT_EQ(steps.front(), std::make_pair(0, pages));

  // Every new file lies inside the site folder.
  EXPECT_EQ(Listing(s.setup.ProgramFolder), programBefore);
  std::set<std::string> outside;
  for (const auto& name : Listing(League()))
    if (!leagueBefore.contains(name) && name != "WEBSITE" && name.rfind("WEBSITE/", 0) != 0)
      outside.insert(name);
  // The set is empty when the check passes, but the message is evaluated only on failure, so
  // begin() is not read from an empty set.
  EXPECT_TRUE(outside.empty()) << *outside.begin();
  const std::set<std::string> written(result.Written.begin(), result.Written.end());
  EXPECT_EQ(SitePages(), written);

  std::set<std::string> targets(written);
  for (const auto& name : result.Written) {
    SCOPED_TRACE(name);
    const std::string bytes = Page(name);
    EXPECT_TRUE(
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 128; }));
    const ParsedPage page = Parse(bytes);
    EXPECT_FALSE(page.Elements.contains("script"));
    // Event attributes have names beginning with "on". None may occur, not even on a picture whose
    // file name contains one.
    for (const auto& attribute : page.Attributes) EXPECT_NE(attribute.rfind("on", 0), 0u) << attribute;
    for (const auto& image : page.Images) EXPECT_EQ(image.find('/'), std::string::npos) << image;
    for (const auto& link : page.Links) {
      EXPECT_TRUE(targets.contains(link) || link == "LEADERS.htm" || link == "Offense.htm" ||
                  link == "Defense.htm")
          << link;
    }
    EXPECT_NE(page.Text.find(kSiteNotice), std::string::npos);
  }

  // The pages hold their reports' text.
  const auto hostilePage = "TeamPage" + std::to_string(hostile) + ".htm";
  const auto hostileParsed = Parse(Page(hostilePage));
  // Found in the text and, by the check above, not among the elements: the parser turned the
  // entities back into characters and left them as words on the page. The blank after "1"
  // separates city and nickname.
  EXPECT_NE(hostileParsed.Text.find("<script>alert(1 )</script>"), std::string::npos);
  EXPECT_NE(hostileParsed.Text.find("\"><img src=x onerror"), std::string::npos);
  EXPECT_TRUE(hostileParsed.Images.empty());
  const auto quotedParsed = Parse(Page("TeamPage" + std::to_string(quoted) + ".htm"));
  // The whole name comes back as one SRC value, quotes included, which shows that the escaping
  // kept it inside its attribute.
  EXPECT_EQ(quotedParsed.Images, std::vector<std::string>{"a.jpg\" onload=\"y"});
  CheckPageText(Page("BOX1.htm"),
                {"<script>alert(1) 24  Visitors 17", "", "1st quarter & more", "", "GAME over"});
  // The box record keeps its padding on the page: 9 characters and 91 blanks make the 100 of the
  // record, and only then follows the closing tag.
  EXPECT_NE(Page("BOX1.htm").find("GAME over" + std::string(91, ' ') + "</PRE>\r\n</FONT>\r\n"),
            std::string::npos);
  // Only one text line was written to this box file, yet the copy goes on to the limit: 8 opening
  // lines, 500 box lines and 9 closing lines, 517 in all.
  EXPECT_EQ(Lines(Page("BOX3.htm")).size(), 8u + 500u + 9u);  // no "GAME" line: 500 lines
  // An older format and a missing file end in the same notice on the page. In both cases the build
  // still finishes and writes the page, so the link on the home page leads somewhere.
  CheckPageText(Page("BOX5.htm"), {kBoxScoreNotAvailable});
  CheckPageText(Page("BOX7.htm"), {kBoxScoreNotAvailable});
  const auto index = Lines(Page("Index.htm"));
  EXPECT_LT(IndexOf(index, "<A HREF="), index.size());
  EXPECT_EQ(Lines(Page("Defense.htm"))[5], Lines(Page("Offense.htm"))[5]);

  // The team pages leave the team reports' choices on the league season with their three sections.
  EXPECT_EQ(s.teamReports.StatSet, 2);
  EXPECT_EQ(s.game.StatSet, 2);
  size_t ticked = 0;
  for (const bool on : s.teamReports.Sections) ticked += on ? 1 : 0;
  EXPECT_EQ(ticked, 3u);
}

}  // namespace
}  // namespace huddle
