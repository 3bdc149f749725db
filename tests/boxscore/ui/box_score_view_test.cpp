/*
 * Checks that a box score reaches the report viewer, whether it is built straight from the session
 * or written to a box file and read back. The viewer is modal, so each test that opens it first
 * registers a handler that inspects the window and closes it with Escape, and only then makes the
 * call that shows it. The remaining cases cover a missing box file, an empty report and the form
 * of today's date.
 */
#include "boxscore/ui/box_score_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <regex>

#include "boxscore/box_file.h"
#include "boxscore/box_fixture.h"
#include "season/ui/stat_report.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

TEST(BoxScoreView, ShowsTheFixtureBoxScoreAndPlayByPlayInTheViewer) {
  test::TempDir dir;
  Session session;
  session.setup.ProgramFolder = dir.Path();
  test::BuildFixtureGame(session);
  // Plays count from 1: element 0 is an empty filler, so three elements go with a PlayLogCount of
  // 2.
  session.game.PlayLog = {
      PlayLogLine{}, PlayLogLine{"", "", "", "1st Quarter", "", "", "", "", ""},
      PlayLogLine{"1 10", "own35", "14:55", "Baker up the middle for 4", "I", "DIVE", "4-3", "BASIC", "0-0"}};
  session.game.PlayLogCount = 2;
  const Report report = GameOverViewBoth(session, "SIDEBYSIDE", "12-14-2026");
  bool shown = false;
  test::OnNextModal([&](QWidget& modal) {
    auto* viewer = qobject_cast<STATREPORT*>(&modal);
    // A failed ASSERT leaves just this handler, not the test, which is why the flag is set after
    // it and checked once the show call has returned.
    ASSERT_NE(viewer, nullptr);
    shown = true;
    EXPECT_EQ(viewer->LineCount(), static_cast<int>(report.lines.size()));
    EXPECT_EQ(viewer->Rows()[0].caption, RowCaption(report.lines[0]));
    EXPECT_FALSE(test::SaveScreenshot(*viewer, "box_score_view").empty());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(viewer, &escape);
  });
  ShowBoxScoreReport(session, nullptr, report);
  EXPECT_TRUE(shown);
  EXPECT_EQ(session.reports.ReportKind, "BOXSCORE");
}

TEST(BoxScoreView, ShowsAPlayedGameFromItsBoxFile) {
  test::TempDir dir;
  Session session;
  session.setup.ProgramFolder = dir.Path();
  session.setup.LeagueFolder = dir.Path();
  test::BuildFixtureGame(session);
  session.game.PlayLog = {PlayLogLine{},
                          PlayLogLine{"1 10", "own35", "14:55", "Baker up the middle for 4", "Bas", "DIVE",
                                      "4-3  Z", "BASIC", "0-0"},
                          PlayLogLine{"2  6", "own39", "14:21", "Adams pass to Baker for 12", "4WR",
                                      "PASS SHORT", "4-3  Z", "PASS", ""}};
  session.game.PlayLogCount = 2;
  session.setup.ProgramSetup.BoxScoreStyle = "SIDEBYSIDE";
  // The style has to be set before this call, and the file written before ReadGameBoxText looks
  // for game 12.
  WriteBoxFile(session, dir / BoxFileName(12), {.Today = "12-14-2026"});
  const GameBoxText text = ReadGameBoxText(dir.Path(), 3, 12);
  ASSERT_TRUE(text.Message.empty());
  bool shown = false;
  test::OnNextModal([&](QWidget& modal) {
    auto* viewer = qobject_cast<STATREPORT*>(&modal);
    ASSERT_NE(viewer, nullptr);
    shown = true;
    EXPECT_EQ(viewer->LineCount(), static_cast<int>(text.Lines.size()));
    EXPECT_FALSE(test::SaveScreenshot(*viewer, "box_file_view").empty());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(viewer, &escape);
  });
  ShowGameBoxText(session, nullptr, text);
  EXPECT_TRUE(shown);

  // A game without its file says so instead.
  auto& messages = session.quietMessages;
  ShowGameBoxText(session, nullptr, ReadGameBoxText(dir.Path(), 3, 13));
  // Game 13 has no file, so its text carries a message instead of lines. A count of exactly one
  // also shows that game 12 was displayed without any message.
  ASSERT_EQ(messages.shown.size(), 1U);
  EXPECT_EQ(messages.shown[0].text, "This boxscore is not available!");
  EXPECT_EQ(messages.shown[0].title, "File not found!");
}

TEST(BoxScoreView, TodayIsMonthDayYear) {
  // The whole string must match, so nothing may surround the date; its value depends on the day of
  // the run and is not compared.
  EXPECT_TRUE(std::regex_match(BoxScoreToday(), std::regex("[01][0-9]-[0-3][0-9]-[0-9]{4}")));
}

TEST(BoxScoreView, AnEmptyReportShowsNothing) {
  test::TempDir dir;
  Session session;
  session.setup.ProgramFolder = dir.Path();
  ShowBoxScoreReport(session, nullptr, Report{"BOXSCORE", {}});
  // No handler is registered here, as no window may open; neither the open count nor the text file
  // may show a trace of one.
  EXPECT_EQ(session.reports.ReportWindowOpen, 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "TEMPKVN.TXT"));
}

}  // namespace
}  // namespace huddle
