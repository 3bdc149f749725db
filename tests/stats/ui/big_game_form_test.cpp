// The big-game chart from the main window: modeless, kind and quantity chosen, report written.

#include "stats/ui/big_game_form.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/league_records.h"
#include "season/report_output.h"
#include "support/main_window_fixture.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

using BigGameFormTest = test::MainWindowTest;

TEST_F(BigGameFormTest, ModelessFromTheLeagueMenuAndWritesTheChosenKind) {
  // The smaller game is stored first, so a one-row report showing 150 proves that the rows are
  // ranked by value and not taken in file order.
  for (int v : {120, 150}) {
    BigGameEntry e;
    e.Name = "R. Baker";
    e.Value = static_cast<int16_t>(v);
    e.Team = "DAL";
    e.Opponent = "DEN";
    e.Date = 39000;
    e.Summary = "big day";
    e.Category = "RUSH100";
    AppendBigGame(session.setup.LeagueFolder, e);
  }
  EXPECT_EQ(MenuOf(Item("BIGGAMES")), "LEAGUESTATS");
  EXPECT_EQ(Item("BIGGAMES")->text(), "&Big Games");
  Item("BIGGAMES")->trigger();
  auto* form = main.findChild<BIGGAMEFORM*>("BIGGAMEFORM");
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->isModal());
  EXPECT_EQ(form->windowTitle(), "Big Game Chart");
  auto* quantity = form->findChild<QLineEdit*>("Text1");
  EXPECT_EQ(quantity->text(), "40");
  EXPECT_EQ(quantity->maxLength(), 3);
  EXPECT_TRUE(form->findChild<QRadioButton*>("Option1_1")->isChecked());

  // The second kind replaces the preselected first one, and a quantity of 1 leaves just one of the
  // two stored games in the report.
  form->findChild<QRadioButton*>("Option1_2")->setChecked(true);
  quantity->setText("1");
  form->findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(session.reports.ReportKind, "BIGGAME");
  const std::vector<std::string> lines = LoadReportLines(ReportFilePath(session.setup));
  // Three lines are the heading, one more line that is not compared, and a single game; the
  // 120-yard game is cut off by the quantity.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Rushing Yards(100+)  ");
  // Only the first 33 characters are compared, which covers rank, name, value and teams; the rest
  // of the row is left unchecked.
  EXPECT_EQ(lines[2].substr(0, 33), "  1 R. Baker    150  DAL vs DEN  ");
  EXPECT_TRUE(form->isVisible());  // the window stays open
  test::SaveScreenshot(*form, "big_game_form");

  form->findChild<QPushButton*>("Command2")->click();
  EXPECT_FALSE(form->isVisible());
  // Opening again must reuse the hidden form. A second instance would raise the count to 2, and
  // the quantity would be back at 40 instead of the typed 1.
  Item("BIGGAMES")->trigger();
  EXPECT_EQ(main.findChildren<BIGGAMEFORM*>().size(), 1u);
  EXPECT_EQ(quantity->text(), "1");
}

}  // namespace
}  // namespace huddle
