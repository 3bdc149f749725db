// The developer tools on screen: the calibration run's progress window, the autoplay window's
// hidden Alt+M, and the starter list printed to PDF.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>

#include "common/fixed_text.h"
#include "common/regular_file.h"
#include "game/scheduled_game.h"
#include "season/starter_list.h"
#include "season/ui/autoplay_sked.h"
#include "season/ui/mass_autoplay_progress.h"
#include "season/ui/report_printing.h"
#include "support/calibration_seasons.h"
#include "support/demo_league_copy.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Prepares one season folder for each calibration year under `seasons`, made from the demo
// league's folder and teams, and sets the game speed to INSTANT so that real games finish quickly.
class DeveloperTools : public test::DemoLeagueCopy {
 protected:
  DeveloperTools() {
    s.setup.ProgramSetup.ComputerGameSpeed = FixedText("INSTANT", 10);
    for (int year : kCalibrationYears)
      test::MakeCalibrationSeason(s.setup.LeagueFolder, teams, seasons / std::to_string(year));
  }
  // Runs the event loop until `done` holds (bounded).
  static void RunUntil(const std::function<bool()>& done) {
    // Running out of time, 300000 ms or five minutes, is not reported here; the checks after the
    // call have to notice it.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 300000) QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  // Set before the constructor's body runs, which already fills this folder; `dir` comes from the
  // base class and exists by then.
  fs::path seasons = dir / "seasons";
};

TEST_F(DeveloperTools, TheProgressWindowFollowsTheRunAndItsCancelKeepsTheSeasonsFinished) {
  SeasonCalibration run(seasons);
  MassAutoplayProgress window(s, run, PlayScheduledGame);
  window.show();
  window.Begin();
  // Waits until 2006 is under way, so the cancel falls inside a season while earlier ones are
  // complete.
  RunUntil([&] { return run.Progress().Year == 2006 && run.Progress().Game >= 1; });
  auto* season = window.findChild<QLabel*>("SeasonLabel");
  auto* game = window.findChild<QLabel*>("GameLabel");
  EXPECT_EQ(season->text(), "Season 2006");
  EXPECT_EQ(game->text(), "Game 1 of 2");
  EXPECT_EQ(s.MassAutoplayRunning, "Y");
  test::SaveScreenshot(window, "mass_autoplay_progress");

  window.findChild<QPushButton*>("CancelCommand")->click();
  // The click only asks for the end; the run stops in the event loop, and the hidden window is the
  // sign that it has.
  RunUntil([&] { return window.isHidden(); });
  EXPECT_EQ(window.LastStep(), SeasonCalibration::Step::Cancelled);
  EXPECT_EQ(run.Progress().Year, 2006);
  EXPECT_EQ(s.MassAutoplayRunning, "N");
  // 1976 was finished and has its case, 2006 was broken off and has none, yet the text is still
  // closed with End Select.
  const std::string runAverage = ReadFileText(s.setup.ProgramFolder / "Formula Run Ave.txt");
  EXPECT_NE(runAverage.find(" Case 1976:"), std::string::npos);
  EXPECT_EQ(runAverage.find(" Case 2006"), std::string::npos);
  EXPECT_TRUE(runAverage.ends_with("End Select\r\n"));
}

TEST_F(DeveloperTools, AltMOnTheAutoplayWindowAsksForTheSeasons) {
  AUTOPLAYSKED window(s, PlayScheduledGame);
  int asked = 0;
  // Stands in for the folder dialog. Returning no folder means the user backed out, so no formula
  // file may be written.
  window.chooseSeasonsFolder = [&](QWidget*) -> std::optional<fs::path> {
    ++asked;
    return std::nullopt;
  };
  window.show();
  auto* button = window.findChild<QPushButton*>("MassAutoplayCommand");
  ASSERT_NE(button, nullptr);
  // The button exists but stays hidden; the shortcut's action is the way in.
  EXPECT_TRUE(button->isHidden());
  auto* key = window.findChild<QAction*>("MassAutoplayKey");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->shortcut(), QKeySequence("Alt+M"));
  key->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(fs::exists(s.setup.ProgramFolder / "Formula Run Ave.txt"));
}

TEST_F(DeveloperTools, TheStarterListOfOneTeamPrintsToOnePdf) {
  // Clears every demo city except the first team's, since the list makes a document only for a
  // team with a name.
  for (size_t k = 1; k < teams.size(); ++k) s.league.CityNames[static_cast<size_t>(teams[k])].clear();
  const auto documents = StarterListDocuments(s);
  ASSERT_EQ(documents.size(), 1U);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const fs::path pdf = dir / "starters.pdf";
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  PrintDocuments(printer, documents);
  ASSERT_TRUE(fs::exists(pdf));
  // A PDF file begins with these four characters.
  EXPECT_TRUE(ReadFileText(pdf, 4) == "%PDF");
  // Further documents would go to numbered files, so a single team must not leave a second one.
  EXPECT_FALSE(fs::exists(dir / "starters-2.pdf"));
}

}  // namespace
}  // namespace huddle
