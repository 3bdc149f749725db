/*
 * Drives the playoffs window over a copy of the demo league, from choosing seeds through setting
 * the pairings to playing games and clearing the bracket. Seeds 1 to 8 and 9 to 16 form two
 * brackets; games 1 to 8 are the first round, 13 and 14 decide the brackets and 15 is the
 * championship. A choice is saved at once, the pairings enable the game buttons, and a game's
 * winner moves on to a later button. Two computer coaches play a game out with no game window,
 * while a human coach brings that window up. The bracket lives in the session and in a file, so
 * tests read it from the side they mean to check.
 */
#include "season/ui/fb_playoffs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QApplication>
#include <QPushButton>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <optional>
#include <string>

#include "app/message_box.h"
#include "boxscore/box_text_file.h"
#include "common/record_file.h"
#include "common/session.h"
#include "engine/score_records.h"
#include "game/game_setup.h"
#include "game/ui/game_setup_form.h"
#include "league/small_files.h"
#include "model/game.h"
#include "model/team_record.h"
#include "support/demo_league_copy.h"
#include "support/enter_answers.h"
#include "support/mouse_click.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

using test::Click;

// The playoffs window over a copy of the demo league, shown (not modal) so the test drives it. The
// preferences stand-in makes both coaches computer, as the user would choose them.
class Playoffs : public test::DemoLeagueCopy {
 protected:
  // The callbacks must be filled in before the window is built with them. A test that changes one
  // later hands the set over again through SetGameWindows.
  void SetUp() override {
    s.setup.ProgramSetup.ComputerGameSpeed = "INSTANT   ";
    // Index 0 is unused; 1 is the road side and 2 the home side.
    windows.ShowGamePreferences = [](Session& session) { session.game.SideController = {"", "C", "C"}; };
    // Counts how often a game was sent to the screen; it stays 0 when the computer coaches play.
    windows.ShowGameWindow = [this](Session&) { ++gameWindows; };
    window = std::make_unique<FBPLAYOFFS>(s, windows);
    window->show();
  }
  QComboBox* Seed(int k) { return window->findChild<QComboBox*>(QString("TeamList%1").arg(k)); }
  QPushButton* Game(int g) { return window->findChild<QPushButton*>(QString("GameCommand%1").arg(g)); }
  QPushButton* Button(const char* name) { return window->findChild<QPushButton*>(name); }
  // Chooses team `location` (0: the empty entry) in seed box k, as a click in its list does.
  void Choose(int k, int location) {
    // The entry is looked up by city name, because its place in the list need not match the team
    // number. The search starts at 1 since entry 0 is the empty one.
    QComboBox* box = Seed(k);
    int index = 0;
    for (int i = 1; i < box->count(); ++i) {
      if (box->itemText(i).toStdString() == s.league.CityNames[static_cast<size_t>(location)]) index = i;
    }
    // Stops on a team that is not in the list, which would otherwise quietly choose the empty
    // entry.
    ASSERT_TRUE(location == 0 || index > 0) << location;
    box->setCurrentIndex(index);
    // Qt sends `activated` only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand to make the window react.
    Q_EMIT box->activated(index);
  }
  std::string City(int team) { return s.league.CityNames[static_cast<size_t>(team)]; }
  std::vector<std::string> Texts() { return s.quietMessages.Texts(); }
  // Reads into a fresh League, so it shows what was saved and not what the session holds.
  PlayoffRecord OnDisk() {
    League l;
    LoadPlayoffs(s.setup, l);
    return l.PlayoffBracket;
  }
  // Game numbers in rising order, so tests can compare the whole list at once.
  std::vector<int> EnabledGames() {
    std::vector<int> enabled;
    for (int g = 1; g <= kPlayoffGames; ++g)
      if (Game(g)->isEnabled()) enabled.push_back(g);
    return enabled;
  }

  PlayoffGameWindows windows;
  int gameWindows = 0;
  std::unique_ptr<FBPLAYOFFS> window;
};

TEST_F(Playoffs, ControlsByTheirNames) {
  EXPECT_EQ(window->windowTitle(), "Huddle Playoffs");
  for (int k = 1; k <= kPlayoffSeeds; ++k) {
    ASSERT_NE(Seed(k), nullptr) << k;
    // One entry for each team plus the empty one; index -1 means nothing is chosen yet.
    EXPECT_EQ(Seed(k)->count(), static_cast<int>(teams.size()) + 1);
    EXPECT_EQ(Seed(k)->currentIndex(), -1);
  }
  for (int g = 1; g <= kPlayoffGames; ++g) {
    ASSERT_NE(Game(g), nullptr) << g;
    EXPECT_EQ(Game(g)->text(), "No Game");
    EXPECT_FALSE(Game(g)->isEnabled());
  }
  EXPECT_EQ(Button("PairingsCommand")->text(), "Set Pairings");
  EXPECT_EQ(Button("Command2")->text(), "Clear Playoffs");
  EXPECT_EQ(Button("Command1")->text(), "E&xit");
  auto* update = window->findChild<QCheckBox*>("UpdateCheck");
  ASSERT_NE(update, nullptr);
  EXPECT_EQ(update->text(), "Update Stats");
  EXPECT_EQ(update->toolTip(), "Include stats from playoff games in player and team totals.");
  EXPECT_EQ(window->findChild<QLabel*>("ChampionshipLabel")->text(), "Championship");
}

// Seed 3 is refused while 1 and 2 are empty: the box goes back to no choice and the file keeps 0.
// The order is checked per bracket, so seed 9 is accepted although seeds 1 to 8 are empty.
TEST_F(Playoffs, HigherSeedFirstAndEachChoiceSaved) {
  Choose(3, teams[2]);
  EXPECT_EQ(Texts(), std::vector<std::string>{"The higher seed must be selected first!"});
  EXPECT_EQ(s.quietMessages.shown[0].title, "The higher seed must be selected first!");
  EXPECT_EQ(Seed(3)->currentIndex(), -1);
  EXPECT_EQ(OnDisk().PlayoffSeeds[3], 0);

  Choose(9, teams[0]);  // bracket 1 still empty
  EXPECT_EQ(Texts().size(), 1u);
  EXPECT_EQ(OnDisk().PlayoffSeeds[9], teams[0]);
}

// A bracket with a single seed has no game of its own, so both teams go straight to game 15. The
// label puts the road team first, each city cut to 12 characters; seed 1 is at home.
TEST_F(Playoffs, TopSeedsOnlyPlayTheChampionship) {
  Choose(1, teams[0]);
  Choose(9, teams[1]);
  Button("PairingsCommand")->click();
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(EnabledGames(), std::vector<int>{15});
  EXPECT_EQ(Game(15)->text().toStdString(), City(teams[1]).substr(0, 12) + " @ " + City(teams[0]).substr(0, 12));
}

// Seeds 4 and 5 meet in game 2 while seeds 1 to 3 wait in games 9 and 10. A button is enabled as
// soon as one team is in its game: 15 already holds seed 9, but 13 has nobody yet.
TEST_F(Playoffs, FiveTeamsPlayOneFirstRoundGame) {
  for (int k = 1; k <= 5; ++k) Choose(k, teams[static_cast<size_t>(k - 1)]);
  Choose(9, teams[5]);
  Button("PairingsCommand")->click();
  EXPECT_EQ(EnabledGames(), (std::vector<int>{2, 9, 10, 15}));
  EXPECT_EQ(Game(2)->text().toStdString(), City(teams[4]).substr(0, 12) + " @ " + City(teams[3]).substr(0, 12));
}

TEST_F(Playoffs, ComputerCoachesPlayAGameAndItsWinnerMovesOn) {
  for (int k : {1, 2}) Choose(k, teams[static_cast<size_t>(k - 1)]);
  // Seeds 9 and 10 take the third and fourth teams: 9 - 7 is index 2.
  for (int k : {9, 10}) Choose(k, teams[static_cast<size_t>(k - 7)]);
  Button("PairingsCommand")->click();
  window->findChild<QCheckBox*>("UpdateCheck")->setChecked(true);
  // The whole game is played inside this click, after which the window is hidden and the result is
  // on disk.
  Game(13)->click();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(gameWindows, 0);
  EXPECT_EQ(OnDisk().PlayoffUpdateStats, 1);

  // Opened again from the main menu: the bracket is read back.
  LoadPlayoffs(s.setup, s.league);
  window->show();
  const PlayoffRecord& b = s.league.PlayoffBracket;
  const int road = b.PlayoffVisitorScore[13];
  const int home = b.PlayoffHomeScore[13];
  // Also proves that a game was really played, as an untouched bracket would hold 0 and 0.
  ASSERT_GT(road + home, 0);
  EXPECT_EQ(Game(13)->text().toStdString(), City(teams[1]).substr(0, 12) + " " + std::to_string(road) + " " +
                                                City(teams[0]).substr(0, 12) + " " + std::to_string(home));
  const int winner = home > road ? teams[0] : teams[1];
  EXPECT_EQ(b.PlayoffWinner[13], winner);
  EXPECT_EQ(Game(15)->text().toStdString(), City(winner).substr(0, 12));
  EXPECT_FALSE(test::SaveScreenshot(*window, "FBPLAYOFFS").empty());

  // Three refusals follow: a game already played, pairings once a result exists, and the
  // championship, which still lacks the winner of game 14.
  Game(13)->click();
  Button("PairingsCommand")->click();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"This game has been played!", "The playoffs have already started!"}));
  Game(15)->click();
  EXPECT_EQ(Texts().back(), "Only one team is listed for this game!");
}

TEST_F(Playoffs, AFullBracketShowsEveryFirstRoundResultWhole) {
  // Sixteen seeds; each first-round game played by the computer coaches names both teams and scores.
  for (int k = 1; k <= 16; ++k) Choose(k, teams[static_cast<size_t>(k - 1)]);
  Button("PairingsCommand")->click();
  for (int game = 1; game <= 8; ++game) {
    // Each finished game hides the window, so it is shown again before the next button is clicked.
    if (!window->isVisible()) window->show();
    Click(Game(game));
  }
  LoadPlayoffs(s.setup, s.league);
  window->show();
  for (int game = 1; game <= 8; ++game)
    EXPECT_GE(s.league.PlayoffBracket.PlayoffWinner[static_cast<size_t>(game)], 1) << game;
  QApplication::processEvents();
  EXPECT_FALSE(test::SaveScreenshot(*window, "FBPLAYOFFS_first_round").empty());
}

// Without the statistics option a playoff game stays out of the season: the won-lost figures in the
// game's two score records and in its box heading are the ones the team files keep, for a team's
// second playoff game as for its first.
TEST_F(Playoffs, WithoutUpdateStatsEveryRecordOfAGameShowsTheSeasonsStanding) {
  for (int k : {1, 2}) Choose(k, teams[static_cast<size_t>(k - 1)]);
  for (int k : {9, 10}) Choose(k, teams[static_cast<size_t>(k - 7)]);
  Button("PairingsCommand")->click();
  auto* update = window->findChild<QCheckBox*>("UpdateCheck");
  // The box takes its state from the bracket, so it is cleared only if it is set.
  if (update->isChecked()) Click(update);
  // Opens the team file anew on every call, so the figures are those on disk after the latest
  // game.
  const auto saved = [this](int location) {
    return RecordFile(s.setup.LeagueFolder, kTeamsFileName, kTeamRecordLength).Read<TeamRecord>(location);
  };
  std::map<int, TeamRecord> before;
  for (int k = 0; k < 4; ++k) before[teams[static_cast<size_t>(k)]] = saved(teams[static_cast<size_t>(k)]);
  // The order is needed: game 15 gets its teams from 13 and 14, and it is the second playoff game
  // for both of them.
  for (int game : {13, 14, 15}) {
    if (!window->isVisible()) window->show();
    // Read before the click, as this is the number the coming game will take. The check after the
    // click makes sure that exactly one game was added, so `n` names the right box and score
    // records.
    const int32_t n = NextScoresGameNumber(s.setup.LeagueFolder);
    Click(Game(game));
    ASSERT_EQ(NextScoresGameNumber(s.setup.LeagueFolder), n + 1) << game;
    const std::vector<std::string> box = ReadBoxTextLines(s.setup.LeagueFolder, n, BoxLayout::Current).BoxScore;
    for (int side = 1; side <= 2; ++side) {
      // Each game has two score records, one per side: game 5 has numbers 9 and 10.
      const ScoreRecord r = ReadScoreRecord(s.setup.LeagueFolder, 2 * n - 2 + side);
      const TeamRecord team = saved(r.ScoreTeam);
      EXPECT_EQ(team.Won, before[r.ScoreTeam].Won) << game << " " << side;
      EXPECT_EQ(team.Lost, before[r.ScoreTeam].Lost) << game << " " << side;
      EXPECT_EQ(std::make_tuple(int{r.ScoreWins}, int{r.ScoreLosses}, int{r.ScoreTies}),
                std::make_tuple(int{team.Won}, int{team.Lost}, int{team.Tied}))
          << game << " " << side;
      // Builds the heading as the box prints it, for instance "(9-7)", or "(9-6-1)" when there are
      // ties.
      std::string standing = " (" + std::to_string(team.Won) + "-" + std::to_string(team.Lost);
      if (team.Tied != 0) standing += "-" + std::to_string(team.Tied);
      standing += ")";
      std::string city = City(r.ScoreTeam);
      // City names may carry trailing blanks, which would part the name from the standing in the
      // search below.
      city.erase(city.find_last_not_of(' ') + 1);
      EXPECT_TRUE(std::any_of(box.begin(), box.end(), [&](const std::string& line) {
        return line.find(city + standing) != std::string::npos;
      })) << game << ": no line with \"" << city << standing << "\"";
    }
  }
}

// One human side is enough to send the game to the window. Seed 9's team is side 1, the visitor,
// and seed 1's is side 2, at home.
TEST_F(Playoffs, HumanGameGoesToTheGameWindow) {
  windows.ShowGamePreferences = [](Session& session) { session.game.SideController = {"", "H", "C"}; };
  window->SetGameWindows(windows);
  Choose(1, teams[0]);
  Choose(9, teams[1]);
  Button("PairingsCommand")->click();
  Game(15)->click();
  EXPECT_EQ(gameWindows, 1);
  EXPECT_EQ(s.game.GameTeams[1], teams[1]);
  EXPECT_EQ(s.game.GameTeams[2], teams[0]);
  EXPECT_EQ(s.game.PlayoffGameNumber, 15);
}

// The game preferences before a playoff game show the line of that game's two teams, not the one
// an earlier game left behind.
TEST_F(Playoffs, PreferencesShowTheLineOfThePlayoffGamesOwnTeams) {
  QTimer tossAnswer;  // a human toss winner receives
  tossAnswer.setInterval(10);
  // The toss is a modal dialog that comes up inside the click on the game, where the test cannot
  // act. The timer still fires in the dialog's own event loop and answers as soon as it sees it.
  QObject::connect(&tossAnswer, &QTimer::timeout, [] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal->objectName() == "COINTOSS")
      modal->findChild<QPushButton*>("ReceiveCommand")->click();
  });
  tossAnswer.start();
  std::string shown;
  std::string expected;
  windows.ShowGamePreferences = [&](Session& session) {
    // The expected line is worked out on a copy, so the session keeps the old one and the
    // preferences have to compute their own. The type needs its namespace because the fixture's
    // Game() hides the name.
    huddle::Game own = session.game;
    ComputePointSpread(own, session.slots);
    expected = PointSpreadText(own, session.slots);
    // Registered before OpenGameSetup, which does not return until the dialog is closed; the click
    // on Command2 closes it.
    test::OnNextModal([&](QWidget& w) {
      auto* spread = w.findChild<QLabel*>("SPREADLABEL");
      ASSERT_NE(spread, nullptr);
      EXPECT_TRUE(spread->isVisible());
      shown = spread->text().toStdString();
      EXPECT_FALSE(test::SaveScreenshot(w, "GAMESETUP_playoff_line").empty());
      Click(w.findChild<QPushButton*>("Command2"));
    });
    OpenGameSetup(session, window.get());
  };
  window->SetGameWindows(windows);
  Choose(1, teams[0]);
  Choose(9, teams[1]);
  Button("PairingsCommand")->click();
  // The last game the program played had another favourite by a line no real pair gives.
  s.game.PointSpread = 27;
  s.game.SpreadFavorite = 1;
  Click(Game(15));
  EXPECT_EQ(gameWindows, 1);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(shown, expected);
  EXPECT_NE(s.game.PointSpread, 27);
}

TEST_F(Playoffs, EnterAloneClearsNothing) {
  Choose(1, teams[0]);
  Choose(9, teams[1]);
  QTest::mouseClick(Button("PairingsCommand"), Qt::LeftButton);
  QtMessages boxes;
  // Real message boxes replace the quiet ones, since only a real box has a default button for
  // Enter to press.
  s.messages = &boxes;
  // Has to be in place before the click, because the question blocks until it is answered. With No
  // as the default, Enter leaves the seeds and pairings as they were.
  test::EnterAnswers enter("playoffs_clear_question");
  QTest::mouseClick(Button("Command2"), Qt::LeftButton);
  ASSERT_EQ(enter.answers.size(), 1u);
  EXPECT_EQ(enter.answers[0].text, "Clear all seedings and pairings?");
  EXPECT_TRUE(enter.answers[0].defaultIsNo);
  EXPECT_TRUE(Game(15)->isEnabled());
  EXPECT_EQ(s.league.PlayoffBracket.PlayoffSeeds[1], teams[0]);
}

TEST_F(Playoffs, ClearOnlyAfterYes) {
  Choose(1, teams[0]);
  Choose(9, teams[1]);
  Button("PairingsCommand")->click();
  // Answers are queued ahead of the question: first No, which must change nothing, then Yes, which
  // empties the seeds and disables all the games.
  s.quietMessages.answers.push_back(false);
  Button("Command2")->click();
  EXPECT_TRUE(Game(15)->isEnabled());
  s.quietMessages.answers.push_back(true);
  Button("Command2")->click();
  EXPECT_EQ(s.quietMessages.shown.back().text, "Clear all seedings and pairings?");
  EXPECT_EQ(s.quietMessages.shown.back().title, "Clear all seedings and pairings?");
  EXPECT_TRUE(EnabledGames().empty());
  EXPECT_EQ(Seed(1)->currentIndex(), -1);
  EXPECT_EQ(s.league.PlayoffBracket.PlayoffSeeds[1], 0);

  // Exit saves the cleared bracket.
  Button("Command1")->click();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(OnDisk().PlayoffSeeds[1], 0);
  EXPECT_EQ(s.game.GameInProgress, "N");
}

}  // namespace
}  // namespace huddle
