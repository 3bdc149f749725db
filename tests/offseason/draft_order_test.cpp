// The draft order: the sorted team list, entering teams, cancelling and clearing picks, the random
// order and the draft log's first record.

#include "offseason/draft_order.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Dice whose uniform draw is fixed at 0, the bottom of the range, so a roll of any size comes out
// as 1.
class SameDraw final : public Dice {
 public:
  SameDraw() : Dice(Scripted{}) {}
  double ScriptedUniform() override { return 0; }
  // Ignoring the seed keeps the draw fixed even if the code under test reseeds.
  void ScriptedReseed(uint64_t) override {}
};

// Builds the list by assigning at the location number itself. Locations not named keep the empty
// value from the initialisation, which is how a test leaves a location without a team.
CityNameList Cities(const std::vector<std::pair<int, std::string>>& named) {
  CityNameList cities{};
  for (const auto& [location, name] : named) cities[static_cast<size_t>(location)] = name;
  return cities;
}

// Locations 1..n, the list order of the team list.
std::vector<int> Teams(int n) {
  std::vector<int> teams;
  for (int t = 1; t <= n; ++t) teams.push_back(t);
  return teams;
}

// Sets just the two fields that decide how rounds are filled. Pick owners and made marks keep the
// record's initial values, which the tests read as 0.
DraftLogRecord Draft(uint8_t style, uint8_t rounds) {
  DraftLogRecord d;
  d.DraftStyle = style;
  d.DraftRoundCount = rounds;
  return d;
}

// One element more than the record count, so that a round number indexes its own record directly
// and element 0 goes unused.
std::vector<DraftRoundRecord> Rounds() {
  return std::vector<DraftRoundRecord>(kDraftRoundRecords + 1);
}

// Character codes put capitals before small letters, so "Zurich" comes ahead of "atlanta".
// Location 2 holds blanks alone and is left out like an empty one. The result lists location
// numbers, not names.
TEST(SortedDraftTeams, OccupiedLocationsByCharacterCodes) {
  const CityNameList cities = Cities({{1, "Zurich"},
                                      {2, "   "},
                                      {3, "atlanta"},
                                      {4, "\xC9vian"},  // a byte above 127 sorts after every letter
                                      {5, "Boston"},
                                      {9, "Austin"},
                                      {192, "Boise"}});
  EXPECT_EQ(SortedDraftTeams(cities), (std::vector<int>{9, 192, 5, 1, 3, 4}));
  EXPECT_TRUE(SortedDraftTeams(CityNameList{}).empty());
}

// With 28 teams an even round mirrors round one: pick p gets the team of pick 29 - p, so the team
// picking 28th in round 1 picks first in round 2. The rounds are filled up to kDraftRounds
// although the draft uses 7.
TEST(RandomDraftOrder, LoopReversesEvenRoundsThroughAllFifty) {
  const std::vector<int> teams = Teams(28);
  for (uint64_t seed : {1u, 2u, 3u}) {
    DraftLogRecord d = Draft(kLoopDraft, 7);
    d.PickOwner(29, 1) = 99;  // beyond the teams: cleared too
    RandomDice dice(seed);
    SetRandomDraftOrder(d, teams, dice);
    std::set<int> firstRound;
    for (int pick = 1; pick <= 28; ++pick) firstRound.insert(d.PickOwner(pick, 1));
    // Twenty-eight picks giving a set equal to the 28 teams means that no team was placed twice
    // and none was left out.
    EXPECT_EQ(firstRound, std::set<int>(teams.begin(), teams.end()));
    EXPECT_EQ(d.PickOwner(29, 1), 0);
    for (int round = 2; round <= kDraftRounds; ++round) {
      for (int pick = 1; pick <= 28; ++pick) {
        const int same = d.PickOwner(pick, 1);
        const int reversed = d.PickOwner(29 - pick, 1);
        EXPECT_EQ(d.PickOwner(pick, round), round % 2 == 0 ? reversed : same) << round << "/" << pick;
      }
    }
  }
}

// In this style the team at pick p of round one keeps pick p in the later rounds, again past the 3
// rounds in use.
TEST(RandomDraftOrder, StandardRepeatsRoundOne) {
  DraftLogRecord d = Draft(kStandardDraft, 3);
  RandomDice dice(5);
  SetRandomDraftOrder(d, Teams(10), dice);
  for (int round = 2; round <= kDraftRounds; ++round) {
    for (int pick = 1; pick <= 10; ++pick) EXPECT_EQ(d.PickOwner(pick, round), d.PickOwner(pick, 1));
  }
}

// The first roll places 9. Later rolls keep hitting 9, so the fallback takes the remaining teams
// in list order: 4, 17, 2. The result therefore equals the input list, and the test also proves
// that the redrawing ends.
TEST(RandomDraftOrder, EndlessRepeatsTakeTheFirstUnplacedTeam) {
  // RollDice always 1: after the first pick no draw finds an unplaced team.
  DraftLogRecord d = Draft(kStandardDraft, 1);
  SameDraw dice;
  const std::vector<int> teams = {9, 4, 17, 2};
  SetRandomDraftOrder(d, teams, dice);
  for (int pick = 1; pick <= 4; ++pick) EXPECT_EQ(d.PickOwner(pick, 1), teams[static_cast<size_t>(pick - 1)]);
}

// In a loop draft of 28 teams, pick 5 of an odd round becomes pick 29 - 5 = 24 of an even one. The
// cells at 24/4 and 5/5 are already made and must keep owners 12 and 13. Round 8 lies beyond the 7
// in use and stays 0.
TEST(EnterTeam, FillEveryRoundFollowsTheStyleAndSkipsMadePicks) {
  const int x = 40;
  DraftLogRecord d = Draft(kLoopDraft, 7);
  d.PickOwner(24, 4) = 12;
  d.PickMade(24, 4) = 1;
  d.PickOwner(5, 5) = 13;
  d.PickMade(5, 5) = 1;
  // The team goes into round one first; the fill then carries it into the later rounds from the
  // same pick number.
  EnterTeamAtPick(d, x, 5, 1);
  FillEveryRound(d, x, 5, 28);
  const struct {
    int pick, round, owner;
  } cells[] = {{5, 1, x}, {24, 2, x}, {5, 3, x}, {24, 4, 12}, {5, 5, 13}, {24, 6, x},
               {5, 7, x}, {24, 8, 0}, {5, 8, 0}, {5, 2, 0},   {24, 1, 0}};
  for (const auto& c : cells) EXPECT_EQ(d.PickOwner(c.pick, c.round), c.owner) << c.pick << "/" << c.round;

  // In the standard style the pick number does not turn round, so column 5 is filled and the
  // mirrored cell 24/2 stays empty.
  DraftLogRecord standard = Draft(kStandardDraft, 4);
  FillEveryRound(standard, x, 5, 28);
  for (int round = 2; round <= 4; ++round) EXPECT_EQ(standard.PickOwner(5, round), x);
  EXPECT_EQ(standard.PickOwner(24, 2), 0);
}

// With 28 teams and 3 rounds, 28/3 is the last cell that counts. A mark one pick or one round
// further must not make the draft look begun.
TEST(DraftHasBegun, OnlyPicksOfTheTeamsInTheRoundsInUseCount) {
  const struct {
    int pick, round;
    bool begun;
  } cases[] = {{1, 1, true}, {28, 3, true}, {29, 1, false}, {1, 4, false}};
  for (const auto& c : cases) {
    DraftLogRecord d = Draft(kLoopDraft, 3);
    d.PickMade(c.pick, c.round) = 1;
    EXPECT_EQ(DraftHasBegun(d, 28), c.begun) << c.pick << "/" << c.round;
  }
  EXPECT_FALSE(DraftHasBegun(Draft(kLoopDraft, 3), 28));
}

TEST(ClearAndCancel, MadeMarksStayAndPlayersAreNotTouched) {
  DraftLogRecord d = Draft(kLoopDraft, 2);
  auto rounds = Rounds();
  d.PickOwner(3, 1) = 8;
  d.PickMade(3, 1) = 1;
  rounds[1].PickNames[3] = FixedText("Boston: Smith QB", kPickTextLength);
  d.PickOwner(7, 2) = 9;
  d.PickOwner(7, 3) = 10;  // beyond the rounds in use
  rounds[3].PickNames[7] = FixedText("Dallas: Jones WR", kPickTextLength);

  // Both operations need the same starting state, so the cancelling works on copies.
  DraftLogRecord cancelled = d;
  auto cancelledRounds = rounds;
  // Cancelling removes the made mark and blanks the text but keeps the owner, so the team can pick
  // again in that cell.
  CancelPick(cancelled, cancelledRounds, 3, 1);
  EXPECT_EQ(cancelled.PickMade(3, 1), 0);
  EXPECT_EQ(cancelled.PickOwner(3, 1), 8);
  EXPECT_EQ(cancelledRounds[1].PickNames[3], std::string(kPickTextLength, ' '));

  // Clearing does the reverse for the mark: the owner and text go, the mark stays. It stops at the
  // 2 rounds in use, so owner and text in round 3 survive.
  ClearDraftOrder(d, rounds);
  EXPECT_EQ(d.PickOwner(3, 1), 0);
  EXPECT_EQ(d.PickMade(3, 1), 1);
  EXPECT_EQ(rounds[1].PickNames[3], std::string(kPickTextLength, ' '));
  EXPECT_EQ(d.PickOwner(7, 2), 0);
  EXPECT_EQ(d.PickOwner(7, 3), 10);
  EXPECT_EQ(rounds[3].PickNames[7], FixedText("Dallas: Jones WR", kPickTextLength));
}

// The same owner stands in cells 1 and 2, so the made mark alone decides between city and pick
// text. The pick text comes back at its full padded length, and a cell without an owner gives an
// empty string.
TEST(DraftCellText, MadePickShowsItsTextElseTheOwnersCity) {
  DraftLogRecord d = Draft(kLoopDraft, 1);
  auto rounds = Rounds();
  const CityNameList cities = Cities({{8, "Boston"}});
  d.PickOwner(1, 1) = 8;
  d.PickOwner(2, 1) = 8;
  d.PickMade(2, 1) = 1;
  rounds[1].PickNames[2] = FixedText("Boston: Smith QB", kPickTextLength);
  EXPECT_EQ(DraftCellText(d, rounds, cities, 1, 1), "Boston");
  EXPECT_EQ(DraftCellText(d, rounds, cities, 2, 1), FixedText("Boston: Smith QB", kPickTextLength));
  EXPECT_EQ(DraftCellText(d, rounds, cities, 3, 1), "");
}

TEST(DraftLogRecordFile, OneFileWhateverTheCaseOfItsName) {
  test::TempDir dir;
  huddle::Setup setup;
  setup.LeagueFolder = dir.Path();
  EXPECT_EQ(ReadDraftLogRecord(setup).DraftRoundCount, 0);
  EXPECT_FALSE(fs::exists(dir / "DraftLog"));  // reading creates nothing

  { std::ofstream(dir / "DRAFTLOG", std::ios::binary); }
  // The empty upper-case file already stands in the folder. Writing must find and fill that one
  // instead of creating a second under the usual spelling, and the file must end up exactly one
  // record long.
  DraftLogRecord d = Draft(kStandardDraft, 12);
  d.GeneralManagerKind(5) = kComputerManager;
  WriteDraftLogRecord(setup, d);
  EXPECT_FALSE(fs::exists(dir / "DraftLog"));
  EXPECT_EQ(fs::file_size(dir / "DRAFTLOG"), RecordSize<DraftLogRecord>());
  DraftLogRecord back = ReadDraftLogRecord(setup);
  EXPECT_EQ(back.DraftRoundCount, 12);
  EXPECT_EQ(back.DraftStyle, kStandardDraft);
  EXPECT_EQ(back.GeneralManagerKind(5), kComputerManager);
}

// Location 4 is not in the list and shows that a fresh record starts with human managers. The
// second call proves that the change can be turned back.
TEST(GeneralManagers, AllListedTeamsTakeTheKind) {
  DraftLogRecord d;
  SetAllGeneralManagers(d, {3, 9, 192}, kComputerManager);
  EXPECT_EQ(d.GeneralManagerKind(3), kComputerManager);
  EXPECT_EQ(d.GeneralManagerKind(192), kComputerManager);
  EXPECT_EQ(d.GeneralManagerKind(4), kHumanManager);
  SetAllGeneralManagers(d, {3, 9, 192}, kHumanManager);
  EXPECT_EQ(d.GeneralManagerKind(9), kHumanManager);
}

}  // namespace
}  // namespace huddle
