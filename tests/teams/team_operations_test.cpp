/*
 * Checks creating, moving, erasing, editing and importing teams against the real files of a demo
 * league. Most tests go through slot 1: a club is loaded there, changed in memory and saved, then
 * the operation runs on the shared session `s`. Results are often read back from the roster,
 * schedule or city files, so that a change left only in memory does not pass. Answers to questions
 * are queued before the call that asks them, and the messages shown are kept in order for
 * comparison. A second fixture adds two parks for the tests of the information editor.
 */
#include "teams/team_operations.h"

#include <gtest/gtest.h>

#include "common/fixed_text.h"
#include "demo_league_fixture.h"
#include "league/schedule.h"
#include "model/roster_file.h"
#include "support/folder_contents.h"
#include "teams/transactions.h"

namespace huddle {
namespace {

class TeamOperations : public test::DemoLeagueTest {
 protected:
  // The default of 0 starts the scan at location 1. The scan has no upper limit of its own and
  // relies on the league having a free location beyond `after`.
  int FreeLocation(int after = 0) const {
    int n = after + 1;
    while (!LocationIsFree(s.league, n)) ++n;
    return n;
  }
  std::string City(int location) const { return s.league.CityNames[static_cast<size_t>(location)]; }
  // The first player of team `location` in slot 1, and the last (who is then made a departed player).
  int OwnPlayer(int location) {
    // Stops before the last roster entry, which the move test empties on purpose. Entries count
    // from 1, so a result of 0 means that no player was found.
    for (int p = 1; p < kRosterPlayers; ++p)
      if (Player(1, p).Team == location) return p;
    return 0;
  }
  int MakeDeparted(int location) {
    // Scans downwards, so the departed player lies behind the one OwnPlayer finds. Only the record
    // in slot 1 becomes 255; a Save has to follow before the roster file shows it.
    for (int p = kRosterPlayers - 1; p >= 1; --p)
      if (Player(1, p).Team == location) {
        Player(1, p).Team = 255;
        return p;
      }
    return 0;
  }
  // Player p's team byte as the roster file of `location` stores it.
  int TeamByteInFile(int location, int p) const {
    const auto bytes = test::FileBytes(RosterOf(location));
    const auto record = RosterRecordNumber(RosterLayout::kCurrent, p, PlayerRecordKind::kPlayer);
    // Record numbers start at 1 and the team byte is the third of its record: record 1 gives
    // offset 2, record 2 gives kRosterRecordLength + 2. A file that is too short makes at() throw,
    // which fails the test.
    return bytes.at(static_cast<size_t>(record - 1) * kRosterRecordLength + 2);
  }
  std::filesystem::path RosterOf(int location) const { return League() / RosterFileName(location); }
  // Writes team `location` with `tied` tied games.
  void SetTied(int location, int tied) {
    Load(1, location);
    s.slots.SlotTeams[1].Tied = static_cast<uint8_t>(tied);
    Save(1);
  }
};

TEST_F(TeamOperations, RefusalsNameTheirLocationAndChangeNothing) {
  // A single tied game already counts as having played. The helper also leaves this club in slot
  // 1, where its city name is read below.
  SetTied(teams[1], 1);
  const int free = FreeLocation();
  const std::string tiedCity(Trim(s.slots.SlotTeams[1].City));
  // Taken after SetTied, because that helper saves to the league folder; an earlier copy would
  // differ through the test's own preparation.
  const auto before = test::FolderContents(League());
  struct Case {
    const char* what;
    // Holds the call back until the loop runs it, so each message appears just before it is
    // compared.
    std::function<bool()> run;
    std::string text, title;
  };
  const Case cases[] = {
      {"create none", [&] { return PrepareCreateTeam(s, 0); }, "You must select a blank location for a team.",
       "Invalid choice!"},
      {"create on team", [&] { return PrepareCreateTeam(s, teams[0]); }, "There is already a team here!",
       "Create Team"},
      {"modify none", [&] { return PrepareModifyTeam(s, 0); }, "You must select a team to modify.",
       "Invalid choice!"},
      {"modify free", [&] { return PrepareModifyTeam(s, free); }, "No Team Exists Here!", "Modify Team"},
      {"move none", [&] { return PrepareMoveTeam(s, 0); }, "You must select a team.", "Invalid choice!"},
      {"move free", [&] { return PrepareMoveTeam(s, free); }, "There is not a team here!", "Relocate Team"},
      {"erase none", [&] { return EraseTeam(s, 0); }, "There is not a team here", "Erase Team"},
      {"erase free", [&] { return EraseTeam(s, free); }, "There is not a team here", "Erase Team"},
      {"move tied", [&] { return PrepareMoveTeam(s, teams[1]); },
       tiedCity + " has already played games and may not be moved!", tiedCity + " may not be moved!"},
      {"erase tied", [&] { return EraseTeam(s, teams[1]); },
       tiedCity + " has already played games and may not be deleted!", tiedCity + " may not be deleted!"},
      {"import none", [&] { return CanImportTeamTo(s, 0); },
       "You must select a location for an imported team!", "Import Team"},
      {"import on team", [&] { return CanImportTeamTo(s, teams[0]); }, "There is already a team here!",
       "Import Team"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(c.run());
    // Calling back() on an empty list is undefined, so the test stops here if no message was shown
    // at all.
    ASSERT_FALSE(Messages().shown.empty());
    EXPECT_EQ(Messages().shown.back().text, c.text);
    EXPECT_EQ(Messages().shown.back().title, c.title);
  }
  EXPECT_TRUE(test::FolderContents(League()) == before);
}

// The leftovers are put into slot 1 and not saved, so they could reach the new club only through
// that slot.
TEST_F(TeamOperations, ANewTeamOwnsNothingOfTheTeamLoadedBefore) {
  // The team last loaded into slot 1 has games, a password and a plan of its own.
  s.slots.SlotTeams[1].Won = 4;
  s.slots.SlotCoaches[1].CoachPassword = "secret";
  s.slots.SlotCoaches[1].PasswordInUse = 1;
  const int location = FreeLocation();
  ASSERT_TRUE(PrepareCreateTeam(s, location));
  EXPECT_EQ(s.game.ScreenMode, kCreateTeamMode);
  // The last argument is true for a team being created, here and in the save below; the tests of
  // existing teams pass false.
  TeamInformation info = ShownTeamInformation(s, 1, true);
  EXPECT_EQ(info.City, "Anycity");
  EXPECT_EQ(info.Year, "2000");
  info.City = "Newtown";
  SaveDisplayedTeam(s, 1, location, info, true);
  EXPECT_EQ(City(location), "Newtown");

  // Replaces slot 1 with what was stored, so the checks below cover the saved team and not the
  // values still in memory.
  Load(1, location);
  const TeamRecord& team = s.slots.SlotTeams[1];
  EXPECT_EQ(team.Won + team.Lost + team.Tied, 0);
  EXPECT_EQ(RTrim(team.City), "Newtown");
  EXPECT_EQ(team.PenaltySetting, 3);
  EXPECT_EQ(team.ScheduleSetting, 5);
  EXPECT_EQ(RTrim(s.slots.SlotCoaches[1].CoachPassword), "");
  EXPECT_EQ(s.slots.SlotCoaches[1].PasswordInUse, 0);
  EXPECT_EQ(s.slots.SlotTeamMisc[1].HomeBackColor, 0xFFFFFF);
  EXPECT_EQ(s.slots.SlotTeamMisc[1].HomeForeColor, 0);
  for (int p = 1; p <= kRosterPlayers; ++p) EXPECT_EQ(Player(1, p).Team, 0) << p;
}

TEST_F(TeamOperations, AMovedTeamTakesItsGamesAndCanStillReceiveTrades) {
  const int source = teams[0];
  Load(1, source);
  // One departed player and one empty entry besides the team's own players.
  const int departed = MakeDeparted(source);
  Player(1, 75).Team = 0;
  // Looked up after MakeDeparted, so the player whose byte is now 255 cannot be picked.
  const int own = OwnPlayer(source);
  // Also fails when the club had no player to mark: MakeDeparted then returns 0, and `own` is
  // never below 0.
  ASSERT_LT(own, departed);
  // The move loads the source again, so the prepared entries have to be in its file by then.
  Save(1);
  int gamesBefore = 0;
  LoadSchedule(League(), s.league.CityNames, s.league);
  for (int g = 1; g <= s.league.ScheduleCount; ++g) {
    const ScheduledGame& game = s.league.Schedule[static_cast<size_t>(g)];
    gamesBefore += game.SkedHome == source || game.SkedVisitor == source;
  }
  // Without a game for the source, the later comparison would hold as 0 equal to 0 and prove
  // nothing.
  ASSERT_GT(gamesBefore, 0);
  const std::string name = City(source);

  ASSERT_TRUE(PrepareMoveTeam(s, source));
  EXPECT_EQ(s.game.ScreenMode, kMoveTeamMode);
  // Chosen before the move, while the source is still taken, so the two locations differ.
  const int target = FreeLocation();
  // Reset first, so that a "Y" afterwards can only come from the move.
  s.NewsNeedsRebuild = "N";
  RelocateTeam(s, source, target);
  EXPECT_EQ(s.NewsNeedsRebuild, "Y");
  EXPECT_EQ(City(target), name);
  EXPECT_TRUE(LocationIsFree(s.league, source));

  // Read again from the league folder, so the renumbered games must have been stored and not just
  // changed in memory.
  LoadSchedule(League(), s.league.CityNames, s.league);
  int gamesAfter = 0;
  for (int g = 1; g <= s.league.ScheduleCount; ++g) {
    const ScheduledGame& game = s.league.Schedule[static_cast<size_t>(g)];
    EXPECT_NE(game.SkedHome, source);
    EXPECT_NE(game.SkedVisitor, source);
    gamesAfter += game.SkedHome == target || game.SkedVisitor == target;
  }
  EXPECT_EQ(gamesAfter, gamesBefore);

  // Players keep their entry numbers in the move, so the same p is looked up in the target's file.
  // Writing the new location into all entries would turn the departed and the empty one into
  // players and use up the open places.
  EXPECT_EQ(TeamByteInFile(target, own), target);
  // The load of the source empties a departed entry before the move; empty entries stay open.
  EXPECT_EQ(TeamByteInFile(target, departed), 0);
  EXPECT_EQ(TeamByteInFile(target, 75), 0);

  // A player of another team can be traded into the moved team.
  Load(1, teams[1]);
  const int p = OwnPlayer(teams[1]);
  Messages().answers = {true, false};
  EXPECT_TRUE(TradePlayer(s, p, target));
}

TEST_F(TeamOperations, EraseAsksTwiceAndOnlyYesTwiceErases) {
  const int location = teams[0];
  const std::string name = City(location);
  // A No to the first question and a No to the second are tried in turn; either has to leave the
  // folder and the news flag as they were.
  for (const std::vector<bool>& answers : std::vector<std::vector<bool>>{{false}, {true, false}}) {
    const auto before = test::FolderContents(League());
    Messages().answers = {answers.begin(), answers.end()};
    s.NewsNeedsRebuild = "N";
    EXPECT_FALSE(EraseTeam(s, location));
    EXPECT_TRUE(test::FolderContents(League()) == before);
    EXPECT_EQ(s.NewsNeedsRebuild, "N");
  }
  Messages().answers = {true, true};
  // Shows that the roster file was there, so its absence afterwards is the work of the erase.
  ASSERT_TRUE(std::filesystem::exists(RosterOf(location)));
  EXPECT_TRUE(EraseTeam(s, location));
  EXPECT_EQ(s.NewsNeedsRebuild, "Y");
  // The last two messages are the two questions in the order asked, hence size() - 2 for the
  // first.
  EXPECT_EQ(Messages().shown[Messages().shown.size() - 2].text, "Erase " + name + "!");
  EXPECT_EQ(Messages().shown.back().text, "Are you sure...erase " + name + "?");
  EXPECT_FALSE(std::filesystem::exists(RosterOf(location)));
  EXPECT_TRUE(LocationIsFree(s.league, location));
  // Reloading the names proves that the location was also freed in the stored city list.
  LoadCityNames(League(), s.league);
  EXPECT_TRUE(LocationIsFree(s.league, location));
}

class TeamInformationEditor : public TeamOperations {
 protected:
  // Parks count from 1. The second has a blank name on purpose, so that the list has to show
  // "Noname" for it.
  TeamInformationEditor() {
    s.league.ParkCount = 2;
    s.league.Parks[1].ParkName = "First Field";
    s.league.Parks[1].ParkCity = "Here";
    s.league.Parks[2].ParkName = "";
    s.league.Parks[2].ParkCity = "There";
  }
  TeamRecord& Team() { return s.slots.SlotTeams[1]; }
};

TEST_F(TeamInformationEditor, ShownValuesAreRepaired) {
  struct Case {
    int year, penalty, strength, park;
    int shownYear, shownPenalty, shownStrength, shownEntry;
  };
  // Years 1920 to 2099 stay and the neighbours 1919 and 2100 become 2006. Penalty keeps 1 and 5
  // but turns 0 and 6 into 3; strength keeps 1 and 10 but turns 0 and 12 into 5. The park entry is
  // the park number less one, so park 2 shows entry 1, while 0 and 3, outside the two parks, show
  // entry 0.
  const Case cases[] = {
      {1919, 0, 12, 0, 2006, 3, 5, 0},
      {2100, 6, 0, 2, 2006, 3, 5, 1},
      {1920, 5, 10, 3, 1920, 5, 10, 0},
      {2099, 1, 1, 1, 2099, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    Team().SeasonYear = static_cast<int16_t>(c.year);
    Team().PenaltySetting = static_cast<uint8_t>(c.penalty);
    Team().ScheduleSetting = static_cast<uint8_t>(c.strength);
    Team().HomePark = static_cast<int16_t>(c.park);
    RepairShownTeam(Team());
    const TeamInformation info = ShownTeamInformation(s, 1, false);
    EXPECT_EQ(info.Year, std::to_string(c.shownYear));
    EXPECT_EQ(info.Penalty, c.shownPenalty);
    EXPECT_EQ(info.Strength, c.shownStrength);
    EXPECT_EQ(info.ParkEntry, c.shownEntry);
  }
  EXPECT_EQ(ParkEntries(s.league), (std::vector<std::string>{"First Field, Here", "Noname, There", ""}));
}

TEST_F(TeamInformationEditor, SaveStoresTheBoxesAndAsksAboutTheYear) {
  const int location = teams[0];
  RepairShownTeam(Team());
  TeamInformation info = ShownTeamInformation(s, 1, false);
  const int oldYear = Team().SeasonYear;

  // The same year asks nothing; a year outside 1919..2030 is ignored.
  for (const char* year : {"", "1918", "2031"}) {
    // The empty string stands for the year already stored. Saving marks the news for a rebuild
    // even when the year stays the same.
    info.Year = year[0] != '\0' ? year : std::to_string(oldYear);
    const size_t asked = Messages().shown.size();
    s.NewsNeedsRebuild = "N";
    SaveDisplayedTeam(s, 1, location, info, false);
    EXPECT_EQ(s.NewsNeedsRebuild, "Y");
    EXPECT_EQ(Messages().shown.size(), asked) << year;
    EXPECT_EQ(Team().SeasonYear, oldYear);
  }
  EXPECT_EQ(Team().ContactMarker, 1);

  // 1919 is stored; Yes sets every player's base year.
  info.Year = "1919";
  // Queued before the save, which asks its question while it runs. Note the different limits: 1919
  // is stored here, although RepairShownTeam would replace it by 2006.
  Messages().answers = {true};
  SaveDisplayedTeam(s, 1, location, info, false);
  EXPECT_EQ(Team().SeasonYear, 1919);
  EXPECT_EQ(Messages().shown.back().text,
            "You are changing the year for this team. Change all players also?");
  for (int p = 1; p <= kRosterPlayers; ++p)
    EXPECT_EQ(s.slots.SlotStats[kRealStats][1][static_cast<size_t>(p)].BaseYear, 69) << p;

  // A draft team plays with penalty level 3; the blank last park entry stores 0; a blank city
  // stays blank in the record and reads "Noname" in the city list.
  info.Kind = "D";
  info.Penalty = 5;
  // The entries count from 0: two parks, then the blank one at 2. It is stored as park 0, which is
  // shown as entry 0 the next time, not as the blank entry. The year still reads 1919, now the
  // stored one, so this save needs no queued answer.
  info.ParkEntry = 2;
  info.City = "  ";
  SaveDisplayedTeam(s, 1, location, info, false);
  EXPECT_EQ(Team().TeamKind, "D");
  EXPECT_EQ(Team().PenaltySetting, 3);
  EXPECT_EQ(Team().HomePark, 0);
  EXPECT_EQ(ShownParkEntry(s.league, Team()), 0);
  EXPECT_EQ(Team().City, std::string(15, ' '));
  EXPECT_EQ(City(location), "Noname");
  LoadCityNames(League(), s.league);
  EXPECT_EQ(City(location), "Noname");
}

TEST_F(TeamInformationEditor, TheWalkListsTeamsByCity) {
  const std::vector<int> walk = TeamsByCity(s.league);
  ASSERT_FALSE(walk.empty());
  // Compares neighbours by character codes; equal city names may follow each other.
  for (size_t i = 1; i < walk.size(); ++i) EXPECT_LE(City(walk[i - 1]), City(walk[i]));
  for (int location : walk) EXPECT_FALSE(LocationIsFree(s.league, location));
}

TEST_F(TeamOperations, ImportCopiesTheTeamAndLeavesBothFoldersAlone) {
  const int source = teams[0];
  Load(1, source);
  const int departed = MakeDeparted(source);
  const int own = OwnPlayer(source);
  ASSERT_LT(own, departed);
  Save(1);
  // Kept to show that an import brings no games along and leaves the schedule file as it is.
  const auto sked = test::FileBytes(League() / "SKED");
  // Browsing a folder that is not a league leaves nothing there; a league's CITY stays as it was.
  const std::filesystem::path other = dir / "other";
  std::filesystem::create_directories(other);
  EXPECT_TRUE(FolderTeams(other).empty());
  EXPECT_TRUE(std::filesystem::is_empty(other));
  const auto city = test::FileBytes(League() / "CITY");
  const auto listed = FolderTeams(League());
  EXPECT_EQ(test::FileBytes(League() / "CITY"), city);
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(listed.front().second, City(listed.front().first));

  // Importing from the active league's own folder copies the team and leaves the source.
  const int target = FreeLocation();
  const std::string name = City(source);
  ImportTeam(s, League(), source, target);
  EXPECT_EQ(s.setup.LeagueFolder, League());
  EXPECT_EQ(City(target), name);
  EXPECT_EQ(City(source), name);
  EXPECT_EQ(test::FileBytes(League() / "SKED"), sked);
  EXPECT_EQ(TeamByteInFile(target, own), target);
  EXPECT_EQ(TeamByteInFile(target, departed), 0);
  EXPECT_EQ(TeamByteInFile(source, own), source);
  // Unlike the copy, where the departed entry is emptied to 0, the source file still holds 255.
  EXPECT_EQ(TeamByteInFile(source, departed), 255);
}

}  // namespace
}  // namespace huddle
