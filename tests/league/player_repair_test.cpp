/*
 * Checks the repair of implausible player records and the splitting of stored names.
 * RepairPlayerRecords works in place on one player of one team slot; each case starts from a
 * plausible player, damages some fields, repairs him and looks at both what was cleared and what
 * had to stay. SplitPlayerNames handles a whole slot and fills separate lists of first, last and
 * short names, using IsCommonSurname to decide whether an initial is needed.
 */
#include "league/player_repair.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "common/fixed_text.h"

namespace huddle {
namespace {

// Statistics are indexed by set, slot and player; the other tables by slot and player. Using
// different numbers for the two makes swapped indexes noticeable.
constexpr int kSlot = 1;
constexpr size_t kP = 7;

struct RepairFixture {
  std::unique_ptr<TeamSlots> slots = std::make_unique<TeamSlots>();
  // Sets up a season that needs no repair: base year 140 is 1850 + 140 = 1990, matching the team,
  // with 16 games played.
  RepairFixture() {
    slots->SlotTeams[kSlot].SeasonYear = 1990;
    slots->RealSeasonGames[kSlot] = 16;
    Real().BaseYear = 140;
    Real().Games = 16;
  }
  // The accessors return references into the slots, so tests change the very data that Repair
  // works on.
  StatLine& Real() { return slots->SlotStats[kRealStats][kSlot][kP]; }
  StatLine& Season() { return slots->SlotStats[kSeasonStats][kSlot][kP]; }
  PlayerRecord& Player() { return slots->SlotPlayers[kSlot][kP]; }
  void Repair() { RepairPlayerRecords(*slots, kSlot, static_cast<int>(kP)); }
};

TEST(RepairPlayerRecords, GroupsThatCannotBeRightAreClearedWhole) {
  struct Case {
    const char* name;
    std::function<void(StatLine&)> set;
    std::function<void(const StatLine&)> check;
  };
  const Case cases[] = {
      {"receptions below receiving touchdowns",
       [](StatLine& s) {
         // Four touchdowns from three catches is impossible, so the receiving group goes, drops
         // included.
         s.Receptions = 3;
         s.ReceivingTouchdowns = 4;
         s.ReceivingYards = 40;
         s.Drops = 2;
         s.RushAttempts = 50;
       },
       [](const StatLine& s) {
         EXPECT_EQ(s.Receptions, 0);
         EXPECT_EQ(s.ReceivingTouchdowns, 0);
         EXPECT_EQ(s.ReceivingYards, 0);
         EXPECT_EQ(s.Drops, 0);
         EXPECT_EQ(s.RushAttempts, 50);  // the other groups stay
       }},
      {"more completions than attempts",
       [](StatLine& s) {
         s.PassAttempts = 100;
         s.Completions = 101;
         s.TimesSacked = 9;
         s.BadPasses = 4;
         s.Tackles = 3;
       },
       [](const StatLine& s) {
         EXPECT_EQ(s.PassAttempts, 0);
         EXPECT_EQ(s.Completions, 0);
         EXPECT_EQ(s.TimesSacked, 0);
         EXPECT_EQ(s.BadPasses, 0);
         EXPECT_EQ(s.Tackles, 3);
       }},
      {"800 carries pass the rushing test but not the defence group's limit",
       [](StatLine& s) {
         // Only attempts, yards and touchdowns are cleared here. The longest run and the count of
         // long runs are outside this group and keep their values.
         s.RushAttempts = 800;
         s.RushYards = 3000;
         s.RushTouchdowns = 20;
         s.RushLong = 60;
         s.Runs10Plus = 30;
       },
       [](const StatLine& s) {
         EXPECT_EQ(s.RushAttempts, 0);
         EXPECT_EQ(s.RushYards, 0);
         EXPECT_EQ(s.RushTouchdowns, 0);
         EXPECT_EQ(s.RushLong, 60);
         EXPECT_EQ(s.Runs10Plus, 30);
       }},
      {"a bad defence group takes forced fumbles and tackles with it",
       [](StatLine& s) {
         // The sack total condemns the group, so 80 tackles and 5 forced fumbles go too, though
         // each is acceptable elsewhere in these tests. Interceptions are not part of it.
         s.Sacks = 100;
         s.Tackles = 80;
         s.ForcedFumbles = 5;
         s.Interceptions = 4;
       },
       [](const StatLine& s) {
         EXPECT_EQ(s.Sacks, 0);
         EXPECT_EQ(s.Tackles, 0);
         EXPECT_EQ(s.ForcedFumbles, 0);
         EXPECT_EQ(s.Interceptions, 4);
       }},
      {"defended passes above 60 go on their own",
       [](StatLine& s) {
         // One above the limit of 60; unlike the sacks above, it does not pull the tackles down.
         s.PassesDefended = 61;
         s.Tackles = 80;
       },
       [](const StatLine& s) {
         EXPECT_EQ(s.PassesDefended, 0);
         EXPECT_EQ(s.Tackles, 80);
       }},
      {"a punt longer than 99 clears the kicking group",
       [](StatLine& s) {
         // One bad punt length also removes field goals, because punting and placekicking share a
         // group.
         s.PuntLong = 100;
         s.Punts = 70;
         s.FieldGoalsMade = 20;
       },
       [](const StatLine& s) {
         EXPECT_EQ(s.PuntLong, 0);
         EXPECT_EQ(s.Punts, 0);
         EXPECT_EQ(s.FieldGoalsMade, 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same rules must hold for the real-life and the season line, each tried on a new fixture.
    for (int set : {kRealStats, kSeasonStats}) {
      RepairFixture f;
      auto& line = f.slots->SlotStats[set][kSlot][kP];
      c.set(line);
      f.Repair();
      c.check(line);
    }
  }
}

TEST(RepairPlayerRecords, RealLifeGames) {
  struct Case {
    const char* name;
    uint8_t games;
    std::function<void(StatLine&)> set;
    uint8_t durability;
    uint8_t expected;
  };
  // A total of 22 is replaced by a figure that grows with durability, but with durability 0 there
  // is nothing to derive it from and the total stays. A total of 20 is still accepted.
  const Case cases[] = {
      {"tackles without games give one game", 0, [](StatLine& s) { s.Tackles = 5; }, 3, 1},
      {"punts alone do not", 0, [](StatLine& s) { s.Punts = 5; }, 3, 0},
      {"22 games at durability 3", 22, [](StatLine&) {}, 3, 13},
      {"22 games at durability 5", 22, [](StatLine&) {}, 5, 16},
      {"22 games at durability 1", 22, [](StatLine&) {}, 1, 9},
      {"22 games at durability 0 stay", 22, [](StatLine&) {}, 0, 22},
      {"20 games stay", 20, [](StatLine&) {}, 1, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RepairFixture f;
    // Replaces the fixture's 16 games before the repair runs.
    f.Real().Games = c.games;
    c.set(f.Real());
    f.Player().Durability = c.durability;
    f.Repair();
    EXPECT_EQ(f.Real().Games, c.expected);
  }
}

TEST(RepairPlayerRecords, RanksSeasonAndForcedFumbles) {
  RepairFixture f;
  auto& depth = f.slots->SlotDepthCharts[kSlot][kP];
  // Depth ranks go up to 10: 11 is reset to 0, while 10 stays.
  depth.QuarterbackDepth = 11;
  depth.TightEndDepth = 10;
  // 1850 + 70 is 1920, which does not fit the team's 1990, so the year is replaced by the team's.
  f.Real().BaseYear = 70;
  // The limit is 30, and each line is judged separately: 31 is cleared in one while 30 stays in
  // the other.
  f.Real().ForcedFumbles = 31;
  f.Season().ForcedFumbles = 30;
  f.Repair();
  EXPECT_EQ(depth.QuarterbackDepth, 0);
  EXPECT_EQ(depth.TightEndDepth, 10);
  EXPECT_EQ(f.Real().BaseYear, 140);  // the team's 1990
  EXPECT_EQ(f.Real().ForcedFumbles, 0);
  EXPECT_EQ(f.Season().ForcedFumbles, 30);
}

TEST(SplitPlayerNames, FirstLastAndShortNames) {
  struct Case {
    const char* fullName;
    const char* first;
    const char* last;
    const char* shortName;
  };
  // The first comma ends the last name, and later commas disappear, which joins "Ed" and "Jr."
  // into "EdJr.". Only a listed surname gets an initial in its short name. "Jones" without a comma
  // has no initial to give, so just the dot is left.
  const Case cases[] = {
      {"Smith,Kim", "Kim", "Smith", "K.Smith"},
      {"Smith, Kim", " Kim", "Smith", "K.Smith"},  // the space stays in the first name only
      {"Smithers,Kim", "Kim", "Smithers", "Smithers"},
      {"smith,Kim", "Kim", "smith", "smith"},  // the list is case-sensitive
      {"Jones", "", "Jones", ".Jones"},
      {"Jones,Ed,Jr.", "EdJr.", "Jones", "E.Jones"},
      {"   ", "", "", ""},
      {"  Dorsey,Al  ", "Al", "Dorsey", "Dorsey"},
  };
  auto slots = std::make_unique<TeamSlots>();
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Entries count from 1. The padding to 20 means the expected names also prove that outer
    // blanks are removed.
    slots->SlotPlayers[2][i + 1].FullName = FixedText(cases[i].fullName, 20);
  }
  SplitPlayerNames(*slots, 2);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].fullName);
    EXPECT_EQ(slots->SlotFirstNames[2][i + 1], cases[i].first);
    EXPECT_EQ(slots->SlotLastNames[2][i + 1], cases[i].last);
    EXPECT_EQ(slots->SlotShortNames[2][i + 1], cases[i].shortName);
  }
  EXPECT_EQ(slots->SlotShortNames[2][75], "");
  EXPECT_EQ(slots->SlotShortNames[1][1], "");  // the other slot is left alone
}

TEST(SplitPlayerNames, EveryListedSurnameIsFound) {
  // Includes close spellings such as Hendersen and Henderson, which must both be found.
  for (const char* name : {"Adams", "Hendersen", "Henderson", "McNeal", "McNeil", "Youngblood", "Wynn"}) {
    EXPECT_TRUE(IsCommonSurname(name)) << name;
  }
  // The whole name must match: neither a shorter "Adam" nor a longer "Youngbloods" counts.
  for (const char* name : {"Adam", "Youngbloods", "", "mcneal"}) EXPECT_FALSE(IsCommonSurname(name)) << name;
}

}  // namespace
}  // namespace huddle
