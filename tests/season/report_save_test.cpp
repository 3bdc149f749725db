/*
 * Checks saving a report as text or as an HTML page, mostly by comparing the exact bytes on disk.
 * SaveFixture gives each test a temporary folder, a report state and a place for messages, and its
 * Save helper supplies a prepared answer to the question about an existing file and counts how
 * often it is asked. Header, report lines and footer are written in that order. HtmlStatReport is
 * also tested without a file, and there the state's own line count decides how many lines go into
 * the page.
 */
#include "season/report_save.h"

#include <gtest/gtest.h>

#include <fstream>

#include "season/report_test_text.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// Folders keep their case and trailing blanks are dropped. An extension already there is
// capitalised with the name, while a missing one is added as ".TXT" or as lower-case ".htm". For
// HTML only .htm counts as present, which is why "week.html" ends up as "WEEK.HTML.htm".
TEST(ReportSaveName, OnlyTheFileNameIsCapitalisedAndGetsItsExtension) {
  struct Case {
    const char* chosen;
    SaveFormat format;
    const char* name;
  };
  const Case cases[] = {
      {"/home/me/Reports/report", SaveFormat::Text, "/home/me/Reports/REPORT.TXT"},
      {"/home/me/Reports/week.txt", SaveFormat::Text, "/home/me/Reports/WEEK.TXT"},
      {"/home/me/Reports/week.txt  ", SaveFormat::Text, "/home/me/Reports/WEEK.TXT"},
      {"/home/me/Reports/week.htm", SaveFormat::Html, "/home/me/Reports/WEEK.HTM"},
      {"/home/me/Reports/week", SaveFormat::Html, "/home/me/Reports/WEEK.htm"},
      {"/home/me/Reports/week.html", SaveFormat::Html, "/home/me/Reports/WEEK.HTML.htm"},
      {"   ", SaveFormat::Text, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ReportSaveName(c.chosen, c.format), c.name) << c.chosen;
}

struct SaveFixture : ::testing::Test {
  test::TempDir dir;
  ReportState reports;
  QuietMessages messages;
  // Save never sets this back, so a test that saves more than once has to zero it before each
  // save.
  int asked = 0;
  FileChoice answer = FileChoice::Cancel;

  std::filesystem::path Save(const std::string& name, SaveFormat format = SaveFormat::Text) {
    return SaveReport(
        reports, (dir / name).string(), format,
        [this] {
          // The callback reads `answer` through `this` at the moment it is asked, so a test can
          // change the answer between two saves.
          ++asked;
          return answer;
        },
        messages);
  }
};

TEST_F(SaveFixture, TextHasHeaderLinesAndFooterWithoutControlLines) {
  // The single byte E9 is an accented e in the report's text and is written as the two UTF-8 bytes
  // C3 A9. The line that begins with a dot leaves no empty line behind.
  reports.ReportLines = {"Caf\xE9", ".BOXSCORE", "B"};
  reports.ReportHeaderText = "Head";
  reports.ReportFooterText = "Foot";
  EXPECT_EQ(Save("week"), dir / "WEEK.TXT");
  EXPECT_EQ(reports.OutputPath, dir / "WEEK.TXT");
  EXPECT_EQ(test::ReadFileBytes(dir / "WEEK.TXT"), "Head\r\nCaf\xC3\xA9\r\nB\r\nFoot\r\n");
}

// The limit lies between 19 and 20 bytes. A 19-byte file is replaced even though the answer stands
// at Cancel, because the question never comes up; at 20 bytes the answer decides whether the old
// content is replaced, continued or kept.
TEST_F(SaveFixture, SmallFilesAreOverwrittenWithoutAskingLargerOnesAsk) {
  reports.ReportLines = {"A"};
  struct Case {
    size_t existing;
    FileChoice answer;
    bool asks;
    std::string result;
  };
  const std::string old19(19, 'o');
  const std::string old20(20, 'o');
  const Case cases[] = {
      {19, FileChoice::Cancel, false, "A\r\n"},
      {20, FileChoice::Output, true, "A\r\n"},
      {20, FileChoice::Append, true, old20 + "\r\n\r\nA\r\n"},
      {20, FileChoice::Cancel, true, old20},
  };
  for (const auto& c : cases) {
    // The old file is made anew for each case under the capitalised name that Save("r") arrives
    // at. The stream is a temporary, so it is closed at the end of this statement, before the save
    // opens the file.
    std::ofstream(dir / "R.TXT", std::ios::binary) << std::string(c.existing, 'o');
    asked = 0;
    answer = c.answer;
    Save("r");
    EXPECT_EQ(asked, c.asks ? 1 : 0) << c.existing;
    EXPECT_EQ(test::ReadFileBytes(dir / "R.TXT"), c.result) << c.existing;
  }
}

TEST_F(SaveFixture, AppendingPutsTwoEmptyLinesThenHeaderLinesFooter) {
  // This text is longer than 20 bytes, so the question is asked. It ends with a line break, and
  // the two breaks added before the new report give two empty lines; the 20 letters in the test
  // above have no line break, so there the first one only ends the old line.
  std::ofstream(dir / "R.TXT", std::ios::binary) << "an older report of the season\r\n";
  reports.ReportLines = {"A", "B"};
  reports.ReportHeaderText = "Head";
  reports.ReportFooterText = "Foot";
  answer = FileChoice::Append;
  Save("r");
  EXPECT_EQ(test::ReadFileBytes(dir / "R.TXT"),
            "an older report of the season\r\n\r\n\r\nHead\r\nA\r\nB\r\nFoot\r\n");
}

TEST_F(SaveFixture, EmptyNameSaysSoAndWritesNothing) {
  EXPECT_TRUE(SaveReport(
                  reports, "  ", SaveFormat::Html, [] { return FileChoice::Output; }, messages)
                  .empty());
  // ASSERT is needed here because the next two checks index the first message.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "You must specify a valid file path and name.");
  EXPECT_EQ(messages.shown[0].title, "Invalid File");
}

TEST(HtmlStatReport, ThreeLinesGiveTheTwelveLineFrame) {
  ReportState reports;
  reports.ReportLines = {"A", "B", "C"};
  // The page is built from this count and not from the size of ReportLines, so it has to be set
  // when HtmlStatReport is called directly. Nine frame lines and three report lines make the
  // twelve.
  reports.ReportLineCount = 3;
  EXPECT_EQ(HtmlStatReport(reports),
            (std::vector<std::string>{"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "<BODY>", "<PRE>",
                                      "<B>A", "</B>B", "</B>C", "</PRE>", "</BODY>", "</HEAD>", "</HTML>"}));
}

TEST(HtmlStatReport, HeaderFooterAndTextsAreEscapedControlLinesLeftOut) {
  ReportState reports;
  reports.ReportLines = {"A<B>&", ".BOXSCORE", "Caf\xE9", "not written"};
  // The count includes control lines: the first three of four lines are looked at, ".BOXSCORE"
  // drops out and two are written. The closing tag of the bold first line then moves to the next
  // line that is written, here the third.
  reports.ReportLineCount = 3;
  reports.ReportHeaderText = "<script>";
  reports.ReportFooterText = "R&D";
  EXPECT_EQ(HtmlStatReport(reports),
            (std::vector<std::string>{"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "&lt;script&gt;",
                                      "<BODY>", "<PRE>", "<B>A&lt;B&gt;&amp;", "</B>Caf\xC3\xA9", "</PRE>",
                                      "R&amp;D", "</BODY>", "</HEAD>", "</HTML>"}));
}

TEST_F(SaveFixture, HtmlSaveWritesThePageOfEveryLoadedLine) {
  reports.ReportLines = {"A", "B"};
  reports.ReportLineCount = 1;  // left from an earlier output: the save counts the loaded lines
  EXPECT_EQ(Save("week", SaveFormat::Html), dir / "WEEK.htm");
  EXPECT_EQ(
      test::ReadFileBytes(dir / "WEEK.htm"),
      "<HTML>\r\n<HEAD>\r\n<BASEFONT FACE=COURIER NEW>\r\n<BODY>\r\n<PRE>\r\n<B>A\r\n</B>B\r\n</PRE>\r\n"
      "</BODY>\r\n</HEAD>\r\n</HTML>\r\n");
}

}  // namespace
}  // namespace huddle
