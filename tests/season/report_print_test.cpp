/*
 * Checks how a report is cut into print documents at its control lines, and where header, footer
 * and styles go. Planning reads the lines from ReportState and writes the last kind it met back
 * into it, so a later plan starts from that kind.
 */
#include "season/report_print.h"

#include <gtest/gtest.h>

namespace huddle {
namespace {

constexpr PrintStyle kPlain{};
constexpr PrintStyle kBold{true, false, 10};
constexpr PrintStyle kBig{true, false, 14};

std::vector<std::string> Texts(const std::vector<PrintedLine>& document) {
  std::vector<std::string> texts;
  for (const auto& line : document) texts.push_back(line.text);
  return texts;
}

TEST(PrintDocuments, ControlLineSplitsTheReportHeaderOnlyFirstFooterEndsEach) {
  ReportState reports;
  reports.ReportKind = "STANDINGS";
  reports.ReportLines = {"Title", "a", ".WEEK", "Week 1", "b"};
  reports.ReportHeaderText = "Head";
  reports.ReportFooterText = "Foot";
  const auto documents = PlanPrintDocuments(reports);
  ASSERT_EQ(documents.size(), 2u);
  EXPECT_EQ(Texts(documents[0]), (std::vector<std::string>{"Head", "", "Title", "a", "", "Foot"}));
  // Only the document that holds the report's last line gets the closing empty line, here after
  // the footer.
  EXPECT_EQ(Texts(documents[1]), (std::vector<std::string>{"Week 1", "b", "", "Foot", ""}));
  EXPECT_EQ(documents[0][0].style, kBold);
  EXPECT_EQ(documents[0][2].style, kBig);  // standings line 1
  EXPECT_EQ(documents[0][5].style, kBold);
  // The control line's kind rules the lines after it; line 4 is not line 1 of a week report.
  EXPECT_EQ(documents[1][0].style, kPlain);
  EXPECT_EQ(reports.ReportKind, ".WEEK");
}

TEST(PrintDocuments, WithoutHeaderAndFooterTheLastLineEndsWithAnEmptyLine) {
  ReportState reports;
  // A control line at the start or end opens no empty document. As the last line here is one, no
  // closing empty line is added either.
  reports.ReportLines = {".X", "a", ".Y"};
  const auto documents = PlanPrintDocuments(reports);
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_EQ(Texts(documents[0]), (std::vector<std::string>{"a"}));
  reports.ReportLines = {"a", "b"};
  EXPECT_EQ(Texts(PlanPrintDocuments(reports).at(0)), (std::vector<std::string>{"a", "b", ""}));
  reports.ReportLines.clear();
  EXPECT_TRUE(PlanPrintDocuments(reports).empty());
}

}  // namespace
}  // namespace huddle
