/*
 * Checks two answers about the lines of a finished report: whether the viewer treats a line as a
 * heading, and how the printer styles it. Each test runs a table of cases, and for every row
 * ReportWith builds a small report with the tested text at the wanted line number, so no row
 * depends on another. The two tables are kept apart since viewer and printer disagree on some
 * lines, such as "INT R" in LEADERS. A last test covers LeadingValue, which reads a figure from
 * the start of a text.
 */
#include "season/report_rules.h"

#include <gtest/gtest.h>

namespace huddle {
namespace {

// Line i of a report whose earlier lines are figures, followed by `next` when given.
std::vector<std::string> ReportWith(int i, const std::string& line, const std::string& next) {
  // Line numbers count from 1, so i - 1 figure lines come first and the tested text lands at index
  // i - 1: for i = 9, eight figure lines and the text at index 8. An i of 0 would become a huge
  // size in the cast, so cases start at 1.
  std::vector<std::string> lines(static_cast<size_t>(i - 1), "   12   34");
  lines.push_back(line);
  // An empty `next` adds nothing, which leaves the tested line as the last one of the report. A
  // case therefore cannot ask for a blank line after it.
  if (!next.empty()) lines.push_back(next);
  return lines;
}

// `next` stands last with a default so that rows can leave it out. Only the "Dallas" row gives it,
// because that heading is recognised by the line below it.
struct HeadingCase {
  const char* kind;
  int i;
  std::string line;
  bool heading;
  std::string next = "";
};

// Neighbouring rows often differ in one thing only, which shows where a rule ends. In PLAYTEXT
// "*Sweep" is a heading and " *Sweep" is not, while in TEAMCOMPARE "  Sacks" is found behind its
// blanks. In a box score "Rushing  0" counts like the bare word, but "Rushing  25  120" is a line
// of figures and no heading.
TEST(ViewerHeadings, EveryRowOfTheTable) {
  const HeadingCase cases[] = {
      // Quarter and overtime lines, except in the analysis kinds.
      {"", 9, "  1st Quarter", true},
      {"STANDINGS", 9, "Overtime", true},
      {"QBANALYSIS", 9, "1st down", false},
      {"ENC", 9, "2nd", false},
      {"", 9, "1s", false},
      // Line 1 unless blank.
      {"", 1, "Title", true},
      {"", 1, "     ", false},
      {"", 2, "Title", false},
      {"WEEK", 9, "  Rushing", true},
      {"WEEK", 9, "Game 3", true},
      {"WEEK", 9, "Gamer", false},
      {"QBANALYSIS", 2, "x", true},
      {".QBANALYSIS", 9, "Att Comp Rate   ", true},
      {"QBANALYSIS", 9, "Rates", false},
      {"RUNANALYSIS", 9, "Yds TD", true},
      {".RECANALYSIS", 2, "x", true},
      {"RECANALYSIS", 9, "TDs", false},
      {"DEPTH", 9, " Base", true},
      {".DEPTH", 9, "Defense", true},
      {"DEPTH", 9, "Kickers", false},
      {"AWARDS", 9, "Offensive Player", true},
      {"AWARDS", 9, "Special", true},
      {"AWARDS", 9, "Rookie", false},
      {"ENC", 3, "x", true},
      {"ENC", 4, "x", false},
      {"PLAYTEXT", 9, "*Sweep", true},
      {"PLAYTEXT", 9, " *Sweep", false},
      {"TEAMCOMPARE", 9, "  Sacks", true},
      {"TEAMCOMPARE", 9, "Yards", false},
      {"FREEAGENTLIST", 9, "Free Agents", true},
      {"FREEAGENTLIST", 9, "Quarterbacks", true},
      {"FREEAGENTLIST", 9, "Def Line", true},
      {"FREEAGENTLIST", 9, "Quarterbacks and more", false},
      {"FREEAGENTLIST", 9, " Quarterbacks", false},
      {"SALARY", 9, "Total Payroll", true},
      {".SALARY", 9, " Total Payroll", false},
      {"TENDENCIES", 3, "x", true},
      {"RECORDS", 3, "x", true},
      {"BIGGAME", 4, "x", false},
      {"YEARBOOK", 2, "x", true},
      {"YEARBOOK", 3, "x", false},
      {"LEADERS", 9, "  League Leaders 2007", true},
      {"LEADERS", 3, "x", true},
      {"LEADERS", 9, "att c  yds", true},
      {"LEADERS", 9, "PASS", true},
      {"LEADERS", 9, "PASSX", false},
      {"LEADERS", 9, "INT R", true},
      {"TEAMSTATS", 9, " Team totals", true},
      {".TEAMSTATS", 9, "Scoring", true},
      {"TEAMSTATS", 9, "Rushing", false},
      {"ROSTER", 9, "Linemen", true},
      {".ROSTER", 9, "Skill players", true},
      {"ROSTER", 9, "Kickers", false},
      {"STANDINGS", 9, "        East Conference", true},
      {"STANDINGS", 9, "W  L  T  Internet", true},
      {"STANDINGS", 9, "Team      W  L  T  Pct", false},
      // Box scores: lines 3 and 4, quarter lines, column headings, the line above the totals.
      {"BOXSCORE", 3, "x", true},
      {".TEAMREPORT", 4, "x", true},
      {"TEAMREPORT", 3, "x", false},
      {"BOXSCORE", 9, "Qtr  1  2", true},
      {"BOXSCORE", 9, "Rushing", true},
      {"BOXSCORE", 9, "Rushing  0", true},
      {"BOXSCORE", 9, "Rushing      Att  Yds  Avg", true},
      {"BOXSCORE", 9, "Rushing  25  120", false},
      {"BOXSCORE", 9, "Ints   Yds", true},
      {"BOXSCORE", 9, "Dallas", true, "  First downs"},
      {"TEAMREPORT", 9, "Sacks    3", false},
      // The fine print has no headings at all.
      {"FINEPRINT", 1, "Game", false},
      {"FINEPRINT", 9, "1st Quarter", false},
      // A kind without rules of its own keeps the general ones only.
      {"INJURY", 9, "Rushing", false},
  };
  for (const auto& c : cases) {
    // All rows fail at this one place, so the message has to carry kind, line number and text to
    // tell them apart. EXPECT lets the loop go on, and one run lists every wrong row.
    EXPECT_EQ(IsViewerHeading(c.kind, ReportWith(c.i, c.line, c.next), c.i), c.heading)
        << c.kind << " line " << c.i << ": \"" << c.line << '"';
  }
}

// The expected value is a whole style instead of a yes or no, so a row fixes weight, underline and
// size together.
struct PrintCase {
  const char* kind;
  int i;
  std::string line;
  PrintStyle style;
  std::string next = "";
};

// The default style is what a line gets when no rule applies. The other constants give bold,
// underline and points in that order, so kMarked is bold and underlined at 10 points and kBig is
// bold at 14.
constexpr PrintStyle kPlain{};
constexpr PrintStyle kBold{true, false, 10};
constexpr PrintStyle kMarked{true, true, 10};
constexpr PrintStyle kUnderlined{false, true, 10};
constexpr PrintStyle kBig{true, false, 14};

TEST(PrintStyles, EveryRowOfTheTable) {
  const PrintCase cases[] = {
      {"", 9, "2nd Quarter", kMarked},
      {"ENC", 9, "2nd Quarter", kPlain},
      {"", 1, "Title", kPlain},  // no general rule for line 1
      {"DATABASE", 1, "x", kMarked},
      {"WEEK", 1, "Week 3", kBig},
      {"WEEK", 9, "Defense", kMarked},
      {"DEPTH", 9, "Base", kBold},
      {".DEPTH", 9, "Total", kBold},
      {"DEPTH", 9, "Offense", kMarked},
      {"QBANALYSIS", 2, "x", kBig},
      {".QBANALYSIS", 9, "Att Rate", kMarked},
      {"RUNANALYSIS", 2, "x", kBig},
      {".RECANALYSIS", 9, "Yds TD", kMarked},
      {"ENC", 1, "x", kBig},
      {"ENC", 3, "x", kBold},
      {"SCHEDULE", 1, "x", kBig},
      {"POWER", 1, "x", kBig},
      {"POWER", 2, "x", kPlain},
      {"PLAYTEXT", 1, "*Sweep", kBig},
      {"PLAYTEXT", 5, "*Sweep", kBold},
      {"PLAYTEXT", 1, "Sweep", kPlain},
      {"TEAMCOMPARE", 1, "x", kBig},
      {"TEAMCOMPARE", 9, "Net yards", kBold},
      {"SALARY", 1, "x", kBig},
      {".SALARY", 9, "TOTAL PAYROLL", kBold},
      {"FREEAGENTLIST", 9, "free agents", kMarked},
      {"FREEAGENTLIST", 9, "Kickers", kBig},
      {"FINEPRINT", 1, "x", kBig},
      {"FINEPRINT", 2, "1st and 10", kMarked},
      {"TENDENCIES", 1, "x", kBig},
      {"RECORDS", 3, "x", kBold},
      {"LEADERS", 9, "League Leaders", kBig},
      {"LEADERS", 1, "x", kBig},
      {"LEADERS", 3, "x", kUnderlined},
      {"LEADERS", 9, "ATT", kBold},
      {"LEADERS", 9, "INT R", kPlain},  // the viewer's list has it, the printer's does not
      {"LEADERS", 9, "ATT  YDS", kPlain},
      {"TEAMSTATS", 1, "x", kBig},
      {"TEAMSTATS", 9, "Team", kMarked},
      {".TEAMSTATS", 1, "x", kPlain},
      {".TEAMSTATS", 2, "x", kBig},
      {"BIGGAME", 1, "x", kBig},
      {"BIGGAME", 3, "x", kBold},
      {"ROSTER", 1, "x", kBold},
      {".ROSTER", 9, "Special teams", kMarked},
      {"STANDINGS", 1, "x", kBig},
      {"STANDINGS", 9, "East Conference", kMarked},
      {"STANDINGS", 9, "W  L  T  Internet", kMarked},
      {"STANDINGS", 9, "Team  net", kPlain},
      {"BOXSCORE", 3, "x", kBold},
      {".TEAMREPORT", 4, "x", kBold},
      {"TEAMREPORT", 3, "x", kPlain},
      {"TEAMREPORT", 1, "x", kBig},
      // Unlike the viewer, a figure line of a section is marked too.
      {"BOXSCORE", 9, "Rushing  25  120", kMarked},
      {".BOXSCORE", 9, "Sacks", kMarked},
      {"BOXSCORE", 9, "Dallas", kBold, "First downs"},
  };
  for (const auto& c : cases) {
    const PrintStyle got = PrintStyleFor(c.kind, ReportWith(c.i, c.line, c.next), c.i);
    EXPECT_EQ(got, c.style) << c.kind << " line " << c.i << ": \"" << c.line << "\" got bold " << got.bold
                            << " underline " << got.underline << " points " << got.points;
  }
}

// Blanks are dropped wherever they stand, so " 25 120" runs together into 25120. Reading ends at
// the first character that cannot continue a decimal number: "-3.5x" gives -3.5 and "0x1F" gives
// 0. Text without a figure also gives 0, "inf" included, so a caller cannot tell a written 0 from
// a missing figure.
TEST(LeadingValue, ReadsTheFigureAtTheStartIgnoringBlanks) {
  const std::pair<const char*, double> cases[] = {
      {"", 0}, {"   Att  Yds", 0}, {" 0", 0}, {" 25 120", 25120}, {"-3.5x", -3.5}, {"inf", 0}, {"0x1F", 0},
  };
  // Comparing doubles exactly is fine here, since every value in the list, -3.5 included, has an
  // exact binary form.
  for (auto [text, value] : cases) EXPECT_EQ(LeadingValue(text), value) << '"' << text << '"';
}

}  // namespace
}  // namespace huddle
