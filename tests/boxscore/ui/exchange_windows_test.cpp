// The windows that move games, coaches and player data between copies of a league, on the demo
// league.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "boxscore/box_file_records.h"
#include "boxscore/box_text_file.h"
#include "boxscore/coach_file.h"
#include "boxscore/player_data_export.h"
#include "boxscore/ui/exchange_folder.h"
#include "boxscore/ui/export_coaches_form.h"
#include "boxscore/ui/export_games_form.h"
#include "boxscore/ui/export_league_data_form.h"
#include "boxscore/ui/import_coaches_form.h"
#include "boxscore/ui/import_games_form.h"
#include "common/fixed_text.h"
#include "common/record_file.h"
#include "engine/score_records.h"
#include "support/demo_teams_fixture.h"
#include "support/keyboard_choice.h"
#include "support/main_window_fixture.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Returns the texts with their trailing blanks, because the lists show a mark in those last
// characters.
std::vector<std::string> Rows(const QListWidget& list) {
  std::vector<std::string> rows;
  for (int r = 0; r < list.count(); ++r) rows.push_back(list.item(r)->text().toStdString());
  return rows;
}

// Runs each exchange window on the demo league, with a second folder, target, as the place that
// files are exported to and imported from. Tests call the window's own methods in the place of
// clicks and then look at the lists, the messages collected by the session and the files left on
// disk.
class ExchangeWindows : public test::DemoTeamsTest {
 protected:
  std::string City(int location) const {
    return std::string(RTrim(session.league.CityNames[static_cast<size_t>(location)]));
  }

  // Game n of "SCORES" between the first two teams, with a box file whose header names `id`.
  void AddGame(int points, int opponentPoints, const std::string& id) {
    const fs::path& league = session.setup.LeagueFolder;
    // The number has to be taken before the score records are appended, since the box file must
    // carry the number of this game and not of the one after it.
    const int32_t n = NextScoresGameNumber(league);
    std::array<ScoreRecord, 3> pair{};
    pair[1].ScoreTeam = static_cast<uint8_t>(teams[0]);
    pair[1].ScoreOpponent = static_cast<uint8_t>(teams[1]);
    pair[1].ScorePoints = static_cast<uint8_t>(points);
    pair[1].ScoreOpponentPoints = static_cast<uint8_t>(opponentPoints);
    pair[1].ScoreGameNumber = static_cast<int16_t>(n);
    // Elements 1 and 2 carry the game and element 0 stays blank. Although the game is recorded
    // twice, the export window lists it once.
    pair[2] = pair[1];
    AppendGameEndScoreRecords(league, pair);
    BoxHeaderRecord header;
    header.GameId = id;
    RecordFile box(league, BoxFileName(n), 100);
    box.Write(1, header);
    box.Write(810, BoxHeaderRecord{});  // a file of the current size
  }

  test::TempDir target;
};

TEST_F(ExchangeWindows, ExportGamesMarksByDoubleClickAndCopiesTheMarkedGames) {
  AddGame(24, 17, "ABC 24 DEF 17");
  AddGame(3, 10, "ABC 3 DEF 10");
  EXPORTGAMESFORM w(session);
  const std::string a = City(teams[0]) + " 24  " + City(teams[1]) + " 17";
  const std::string b = City(teams[0]) + " 3  " + City(teams[1]) + " 10";
  EXPECT_EQ(Rows(*w.gameList()), (std::vector<std::string>{a + "  ", b + "  "}));
  w.ToggleMark(1);
  // An unmarked row ends in two blanks; the mark replaces the first of them, so the row keeps its
  // length.
  EXPECT_EQ(Rows(*w.gameList())[1], b + "* ");
  EXPECT_EQ(w.gameList()->currentRow(), 1);
  w.folderBox()->Choose(target.Path());
  EXPECT_FALSE(test::SaveScreenshot(w, "EXPORTGAMESFORM").empty());

  w.BeginExport();
  EXPECT_EQ(Messages().Texts().back(), "Export Complete");
  // The exported file is named after the id in the box file's header, not after the game number,
  // and the unmarked game is not copied.
  EXPECT_TRUE(fs::exists(target / "ABC 3 DEF 10.XBX"));
  EXPECT_FALSE(fs::exists(target / "ABC 24 DEF 17.XBX"));
  EXPECT_EQ(w.result(), QDialog::Accepted);

  w.Activate();
  // With the marks cleared the export must stop at a message, where the run above ended with
  // Export Complete.
  w.MarkAll(false);
  w.BeginExport();
  EXPECT_EQ(Messages().Texts().back(), "There are no boxes marked for export!");
}

TEST_F(ExchangeWindows, ImportGamesChoosesEachFileOnceAndReportsInvalidFiles) {
  std::ofstream(target / "SHORT.XBX", std::ios::binary) << std::string(59999, '\0');
  std::ofstream(target / "other.xbx", std::ios::binary) << std::string(10, '\0');
  std::ofstream(target / "notes.txt") << "x";
  IMPORTGAMESFORM w(session);
  w.folderBox()->Choose(target.Path());
  // The extension counts in capitals and in small letters alike, and notes.txt is not offered.
  EXPECT_EQ(Rows(*w.fileList()), (std::vector<std::string>{"SHORT.XBX", "other.xbx"}));
  w.BeginImport();
  EXPECT_EQ(Messages().Texts().back(), "You have not selected any games to import!");
  w.PickFile(1);
  w.PickFile(1);
  EXPECT_EQ(Rows(*w.chosenList()), std::vector<std::string>{"other.xbx"});
  w.SelectAll();
  // SelectAll adds what is not chosen yet without repeating other.xbx, and the result follows the
  // file list: SHORT.XBX comes first although it was picked later.
  EXPECT_EQ(Rows(*w.chosenList()), (std::vector<std::string>{"SHORT.XBX", "other.xbx"}));
  EXPECT_FALSE(test::SaveScreenshot(w, "IMPORTGAMESFORM").empty());

  // Clears the earlier message about an empty choice, so that the comparison below covers this
  // import alone.
  Messages().shown.clear();
  w.BeginImport();
  // A refused file does not end the import: each gets its own message and the closing one still
  // follows. The files are 59999 and 10 bytes long, and both sizes are refused.
  EXPECT_EQ(Messages().Texts(), (std::vector<std::string>{"SHORT.XBX is an invalid file!",
                                                          "other.xbx is an invalid file!", "Import Complete"}));
  EXPECT_TRUE(fs::exists(target / "SHORT.XBX"));
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(session.NewsNeedsRebuild, "Y");
}

TEST_F(ExchangeWindows, ExportCoachesWritesTheMarkedTeamsAndImportCoachesAppliesThem) {
  EXPORTCOACHESFORM out(session);
  ASSERT_GE(out.teamList()->count(), 2);
  EXPECT_EQ(Rows(*out.teamList())[0], City(teams[0]) + " ");
  out.ToggleMark(0);
  EXPECT_EQ(Rows(*out.teamList())[0], City(teams[0]) + "*");
  out.folderBox()->Choose(target.Path());
  EXPECT_FALSE(test::SaveScreenshot(out, "EXPORTCOACHESFORM").empty());
  out.BeginExport();
  EXPECT_EQ(Messages().Texts().back(), "Finished Exporting Coaches!");
  const fs::path file = target / CoachFileName(session.league.CityNames[static_cast<size_t>(teams[0])]);
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(fs::file_size(file), kCoachFileBytes);

  IMPORTCOACHESFORM in(session);
  in.folderBox()->Choose(target.Path());
  EXPECT_EQ(Rows(*in.fileList()), std::vector<std::string>{file.filename().string()});
  EXPECT_FALSE(test::SaveScreenshot(in, "IMPORTCOACHESFORM").empty());
  // Unlike the games window, this one needs no choice: the files listed for the folder are
  // imported as they stand.
  in.BeginImport();
  EXPECT_EQ(Messages().Texts().back(), "Finished importing coaches!");
  // The coach file is used up by the import and leaves the list as well, whereas a refused game
  // file stays in its folder.
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(in.fileList()->count(), 0);
  EXPECT_EQ(in.result(), QDialog::Accepted);
}

TEST_F(ExchangeWindows, ExportLeagueDataWritesTheChosenTeam) {
  FbExportLeagueData w(session);
  EXPECT_EQ(w.teamList()->item(0)->text(), "Complete League");
  EXPECT_EQ(w.statisticsList()->currentRow(), 0);
  // The window opens with no team chosen, even though the list already has rows, so an export at
  // once asks for one.
  w.Export();
  EXPECT_EQ(Messages().Texts().back(), "You must select a team or complete league to export!");
  // Row 0 is the complete league, so the search for the team starts at row 1.
  int row = 1;
  while (w.teamList()->item(row)->text().toStdString() != City(teams[0])) ++row;
  w.ChooseTeam(row);
  EXPECT_EQ(w.chosenTeam(), teams[0]);
  EXPECT_EQ(w.nameBox()->text().toStdString(), City(teams[0]));
  EXPECT_FALSE(test::SaveScreenshot(w, "FbExportLeagueData").empty());
  w.Export();
  // The file goes to the league folder under the name in the name box, which choosing the team
  // filled with the city.
  EXPECT_TRUE(fs::exists(session.setup.LeagueFolder / (City(teams[0]) + ".txt")));
  w.ChooseTeam(0);
  EXPECT_EQ(w.chosenTeam(), kCompleteLeague);
}

// The export's team list chooses by the arrow keys as by a click. The import's file list does
// not: a click there adds the file to the games to import, which a passing arrow must never do.
TEST_F(ExchangeWindows, TheArrowKeysChooseTheTeamToExportButPickNoFileToImport) {
  FbExportLeagueData out(session);
  out.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&out));
  test::ClickThenDown(out.teamList(), 0);
  // Must hold before the next line, which uses the chosen team as an index into the city names.
  ASSERT_NE(out.chosenTeam(), kCompleteLeague);
  EXPECT_EQ(City(out.chosenTeam()), out.teamList()->item(1)->text().toStdString());
  EXPECT_EQ(out.nameBox()->text(), out.teamList()->item(1)->text());
  EXPECT_FALSE(test::SaveScreenshot(out, "FbExportLeagueData_keyboard_choice").empty());

  std::ofstream(target / "a.xbx", std::ios::binary) << std::string(10, '\0');
  std::ofstream(target / "b.xbx", std::ios::binary) << std::string(10, '\0');
  IMPORTGAMESFORM in(session);
  in.folderBox()->Choose(target.Path());
  in.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&in));
  // The click on row 0 chooses a.xbx; the Down key then moves to b.xbx, which must not join the
  // chosen games.
  test::ClickThenDown(in.fileList(), 0);
  EXPECT_EQ(Rows(*in.chosenList()), std::vector<std::string>{"a.xbx"});
  EXPECT_FALSE(test::SaveScreenshot(in, "IMPORTGAMESFORM_keyboard_move").empty());
}

// A name that is no plain file name is refused for what it is, not as a missing name.
TEST_F(ExchangeWindows, ExportLeagueDataSaysWhyANameIsRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"../../../trav\"q:1", "The file name must be a plain file name!"},
      {"sub/roster", "The file name must be a plain file name!"},
      {"   ", "You must enter a file name!"},
  };
  FbExportLeagueData w(session);
  w.show();
  QListWidget* list = w.teamList();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  // A team has to be chosen first, because without one the export asks for a team instead of
  // judging the name.
  ASSERT_NE(w.chosenTeam(), 0);
  for (const auto& [name, message] : cases) {
    // Choosing a team fills the box with its city, and each case leaves its own text behind, so
    // the box is emptied before typing.
    w.nameBox()->clear();
    QTest::keyClicks(w.nameBox(), name);
    QTest::mouseClick(w.findChild<QPushButton*>("Command2"), Qt::LeftButton);
    EXPECT_EQ(Messages().Texts().back(), message) << name;
  }
  EXPECT_FALSE(test::SaveScreenshot(w, "FbExportLeagueData_refused").empty());
}

using ExchangeMenu = test::MainWindowTest;

TEST_F(ExchangeMenu, EachUtilitiesItemOpensItsWindow) {
  std::array<ScoreRecord, 3> pair{};
  AppendGameEndScoreRecords(session.setup.LeagueFolder, pair);
  const std::pair<const char*, const char*> items[] = {{"EXPORTGAMES", "EXPORTGAMESFORM"},
                                                       {"IMPORTGAMES", "IMPORTGAMESFORM"},
                                                       {"EXPORTCOACHES", "EXPORTCOACHESFORM"},
                                                       {"IMPORTCOACHES", "IMPORTCOACHESFORM"},
                                                       {"ExportLeagueData", "FbExportLeagueData"}};
  for (const auto& [item, window] : items) {
    ASSERT_TRUE(Item(item)->isEnabled()) << item;
    // Starts empty for each item, so an item that opens nothing fails here instead of matching the
    // window before it.
    std::string opened;
    // Has to be registered before the item is triggered: the window is modal, and trigger returns
    // once the handler has closed it.
    test::OnNextModal([&](QWidget& w) {
      opened = w.objectName().toStdString();
      w.close();
    });
    Item(item)->trigger();
    EXPECT_EQ(opened, window) << item;
  }
}

}  // namespace
}  // namespace huddle
