/*
 * Exercises the player editor, which holds a player as a map from box name to text.
 * CreateOpeningBoxes or LoadStats fills the map, ValidatePlayerEdit checks it and may rewrite
 * boxes in place, and SavePlayerEditor writes it into the session's records or shows one error
 * message. EditorFixture moves a prepared roster into a Session, and the Save and Create helpers
 * pick the target through game.PlayerIndex before saving. The last two tests run
 * ProjectPlayerGroup on boxes alone, with scripted dice so that the number and order of the draws
 * can be checked.
 */
#include "teams/player_editor.h"

#include <gtest/gtest.h>

#include "common/dice.h"
#include "common/record_io.h"
#include "common/session.h"
#include "roster_fixture.h"
#include "teams/roster_grid.h"

namespace huddle {
namespace {

using test::kTeam;
using test::RosterFixture;

// A new running back's boxes that pass every check.
PlayerEditorBoxes ValidBoxes() {
  // The opening boxes already carry passing values for style, short yardage, breakaway and kickoff
  // distance, so just the names, the position and the block ratings are filled in.
  PlayerEditorBoxes boxes = CreateOpeningBoxes();
  boxes["FTEXT"] = "Doe, John";
  boxes["STEXT"] = "Doe";
  boxes["POTEXT"] = "RB";
  // 3 and 2 lie inside the running back limits of 0-7 for run block and 1-5 for pass block, so a
  // case that edits another box does not trip over these.
  boxes["BKRTEXT"] = "3";
  boxes["BKPTEXT"] = "2";
  return boxes;
}

TEST(PlayerEditor, CreateOpeningHoldsTheDefaultsAndEmptyBoxes) {
  const PlayerEditorBoxes boxes = CreateOpeningBoxes();
  const std::map<std::string, std::string> defaults = {
      {"DURABILITYTEXT", "4"}, {"KOAJTEXT", "0"},  {"KOAVTEXT", "55"}, {"STYLETEXT", "O"},
      {"BREAKTEXT", "1"},      {"SHORTTEXT", "1"}, {"AGEText", "0"},   {"SALARYTEXT", "100"}};
  size_t boxCount = 0;
  for (const EditorSection& section : EditorSections()) {
    for (const EditorBox& box : section.boxes) {
      ++boxCount;
      const auto expected = defaults.find(box.name);
      // at() throws for a missing name, so a box that is listed in a section but was not created
      // fails the test instead of passing as empty.
      EXPECT_EQ(boxes.at(box.name), expected == defaults.end() ? "" : expected->second) << box.name;
    }
  }
  // Each listed box was found above, so equal counts also rule out created boxes that belong to no
  // section.
  EXPECT_EQ(boxes.size(), boxCount);
}

TEST(PlayerEditor, LoadStatsShowsZeroStatisticsAsEmptyBoxes) {
  RosterFixture f;
  PlayerRecord& p = f.Add(5, "Smith", "RB", "", "KR");
  p.FullName = "Smith, Al           ";
  p.ShortName = "Smith     ";
  p.RushingStyle = "B";
  // 30 lies under the accepted range of 40-70, and the box is expected to show the lower limit,
  // 40.
  p.KickoffRating = 30;
  p.Salary = 0;
  p.Injury = 2;
  f.Ratings(5).RunBlock = 4;
  f.Real(5).RushAttempts = 120;
  // A negative statistic keeps its sign in the box; a zero one, such as the rushing yards left
  // alone here, becomes empty.
  f.Real(5).RushLong = -3;
  f.Season(5).RushAttempts = 7;
  f.Season(5).Games = 3;

  const PlayerEditorBoxes real = LoadStats(f.slots, 1, 5, kRealStats);
  // Zero shows in two ways. Ratings, salary and age print "0", and so does FFText, while GText,
  // RNYDTEXT and TKTEXT turn zero into an empty box.
  const std::map<std::string, std::string> expected = {
      {"FTEXT", "Smith, Al"}, {"STEXT", "Smith"},     {"POTEXT", "RB"},   {"PDTEXT", ""},
      {"PSTEXT", "KR"},       {"STYLETEXT", "B"},     {"KOAVTEXT", "40"}, {"SALARYTEXT", "0"},
      {"AGEText", "0"},       {"CURRENTINJURY", "2"}, {"BKRTEXT", "4"},   {"DFRNTEXT", "0"},
      {"GText", ""},          {"RNATTEXT", "120"},    {"RNLGTEXT", "-3"}, {"RNYDTEXT", ""},
      {"FFText", "0"},        {"TKTEXT", ""}};
  for (const auto& [name, text] : expected) EXPECT_EQ(real.at(name), text) << name;

  // The same player is read from the other statistics line: 7 attempts and 3 games appear, and the
  // long run of -3 does not leak over from the real line.
  const PlayerEditorBoxes season = LoadStats(f.slots, 1, 5, kSeasonStats);
  EXPECT_EQ(season.at("RNATTEXT"), "7");
  EXPECT_EQ(season.at("GText"), "3");
  EXPECT_EQ(season.at("RNLGTEXT"), "");
}

// When several checks fail, the later one's message replaces the earlier one's. A bad style
// together with an empty full name reports the name, and a bad special teams position gives way to
// a bad defensive one, which gives way to a bad offensive one. Moving a check therefore changes
// what the user sees even if its condition stays the same.
TEST(PlayerEditor, ValidationShowsTheLastFailingCheck) {
  struct Case {
    std::map<std::string, std::string> edits;
    // An empty string means that the boxes are accepted.
    const char* message;
  };
  // The passing cases pin the limits from both sides. With 10 attempts and 8 completions, 3
  // interceptions fail because 8 + 3 exceeds 10, while 2 pass because the sum is exactly 10; 9
  // touchdowns fail because they exceed the 8 completions, while 8 pass. Positions are compared
  // with case, so "rb" is refused, but trailing blanks are ignored, so "RB   " is accepted.
  const Case cases[] = {
      {{}, ""},
      {{{"STYLETEXT", "X"}, {"FTEXT", ""}}, "A Full Name Must Be Entered"},
      {{{"STYLETEXT", "X"}}, "Rushing style must be B,O, or I"},
      {{{"STYLETEXT", "o"}}, "Rushing style must be B,O, or I"},
      {{{"SHORTTEXT", "10"}}, "Short yardage rating must be 1-5"},
      {{{"SHORTTEXT", "x"}}, "Short yardage rating must be 1-5"},
      {{{"BREAKTEXT", "0"}}, "Breakaway rating must be 1-5"},
      {{{"KOAVTEXT", "39"}}, "Kickoff distance must be 40-70"},
      {{{"KOAVTEXT", "71"}}, "Kickoff distance must be 40-70"},
      {{{"KOAVTEXT", "40"}}, ""},
      {{{"KOAVTEXT", "70"}}, ""},
      {{{"PAATTEXT", "10"}, {"PACMTEXT", "12"}}, "Invalid passing stats"},
      {{{"PAATTEXT", "10"}, {"PACMTEXT", "8"}, {"PAINTEXT", "3"}}, "Invalid passing stats"},
      {{{"PAATTEXT", "10"}, {"PACMTEXT", "8"}, {"PATDTEXT", "9"}}, "Invalid passing stats"},
      {{{"PAATTEXT", "10"}, {"PACMTEXT", "8"}, {"PAINTEXT", "2"}, {"PATDTEXT", "8"}}, ""},
      // The passing check comes first, so a later failure replaces it.
      {{{"PAATTEXT", "1"}, {"PACMTEXT", "2"}, {"STEXT", ""}}, "A Short Name Must Be Entered"},
      {{{"POTEXT", "G"}, {"BKRTEXT", "11"}}, "Lineman must have a run block rating from 0-10"},
      {{{"POTEXT", "OL"}, {"BKRTEXT", "10"}, {"BKPTEXT", "11"}},
       "Lineman must have a pass block rating from 0-10"},
      {{{"BKRTEXT", "8"}}, "Running Backs must have a run block rating from 0-7"},
      {{{"BKPTEXT", "6"}}, "Running Backs must have a pass block rating from 1-5"},
      {{{"BKPTEXT", "0"}}, ""},
      {{{"POTEXT", "TE"}, {"BKRTEXT", "0"}}, "Tight Ends must have run block ratings from 1-7"},
      {{{"POTEXT", "HB"}, {"BKPTEXT", "8"}}, "Tight Ends must have a pass block rating from 1-7"},
      {{{"POTEXT", "WR"}, {"BKRTEXT", "2"}}, "Receivers must have run block ratings from 0-1"},
      {{{"POTEXT", "WR"}, {"BKRTEXT", "1"}, {"BKPTEXT", "9"}}, ""},
      {{{"PSTEXT", "KO"}}, "Invalid Special Teams Position"},
      {{{"PDTEXT", "NT"}, {"PSTEXT", "KO"}}, "Invalid Defensive Position"},
      {{{"POTEXT", "FB"}, {"PDTEXT", "NT"}}, "Invalid Offensive Position"},
      {{{"POTEXT", "rb"}}, "Invalid Offensive Position"},
      {{{"POTEXT", "RB   "}}, ""},
      {{{"POTEXT", ""}}, "Every Player Must Have At Least One Position"},
      {{{"STEXT", ""}}, "A Short Name Must Be Entered"},
      {{{"FTEXT", ""}}, "A Full Name Must Be Entered"},
      // Numbers too wide for their fields, once every check passes.
      {{{"TKTEXT", "300"}}, "Tackles must be 0-255"},
      {{{"SKTEXT", "-1"}}, "Sacks must be 0-255"},
      {{{"DFRHTEXT", "400"}}, "Pass Rush must be 0-255"},
      {{{"RNYDTEXT", "40000"}}, "Rushing Yards must be -32768-32767"},
      {{{"RNYDTEXT", "-32768"}}, ""},
      {{{"KOAJTEXT", "-40000"}}, "Kick Ret Adjust must be -32768-32767"},
      {{{"CURRENTINJURY", "256"}}, "Current Injury must be 0-255"},
      {{{"CURRENTINJURY", "-1"}}, ""},
      {{{"DURABILITYTEXT", "1e12"}}, "Durability must be 0-255"},
      {{{"TKTEXT", "300"}, {"FTEXT", ""}}, "A Full Name Must Be Entered"},
      // Their own write rules decide salary and age.
      {{{"SALARYTEXT", "40000"}, {"AGEText", "120"}}, ""},
  };
  for (const Case& c : cases) {
    PlayerEditorBoxes boxes = ValidBoxes();
    for (const auto& [name, text] : c.edits) boxes[name] = text;
    // The cases have no names, so the edits are printed to show which one failed.
    EXPECT_EQ(ValidatePlayerEdit(boxes), c.message) << ::testing::PrintToString(c.edits);
  }
}

// Validation takes the boxes by reference and corrects some of them. The corrections have to be
// there after a refusal too, so each case runs once accepted and once with a failing box added.
TEST(PlayerEditor, ValidationRewritesBoxesEvenWhenRefusing) {
  struct Case {
    std::map<std::string, std::string> edits;
    std::map<std::string, std::string> after;
  };
  // Without an offensive position, or with one of the quarterback ones, both block ratings drop to
  // 0. A receiver keeps his run block but loses his pass block. Negative ratings rise to 0, a DE
  // loses his pass defense, and an empty salary becomes 100.
  const Case cases[] = {
      {{{"POTEXT", "QB"}, {"BKRTEXT", "5"}, {"BKPTEXT", "4"}}, {{"BKRTEXT", "0"}, {"BKPTEXT", "0"}}},
      {{{"POTEXT", "QB-RB"}, {"BKRTEXT", "5"}}, {{"BKRTEXT", "0"}}},
      {{{"POTEXT", ""}, {"PDTEXT", "LB"}, {"BKRTEXT", "5"}, {"BKPTEXT", "4"}},
       {{"BKRTEXT", "0"}, {"BKPTEXT", "0"}}},
      {{{"POTEXT", "WR"}, {"BKRTEXT", "1"}, {"BKPTEXT", "4"}}, {{"BKRTEXT", "1"}, {"BKPTEXT", "0"}}},
      {{{"POTEXT", "G"}, {"BKRTEXT", "-2"}, {"BKPTEXT", "-1"}}, {{"BKRTEXT", "0"}, {"BKPTEXT", "0"}}},
      {{{"PDTEXT", "DE"}, {"DFPSTEXT", "4"}, {"DFRNTEXT", "-3"}, {"DFRHTEXT", "-1"}},
       {{"DFPSTEXT", "0"}, {"DFRNTEXT", "0"}, {"DFRHTEXT", "0"}}},
      {{{"PDTEXT", "CB"}, {"DFPSTEXT", "-4"}}, {{"DFPSTEXT", "0"}}},
      {{{"SALARYTEXT", ""}}, {{"SALARYTEXT", "100"}}},
  };
  for (const Case& c : cases) {
    for (const bool refused : {false, true}) {
      PlayerEditorBoxes boxes = ValidBoxes();
      for (const auto& [name, text] : c.edits) boxes[name] = text;
      // The full name message replaces those of the other checks, so the expected text stays the
      // same whatever the case edits.
      if (refused) boxes["FTEXT"] = "";
      const std::string message = ValidatePlayerEdit(boxes);
      EXPECT_EQ(message, refused ? "A Full Name Must Be Entered" : "") << ::testing::PrintToString(c.edits);
      for (const auto& [name, text] : c.after) EXPECT_EQ(boxes[name], text) << name;
    }
  }
}

// A session with a team of three players in places 1..3 of slot 1, in modify mode.
struct EditorFixture {
  Session session;
  // Used for building the players only. The constructor moves its slots into the session, so later
  // access has to go through the session, as the helpers below do.
  RosterFixture roster;

  EditorFixture() {
    for (PlayerRecord* p :
         {&roster.Add(1, "One", "QB"), &roster.Add(2, "Two", "RB"), &roster.Add(3, "Three", "WR")}) {
      p->FullName = p->ShortName + ", A";
      // Short yardage and breakaway must be 1-5 and the style B, O or I. With these values a
      // loaded player can be saved again without any edits.
      p->ShortYardage = 1;
      p->Breakaway = 1;
      p->RushingStyle = "O";
    }
    // The move comes after the loop because the pointers in the loop refer to records inside
    // roster.
    session.slots = std::move(roster.slots);
    // Ties slot 1 to the team; a player created in this slot is expected to carry the same number.
    session.game.GameTeams[1] = kTeam;
    session.game.ScreenMode = kModifyPlayerMode;
  }
  PlayerRecord& Record(int p) { return session.slots.SlotPlayers[1][static_cast<size_t>(p)]; }
  PlayerRatings& Ratings(int p) { return session.slots.SlotRatings[1][static_cast<size_t>(p)]; }
  // The index order is statistics set, slot, then place. Places count from 1 and are used as they
  // are, without subtracting one.
  StatLine& Line(int set, int p) {
    return session.slots.SlotStats[static_cast<size_t>(set)][1][static_cast<size_t>(p)];
  }
  QuietMessages& Messages() { return session.quietMessages; }

  // Saves `edits` over player p's boxes of line `set`.
  bool Save(int p, const std::map<std::string, std::string>& edits, int set = kRealStats) {
    // SavePlayerEditor has no player argument, so the place to write is handed over through the
    // session.
    session.game.PlayerIndex = p;
    // Starting from the loaded boxes means that a box without an edit writes back what the editor
    // showed, which can differ from what was stored: a kickoff rating of 30 comes back as 40.
    PlayerEditorBoxes boxes = LoadStats(session.slots, 1, p, set);
    for (const auto& [name, text] : edits) boxes[name] = text;
    return SavePlayerEditor(session, 1, set, boxes);
  }
};

TEST(PlayerEditor, SaveWritesTheRecordsByTheWriteRules) {
  EditorFixture f;
  f.Record(2).Age = 30;
  f.Record(2).FullName = "Two, Player         ";
  f.Record(2).KickoffRating = 30;
  f.Record(2).ShortYardage = 2;
  f.Record(2).Breakaway = 3;
  f.Record(2).RushingStyle = "O";
  f.Record(2).Injury = 4;
  f.Line(kSeasonStats, 2).RushAttempts = 9;
  // Three of these values pass validation yet are not stored as typed. Salary 40000 is written as
  // 0, age 120 leaves the old 30 in place, and an injury of -1 leaves the old 4.
  ASSERT_TRUE(f.Save(2, {{"FTEXT", "Longer, Name That Is Cut"},
                         {"STEXT", "Short"},
                         {"SALARYTEXT", "40000"},
                         {"AGEText", "120"},
                         {"CURRENTINJURY", "-1"},
                         {"BKRTEXT", "6"},
                         {"BKPTEXT", "4"},
                         {"KOAJTEXT", "-12"},
                         {"RNATTEXT", "200"},
                         {"RNYDTEXT", "-7"},
                         {"GText", "16"},
                         {"FFText", "2"}}));
  const PlayerRecord& r = f.Record(2);
  // Text is kept at a set width: the full name is cut to 20 characters, the short name is padded
  // to 10 and a position to 5.
  EXPECT_EQ(r.FullName, "Longer, Name That Is");
  EXPECT_EQ(r.ShortName, "Short     ");
  EXPECT_EQ(r.Salary, 0);
  EXPECT_EQ(r.Age, 30);
  EXPECT_EQ(r.Injury, 4);
  EXPECT_EQ(r.KickoffRating, 40);  // shown as 40, saved as 40
  EXPECT_EQ(r.KickReturnAgainst, -12);
  EXPECT_EQ(r.OffensePosition, "RB   ");
  EXPECT_EQ(r.RushingStyle, "O");
  EXPECT_EQ(f.Ratings(2).RunBlock, 6);
  EXPECT_EQ(f.Ratings(2).PassBlock, 4);
  // Block ratings are stored twice, in the ratings and as base values in the player record, and
  // one save has to update both.
  EXPECT_EQ(r.BaseRunBlock, 6);
  EXPECT_EQ(r.BasePassBlock, 4);
  EXPECT_EQ(f.Line(kRealStats, 2).RushAttempts, 200);
  EXPECT_EQ(f.Line(kRealStats, 2).RushYards, -7);
  EXPECT_EQ(f.Line(kRealStats, 2).Games, 16);
  EXPECT_EQ(f.Line(kRealStats, 2).ForcedFumbles, 2);
  // The save was made for the real line, so the 9 attempts planted in the season line must
  // survive.
  EXPECT_EQ(f.Line(kSeasonStats, 2).RushAttempts, 9);
  EXPECT_TRUE(f.Messages().shown.empty());

  // The other side of the same rules: an empty salary falls back to 100, age 99 is still accepted,
  // and an injury of 0 is written where -1 was ignored. The reference r still points at the same
  // record, so it sees the new values.
  ASSERT_TRUE(f.Save(2, {{"SALARYTEXT", ""}, {"AGEText", "99"}, {"CURRENTINJURY", "0"}}));
  EXPECT_EQ(r.Salary, 100);
  EXPECT_EQ(r.Age, 99);
  EXPECT_EQ(r.Injury, 0);
}

TEST(PlayerEditor, SaveWritesTheChosenStatisticsLine) {
  EditorFixture f;
  f.Line(kRealStats, 2).RushAttempts = 100;
  ASSERT_TRUE(f.Save(2, {{"RNATTEXT", "12"}, {"GText", "3"}}, kSeasonStats));
  EXPECT_EQ(f.Line(kSeasonStats, 2).RushAttempts, 12);
  EXPECT_EQ(f.Line(kSeasonStats, 2).Games, 3);
  // The line that was not chosen keeps its 100 attempts and does not pick up the 3 games.
  EXPECT_EQ(f.Line(kRealStats, 2).RushAttempts, 100);
  EXPECT_EQ(f.Line(kRealStats, 2).Games, 0);
}

// The defensive position decides which typed ratings survive and how the overall rating is
// weighted. Linemen lose their pass defense, linebackers are held to 3 in it, and a player without
// a defensive position gets zeros throughout.
TEST(PlayerEditor, DefensiveRatingsByPosition) {
  struct Case {
    const char* offense;
    const char* defense;
    const char *run, *pass, *rush;
    int runDef, passDef, passRush, overall;
  };
  // The 0.5 is added before the fraction is cut, which rounds to the nearest whole number: 5.1 +
  // 3.6 + 0.5 = 9.2 gives 9. For the linebacker the typed pass rating of 5 counts as 3, so 4.25 +
  // 3 + 0.5 = 7.75 gives 7.
  const Case cases[] = {
      {"", "DE", "6", "4", "8", 6, 0, 8, 9},  // 0.85*6 + 3.6 + 0.5 = 9.2
      {"", "DT", "6", "4", "8", 6, 0, 8, 9},  {"", "LB", "5", "5", "2", 5, 3, 2, 7},  // 4.25 + 3 + 0.5
      {"", "ILB", "5", "2", "2", 5, 2, 2, 6}, {"", "CB", "0", "9", "3", 0, 9, 3, 9},
      {"", "S", "4", "8", "0", 4, 8, 0, 11},  // 3.4 + 8 + 0.5 = 11.9
      {"QB", "", "6", "4", "8", 0, 0, 0, 0},  // no defensive position
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps ratings saved by one position from showing up in the next.
    EditorFixture f;
    ASSERT_TRUE(f.Save(1, {{"POTEXT", c.offense},
                           {"PDTEXT", c.defense},
                           {"DFRNTEXT", c.run},
                           {"DFPSTEXT", c.pass},
                           {"DFRHTEXT", c.rush}}))
        << c.defense << " " << ::testing::PrintToString(f.Messages().Texts());
    const PlayerRatings& ratings = f.Ratings(1);
    const PlayerRecord& record = f.Record(1);
    EXPECT_EQ(ratings.RunDefense, c.runDef) << c.defense;
    EXPECT_EQ(ratings.PassDefense, c.passDef) << c.defense;
    EXPECT_EQ(ratings.PassRush, c.passRush) << c.defense;
    EXPECT_EQ(ratings.TotalDefense, c.overall) << c.defense;
    // The base values in the record must hold the corrected ratings, not the typed ones.
    EXPECT_EQ(record.BaseRunDefense, c.runDef) << c.defense;
    EXPECT_EQ(record.BasePassDefense, c.passDef) << c.defense;
    EXPECT_EQ(record.BasePassRush, c.passRush) << c.defense;
  }
}

TEST(PlayerEditor, RefusedSaveShowsOneMessageAndWritesNothing) {
  EditorFixture f;
  // The packed form lets one comparison cover the stored fields of the player record.
  const auto before = PackRecord(f.Record(2));
  EXPECT_FALSE(f.Save(2, {{"TKTEXT", "300"}}));
  // Short yardage and kickoff distance both fail here, yet just one message may appear, the
  // kickoff one.
  EXPECT_FALSE(f.Save(2, {{"SHORTTEXT", "10"}, {"KOAVTEXT", "39"}}));
  EXPECT_EQ(PackRecord(f.Record(2)), before);
  // Stops the test before the two indexed reads below if a message is missing.
  ASSERT_EQ(f.Messages().shown.size(), 2u);
  EXPECT_EQ(f.Messages().shown[0].text, "Tackles must be 0-255");
  EXPECT_EQ(f.Messages().shown[1].text, "Kickoff distance must be 40-70");
  for (const ShownMessage& m : f.Messages().shown) {
    EXPECT_EQ(m.title, "Data entry error!");
    EXPECT_EQ(m.icon, MessageIcon::Critical);
  }
}

// Creates a player with the create opening's boxes and a name; returns his place (0 refused).
int Create(EditorFixture& f, const std::map<std::string, std::string>& edits = {}) {
  // Add mode with index 0 asks the save to find a place itself. On success it leaves that place in
  // PlayerIndex, which is what this helper returns.
  f.session.game.ScreenMode = kAddPlayerMode;
  f.session.game.PlayerIndex = 0;
  PlayerEditorBoxes boxes = CreateOpeningBoxes();
  boxes["FTEXT"] = "New, Guy";
  boxes["STEXT"] = "New";
  // The opening leaves the positions empty and a player needs at least one, so without this the
  // save would be refused.
  boxes["PSTEXT"] = "ALL";
  for (const auto& [name, text] : edits) boxes[name] = text;
  return SavePlayerEditor(f.session, 1, kRealStats, boxes) ? f.session.game.PlayerIndex : 0;
}

TEST(PlayerEditor, NewPlayerTakesTheLowestEmptyPlace) {
  {
    EditorFixture f;
    EXPECT_EQ(Create(f), 4);
    EXPECT_EQ(f.Record(4).Team, kTeam);
    EXPECT_EQ(f.Record(4).ShortName, "New       ");
  }
  {
    // A departed player's place keeps his league season for his old team.
    EditorFixture f;
    // Place 2 is lower than 9 but belongs to a departed player. A search for the first place that
    // is merely not on the team would stop here and lose his season.
    f.Record(2).Team = 255;
    f.Line(kSeasonStats, 2).Games = 5;
    f.Record(9).Team = 0;
    for (int p = 4; p <= 8; ++p) f.Record(p).Team = kTeam;
    const auto departed = PackRecord(f.Record(2));
    EXPECT_EQ(Create(f), 9);
    EXPECT_EQ(PackRecord(f.Record(2)), departed);
    EXPECT_EQ(f.Line(kSeasonStats, 2).Games, 5);
  }
}

TEST(PlayerEditor, DepartedPlaceIsTakenOnlyWhenNoPlaceIsEmpty) {
  EditorFixture f;
  // Leaves no empty place, so the search has to fall back on places held by players who are no
  // longer on the team.
  for (int p = 1; p <= kRosterPlayers; ++p) f.Record(p).Team = kTeam;
  f.Record(40).Team = 255;
  f.Record(50).Team = 9;  // traded to another team
  // Leftovers of the departed player are planted in each kind of per-place data, so that the
  // checks below show whether the new player inherits something.
  f.Line(kSeasonStats, 40).Games = 5;
  f.Line(kRealStats, 40).RushAttempts = 80;
  f.session.slots.SlotPassAnalysis[1][40].CategoryAttempts[2] = 7;
  f.session.slots.SlotRunRecAnalysis[1][40].RunTypeAttempts[1] = 3;
  f.session.slots.SlotDepthCharts[1][40].QuarterbackDepth = 2;
  f.session.slots.lineups.OffensePlatoonSlot[1][3][40] = 6;
  f.session.slots.lineups.DefensePlatoonSlot[1][15][40] = 2;
  f.session.slots.lineups.OffensePlatoonSlot[1][3][41] = 5;

  EXPECT_EQ(Create(f), 40);
  EXPECT_EQ(f.Line(kSeasonStats, 40).Games, 0);
  EXPECT_EQ(f.Line(kRealStats, 40).RushAttempts, 0);  // the opening's empty boxes are written
  EXPECT_EQ(f.session.slots.SlotPassAnalysis[1][40].CategoryAttempts[2], 0);
  EXPECT_EQ(f.session.slots.SlotRunRecAnalysis[1][40].RunTypeAttempts[1], 0);
  EXPECT_EQ(f.session.slots.SlotDepthCharts[1][40].QuarterbackDepth, 0);
  EXPECT_EQ(f.session.slots.lineups.OffensePlatoonSlot[1][3][40], 0);
  EXPECT_EQ(f.session.slots.lineups.DefensePlatoonSlot[1][15][40], 0);
  // Place 41 belongs to another player, so clearing must touch place 40 alone.
  EXPECT_EQ(f.session.slots.lineups.OffensePlatoonSlot[1][3][41], 5);

  // Place 40 is now on the team, which leaves 50, the traded player's, as the last one to take.
  EXPECT_EQ(Create(f), 50);
  // Full: the save is refused and nothing changes.
  EXPECT_EQ(Create(f), 0);
  EXPECT_EQ(f.Messages().shown.back().text, "This team is full!");
  EXPECT_EQ(f.Messages().shown.back().title, "75 players!");
}

TEST(PlayerEditor, NewPlayerStartsFromTheCreationResets) {
  EditorFixture f;
  PlayerRecord& old = f.Record(4);  // an erased player's place
  old.Team = 0;
  old.Age = 31;
  old.UniformNumber = 44;
  old.Injury = 3;
  old.Inactive = 99;
  old.RunnerUsage = 1;
  old.LongSnapperFlag = 1;
  old.HolderFlag = 1;
  old.PlaceKickerFlag = 1;
  old.KickoffKickerFlag = 1;
  old.PunterFlag = 1;
  old.PuntReturnerFlag = 1;
  old.KickReturnerNumber = 2;
  f.Ratings(4).OffenseSlots[5] = 3;
  f.Ratings(4).DefenseSlots[15] = 9;
  f.Ratings(4).PhotoFile = "photo.jpg";

  // The editor was last used on an injured player.
  f.Record(2).Injury = 6;
  // Saving him first would expose an injury carried over between edits: the new player must get
  // neither this 6 nor the 3 left in place 4.
  ASSERT_TRUE(f.Save(2, {}));
  ASSERT_EQ(Create(f), 4);
  const PlayerRecord& r = f.Record(4);
  EXPECT_EQ(r.Injury, 0);
  EXPECT_EQ(r.Age, 0);
  EXPECT_EQ(r.Inactive, 0);
  EXPECT_EQ(r.RunnerUsage, 3);
  EXPECT_EQ(r.ReceiverUsage, 3);
  EXPECT_EQ(r.PasserUsage, 3);
  EXPECT_EQ(r.Team, kTeam);
  // One sum stands for seven checks; it is zero when the old duties set above have been cleared.
  EXPECT_EQ(r.LongSnapperFlag + r.HolderFlag + r.PlaceKickerFlag + r.KickoffKickerFlag + r.PunterFlag +
                r.PuntReturnerFlag + r.KickReturnerNumber,
            0);
  // The slot arrays are used from index 1, with 12 offensive and 15 defensive entries.
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(f.Ratings(4).OffenseSlots[static_cast<size_t>(i)], 0);
  for (int i = 1; i <= 15; ++i) EXPECT_EQ(f.Ratings(4).DefenseSlots[static_cast<size_t>(i)], 0);
  // Every other field keeps what the place held.
  EXPECT_EQ(r.UniformNumber, 44);
  EXPECT_EQ(f.Ratings(4).PhotoFile, "photo.jpg");
  // Durability, kickoff rating and salary come from the defaults in the opening boxes, not from
  // the reset.
  EXPECT_EQ(r.Durability, 4);
  EXPECT_EQ(r.KickoffRating, 55);
  EXPECT_EQ(r.Salary, 100);
  EXPECT_EQ(f.Record(2).Injury, 6);
}

// Attempts rise by a tenth, from 100 to 110, without a draw. Yards, touchdowns and fumbles follow
// with one draw each, added before the fraction is cut; RNLGTEXT and RNFDTEXT are left alone.
TEST(PlayerEditor, ProjectionScalesTheGroupWithOneDrawPerBox) {
  PlayerEditorBoxes boxes = CreateOpeningBoxes();
  boxes["RNATTEXT"] = "100";
  boxes["RNYDTEXT"] = "450";
  boxes["RNTDTEXT"] = "3";
  boxes["FMNOTEXT"] = "2";
  boxes["RNLGTEXT"] = "45";
  boxes["RNFDTEXT"] = "20";
  ScriptedDice dice{0.2, 0.5, 0.9};
  ProjectPlayerGroup(boxes, 0, true, dice);
  EXPECT_EQ(boxes["RNATTEXT"], "110");
  EXPECT_EQ(boxes["RNYDTEXT"], "495");
  // 3 grows to 3.3, and a draw of 0.2 or 0.5 is too small to lift it to 4.
  EXPECT_EQ(boxes["RNTDTEXT"], "3");
  EXPECT_EQ(boxes["FMNOTEXT"], "3");  // Int(0.9 + 2 / 101 x 111)
  EXPECT_EQ(boxes["RNLGTEXT"], "45");
  EXPECT_EQ(boxes["RNFDTEXT"], "20");
  // Nothing left over means that the boxes which stay the same used up no draw.
  EXPECT_EQ(dice.Remaining(), 0u);
}

TEST(PlayerEditor, ProjectionDrawsInTheGroupsOrder) {
  PlayerEditorBoxes boxes = CreateOpeningBoxes();
  const std::map<std::string, std::string> before = {
      {"PAATTEXT", "100"}, {"PACMTEXT", "61"}, {"PATDTEXT", "5"},  {"PAINTEXT", "3"},
      {"PAYDTEXT", "701"}, {"PASKTEXT", "11"}, {"PALGTEXT", "60"}, {"PABADTEXT", "7"}};
  for (const auto& [name, text] : before) boxes[name] = text;
  // The values are chosen so that a changed order shows. 701 yards shrink to 630.9 and stay at 630
  // only with a draw under 0.1, which is the fourth, 0.05; 3 interceptions shrink to 2.7 and need
  // at least 0.3 to come back as 3.
  ScriptedDice dice{0.2, 0.4, 0.35, 0.05, 0.15, 0.5};
  ProjectPlayerGroup(boxes, 2, false, dice);
  const std::map<std::string, std::string> after = {
      {"PAATTEXT", "90"}, {"PACMTEXT", "55"}, {"PATDTEXT", "4"},  {"PAINTEXT", "3"}, {"PAYDTEXT", "630"},
      {"PASKTEXT", "10"}, {"PALGTEXT", "60"}, {"PABADTEXT", "7"}, {"FMNOTEXT", "0"}};
  for (const auto& [name, text] : after) EXPECT_EQ(boxes[name], text) << name;
  EXPECT_EQ(dice.Remaining(), 0u);

  // The defence has no count box: ten draws, then the fumbles.
  ScriptedDice defense{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  boxes["TKTEXT"] = "50";
  ProjectPlayerGroup(boxes, 5, true, defense);
  // With draws of 0 the result is the plain scaling, 50 x 1.1 = 55.
  EXPECT_EQ(boxes["TKTEXT"], "55");
  // A box that was empty counts as 0 and is written back as "0".
  EXPECT_EQ(boxes["STUFYDSTEXT"], "0");
  EXPECT_EQ(defense.Remaining(), 0u);
}

}  // namespace
}  // namespace huddle
