/*
 * Takes a game through FinishGame and checks what the game end leaves in the league folder.
 * FinishedGame fills the session and runs the game end in its constructor, so the tests only look
 * at the outcome: the reported failures, the box file, the score record and the values read back
 * into a fresh session. The game type separates the two cases, as "L" leaves a box file and "E"
 * does not.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "boxscore/box_file.h"
#include "boxscore/box_text_file.h"
#include "common/session.h"
#include "engine/game_end.h"
#include "engine/score_records.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Keeps each reported failure as "step | detail", so a test can print the step that went wrong.
class FailureHooks : public QuietHooks {
 public:
  void ReportGameEndFailure(const std::string& step, const std::string& detail) override {
    failures.push_back(step + " | " + detail);
  }
  std::vector<std::string> failures;
};

// Chicago (CHI, location 5) at Boston (BOS, location 20), game 1 of week 3, both coached by the
// computer, ended by the game end with the session's own box-file writer.
struct FinishedGame {
  explicit FinishedGame(const std::string& type) {
    s->setup.LeagueFolder = dir.Path();
    // Has to be set before FinishGame runs at the end of this constructor, or its failures would
    // not reach the list.
    s->hooks = &hooks;
    League& l = s->league;
    l.CityNames[5] = "Chicago";
    l.CityNames[20] = "Boston";
    l.ScheduleCount = 1;
    ScheduledGame& e = l.Schedule[1];
    e.SkedStatus = "N";
    e.SkedWeek = 3;
    e.SkedHome = 20;
    e.SkedVisitor = 5;
    Game& g = s->game;
    // Side 1 is the visitor and side 2 the home team, with index 0 as a filler. The numbers agree
    // with SkedVisitor and SkedHome above.
    g.GameTeams = {0, 5, 20};
    g.GameType = type;
    g.LeagueGame = "Y";
    g.ScheduleGameIndex = 1;
    g.QuickGame = "Y";
    g.Score = {0, 17, 24};
    g.GameWind = "Calm";
    g.GamePrecipitation = "None";
    g.SideController = {"", "C", "C"};
    g.PlayLog = {PlayLogLine{},
                 {"1 10", "own20", "12:34 ", "Runner 5 yd run", "Bas", "RUN", "4-3  Z", "BASIC", ""}};
    g.PlayLogCount = 1;
    for (int side : {1, 2}) {
      TeamRecord& t = s->slots.SlotTeams[side];
      t.City = side == 1 ? "Chicago" : "Boston";
      t.Abbreviation = side == 1 ? "CHI" : "BOS";
      t.TeamKind = "P";
      t.SeasonYear = 2006;
    }
    s->slots.SlotPlayers[1][3].Team = 5;
    s->slots.SlotLastNames[1][3] = "Runner";
    s->slots.SlotStats[kGameStats][1][3].RushAttempts = 12;
    s->slots.SlotStats[kGameStats][1][3].RushYards = 57;
    FinishGame(*s);
  }

  test::TempDir dir;
  std::unique_ptr<Session> s = std::make_unique<Session>(5);
  FailureHooks hooks;
};

TEST(BoxFileAtGameEnd, ALeagueGameLeavesItsBoxFile) {
  FinishedGame f("L");
  ASSERT_TRUE(f.hooks.failures.empty()) << f.hooks.failures.front();
  EXPECT_EQ(f.s->game.BoxFilePath, "BOX1.BOX");
  ASSERT_TRUE(fs::exists(f.dir / "BOX1.BOX"));
  // One logged play still gives the full size, because the areas of the layout have fixed places.
  EXPECT_EQ(fs::file_size(f.dir / "BOX1.BOX"), 81000U);
  EXPECT_EQ(ReadScoreRecord(f.dir.Path(), 1).ScoreBoxFormat, 3);

  // Read back as the views and the import do.
  Session r;
  // The session is a new one, so the teams, the score and the 57 rushing yards below can have come
  // only from the file.
  ReadBoxFile(r, f.dir / "BOX1.BOX", false);
  EXPECT_EQ(r.game.GameTeams[1], 5);
  EXPECT_EQ(r.game.GameTeams[2], 20);
  EXPECT_EQ(r.game.Score[2], 24);
  EXPECT_EQ(r.game.SideController[1], "C");
  EXPECT_EQ(r.game.SideController[2], "C");
  EXPECT_EQ(r.game.CurrentWeek, 3);
  EXPECT_EQ(r.slots.SlotStats[kGameStats][1][3].RushYards, 57);
  const GameBoxText text = ReadGameBoxText(f.dir.Path(), 3, 1);
  ASSERT_TRUE(text.Message.empty());
  EXPECT_NE(text.Lines.back().find("Runner 5 yd run"), std::string::npos);
}

TEST(BoxFileAtGameEnd, AnExhibitionLeavesNone) {
  FinishedGame f("E");
  // An empty failure list shows that the file is absent because of the game type and not because a
  // step failed.
  EXPECT_TRUE(f.hooks.failures.empty());
  EXPECT_FALSE(fs::exists(f.dir / "BOX1.BOX"));
}

}  // namespace
}  // namespace huddle
