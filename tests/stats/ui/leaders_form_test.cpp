/*
 * Checks the league leaders window: what each category tab shows, how one team is highlighted,
 * when a changed choice takes effect, and what is kept in the settings and written to the report.
 * A choice goes from its control into the session's program settings, the leader tables are built
 * from those settings, and a tab click paints the labels from the tables. Tests therefore change a
 * control, refresh or click a tab where that is needed, and then read the labels, the tables or
 * the settings. The session is shared by the fixture and each window it opens.
 */
#include "stats/ui/leaders_form.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <QTabBar>
#include <fstream>
#include <memory>
#include <set>

#include "app/startup.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "league/program_settings.h"
#include "season/report_output.h"
#include "stats/leaders_panel.h"
#include "support/screenshot.h"
#include "support/type_keys.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// The demo league's Sacramento club (conference 1) is drawn in light text on a dark grey ground.
const QColor kSacramentoBack(0x20, 0x20, 0x20);

class LeadersFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartProgram(session, dir.Path());
    session.messages = &messages;
    // Reports go to no viewer or desktop program in these tests.
    session.setup.ProgramSetup.ReportStyle = 9;
  }

  // The caller owns the window. As a local of the test it is destroyed before the fixture's
  // session, which it uses.
  std::unique_ptr<LEADERFORM> Open() {
    auto window = std::make_unique<LEADERFORM>(session);
    window->show();
    return window;
  }
  // Finds a child by type and object name. A missing one is reported by name, which the
  // index-built label names below make useful.
  template <class W>
  static W* Child(QWidget& w, const QString& name) {
    auto* child = w.findChild<W*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
  }
  static QLabel* Main(QWidget& w, int i) { return Child<QLabel>(w, QString("MainLeaderLabel_%1").arg(i)); }
  static QLabel* Sec(QWidget& w, int i) { return Child<QLabel>(w, QString("SecLabel_%1").arg(i)); }
  static std::vector<std::string> MainTexts(QWidget& w) {
    std::vector<std::string> out;
    for (int i = 0; i < kMainLeaderLabels; ++i) out.push_back(Main(w, i)->text().toStdString());
    return out;
  }
  // The abbreviations named by the main lines shown.
  static std::set<std::string> TeamsShown(QWidget& w) {
    // A set, because a team may have several leaders on one tab. Label 0 is the heading and is
    // left out, and so are lines that name no team.
    std::set<std::string> out;
    for (int i = 1; i < kMainLeaderLabels; ++i) {
      const std::string team = LineAbbreviation(Main(w, i)->text().toStdString());
      if (!team.empty()) out.insert(team);
    }
    return out;
  }

  test::TempDir dir;
  Session session;
  QuietMessages messages;
};

TEST_F(LeadersFormTest, EveryTabShowsItsListsInAFixedPitchFont) {
  auto window = Open();
  EXPECT_EQ(window->windowTitle(), "Huddle League Leaders");
  auto* tabs = Child<QTabBar>(*window, "SSTab1");
  ASSERT_EQ(tabs->count(), kLeaderCategories);
  // QFontInfo tells which font is really used, while QFont would only repeat what was asked for.
  // The columns line up only in a fixed pitch.
  EXPECT_TRUE(QFontInfo(Main(*window, 1)->font()).fixedPitch());
  for (int tab = 0; tab < kLeaderCategories; ++tab) {
    window->ClickTab(tab);
    EXPECT_EQ(window->CurrentTab(), tab);
    // Only the first three letters are compared, so the heading may word the category differently
    // from the tab.
    EXPECT_TRUE(Main(*window, 0)->text().contains(tabs->tabText(tab).left(3))) << tab;
    EXPECT_TRUE(Main(*window, 0)->font().bold());
    EXPECT_FALSE(Main(*window, 1)->text().isEmpty()) << tab;
    // Spaces in the tab's text become underscores for the file name of the picture.
    const std::string name = "leaders_" + tabs->tabText(tab).replace(' ', '_').toStdString();
    EXPECT_FALSE(test::SaveScreenshot(*window, name).empty());
  }
}

TEST_F(LeadersFormTest, PassingUsesTheRightColumnAndScoringNone) {
  auto window = Open();
  // The tabs are visited in an order that has to hide and bring back labels: none on tab 11, those
  // from 36 on for tab 2, and all of them on tab 1.
  window->ClickTab(11);
  for (int i = 0; i < kSecondaryLabels; ++i) EXPECT_FALSE(Sec(*window, i)->isVisible()) << i;
  window->ClickTab(2);
  for (int i = 0; i < kSecondaryLabels; ++i) EXPECT_EQ(Sec(*window, i)->isVisible(), i >= 36) << i;
  // Label 36 is the first of the right column and serves as its underlined heading; the entries
  // start at 37.
  EXPECT_EQ(Sec(*window, 36)->text(), "Pass Attempts");
  EXPECT_TRUE(Sec(*window, 36)->font().underline());
  EXPECT_FALSE(Sec(*window, 37)->text().isEmpty());
  window->ClickTab(1);
  for (int i = 0; i < kSecondaryLabels; ++i) {
    EXPECT_TRUE(Sec(*window, i)->isVisible()) << i;
    EXPECT_NE(Sec(*window, i)->text(), "Yards/Game") << i;
  }
}

TEST_F(LeadersFormTest, HighlightColoursOneTeamOnEveryTab) {
  auto window = Open();
  Child<QLineEdit>(*window, "HighlightText")->setText("sac");
  // The text is stored as typed, in small letters, yet the lines below are matched as "SAC", so
  // the comparison ignores case.
  EXPECT_EQ(Trim(session.setup.ProgramSetup.LeaderHighlight), "sac");
  int coloured = 0;
  for (int tab = 0; tab < kLeaderCategories; ++tab) {
    window->ClickTab(tab);
    for (int i = 1; i < kMainLeaderLabels; ++i) {
      QLabel* label = Main(*window, i);
      const bool sacramento = LineAbbreviation(label->text().toStdString()) == "SAC";
      // Both directions are checked: each Sacramento line has the club's ground, and all other
      // lines must be white, which also catches a colour left over from the previous tab.
      EXPECT_EQ(label->palette().color(QPalette::Window), sacramento ? kSacramentoBack : QColor(Qt::white))
          << tab << " " << i;
      coloured += sacramento ? 1 : 0;
    }
  }
  // If no Sacramento line had been shown, the loop would have passed without testing a colour. At
  // least six must have been found.
  EXPECT_GE(coloured, 6);
  window->ClickTab(0);
  EXPECT_FALSE(test::SaveScreenshot(*window, "leaders_highlight").empty());
  // No team has this abbreviation, so the next tab click has to take the colour off again.
  Child<QLineEdit>(*window, "HighlightText")->setText("QQQ");
  window->ClickTab(0);
  for (int i = 1; i < kMainLeaderLabels; ++i)
    EXPECT_EQ(Main(*window, i)->palette().color(QPalette::Window), QColor(Qt::white)) << i;
  // Choosing a team in the list puts it in the box and repaints.
  auto* list = Child<QComboBox>(*window, "HighlightList");
  list->setCurrentIndex(list->findText("SAC"));
  EXPECT_EQ(Child<QLineEdit>(*window, "HighlightText")->text(), "SAC");
  EXPECT_TRUE(window->Panel().Main[0].Heading);
}

// Typed key by key: the box keeps to the 3 characters the settings hold and refuses a character
// they cannot store, so the box shows what is kept.
TEST_F(LeadersFormTest, TheHighlightBoxTakesWhatTheSettingsHold) {
  auto window = Open();
  auto* box = Child<QLineEdit>(*window, "HighlightText");
  box->clear();
  // The omega is refused and does not use up one of the three places, so s, a and c fit and the r
  // is one too many.
  test::TypeKeys(box, QString::fromUtf8("\u03a9sacr"));
  EXPECT_EQ(box->text(), "sac");
  EXPECT_EQ(session.setup.ProgramSetup.LeaderHighlight, "sac");
}

TEST_F(LeadersFormTest, AConferenceChangeShowsOnlyAfterRefreshAndATabClick) {
  auto window = Open();
  window->ClickTab(5);
  // The texts are copied now because the labels themselves change later.
  const std::vector<std::string> before = MainTexts(*window);
  const std::set<std::string> teamsBefore = TeamsShown(*window);
  const int players = window->Tables().PlayerCount();

  Child<QComboBox>(*window, "ConferenceList")->setCurrentIndex(2);
  // The choice is in the settings at once, but the labels and the tables still show the old group.
  EXPECT_EQ(session.setup.ProgramSetup.LeaderGroup, 2);
  EXPECT_EQ(MainTexts(*window), before);
  EXPECT_EQ(window->Tables().PlayerCount(), players);

  Child<QPushButton>(*window, "Command6")->click();
  // Command6 builds the tables again for the chosen group, which has fewer players. The labels are
  // not painted until a tab is clicked.
  EXPECT_LT(window->Tables().PlayerCount(), players);
  EXPECT_EQ(MainTexts(*window), before);

  window->ClickTab(5);
  EXPECT_NE(MainTexts(*window), before);
  // The other conference's leaders are gone, the chosen one's stay.
  const std::set<std::string> teamsAfter = TeamsShown(*window);
  // One team that has gone is enough, since the two selections may share teams.
  EXPECT_TRUE(std::any_of(teamsBefore.begin(), teamsBefore.end(),
                          [&teamsAfter](const std::string& team) { return !teamsAfter.count(team); }));
  EXPECT_TRUE(teamsAfter.count("MEM"));
}

TEST_F(LeadersFormTest, ChoicesSurviveClosingAndReopening) {
  {
    // The inner block destroys the first window before the settings are read, so nothing below can
    // come from it.
    auto window = Open();
    Child<QComboBox>(*window, "ConferenceList")->setCurrentIndex(4);
    Child<QComboBox>(*window, "LeaderZlist")->setCurrentIndex(1);
    Child<QComboBox>(*window, "PrimaryList")->setCurrentIndex(3);
    Child<QComboBox>(*window, "SecondaryList")->setCurrentIndex(11);
    Child<QLineEdit>(*window, "HighlightText")->setText("Ric");
    // All checks are cleared first, so the array compared below holds exactly the two that are set
    // next.
    Child<QPushButton>(*window, "Command5")->click();  // clear choices
    Child<QCheckBox>(*window, "PASSINGCheck")->setChecked(true);
    Child<QCheckBox>(*window, "ScoringCheck")->setChecked(true);
    // Command2 closes the window and saves the choices to the settings file.
    Child<QPushButton>(*window, "Command2")->click();
    EXPECT_FALSE(window->isVisible());
  }
  // What the settings file holds.
  huddle::Setup stored;
  huddle::Tables tables;
  // Loaded into fresh objects, so the values come from the file and not from the session that the
  // window changed.
  LoadSetup(stored, tables, dir.Path(), std::nullopt);
  const SetupRecord& r = stored.ProgramSetup;
  EXPECT_EQ(r.LeaderGroup, 4);
  EXPECT_EQ(r.LeaderStatsSource, 1);
  EXPECT_EQ(r.LeaderPrimaryTop, 3);
  EXPECT_EQ(r.LeaderSecondaryTop, 11);
  EXPECT_EQ(r.LeaderHighlight, "Ric");
  // The checks are in the order of the tabs: index 2 is passing and index 11 scoring.
  EXPECT_EQ(r.LeaderSectionChecks, (std::array<uint8_t, 12>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}));

  // The next window takes its choices from the session, so the loaded settings have to be put
  // there before it opens.
  session.setup = stored;
  auto window = Open();
  EXPECT_EQ(Child<QComboBox>(*window, "ConferenceList")->currentIndex(), 4);
  EXPECT_EQ(Child<QComboBox>(*window, "LeaderZlist")->currentIndex(), 1);
  EXPECT_EQ(Child<QComboBox>(*window, "PrimaryList")->currentIndex(), 3);
  EXPECT_EQ(Child<QComboBox>(*window, "SecondaryList")->currentText(), "All");
  EXPECT_EQ(Child<QLineEdit>(*window, "HighlightText")->text(), "Ric");
  EXPECT_TRUE(Child<QCheckBox>(*window, "PASSINGCheck")->isChecked());
  EXPECT_FALSE(Child<QCheckBox>(*window, "RUSHINGCHECK")->isChecked());
}

TEST_F(LeadersFormTest, AStoredChoicePastTheListSelectsAll) {
  // 40 lies beyond the end of both lists. The window must fall back to "All" and not be left
  // without a selection.
  session.setup.ProgramSetup.LeaderPrimaryTop = 40;
  session.setup.ProgramSetup.LeaderSecondaryTop = 40;
  auto window = Open();
  EXPECT_EQ(Child<QComboBox>(*window, "PrimaryList")->currentText(), "All");
  EXPECT_EQ(Child<QComboBox>(*window, "SecondaryList")->currentText(), "All");
}

TEST_F(LeadersFormTest, ExitEmptiesTheTables) {
  auto window = Open();
  ASSERT_GT(window->Tables().PlayerCount(), 0);
  window->reject();  // Escape and closing run the same steps
  EXPECT_FALSE(window->isVisible());
  // The window object still exists after closing, so its tables can be asked. They have to be
  // empty, both in the player count and in each list.
  EXPECT_EQ(window->Tables().PlayerCount(), 0);
  for (const auto& list : window->Tables().Lists) EXPECT_TRUE(list.empty());
}

TEST_F(LeadersFormTest, BuildViewReportWritesTheCheckedCategories) {
  // Loading the window clears an old scratch file.
  { std::ofstream(ReportFilePath(session.setup)) << "old"; }
  auto window = Open();
  // Opening the window has removed the old file, so the lines read below can only come from the
  // new report.
  EXPECT_FALSE(std::filesystem::exists(ReportFilePath(session.setup)));
  // Clearing first leaves tackles as the only checked category, so the report starts with that
  // section.
  Child<QPushButton>(*window, "Command5")->click();
  Child<QCheckBox>(*window, "TACKLESCheck")->setChecked(true);
  Child<QComboBox>(*window, "PrimaryList")->setCurrentIndex(1);
  Child<QPushButton>(*window, "VIEWCommand")->click();
  EXPECT_EQ(session.reports.ReportKind, "LEADERS");
  // Viewing the report also stores the checks in the session. Tackles is index 5.
  EXPECT_EQ(session.setup.ProgramSetup.LeaderSectionChecks[5], 1);
  const std::vector<std::string> lines = LoadReportLines(ReportFilePath(session.setup));
  ASSERT_GE(lines.size(), 4u);
  // Searching backwards from position 0 can match only there, so this tests how the line begins.
  EXPECT_EQ(lines[0].rfind("  League Leaders:", 0), 0u);
  EXPECT_NE(lines[0].find("TACKLES"), std::string::npos);
  // Ten tacklers in three columns: four rows, then the closing empty line.
  EXPECT_EQ(lines[7], "");
  EXPECT_FALSE(lines[6].empty());
}

}  // namespace
}  // namespace huddle
