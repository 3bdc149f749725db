/*
 * Compares two team slots held in memory with the team and roster files of a folder, and expects
 * the first difference to be named. The fixture fills slots 1 and 2, WriteFiles puts the same
 * records on disk, and a test then alters the memory side before comparing, so the order of fill,
 * write and change matters. A full match gives an empty message and TeamSlot 3; otherwise TeamSlot
 * is the slot that differs. The base year encoding is tested apart from this, without files.
 */
#include "league/team_verify.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common/record_file.h"
#include "support/folder_contents.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

class TeamVerifyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Index 0 is a filler so that the slot number can be used directly: slot 1 holds team 4 and
    // slot 2 team 9.
    teams = {0, 4, 9};
    for (int slot = 1; slot <= 2; ++slot) {
      TeamRecord& team = slots->SlotTeams[slot];
      // The city is padded with blanks as in a fixed-width record, while the expected messages
      // show it without them.
      team.City = slot == 1 ? "Rivertown      " : "Hillside       ";
      team.PenaltySetting = 3;
      team.ScheduleSetting = 5;
      team.SeasonYear = 2007;
      for (int p = 1; p <= 3; ++p) {
        PlayerRecord& player = slots->SlotPlayers[slot][p];
        player.Team = static_cast<uint8_t>(teams[slot]);
        // The full name differs by slot and index, which the same-player test relies on. The short
        // name repeats in both slots, so only the city in a message tells the two apart.
        player.FullName = "Name" + std::to_string(slot) + ", Player" + std::to_string(p);
        player.ShortName = "Short" + std::to_string(p);
        player.RushingStyle = "O";
        slots->SlotRatings[slot][p].RunBlock = static_cast<uint8_t>(p);
        slots->SlotStats[kRealStats][slot][p].RushYards = static_cast<int16_t>(100 * p);
        // 157 is 2007 - 1850, the same season as SeasonYear above.
        slots->SlotStats[kRealStats][slot][p].BaseYear = 157;
      }
    }
  }

  // Writes both slots' teams and players as the files of `folder` hold them.
  void WriteFiles() {
    for (int slot = 1; slot <= 2; ++slot) {
      // Both teams share one teams file, at record numbers 4 and 9, while each has a roster file
      // of its own.
      RecordFile(dir.Path(), kTeamsFileName, kTeamRecordLength).Write(teams[slot], slots->SlotTeams[slot]);
      const RecordFile roster(dir.Path(), RosterFileName(teams[slot]), kRosterRecordLength);
      for (int p = 1; p <= 3; ++p) {
        // A player owns a block of seven roster records. Player 1 has his own record at 1,
        // real-life statistics at 2 and ratings at 6; player 2 has them at 8, 9 and 13.
        roster.Write(7 * p - 6, slots->SlotPlayers[slot][p]);
        roster.Write(7 * p - 5, slots->SlotStats[kRealStats][slot][p]);
        roster.Write(7 * p - 1, slots->SlotRatings[slot][p]);
      }
    }
  }

  TeamVerifyResult Verify() { return VerifyTeamData(*slots, teams, dir.Path()); }

  test::TempDir dir;
  std::unique_ptr<TeamSlots> slots = std::make_unique<TeamSlots>();
  std::array<int32_t, 3> teams{};
};

TEST_F(TeamVerifyTest, SameFilesMatch) {
  WriteFiles();
  const TeamVerifyResult result = Verify();
  EXPECT_TRUE(result.match);
  EXPECT_EQ(result.TeamSlot, 3);
  EXPECT_EQ(VerifyInstruction(*slots),
            "Choose a folder to verify ratings and real life statistics for Rivertown and Hillside.");
}

TEST_F(TeamVerifyTest, FirstDifferenceIsReported) {
  WriteFiles();
  struct Case {
    const char* what;
    std::function<void(TeamSlots&)> change;
    std::string message;
    int slot;
  };
  // The wording follows the kind of value, not the record it sits in: a running style and a base
  // year count as ratings, although they are held in the player and statistics records.
  const Case cases[] = {
      {"penalty", [](TeamSlots& s) { s.SlotTeams[1].PenaltySetting = 4; },
       "Rivertown penalty rating doesn't match!", 1},
      {"schedule", [](TeamSlots& s) { s.SlotTeams[2].ScheduleSetting = 1; },
       "Hillside strength of schedule rating doesn't match!", 2},
      {"year", [](TeamSlots& s) { s.SlotTeams[1].SeasonYear = 2006; }, "Rivertown team year doesn't match!",
       1},
      {"rating", [](TeamSlots& s) { s.SlotRatings[1][2].RunBlock = 9; },
       "Short2 (Rivertown) RATINGS don't match the current game files!", 1},
      {"style", [](TeamSlots& s) { s.SlotPlayers[2][3].RushingStyle = "I"; },
       "Short3 (Hillside) RATINGS don't match the current game files!", 2},
      {"base year", [](TeamSlots& s) { s.SlotStats[kRealStats][1][1].BaseYear = 70; },
       "Short1 (Rivertown) RATINGS don't match the current game files!", 1},
      {"statistic", [](TeamSlots& s) { s.SlotStats[kRealStats][2][1].PuntsBlocked = 1; },
       "Short1 (Hillside) REAL LIFE STATISTICS don't match the current game files!", 2},
      // Both a statistic and a rating: the ratings are compared first.
      {"both",
       [](TeamSlots& s) {
         s.SlotStats[kRealStats][1][3].Sacks = 2;
         s.SlotPlayers[1][3].Durability = 4;
       },
       "Short3 (Rivertown) RATINGS don't match the current game files!", 1},
      // A statistic outside the compared list is not a difference.
      {"this game", [](TeamSlots& s) { s.SlotStats[kGameStats][1][1].RushYards = 55; }, "", 3},
  };
  for (const Case& c : cases) {
    // Every case starts from a fresh copy of the matching slots, so earlier changes don't add up
    // and the files stay as written.
    auto changed = std::make_unique<TeamSlots>(*slots);
    c.change(*changed);
    const TeamVerifyResult result = VerifyTeamData(*changed, teams, dir.Path());
    EXPECT_EQ(result.message, c.message) << c.what;
    EXPECT_EQ(result.match, c.message.empty()) << c.what;
    EXPECT_EQ(result.TeamSlot, c.slot) << c.what;
  }
}

TEST_F(TeamVerifyTest, OnlyTheSamePlayerAtTheSameIndexIsCompared) {
  WriteFiles();
  // The file holds another name at index 2: that player is passed over.
  slots->SlotPlayers[1][2].FullName = "Other, Man";
  // The file holds 2 here, so this 9 would be reported if the player were compared in spite of his
  // name.
  slots->SlotRatings[1][2].RunBlock = 9;
  EXPECT_TRUE(Verify().match);
}

TEST_F(TeamVerifyTest, FolderWithoutTeamFilesReportsThePenaltyRating) {
  // Listing the folder before and after shows that looking for missing files doesn't create them.
  const auto before = test::FolderContents(dir.Path());
  const TeamVerifyResult result = Verify();
  EXPECT_FALSE(result.match);
  EXPECT_EQ(result.message, "Rivertown penalty rating doesn't match!");
  EXPECT_EQ(test::FolderContents(dir.Path()), before);
}

// Both ends of the range fit in a byte thanks to the offset: 1920 is stored as 70 and 2025 as 175.
TEST(BaseYear, StoredAsSeasonMinus1850) {
  auto slots = std::make_unique<TeamSlots>();
  SetBaseYear(*slots, 2, 7, kFirstBaseYear);
  EXPECT_EQ(slots->SlotStats[kRealStats][2][7].BaseYear, 70);
  SetBaseYear(*slots, 2, 7, kLastBaseYear);
  EXPECT_EQ(slots->SlotStats[kRealStats][2][7].BaseYear, 175);
}

}  // namespace
}  // namespace huddle
