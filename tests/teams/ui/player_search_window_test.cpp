/*
 * Tests two windows that look up players in league files: a search by name, and a browser for the
 * teams of any league folder. Both load teams into slot 1 of the running session, so the tests
 * check what they leave there as well as what they show. The first fixture saves three known names
 * to the league folder, and the second adds a copy of that folder in which a city and a first name
 * differ. Player cards open modally, and a callback set up before the double click reads and
 * closes them.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/fixed_text.h"
#include "common/ui/folder_list.h"
#include "league/league_list.h"
#include "support/demo_teams_fixture.h"
#include "support/keyboard_choice.h"
#include "support/screenshot.h"
#include "teams/team_operations.h"
#include "teams/ui/player_card_window.h"
#include "teams/ui/player_search.h"

namespace huddle {
namespace {

class PlayerSearchWindowTest : public test::DemoTeamsTest {
 protected:
  void SetUp() override {
    DemoTeamsTest::SetUp();
    std::vector<int> own;
    for (int p = 1; p <= kRosterPlayers; ++p)
      if (Player(1, p).Team == teams[0]) own.push_back(p);
    ASSERT_GE(own.size(), 3u);
    smith = own[2];
    // Asmith contains the searched letters but does not begin with them. Typing smi must therefore
    // find Smithson and Smith and leave Asmith out.
    Player(1, own[0]).FullName = FixedText("Asmith,Bo", 20);
    Player(1, own[1]).FullName = FixedText("Smithson,Al", 20);
    Player(1, smith).FullName = FixedText("Smith,John", 20);
    // Saving must come before the next load, which fills the same slot and would replace the
    // edited names. With another team in the slot, the search has to find these names in the
    // files.
    SaveTeam(session, TeamTransfer{teams[0], 1, false});
    Load(1, teams[1]);
  }
  // The card the next double click shows: its player and title, closed at once.
  void CatchCard() {
    // Call this before the double click, because the card blocks until it is closed. The values
    // are copied to members, as the card is not kept for the test.
    test::OnNextModal([this](QWidget& modal) {
      auto& card = static_cast<PlayerCard&>(modal);
      cardPlayer = card.cardPlayer();
      cardTitle = card.windowTitle();
      card.Close();
    });
  }
  int smith = 0;
  int cardPlayer = 0;
  QString cardTitle;
};

TEST_F(PlayerSearchWindowTest, FindsByTheStartOfTheNameAndShowsTheCard) {
  searchform w(session);
  w.show();
  EXPECT_EQ(w.windowTitle(), "Player Search");
  w.findChild<QLineEdit*>("NAMEText")->setText("smi");
  w.findChild<QPushButton*>("SEARCHCommand")->click();
  auto* results = w.findChild<QListWidget*>("List1");
  ASSERT_EQ(results->count(), 2);
  EXPECT_EQ(w.findChild<QLabel*>("FOUNDLabel")->text(), "2 Players Found");
  EXPECT_FALSE(test::SaveScreenshot(w, "player_search").empty());

  // The search left another team in slot 1; the card's team is loaded again.
  CatchCard();
  // Results stand in roster order, not by name: Smithson has the lower place and takes row 0, so
  // Smith is in row 1.
  Q_EMIT results->itemDoubleClicked(results->item(1));
  EXPECT_EQ(cardPlayer, smith);
  EXPECT_EQ(cardTitle, "John Smith");
  EXPECT_EQ(session.game.TeamSlot, 1);
  EXPECT_EQ(session.game.PlayerIndex, smith);
  EXPECT_EQ(results->item(1)->text(),
            QString::fromStdString(FixedText(session.slots.SlotTeams[1].Abbreviation, 3)) + " Smith,John");

  // Gives a second box some content, so that clearing is tested on more than the name.
  w.findChild<QLineEdit*>("OFFText")->setText("QB");
  w.findChild<QPushButton*>("Command2")->click();
  for (const char* box : {"NAMEText", "OFFText", "DEFText", "SPECIALText"})
    EXPECT_TRUE(w.findChild<QLineEdit*>(box)->text().isEmpty()) << box;
}

class PlayerResearchWindowTest : public PlayerSearchWindowTest {
 protected:
  void SetUp() override {
    PlayerSearchWindowTest::SetUp();
    // Folder and city names are remembered here, because the browser replaces both in the session
    // while it is open.
    active = session.setup.LeagueFolder;
    activeCities = session.league.CityNames;
    other = dir / "Other Season";
    std::filesystem::copy(active, other, std::filesystem::copy_options::recursive);
    League league;
    LoadCityNames(other, league);
    // A name chosen to sort first, so that the changed city must appear in row 0 of the team list.
    league.CityNames[static_cast<size_t>(teams[0])] = "Aardvark Bay";
    SaveCityNames(other, league);
    // Smith has another first name in the other season.
    Session season;
    // A separate session does the editing, which leaves the main one untouched. Its folder must be
    // redirected before the load and the save, or they would work on the active league.
    season.setup = session.setup;
    season.setup.LeagueFolder = other;
    season.tables = session.tables;
    season.league = session.league;
    LoadTeam(season, TeamTransfer{teams[0], 1, false});
    season.slots.SlotPlayers[1][static_cast<size_t>(smith)].FullName = FixedText("Smith,Otto", 20);
    SaveTeam(season, TeamTransfer{teams[0], 1, false});
  }
  std::filesystem::path active;
  std::filesystem::path other;
  CityNameList activeCities;
};

TEST_F(PlayerResearchWindowTest, BrowsesAnotherFolderAndPutsTheActiveLeagueBack) {
  FbPlayerResearch w(session);
  w.show();
  EXPECT_EQ(w.windowTitle(), "Player Research ");
  EXPECT_EQ(w.listedTeams(), TeamsByCity(session.league));

  w.folderList()->SetFolder(other);  // as a click in the folder list
  EXPECT_EQ(session.setup.LeagueFolder, other);
  auto* teamList = w.findChild<QListWidget*>("TeamList");
  // With a single team the order check below would compare nothing.
  ASSERT_GT(teamList->count(), 1);
  EXPECT_EQ(teamList->item(0)->text(), "Aardvark Bay");
  EXPECT_EQ(w.listedTeams().front(), teams[0]);
  for (int row = 1; row < teamList->count(); ++row)
    EXPECT_LE(teamList->item(row - 1)->text().toStdString(), teamList->item(row)->text().toStdString());

  w.ChooseTeam(0);
  const std::vector<int>& players = w.listedPlayers();
  ASSERT_FALSE(players.empty());
  // The players are ordered by their ten-character short names, not by the full names.
  for (size_t k = 1; k < players.size(); ++k)
    EXPECT_LE(FixedText(Player(1, players[k - 1]).ShortName, 10),
              FixedText(Player(1, players[k]).ShortName, 10));
  auto* playerList = w.findChild<QListWidget*>("PlayerList");
  EXPECT_EQ(playerList->item(0)->text().toStdString(), ResearchPlayerEntry(session.slots, 1, players[0]));
  EXPECT_FALSE(test::SaveScreenshot(w, "player_research").empty());

  const auto at = std::find(players.begin(), players.end(), smith);
  ASSERT_NE(at, players.end());
  CatchCard();
  Q_EMIT playerList->itemDoubleClicked(playerList->item(static_cast<int>(at - players.begin())));
  EXPECT_EQ(cardPlayer, smith);
  // Otto exists only in the copied folder; the active league has John. The title thus proves which
  // folder the card was read from.
  EXPECT_EQ(cardTitle, "Otto Smith");

  // Leaving the window must put back both the folder and the city names that browsing replaced.
  w.findChild<QPushButton*>("Command1")->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(session.setup.LeagueFolder, active);
  EXPECT_EQ(session.league.CityNames, activeCities);
}

// The arrow keys choose a team as a click does: the highlighted team's players are listed.
TEST_F(PlayerResearchWindowTest, TheArrowKeysChooseTheTeamWhosePlayersAreListed) {
  FbPlayerResearch w(session);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  auto* teamList = w.findChild<QListWidget*>("TeamList");
  test::ClickThenDown(teamList, 0);
  // The click takes row 0 and the Down key moves on to row 1, so the second listed team is
  // expected in slot 1.
  const int second = w.listedTeams()[1];
  EXPECT_EQ(session.game.GameTeams[1], second);
  // An empty list would let the loop below pass without checking a single player.
  ASSERT_FALSE(w.listedPlayers().empty());
  for (int p : w.listedPlayers()) EXPECT_EQ(Player(1, p).Team, second) << p;
  EXPECT_FALSE(test::SaveScreenshot(w, "player_research_keyboard_choice").empty());
}

TEST_F(PlayerResearchWindowTest, AFolderThatIsNoLeagueShowsNoTeamsAndStaysUntouched) {
  const std::filesystem::path empty = dir / "Pictures";
  std::filesystem::create_directories(empty);
  FbPlayerResearch w(session);
  w.show();
  // Hands the folder over directly, without the folder list.
  w.SetResearchTeamList(empty);
  EXPECT_TRUE(w.listedTeams().empty());
  // Looking into a folder must not create league files there.
  EXPECT_TRUE(std::filesystem::is_empty(empty));
  // Closing the window itself has to restore the league just as Command1 does.
  w.close();
  EXPECT_EQ(session.setup.LeagueFolder, active);
  EXPECT_EQ(session.league.CityNames, activeCities);
}

}  // namespace
}  // namespace huddle
