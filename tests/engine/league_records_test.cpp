/*
 * Checks how a finished game updates the league's record book and its list of big games. Most
 * tests build a small two-team fixture, set a few figures on a player's game or season line, run
 * the update and compare the entries that come out. Record numbers index the book directly: a game
 * record sits at its item number and the season record for the same item 100 places higher.
 * Big-game entries are built from the same slots plus team yards, then checked in memory, as
 * packed bytes and as records appended to a file.
 */
#include "engine/league_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/record_file.h"
#include "common/record_io.h"
#include "model/game.h"
#include "model/team_slots.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

constexpr CalendarDate kJuly4{2006, 7, 4};

// Two small teams: Chicago (location 10) visits New York (location 20).
struct TwoTeams {
  TeamSlots slots;
  Game game;
  // One element more than the record count, because records are numbered from 1 and a record's
  // number is used unchanged as its index.
  std::vector<LeagueRecordEntry> book = std::vector<LeagueRecordEntry>(kLeagueRecordCount + 1);

  TwoTeams() {
    // Sides are numbered 1 and 2, so element 0 is only a filler; the same holds for the team yards
    // arrays further down.
    game.GameTeams = {0, 10, 20};
    slots.SlotTeams[1].City = "Chicago        ";
    slots.SlotTeams[1].Abbreviation = "CHI";
    slots.SlotTeams[1].SeasonYear = 1985;
    slots.SlotTeams[2].City = "New York Giants";
    // The trailing blank matters: the record book gives this team as "NY", while a big-game entry
    // keeps all three characters.
    slots.SlotTeams[2].Abbreviation = "NY ";
    slots.SlotTeams[2].SeasonYear = 2006;
  }

  // Puts a player of the side's team at roster index p and returns his this-game line.
  StatLine& Player(int side, int p, const std::string& shortName) {
    // An update examines a player only if his team is the one playing on his side, so without this
    // line his figures would be ignored.
    slots.SlotPlayers[side][p].Team = static_cast<uint8_t>(game.GameTeams[side]);
    slots.SlotPlayers[side][p].ShortName = shortName;
    // The line is returned by reference into the slots, so figures set on it after the call are
    // what the next update reads.
    return slots.SlotStats[kGameStats][side][p];
  }
  // Sets neither team nor name; call Player for the same side and index first, or the season
  // figures are not examined.
  StatLine& Season(int side, int p) { return slots.SlotStats[kSeasonStats][side][p]; }

  // Marks stay in the book between calls, so a second update is measured against what the first
  // one left.
  void Update() { UpdateLeagueRecords(book, slots, game, kJuly4); }
  const LeagueRecordEntry& Entry(int n) const { return book[static_cast<size_t>(n)]; }
};

TEST(LeagueRecordValue, SumsAndSingleFigures) {
  StatLine s;
  s.RushYards = 80;
  s.ReceivingYards = 45;
  s.KickReturnYards = 60;
  s.PuntReturnYards = 12;
  s.RushTouchdowns = 1;
  s.ReceivingTouchdowns = 2;
  s.FumbleTouchdowns = 1;
  s.KickReturnTouchdowns = 1;
  s.InterceptionTouchdowns = 1;
  s.PuntReturnTouchdowns = 1;
  s.ExtraPointsMade = 4;
  s.FieldGoalsMade = 3;
  s.Fumbles = 2;
  s.PassInterceptions = 3;
  s.PuntLong = 61;
  struct Case {
    int item;
    int32_t value;
    const char* title;
  } cases[] = {{2, 80, "Rushing Yds"}, {10, 125, "Total Off"},  {11, 72, "Total Ret"}, {12, 7, "Touchdowns"},
               {13, 13, "Kicker Pts"}, {23, 5, "Off Mistakes"}, {27, 3, "Pass Int"},   {63, 61, "Punt Lg"}};
  // The sums, worked out: total offence is 80 + 45 = 125, returns 60 + 12 = 72, touchdowns 1 + 2 +
  // 1 + 1 + 1 + 1 = 7, kicker points 4 + 3 x 3 = 13, and mistakes 2 fumbles + 3 interceptions = 5.
  for (const Case& c : cases) {
    EXPECT_EQ(LeagueRecordValue(s, c.item), c.value) << c.item;
    EXPECT_EQ(LeagueRecordTitle(c.item), c.title) << c.item;
  }
}

TEST(TakesLeagueRecord, EqualFigureTakesOnlyWhereTheRecordSaysAtLeast) {
  struct Case {
    int item;
    bool equalTakes;
  } cases[] = {{1, true},  {31, true}, {32, false}, {40, false}, {47, false},
               {48, true}, {59, true}, {60, false}, {63, false}};
  // The arguments are item, new figure, standing mark. Against a mark of 7, an 8 takes every
  // listed record and a 6 none; only the tie depends on the item, and the items sit at the edges
  // where that rule switches, such as 31 and 32.
  for (const Case& c : cases) {
    EXPECT_EQ(TakesLeagueRecord(c.item, 7, 7), c.equalTakes) << c.item;
    EXPECT_TRUE(TakesLeagueRecord(c.item, 8, 7)) << c.item;
    EXPECT_FALSE(TakesLeagueRecord(c.item, 6, 7)) << c.item;
  }
}

TEST(UpdateLeagueRecords, FreshBookGoesToTheLastExaminedPlayerWhereEqualTakes) {
  TwoTeams t;
  t.Player(1, 3, "Payton");
  t.Player(2, 5, "Simms");
  t.Update();
  // Both players have 0 everywhere and the marks start at 0, so every comparison is a tie. Payton
  // on side 1 takes the record first, then Simms on side 2 ties him and takes it over.
  for (int item : {1, 31, 48, 59}) {
    EXPECT_EQ(t.Entry(item).RecordHolder, "Simms") << item;
    EXPECT_EQ(t.Entry(item).RecordMark, 0) << item;
    EXPECT_EQ(t.Entry(item + 100).RecordHolder, "Simms") << item;
  }
  // These items need a higher figure, and 0 does not beat 0, so the entries keep their empty
  // holder.
  for (int item : {32, 47, 60, 63}) {
    EXPECT_EQ(t.Entry(item).RecordHolder, "") << item;
    EXPECT_EQ(t.Entry(item + 100).RecordHolder, "") << item;
  }
}

TEST(UpdateLeagueRecords, HolderTeamAndDatesOfGameAndSeasonRecords) {
  TwoTeams t;
  t.Player(2, 5, "Simms").PassYards = 350;
  t.Season(2, 5).PassYards = 3200;
  t.book[26].RecordMark = 340;
  t.book[126].RecordMark = 4000;
  t.Update();
  EXPECT_EQ(t.Entry(26).RecordMark, 350);
  EXPECT_EQ(t.Entry(26).RecordHolder, "Simms");
  EXPECT_EQ(t.Entry(26).RecordTeam, "NY");
  EXPECT_EQ(t.Entry(26).RecordDate, "07-04-2006");
  EXPECT_EQ(t.Entry(126).RecordMark, 4000) << "a lower season figure leaves the record";

  t.Season(2, 5).PassYards = 4100;
  t.Update();
  EXPECT_EQ(t.Entry(126).RecordMark, 4100);
  // A season record is dated with a blank and the year alone, where a game record carries the full
  // month, day and year.
  EXPECT_EQ(t.Entry(126).RecordDate, " 2006");
}

// Team 20 does play in this game, but slot 1 expects team 10. The match is made side by side, so
// 275 yards leave the mark of 100 standing.
TEST(UpdateLeagueRecords, PlayersOfOtherTeamsAreNotExamined) {
  TwoTeams t;
  t.Player(1, 3, "Payton").RushYards = 275;
  t.slots.SlotPlayers[1][3].Team = 20;  // on the other side's team, loaded in slot 1
  t.book[2].RecordMark = 100;
  t.Update();
  EXPECT_EQ(t.Entry(2).RecordMark, 100);
  EXPECT_EQ(t.Entry(2).RecordHolder, "");
}

TEST(UpdateLeagueRecords, ImplausibleGameLineCountsOnlyForTheSeason) {
  TwoTeams t;
  StatLine& game = t.Player(1, 3, "Payton");
  // With 100 or more attempts the game line is rejected as a whole, so its 300 yards do not beat
  // 275. The season line is still compared, and 1900 beats 1800. The return-yard caps are skipped
  // for both lines, season included.
  game.RushAttempts = 120;
  game.RushYards = 300;
  game.KickReturnYards = 700;
  t.Season(1, 3).RushYards = 1900;
  t.Season(1, 3).KickReturnYards = 2900;
  t.book[2].RecordMark = 275;
  t.book[102].RecordMark = 1800;
  t.Update();
  EXPECT_EQ(t.Entry(2).RecordMark, 275);
  EXPECT_EQ(t.Entry(102).RecordMark, 1900);
  EXPECT_EQ(t.Entry(102).RecordHolder, "Payton");
  EXPECT_EQ(game.KickReturnYards, 700) << "only examined game lines are capped";
  EXPECT_EQ(t.Season(1, 3).KickReturnYards, 2900);
}

TEST(UpdateLeagueRecords, PlausibilityLimits) {
  struct Case {
    const char* what;
    void (*set)(StatLine&);
    bool examined;
  } cases[] = {
      {"99 rushing attempts", [](StatLine& s) { s.RushAttempts = 99; }, true},
      {"100 rushing attempts", [](StatLine& s) { s.RushAttempts = 100; }, false},
      {"long run of 100", [](StatLine& s) { s.RushLong = 100; }, false},
      {"long reception of 100", [](StatLine& s) { s.ReceivingLong = 100; }, false},
      {"long pass of 100", [](StatLine& s) { s.PassLong = 100; }, false},
      {"100 receptions", [](StatLine& s) { s.Receptions = 100; }, false},
      {"100 pass attempts", [](StatLine& s) { s.PassAttempts = 100; }, false},
      {"19 extra-point attempts", [](StatLine& s) { s.ExtraPointAttempts = 19; }, true},
      {"20 extra-point attempts", [](StatLine& s) { s.ExtraPointAttempts = 20; }, false},
      {"20 field-goal attempts", [](StatLine& s) { s.FieldGoalAttempts = 20; }, false},
      {"20 kick returns", [](StatLine& s) { s.KickReturns = 20; }, false},
  };
  for (const Case& c : cases) {
    TwoTeams t;
    StatLine& line = t.Player(1, 3, "Payton");
    // Tackles serve as the probe, since no limit here concerns them: 30 beats the mark of 25 in
    // record 52 only if the line was examined at all.
    line.Tackles = 30;
    c.set(line);
    t.book[52].RecordMark = 25;
    t.Update();
    EXPECT_EQ(t.Entry(52).RecordMark, c.examined ? 30 : 25) << c.what;
  }
}

// The cap is written back into the player's own lines before the comparison, so 620 becomes 500
// and 2700 becomes 2500 both in the statistics and in the records.
TEST(UpdateLeagueRecords, KickReturnYardsCappedInGameAndSeasonLines) {
  TwoTeams t;
  StatLine& game = t.Player(2, 9, "Meggett");
  game.KickReturns = 8;
  game.KickReturnYards = 620;
  t.Season(2, 9).KickReturnYards = 2700;
  t.Update();
  EXPECT_EQ(game.KickReturnYards, 500);
  EXPECT_EQ(t.Season(2, 9).KickReturnYards, 2500);
  EXPECT_EQ(t.Entry(38).RecordMark, 500);
  EXPECT_EQ(t.Entry(138).RecordMark, 2500);
}

TEST(DateSerial, DaysSinceTheEndOf1899) {
  EXPECT_EQ(DateSerial({1899, 12, 30}), 0);
  // January 1, 1900 is day 2, and 31 + 28 days later comes March 1 at 61; 1900 had no leap day.
  EXPECT_EQ(DateSerial({1900, 3, 1}), 61);
  EXPECT_EQ(DateSerial({2006, 7, 4}), 38902);
  EXPECT_EQ(RecordDateText({2007, 1, 9}), "01-09-2007");
}

TEST(BigGameEntry, LayoutIs70Bytes) {
  EXPECT_EQ(RecordSize<BigGameEntry>(), 70u);
  BigGameEntry e{"Payton", 275, "CHI", "MIN", 28447, " 40-275  1 Td", "RUSH100", 0};
  // Fields are packed without gaps: name 10 bytes, value 2, two teams of 3, date 8, summary 30,
  // category 12 and a last 2, which makes 70. The value is stored low byte first, so 275 is 19
  // followed by 1.
  std::vector<uint8_t> b = PackRecord(e);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 10), "Payton    ");
  EXPECT_EQ(b[10] | (b[11] << 8), 275);
  EXPECT_EQ(std::string(b.begin() + 12, b.begin() + 18), "CHIMIN");
  EXPECT_EQ(std::string(b.begin() + 26, b.begin() + 39), " 40-275  1 Td");
  EXPECT_EQ(std::string(b.begin() + 56, b.begin() + 68), "RUSH100     ");
  EXPECT_EQ(UnpackRecord<BigGameEntry>(b).Date, 28447);
}

struct BigGameCase {
  const char* what;
  void (*set)(StatLine&);
  const char* category;  // "" for no entry
  int16_t value;
  const char* summary;
};

TEST(BigGameEntries, IndividualCategories) {
  const BigGameCase cases[] = {
      {"100 rushing yards",
       [](StatLine& s) {
         s.RushAttempts = 22;
         s.RushYards = 100;
         s.RushTouchdowns = 1;
       },
       "RUSH100", 100, " 22-100  1 Td"},
      {"99 rushing yards", [](StatLine& s) { s.RushYards = 99; }, "", 0, ""},
      {"8 catches for 120",
       [](StatLine& s) {
         s.Receptions = 8;
         s.ReceivingYards = 120;
         s.ReceivingTouchdowns = 1;
       },
       "REC100", 120, "  8-120  1 Td"},
      {"11 catches for 140",
       [](StatLine& s) {
         s.Receptions = 11;
         s.ReceivingYards = 140;
       },
       "REC100", 140, " 11-140  0 Td"},
      {"300 passing yards",
       [](StatLine& s) {
         s.PassAttempts = 41;
         s.Completions = 27;
         s.PassYards = 300;
         s.PassTouchdowns = 3;
       },
       "PASS300", 300, " 41-27-300  3 Td"},
      {"10 tackles",
       [](StatLine& s) {
         s.Tackles = 10;
         s.Sacks = 1;
       },
       "TACKLE10", 10, " 1 Sacks  0 Stuffs"},
      {"2 interceptions",
       [](StatLine& s) {
         s.Interceptions = 2;
         s.InterceptionYards = 45;
       },
       "INT2", 2, " 2-45  0 Td"},
      {"2 sacks",
       [](StatLine& s) {
         s.Sacks = 2;
         s.SackYards = 15;
       },
       "SACK2", 2, " 2-15"},
  };
  for (const BigGameCase& c : cases) {
    TwoTeams t;
    c.set(t.Player(1, 4, "Walter"));
    TeamGameYards yards;
    // 250 net yards fall between the defensive limit of 200 and the offensive one of 400, so
    // neither side adds a line and the count below is the player's alone.
    yards.TeamRushYards = {0, 250, 250};  // no team entries
    std::vector<BigGameEntry> entries = BigGameEntries(t.slots, t.game, yards, kJuly4);
    if (std::string(c.category).empty()) {
      EXPECT_TRUE(entries.empty()) << c.what;
      continue;
    }
    // Stops the test here on a wrong count, since the lines below read the first entry and an
    // empty list has none.
    ASSERT_EQ(entries.size(), 1u) << c.what;
    EXPECT_EQ(entries[0].Category, c.category) << c.what;
    EXPECT_EQ(entries[0].Value, c.value) << c.what;
    EXPECT_EQ(entries[0].Summary, c.summary) << c.what;
    EXPECT_EQ(entries[0].Name, "Walter") << c.what;
    EXPECT_EQ(entries[0].Team, "CHI") << c.what;
    EXPECT_EQ(entries[0].Opponent, "NY ") << c.what;
    EXPECT_EQ(entries[0].Date, 38902) << c.what;
  }
}

TEST(BigGameEntries, OneLineEachInTableOrderForAPlayerOfManyFeats) {
  TwoTeams t;
  StatLine& s = t.Player(2, 7, "Taylor");
  s.Tackles = 12;
  s.Sacks = 3;
  s.Interceptions = 2;
  t.Player(1, 2, "Other").RushYards = 150;
  TeamGameYards yards;
  yards.TeamRushYards = {0, 250, 250};
  std::vector<BigGameEntry> entries = BigGameEntries(t.slots, t.game, yards, kJuly4);
  // Other's figure is set last but listed first, and Taylor's interceptions come before his sacks
  // although set after them: the order does not follow the order of setting.
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].Category, "RUSH100");
  EXPECT_EQ(entries[1].Category, "TACKLE10");
  EXPECT_EQ(entries[2].Category, "INT2");
  EXPECT_EQ(entries[3].Category, "SACK2");
}

TEST(BigGameEntries, TeamOffenceAndDefence) {
  struct Case {
    const char* what;
    int32_t rush, pass, sack;  // side 2's yards; side 1 gains 300 on the ground
    std::vector<std::string> categories;
    std::string summary;  // side 2's line
  } cases[] = {
      {"held to 199", 95, 115, 11, {"DEFENSE200"}, "  95 rushing   104 passing"},
      {"held to 200", 95, 116, 11, {}, ""},
      {"400 net yards", 150, 262, 12, {"OFFENSE400"}, " 150 rushing   250 passing"},
      {"399 net yards", 150, 261, 12, {}, ""},
      {"400 mostly on the ground", 350, 60, 10, {"OFFENSE400"}, " 350 rushing    50 passing"},
  };
  for (const Case& c : cases) {
    TwoTeams t;
    TeamGameYards yards;
    yards.TeamRushYards = {0, 300, c.rush};
    yards.TeamPassYards = {0, 0, c.pass};
    yards.TeamSackYards = {0, 0, c.sack};
    std::vector<BigGameEntry> entries = BigGameEntries(t.slots, t.game, yards, kJuly4);
    ASSERT_EQ(entries.size(), c.categories.size()) << c.what;
    for (size_t i = 0; i < entries.size(); ++i) {
      const BigGameEntry& e = entries[i];
      EXPECT_EQ(e.Category, c.categories[i]) << c.what;
      EXPECT_EQ(e.Summary, c.summary) << c.what;
      EXPECT_EQ(e.Value, c.rush + c.pass - c.sack) << c.what;
      EXPECT_EQ(e.Team, "") << c.what;
      // A defensive line names the team that held its opponent, here Chicago, yet its value is
      // still the yards side 2 gained. An offensive line names the gaining team itself. The name
      // is the first ten characters of the city.
      if (e.Category == "DEFENSE200") {
        EXPECT_EQ(e.Name, "Chicago   ") << c.what;
        EXPECT_EQ(e.Opponent, "NY ") << c.what;
      } else {
        EXPECT_EQ(e.Name, "New York G") << c.what;
        EXPECT_EQ(e.Opponent, "CHI") << c.what;
      }
    }
  }
}

TEST(RecordBigGames, AppendsAfterTheLastPartialRecord) {
  test::TempDir dir;
  TwoTeams t;
  t.Player(1, 4, "Walter").RushYards = 120;
  t.Player(2, 8, "Bavaro").ReceivingYards = 101;
  TeamGameYards yards;
  yards.TeamRushYards = {0, 250, 250};
  RecordBigGames(dir.Path(), t.slots, t.game, yards, kJuly4);
  RecordFile file(dir.Path(), kBigGameFile, kBigGameSlotLength);
  // Slots are 80 bytes apart but an entry fills only 70, so the file ends at 80 + 70 = 150.
  EXPECT_EQ(file.Length(), 150u) << "two entries, the last one 70 bytes long";
  EXPECT_EQ(file.Read<BigGameEntry>(1).Category, "RUSH100     ");
  EXPECT_EQ(file.Read<BigGameEntry>(2).Category, "REC100      ");

  // Running the same game again adds its entries again. The partial last slot counts as used, so
  // writing resumes at byte 160 as record 3, and the file ends at 3 x 80 + 70 = 310.
  RecordBigGames(dir.Path(), t.slots, t.game, yards, kJuly4);
  EXPECT_EQ(file.Length(), 310u);
  EXPECT_EQ(file.Read<BigGameEntry>(3).Name, "Walter    ");
}

}  // namespace
}  // namespace huddle
