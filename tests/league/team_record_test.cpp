/*
 * Checks the 420-byte TeamRecord and the rules that repair it on load and on save, often together
 * with its TeamMiscRecord. The layout test plants values at fixed offsets and compares the
 * repacked bytes; the others start from a sound team, spoil one or a few fields, call one of the
 * check or repair functions and look at what changed. Markers in the misc record decide whether
 * the old park and colour codes are still to be converted, so those tests call the function twice
 * to show that the second call leaves later edits alone. Value limits are tested on both sides.
 */
#include "model/team_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "support/record_bytes.h"

namespace huddle {
namespace {

using test::Patterned;
using test::Put;
using test::PutText;

// Locations 5 and 6 have a city; the other entries, 0 and 7 among them, stay empty and serve as
// the cases without a usable name.
std::array<std::string, 193> Cities() {
  std::array<std::string, 193> cities;
  cities[5] = "Green Bay";
  cities[6] = "NY";
  return cities;
}

// A team that has played, with its contact details saved by the team editor.
TeamRecord PlayedTeam() {
  TeamRecord t;
  t.City = FixedText("Green Bay", 15);
  t.TeamKind = "P";
  t.Abbreviation = "GB ";
  t.SeasonYear = 1962;
  t.Won = 10;
  t.Lost = 3;
  t.Tied = 1;
  t.RatingPoints = 1200;
  t.ContactMarker = 1;
  t.CoachName = FixedText("Coach", 20);
  t.CoachAddress = FixedText("1 Main St", 30);
  t.CoachCity = FixedText("Town", 20);
  t.CoachState = "WI";
  t.CoachZip = "54301";
  t.CoachPhone = FixedText("555-0100", 12);
  t.CoachEmail = FixedText("coach@example.org", 30);
  return t;
}

// With ParkMarker already at 99 the old home park is not taken over, so tests using this record
// see only the other repairs.
TeamMiscRecord LoadedMisc() {
  TeamMiscRecord m;
  m.ParkMarker = 99;
  return m;
}

TEST(TeamRecord, Layout) {
  ASSERT_EQ(RecordSize<TeamRecord>(), 420u);
  auto b = Patterned(420);
  PutText(b, 0, "Green Bay      ");
  PutText(b, 15, "Packers        ");
  b[50] = 4;
  PutText(b, 51, "D");
  PutText(b, 52, "GBP");
  b[55] = 12;
  Put<int16_t>(b, 56, 1962);
  b[58] = 3;
  b[59] = 9;
  b[62] = 2;
  Put<int16_t>(b, 63, -63);
  // The planted totals from here to byte 221 are their offset plus 200, so 267 belongs at byte 67.
  // Being above 255, they need both bytes to be read correctly.
  Put<int16_t>(b, 67, 267);
  Put<int16_t>(b, 107, 307);
  Put<int16_t>(b, 125, 325);
  Put<int16_t>(b, 143, 343);
  Put<int16_t>(b, 167, 367);
  Put<int16_t>(b, 183, 383);
  Put<int16_t>(b, 221, 421);
  b[223] = 0xE1;
  b[312] = 0xE2;
  b[313] = 7;
  Put<int16_t>(b, 314, 1500);
  PutText(b, 316, "1 Main St");
  // The address text fills bytes 385 to 414 to the last character, right up against ContactMarker
  // at 415.
  PutText(b, 385, std::string(29, 'e') + "@");
  b[415] = 1;
  Put<int16_t>(b, 416, 2004);
  Put<int16_t>(b, 418, 31);

  auto t = UnpackRecord<TeamRecord>(b);
  EXPECT_EQ(RTrim(t.City), "Green Bay");
  EXPECT_EQ(RTrim(t.Nickname), "Packers");
  EXPECT_EQ(t.PenaltySetting, 4);
  EXPECT_EQ(t.TeamKind, "D");
  EXPECT_EQ(t.Abbreviation, "GBP");
  EXPECT_EQ(t.OldHomePark, 12);
  EXPECT_EQ(t.SeasonYear, 1962);
  EXPECT_EQ(t.ColorCode1, 3);
  EXPECT_EQ(t.ColorCode2, 9);
  EXPECT_EQ(t.Tied, 2);
  EXPECT_EQ(t.SpareTotals63[0], -63);
  EXPECT_EQ(t.OwnSackYards, 267);
  EXPECT_EQ(t.OwnFirstDowns, 307);
  EXPECT_EQ(t.OwnThirdDownConversions, 325);
  EXPECT_EQ(t.OppFumbles, 343);
  EXPECT_EQ(t.OppFirstDowns, 367);
  EXPECT_EQ(t.OwnPuntReturns, 383);
  EXPECT_EQ(t.OppPuntYards, 421);
  EXPECT_EQ(t.Spare223[0], 0xE1);
  EXPECT_EQ(t.Spare293[19], 0xE2);
  EXPECT_EQ(t.ScheduleSetting, 7);
  EXPECT_EQ(t.RatingPoints, 1500);
  EXPECT_EQ(t.CoachAddress.substr(0, 9), "1 Main St");
  EXPECT_EQ(t.CoachEmail, std::string(29, 'e') + "@");
  EXPECT_EQ(t.ContactMarker, 1);
  EXPECT_EQ(t.RosterFormat, 2004);
  EXPECT_EQ(t.HomePark, 31);

  EXPECT_EQ(PackRecord(t), b) << "every byte, spare ones too, is written back as read";
}

// In codes 0 to 7, bit 0 adds 0xFF0000, bit 1 adds 0x00FF00 and bit 2 adds 0x0000FF, so 3 gives
// 0xFFFF00 = 16776960. Codes 8 to 15 repeat that series: 12 acts like 4 and gives 255. From 16 on,
// the flag picks the fallback, 16777215 for the first colour and 255 for the second.
TEST(TeamRecord, OldColorCodes) {
  struct Case {
    int code;
    bool first;
    int32_t color;
  };
  const Case cases[] = {
      {0, true, 0},         {1, true, 16711680}, {2, false, 65280},     {3, true, 16776960},
      {4, false, 255},      {5, true, 16711935}, {6, false, 65535},     {7, true, 16777215},
      {8, false, 0},        {9, true, 16711680}, {12, false, 255},      {15, false, 16777215},
      {16, true, 16777215}, {16, false, 255},    {255, true, 16777215}, {255, false, 255},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OldColorCodeColor(c.code, c.first), c.color) << "code " << c.code << " first " << c.first;
  }
}

TEST(TeamRecord, LoadChecksOfSeasonPointsAndKind) {
  auto cities = Cities();
  struct Case {
    const char* what;
    // Lambdas without captures convert to this plain function pointer, so each row can carry its
    // own edit of the team.
    void (*change)(TeamRecord&);
    int16_t season;
    int16_t points;
    const char* kind;
  };
  // The rows sit on the edges of the accepted ranges. Seasons 1919 to 2099 are kept and others
  // become 2006; points 0 to 1999 are kept and others become 0, as they do for a team without
  // games. Kinds P, D and C stay, while anything else, lower-case p included, turns into P.
  const Case cases[] = {
      {"as stored", [](TeamRecord&) {}, 1962, 1200, "P"},
      {"season 1918", [](TeamRecord& t) { t.SeasonYear = 1918; }, 2006, 1200, "P"},
      {"season 1919", [](TeamRecord& t) { t.SeasonYear = 1919; }, 1919, 1200, "P"},
      {"season 2099", [](TeamRecord& t) { t.SeasonYear = 2099; }, 2099, 1200, "P"},
      {"season 2100", [](TeamRecord& t) { t.SeasonYear = 2100; }, 2006, 1200, "P"},
      {"points 1999", [](TeamRecord& t) { t.RatingPoints = 1999; }, 1962, 1999, "P"},
      {"points 2000", [](TeamRecord& t) { t.RatingPoints = 2000; }, 1962, 0, "P"},
      {"points -1", [](TeamRecord& t) { t.RatingPoints = -1; }, 1962, 0, "P"},
      {"no games played",
       [](TeamRecord& t) {
         t.Won = 0;
         t.Lost = 0;
         t.Tied = 0;
       },
       1962, 0, "P"},
      {"kind p", [](TeamRecord& t) { t.TeamKind = "p"; }, 1962, 1200, "P"},
      {"kind X", [](TeamRecord& t) { t.TeamKind = "X"; }, 1962, 1200, "P"},
      {"kind blank", [](TeamRecord& t) { t.TeamKind = " "; }, 1962, 1200, "P"},
      {"kind D", [](TeamRecord& t) { t.TeamKind = "D"; }, 1962, 1200, "D"},
      {"kind C", [](TeamRecord& t) { t.TeamKind = "C"; }, 1962, 1200, "C"},
  };
  for (const auto& c : cases) {
    // Fresh records for each row, so that a repair made for one case can't hide a failure in the
    // next.
    auto team = PlayedTeam();
    auto misc = LoadedMisc();
    c.change(team);
    CheckTeamRecordOnLoad(team, misc, 5, cities);
    EXPECT_EQ(team.SeasonYear, c.season) << c.what;
    EXPECT_EQ(team.RatingPoints, c.points) << c.what;
    EXPECT_EQ(team.TeamKind, c.kind) << c.what;
    EXPECT_EQ(misc.MiscEndMarker, 8) << c.what;
  }
}

// The misc record receives the season before the team's own year is corrected. After loading 1918
// the two therefore differ: 1918 in the misc record, 2006 in the team. Swapping those two steps
// would break this test.
TEST(TeamRecord, MiscSeasonStampTakesTheYearAsRead) {
  auto team = PlayedTeam();
  team.SeasonYear = 1918;
  auto misc = LoadedMisc();
  CheckTeamRecordOnLoad(team, misc, 5, Cities());
  EXPECT_EQ(misc.MiscSeasonYear, 1918);
  EXPECT_EQ(team.SeasonYear, 2006);
}

TEST(TeamRecord, BlankAbbreviationComesFromTheLocationsCity) {
  auto cities = Cities();
  struct Case {
    const char* what;
    // A std::string rather than a char pointer, because the last case needs three code-0
    // characters, which a C string would cut to length zero.
    std::string abbreviation;
    int location;
    std::string expected;
  };
  const Case cases[] = {
      // The city list decides, not the record's own city (here "Green Bay" at location 6).
      {"blank at Green Bay", "   ", 5, "Gre"},
      {"blank at a short city", "   ", 6, "NY "},
      {"blank at a free location", "   ", 7, "   "},
      {"blank outside the city list", "   ", 0, "   "},
      {"kept when set", "PAC", 5, "PAC"},
      {"code-0 characters are not blank", std::string(3, '\0'), 5, std::string(3, '\0')},
  };
  for (const auto& c : cases) {
    auto team = PlayedTeam();
    auto misc = LoadedMisc();
    team.Abbreviation = c.abbreviation;
    RepairTeamRecord(team, misc, c.location, cities);
    EXPECT_EQ(team.Abbreviation, c.expected) << c.what;
  }
}

TEST(TeamRecord, ContactTextsBlankedUnlessSaved) {
  auto team = PlayedTeam();
  auto misc = LoadedMisc();
  RepairTeamRecord(team, misc, 5, Cities());
  EXPECT_EQ(RTrim(team.CoachEmail), "coach@example.org");

  // Clearing the marker is what makes the second repair wipe texts that the first one kept.
  team.ContactMarker = 0;
  RepairTeamRecord(team, misc, 5, Cities());
  EXPECT_EQ(RTrim(team.CoachName), "Coach");
  auto bytes = PackRecord(team);
  // Address, city, state, zip, phone and e-mail take 30 + 20 + 2 + 5 + 12 + 30 = 99 bytes, from
  // 316 up to the marker at 415. The coach's name lies outside that block and survives.
  EXPECT_EQ(std::string(bytes.begin() + 316, bytes.begin() + 415), std::string(99, ' '));
}

TEST(TeamRecord, NetworkResultsNeverExceedTheTeamsRecord) {
  auto team = PlayedTeam();  // 10-3-1
  auto misc = LoadedMisc();
  misc.NetWins = 10;
  misc.NetLosses = 4;
  misc.NetTies = 2;
  // Each figure is held against its own counterpart, and one that is too high drops to 0 instead
  // of being capped: 10 wins equal the team's 10 and stay, but 4 losses exceed 3 and 2 ties exceed
  // 1.
  RepairTeamRecord(team, misc, 5, Cities());
  EXPECT_EQ(misc.NetWins, 10);
  EXPECT_EQ(misc.NetLosses, 0);
  EXPECT_EQ(misc.NetTies, 0);
}

TEST(TeamRecord, HomeParkTakenOverOnce) {
  auto team = PlayedTeam();
  team.OldHomePark = 12;
  team.HomePark = 40;
  // A new misc record, unlike LoadedMisc, does not carry the park marker yet, so the first load
  // copies OldHomePark over HomePark and sets the marker to 99.
  TeamMiscRecord misc;
  CheckTeamRecordOnLoad(team, misc, 5, Cities());
  EXPECT_EQ(team.HomePark, 12);
  EXPECT_EQ(misc.ParkMarker, 99);

  // OldHomePark still holds 12, so keeping 40 here shows that the marker blocks a second takeover
  // and a park chosen later is not lost.
  team.HomePark = 40;
  CheckTeamRecordOnLoad(team, misc, 5, Cities());
  EXPECT_EQ(team.HomePark, 40);
}

TEST(TeamRecord, RecordPastTheEndBecomesAUsableTeam) {
  // Unpacking an empty buffer stands for reading a record beyond the end of the data. The checks
  // then have to supply the defaults, and the phone text must still come out at its full width of
  // 12 blanks.
  auto team = UnpackRecord<TeamRecord>(std::vector<uint8_t>{});
  auto misc = UnpackRecord<TeamMiscRecord>(std::vector<uint8_t>{});
  CheckTeamRecordOnLoad(team, misc, 5, Cities());
  RepairTeamSettings(team);
  EXPECT_EQ(team.TeamKind, "P");
  EXPECT_EQ(team.SeasonYear, 2006);
  EXPECT_EQ(team.PenaltySetting, 3);
  EXPECT_EQ(team.ScheduleSetting, 5);
  EXPECT_EQ(team.CoachPhone, std::string(12, ' '));
}

TEST(TeamRecord, EditorSettingsBackInRange) {
  struct Case {
    uint8_t schedule, penalty, scheduleAfter, penaltyAfter;
  };
  // Schedule settings run from 1 to 10 with 5 as the fallback, penalty settings from 1 to 5 with
  // 3. The first two rows lie just outside both ranges, the last two on their limits.
  const Case cases[] = {{0, 0, 5, 3}, {11, 6, 5, 3}, {10, 5, 10, 5}, {1, 1, 1, 1}};
  for (const auto& c : cases) {
    TeamRecord t;
    t.ScheduleSetting = c.schedule;
    t.PenaltySetting = c.penalty;
    RepairTeamSettings(t);
    // Widened to int because a uint8_t would be streamed as a character, not as a number.
    EXPECT_EQ(t.ScheduleSetting, c.scheduleAfter) << int{c.schedule};
    EXPECT_EQ(t.PenaltySetting, c.penaltyAfter) << int{c.penalty};
  }
}

TEST(TeamRecord, ColoursFromTheOldCodesOnce) {
  auto team = PlayedTeam();
  team.ColorCode1 = 4;
  team.ColorCode2 = 10;
  TeamMiscRecord misc;
  misc.LogoPicture = "team.gif";
  // The first code sets the fore colour and the second the back colour, for home and road alike: 4
  // gives 255, and 10 acts like 2 and gives 65280. The logo picture is replaced in the same step.
  EXPECT_TRUE(ApplyOldColorCodes(team, misc));
  EXPECT_EQ(misc.HomeForeColor, 255);
  EXPECT_EQ(misc.RoadForeColor, 255);
  EXPECT_EQ(misc.HomeBackColor, 65280);
  EXPECT_EQ(misc.RoadBackColor, 65280);
  EXPECT_EQ(misc.LogoPicture, "KVNHELM5.WMF");
  EXPECT_EQ(misc.ColorMarker, 1);

  // Stands for a colour edited after the conversion; with ColorMarker at 1 the second call must
  // return false and leave it alone.
  misc.HomeForeColor = 123;
  EXPECT_FALSE(ApplyOldColorCodes(team, misc));
  EXPECT_EQ(misc.HomeForeColor, 123);
}

TEST(TeamRecord, SaveKeepsColourCodesInRangeAndApart) {
  struct Case {
    uint8_t code1, code2, saved1, saved2;
  };
  // A first code above 15 is saved as 0 and a second one as 15, so 16,20 becomes 0,15. Equal codes
  // also end up as 0,15, whatever they were, and a second code of 0 becomes 15 even beside a
  // different first code, as in 3,0. Distinct codes in range, such as 5,9, pass unchanged.
  const Case cases[] = {
      {4, 4, 0, 15}, {0, 0, 0, 15},   {3, 0, 3, 15}, {16, 20, 0, 15},
      {5, 9, 5, 9},  {15, 15, 0, 15}, {0, 7, 0, 7},  {7, 16, 7, 15},
  };
  for (const auto& c : cases) {
    auto team = PlayedTeam();
    team.ColorCode1 = c.code1;
    team.ColorCode2 = c.code2;
    // An older value, to show that saving stamps the current roster format over it.
    team.RosterFormat = 1999;
    TeamMiscRecord misc;
    CheckTeamRecordOnSave(team, misc);
    EXPECT_EQ(team.ColorCode1, c.saved1) << int{c.code1} << "," << int{c.code2};
    EXPECT_EQ(team.ColorCode2, c.saved2) << int{c.code1} << "," << int{c.code2};
    EXPECT_EQ(team.RosterFormat, 2004);
    EXPECT_EQ(misc.MiscSeasonYear, 1962);
  }
}

}  // namespace
}  // namespace huddle
