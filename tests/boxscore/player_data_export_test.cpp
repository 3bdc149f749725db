/*
 * Checks the comma-separated export of a team's players, from single values up to the file on
 * disk. PrintForm, RatingText and CsvText are tested alone first, then the header and
 * PlayerDataLine, which must agree on 87 fields. SplitCsv reads lines back, so the tests compare
 * values as a spreadsheet would see them. The last parts run the export in a demo league's folder
 * and check the order of the team list.
 */
#include "boxscore/player_data_export.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/regular_file.h"
#include "support/demo_league_copy.h"

namespace huddle {
namespace {

// The fields of a comma-separated line, double-quoted fields unquoted.
std::vector<std::string> SplitCsv(const std::string& line) {
  // Starting with one empty field gives a line without commas one field, and a trailing comma an
  // empty last one.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char ch = line[i];
    // Inside quotes a doubled quote stands for one character, so the second is skipped. This test
    // must come before the toggle below, which would otherwise end the field at the first of the
    // two.
    if (quoted && ch == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (ch == '"') {
      quoted = !quoted;
    } else if (ch == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += ch;
    }
  }
  return fields;
}

TEST(PlayerDataValues, PrintFormRatingsAndQuotedTexts) {
  // Numbers that are not negative get a blank where the minus sign would stand, and a blank
  // follows either kind.
  EXPECT_EQ(PrintForm(27), " 27 ");
  EXPECT_EQ(PrintForm(0), " 0 ");
  EXPECT_EQ(PrintForm(-5), "-5 ");
  EXPECT_EQ(RatingText(10), "10");
  // Ratings above 10 are not shown as numbers: 11 becomes "10+".
  EXPECT_EQ(RatingText(11), "10+");
  EXPECT_EQ(RatingText(3), "3");
  EXPECT_EQ(CsvText("Dallas"), "Dallas");
  EXPECT_EQ(CsvText("St. Paul, MN"), "\"St. Paul, MN\"");
  EXPECT_EQ(CsvText("The \"Bus\""), "\"The \"\"Bus\"\"\"");
}

// Texts from a shared league stay one text cell of one line in a spreadsheet: a line break is
// quoted, a leading formula sign gets an apostrophe.
TEST(PlayerDataValues, TextsNeverSplitALineNorStartAFormula) {
  // The apostrophe goes in before the quoting, so it stands inside the quotes, as in "'=A1,B1". A
  // sign later in the text, as in O-Line, changes nothing.
  const struct {
    const char* text;
    const char* written;
  } rows[] = {
      {"Dallas", "Dallas"},
      {"Two\r\nLines", "\"Two\r\nLines\""},
      {"Line\nfeed", "\"Line\nfeed\""},
      {"Carriage\rreturn", "\"Carriage\rreturn\""},
      {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
      {"=1+1", "'=1+1"},
      {"+1", "'+1"},
      {"-3", "'-3"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"=A1,B1", "\"'=A1,B1\""},
      {"O-Line", "O-Line"},
      {"", ""},
  };
  for (const auto& row : rows) EXPECT_EQ(CsvText(row.text), row.written) << row.text;
}

TEST(PlayerDataValues, ALineKeepsNumbersAndGuardsItsTexts) {
  TeamSlots slots;
  slots.SlotFirstNames[1][4] = "=cmd|' /C calc'!A0";
  slots.SlotLastNames[1][4] = "Smith\r\nJr";
  slots.SlotPlayers[1][4].OffensePosition = "-QB  ";
  // A negative number keeps its minus without an apostrophe, unlike the position text "-QB" above;
  // the guard is for texts alone.
  slots.SlotPlayers[1][4].KickReturnAgainst = -3;
  const std::string line = PlayerDataLine(slots, 1, 4, 2, "@Town");
  const auto fields = SplitCsv(line);
  ASSERT_EQ(fields.size(), 87u) << line;
  EXPECT_EQ(fields[0], "'@Town");
  EXPECT_EQ(fields[1], "'=cmd|' /C calc'!A0");
  EXPECT_EQ(fields[2], "Smith\r\nJr");
  EXPECT_EQ(fields[4], "'-QB");
  EXPECT_EQ(fields[23], "-3 ");
}

TEST(PlayerDataValues, TheHeaderHoldsTheTwelveTexts) {
  const std::string header = PlayerDataHeader();
  EXPECT_TRUE(header.starts_with("team,first,last,age,offense,"));
  EXPECT_TRUE(header.ends_with(",fumbles,fumbles recovered,fumble TD,safeties"));
  EXPECT_NE(header.find("run defense, pass defense"), std::string::npos);
  EXPECT_NE(header.find("field goals mage"), std::string::npos);
  // The header needs as many names as a line has values, or the columns shift against their
  // titles.
  EXPECT_EQ(SplitCsv(header).size(), 87u);
}

TEST(PlayerDataValues, ALineHoldsTheValuesInOrder) {
  TeamSlots slots;
  auto& player = slots.SlotPlayers[1][4];
  player.Age = 27;
  player.OffensePosition = "RB   ";
  player.Salary = 1200;
  player.KickReturnAgainst = -3;
  slots.SlotFirstNames[1][4] = "Joe";
  slots.SlotLastNames[1][4] = "Smith";
  slots.SlotRatings[1][4].RunBlock = 11;
  slots.SlotRatings[1][4].Receiving = 10;
  slots.SlotRatings[1][4].Contract = "2Y    ";
  // The first index is the statistics set, then side and slot. Sets 1 and 2 get different rushing
  // yards, so field 25 shows which set the fourth argument picked: 95 for 2, 40 for 1.
  slots.SlotStats[2][1][4].RushYards = 95;
  slots.SlotStats[1][1][4].RushYards = 40;
  slots.SlotStats[2][1][4].Safeties = 1;
  slots.SlotPassAnalysis[1][4].KicksBlocked = 2;

  const auto fields = SplitCsv(PlayerDataLine(slots, 1, 4, 2, "St. Paul, MN"));
  ASSERT_EQ(fields.size(), 87u);
  EXPECT_EQ(fields[0], "St. Paul, MN");
  EXPECT_EQ(fields[1], "Joe");
  EXPECT_EQ(fields[2], "Smith");
  EXPECT_EQ(fields[3], " 27 ");
  EXPECT_EQ(fields[4], "RB");
  EXPECT_EQ(fields[7], "10+");
  EXPECT_EQ(fields[17], "10");
  EXPECT_EQ(fields[19], " 1200 ");
  // The contract keeps its padding, whereas the position "RB   " is trimmed.
  EXPECT_EQ(fields[20], "2Y    ");
  EXPECT_EQ(fields[23], "-3 ");
  EXPECT_EQ(fields[25], " 95 ");
  // Safeties is set once and written twice, here and in the last column.
  EXPECT_EQ(fields[59], " 1 ");
  EXPECT_EQ(fields[70], " 2 ");
  EXPECT_EQ(fields[86], " 1 ");
  EXPECT_EQ(SplitCsv(PlayerDataLine(slots, 1, 4, 1, "X"))[25], " 40 ");
}

class PlayerDataExportTest : public test::DemoLeagueCopy {};

TEST_F(PlayerDataExportTest, WritesTheTeamsPlayersAndRefusesBadChoices) {
  const int team = teams[0];
  // The blanks around the name are dropped and ".txt" is added, giving roster.txt in the league
  // folder.
  ASSERT_TRUE(ExportPlayerData(s, team, "  roster ", 2));
  const std::string text = ReadFileText(s.setup.LeagueFolder / "roster.txt");
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find("\r\n", at);
    // The final line must end in a line break as well; without one the search fails here.
    ASSERT_NE(end, std::string::npos);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_GT(lines.size(), 30u);
  EXPECT_EQ(lines[0], PlayerDataHeader());
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto fields = SplitCsv(lines[i]);
    EXPECT_EQ(fields.size(), 87u) << lines[i];
    EXPECT_EQ(fields[0], s.league.CityNames[static_cast<size_t>(team)]);
  }

  // Emptied so that the list below holds the three refusals alone, in the order of the calls.
  s.quietMessages.shown.clear();
  EXPECT_FALSE(ExportPlayerData(s, 0, "roster", 2));
  EXPECT_FALSE(ExportPlayerData(s, team, "../roster", 2));
  EXPECT_FALSE(ExportPlayerData(s, team, "   ", 2));
  EXPECT_THAT(s.quietMessages.Texts(),
              ::testing::ElementsAre("You must select a team or complete league to export!",
                                     "The file name must be a plain file name!",
                                     "You must enter a file name!"));
  // The name "../roster" would have put the file into the parent folder.
  EXPECT_FALSE(std::filesystem::exists(s.setup.LeagueFolder.parent_path() / "roster.txt"));
}

TEST(PlayerDataTeams, SortsTheCitiesByCharacterCodes) {
  CityNameList cities{};
  cities[5] = "boston";
  cities[9] = "Denver";
  cities[2] = "Atlanta";
  // The result holds city numbers. Capitals sort before small letters, so boston comes after
  // Denver, and cities without a name are left out.
  EXPECT_THAT(PlayerDataTeams(cities), ::testing::ElementsAre(2, 9, 5));
}

}  // namespace
}  // namespace huddle
