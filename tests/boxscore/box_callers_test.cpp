/*
 * Checks which box-score body each caller picks for a style, and how the reports around that body
 * are put together. BodyOf names a body by lines found in it, and the tests compare that name, the
 * report kind left in the session and the places of the play-by-play lines. Every test starts from
 * the shared fixture game.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "box_fixture.h"

namespace huddle {
namespace {

// Which body follows the heading, told by a line only that body writes.
std::string BodyOf(const std::vector<std::string>& lines) {
  // Whole lines are compared, so the trailing spaces in "Sacks   " count; the side-by-side heading
  // is searched for within the lines instead.
  const auto has = [&](const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  };
  if (has("2006 Dallas Cowhands") && has("2006 Denver Broncs")) return "sheet";
  if (has("Sacks   ")) return "traditional";
  for (const std::string& line : lines)
    if (line.find("< Dallas >") != std::string::npos) return "side by side";
  return "none";
}

TEST(BoxCallers, BodyByStyleOnScreenAndInTheBoxFile) {
  struct Case {
    const char* style;
    const char* screen;
    const char* file;
  };
  // The known styles are ten characters long, padded or cut. An empty or unknown style separates
  // the two callers: side by side on the screen, traditional in the file.
  const Case cases[] = {
      {"EXPANDED2 ", "sheet", "sheet"},
      {"TRADITIONA", "traditional", "traditional"},
      {"SIDEBYSIDE", "side by side", "side by side"},
      {"", "side by side", "traditional"},
      {"FANCY", "side by side", "traditional"},
  };
  for (const Case& c : cases) {
    Session s;
    test::BuildFixtureGame(s);
    EXPECT_EQ(BodyOf(GameOverBoxScore(s, c.style, "12-14-2026").lines), c.screen) << c.style;
    EXPECT_EQ(BodyOf(BoxFileBoxScore(s, c.style, "12-14-2026")), c.file) << c.style;
  }
}

TEST(BoxCallers, ReportsAndTheirKinds) {
  Session s;
  test::BuildFixtureGame(s);
  // Plays count from 1, so entry 0 is a filler and two entries make a count of 1.
  s.game.PlayLog = {PlayLogLine{}, PlayLogLine{"", "", "", "1st Quarter", "", "", "", "", ""}};
  s.game.PlayLogCount = 1;

  const Report box = GameOverBoxScore(s, "SIDEBYSIDE", "12-14-2026");
  EXPECT_EQ(box.kind, "BOXSCORE");
  EXPECT_EQ(box.lines[0].substr(0, 10), "12-14-2026");
  EXPECT_EQ(s.reports.ReportKind, "BOXSCORE");

  const Report both = GameOverViewBoth(s, "SIDEBYSIDE", "12-14-2026");
  EXPECT_EQ(both.kind, "BOXSCORE");
  // Two blank lines and four play-by-play lines follow the box score. The mailed form has no blank
  // lines there, so its heading stands at box.lines.size() itself.
  ASSERT_EQ(both.lines.size(), box.lines.size() + 2 + 4);
  EXPECT_EQ(both.lines[box.lines.size()], "");
  EXPECT_EQ(both.lines[box.lines.size() + 1], "");
  EXPECT_EQ(both.lines[box.lines.size() + 2], "Play-By-Play");

  const Report mailed = MailedBoxScore(s, "SIDEBYSIDE", "12-14-2026");
  EXPECT_EQ(mailed.lines[box.lines.size()], "Play-By-Play");

  const Report fine = PlayByPlayReport(s);
  EXPECT_EQ(fine.kind, "FINEPRINT");
  EXPECT_EQ(s.reports.ReportKind, "FINEPRINT");
  EXPECT_EQ(fine.lines.front(), "Play-By-Play");
  EXPECT_EQ(fine.lines.back(), "Game");
  EXPECT_EQ(BoxFilePlayByPlay(s), fine.lines);
}

TEST(BoxCallers, NoBoxScoreAtTheVeryFirstMomentOfAGame) {
  Session s;
  test::BuildFixtureGame(s);
  s.league.LeagueRules.QuarterMinutes = 15;
  s.game.Quarter = 1;
  // 900 seconds is the whole 15-minute quarter, 15 * 60; at 895 the clock has moved and there is a
  // box score.
  s.game.QuarterClock = 900;
  EXPECT_TRUE(BoxScoreSoFar(s, "SIDEBYSIDE", "12-14-2026").lines.empty());
  s.game.QuarterClock = 895;
  EXPECT_FALSE(BoxScoreSoFar(s, "SIDEBYSIDE", "12-14-2026").lines.empty());
}

}  // namespace
}  // namespace huddle
