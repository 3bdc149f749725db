// The pregame opening screen's columns on a demo-league game: records, averages, leaders and the
// injury report, and the logo and music it shows with them.

#include "display/opening_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/session.h"
#include "game/game_activation.h"
#include "support/demo_league_copy.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// A copy of the demo league with two of its teams prepared as a league game. Both sides get the
// same record, so differences between the visitor's and the home side's lines come from the slot
// alone.
class OpeningScreenLines : public test::DemoLeagueCopy {
 protected:
  OpeningScreenLines() {
    s.game.GameTeams = {0, teams[0], teams[1]};
    PrepareWindowGame(s, 7);
    s.game.GameType = "L";
    for (int slot = 1; slot <= 2; ++slot) {
      TeamRecord& t = s.slots.SlotTeams[static_cast<size_t>(slot)];
      t.Won = 5;
      t.Lost = 3;
      t.Tied = 1;
      TeamMiscRecord& m = s.slots.SlotTeamMisc[static_cast<size_t>(slot)];
      // The road record is not stored here but follows from these: 5 - 4 = 1 win, 3 - 1 = 2 losses
      // and 1 - 1 = 0 ties. A tie count of 0 is left out, which gives 1-2.
      m.HomeWins = 4;
      m.HomeLosses = 1;
      m.HomeTies = 1;
    }
  }

  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  static bool HasPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
    // rfind with position 0 can match only at the start, so this tests the beginning of a line
    // without searching the rest.
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  }
  // The first roster player of the side's team, from `after` on.
  int Player(int slot, int after = 1) const {
    // Gives 0 when no entry from after to 75 belongs to the team; callers index with the result,
    // so the demo rosters must supply the players they ask for.
    for (int p = after; p <= 75; ++p)
      if (s.slots.SlotPlayers[static_cast<size_t>(slot)][static_cast<size_t>(p)].Team ==
          s.game.GameTeams[slot])
        return p;
    return 0;
  }
  // Returns a reference, so tests write straight into the session. Set 1 is the real-life season,
  // set 2 the league season.
  StatLine& Line(int set, int slot, int p) {
    return s.slots.SlotStats[static_cast<size_t>(set)][static_cast<size_t>(slot)][static_cast<size_t>(p)];
  }
  void ClearStats(int set, int slot) {
    for (StatLine& l : s.slots.SlotStats[static_cast<size_t>(set)][static_cast<size_t>(slot)]) l = StatLine{};
  }
};

TEST_F(OpeningScreenLines, RecordsAtHomeAndOnTheRoad) {
  const auto visitor = OpeningTeamLines(s, 1);
  const auto home = OpeningTeamLines(s, 2);
  EXPECT_EQ(visitor[0], std::string(Trim(s.slots.SlotTeams[1].City)));
  EXPECT_EQ(visitor[1], "Coach: " + std::string(Trim(s.slots.SlotTeams[1].CoachName)));
  EXPECT_EQ(visitor[2], "Record: 5-3-1");
  EXPECT_EQ(visitor[3], "Road: 1-2");
  EXPECT_EQ(home[2], "Record: 5-3-1");
  EXPECT_EQ(home[3], "Home: 4-1-1");
  // OpeningTeamLines leaves its choice of statistics in the session: the league season once games
  // have been played.
  EXPECT_EQ(s.game.StatSet, 2) << "the league season's leaders";

  s.slots.SlotTeams[1].OwnPoints = 200;
  s.slots.SlotTeams[1].OwnRushYards = 900;
  s.slots.SlotTeams[1].OwnPassYards = 1900;
  s.slots.SlotTeams[1].OwnSackYards = 100;
  const auto averages = OpeningTeamLines(s, 1);
  // The record makes nine games: 200 / 9 = 22.2 points, 900 / 9 = 100 rushing yards and (1900 -
  // 100) / 9 = 200 passing yards after sacks, 300 together.
  EXPECT_EQ(averages[4], "Offense: 22.2 Pts/game");
  EXPECT_EQ(averages[5], "         300.0 yds/game, Rush: 100.0, Pass: 200.0");
  EXPECT_EQ(averages[6].rfind("Defense: ", 0), 0u);
}

TEST_F(OpeningScreenLines, BeforeTheFirstGameAndInAnExhibition) {
  s.slots.SlotTeams[1].Won = s.slots.SlotTeams[1].Lost = s.slots.SlotTeams[1].Tied = 0;
  auto lines = OpeningTeamLines(s, 1);
  EXPECT_EQ(lines[2], "Record: 0-0");
  EXPECT_FALSE(HasPrefix(lines, "Offense: "));
  EXPECT_EQ(s.game.StatSet, 1) << "the real-life season's leaders";
  EXPECT_TRUE(Has(lines, "Injury Report:"));

  s.game.GameType = "E";
  lines = OpeningTeamLines(s, 2);
  EXPECT_FALSE(HasPrefix(lines, "Record: "));
  EXPECT_FALSE(HasPrefix(lines, "Home: "));
  EXPECT_FALSE(HasPrefix(lines, "Offense: "));
  EXPECT_FALSE(Has(lines, "Injury Report:"));
  EXPECT_EQ(s.game.StatSet, 1);
  // Without record and averages the leaders move up: city, coach, a blank line, then the heading.
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "Leaders");
}

TEST_F(OpeningScreenLines, LeadersTakeTheFirstOfEqualsAndAlwaysShowTheThreeMainLines) {
  // An exhibition takes its leaders from set 1 and has no record lines, which fixes the three main
  // lines at 4 to 6. That is why set 1 is the one cleared.
  s.game.GameType = "E";
  ClearStats(1, 1);
  auto lines = OpeningTeamLines(s, 1);
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[4], "") << "rushing without a leader";
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines.size(), 7u) << "no other category without a leader";

  const int first = Player(1);
  const int second = Player(1, first + 1);
  Line(1, 1, first) = StatLine{};
  Line(1, 1, first).RushAttempts = 20;
  Line(1, 1, first).RushYards = 90;
  Line(1, 1, first).RushTouchdowns = 1;
  // Equal yards on fewer carries: the earlier roster player must still lead. The average shown is
  // 90 / 20 = 4.5.
  Line(1, 1, second).RushAttempts = 10;
  Line(1, 1, second).RushYards = 90;
  Line(1, 1, second).Sacks = 2;
  lines = OpeningTeamLines(s, 1);
  const std::string name(RTrim(s.slots.SlotLastNames[1][static_cast<size_t>(first)]));
  EXPECT_EQ(lines[4], "Rushing: " + name + " 20/ 90  4.5   1 Td");
  // Sacks get a line only because someone now has one, and it follows the three main lines.
  EXPECT_EQ(lines[7],
            "Sacks: " + std::string(RTrim(s.slots.SlotLastNames[1][static_cast<size_t>(second)])) + " 2");
}

TEST_F(OpeningScreenLines, AnInjuredPlayerWithTwoPositions) {
  const int p = Player(2);
  PlayerRecord& player = s.slots.SlotPlayers[2][static_cast<size_t>(p)];
  player.Injury = 3;
  player.InjuryKind = 1;
  player.OffensePosition = "RB   ";
  // A position of blanks is skipped, so RB and KR stand next to each other in the report.
  player.DefensePosition = "     ";
  player.SpecialPosition = "KR   ";
  const auto lines = OpeningTeamLines(s, 2);
  const std::string expected = std::string(RTrim(s.slots.SlotFirstNames[2][static_cast<size_t>(p)])) + " " +
                               std::string(RTrim(s.slots.SlotLastNames[2][static_cast<size_t>(p)])) + "-" +
                               std::string(InjuryName(s.tables, 1)) + " RB KR  (3)";
  EXPECT_TRUE(Has(lines, expected)) << expected;
}

TEST_F(OpeningScreenLines, ShortLogosAreDeletedAndOnlyPlainNamesCount) {
  const fs::path logos = dir / "logos";
  fs::create_directories(logos);
  // The temporary stream closes at the end of the statement, so the file has its full size on disk
  // before the screen is built.
  std::ofstream(logos / "big.jpg") << std::string(60, 'x');
  std::ofstream(logos / "small.jpg") << std::string(10, 'x');
  std::ofstream(dir / "outside.jpg") << std::string(10, 'x');
  s.slots.SlotTeamMisc[1].LogoPicture = "big.jpg";
  s.slots.SlotTeamMisc[2].LogoPicture = "small.jpg";
  s.setup.ProgramSetup.PregameMusic = 1;
  s.setup.ProgramSetup.PregameMusicFile = "Anthem.wav";
  ASSERT_TRUE(OpeningScreenDue(s));
  OpeningScreen screen = BuildOpeningScreen(s, logos);
  EXPECT_EQ(screen.logo[1], logos / "big.jpg");
  EXPECT_FALSE(screen.logo[2].has_value());
  // Building the screen changes the folder: the 10-byte logo is removed, while the 60-byte one is
  // kept and shown.
  EXPECT_FALSE(fs::exists(logos / "small.jpg"));
  EXPECT_EQ(screen.music, "Anthem.wav");
  EXPECT_EQ(s.game.OpeningScreenShown, 1);
  EXPECT_FALSE(OpeningScreenDue(s)) << "once per game";

  s.slots.SlotTeamMisc[1].LogoPicture = "../outside.jpg";
  s.setup.ProgramSetup.PregameMusicFile = "../x.wav";
  // Building again works although the screen is no longer due; the once-per-game rule lies in
  // OpeningScreenDue, which the caller has to ask first.
  screen = BuildOpeningScreen(s, logos);
  EXPECT_FALSE(screen.logo[1].has_value());
  // This file is as short as the deleted logo, so its survival shows that a name with a path in it
  // is neither shown nor followed to a deletion.
  EXPECT_TRUE(fs::exists(dir / "outside.jpg"));
  EXPECT_EQ(screen.music, "");
}

}  // namespace
}  // namespace huddle
