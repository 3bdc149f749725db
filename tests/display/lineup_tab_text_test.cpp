/*
 * Checks the text behind the lineup tab: unit sums, lineup grids, skill players' lines, the
 * scoreboard line, usage status and the view that combines them. Tests change the presnap
 * fixture's slots and game, then call Current, which copies them into a Session for the display
 * functions. Results are indexed by side, and the side with the ball gets offensive labels while
 * the other gets defensive ones. DisplayLineupTab also writes back to the session, so the last
 * tests check the session as well as the returned view.
 */
#include "display/lineup_tab_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/presnap_fixture.h"

namespace huddle {
namespace {

// The presnap fixture's lineups (side 1 in Pro Basic 1 with the ball, side 2 in the 4-3) in a
// session, every rating 0 until a test gives one.
class LineupTabFixture : public test::PresnapFixture {
 public:
  // Tests create this fixture as a local object, so each case in a loop starts from a fresh lineup
  // and can't inherit ratings from the case before.
  LineupTabFixture() {
    StandardOffense();
    StandardDefense();
    Field();
  }

  // The session as the fixture stands now.
  Session& Current() {
    // These are copies: a later change through the fixture reaches the session only at the next
    // call, and that call overwrites whatever was changed in the session's own slots, tables or
    // game. Setup and league are not copied, so changes made to them there stay.
    session->slots = *slots;
    session->tables = *tables;
    session->game = *game;
    return *session;
  }

  std::unique_ptr<Session> session = std::make_unique<Session>();
};

// ---- Unit sums ---------------------------------------------------------------------------------

TEST(LineupUnits, AnOutOfPositionPlayerCountsHalfAndSumsAreCutDown) {
  struct Case {
    const char* name;
    int tackleRunBlock;
    int guardRunBlock;
    const char* guardPosition;
    int backRunBlock;
    const char* expected;
  };
  // The first number is the line, the second the whole offence. A guard of 8 listed as WR counts
  // 4, so 8 + 4 = 12; a guard of 7 counts 3.5, and 11.5 is shown as 11. The back's 5 goes into the
  // second number only: 12 + 5 = 17.
  const Case cases[] = {
      {"both in position", 8, 8, "G", 0, "Run: 16-16"},
      {"guard out of position", 8, 8, "WR", 0, "Run: 12-12"},
      {"a half is cut toward minus infinity", 8, 7, "WR", 0, "Run: 11-11"},
      {"a back counts in all, not in the line", 8, 8, "WR", 5, "Run: 12-17"},
  };
  for (const Case& c : cases) {
    LineupTabFixture f;
    f.OffenseRatings(7).RunBlock = static_cast<uint8_t>(c.tackleRunBlock);
    f.OffenseRatings(8).RunBlock = static_cast<uint8_t>(c.guardRunBlock);
    f.OffensePlayer(8).OffensePosition = FixedText(c.guardPosition, 5);
    f.OffenseRatings(1).RunBlock = static_cast<uint8_t>(c.backRunBlock);
    const auto labels = GradeLineupUnits(f.Current());
    EXPECT_EQ(labels[1].Run, c.expected) << c.name;
    EXPECT_FALSE(labels[1].DefenseShown) << c.name;
  }
}

TEST(LineupUnits, TheOffencePassLabelSumsPassBlocking) {
  LineupTabFixture f;
  f.OffenseRatings(9).PassBlock = 7;   // centre
  f.OffenseRatings(5).PassBlock = 3;   // tight end
  f.OffenseRatings(11).PassBlock = 5;  // a tackle playing as a wide receiver's position
  f.OffensePlayer(11).OffensePosition = FixedText("WR", 5);
  // The line is 7 + 5 / 2 = 9.5, shown as 9. The tight end is left out of it and joins only the
  // second number: 12.5, shown as 12.
  EXPECT_EQ(GradeLineupUnits(f.Current())[1].Pass, "Pass: 9-12");
}

TEST(LineupUnits, AFourManLineShowsTheFrontsAndTheWholeDefencesPassRush) {
  LineupTabFixture f;
  for (int p = 1; p <= 4; ++p) f.DefenseRatings(p).PassRush = 5;
  f.DefenseRatings(6).PassRush = 3;  // the inside linebacker rushes too
  f.DefenseRatings(10).PassRush = 1;
  const auto labels = GradeLineupUnits(f.Current());
  // For the side on defence the Pass field carries the text that starts with Sack, and the Sack
  // field the one that starts with Pass. Four linemen of 5 give 20; the linebacker's 3 and the
  // back's 1 raise the whole defence to 24.
  EXPECT_EQ(labels[2].Pass, "Sack: 20-24");
  EXPECT_TRUE(labels[2].DefenseShown);
}

TEST(LineupUnits, TheDefencesPassLabelSumsCoverAndBackfield) {
  LineupTabFixture f;
  f.DefenseRatings(1).PassDefense = 2;  // a lineman without pass rush covers
  f.DefenseRatings(2).PassDefense = 9;  // a rushing lineman does not
  f.DefenseRatings(2).PassRush = 4;
  f.DefenseRatings(5).PassDefense = 4;  // linebacker without pass rush: cover and back
  f.DefenseRatings(6).PassDefense = 6;  // rushing linebacker: back only
  f.DefenseRatings(6).PassRush = 3;
  f.DefenseRatings(8).PassDefense = 7;  // a rushing corner beyond the linebackers still covers
  f.DefenseRatings(8).PassRush = 2;
  f.DefenseRatings(9).PassDefense = 5;  // out of position: half
  f.DefensePlayer(9).DefensePosition = FixedText("DT", 5);
  // Cover is 2 + 4 + 7 + 5 / 2 = 15.5, shown as 15. The backfield leaves out the lineman but takes
  // both linebackers: 4 + 6 + 7 + 2.5 = 19.5, shown as 19. Pass rush therefore removes a lineman
  // or linebacker from cover, but not a player behind them.
  EXPECT_EQ(GradeLineupUnits(f.Current())[2].Sack, "Pass: 15-19");
}

TEST(LineupUnits, TheDefencesRunAndOverallLabels) {
  struct Case {
    int end;
    int safety;
    bool safetyInPosition;
    const char* run;
    const char* overall;
  };
  const Case cases[] = {
      {6, 4, true, "Run: 10", "Overall: 10"},
      {6, 5, false, "Run: 8", "Overall: 8.5"},  // the overall keeps its half
      {0, 1, false, "Run: 0", "Overall: 0.5"},
  };
  for (const Case& c : cases) {
    LineupTabFixture f;
    // Run and total defence get the same numbers, so the two labels can differ only in how they
    // treat a half: 6 + 5 / 2 = 8.5 reads 8 for the run and 8.5 overall.
    f.DefenseRatings(1).RunDefense = static_cast<uint8_t>(c.end);
    f.DefenseRatings(1).TotalDefense = static_cast<uint8_t>(c.end);
    f.DefenseRatings(11).RunDefense = static_cast<uint8_t>(c.safety);
    f.DefenseRatings(11).TotalDefense = static_cast<uint8_t>(c.safety);
    if (!c.safetyInPosition) f.DefensePlayer(11).DefensePosition = FixedText("QB", 5);
    const auto labels = GradeLineupUnits(f.Current());
    EXPECT_EQ(labels[2].Run, c.run) << c.overall;
    EXPECT_EQ(labels[2].Overall, c.overall);
  }
}

TEST(LineupUnits, TheSidesFollowTheBall) {
  LineupTabFixture f;
  // Side 2 with the ball in its formation 1 (empty), side 1 on defence in its 4-3 (empty).
  f.game->OffenseSide = 2;
  f.game->DefenseSide = 2;  // stale: the labels take the side opposite the ball
  // This blocker belongs to side 1's offence, which doesn't have the ball here, so the 8 must not
  // turn up in either side's run label.
  f.OffenseRatings(7).RunBlock = 8;
  const auto labels = GradeLineupUnits(f.Current());
  EXPECT_EQ(labels[2].Run, "Run: 0-0");
  EXPECT_FALSE(labels[2].DefenseShown);
  EXPECT_EQ(labels[1].Run, "Run: 0");
  EXPECT_TRUE(labels[1].DefenseShown);
}

// ---- Lineup grid -------------------------------------------------------------------------------

TEST(LineupGrid, RatingsShowHalvesAndTenPlus) {
  // Ten itself is still written out; the plus form starts above it, at 10.5. Halves below ten are
  // kept.
  const std::pair<double, const char*> cases[] = {{0, "0"},      {7, "7"},    {8.5, "8.5"}, {10, "10"},
                                                  {10.5, "10+"}, {11, "10+"}, {12, "10+"}};
  for (const auto& [rating, text] : cases) EXPECT_EQ(LineupRatingText(rating), text) << rating;
}

TEST(LineupGrid, TheOffenceShowsPositionNameAndKeyRating) {
  LineupTabFixture f;
  f.OffenseRatings(3).Receiving = 12;
  f.OffenseRatings(8).RunBlock = 9;
  f.OffenseRatings(8).PassBlock = 8;
  // A rating is given on purpose, to show that the quarterback's cell leaves it out; the blank
  // after the name remains.
  f.OffenseRatings(6).Receiving = 9;  // the quarterback shows none
  f.slots->SlotTeams[1].Nickname = FixedText("Bears", 15);
  f.slots->SlotTeamMisc[1].RoadBackColor = 0x0000FF;
  f.slots->SlotTeamMisc[1].RoadForeColor = 0xFFFFFF;
  const LineupGridView grid = LineupGridRows(f.Current(), 1);
  EXPECT_FALSE(grid.KickRoles);
  EXPECT_EQ(grid.Cells[0][1], "Bears");
  EXPECT_EQ(grid.Cells[3][0], "WR");
  EXPECT_EQ(grid.Cells[3][1], "Off3 10+");
  EXPECT_EQ(grid.Cells[6][1], "Off6 ");
  EXPECT_EQ(grid.Cells[8][0], "G");
  // Run and pass blocking are averaged, (9 + 8) / 2, and this grid keeps the half.
  EXPECT_EQ(grid.Cells[8][1], "Off8 8.5");
  EXPECT_EQ(grid.CellBack, 0x0000FFu);
  EXPECT_EQ(grid.CellFore, 0xFFFFFFu);
}

TEST(LineupGrid, TheDefenceShowsOverallDefenceInHomeColours) {
  LineupTabFixture f;
  f.DefenseRatings(4).TotalDefense = 11;
  f.DefenseRatings(10).TotalDefense = 6;
  f.slots->SlotTeamMisc[2].HomeBackColor = 0x102030;
  f.slots->SlotTeamMisc[2].HomeForeColor = 0x405060;
  const LineupGridView grid = LineupGridRows(f.Current(), 2);
  EXPECT_EQ(grid.Cells[4][0], "DT");
  EXPECT_EQ(grid.Cells[4][1], "Def4 10+");
  EXPECT_EQ(grid.Cells[10][1], "Def10 6");
  EXPECT_EQ(grid.CellBack, 0x102030u);
  EXPECT_EQ(grid.CellFore, 0x405060u);
}

TEST(LineupGrid, KickPhasesListTheSpecialTeamRoles) {
  // PUNT and FIELDGOALRETURN are included because they resemble the phases that list roles but
  // keep the ordinary lineup.
  const std::pair<const char*, bool> phases[] = {
      {"KICKOFF", true},          {"KICKRETURN", true}, {"PUNTRETURN", true}, {"FIELDGOAL", true},
      {"FIELDGOALDEFENSE", true}, {"PUNT", false},      {"OFFENSE", false},   {"FIELDGOALRETURN", false},
  };
  for (const auto& [phase, roles] : phases) {
    LineupTabFixture f;
    f.game->PlayPhase = phase;
    Lineups& l = f.slots->lineups;
    l.FieldGoalKicker[2] = 3;
    l.KickoffKicker[2] = 3;
    l.PuntReturner[2] = 9;
    // Returners occupy elements 1 to 3. The 0 in the third place means no player, so that row
    // shows its label without a name, as does the punter's row, which the test never fills.
    l.KickReturners[2] = {0, 8, 9, 0};
    l.LongSnapper[2] = 2;
    l.Holder[2] = 10;
    const LineupGridView grid = LineupGridRows(f.Current(), 2);
    EXPECT_EQ(grid.KickRoles, roles) << phase;
    if (!roles) {
      EXPECT_EQ(grid.Cells[1][0], "DE") << phase;
      continue;
    }
    const std::vector<std::string> expected = {"D3 FG",   "D3 KO", " P",    "D9 PR",  "D8 KR 1",
                                               "D9 KR 2", " KR 3", "D2 LS", "D10 HLD"};
    for (size_t row = 1; row <= 9; ++row) EXPECT_EQ(grid.Cells[row][0], expected[row - 1]) << phase << row;
    // Nine roles fill rows 1 to 9; the rows of the ordinary lineup below them must not show
    // through.
    EXPECT_EQ(grid.Cells[10][0], "");
  }
}

// ---- Skill players' lines, scoreboard ----------------------------------------------------------

TEST(SkillPlayerLines, CarriesAndCatchesForBacksAndThePassingLineForTheQuarterback) {
  LineupTabFixture f;
  StatLine& back = f.slots->SlotStats[kGameStats][1][1];
  back.RushAttempts = 12;
  back.RushYards = 57;
  back.Receptions = 3;
  back.ReceivingYards = 4;
  StatLine& busy = f.slots->SlotStats[kGameStats][1][2];
  // With two characters for carries and three for yards, 123 becomes 23 and 1234 becomes 123.
  busy.RushAttempts = 123;  // longer numbers keep the end of a right-aligned field, the start of a left one
  busy.RushYards = 1234;
  busy.Receptions = 0;
  busy.ReceivingYards = -7;
  StatLine& passer = f.slots->SlotStats[kGameStats][1][6];
  passer.Completions = 15;
  passer.PassAttempts = 22;
  passer.PassYards = 180;
  // Sixteen letters against a name field of twelve: the name is cut after the l, and the columns
  // behind it stay in place.
  f.slots->SlotLastNames[1][4] = "Abcdefghijklmnop";
  const std::vector<std::string> lines = SkillPlayerStatLines(f.Current(), 1);
  // One heading and one line for each of the six skill slots.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "               Rush   Rec");
  EXPECT_EQ(lines[1], " Off1         12/57   3/4  ");
  EXPECT_EQ(lines[2], " Off2         23/123  0/-7 ");
  EXPECT_EQ(lines[4], " Abcdefghijkl  0/0    0/0  ");
  EXPECT_EQ(lines[6], " Off6         15/22 180 yds");
}

TEST(SkillPlayerLines, TheSideWithoutTheBallListsItsFirstFormation) {
  LineupTabFixture f;
  // Formation 4 belongs to side 1, which has the ball. Side 2 has different players in its
  // formations 1 and 4, so the name shown tells which one was read; the stat lines and the usage
  // grid must agree on formation 1.
  f.game->OffenseFormation = 4;
  f.slots->lineups.OffenseLineup[2][1][1] = 5;
  f.slots->lineups.OffenseLineup[2][4][1] = 6;
  f.slots->SlotLastNames[2][5] = "First";
  f.slots->SlotLastNames[2][6] = "Fourth";
  Session& s = f.Current();
  EXPECT_EQ(SkillPlayerStatLines(s, 2)[1].substr(0, 6), " First");
  EXPECT_EQ(UsageGridRows(s, 2).Cells[1][0].substr(0, 6), "First ");
}

TEST(ScoreBoardStat, RunNetPassAndTotal) {
  Game g;
  g.TeamRushYards = {0, 104, -3};
  g.TeamPassYards = {0, 210, 0};
  g.TeamSackYards = {0, 14, 8};
  EXPECT_EQ(ScoreBoardStatText(g, 1), "Run 104   Pass 196   Tot 300");
  // Sack yards are taken off even without passing yards, so figures can be negative: 0 - 8 = -8,
  // and -3 - 8 = -11.
  EXPECT_EQ(ScoreBoardStatText(g, 2), "Run -3   Pass -8   Tot -11");
}

// ---- Usage -------------------------------------------------------------------------------------

struct UsageCase {
  const char* name;
  size_t kind;  // 0 carries, 1 receptions, 2 pass attempts
  int real;     // R
  int season;   // S
  int game;     // G
  int realGames;
  bool seasonRule;
  bool gameRule;
  double scale;
  const char* expected;
};

// The count is the next limit not yet passed, less what was used. With 200 in real life, 150 + 10
// used leaves 200 - 160 = 40; 205 used is past that, so 220 - 205 = 15; 235 leaves 240 - 235 = 5.
// Reaching 220 exactly still reads Ok-1, and Ok-0 appears only once the last limit is passed.
// Under the game rule 10 % of 160 is 16, and 3 used leaves 13. With both rules on the smaller
// count wins: 40 against 20 - 10 = 10.
TEST(UsageStatus, TheCountLeftBeforeTheNextLimit) {
  // Season levels 0, 2, 4 (100, 110, 120 %), game levels 0, 2, 4 (10, 20, 30 %); a real season of
  // 16 games.
  const UsageCase cases[] = {
      {"season: mild ahead", 0, 200, 150, 10, 16, true, false, 1, "Ok-40"},
      {"season: past mild", 0, 200, 195, 10, 16, true, false, 1, "Ok-15"},
      {"season: past moderate", 0, 200, 230, 5, 16, true, false, 1, "Ok-5"},
      {"season: one left shows Ok-1", 0, 200, 200, 19, 16, true, false, 1, "Ok-1"},
      {"season: none left shows Ok-1", 0, 200, 200, 20, 16, true, false, 1, "Ok-1"},
      {"season: past all three", 0, 200, 245, 0, 16, true, false, 1, "Ok-0"},
      {"season: the team's scale", 0, 100, 100, 0, 16, true, false, 1.5, "Ok-50"},
      {"game: share of a full season", 0, 160, 0, 3, 16, false, true, 1, "Ok-13"},
      {"game: few real games raise the base", 1, 20, 0, 0, 3, false, true, 1, "Ok-5"},
      {"game: few catches and one today pass the major limit", 1, 8, 0, 1, 16, false, true, 1, "Ok-0"},
      {"game: a passer keeps at least 20", 2, 300, 0, 25, 16, false, true, 1, "Ok-20"},
      {"game: a big count stops at 99", 0, 2000, 0, 0, 16, false, true, 1, "Ok-99"},
      {"both: the smaller count", 0, 200, 150, 10, 16, true, true, 1, "Ok-10"},
      {"no real figure", 0, 0, 0, 0, 16, true, false, 1, "Ok-1"},
      {"no real figure, game rule", 2, 0, 0, 0, 16, false, true, 1, "Ok-1"},
      {"both rules off", 0, 200, 999, 99, 16, false, false, 1, "Ok"},
      {"both rules off, no real figure", 0, 0, 0, 0, 16, false, false, 1, "Ok"},
  };
  for (const UsageCase& c : cases) {
    RulesRecord rules;
    rules.SeasonUsagePenalties = c.seasonRule ? 1 : 0;
    rules.GameUsagePenalties = c.gameRule ? 1 : 0;
    // Element 0 is filler; the three limits follow in rising order.
    rules.SeasonUsageLevels = {0, 0, 2, 4};
    rules.GameUsageLevels = {0, 0, 2, 4};
    StatLine real;
    StatLine season;
    StatLine game;
    real.Games = static_cast<uint8_t>(c.realGames);
    // The kind decides which single field is filled, and the others stay 0, so a status computed
    // from the wrong field would not match.
    auto set = [&](StatLine& line, int value) {
      if (c.kind == 0) line.RushAttempts = static_cast<int16_t>(value);
      if (c.kind == 1) line.Receptions = static_cast<uint8_t>(value);
      if (c.kind == 2) line.PassAttempts = static_cast<int16_t>(value);
    };
    set(real, c.real);
    set(season, c.season);
    set(game, c.game);
    const UsageOutlookInput input{real, season, game, 16, c.scale, rules};
    EXPECT_EQ(UsageStatusText(input, c.kind, 0), c.expected) << c.name;
  }
}

TEST(UsageStatus, OveruseLevelsShowStarsWhateverTheRules) {
  // The third argument is the overuse level, with one star per level. A level above 0 replaces the
  // count, and because no real figures are set, the stars can't depend on them.
  for (uint8_t rule : {0, 1}) {
    RulesRecord rules;
    rules.SeasonUsagePenalties = rule;
    const StatLine line;
    const UsageOutlookInput input{line, line, line, 16, 1, rules};
    EXPECT_EQ(UsageStatusText(input, 0, 1), "*");
    EXPECT_EQ(UsageStatusText(input, 1, 2), "**");
    EXPECT_EQ(UsageStatusText(input, 2, 3), "***");
  }
}

TEST(UsageGrid, RowsListTheSkillSlotsWithTheirStatus) {
  LineupTabFixture f;
  f.slots->SlotTeams[1].City = FixedText("Chicago", 15);
  f.slots->ReceivingOveruse[1][3] = 2;
  f.slots->SlotStats[kRealStats][1][1].RushAttempts = 200;
  f.slots->SlotStats[kSeasonStats][1][1].RushAttempts = 150;
  f.slots->SlotStats[kGameStats][1][1].RushAttempts = 10;
  f.slots->RealSeasonGames[1] = 16;
  Session& s = f.Current();
  // Set on the session itself, since the fixture's copies don't include the league; a second call
  // to Current is not needed for the changes below.
  s.league.LeagueRules.SeasonUsageLevels = {0, 0, 2, 4};

  // Both rules off: "Ok" everywhere except where stars stand.
  UsageGridView grid = UsageGridRows(s, 1);
  EXPECT_EQ(grid.Cells[0], (std::array<std::string, 4>{"Chicago", "Run", "Rec", "Pass"}));
  EXPECT_EQ(grid.Cells[1][0], "Off1 RB");
  EXPECT_EQ(grid.Cells[6][0], "Off6 QB");
  for (size_t row = 1; row <= 6; ++row)
    for (size_t column = 1; column <= 3; ++column)
      EXPECT_EQ(grid.Cells[row][column], row == 3 && column == 2 ? "**" : "Ok") << row << column;

  // A season rule on: players without real-life carries read "Ok-1".
  s.league.LeagueRules.SeasonUsagePenalties = 1;
  grid = UsageGridRows(s, 1);
  // 200 real carries less 150 this season and 10 today leave 40.
  EXPECT_EQ(grid.Cells[1][1], "Ok-40");
  EXPECT_EQ(grid.Cells[2][1], "Ok-1");
  EXPECT_EQ(grid.Cells[3][2], "**");
}

// ---- The whole tab -----------------------------------------------------------------------------

TEST(LineupTabDisplay, ComposesEveryPageAndSettlesTheSides) {
  LineupTabFixture f;
  // Side 1 has the ball, so the display must move the defence to side 2 in the session itself, and
  // likewise raise a history index of 0 to 1.
  f.game->DefenseSide = 1;  // stale
  f.game->PlayHistoryIndex = 0;
  f.game->GameUnderway = "Y";
  f.game->TeamRushYards = {0, 50, 20};
  Session& s = f.Current();
  s.setup.ProgramSetup.LineupTab = 4;
  s.slots.SlotTeamMisc[1].PossessionSeconds[kGameElement] = 125;
  s.slots.SlotTeams[2].City = FixedText("Green Bay", 15);
  const LineupTabView view = DisplayLineupTab(s);
  ASSERT_TRUE(view.Shown);
  EXPECT_EQ(s.game.DefenseSide, 2);
  EXPECT_EQ(s.game.PlayHistoryIndex, 1);
  EXPECT_EQ(view.Tab, 4);
  EXPECT_EQ(view.BallSide, 1);
  EXPECT_TRUE(view.UsageShown);
  EXPECT_EQ(view.TeamCity[2], "Green Bay");
  EXPECT_EQ(view.Usage[2].Cells[0][0], "Green Bay");
  ASSERT_EQ(view.BoxLines.size(), 10u);
  // The possession line comes last, and 125 seconds read 2:05.
  EXPECT_NE(view.BoxLines.back().find("  2:05"), std::string::npos) << view.BoxLines.back();
  EXPECT_EQ(view.ScoreBoardStats[1], "Run 50   Pass 0   Tot 50");
  EXPECT_EQ(view.Units[1].Run, "Run: 0-0");
  EXPECT_EQ(view.Grids[2].Cells[1][0], "DE");
}

TEST(LineupTabDisplay, BeforeTheGameIsUnderWayTheUsageGridsAreLeftAlone) {
  LineupTabFixture f;
  f.game->GameUnderway = "N";
  f.game->PlayHistoryIndex = 3;
  const LineupTabView view = DisplayLineupTab(f.Current());
  EXPECT_TRUE(view.Shown);
  EXPECT_FALSE(view.UsageShown);
  EXPECT_EQ(view.Usage[1].Cells[0][1], "");
  // Read from the session, where the display would have written; the fixture's own game is only
  // the source of the copy. An index above 0 is left as it is.
  EXPECT_EQ(f.session->game.PlayHistoryIndex, 3);
}

TEST(LineupTabDisplay, QuickPlayChangesNothing) {
  LineupTabFixture f;
  f.game->QuickPlayMode = "Y";
  // Both values are ones the display would otherwise correct, so finding them unchanged shows that
  // quick play ends the work before any write.
  f.game->DefenseSide = 1;
  f.game->PlayHistoryIndex = 0;
  Session& s = f.Current();
  const LineupTabView view = DisplayLineupTab(s);
  EXPECT_FALSE(view.Shown);
  EXPECT_EQ(s.game.DefenseSide, 1);
  EXPECT_EQ(s.game.PlayHistoryIndex, 0);
  EXPECT_TRUE(view.BoxLines.empty());
  EXPECT_EQ(view.Grids[1].Cells[1][0], "");
}

}  // namespace
}  // namespace huddle
