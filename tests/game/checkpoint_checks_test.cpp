// Damaged checkpoints: a saved game whose situation cannot be played on is refused whole before
// the resume takes anything of it, every checkpoint a real game writes passes, and mutated copies
// of a real checkpoint are resumed or refused, never thrown out of the resume nor left stuck.

#include "game/checkpoint_checks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "boxscore/box_file.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "game/between_play.h"
#include "game/computer_game.h"
#include "game/game_resume.h"
#include "league/league_list.h"
#include "league/rules_file.h"
#include "league/small_files.h"
#include "support/demo_league_copy.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Byte positions in the checkpoint (records of 100 bytes from 0): the header record, the two side
// records and the game record.
constexpr size_t kPhaseAt = 20;
constexpr size_t kOffenseSideAt = 57;
constexpr size_t kDefenseSideAt = 58;
constexpr size_t kVisitorAt = 105;
constexpr size_t kHomeAt = 205;
constexpr size_t kDownAt = 303;
constexpr size_t kYardsToGoAt = 304;
constexpr size_t kOffenseFormationAt = 319;
constexpr size_t kDefenseFormationAt = 320;
constexpr size_t kYardsToGoalAt = 321;
constexpr size_t kQuarterAt = 325;

class CheckpointChecks : public test::DemoLeagueCopy {
 protected:
  CheckpointChecks() { s.setup.ProgramSetup.ComputerGameSpeed = "INSTANT   "; }

  ComputerGameOptions Options(int dispatches, uint64_t seed = 31) {
    ComputerGameOptions options;
    options.Visitor = teams[0];
    options.Home = teams[1];
    options.GameType = "L";
    options.Seed = seed;
    options.Engine.MaxDispatches = dispatches;
    return options;
  }
  // A league game between two computer coaches, stopped after `dispatches` calls, and its
  // checkpoint's bytes.
  std::vector<uint8_t> PlayedCheckpoint(int dispatches) {
    EXPECT_FALSE(PlayComputerGame(s, Options(dispatches)).Ended);
    WriteBoxFile(s, s.setup.LeagueFolder / kName, BoxWriteOptions{.Today = "12-14-2026"});
    std::ifstream in(s.setup.LeagueFolder / kName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void Put(const std::vector<uint8_t>& bytes) {
    std::ofstream(s.setup.LeagueFolder / kName, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A fresh program on the same league: nothing of the game is left in memory.
  void OpenFresh(Session& t) {
    t.setup.ProgramFolder = s.setup.ProgramFolder;
    t.setup.LeagueFolder = s.setup.LeagueFolder;
    t.setup.ProgramSetup.ComputerGameSpeed = s.setup.ProgramSetup.ComputerGameSpeed;
    t.tables = s.tables;  // read-only tables, as the fixture loaded them
    LoadCityNames(t.setup.LeagueFolder, t.league);
    LoadRulesFiles(t.setup.LeagueFolder, demo::kDemoSeason, t.league);
  }
  int FreeLocation() const {
    for (int t = 1; t <= kTeamLocations; ++t)
      if (s.league.CityNames[static_cast<size_t>(t)].empty()) return t;
    return 0;
  }

  static constexpr const char* kName = "AAA @ BBB.HAL";
};

TEST_F(CheckpointChecks, ADamagedSituationIsRefusedAndNothingChanges) {
  const std::vector<uint8_t> good = PlayedCheckpoint(90);
  ASSERT_EQ(good[kVisitorAt], teams[0]);
  ASSERT_EQ(good[kHomeAt], teams[1]);
  const int free = FreeLocation();
  ASSERT_GT(free, 0);
  struct Row {
    const char* what;
    size_t at;
    std::string bytes;
  };
  const auto byte = [](int value) { return std::string(1, static_cast<char>(value)); };
  const Row rows[] = {
      {"visitor 0", kVisitorAt, byte(0)},
      {"home 0", kHomeAt, byte(0)},
      {"visitor past the last location", kVisitorAt, byte(193)},
      {"home 200", kHomeAt, byte(200)},
      {"home 250", kHomeAt, byte(250)},
      {"home a location without a club", kHomeAt, byte(free)},
      {"the visitor at home too", kHomeAt, byte(teams[0])},
      {"offence side 203", kOffenseSideAt, byte(203)},
      {"defence side 0", kDefenseSideAt, byte(0)},
      {"one side on offence and defence", kOffenseSideAt, byte(1) + byte(1)},
      {"phase unknown", kPhaseAt, "OF\\ENS^        "},
      {"down 0", kDownAt, byte(0)},
      {"down 247", kDownAt, byte(247)},
      {"distance 250", kYardsToGoAt, byte(250)},
      {"ball spot 200", kYardsToGoalAt, byte(200)},
      {"quarter 0", kQuarterAt, byte(0)},
      {"quarter 247", kQuarterAt, byte(247)},
      {"offence formation 13", kOffenseFormationAt, byte(13)},
      {"offence formation 0", kOffenseFormationAt, byte(0)},
      {"defence formation 16", kDefenseFormationAt, byte(16)},
  };
  for (const Row& row : rows) {
    std::vector<uint8_t> bad = good;
    std::memcpy(&bad[row.at], row.bytes.data(), row.bytes.size());
    Put(bad);

    Session t;
    OpenFresh(t);
    t.NewsNeedsRebuild = "N";
    EXPECT_FALSE(ResumeGame(t, kName)) << row.what;
    ASSERT_EQ(t.quietMessages.shown.size(), 1u) << row.what;
    EXPECT_EQ(t.quietMessages.shown[0].text, std::string("The game file ") + kName + " is corrupt!") << row.what;
    EXPECT_EQ(t.NewsNeedsRebuild, "Y");
    EXPECT_EQ(t.game.ResumingGame, "N") << row.what;
    EXPECT_EQ(t.game.GameInProgress, "N") << row.what;
    EXPECT_EQ(t.game.GameTeams, (BySide<int32_t>{})) << row.what;
    EXPECT_EQ(t.game.PlayLogCount, Game{}.PlayLogCount) << row.what;
    EXPECT_TRUE(Trim(t.slots.SlotTeams[1].City).empty()) << row.what;
  }

  // The untouched copy resumes.
  Put(good);
  Session t;
  OpenFresh(t);
  EXPECT_TRUE(ResumeGame(t, kName));
  EXPECT_TRUE(t.quietMessages.shown.empty());
}

TEST_F(CheckpointChecks, APlayoffGameIsCheckedWithTheClubsOfItsBracketGame) {
  ComputerGameOptions options = Options(30, 5);
  options.PlayoffGameNumber = 15;
  ASSERT_FALSE(PlayComputerGame(s, options).Ended);
  WriteBoxFile(s, s.setup.LeagueFolder / kName, BoxWriteOptions{.Today = "12-14-2026"});
  PlayoffRecord& bracket = s.league.PlayoffBracket;
  bracket.PlayoffVisitor[15] = static_cast<uint8_t>(FreeLocation());
  SavePlayoffs(s.setup, s.league);

  Session t;
  OpenFresh(t);
  EXPECT_FALSE(ResumeGame(t, kName));
  ASSERT_EQ(t.quietMessages.shown.size(), 1u);
  EXPECT_EQ(t.game.GameTeams, (BySide<int32_t>{}));
}

// The checks hold every checkpoint a whole game writes: written after every play, they must all
// resume.
TEST_F(CheckpointChecks, EveryCheckpointOfAWholeGamePasses) {
  for (const uint64_t seed : {31u}) {
    int checked = 0;
    ComputerGameOptions options = Options(10000, seed);
    const auto checkAfter = [&](PlayEngine::Step& step) {
      step = [&, real = step](Session& session) {
        real(session);
        if (session.game.GameOver == "Y") return;
        const fs::path file = session.setup.LeagueFolder / kName;
        WriteBoxFile(session, file, BoxWriteOptions{.Today = "12-14-2026"});
        const std::string fault = CheckpointFileFault(session, file);
        EXPECT_EQ(fault, "") << "seed " << seed << ", phase " << session.game.PlayPhase << ", quarter "
                             << session.game.Quarter;
        ++checked;
      };
    };
    for (PlayEngine::Step* step : {&options.Engine.RunScrimmagePlay, &options.Engine.RunKickoffPlay,
                                   &options.Engine.RunPuntPlay, &options.Engine.RunFieldGoalPlay,
                                   &options.Engine.RunTryPlay})
      checkAfter(*step);
    ASSERT_TRUE(PlayComputerGame(s, options).Ended) << "seed " << seed;
    EXPECT_GT(checked, 100) << "seed " << seed;
  }
}

// Mutated copies of a real checkpoint, under the sanitizers: each is resumed or refused as corrupt;
// nothing throws out of the resume, and a resumed game goes on.
TEST_F(CheckpointChecks, MutatedCheckpointsAreResumedOrRefusedNeverStuck) {
  const std::vector<uint8_t> good = PlayedCheckpoint(90);
  std::mt19937 random(20261214);
  std::uniform_int_distribution<int> changes(1, 4), anyByte(0, 255), coin(0, 1);
  std::uniform_int_distribution<size_t> inHeader(0, 399), anywhere(0, good.size() - 1);
  int resumed = 0, refused = 0;
  for (int copy = 1; copy <= 200; ++copy) {
    std::vector<uint8_t> bad = good;
    // Half the changes fall in the four records that hold the situation, where most of them count.
    for (int k = changes(random); k > 0; --k)
      bad[coin(random) == 0 ? inHeader(random) : anywhere(random)] = static_cast<uint8_t>(anyByte(random));
    Put(bad);

    Session t;
    OpenFresh(t);
    bool ok = false;
    try {
      ok = ResumeGame(t, kName);
    } catch (const std::exception& e) {
      ADD_FAILURE() << "copy " << copy << " threw: " << e.what();
      continue;
    }
    if (!ok) {
      ++refused;
      ASSERT_EQ(t.quietMessages.shown.size(), 1u) << "copy " << copy;
      EXPECT_EQ(t.game.ResumingGame, "N") << "copy " << copy;
      continue;
    }
    ++resumed;
    // The game goes on: both sides coached by the computer, some calls are made.
    t.game.SideController = {"", "C", "C"};
    PlayEngine engine = RealPlayEngine();
    engine.MaxDispatches = 6;
    try {
      const int calls = PrepareNextPlay(t, engine);
      EXPECT_TRUE(calls > 0 || t.game.GameDoneProcessed == "Y")
          << "copy " << copy << " stuck in phase \"" << t.game.PlayPhase << "\"";
    } catch (const std::exception& e) {
      ADD_FAILURE() << "copy " << copy << " threw on: " << e.what();
    }
  }
  EXPECT_GT(resumed, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace huddle
