/*
 * Checks the schedule editing functions against a small league built in memory, with no files
 * involved. Each test makes its own SmallSchedule, so edits in one test cannot reach another. The
 * fixture appends games through Add, and the tests then address them by position, so the order of
 * the Add calls decides what the numbers 1 to 5 mean. The editing calls change the league in
 * place, and the tests read the result back through Game or through the text and list functions
 * that feed a display or printout.
 */
#include "season/schedule_editor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "league/league.h"

namespace huddle {
namespace {

// Four teams and five games: week 1 played, unplayed and marked; week 2 removed and unplayed.
struct SmallSchedule {
  SmallSchedule() {
    league->CityNames[1] = "Boston";
    league->CityNames[2] = "Atlanta";
    league->CityNames[3] = "Chicago";
    league->CityNames[9] = "Atlanta";  // same name: keeps location order
    league->LeagueRules.LeagueName = "Test League";
    Add("P", 1, 1, 2, "17-24");
    // Five blanks stand for "no score"; ScoreCellText turns them into an empty cell, and
    // EraseAllScores writes the same five blanks.
    Add("U", 1, 3, 9, "     ");
    Add("N", 1, 2, 3, "     ");
    Add("E", 2, 1, 3, "     ");
    Add("U", 2, 9, 1, "     ");
  }
  void Add(const char* status, int week, int home, int visitor, const char* score) {
    // The count is raised before it is used as the index, so the first game lands in slot 1 and
    // ScheduleCount is also the index of the last game. Slot 0 stays unused.
    ScheduledGame& g = league->Schedule[static_cast<size_t>(++league->ScheduleCount)];
    g.SkedStatus = status;
    g.SkedWeek = static_cast<uint8_t>(week);
    g.SkedHome = static_cast<uint8_t>(home);
    g.SkedVisitor = static_cast<uint8_t>(visitor);
    g.SkedHomeCoach = "C";
    g.SkedVisitorCoach = "C";
    g.SkedScore = score;
  }
  ScheduledGame& Game(int i) { return league->Schedule[static_cast<size_t>(i)]; }

  // The default initializer runs before the constructor body, which is why the constructor can
  // already fill the league through this pointer.
  std::unique_ptr<League> league = std::make_unique<League>();
};

TEST(ScheduleEditor, WeekRowsAndTheCountOfGames) {
  SmallSchedule s;
  EXPECT_EQ(WeekGames(*s.league, 1), (std::vector<int>{1, 2, 3}));  // the "N" game shows
  EXPECT_EQ(WeekGames(*s.league, 2), (std::vector<int>{5}));        // the removed one does not
  EXPECT_EQ(GameCountText(*s.league), " 3 Games");                  // "P" and "U" only
  EXPECT_EQ(ScoreCellText(*s.league, s.Game(1)), "17-24");
  EXPECT_EQ(ScoreCellText(*s.league, s.Game(2)), "");
  // With this rule at "Y" a played game shows the word "Played" in place of its score, so the same
  // game 1 gives a different cell than before.
  s.league->LeagueRules.TenMinuteTicker = "Y";
  EXPECT_EQ(ScoreCellText(*s.league, s.Game(1)), "Played");
  // Sorted by name: Atlanta (2), Atlanta (9), Boston (1), Chicago (3). Locations without a city
  // name are left out of both lists.
  EXPECT_EQ(SortedScheduleTeams(*s.league), (std::vector<int>{2, 9, 1, 3}));
  EXPECT_EQ(ScheduleTeamsByLocation(*s.league), (std::vector<int>{1, 2, 3, 9}));
}

TEST(ScheduleEditor, CoachToggleFavouriteTeamAndTools) {
  SmallSchedule s;
  // Column 1 switches the visitor's coach and column 3 the home coach, each between "C" and "H".
  // Other columns return false and change nothing.
  EXPECT_TRUE(ToggleCoach(s.Game(1), 1));
  EXPECT_EQ(s.Game(1).SkedVisitorCoach, "H");
  EXPECT_TRUE(ToggleCoach(s.Game(1), 1));
  EXPECT_EQ(s.Game(1).SkedVisitorCoach, "C");
  // This "H" is left in place on purpose: the favourite team check further down relies on it.
  EXPECT_TRUE(ToggleCoach(s.Game(1), 3));
  EXPECT_EQ(s.Game(1).SkedHomeCoach, "H");
  for (int column : {0, 2, 4}) EXPECT_FALSE(ToggleCoach(s.Game(2), column));
  EXPECT_EQ(CoachText(s.Game(2).SkedHomeCoach), "Computer");

  // The favourite only ever sets "H" on its own side; game 1's home "H" stays.
  SetFavoriteTeam(*s.league, 3);
  // Team 3 is at home in game 2 and visits in game 3, so one call covers both sides.
  EXPECT_EQ(s.Game(2).SkedHomeCoach, "H");
  EXPECT_EQ(s.Game(2).SkedVisitorCoach, "C");
  EXPECT_EQ(s.Game(3).SkedVisitorCoach, "H");
  EXPECT_EQ(s.Game(3).SkedHomeCoach, "C");
  EXPECT_EQ(s.Game(1).SkedHomeCoach, "H");

  // Erasing scores brings removed games back as unplayed.
  EraseAllScores(*s.league);
  // Games 1, 3 and 4 began as "P", "N" and "E", so the loop shows that every status, and the
  // "17-24" of game 1, is reset.
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(s.Game(i).SkedStatus, "U") << i;
    EXPECT_EQ(s.Game(i).SkedScore, "     ") << i;
  }
  SetAllCoaches(*s.league, "H");
  EXPECT_EQ(s.Game(4).SkedVisitorCoach, "H");
  RemoveAllGames(*s.league);
  // Clearing the whole schedule drops the count to zero, unlike removing one game, which keeps its
  // slot and marks it "E".
  EXPECT_EQ(s.league->ScheduleCount, 0);
}

TEST(ScheduleEditor, AddingAndRemovingGames) {
  struct Case {
    int week, home, visitor;
    AddGameResult result;
    const char* message;
  };
  const Case cases[] = {
      {3, 0, 2, AddGameResult::NeedBothTeams, "You must select both home and road teams!"},
      {3, 1, 0, AddGameResult::NeedBothTeams, "You must select both home and road teams!"},
      {3, 2, 2, AddGameResult::SameTeam, "Home and Visiting teams must be different!"},
      {31, 1, 2, AddGameResult::AfterLastWeek, "Games after week 30 cannot be saved!"},
      {30, 1, 2, AddGameResult::Added, ""},
  };
  for (const Case& c : cases) {
    // A fresh fixture per case keeps the starting count at five, so an added game must get index
    // 6.
    SmallSchedule s;
    int index = 0;
    EXPECT_EQ(AddScheduledGame(*s.league, c.week, c.home, c.visitor, index), c.result) << c.week;
    EXPECT_EQ(AddGameMessage(c.result), c.message);
    if (c.result == AddGameResult::Added) {
      EXPECT_EQ(index, 6);
      EXPECT_EQ(s.league->ScheduleCount, 6);
      const ScheduledGame& g = s.Game(6);
      EXPECT_EQ(g.SkedStatus, "U");
      EXPECT_EQ(g.SkedWeek, 30);
      EXPECT_EQ(g.SkedHome, 1);
      EXPECT_EQ(g.SkedVisitor, 2);
      EXPECT_EQ(g.SkedHomeCoach, "C");
      EXPECT_EQ(g.SkedVisitorCoach, "C");
    } else {
      EXPECT_EQ(s.league->ScheduleCount, 5);
      // A refused game leaves the caller's index untouched as well as the count.
      EXPECT_EQ(index, 0);
    }
  }
  SmallSchedule s;
  // The visitor is named first: game 2 has home 3 (Chicago) and visitor 9 (Atlanta).
  EXPECT_EQ(RemoveGameQuestion(*s.league, 2), "Remove Atlanta @ Chicago?");
  RemoveScheduledGame(*s.league, 2);
  EXPECT_EQ(s.Game(2).SkedStatus, "E");
  // Game 3 keeps its number after game 2 is removed, because nothing is shifted down.
  EXPECT_EQ(WeekGames(*s.league, 1), (std::vector<int>{1, 3}));
}

TEST(ScheduleEditor, ATeamsScheduleListsItsGamesByWeek) {
  SmallSchedule s;
  s.league->CityNames[3] = "Chicago With A Very Long Name";
  const std::vector<TeamScheduleRow> rows = TeamSchedule(*s.league, 1);
  // Team 1 appears in games 1, 4 and 5, but game 4 is removed, which leaves two rows. A home game
  // puts four blanks before the opponent, an away game "@".
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[0].week, 1);
  EXPECT_EQ(rows[0].opponent, "    Atlanta");
  EXPECT_EQ(rows[0].score, "17-24");
  EXPECT_EQ(rows[1].week, 2);
  EXPECT_EQ(rows[1].opponent, "@Atlanta");
  const std::vector<TeamScheduleRow> chicago = TeamSchedule(*s.league, 3);
  ASSERT_EQ(chicago.size(), 2U);
  EXPECT_EQ(chicago[0].opponent, "    Atlanta");
  // This row is game 3, so a game marked "N" still belongs to a team's schedule.
  EXPECT_EQ(chicago[1].opponent, "@Atlanta");
  EXPECT_EQ(TeamSchedule(*s.league, 2)[0].opponent, "@Boston");
  // Cut to 17 characters.
  s.league->CityNames[1] = "Boston Of The Very Long Name";
  // The limit includes the "@": one mark plus 16 characters of the name.
  EXPECT_EQ(TeamSchedule(*s.league, 2)[0].opponent, "@Boston Of The Ve");
}

TEST(ScheduleEditor, ThePrintedScheduleHasALineForEveryWeek) {
  SmallSchedule s;
  const Report r = ScheduleReport(*s.league);
  EXPECT_EQ(r.kind, "SCHEDULE");
  ASSERT_EQ(r.lines.size(), 2U + 4U + 50U);  // title, blank, 4 games not removed, a blank per week
  EXPECT_EQ(r.lines[0], "Test League Schedule");
  EXPECT_EQ(r.lines[1], "");
  EXPECT_EQ(r.lines[2], " 1  Atlanta @ Boston  17-24");
  // Two separating blanks and the five-blank score make seven trailing blanks.
  EXPECT_EQ(r.lines[3], " 1  Atlanta @ Chicago       ");
  EXPECT_EQ(r.lines[4], " 1  Chicago @ Atlanta       ");
  EXPECT_EQ(r.lines[5], "");
  EXPECT_EQ(r.lines[6], " 2  Boston @ Atlanta       ");
  // Week 2 ends here. Weeks 3 to 50 have no games and add one blank line each, which accounts for
  // the remaining 48 lines.
  EXPECT_EQ(r.lines[7], "");
  EXPECT_EQ(r.lines.back(), "");
}

}  // namespace
}  // namespace huddle
