// A week of games played in one copy of the demo league, exported, and imported into a copy made
// before that week: the second copy ends where the first did.

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "boxscore/box_file.h"
#include "boxscore/box_text_file.h"
#include "boxscore/game_export.h"
#include "boxscore/game_import.h"
#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/regular_file.h"
#include "engine/score_records.h"
#include "game/scheduled_game.h"
#include "league/schedule.h"
#include "model/roster_file.h"
#include "model/team_record.h"
#include "season/autoplay.h"
#include "support/demo_league_copy.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Plays weeks in the fixture's own league and offers a team read that takes a league folder, so
// that one helper serves both copies.
class ImportRoundTrip : public test::DemoLeagueCopy {
 protected:
  ImportRoundTrip() {
    s.setup.ProgramSetup.ComputerGameSpeed = FixedText("INSTANT", 10);
    LoadSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), s.league);
  }

  // Marks the week and plays it through automatic play.
  void PlayWeek(int week) {
    SelectWeek(s.league, WeekGames(s.league, week));
    AutoplayState state;
    AutoplayPlay(s, state, PlayScheduledGame);
    // Play goes on while the session says so, and the 600 ticks are a ceiling that keeps a stalled
    // run from looping forever. Week 2 games left unplayed at that point are caught by the status
    // check in the test.
    for (int tick = 0; tick < 600 && s.AutoplayContinue == "Y"; ++tick) AutoplayTick(s, state, PlayScheduledGame);
  }

  static TeamRecord Team(const fs::path& league, int location) {
    return RecordFile(league, kTeamsFileName, kTeamRecordLength).Read<TeamRecord>(location);
  }

  // The figures of a leader text: from its first digit on (the names differ by kind).
  static std::string Figures(const std::string& text) {
    // For a text such as NAME 20-95 1 Td this returns 20-95 1 Td; a text without a digit gives an
    // empty string. A digit inside a name would be kept too.
    const size_t digit = text.find_first_of("0123456789");
    return digit == std::string::npos ? std::string() : std::string(RTrim(text.substr(digit)));
  }
};

TEST_F(ImportRoundTrip, AnImportedWeekLeavesTheLeagueAsPlayingItDid) {
  // Week 1 is played before the copy is made, so the import meets a league that already has
  // results to add to. Copying after week 2 would leave nothing new to import.
  PlayWeek(1);
  test::TempDir before;
  fs::copy(dir.Path(), before.Path(), fs::copy_options::recursive);
  // Read between the two weeks: it is the number the first week 2 game will get, and the score
  // record loop at the end starts from it.
  const int64_t firstGame = NextScoresGameNumber(s.setup.LeagueFolder);
  PlayWeek(2);

  // The game numbers are taken from the saved schedule, since they name the box files to export.
  League played;
  LoadSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), played);
  const std::vector<int> week = WeekGames(played, 2);
  ASSERT_EQ(week.size(), 16U);
  std::vector<int> numbers;
  std::vector<std::string> chosen;
  for (int i : week) {
    const ScheduledGame& g = played.Schedule[static_cast<size_t>(i)];
    ASSERT_EQ(g.SkedStatus, "P") << i;
    numbers.push_back(g.SkedGameNumber);
    const auto header = RecordFile(s.setup.LeagueFolder, BoxFileName(g.SkedGameNumber), 100).Read<BoxHeaderRecord>(1);
    // The import is given names worked out from the box headers, which have to be the same names
    // the export uses.
    chosen.push_back(ExchangeFileName(header.GameId));
  }
  test::TempDir exchange;
  ASSERT_TRUE(ExportGames(s.setup.LeagueFolder, numbers, exchange.Path()).Done);
  // Equal game ids would overwrite one another, so 16 files also show that the names are distinct.
  ASSERT_EQ(ExchangeFilesIn(exchange.Path(), ".XBX").size(), 16U);

  Session b;
  test::DemoLeagueCopy::OpenLeague(b, before.Path());
  EXPECT_EQ(ImportGames(b, exchange.Path(), chosen), 16);
  EXPECT_EQ(b.quietMessages.Texts().back(), "Import Complete");
  EXPECT_TRUE(ExchangeFilesIn(exchange.Path(), ".XBX").empty());

  const fs::path& a = s.setup.LeagueFolder;
  const fs::path& bl = b.setup.LeagueFolder;
  for (int location : teams) {
    const TeamRecord x = Team(a, location);
    const TeamRecord y = Team(bl, location);
    EXPECT_EQ(std::vector<int>({x.Won, x.Lost, x.Tied}), std::vector<int>({y.Won, y.Lost, y.Tied})) << location;
    EXPECT_EQ(x.RatingPoints, y.RatingPoints) << location;
    // The figures cover both the team's own and its opponents' side, so a game credited to the
    // wrong team would differ.
    const std::vector<int16_t> xs = {x.OwnPoints, x.OppPoints, x.OwnRushYards, x.OppRushYards, x.OwnPassYards,
                                     x.OppPassYards, x.OwnFirstDowns, x.OppFirstDowns, x.OwnTurnovers,
                                     x.OwnThirdDownAttempts, x.OwnPunts, x.OppPuntYards, x.OwnKickReturnYards};
    const std::vector<int16_t> ys = {y.OwnPoints, y.OppPoints, y.OwnRushYards, y.OppRushYards, y.OwnPassYards,
                                     y.OppPassYards, y.OwnFirstDowns, y.OppFirstDowns, y.OwnTurnovers,
                                     y.OwnThirdDownAttempts, y.OwnPunts, y.OppPuntYards, y.OwnKickReturnYards};
    EXPECT_EQ(xs, ys) << location;

    const Roster rx = ReadRosterFile(a, location, RosterLayout::kCurrent);
    const Roster ry = ReadRosterFile(bl, location, RosterLayout::kCurrent);
    // The same index means the same player, because both rosters come from one league.
    for (size_t p = 1; p <= kRosterPlayers; ++p) {
      const StatLine& l = rx.Players[p].SeasonStats;
      const StatLine& m = ry.Players[p].SeasonStats;
      EXPECT_EQ(std::vector<int>({l.Games, l.RushAttempts, l.RushYards, l.RushTouchdowns, l.PassAttempts,
                                  l.Completions, l.PassYards, l.PassTouchdowns, l.Receptions, l.ReceivingYards}),
                std::vector<int>({m.Games, m.RushAttempts, m.RushYards, m.RushTouchdowns, m.PassAttempts,
                                  m.Completions, m.PassYards, m.PassTouchdowns, m.Receptions, m.ReceivingYards}))
          << location << " player " << p;
    }
  }

  League imported;
  LoadSchedule(bl, std::span<const std::string>(b.league.CityNames), imported);
  for (int i : week) {
    const ScheduledGame& x = played.Schedule[static_cast<size_t>(i)];
    const ScheduledGame& y = imported.Schedule[static_cast<size_t>(i)];
    EXPECT_EQ(y.SkedStatus, "P") << i;
    EXPECT_EQ(y.SkedScore, x.SkedScore) << i;
    EXPECT_EQ(y.SkedVersion, kImportedScheduleVersion) << i;
    EXPECT_EQ(Figures(y.SkedRushingLeader), Figures(x.SkedRushingLeader)) << i;
    EXPECT_EQ(Figures(y.SkedPassingLeader), Figures(x.SkedPassingLeader)) << i;
    EXPECT_EQ(Figures(y.SkedReceivingLeader), Figures(x.SkedReceivingLeader)) << i;

    // The new box file reads back as the game.
    Session reader;
    // A new session given just the setup takes the game from the box file, so nothing left in b
    // can make the checks pass.
    reader.setup = b.setup;
    ReadBoxFile(reader, bl / BoxFileName(y.SkedGameNumber), false);
    EXPECT_EQ(reader.game.GameTeams[1], x.SkedVisitor) << i;
    EXPECT_EQ(reader.game.GameTeams[2], x.SkedHome) << i;
    EXPECT_EQ(std::to_string(reader.game.Score[1]) + "-" + std::to_string(reader.game.Score[2]),
              std::string(RTrim(x.SkedScore)))
        << i;
  }

  // The score records: the same but for the import flag and the box numbers.
  ASSERT_EQ(RegularFileLength(bl / "SCORES"), RegularFileLength(a / "SCORES"));
  // A game has two records. If the week begins at game 17, its 16 games fill records 33 to 64.
  for (int64_t r = 2 * firstGame - 1; r <= 2 * (firstGame + static_cast<int64_t>(week.size()) - 1); ++r) {
    ScoreRecord x = ReadScoreRecord(a, r);
    ScoreRecord y = ReadScoreRecord(bl, r);
    EXPECT_EQ(x.ScoreImported, "N");
    EXPECT_EQ(y.ScoreImported, "Y");
    // The two fields expected to differ are levelled first, so the packed comparison covers the
    // rest of the record.
    y.ScoreImported = x.ScoreImported;
    y.ScoreGameNumber = x.ScoreGameNumber;
    EXPECT_EQ(PackRecord(x), PackRecord(y)) << "record " << r;
  }
}

}  // namespace
}  // namespace huddle
