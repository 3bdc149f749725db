/*
 * Checks that a team's coaching survives a trip through a coach file and that the file's bytes sit
 * where they are expected. The tests export teams from a copy of the demo league into a folder
 * inside it, then compare raw bytes, the team as its files hold it, and the messages the session
 * collected. Slot 1 of the session is the shared workspace: exporting and loading both leave a
 * team there, so a test that edits the slot has to save before it loads again.
 */
#include "boxscore/coach_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/file_replace.h"
#include "common/record_io.h"
#include "common/regular_file.h"
#include "league/team_load.h"
#include "support/demo_league_copy.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

class CoachFileTest : public test::DemoLeagueCopy {
 protected:
  CoachFileTest() { fs::create_directories(out()); }
  fs::path out() const { return dir.Path() / "coaches"; }

  fs::path FileOf(int location) const {
    return out() / CoachFileName(s.league.CityNames[static_cast<size_t>(location)]);
  }
  static std::vector<uint8_t> Bytes(const fs::path& file) {
    const std::string text = ReadFileText(file);
    return {text.begin(), text.end()};
  }
  // The team's coaching as its files hold it now.
  std::vector<uint8_t> StoredBlock(int location) {
    // Loading replaces whatever slot 1 held, so edits there that were not saved are gone after
    // this call.
    LoadTeam(s, {location, 1, true});
    return PackRecord(CoachBlockOfSlot(s.slots, 1, location));
  }
};

TEST_F(CoachFileTest, TheFileHoldsThePlanAndTheBlockAtTheirOffsets) {
  const int team = teams[0];
  ASSERT_TRUE(ExportCoaches(s, {team}, out()));
  const auto image = Bytes(FileOf(team));
  ASSERT_EQ(image.size(), kCoachFileBytes);
  EXPECT_EQ(image[898], team);
  EXPECT_TRUE(std::all_of(image.begin() + 901, image.begin() + 10000, [](uint8_t b) { return b == 0; }));

  // The slot still holds the team as it was exported.
  const auto& slots = s.slots;
  int checked = 0;
  // Players count from 1, so byte 0 of a 76-byte column is not checked. Column k of the offense
  // slots starts at 228 + 76k: slot 12 starts at 1140, and defense slot 1 follows at 1140 + 76 =
  // 1216.
  for (size_t p = 1; p <= kRosterPlayers; ++p) {
    const auto& player = slots.SlotPlayers[1][p];
    const auto& ratings = slots.SlotRatings[1][p];
    const auto& depth = slots.SlotDepthCharts[1][p];
    const uint8_t* block = image.data() + kCoachBlockOffset;
    if (player.Team != team) {
      EXPECT_EQ(block[p], 0) << p;
      continue;
    }
    ++checked;
    EXPECT_EQ(block[p], player.RunnerUsage);
    EXPECT_EQ(block[76 + p], player.ReceiverUsage);
    EXPECT_EQ(block[152 + p], player.PasserUsage);
    EXPECT_EQ(block[228 + p], player.Inactive);
    EXPECT_EQ(block[228 + 76 * 1 + p], ratings.OffenseSlots[1]);
    EXPECT_EQ(block[228 + 76 * 12 + p], ratings.OffenseSlots[12]);
    EXPECT_EQ(block[1140 + 76 * 1 + p], ratings.DefenseSlots[1]);
    EXPECT_EQ(block[1140 + 76 * 15 + p], ratings.DefenseSlots[15]);
    EXPECT_EQ(block[2368 + p], depth.QuarterbackDepth);
    EXPECT_EQ(block[2444 + p], depth.RunningBackDepth);
    EXPECT_EQ(block[2520 + p], depth.WideReceiverDepth);
    EXPECT_EQ(block[2596 + p], depth.TightEndDepth);
    EXPECT_EQ(block[2672 + p], depth.BlockingBackDepth);
  }
  // Without a floor on the count, a slot holding none of the team's players would pass the loop
  // having compared no coaching at all.
  EXPECT_GT(checked, 20);
  const uint8_t* roles = image.data() + kCoachBlockOffset;
  EXPECT_EQ(roles[2357], slots.lineups.KickReturners[1][1]);
  EXPECT_EQ(roles[2361], slots.lineups.Punter[1]);
  EXPECT_EQ(roles[2362], slots.lineups.FieldGoalKicker[1]);
  EXPECT_EQ(roles[2366], slots.lineups.LongSnapper[1]);
  // A zero punter would let the comparison above pass on a blank block.
  EXPECT_NE(slots.lineups.Punter[1], 0);
}

TEST_F(CoachFileTest, ImportRestoresTheExportedCoachingAndDeletesTheFile) {
  const int team = teams[1];
  const auto before = StoredBlock(team);
  ASSERT_TRUE(ExportCoaches(s, {team}, out()));
  // Read now because the import deletes the file, and the plan is compared with these bytes
  // afterwards.
  const auto file = Bytes(FileOf(team));

  // The coaching changes after the export.
  LoadTeam(s, {team, 1});
  for (size_t p = 1; p <= kRosterPlayers; ++p) {
    auto& player = s.slots.SlotPlayers[1][p];
    player.RunnerUsage = 1;
    player.PunterFlag = 0;
    s.slots.SlotDepthCharts[1][p].QuarterbackDepth = 0;
    s.slots.lineups.OffensePlatoonSlot[1][3][p] = 0;
  }
  s.slots.lineups.Punter[1] = 0;
  s.slots.SlotGamePlans[1].RunPercent[0] = 77;
  SaveTeam(s, {team, 1});
  // Proves the edits reached the files; otherwise the equality after the import would hold without
  // restoring anything.
  ASSERT_NE(StoredBlock(team), before);

  EXPECT_EQ(ImportCoaches(s, out()), 1);
  EXPECT_EQ(StoredBlock(team), before);
  const auto plan = PackRecord(LoadGamePlan(s.setup.LeagueFolder, team));
  EXPECT_TRUE(std::equal(plan.begin(), plan.end(), file.begin()));
  EXPECT_FALSE(fs::exists(FileOf(team)));
  EXPECT_EQ(s.quietMessages.Texts().back(), "Finished importing coaches!");
}

TEST_F(CoachFileTest, RefusedFilesAreKeptAndTheOthersApplied) {
  ASSERT_TRUE(ExportCoaches(s, {teams[0], teams[1], teams[2]}, out()));
  // One file is too short, and two are full-size images with the location byte set to 0 and 193.
  ReplaceFile(out() / "SHORT.COA", std::string(100, 'x'));
  auto nowhere = Bytes(FileOf(teams[0]));
  nowhere[898] = 0;
  ReplaceFile(out() / "NOWHERE.coa", nowhere);
  nowhere[898] = 193;
  ReplaceFile(out() / "FARAWAY.COA", nowhere);

  s.quietMessages.shown.clear();
  EXPECT_EQ(ImportCoaches(s, out()), 3);
  // The refusals come in name order although the files were written in another, the lower-case
  // extension is picked up too, and a successful file adds no message of its own.
  EXPECT_THAT(s.quietMessages.Texts(),
              ::testing::ElementsAre("FARAWAY.COA is not a valid coach file!",
                                     "NOWHERE.coa is not a valid coach file!",
                                     "SHORT.COA is not a valid coach file!", "Finished importing coaches!"));
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(out())) left.push_back(entry.path().filename().string());
  EXPECT_THAT(left, ::testing::UnorderedElementsAre("SHORT.COA", "NOWHERE.coa", "FARAWAY.COA"));

  s.quietMessages.shown.clear();
  fs::remove_all(out());
  fs::create_directories(out());
  EXPECT_EQ(ImportCoaches(s, out()), 0);
  EXPECT_FALSE(ExportCoaches(s, {}, out()));
  EXPECT_THAT(s.quietMessages.Texts(), ::testing::ElementsAre("No coaching files in this folder!",
                                                              "There are no coaches marked for export!"));
}

TEST(CoachFileName, TakesFifteenCharactersOfTheCityMadePlain) {
  // Trailing blanks go but the inner one stays, a slash becomes an underscore, and 17 letters are
  // cut to the first 15.
  EXPECT_EQ(CoachFileName("St. Paul       "), "St. Paul.COA");
  EXPECT_EQ(CoachFileName("A/B"), "A_B.COA");
  EXPECT_EQ(CoachFileName("Abcdefghijklmnopq"), "Abcdefghijklmno.COA");
  EXPECT_EQ(RecordSize<CoachBlock>(), 2748u);
}

}  // namespace
}  // namespace huddle
