// The starter list printout's documents.

#include "season/starter_list.h"

#include <gtest/gtest.h>

#include "common/fixed_text.h"
#include "league/league_list.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

std::vector<std::string> Texts(const std::vector<PrintedLine>& lines) {
  std::vector<std::string> texts;
  for (const PrintedLine& line : lines) texts.push_back(line.text);
  return texts;
}

class StarterList : public ::testing::Test {
 protected:
  // Fills one player of team slot 1. The starts belong to the player record, while the games come
  // from the real-life statistics, so a printed line draws on two places.
  void Put(int p, const char* name, const char* offense, const char* defense, int started, int games) {
    PlayerRecord& player = slots.SlotPlayers[1][static_cast<size_t>(p)];
    player.FullName = FixedText(name, 20);
    player.OffensePosition = FixedText(offense, 5);
    player.DefensePosition = FixedText(defense, 5);
    player.GamesStarted = static_cast<uint8_t>(started);
    slots.SlotStats[kRealStats][1][static_cast<size_t>(p)].Games = static_cast<uint8_t>(games);
  }
  TeamSlots slots;
};

// Lines follow the position groups, not the roster: the center at index 6 precedes the tackle at
// index 1. A player with an offensive and a defensive position appears once under each, as
// "Both,Way" does. The QB, the WR and the kicker get no line, even with 16 starts.
TEST_F(StarterList, GroupsInOrderWithTheirBlankLines) {
  slots.SlotTeams[1].City = FixedText("Boston", 15);
  Put(1, "Tackle,Tom", "T", "", 16, 16);
  Put(2, "Both,Way", "TE", "DE", 3, 12);
  Put(3, "Passer,Pat", "QB", "", 16, 16);
  Put(4, "Wide,Will", "WR", "", 10, 16);
  Put(5, "Kicker,Kim", "", "", 0, 16);
  Put(6, "Center,Cy", "C", "", 16, 16);
  Put(7, "Back,Bo", "RB", "", 8, 15);
  Put(8, "Nose,Ned", "", "DT", 9, 14);
  Put(9, "Safe,Sam", "", "S", 2, 16);
  Put(10, "Corner,Cal", "", "CB", 11, 16);
  slots.SlotPlayers[1][5].SpecialPosition = FixedText("K", 5);

  const std::vector<std::string> expected = {
      "Boston         ",
      "",
      "Back,Bo              RB    8    15 ",
      "",
      "Both,Way             TE    3    12 ",
      "",
      "Center,Cy            C     16   16 ",
      "Tackle,Tom           T     16   16 ",
      "",
      "",
      "Nose,Ned             DT    9    14 ",
      "Both,Way             DE    3    12 ",
      "",
      "",
      "Corner,Cal           CB    11   16 ",
      "Safe,Sam             S     2    16 ",
  };
  EXPECT_EQ(Texts(StarterListOfTeam(slots, 1)), expected);
  // The games stand at column 32 (a blank for the sign at 32, the figure from 33).
  EXPECT_EQ(expected[2].substr(31, 3), " 15");
}

TEST_F(StarterList, OneDocumentPerTeam) {
  test::TempDir dir;
  Session s;
  s.setup.LeagueFolder = dir.Path();
  for (int location = 1; location <= 48; ++location)
    s.league.CityNames[static_cast<size_t>(location)] = "City" + std::to_string(location);
  // Only city names are saved, no rosters, so every document consists of its fixed lines alone: 2
  // + 6 = 8.
  SaveCityNames(dir.Path(), s.league);
  const auto documents = StarterListDocuments(s);
  ASSERT_EQ(documents.size(), 48U);
  for (const auto& document : documents)
    EXPECT_EQ(document.size(), 8U);  // city, blank, the six blanks after the groups
}

}  // namespace
}  // namespace huddle
