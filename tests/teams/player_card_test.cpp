/*
 * Pins the texts of the player card: header labels, opening tabs, the player list, the statistics
 * and analysis tables, the game log frame and the loading of a free agent. A card test fills
 * records of slot 1 through the fixture, builds one part of the card from them and compares the
 * result, in tables often as whole rows where the blanks count too. The records are handed out by
 * reference, so a test can change a field and build again. In the statistics tables the "Real" row
 * comes from the real stat line and the "Computer" row from the season line.
 */
#include "teams/player_card.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/report_text.h"
#include "league/agents.h"
#include "league/player_value.h"
#include "roster_fixture.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

using test::kTeam;
using test::RosterFixture;

// A fixture team with names split the way a team load splits them.
struct CardFixture : RosterFixture {
  CardFixture() {
    TeamRecord& team = slots.SlotTeams[1];
    team.City = "Harbor City";
    team.Nickname = "Gulls";
    slots.SlotTeamMisc[1].HomeForeColor = 0x00FFFF;
    slots.SlotTeamMisc[1].HomeBackColor = 0x800000;
  }
  // The full name is written again after Add, because Add gets only the last name. First and last
  // name also go into the slot's own arrays, which hold them apart from the player record.
  PlayerRecord& Named(int index, const std::string& first, const std::string& last, const std::string& off,
                      const std::string& def = "", const std::string& spe = "") {
    PlayerRecord& p = Add(index, last, off, def, spe);
    p.FullName = last + "," + first;
    slots.SlotFirstNames[1][static_cast<size_t>(index)] = first;
    slots.SlotLastNames[1][static_cast<size_t>(index)] = last;
    return p;
  }
  CardHeader Header(int player) { return BuildCardHeader(slots, 1, player, "/nowhere/PlayerPhotos"); }
  std::vector<CardTable> Tables(int player, int tab, bool inGame = false) {
    return StatisticsTables(slots, 1, player, tab, inGame);
  }
};

// Finds a table by its grid number, so the tests do not depend on the order of the tables. The
// result refers into the given vector: with a temporary vector it must be used up within the same
// statement, as the tests do by comparing or copying a row at once. A missing grid fails the test
// and gives an empty table.
const CardTable& Grid(const std::vector<CardTable>& tables, int grid) {
  for (const CardTable& table : tables)
    if (table.grid == grid) return table;
  static const CardTable kNone;
  ADD_FAILURE() << "no grid " << grid;
  return kNone;
}

// The last `width` characters of a row, blanks removed: the row's last value.
std::string LastValue(const std::string& row, size_t width) {
  return std::string(Trim(LastChars(row, width)));
}

TEST(PlayerCardHeader, NameLabelFollowsTheTeamsUseOfNumbers) {
  struct Case {
    int place1Number;  // uniform number of place 1; places 2 and 3 carry none
    int number;        // the shown player's number (place 10)
    std::string name;
  };
  const std::vector<Case> cases = {
      {0, 23, "Ann Lee"},      // no number in places 1..3: no numbers at all
      {7, 23, "23  Ann Lee"},  // a numbered team
      {7, 0, "00  Ann Lee"},   // number 0 on a numbered team
      {7, 120, "Ann Lee"},     // above 99 adds nothing
      {7, 9, "9  Ann Lee"},
  };
  for (const Case& c : cases) {
    CardFixture f;
    f.Named(1, "Bo", "First", "QB").UniformNumber = static_cast<uint8_t>(c.place1Number);
    f.Named(10, "Ann", "Lee", "RB").UniformNumber = static_cast<uint8_t>(c.number);
    const CardHeader header = f.Header(10);
    // Number and name are two blanks apart. A 0 is written with two digits, but 9 stays a single
    // one. The title carries the bare name in each case.
    EXPECT_EQ(header.name, c.name) << c.place1Number << " " << c.number;
    EXPECT_EQ(header.title, "Ann Lee");
    EXPECT_FALSE(header.freeAgent);
    EXPECT_EQ(header.nameForeColor, 0x00FFFF);
    EXPECT_EQ(header.nameBackColor, 0x800000);
  }
}

TEST(PlayerCardHeader, FreeAgentShowsFullNameOnRedWithoutTeamOrPhoto) {
  CardFixture f;
  // Makes this a numbered team. The agent below has a number and a photo name as well, so their
  // absence from his header is due to his place and not to empty fields.
  f.Named(1, "Bo", "First", "QB").UniformNumber = 12;
  PlayerRecord& agent = f.slots.SlotPlayers[1][kCardAgentPlace];
  agent.FullName = "Doe,John            ";
  agent.UniformNumber = 44;
  f.slots.SlotRatings[1][kCardAgentPlace].PhotoFile = "Doe_John.JPEG";
  const CardHeader header = f.Header(kCardAgentPlace);
  EXPECT_TRUE(header.freeAgent);
  EXPECT_EQ(header.name, "Doe,John");
  EXPECT_EQ(header.title, "Doe,John");
  EXPECT_EQ(header.nameForeColor, 0xFFFFFF);
  EXPECT_EQ(header.nameBackColor, 0x0000FF);
  EXPECT_EQ(header.city, "Free Agent");
  EXPECT_EQ(header.nickname, "");
  EXPECT_FALSE(header.photo.has_value());
}

TEST(PlayerCardHeader, TeamLabelsContractYearPositionsAndRoles) {
  CardFixture f;
  PlayerRecord& p = f.Named(5, "Max", "Cole", "TE   ", "LB   ", "KR   ");
  p.HolderSkill = 1;
  // The year label adds 1850 to the stored byte: 155 + 1850 = 2005.
  f.Real(5).BaseYear = 155;
  f.Ratings(5).Contract = "  3yr ";
  f.Ratings(5).PhotoFile = "Cole_Max.JPEG";
  CardHeader header = f.Header(5);
  EXPECT_EQ(header.city, "Harbor City");
  EXPECT_EQ(header.nickname, "Gulls");
  EXPECT_EQ(header.year, "2005");
  EXPECT_EQ(header.contract, "Contract: 3yr");
  EXPECT_EQ(header.positions, "TE LB KR");
  EXPECT_EQ(header.special, "Holder");
  ASSERT_TRUE(header.photo.has_value());
  EXPECT_EQ(header.photo->filename(), "Cole_Max.JPEG");

  // The record is held by reference, so each new Header call sees the change. With both skills set
  // the two texts are joined by two blanks; with one of them no blank is left over.
  p.LongSnapperSkill = 1;
  EXPECT_EQ(f.Header(5).special, "Holder  Long Snapper");
  p.HolderSkill = 0;
  EXPECT_EQ(f.Header(5).special, "Long Snapper");
  p.LongSnapperSkill = 0;
  EXPECT_EQ(f.Header(5).special, "");

  // Only a defensive position: no blanks around it.
  f.Named(6, "Al", "Post", "", "DT");
  EXPECT_EQ(f.Header(6).positions, "DT");
  EXPECT_EQ(f.Header(6).contract, "");
  // Zero bytes count as blanks: six of them give no contract label at all, and the three behind
  // "2yr" are cut off.
  f.Ratings(6).Contract = std::string(6, '\0');
  EXPECT_EQ(f.Header(6).contract, "");
  f.Ratings(6).Contract = std::string("2yr") + std::string(3, '\0');
  EXPECT_EQ(f.Header(6).contract, "Contract: 2yr");
  // A photo name that could leave the folder gives no file.
  f.Ratings(6).PhotoFile = "../x.jpg";
  EXPECT_FALSE(f.Header(6).photo.has_value());

  f.slots.SlotTeams[1].Nickname = "Harbor City";
  EXPECT_EQ(f.Header(5).nickname, "");
  EXPECT_EQ(f.Header(5).city, "Harbor City");
}

// The cap at 10 is not common to all ratings: 11 becomes "10+" for pass defence, run block,
// receiving and overall, while run defence and pass rush show 11 and 12 as they are. A receiving
// rating of 7 is set right in three characters, which gives the two leading blanks.
TEST(PlayerCardHeader, RatingLabelsKeepTheirOwnForms) {
  CardFixture f;
  PlayerRecord& p = f.Named(3, "Sam", "Hill", "RB");
  PlayerRatings& r = f.Ratings(3);
  r.PassDefense = 11;
  r.RunDefense = 11;
  r.PassRush = 12;
  r.RunBlock = 11;
  r.PassBlock = 10;
  r.Receiving = 7;
  r.TotalDefense = 11;
  // The salary is held in thousands: 250 gives "250,000" and 12345 gives "12,345,000", but 0 is
  // shown as a plain "0".
  p.Salary = 250;
  p.KickReturnAgainst = -3;
  p.RushingStyle = "O";
  p.Age = 27;
  p.KickoffRating = 61;
  f.slots.SlotRunAdjust[1][3] = -2.5;
  f.slots.SlotCatchAdjust[1][3] = -12;
  CardHeader h = f.Header(3);
  EXPECT_EQ(h.passDefense, "10+");
  EXPECT_EQ(h.runDefense, "11");
  EXPECT_EQ(h.passRush, "12");
  EXPECT_EQ(h.runBlock, "10+");
  EXPECT_EQ(h.passBlock, "10");
  EXPECT_EQ(h.overall, "10+");
  EXPECT_EQ(h.receiving, "  7");
  EXPECT_EQ(h.value, "250,000");
  EXPECT_EQ(h.kickReturnAllow, "-3");
  EXPECT_EQ(h.runStyle, "Out");
  EXPECT_EQ(h.age, "27");
  EXPECT_EQ(h.kickDistance, "61");
  EXPECT_EQ(h.keyed, "-2.5");
  EXPECT_EQ(h.doubled, "-12");

  r.Receiving = 11;
  p.Salary = 0;
  p.RushingStyle = "I";
  h = f.Header(3);
  EXPECT_EQ(h.receiving, "10+");
  EXPECT_EQ(h.value, "0");
  EXPECT_EQ(h.runStyle, "In");
  p.RushingStyle = "B";
  EXPECT_EQ(f.Header(3).runStyle, "Both");
  p.Salary = 12345;
  EXPECT_EQ(f.Header(3).value, "12,345,000");
}

TEST(PlayerCardActivation, StoresTheRecomputedOverallDefence) {
  CardFixture f;
  f.Named(4, "Ty", "Ross", "", "LB");
  PlayerRatings& r = f.Ratings(4);
  r.RunDefense = 6;
  r.PassDefense = 2;
  r.PassRush = 10;  // 0.45 x 10 = 4.5 beats the pass defence
  // Starts at zero so that the 10 can only come from the call. 0.85 x 6 is 5.1; with 4.5 and the
  // 0.5 for rounding that makes 10.1, cut to 10.
  r.TotalDefense = 0;
  ActivateCardPlayer(f.slots, 1, 4);
  EXPECT_EQ(r.TotalDefense, 10);  // Int(0.85 x 6 + 4.5 + 0.5) = 10
}

// The first unit with a position decides, offence before defence before special teams. The special
// position must be K or P alone, padded or not, to open its own tab; K-P, KR and a player without
// positions end up on the returns tab.
TEST(PlayerCardTabs, StatisticsTabByPositions) {
  struct Case {
    const char* off;
    const char* def;
    const char* spe;
    int tab;
  };
  const std::vector<Case> cases = {
      {"G", "DT", "K", kOffenseStatTab}, {"", "CB", "P", kDefenseStatTab},
      {"", "", "K", kKickingStatTab},    {"", "", "P", kPuntingStatTab},
      {"", "", "K-P", kReturnsStatTab},  {"", "", "KR", kReturnsStatTab},
      {"", "", "", kReturnsStatTab},     {"     ", "     ", "P    ", kPuntingStatTab},
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    p.OffensePosition = c.off;
    p.DefensePosition = c.def;
    p.SpecialPosition = c.spe;
    EXPECT_EQ(DefaultStatTab(p), c.tab) << c.off << "/" << c.def << "/" << c.spe;
  }
}

// The view "QB" opens the pass log even for a WR, and "LB" and "Kicking" open the defence log even
// for an RB or a TE. Under the other views tested the position decides: TE-WR gives the receiving
// log, but RB-WR the running log. A QB outside the "QB" view gets the running log, as does a
// player without a position.
TEST(PlayerCardTabs, GameLogTabByRosterViewElseByPosition) {
  struct Case {
    const char* view;
    const char* off;
    int tab;
  };
  const std::vector<Case> cases = {
      {"QB", "WR", kPassLogTab},     {"LB", "RB", kDefLogTab},     {"DB", "", kDefLogTab},
      {"Kicking", "TE", kDefLogTab}, {"Skill ", "RB", kRunLogTab}, {"Skill ", "WR", kRecLogTab},
      {"", "TE-WR", kRecLogTab},     {"", "TE", kRecLogTab},       {"", "QB", kRunLogTab},
      {"", "RB-WR", kRunLogTab},     {"Alpha", "", kRunLogTab},
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    p.OffensePosition = c.off;
    EXPECT_EQ(DefaultLogTab(p, c.view), c.tab) << c.view << "/" << c.off;
  }
}

TEST(PlayerCardList, EntriesAndAlphaOrder) {
  CardFixture f;
  f.Named(2, "Zed", "Young", "WR");
  f.Named(5, "Al", "Adams", "", "CB");
  f.Named(9, "Kim", "Moss", "", "", "K");
  EXPECT_EQ(CardListEntry(f.slots, 1, 2), "Young WR");
  EXPECT_EQ(CardListEntry(f.slots, 1, 5), "Adams CB");
  EXPECT_EQ(CardListEntry(f.slots, 1, 9), "Moss K");
  // The list gives roster places in order of last name: Adams at 5, Moss at 9, Young at 2. The
  // empty places between them are left out.
  EXPECT_EQ(AlphaPlayerList(f.slots, 1, kTeam, f.rules), (std::vector<int>{5, 9, 2}));
}

TEST(PlayerCardTables, HeadingsOfEveryTab) {
  CardFixture f;
  f.Named(1, "Ann", "Lee", "RB");
  struct Case {
    int tab;
    int grid;
    const char* heading;
    int width;
  };
  const std::vector<Case> cases = {
      {kOffenseStatTab, 1, "Rushing    Att  Yds  Ave  10  FD Lg TD", 4200},
      {kOffenseStatTab, 2, "Receiving  No Dp  Rac  Yds  Ave  25  FD Lg TD", 4900},
      {kOffenseStatTab, 3, "Passing     Att Cmp    C%  Yds  Ave  Lg  Bd 25  In    I%   Sk  TD   TD%  Rate",
       8300},
      {kOffenseStatTab, 4, "Blocking", 2200},
      {kReturnsStatTab, 1, "Kick Returns  No Yards  Ave   Lg TD", 4000},
      {kReturnsStatTab, 2, "Punt Returns  No FC Yards  Ave  Lg TD", 4200},
      {kKickingStatTab, 1, "Kicking      XPA XPM   XP%  FGA FGM   FG%    40+   50+   Lg   Pts", 7200},
      {kPuntingStatTab, 1, "Punting      Punts Yards  Lg TB BK 20   Ret  Yds    Net   Gross ", 6800},
      {kDefenseStatTab, 1, "Defense    Tackles  Sacks  Deflections  Hurries  Stuffs", 6000},
      {kDefenseStatTab, 2, "Interceptions No Yds  Ave  Lg TD", 3600},
      {kDefenseStatTab, 3, "Fumbles    No  Rec Forced  TD", 3300},
  };
  for (const Case& c : cases) {
    const std::vector<CardTable> tables = f.Tables(1, c.tab);
    const CardTable& table = Grid(tables, c.grid);
    ASSERT_FALSE(table.lines.empty()) << c.tab << "/" << c.grid;
    EXPECT_EQ(table.lines[0], c.heading);
    EXPECT_EQ(table.columnWidth, c.width) << c.heading;
  }
  // The tab constants are used as consecutive numbers here, so a tab added between these two must
  // also carry the fumbles, games and misc grids.
  for (int tab = kOffenseStatTab; tab <= kDefenseStatTab; ++tab) {
    const std::vector<CardTable> tables = f.Tables(1, tab);
    EXPECT_EQ(Grid(tables, 0).lines[0], "Fumbles");
    EXPECT_EQ(Grid(tables, 5).lines[0], "Games");
    EXPECT_EQ(Grid(tables, 6).lines[0], "Misc");
  }
  EXPECT_TRUE(f.Tables(1, kAnalysisStatTab).empty());
}

TEST(PlayerCardTables, GameRowOnlyDuringAGame) {
  CardFixture f;
  f.Named(1, "Ann", "Lee", "RB");
  for (bool inGame : {false, true}) {
    for (int tab = kOffenseStatTab; tab <= kDefenseStatTab; ++tab) {
      for (const CardTable& table : f.Tables(1, tab, inGame)) {
        if (table.grid >= 4) continue;  // blocking, games and misc have their own rows
        // Heading, "Real" and "Computer" make three lines; a game in progress adds a fourth at the
        // end, so the first three keep their places.
        ASSERT_EQ(table.lines.size(), inGame ? 4u : 3u) << table.lines[0];
        EXPECT_EQ(table.lines[1].substr(0, 4), "Real");
        EXPECT_EQ(table.lines[2].substr(0, 8), "Computer");
        if (inGame) {
          EXPECT_EQ(table.lines[3].substr(0, 4), "Game");
        }
      }
    }
    // "Games" never has a game row.
    EXPECT_EQ(Grid(f.Tables(1, kOffenseStatTab, inGame), 5).lines.size(), 3u);
  }
}

TEST(PlayerCardTables, RowsPlaceEachValueInItsWidth) {
  CardFixture f;
  f.Named(1, "Ann", "Lee", "RB");
  StatLine& real = f.Real(1);
  real.Games = 16;
  real.RushAttempts = 250;
  real.RushYards = 1133;
  real.Runs10Plus = 21;
  real.RushFirstDowns = 60;
  real.RushLong = 71;
  real.RushTouchdowns = 9;
  real.Fumbles = 3;
  f.Season(1).Games = 4;
  const std::vector<CardTable> tables = f.Tables(1, kOffenseStatTab);
  // Each value is set right in its column: after 14 characters for label and attempts, the widths
  // are 5, 5, 4, 4, 3 and 3.
  const CardTable& rushing = Grid(tables, 1);
  // 1133 / 250 = 4.532
  EXPECT_EQ(rushing.lines[1], "Real       250 1133  4.5  21  60 71  9");
  // A runner without attempts: "0.0" under "Ave".
  EXPECT_EQ(rushing.lines[2], "Computer     0    0  0.0   0   0  0  0");
  EXPECT_EQ(Grid(tables, 0).lines[1], "Real       3");
  EXPECT_EQ(Grid(tables, 5).lines, (std::vector<std::string>{"Games", "Real     16", "Computer  4"}));

  // A value wider than its column is written whole and pushes the rest right.
  real.RushYards = 12345;
  // Five digits fill the whole column, so no blank parts 12345 from the 250 before it. 12345 / 250
  // = 49.38 is shown as 49.4.
  EXPECT_EQ(Grid(f.Tables(1, kOffenseStatTab), 1).lines[1], "Real       25012345 49.4  21  60 71  9");
}

TEST(PlayerCardTables, MiscAndBlockingFromTheSeasonBreakdown) {
  CardFixture f;
  f.Named(1, "Ole", "Berg", "G");
  PassAnalysisLine& a = f.slots.SlotPassAnalysis[1][1];
  a.PlayerPenalties = 4;
  a.PlayerPenaltyYards = -5;
  a.KicksBlocked = 0;
  a.MvpAwards = 2;
  a.BigHoles = 12;
  a.SacksAllowed = 3;
  a.BadRuns = 7;
  const std::vector<CardTable> tables = f.Tables(1, kOffenseStatTab);
  EXPECT_EQ(Grid(tables, 6).lines, (std::vector<std::string>{"Misc", "Penalties      4", "Yards         -5",
                                                             "Blocked Kicks  0", "MVP            2"}));
  EXPECT_EQ(Grid(tables, 4).lines, (std::vector<std::string>{"Blocking", "Big Holes         12",
                                                             "Sacks Allowed     3", "Bad Runs Allowed  7"}));
}

TEST(PlayerCardTables, LinemanOnOffenseShowsTheThreeTablesWithZeros) {
  CardFixture f;
  f.Named(1, "Ole", "Berg", "G");
  const std::vector<CardTable> tables = f.Tables(1, kOffenseStatTab);
  // A player with nothing recorded gets full rows of zeros; averages and percentages without tries
  // show 0.0 instead of dividing by zero.
  EXPECT_EQ(Grid(tables, 2).lines[1], "Real        0  0    0    0  0.0   0   0  0  0");
  EXPECT_EQ(Grid(tables, 3).lines[2],
            "Computer      0   0   0.0    0  0.0   0   0  0   0   0.0    0   0   0.0   0.0");
}

// Both functions follow the usual passer rating: four parts, each held between 0 and 2.375, are
// added and multiplied by the factor. One completed pass for 13 yards gives 2.375 + 2.375 + 0 +
// 2.375 = 7.125. Times 16.666 that is 118.745, shown as 118.7, but times 100 / 6 it is 118.75,
// shown as 118.8. The other cases round to the same number with either factor, so this one alone
// tells the two functions apart.
TEST(PlayerCardTables, PasserRatingUsesTheCardsFactor) {
  struct Case {
    int attempts, completions, yards, touchdowns, interceptions;
    double card;  // factor 16.666
    double slot;  // factor 100 / 6
  };
  const std::vector<Case> cases = {
      {10, 2, 20, 0, 0, 39.6, 39.6}, {10, 8, 130, 2, 0, 158.3, 158.3}, {1, 1, 13, 0, 0, 118.7, 118.8},
      {0, 0, 0, 0, 0, 0.0, 0.0},     {10, 0, 0, 0, 5, 0.0, 0.0},
  };
  CardFixture f;
  f.Named(1, "Jo", "Arm", "QB");
  for (const Case& c : cases) {
    StatLine& line = f.Real(1);
    line.PassAttempts = static_cast<int16_t>(c.attempts);
    line.Completions = static_cast<int16_t>(c.completions);
    line.PassYards = static_cast<int16_t>(c.yards);
    line.PassTouchdowns = static_cast<uint8_t>(c.touchdowns);
    line.PassInterceptions = static_cast<uint8_t>(c.interceptions);
    EXPECT_DOUBLE_EQ(CardPasserRating(line), c.card) << c.attempts << "/" << c.completions;
    EXPECT_DOUBLE_EQ(SlotPasserRating(c.attempts, c.completions, c.yards, c.touchdowns, c.interceptions),
                     c.slot);
    EXPECT_EQ(LastValue(Grid(f.Tables(1, kOffenseStatTab), 3).lines[1], 6), FormatNumber(c.card, "##0.0"));
  }
}

TEST(PlayerCardTables, PuntingNetAndGross) {
  CardFixture f;
  f.Named(1, "Pat", "Boot", "", "", "P");
  StatLine& s = f.Real(1);
  s.Punts = 10;
  s.PuntYards = 450;
  s.PuntReturnsAllowed = 3;
  s.PuntReturnYardsAllowed = 40;
  // Each touchback costs 20 yards of the net: (450 - 40 - 2 x 20) / 10 = 37.0, while the gross is
  // 450 / 10 = 45.0.
  s.PuntTouchbacks = 2;
  s.PuntLong = 61;
  const std::string row = Grid(f.Tables(1, kPuntingStatTab), 1).lines[1];
  EXPECT_EQ(row, "Real           10    450  61  2  0  0     3   40   37.0    45.0");
  EXPECT_EQ(Grid(f.Tables(1, kPuntingStatTab), 1).lines[2],
            "Computer        0      0   0  0  0  0     0    0    0.0     0.0");
}

TEST(PlayerCardTables, KickingPercentagesWithAndWithoutTries) {
  CardFixture f;
  f.Named(1, "Kai", "Foot", "", "", "K");
  StatLine& s = f.Real(1);
  s.ExtraPointAttempts = 30;
  s.ExtraPointsMade = 29;
  s.FieldGoalAttempts = 20;
  s.FieldGoalsMade = 15;
  s.FieldGoalAttempts50Plus = 3;
  s.FieldGoalsMade50Plus = 1;
  s.FieldGoalLong = 52;
  const std::string row = Grid(f.Tables(1, kKickingStatTab), 1).lines[1];
  // No kick from 40 yards: "0.0" under "40+"; 1 of 3 from 50: 33.3; 29 + 45 points.
  EXPECT_EQ(row, "Real          30  29  96.7   20  15  75.0    0.0  33.3   52    74");
}

TEST(PlayerCardTables, ReturnsAndDefenseRows) {
  CardFixture f;
  f.Named(1, "Rey", "Fast", "", "CB", "KR");
  StatLine& s = f.Real(1);
  s.KickReturns = 4;
  s.KickReturnYards = 90;
  s.KickReturnLong = 40;
  s.PuntReturns = 3;
  s.FairCatches = 2;
  s.PuntReturnYards = 20;
  s.Tackles = 55;
  s.Sacks = 2;
  s.PassesDefended = 9;
  s.Interceptions = 3;
  s.InterceptionYards = 41;
  s.FumblesRecovered = 1;
  s.ForcedFumbles = 2;
  std::vector<CardTable> tables = f.Tables(1, kReturnsStatTab);
  const std::string kick = Grid(tables, 1).lines[1];
  // The row is 35 characters of label and values plus nine blanks at its end. They belong to the
  // text, so a trimmed row would fail.
  EXPECT_EQ(kick, "Real           4    90  22.5  40  0" + std::string(9, ' '));
  EXPECT_EQ(kick.size(), 44u);
  // 20 / 3 = 6.67 is shown as 6.7: the two fair catches have a column of their own and do not
  // count as returns in the average.
  EXPECT_EQ(Grid(tables, 2).lines[1], "Real           3  2    20  6.7   0  0");
  tables = f.Tables(1, kDefenseStatTab);
  EXPECT_EQ(Grid(tables, 1).lines[1], "Real          55      2          9         0        0");
  EXPECT_EQ(Grid(tables, 2).lines[1], "Real           3  41 13.7   0  0");
  EXPECT_EQ(Grid(tables, 3).lines[1], "Real        0   1     2     0");
}

TEST(PlayerCardAnalysis, RushingByRunType) {
  CardFixture f;
  f.Named(1, "Ann", "Lee", "RB");
  RunRecAnalysisLine& a = f.slots.SlotRunRecAnalysis[1][1];
  for (size_t type = 1; type <= 6; ++type) {
    if (type == kTrapRun) continue;
    a.RunTypeAttempts[type] = 18;
    a.RunTypeGains[type] = 12;
    a.RunTypeYards[type] = 70;
  }
  a.RunTypeAttempts[kMiscRun] = 10;
  a.RunTypeGains[kMiscRun] = 5;
  StatLine& season = f.Season(1);
  // Five types with 18 runs and 10 "Misc" runs add up to these 100, but the types hold only 5 x 70
  // = 350 yards. The totals row shows 380, since it takes its attempts, yards and touchdowns from
  // the season line.
  season.RushAttempts = 100;
  season.RushYards = 380;
  season.RushTouchdowns = 4;
  const std::vector<CardTable> tables = AnalysisTables(f.slots, 1, 1);
  ASSERT_EQ(tables.size(), 3u);
  const CardTable& run = tables[0];
  EXPECT_EQ(run.grid, 1);
  EXPECT_EQ(run.columnWidth, 4000);
  ASSERT_EQ(run.lines.size(), 9u);
  EXPECT_EQ(run.lines[0], "Rushing    Att Yards  Ave  Gain%  TD");
  // No "Trap" runs: 0, 0, 0.0, 0.0, 0.
  EXPECT_EQ(run.lines[3], "Trap         0    0   0.0    0.0   0");
  EXPECT_EQ(run.lines[1], "Dive        18   70   3.9   66.7   0");
  EXPECT_EQ(run.lines[7], "Misc        10    0   0.0   50.0   0");
  // 60 gains in the named types over 100 attempts; the five "Misc" gains are not summed.
  EXPECT_EQ(run.lines[8], "Totals     100  380   3.8   60.0   4");
}

TEST(PlayerCardAnalysis, ReceivingAndPassingBySlot) {
  CardFixture f;
  f.Named(1, "Jo", "Arm", "QB");
  RunRecAnalysisLine& r = f.slots.SlotRunRecAnalysis[1][1];
  r.CategoryReceptions[kShortPass] = 4;
  r.CategoryTargets[kShortPass] = 6;
  r.CategoryReceivingYards[kShortPass] = 30;
  PassAnalysisLine& p = f.slots.SlotPassAnalysis[1][1];
  p.CategoryAttempts[kMediumPass] = 10;
  p.CategoryCompletions[kMediumPass] = 8;
  p.CategoryPassYards[kMediumPass] = 130;
  p.CategoryTouchdowns[kMediumPass] = 2;
  p.CategorySacks[kMediumPass] = 1;
  StatLine& season = f.Season(1);
  // One attempt here against ten in "Medium": the totals row follows the season line and not the
  // sum of the categories. These numbers are also the ones for which the two rating factors differ
  // in the digit shown.
  season.PassAttempts = 1;
  season.Completions = 1;
  season.PassYards = 13;
  const std::vector<CardTable> tables = AnalysisTables(f.slots, 1, 1);
  const CardTable& rec = tables[1];
  EXPECT_EQ(rec.columnWidth, 4150);
  ASSERT_EQ(rec.lines.size(), 10u);
  EXPECT_EQ(rec.lines[0], "Receiving  Rec Att    C%  Yds  Ave  TD");
  // The catch rate counts targets, 4 / 6 = 66.7 percent, but the average counts catches: 30 / 4 =
  // 7.5.
  EXPECT_EQ(rec.lines[2], "Short        4   6  66.7   30  7.5   0");
  EXPECT_EQ(rec.lines[7], "3rd Down     0   0   0.0    0  0.0   0");
  const CardTable& pass = tables[2];
  EXPECT_EQ(pass.columnWidth, 7100);
  ASSERT_EQ(pass.lines.size(), 10u);
  EXPECT_EQ(pass.lines[0], "Passing    Att Cmp    C%  Yds  Ave  In    I%   Sk  TD   TD%  Rate");
  // The average is per completion: 130 / 8 = 16.25, shown as 16.3, where per attempt it would be
  // 13.0. The touchdown rate does count attempts: 2 / 10 = 20.0 percent.
  EXPECT_EQ(pass.lines[3], "Medium      10   8  80.0  130 16.3   0   0.0    1   2  20.0 158.3");
  EXPECT_EQ(pass.lines[8], "4th Qtr      0   0   0.0    0  0.0   0   0.0    0   0   0.0   0.0");
  // The totals rate with the shared passer rating (100 / 6), not the card's 16.666.
  EXPECT_EQ(LastValue(pass.lines[9], 6), "118.8");
  EXPECT_EQ(pass.lines[9].substr(0, 6), "Totals");
}

TEST(PlayerCardAnalysis, NothingForPlayerZero) {
  CardFixture f;
  // Player 0 gives no tables at all, not tables filled with zeros.
  EXPECT_TRUE(AnalysisTables(f.slots, 1, 0).empty());
}

TEST(PlayerCardLog, HeadingPerTabAndRowsByGamesPlayed) {
  struct Case {
    int tab, games, player, rows;
    const char* heading;
  };
  // A frame has one row on top, one for each game and one for the total, so 12 games give 14 rows
  // and no games give 2. With player 0 the frame does not shrink that far: 12 games give 22 rows,
  // while 25 games need 27 either way.
  const std::vector<Case> cases = {
      {kRunLogTab, 12, 3, 14, " Run  Yds   Ave  Lg  TD"},
      {kRecLogTab, 25, 3, 27, " Rec  Dp  Yds   Ave  Lg  TD"},
      {kPassLogTab, 0, 3, 2, " Att Cmp  Yds  I  TD  Sk  Rate"},
      {kDefLogTab, 12, 0, 22, "Tackle Stuff Sack  Int  PassDf"},
      {kDefLogTab, 25, 0, 27, "Tackle Stuff Sack  Int  PassDf"},
  };
  for (const Case& c : cases) {
    const CardLogFrame frame = BuildLogFrame(c.tab, c.games, c.player);
    EXPECT_EQ(frame.heading, c.heading);
    EXPECT_EQ(frame.rows, c.rows) << c.games << "/" << c.player;
    ASSERT_EQ(frame.labels.size(), static_cast<size_t>(c.rows));
    EXPECT_EQ(frame.labels[0], "");
    if (c.games > 0) {
      EXPECT_EQ(frame.labels[static_cast<size_t>(c.games)], std::to_string(c.games));
    }
    EXPECT_EQ(frame.labels[static_cast<size_t>(c.games + 1)], " T");
  }
}

TEST(PlayerCardAgent, ReadsTheSevenRecordsIntoTheScratchPlace) {
  test::TempDir dir;
  const RecordFile agents(dir.Path(), kAgentsFileName, kAgentRecordLength);
  // Two agents with different values in each record, so that reading the second one also proves
  // the step from one agent to the next.
  for (int agent = 1; agent <= 2; ++agent) {
    PlayerRecord p;
    p.Team = kFreeAgentTeam;
    p.FullName = agent == 1 ? "One,Al" : "Two,Bo";
    StatLine real;
    real.BaseYear = static_cast<uint8_t>(150 + agent);
    StatLine season;
    season.Tackles = static_cast<uint8_t>(10 * agent);
    PassAnalysisLine pass;
    pass.MvpAwards = static_cast<uint8_t>(agent);
    RunRecAnalysisLine runRec;
    runRec.RunTypeAttempts[1] = static_cast<uint8_t>(agent);
    PlayerRatings ratings;
    ratings.RunDefense = static_cast<uint8_t>(agent + 3);
    DepthChartRecord depth;
    depth.TightEndDepth = static_cast<uint8_t>(agent);
    // Record numbers start at 1 and an agent takes seven in a row: agent 1 has 1 to 7, agent 2 has
    // 8 to 14. The order of the seven writes below is the layout the reader relies on, so the two
    // must change together.
    const int64_t first = 7LL * agent - 6;
    agents.Write(first, p);
    agents.Write(first + 1, real);
    agents.Write(first + 2, season);
    agents.Write(first + 3, pass);
    agents.Write(first + 4, runRec);
    agents.Write(first + 5, ratings);
    agents.Write(first + 6, depth);
  }
  TeamSlots slots;
  ReadAgentIntoSlot(dir.Path(), slots, 1, 2);
  const size_t p = kCardAgentPlace;
  // Only the six characters of the name itself are compared, so padding behind it in the stored
  // field does not matter.
  EXPECT_EQ(slots.SlotPlayers[1][p].FullName.substr(0, 6), "Two,Bo");
  EXPECT_EQ(slots.SlotStats[kRealStats][1][p].BaseYear, 152);
  EXPECT_EQ(slots.SlotStats[kSeasonStats][1][p].Tackles, 20);
  EXPECT_EQ(slots.SlotPassAnalysis[1][p].MvpAwards, 2);
  EXPECT_EQ(slots.SlotRunRecAnalysis[1][p].RunTypeAttempts[1], 2);
  EXPECT_EQ(slots.SlotRatings[1][p].RunDefense, 5);
  EXPECT_EQ(slots.SlotDepthCharts[1][p].TightEndDepth, 2);
  EXPECT_EQ(slots.SlotPlayers[1][1].Team, 0);  // the roster places are untouched
}

}  // namespace
}  // namespace huddle
