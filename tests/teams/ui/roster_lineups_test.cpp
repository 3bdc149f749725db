// The lineup, depth-chart and usage parts of the roster window on the demo league.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

#include "app/message_box.h"
#include "app/startup.h"
#include "common/fixed_text.h"
#include "common/record_io.h"
#include "common/session.h"
#include "league/team_load.h"
#include "model/lineups.h"
#include "support/enter_answers.h"
#include "support/folder_contents.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"
#include "teams/lineup_texts.h"
#include "teams/roster_grid.h"
#include "teams/roster_rules.h"
#include "teams/ui/roster_window.h"
#include "teams/ui/usage_form.h"

namespace huddle {
namespace {

// Holds the first team of a freshly started league in slot 1, where the roster window and the
// direct checks both read it. Tests change the session's records before building a window when the
// window has to start from those values.
class RosterLineupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartProgram(session, dir.Path());
    // Locations are counted from 1, and those without a city name are passed over. The loop stops
    // at the first named one, and 0 afterwards means that none was found.
    for (int location = 1; location <= kTeamLocations && team == 0; ++location)
      if (!session.league.CityNames[static_cast<size_t>(location)].empty()) team = location;
    ASSERT_NE(team, 0);
    session.game.ScreenMode = "ROSTER";
    // The team number is set for the slot as well as loaded into it, so that the two agree when
    // the window opens.
    session.game.GameTeams[1] = team;
    TeamTransfer transfer;
    transfer.CurrentTeam = team;
    transfer.TeamSlot = 1;
    LoadTeam(session, transfer);
  }

  // Uses EXPECT because a fatal assertion cannot stand in a function that returns a value. A
  // missing child is reported by name, but the caller still receives the null pointer.
  template <class T>
  static T* Child(RosterWindow& w, const char* name) {
    T* child = w.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  static std::vector<std::string> Lines(QListWidget* list) {
    std::vector<std::string> lines;
    for (int r = 0; r < list->count(); ++r) lines.push_back(list->item(r)->text().toStdString());
    return lines;
  }

  // Chooses the grid row of the first player whose offensive position is `position`.
  static int ChooseByPosition(RosterWindow& w, const std::string& position) {
    // The column numbers used below belong to this view, so it is selected before the model is
    // read. If no row matches, the result is 0, the same value that selectedPlayer gives for
    // nobody.
    w.viewTabs()->setCurrentIndex(kAlphaView);
    auto* model = w.grid()->model();
    for (int r = 0; r < model->rowCount(); ++r) {
      if (model->index(r, 3).data().toString().toStdString() == position) {
        Q_EMIT w.grid()->clicked(model->index(r, 4));
        return w.selectedPlayer();
      }
    }
    return 0;
  }

  // Builds the expected lines straight from the lineup code, without the window. The names are
  // held in code page 1252 and are converted, because toStdString gives UTF-8.
  std::vector<std::string> Core(const std::string& unit, int platoon) {
    std::vector<std::string> lines;
    for (const auto& line : DisplayLineup(session.slots, session.tables, 1, unit, platoon))
      lines.push_back(Cp1252ToUtf8(line));
    return lines;
  }

  PlayerRecord& Player(int p) { return session.slots.SlotPlayers[1][static_cast<size_t>(p)]; }

  test::TempDir dir;
  Session session;
  int team = 0;
};

TEST_F(RosterLineupsTest, TheLineupListShowsEachUnit) {
  RosterWindow w(session, 1);
  w.show();
  auto* list = Child<QListWidget>(w, "List9");
  auto* units = Child<QTabBar>(w, "SSTab1");
  EXPECT_EQ(w.lineupUnit(), "O");
  EXPECT_EQ(Lines(list), Core("O", 1));
  // Labels are padded on the left to three characters, and row 6 is the seventh place of the
  // offence.
  EXPECT_EQ(list->item(6)->text().left(3).toStdString(), " LT");
  EXPECT_EQ(Child<QListWidget>(w, "OffenseList")->count(), 12);
  EXPECT_EQ(Child<QComboBox>(w, "BasicOffenseList")->count(), 12);
  EXPECT_EQ(Child<QListWidget>(w, "DefenseList")->count(), 15);
  EXPECT_EQ(Child<QComboBox>(w, "BasicDefenseList")->count(), 15);
  // The unit ratings of the chosen formations, as label and tool tip.
  auto* offHelp = Child<QLabel>(w, "OffHelpLabel");
  // The last two arguments are the slot and the formation, both counted from 1.
  EXPECT_EQ(offHelp->text().toStdString(), OffenseRatingText(session.slots.lineups.Units, 1, 1));
  EXPECT_EQ(offHelp->toolTip().toStdString(), "Offensive Blocking Points");
  EXPECT_EQ(Child<QListWidget>(w, "OffenseList")->toolTip(), offHelp->text());
  EXPECT_FALSE(test::SaveScreenshot(w, "roster_lineups_offense").empty());

  // Rows count from 0 and formations from 1, so row 3 is formation 4. The lineup and the rating
  // text must both follow the choice.
  Child<QListWidget>(w, "OffenseList")->setCurrentRow(3);
  EXPECT_EQ(w.selectedPlatoon(), 4);
  EXPECT_EQ(Lines(list), Core("O", 4));
  EXPECT_EQ(offHelp->text().toStdString(), OffenseRatingText(session.slots.lineups.Units, 1, 4));

  // The tabs run 0, 1, 2 for the units O, D and S. Row 14 is the last defensive formation, number
  // 15.
  units->setCurrentIndex(1);
  Child<QListWidget>(w, "DefenseList")->setCurrentRow(14);
  EXPECT_EQ(w.lineupUnit(), "D");
  EXPECT_EQ(w.selectedPlatoon(), 15);
  EXPECT_EQ(Lines(list), Core("D", 15));
  auto* defHelp = Child<QLabel>(w, "DefHelpLabel");
  EXPECT_EQ(defHelp->text().toStdString(), DefenseRatingText(session.slots.lineups.Units, 1, 15));
  EXPECT_EQ(defHelp->toolTip().toStdString(), "Defensive Rating Points");
  EXPECT_FALSE(test::SaveScreenshot(w, "roster_lineups_defense").empty());

  units->setCurrentIndex(2);
  EXPECT_EQ(w.lineupUnit(), "S");
  // The special teams tab has no formation list of its own in this test, so the 15 chosen for the
  // defence is still in force.
  EXPECT_EQ(Lines(list), Core("S", 15));
  EXPECT_EQ(list->count(), 9);
  EXPECT_FALSE(test::SaveScreenshot(w, "roster_lineups_special").empty());

  // Shown again, the window keeps the tab and formation; on "Off" a formation beyond the offence's
  // twelve starts again from the first.
  w.hide();
  w.show();
  EXPECT_EQ(w.lineupUnit(), "S");
  units->setCurrentIndex(0);
  w.Activate();
  EXPECT_EQ(w.selectedPlatoon(), 1);
  EXPECT_EQ(Child<QListWidget>(w, "OffenseList")->currentRow(), 0);
}

TEST_F(RosterLineupsTest, ADoubleClickPutsTheChosenPlayerIn) {
  RosterWindow w(session, 1);
  w.show();
  auto* list = Child<QListWidget>(w, "List9");
  // Nobody is chosen yet, so the double click must bring a message instead of a change.
  Q_EMIT list->itemDoubleClicked(list->item(5));
  ASSERT_EQ(session.quietMessages.shown.size(), 1u);
  EXPECT_EQ(session.quietMessages.shown[0].title, "Lineup Changes");

  const int passer = ChooseByPosition(w, "QB");
  ASSERT_NE(passer, 0);
  Q_EMIT list->itemDoubleClicked(list->item(5));
  // The count stays at 1, which shows that entering a quarterback at his own position asks
  // nothing.
  EXPECT_EQ(session.quietMessages.shown.size(), 1u);
  // Row 5 of the list is place 6 of the lineup. Although only formation 1 is on screen, the player
  // must appear at that place in formations 1 to 11.
  for (size_t f = 1; f <= 11; ++f) EXPECT_EQ(session.slots.lineups.OffenseLineup[1][f][6], passer) << f;
  EXPECT_EQ(list->item(5)->text().toStdString(), " QB " + Cp1252ToUtf8(RTrim(Player(passer).ShortName)));

  // A special-team role; a quarterback is no punter, and the answer Yes puts him there anyway.
  Child<QTabBar>(w, "SSTab1")->setCurrentIndex(2);
  session.quietMessages.answers = {true};
  Q_EMIT list->itemDoubleClicked(list->item(2));
  EXPECT_EQ(session.quietMessages.shown.back().title, "Player Out Of Position!");
  EXPECT_EQ(session.slots.lineups.Punter[1], passer);
  EXPECT_EQ(list->item(2)->text().toStdString(), "   P " + Cp1252ToUtf8(RTrim(Player(passer).ShortName)));
}

TEST_F(RosterLineupsTest, AutofillAndEraseFromButtonsAndMenu) {
  RosterWindow w(session, 1);
  w.show();
  auto* list = Child<QListWidget>(w, "List9");
  Child<QPushButton>(w, "Command4")->click();
  // Three characters of label and one space remain when no name follows, which makes 4.
  for (const auto& line : Lines(list)) EXPECT_EQ(line.size(), 4u) << line;  // labels alone
  // A place that holds 0 has no player; place 6 stands in for the whole lineup here.
  EXPECT_EQ(session.slots.lineups.OffenseLineup[1][1][6], 0);
  Child<QPushButton>(w, "Command3")->click();
  EXPECT_NE(session.slots.lineups.OffenseLineup[1][1][6], 0);
  EXPECT_EQ(Lines(list), Core("O", 1));
  // The menu items must do the same work as the two buttons, so the cycle of erasing and filling
  // is run again through them.
  Child<QAction>(w, "ERASELINEUPS")->trigger();
  EXPECT_EQ(session.slots.lineups.OffenseLineup[1][1][6], 0);
  Child<QAction>(w, "AUTOFILLLINEUPS")->trigger();
  EXPECT_NE(session.slots.lineups.OffenseLineup[1][1][6], 0);
  EXPECT_TRUE(Child<QAction>(w, "AUTOFILLLINEUPS")->isEnabled());
}

TEST_F(RosterLineupsTest, ThePreferredBasicFormations) {
  // The plan is set before the window is built, because the window reads it when it opens. One
  // offensive entry differs from the base formation 1, to show later whether it survives a change
  // of the base.
  GamePlan& plan = session.slots.SlotGamePlans[1];
  plan.BaseOffenseFormation = 1;
  plan.BaseDefenseFormation = 2;
  plan.OffenseFormationPlan.fill(1);
  plan.OffenseFormationPlan[7] = 2;
  plan.DefenseFormationPlan.fill(1);
  RosterWindow w(session, 1);
  w.show();
  auto* offense = Child<QComboBox>(w, "BasicOffenseList");
  auto* defense = Child<QComboBox>(w, "BasicDefenseList");
  // The box counts from 0 and the plan from 1, so formations 1 and 2 appear as indexes 0 and 1.
  EXPECT_EQ(offense->currentIndex(), 0);
  EXPECT_EQ(defense->currentIndex(), 1);
  // Showing the stored defensive choice chose it again.
  EXPECT_EQ(plan.DefenseFormationPlan[0], 2);
  EXPECT_EQ(plan.OffenseFormationPlan[0], 1);

  offense->setCurrentIndex(2);
  // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
  // test emits it.
  Q_EMIT offense->activated(2);
  EXPECT_EQ(plan.BaseOffenseFormation, 3);
  // Entry 0 held the old base 1 and moves to the new base 3. Entry 7 held 2, a choice of its own,
  // and must stay.
  EXPECT_EQ(plan.OffenseFormationPlan[0], 3);
  EXPECT_EQ(plan.OffenseFormationPlan[7], 2);
}

TEST_F(RosterLineupsTest, TheDepthTab) {
  RosterWindow w(session, 1);
  w.show();
  auto* depth = Child<QTableView>(w, "DepthGrid");
  EXPECT_FALSE(depth->isVisible());
  Child<QTabBar>(w, "MasterTab")->setCurrentIndex(1);
  EXPECT_TRUE(depth->isVisible());
  auto* model = depth->model();
  // One row for each of ten ranks. Column 0 has the line numbers and column 1 the names, so clicks
  // on column 1 are the ones that enter a player.
  EXPECT_EQ(model->rowCount(), 10);
  EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString().toStdString(), "Quarterback");
  EXPECT_EQ(model->index(0, 0).data().toString().toStdString(), "1");
  EXPECT_EQ(model->index(9, 0).data().toString().toStdString(), "10");

  // No player chosen.
  Q_EMIT depth->clicked(model->index(0, 1));
  ASSERT_EQ(session.quietMessages.shown.size(), 1u);
  EXPECT_EQ(session.quietMessages.shown[0].text, "You must highlight a player to enter!");

  const int passer = ChooseByPosition(w, "QB");
  ASSERT_NE(passer, 0);
  // A line he does not hold yet: the grid's top line is rank 10.
  auto& rank = session.slots.SlotDepthCharts[1][static_cast<size_t>(passer)].QuarterbackDepth;
  // Row r stands for rank 10 - r. Row 2 is rank 8, and if the passer already holds that, row 3
  // with rank 7 is taken, so the click always has something to change.
  const int row = rank == 8 ? 3 : 2;
  // Copies the value, since rank is a reference and would follow any change.
  const int before = rank;
  Q_EMIT depth->clicked(model->index(row, 0));  // the line numbers do nothing
  EXPECT_EQ(rank, before);
  Q_EMIT depth->clicked(model->index(row, 1));
  // From row 2 the stored rank is 10 - 2 = 8, or 7 if row 3 had to be used.
  EXPECT_EQ(rank, 10 - row);
  EXPECT_EQ(model->index(row, 1).data().toString().toStdString(), Cp1252ToUtf8(Trim(Player(passer).FullName)));
  EXPECT_EQ(w.selectedPlayer(), 0);  // the grid was rebuilt

  // The same grid serves every position; another tab changes its heading and contents.
  Child<QTabBar>(w, "DepthTab")->setCurrentIndex(3);
  EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString().toStdString(), "Wide Receiver");
  EXPECT_FALSE(test::SaveScreenshot(w, "roster_depth").empty());

  session.quietMessages.answers = {true};
  Child<QPushButton>(w, "Command2")->click();
  EXPECT_EQ(session.quietMessages.shown.back().text, "Clear Depth Charts?");
  // Every line has to be empty before the default charts are generated, so that a name in the
  // first line afterwards comes from the generator.
  for (int r = 0; r < 10; ++r) EXPECT_EQ(model->index(r, 1).data().toString(), "") << r;
  session.quietMessages.answers = {true};
  Child<QPushButton>(w, "Command1")->click();
  EXPECT_EQ(session.quietMessages.shown.back().text, "Generate Default Depth Charts?");
  EXPECT_NE(model->index(0, 1).data().toString(), "");
}

// Clearing or replacing the depth charts and resetting the team's statistics, each asked and
// answered by Enter alone: nothing is cleared, replaced or reset.
TEST_F(RosterLineupsTest, EnterAloneNeitherClearsTheChartsNorResetsTheStats) {
  // Real boxes are needed, because the test is about the button that Enter presses. The scripted
  // messages have no such button.
  QtMessages boxes;
  session.messages = &boxes;
  // Packs every player's ranks into bytes, so that one comparison covers all positions. It is
  // called once before and once after the questions.
  auto depths = [this] {
    std::vector<std::vector<uint8_t>> all;
    for (int p = 1; p <= kRosterPlayers; ++p) all.push_back(PackRecord(session.slots.SlotDepthCharts[1][p]));
    return all;
  };
  const auto chartsBefore = depths();
  // The files are compared too, which catches a reset that reaches the league folder.
  const auto filesBefore = test::FolderContents(session.setup.LeagueFolder);
  RosterWindow w(session, 1);
  w.show();
  Child<QTabBar>(w, "MasterTab")->setCurrentIndex(1);
  // Has to exist before the first click, as each question blocks until it is answered. The answers
  // are collected in the order of the clicks below, with the menu item third.
  test::EnterAnswers enter;
  for (const char* button : {"Command2", "Command1"}) QTest::mouseClick(Child<QPushButton>(w, button), Qt::LeftButton);
  Child<QAction>(w, "RESETALLSTATS")->trigger();
  ASSERT_EQ(enter.answers.size(), 3u);
  EXPECT_EQ(enter.answers[0].text, "Clear Depth Charts?");
  EXPECT_EQ(enter.answers[1].text, "Generate Default Depth Charts?");
  EXPECT_EQ(enter.answers[2].text, "Reset all team and player stats?");
  for (const auto& answer : enter.answers) EXPECT_TRUE(answer.defaultIsNo) << answer.text;
  EXPECT_EQ(depths(), chartsBefore);
  EXPECT_EQ(test::FolderContents(session.setup.LeagueFolder), filesBefore);
}

TEST_F(RosterLineupsTest, ANetworkGameLocksTheDepthChartsAndTheOtherSide) {
  // The host plays side 2 while the window shows slot 1, so the lineup shown belongs to the other
  // computer. Both values must be set before the window is built.
  session.game.NetHost = "Y";
  session.game.NetHostSide = 2;
  RosterWindow w(session, 1);
  w.show();
  for (const char* name : {"DepthGrid", "DepthTab", "Command1", "Command2"})
    EXPECT_FALSE(Child<QWidget>(w, name)->isEnabled()) << name;
  // The other computer's side: a double click beeps, the buttons do nothing.
  ASSERT_NE(ChooseByPosition(w, "QB"), 0);
  auto* list = Child<QListWidget>(w, "List9");
  const auto before = Lines(list);
  Q_EMIT list->itemDoubleClicked(list->item(5));
  Child<QPushButton>(w, "Command4")->click();
  // A player was chosen first, so the refusal cannot come from the missing choice, which would
  // have brought a message instead of a beep.
  EXPECT_EQ(session.quietMessages.beeps, 1);
  EXPECT_TRUE(session.quietMessages.shown.empty());
  EXPECT_EQ(Lines(list), before);
  // Place 6 is still filled, so the erase button had no effect.
  EXPECT_NE(session.slots.lineups.OffenseLineup[1][1][6], 0);
}

// Sends one key press per character, as a typist would, so the form can refuse each key by itself;
// setText would put in the whole text at once. The key code is unknown on purpose, since only the
// text of the event counts. Suited to plain ASCII characters.
void Type(QLineEdit* edit, const std::string& keys) {
  for (char c : keys) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
    QApplication::sendEvent(edit, &press);
  }
}

TEST_F(RosterLineupsTest, ThePlayerUsageWindow) {
  RosterWindow w(session, 1);
  w.show();
  QAction* usage = Child<QAction>(w, "PLAYERUSAGE");
  ASSERT_TRUE(usage->isEnabled());
  const int rows = w.grid()->model()->rowCount();
  // Column 0 of the grid holds the roster place, which is compared with the form's shownPlayer
  // below.
  const int first = w.grid()->model()->index(0, 0).data().toInt();
  const int second = w.grid()->model()->index(1, 0).data().toInt();
  // A player of another team still in the slot keeps his targets.
  int foreign = 0;
  // Finds a place in the slot that does not belong to the team. His target of 77 is a marker that
  // the later bulk change must leave alone.
  for (int p = 1; p <= kRosterPlayers && foreign == 0; ++p)
    if (Player(p).Team != team) foreign = p;
  ASSERT_NE(foreign, 0);
  session.slots.SlotRatings[1][static_cast<size_t>(foreign)].RushTargetSeason = 77;
  // Without this flag the test would pass if the form never opened, because all the checks inside
  // the callback would simply not run.
  bool shown = false;
  test::OnNextModal([&](QWidget& modal) {
    auto* form = qobject_cast<UsageForm*>(&modal);
    ASSERT_NE(form, nullptr);
    shown = true;
    EXPECT_EQ(form->windowTitle().toStdString(),
              Cp1252ToUtf8(RTrim(session.slots.SlotTeams[1].City)) + " Player Usage");
    EXPECT_EQ(form->playerList()->count(), rows);
    EXPECT_EQ(form->shownPlayer(), first);
    // Selecting the row must switch the form to the second player, and the later checks all work
    // on his ratings through one reference.
    form->playerList()->setCurrentRow(1);
    ASSERT_EQ(form->shownPlayer(), second);
    PlayerRatings& ratings = session.slots.SlotRatings[1][static_cast<size_t>(second)];
    EXPECT_EQ(form->findChild<QGroupBox*>("PlayerFrame")->title().toStdString(),
              Cp1252ToUtf8(session.slots.SlotFirstNames[1][static_cast<size_t>(second)] + " " +
                           session.slots.SlotLastNames[1][static_cast<size_t>(second)]));

    QLineEdit* receptions = form->box(UsageBox::SeasonReceiving);
    EXPECT_EQ(receptions->objectName().toStdString(), "RecText(2)");
    receptions->clear();
    // The box refuses the key that would leave its range (0..199) or its digits: it shows what
    // is stored.
    Type(receptions, "2x50");
    // The keys one by one: 2 is taken, x is no digit, 5 makes 25, and 0 would make 250, which is
    // above 199. So 25 remains, in the box and in the ratings.
    EXPECT_EQ(receptions->text().toStdString(), "25");
    EXPECT_EQ(ratings.ReceiveTargetSeason, 25);
    Type(form->box(UsageBox::GameRushing), "123");  // two characters at most
    EXPECT_EQ(form->box(UsageBox::GameRushing)->text().size(), 2);

    auto* active = form->findChild<QCheckBox*>("ActiveCheck");
    ASSERT_TRUE(active->isChecked());
    // An inactive player is stored as 99 and an active one as 0; the box starts out checked and is
    // toggled both ways.
    active->click();
    EXPECT_EQ(Player(second).Inactive, 99);
    active->click();
    EXPECT_EQ(Player(second).Inactive, 0);
    Player(first).Inactive = 99;
    Player(foreign).Inactive = 99;
    // Makes everyone in the slot active, including the player of the other team. That differs from
    // setreal below, which skips him.
    form->findChild<QPushButton*>("Command2")->click();
    EXPECT_EQ(Player(first).Inactive, 0);
    EXPECT_EQ(Player(foreign).Inactive, 0);

    // Copies the real-life figures into the season targets: the receptions typed as 25 are
    // replaced by those of the real line, and the open box must show the new value at once.
    form->findChild<QPushButton*>("setreal")->click();
    EXPECT_EQ(form->shownPlayer(), second);
    EXPECT_EQ(ratings.UsageMarker, 33);
    EXPECT_EQ(ratings.ReceiveTargetSeason,
              session.slots.SlotStats[kRealStats][1][static_cast<size_t>(second)].Receptions);
    EXPECT_EQ(receptions->text().toStdString(), std::to_string(ratings.ReceiveTargetSeason));
    EXPECT_EQ(session.slots.SlotRatings[1][static_cast<size_t>(foreign)].RushTargetSeason, 77);
    // The contract is typed at the end of what the box shows.
    Type(form->box(UsageBox::Contract), "2y");
    // The record keeps six characters, so the text of the box is brought to that width before
    // comparing. The next check looks at the last two without the padding.
    EXPECT_EQ(ratings.Contract, FixedText(form->box(UsageBox::Contract)->text().toStdString(), 6));
    EXPECT_EQ(RTrim(ratings.Contract).substr(RTrim(ratings.Contract).size() - 2), "2y");
    EXPECT_FALSE(test::SaveScreenshot(*form, "usage_form").empty());
    // Leaves the form, so that the trigger that opened it can return.
    form->findChild<QPushButton*>("Command1")->click();
  });
  usage->trigger();
  EXPECT_TRUE(shown);

  // Shown again, it starts from the first player.
  test::OnNextModal([&](QWidget& modal) {
    auto* form = qobject_cast<UsageForm*>(&modal);
    ASSERT_NE(form, nullptr);
    // The second player was selected when the form was left, so this shows that the selection is
    // not kept.
    EXPECT_EQ(form->shownPlayer(), first);
    EXPECT_EQ(form->playerList()->currentRow(), 0);
    form->hide();
  });
  usage->trigger();
}

}  // namespace
}  // namespace huddle
