/*
 * Checks the text lines of the info panel and the position, colours and cells of the two inset
 * lineup grids. The panel tests fill a Session, choose a view through InfoPanelMode (0 last play,
 * 1 recent plays, 2 statistics box) and compare the returned lines. The grid tests start from
 * InsetGame, whose untouched state yields visible grids, change what a case needs and then call
 * Show. Data kept by side, slot or play counts from 1 here, so element 0 is only filler.
 */
#include "display/info_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/session.h"
#include "league/vocabulary.h"

namespace huddle {
namespace {

TEST(InfoPanel, LastPlayShowsItsFirstTwentyLinesAfterABlank) {
  Session s;
  s.setup.ProgramSetup.InfoPanelMode = 0;
  s.game.PlayHistoryCount = 2;
  s.game.PlayHistoryText.resize(3);
  for (size_t line = 1; line <= 30; ++line) s.game.PlayHistoryText[2][line] = "line " + std::to_string(line);
  const InfoPanelView view = DisplayInfoPanel(s);
  ASSERT_EQ(view.Lines.size(), 21U);
  EXPECT_EQ(view.Lines[0], " ");
  EXPECT_EQ(view.Lines[1], " line 1");
  EXPECT_EQ(view.Lines[20], " line 20");
}

TEST(InfoPanel, RecentPlaysShowTheLastFifteenLogLinesWithoutHeaders) {
  Session s;
  s.setup.ProgramSetup.InfoPanelMode = 1;
  Game& g = s.game;
  g.PlayLog.assign(41, PlayLogLine{});
  g.PlayLogCount = 40;
  for (size_t n = 1; n <= 40; ++n) {
    PlayLogLine& l = g.PlayLog[n];
    l.DownDistance = "1 10";
    l.Clock = "12:00";
    l.FieldPosition = "own20";
    l.Description = "play " + std::to_string(n);
    l.OffenseCallText = "RUN-ABCDEFGHIJKLMNOPQ";
    l.DefenseCallText = "BASIC";
  }
  g.PlayLog[30].DownDistance = "Qtr";  // a quarter header
  g.PlayLog[31].DownDistance = " KO";
  g.PlayLog[32].DownDistance = "";
  const InfoPanelView view = DisplayInfoPanel(s);
  // Lines 26..40 less the header and the empty entry, after the blank first line.
  ASSERT_EQ(view.Lines.size(), 1U + 13U);
  // The offensive call has 21 characters and is cut to 20, so its Q is lost; BASIC is filled up to
  // 20 with 15 blanks. The description starts at column 18, counted from 0, and the offensive call
  // 26 columns after it.
  EXPECT_EQ(view.Lines[1], " 1 10 12:00 own20 play 26" + std::string(19, ' ') + "RUN-ABCDEFGHIJKLMNOP BASIC" +
                               std::string(15, ' '));
  // Entry 30 is skipped, so 26 to 29 fill rows 1 to 4 and entry 31 lands on row 5. Its
  // three-character mark is padded to four, which keeps the clock in the same column as on
  // ordinary plays.
  EXPECT_EQ(view.Lines[5].substr(0, 25), "  KO  12:00 own20 play 31");
  EXPECT_EQ(view.Lines.back().substr(18, 7), "play 40");
}

TEST(InfoPanel, RecentPlaysOfAnEmptyLogLeaveTheBlankLine) {
  Session s;
  s.setup.ProgramSetup.InfoPanelMode = 1;
  s.game.PlayLogCount = 0;
  EXPECT_EQ(DisplayInfoPanel(s).Lines, std::vector<std::string>{" "});
}

TEST(InfoPanel, TheImageShowsOutsideNetworkGames) {
  Session s;
  EXPECT_TRUE(DisplayInfoPanel(s).ShowImage);
  // A Y in either network field is enough to hide the image. The client flag goes back to N before
  // the host flag is tried, so that each is tested alone.
  s.game.NetClient = "Y";
  EXPECT_FALSE(DisplayInfoPanel(s).ShowImage);
  s.game.NetClient = "N";
  s.game.NetHost = "Y";
  EXPECT_FALSE(DisplayInfoPanel(s).ShowImage);
}

TEST(InfoPanel, TheBoxViewPrintsTheTeamStatisticsBox) {
  Session s;
  s.setup.ProgramSetup.InfoPanelMode = 2;
  Game& g = s.game;
  s.slots.SlotTeams[1].Abbreviation = "CHI";
  s.slots.SlotTeams[2].Abbreviation = "GB";
  g.TeamFirstDowns = {0, 12, 9};
  g.TeamRushYards = {0, 104, 88};
  g.TeamPassYards = {0, 210, 95};
  // Sack yards come off the passing figure before the total is formed: 210 - 14 = 196, then 104 +
  // 196 = 300 for slot 1.
  g.TeamSackYards = {0, 14, 0};
  g.PenaltyCount = {0, 3, 7};
  g.PenaltyYardsTotal = {0, 25, 60};
  g.Turnovers = {0, 1, 2};
  g.TeamThirdDownConversions = {0, 4, 2};
  g.TeamThirdDownAttempts = {0, 11, 10};
  g.TeamFourthDownConversions = {0, 0, 1};
  g.TeamFourthDownAttempts = {0, 1, 2};
  // The fraction of a second is dropped: 1865.7 is 31 minutes and 5.7 seconds, shown as 31:05. The
  // 65 seconds below show that seconds under ten get a leading zero.
  s.slots.SlotTeamMisc[1].PossessionSeconds[kGameElement] = 1865.7;
  s.slots.SlotTeamMisc[2].PossessionSeconds[kGameElement] = 65;
  const std::vector<std::string> expected = {
      " ",
      "              CHI    GB",
      "First Downs    12     9",
      "Rushing       104    88",
      "Passing       196    95",
      "Total         300   183",
      "Penalties    3-25  7-60",
      "Turnovers       1     2",
      "Third Down   4-11  2-10",
      "Fourth Down   0-1   1-2",
      "Possession  31:05  1:05",
  };
  EXPECT_EQ(DisplayInfoPanel(s).Lines, expected);
}

// Both sides' formation 1 with a guard of run blocking 9 and pass blocking 8 in offensive slot 7.
struct InsetGame {
  Session s;
  InsetPlacementInput in{12000, 15000, 2400, 2700};
  InsetGame() {
    BuildVocabulary(s.tables);
    // The grids depend on this setting: with 0 they are hidden, whatever the rest of the session
    // holds.
    s.setup.ProgramSetup.FieldView = 1;
    Game& g = s.game;
    g.PlayPhase = "OFFENSE";
    g.OffenseSide = 2;
    g.DefenseSide = 1;
    g.OffenseFormation = 1;
    g.DefenseFormation = 1;
    g.YardsToGoal = 50;
    TeamSlots& slots = s.slots;
    slots.SlotTeams[1].Nickname = "Bears";
    slots.SlotTeams[2].Nickname = "Packers";
    slots.SlotTeamMisc[1].RoadBackColor = 0x112233;
    slots.SlotTeamMisc[1].RoadForeColor = 0xFFFFFF;
    slots.SlotTeamMisc[2].HomeBackColor = 0x005500;
    slots.SlotTeamMisc[2].HomeForeColor = 0x00CCFF;
    for (size_t slot = 1; slot <= 11; ++slot) {
      slots.lineups.OffenseLineup[2][1][slot] = static_cast<uint8_t>(slot);
      slots.lineups.DefenseLineup[1][1][slot] = static_cast<uint8_t>(slot);
      slots.SlotLastNames[2][slot] = "Off" + std::to_string(slot);
      slots.SlotLastNames[1][slot] = "Def" + std::to_string(slot);
    }
    slots.SlotRatings[2][1].Receiving = 7;
    slots.SlotRatings[2][2].Receiving = 12;
    slots.SlotRatings[2][7].RunBlock = 9;
    slots.SlotRatings[2][7].PassBlock = 8;
    slots.SlotRatings[1][1].TotalDefense = 11;
    slots.SlotRatings[1][2].TotalDefense = 6;
  }
  // Reads the session as it stands at the call, so a test must make its changes first.
  InsetLineupsView Show() { return DisplayInsetLineups(s, in); }
};

TEST(InsetLineups, PlacementByDefenceSideAndBallPosition) {
  // u = 1000, grid width 2400, window 15000.
  struct Case {
    int defenseSide;
    int yardsToGoal;
    int defenseLeft;
    int offenseLeft;
  };
  // At 30 and 70 yards the grids still stand at opposite ends, 1200 from each edge: 15000 - 1200 -
  // 2400 = 11400. At 29 or less in these cases, or 71 or more, both move to one end with a gap of
  // 200: 1200 + 2400 + 200 = 3800 on the left, 9750 + 2400 + 200 = 12350 on the right. The side on
  // defence decides which grid is the left one.
  const Case cases[] = {
      {1, 50, 1200, 11400}, {1, 71, 1200, 3800},  {1, 25, 9750, 12350}, {1, 30, 1200, 11400},
      {2, 50, 11400, 1200}, {2, 80, 12350, 9750}, {2, 29, 3800, 1200},  {2, 70, 11400, 1200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.defenseSide) + " at " + std::to_string(c.yardsToGoal));
    InsetGame t;
    t.s.game.DefenseSide = c.defenseSide;
    t.s.game.OffenseSide = 3 - c.defenseSide;
    t.s.game.YardsToGoal = c.yardsToGoal;
    const InsetLineupsView v = t.Show();
    ASSERT_EQ(v.State, InsetState::Shown);
    EXPECT_EQ(v.Grids[1].Left, c.defenseLeft);
    EXPECT_EQ(v.Grids[2].Left, c.offenseLeft);
    EXPECT_EQ(v.Grids[1].Top, 150);
  }
}

TEST(InsetLineups, CellsColoursAndSizes) {
  InsetGame t;
  const InsetLineupsView v = t.Show();
  ASSERT_EQ(v.State, InsetState::Shown);
  const InsetGrid& defense = v.Grids[1];
  const InsetGrid& offense = v.Grids[2];
  EXPECT_EQ(defense.Side, 1);
  EXPECT_EQ(defense.Cells[0][1], "Bears");
  EXPECT_EQ(defense.CellBack, 0x112233U);  // the visitor in its road colours
  EXPECT_EQ(defense.CellFore, 0xFFFFFFU);
  EXPECT_EQ(offense.Cells[0][1], "Packers");
  EXPECT_EQ(offense.CellBack, 0x005500U);
  EXPECT_EQ(offense.CellFore, 0x00CCFFU);
  EXPECT_EQ(defense.Cells[1][1], "Def1");
  EXPECT_EQ(defense.Cells[1][2], "10+");
  EXPECT_EQ(defense.Cells[2][2], " 6");
  EXPECT_EQ(offense.Cells[1][2], " 7");
  EXPECT_EQ(offense.Cells[2][2], "10+");
  EXPECT_EQ(offense.Cells[6][2], "");  // the quarterback
  // A blocker's figure is the mean of run and pass blocking, here (9 + 8) / 2 = 8.5, and this grid
  // shows it without the half. Single digits are padded to two characters.
  EXPECT_EQ(offense.Cells[7][2], " 8");
  EXPECT_EQ(offense.Cells[7][0], std::string(Trim(t.s.tables.OffenseSlotPositions[7][1])));
  EXPECT_EQ(defense.ColumnWidths, (std::array<int32_t, 3>{576, 1296, 600}));
  EXPECT_EQ(defense.RowHeight, 200);
  // The header takes what twelve rows of 200 leave of the grid height: 2700 - 2400 = 300.
  EXPECT_EQ(defense.HeaderHeight, 2700 - 12 * 200);
}

TEST(InsetLineups, HiddenOrLeftAlone) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table can't capture; each gets the session
    // to change as its argument.
    void (*set)(Session&);
    InsetState state;
  };
  // Every case alters one field of a session that would otherwise be Shown. Hidden and Unchanged
  // are separate results: the view setting and the kick phases give Hidden, while quick play, a
  // missing side or a formation number out of range gives Unchanged.
  const Case cases[] = {
      {"vertical view", [](Session& s) { s.setup.ProgramSetup.FieldView = 0; }, InsetState::Hidden},
      {"punt return", [](Session& s) { s.game.PlayPhase = "PUNTRETURN"; }, InsetState::Hidden},
      {"kickoff", [](Session& s) { s.game.PlayPhase = "KICKOFF"; }, InsetState::Hidden},
      {"defence call", [](Session& s) { s.game.PlayPhase = "DEFENSE"; }, InsetState::Shown},
      {"quick play", [](Session& s) { s.game.QuickPlayMode = "Y"; }, InsetState::Unchanged},
      {"no side", [](Session& s) { s.game.OffenseSide = 0; }, InsetState::Unchanged},
      {"formation 13", [](Session& s) { s.game.OffenseFormation = 13; }, InsetState::Unchanged},
      {"defence formation 16", [](Session& s) { s.game.DefenseFormation = 16; }, InsetState::Unchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InsetGame t;
    c.set(t.s);
    EXPECT_EQ(t.Show().State, c.state);
  }
}

}  // namespace
}  // namespace huddle
