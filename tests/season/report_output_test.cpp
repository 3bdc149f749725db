/*
 * Checks the report on its way to the scratch file and back, and then on its way to the screen.
 * Lines are written as UTF-8, loaded back into one-byte text, and painted a page at a time as
 * captions with colours and weight. ReportState carries the lines and the current report kind from
 * call to call. Painting past a control line changes that kind, so the order in which pages are
 * painted affects how later ones look.
 */
#include "season/report_output.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/fixed_text.h"
#include "season/report_test_text.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

TEST(ReportFile, WriterConvertsToUtf8WithCrLfAndLoaderReadsItBack) {
  test::TempDir dir;
  // The name is qualified because inside a TEST body a plain Setup would find the member that
  // testing::Test declares to catch a misspelt SetUp.
  huddle::Setup setup;
  setup.ProgramFolder = dir.Path();
  ReportState reports;
  PublishReport(setup, reports, {"STANDINGS", {"Caf\xE9", "", "  end"}});
  EXPECT_EQ(reports.OutputPath, dir / "TEMPKVN.TXT");
  EXPECT_EQ(reports.ReportKind, "STANDINGS");
  // Every line, the last included, ends in CR LF. The loader does not turn that final break into
  // an extra empty line.
  EXPECT_EQ(test::ReadFileBytes(dir / "TEMPKVN.TXT"), "Caf\xC3\xA9\r\n\r\n  end\r\n");
  WriteReportFile(setup, reports, {"more"}, ReportWrite::Append);
  EXPECT_EQ(LoadReportLines(dir / "TEMPKVN.TXT"), (std::vector<std::string>{"Caf\xE9", "", "  end", "more"}));
  // The next report replaces the file.
  WriteReportFile(setup, reports, {"new"});
  EXPECT_EQ(test::ReadFileBytes(dir / "TEMPKVN.TXT"), "new\r\n");
}

TEST(ReportFile, LoaderKeepsTenThousandLinesTheLastHoldingTheFilesLastLine) {
  test::TempDir dir;
  {
    // Binary mode keeps the CR LF pairs exactly as written on every platform, and the enclosing
    // block closes the file before it is loaded.
    std::ofstream out(dir / "TEMPKVN.TXT", std::ios::binary);
    for (int i = 1; i <= 10001; ++i) out << "line " << i << "\r\n";
  }
  const auto lines = LoadReportLines(dir / "TEMPKVN.TXT");
  ASSERT_EQ(lines.size(), 10000u);
  EXPECT_EQ(lines[9998], "line 9999");
  EXPECT_EQ(lines[9999], "line 10001");
}

TEST(ReportFile, MissingFileIsCreatedEmptyAndBareLineFeedsSplitLines) {
  test::TempDir dir;
  // Loading has a side effect: a missing file is created, and its lines come back as an empty
  // list.
  EXPECT_TRUE(LoadReportLines(dir / "TEMPKVN.TXT").empty());
  EXPECT_TRUE(std::filesystem::exists(dir / "TEMPKVN.TXT"));
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // next line reads it. Its last line has no line feed and still counts.
  std::ofstream(dir / "B.TXT", std::ios::binary) << "a\nb";
  EXPECT_EQ(LoadReportLines(dir / "B.TXT"), (std::vector<std::string>{"a", "b"}));
}

TEST(ReportView, PageOpeningAndCaptions) {
  EXPECT_EQ(PageLinesFor(9000), 36);
  ReportState reports;
  reports.ReportLines = {"only line"};
  TeamSlots slots;
  // The page runs from the top line through top plus count, both included, so 36 gives 37 rows
  // even when the report has a single line.
  EXPECT_EQ(PaintReportPage(reports, 1, PageLinesFor(9000), slots).size(), 37u);
  EXPECT_EQ(PageLinesFor(7199), 29);
  EXPECT_EQ(OpeningTopLine("FINEPRINT", 15), 1);
  EXPECT_EQ(OpeningTopLine("FINEPRINT", 300), 280);
  EXPECT_EQ(OpeningTopLine("BOXSCORE", 300), 1);
  const std::string longLine(150, 'x');
  // A caption is one blank plus 110 characters, cut or padded, so it is 111 wide for any line.
  EXPECT_EQ(RowCaption(longLine), " " + std::string(110, 'x'));
  EXPECT_EQ(RowCaption("ab"), " ab" + std::string(108, ' '));
}

TEST(ReportView, ControlLinesSwitchTheKindFromThereOnAndAreNeverShown) {
  EXPECT_TRUE(IsControlLine(".BOXSCORE"));
  // The dot has to stand in the first column. A dot followed only by blanks is still a control
  // line and stays hidden, but it leaves the kind unchanged.
  EXPECT_TRUE(IsControlLine(". "));
  EXPECT_FALSE(IsControlLine(" .x"));
  EXPECT_TRUE(SetsReportKind(".BOXSCORE"));
  EXPECT_FALSE(SetsReportKind(".   "));

  ReportState reports;
  reports.ReportKind = "STANDINGS";
  // Line 3 would be a box-score heading but not a standings one; line 6 the other way round.
  reports.ReportLines = {"Title", "x", "x", "x", ".BOXSCORE", "East Conference", "Rushing"};
  TeamSlots slots;
  auto rows = PaintReportPage(reports, 1, 3, slots);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_TRUE(rows[0].look.bold);
  EXPECT_FALSE(rows[2].look.bold);
  EXPECT_EQ(reports.ReportKind, "STANDINGS");

  rows = PaintReportPage(reports, 4, 4, slots);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[1].caption, "");  // the control line's row shows nothing
  EXPECT_FALSE(rows[2].look.bold);
  EXPECT_TRUE(rows[3].look.bold);
  EXPECT_EQ(rows[4].caption, RowCaption(""));  // past the last line
  EXPECT_EQ(reports.ReportKind, ".BOXSCORE");
  // Scrolling back keeps the new kind: line 3 is now a heading.
  rows = PaintReportPage(reports, 1, 3, slots);
  EXPECT_TRUE(rows[2].look.bold);
}

TEST(ReportView, AtMostFiftyRowsTheLastShowingTheLastLinePainted) {
  ReportState reports;
  for (int i = 1; i <= 80; ++i) reports.ReportLines.push_back("line " + std::to_string(i));
  TeamSlots slots;
  const auto rows = PaintReportPage(reports, 1, 59, slots);
  ASSERT_EQ(rows.size(), 50u);
  EXPECT_EQ(rows[48].caption, RowCaption("line 49"));
  EXPECT_EQ(rows[49].caption, RowCaption("line 60"));
}

// A box score between visitor "Dallas" (DAL) and home "Denver" (DEN), each colour its own value.
struct BoxFixture : ::testing::Test {
  TeamSlots slots;
  void SetUp() override {
    test::SetBoxScoreTeams(slots);
    // The first hex digit is the team's slot and the second the colour's number, so 0x13 reads as
    // team 1, colour 3.
    slots.SlotTeamMisc[1].HomeForeColor = 0x11;
    slots.SlotTeamMisc[1].HomeBackColor = 0x12;
    slots.SlotTeamMisc[1].RoadForeColor = 0x13;
    slots.SlotTeamMisc[1].RoadBackColor = 0x14;
    slots.SlotTeamMisc[2].HomeForeColor = 0x21;
    slots.SlotTeamMisc[2].HomeBackColor = 0x22;
    slots.SlotTeamMisc[2].RoadForeColor = 0x23;
    slots.SlotTeamMisc[2].RoadBackColor = 0x24;
  }
};

TEST_F(BoxFixture, LinesBelongToTheTeamNamedInTheirColumns) {
  // An abbreviation must start exactly in column 18; one column further right it names nobody.
  const std::pair<std::string, int> cases[] = {
      {test::AtColumn(18, "DAL  12 yds"), 1},
      {test::AtColumn(18, "DEN"), 2},
      {test::AtColumn(19, "DAL"), 0},
      {test::AtColumn(18, "DAL", "Injuries"), 0},  // "Injuries" skips the abbreviation test
      {test::AtColumn(18, "DAL", "  Injured"), 0},
      {test::AtColumn(10, "Denver"), 2},
      {test::AtColumn(12, "Dallas"), 1},
      {test::AtColumn(10, "Denver", "Injuries "), 2},  // ...but a city still counts
      {"", 0},
  };
  for (const auto& [line, team] : cases) EXPECT_EQ(BoxScoreTeam(line, slots), team) << '"' << line << '"';
}

TEST_F(BoxFixture, BoxScoreLinesPaintInTheirTeamsColours) {
  const std::vector<std::string> lines = {"Title",
                                          "x",
                                          "x",
                                          "x",
                                          test::AtColumn(18, "DAL  12"),
                                          test::AtColumn(10, "Denver"),
                                          "plain",
                                          "Rushing",
                                          test::AtColumn(10, "Denver")};
  struct Case {
    const char* kind;
    int i;
    RowLook look;
  };
  const Case cases[] = {
      {"BOXSCORE", 5, {0x13, 0x14, false}},  // visitor: colours 3 and 4
      {"BOXSCORE", 6, {0x21, 0x22, false}},  // home: colours 1 and 2
      {"BOXSCORE", 7, {kBlack, kWhite, false}},
      {"BOXSCORE", 8, {kWhite, kHeadingGrey, true}},
      {"BOXSCORE", 3, {kWhite, kHeadingGrey, true}},
      {"FINEPRINT", 5, {0x13, 0x14, false}},
      {".BOXSCORE", 5, {kBlack, kWhite, false}},  // only the two plain kinds colour by team
      {"TEAMREPORT", 1, {0x11, 0x12, true}},      // team-report headings in the team's colours 1 and 2
      {"ENC", 3, {0x11, 0x12, true}},
      {"STANDINGS", 1, {kWhite, kHeadingGrey, true}},
  };
  for (const auto& c : cases) {
    const RowLook look = LineLook(c.kind, lines, c.i, slots);
    EXPECT_EQ(look.fore, c.look.fore) << c.kind << " line " << c.i;
    EXPECT_EQ(look.back, c.look.back) << c.kind << " line " << c.i;
    EXPECT_EQ(look.bold, c.look.bold) << c.kind << " line " << c.i;
  }
}

TEST_F(BoxFixture, TheCityTestOverridesTheAbbreviation) {
  // A home city whose letters in columns 18..20 spell the visitor's abbreviation.
  slots.SlotTeams[2].City = FixedText("North Dallas", 15);
  // From column 10, North Dallas puts l, l, a in columns 18 to 20, so both tests match and the
  // city has to win.
  slots.SlotTeams[1].Abbreviation = "lla";
  EXPECT_EQ(BoxScoreTeam(test::AtColumn(10, "North Dallas"), slots), 2);
}

TEST(BoxScoreTeams, AnEmptyCityOrAbbreviationNamesNoTeam) {
  TeamSlots slots;
  // Blank columns would match an empty name, so without this rule any blank line would belong to a
  // team.
  EXPECT_EQ(BoxScoreTeam(std::string(40, ' '), slots), 0);
}

}  // namespace
}  // namespace huddle
