/*
 * Checks how a team's record, players and season figures turn into ranked award lists, and how
 * those lists turn into report lines. AwardTeam fills slot 1 with a small team, ScoreTeamForAwards
 * adds its candidates to an AwardLists, and PrintAwards lays the lists out; the last test takes
 * the whole path through BuildAwards over several locations. Two-position linemen and general
 * defensive positions need a die roll to pick their list, so the tests push rolls in the order the
 * scoring takes them. Equal scores keep the order of insertion, which makes the order of teams and
 * roster places matter too.
 */
#include "stats/awards.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "leader_fixture.h"
#include "stats/leaders/report_scope.h"

namespace huddle {
namespace {

// A team in slot 1: its record and the players placed on it.
class AwardTeam {
 public:
  // The abbreviation is also part of the coach's name, so his entry reads "Coach ABC ABC": the
  // name, then the team.
  explicit AwardTeam(const std::string& abbreviation = "ABC", int won = 0, int lost = 0, int tied = 0) {
    TeamRecord& team = slots->SlotTeams[1];
    team.Abbreviation = abbreviation;
    team.CoachName = FixedText("Coach " + abbreviation, 20);
    team.Won = static_cast<uint8_t>(won);
    team.Lost = static_cast<uint8_t>(lost);
    team.Tied = static_cast<uint8_t>(tied);
  }

  // Places a player at `place` with his three positions and league-season line.
  PlayerRecord& Add(int place, const std::string& name, const std::string& offense,
                    const std::string& defense = "", const std::string& special = "",
                    const StatLine& line = {}) {
    // `place` indexes slot 1's arrays unchecked, so it must be a valid roster place. The returned
    // reference points into `slots` and ends with this AwardTeam.
    const auto p = static_cast<size_t>(place);
    PlayerRecord& player = slots->SlotPlayers[1][p];
    player.ShortName = FixedText(name, 10);
    player.OffensePosition = FixedText(offense, 5);
    player.DefensePosition = FixedText(defense, 5);
    player.SpecialPosition = FixedText(special, 5);
    slots->SlotStats[kSeasonStats][1][p] = line;
    return player;
  }
  // Add leaves the ratings alone; a test that depends on blocking or formation slots sets them
  // here before it calls Score.
  PlayerRatings& Ratings(int place) { return slots->SlotRatings[1][static_cast<size_t>(place)]; }

  // Entries join whatever `lists` already holds, so one AwardLists can collect several teams.
  void Score(AwardLists& lists, Dice& dice) const { ScoreTeamForAwards(*slots, dice, lists); }

  std::unique_ptr<TeamSlots> slots = std::make_unique<TeamSlots>();
};

// Places count from 1 and unfilled ones give an empty string, so the result has as many elements
// as the list has places.
std::vector<std::string> Texts(const AwardList& list) {
  std::vector<std::string> out;
  for (int k = 1; k <= list.Places(); ++k) out.push_back(list.Text(k));
  return out;
}

TEST(AwardList, InsertsBelowEqualScoresAndDropsPastTheLastPlace) {
  AwardList list(3);
  list.Insert(5, "a");
  list.Insert(7, "b");
  list.Insert(5, "c");  // equal to a: below it
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"b", "a", "c"}));
  list.Insert(6, "d");  // c drops out
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"b", "d", "a"}));
  list.Insert(5, "e");  // equal to the last: stays out
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"b", "d", "a"}));
}

// An unfilled place also reads as score 0 with an empty text, so an entry has to score above zero
// to be told from a gap.
TEST(AwardList, ScoresOfZeroOrLessNeverEnter) {
  AwardList list(3);
  list.Insert(0, "zero");
  list.Insert(-4, "negative");
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(list.Score(1), 0);
}

// A tie counts as half a win: 4-11-1 gives p = 4.5 / 16 = 0.28125. The share subtracted from p
// matches 0.5 + margin / 40 / games: +50 points over 16 games give 0.578125, -200 give 0.1875.
// Without games it stays 0.5, hence 1000 + 0 - 50 = 950.
TEST(ScoreTeamForAwards, CoachScoresFromRecordAndPoints) {
  struct Case {
    int won, lost, tied, pointsFor, pointsAgainst, score;
  };
  for (const Case& c :
       std::vector<Case>{{0, 0, 0, 0, 0, 950},           // no games: p = 0 over one game
                         {10, 6, 0, 300, 250, 1630},     // 1625, + 100 x (0.625 - 0.578125)
                         {8, 8, 0, 200, 200, 1500},      // p = 0.5, no margin
                         {4, 11, 1, 150, 350, 1290}}) {  // 1281.25 -> 1281, + 100 x (0.28125 - 0.1875)
    AwardTeam team("ABC", c.won, c.lost, c.tied);
    team.slots->SlotTeams[1].OwnPoints = static_cast<int16_t>(c.pointsFor);
    team.slots->SlotTeams[1].OppPoints = static_cast<int16_t>(c.pointsAgainst);
    AwardLists lists;
    ScriptedDice dice;
    team.Score(lists, dice);
    EXPECT_EQ(lists[Award::Coach].Score(1), c.score) << c.won << "-" << c.lost << "-" << c.tied;
    EXPECT_EQ(lists[Award::Coach].Text(1), "Coach ABC ABC");
  }
}

// The expected scores fit 1000 plus the rating times 0.1, 0.25, 0.75, 1.5, 2.75 and 3.25 for the
// six bands. The rating enters as 158.3, already rounded: 158.3 x 3.25 = 514.475 gives 1514, where
// 158.333 would give 1515.
TEST(ScoreTeamForAwards, QuarterbackRatingIsWeightedByAttempts) {
  // A perfect passer (rating 158.3) at each band's edges.
  struct Case {
    int attempts, score;
  };
  for (const Case& c : std::vector<Case>{{50, 1016},
                                         {51, 1040},
                                         {100, 1040},
                                         {101, 1119},
                                         {200, 1119},
                                         {201, 1237},
                                         {300, 1237},
                                         {301, 1435},
                                         {350, 1435},
                                         {351, 1514}}) {
    StatLine line;
    line.PassAttempts = static_cast<int16_t>(c.attempts);
    line.Completions = static_cast<int16_t>(c.attempts);
    line.PassYards = static_cast<int16_t>(13 * c.attempts);
    // Each part of the rating must reach its cap. The + 1 makes up for the integer division: 51
    // attempts would give 6 touchdowns, 11.8 percent and just under the cap of 11.875, while 7 are
    // enough.
    line.PassTouchdowns = static_cast<uint8_t>(c.attempts * 12 / 100 + 1);
    AwardTeam team;
    team.Add(1, "Passer", "QB", "", "", line);
    AwardLists lists;
    ScriptedDice dice;
    team.Score(lists, dice);
    EXPECT_EQ(lists[Award::QB].Score(1), c.score) << c.attempts;
  }
}

// The same line goes to both players, so the gap between their scores comes from position alone:
// another base, another value for rushing, and the wins that only the quarterback's sum includes.
// Rounding after each step matters, as the halves in the sums show.
TEST(ScoreTeamForAwards, OffensiveFiguresOfSkillPlayersAndQuarterbacks) {
  StatLine line;
  line.ReceivingYards = 52;  // 10.4
  line.ReceivingTouchdowns = 1;
  line.RushYards = 70;  // 10 for a back, 1.5 for a quarterback
  line.RushTouchdowns = 2;
  line.Fumbles = 3;
  AwardTeam team("ABC", 5);
  team.Add(1, "Back", "RB", "", "", line);
  team.Add(2, "Passer", "QB", "", "", line);
  team.slots->SlotPassAnalysis[1][1].MvpAwards = 2;
  AwardLists lists;
  ScriptedDice dice;
  team.Score(lists, dice);
  // Back: 1020, + 10.4 + 2 -> 1032, + 10 + 8 -> 1050, - 3 fumbles.
  EXPECT_EQ(lists[Award::RB].Score(1), 1047);
  // Quarterback: 1000 + 0 rating, + 12.4 -> 1012, + 1.5 + 2 -> 1016 (1015.5 to even), - 3, + 2 x 5 wins.
  EXPECT_EQ(lists[Award::QB].Score(1), 1023);
  // Both positions meet in one MVP list, in the order of their scores: 1047 before 1023.
  EXPECT_EQ(Texts(lists[Award::OffensiveMvp])[0], "Back ABC");
  EXPECT_EQ(Texts(lists[Award::OffensiveMvp])[1], "Passer ABC");
}

TEST(ScoreTeamForAwards, InteriorLinemenNeedAFormationOneSlot) {
  StatLine line;
  line.Games = 10;
  line.ReceivingYards = 100;  // not counted for a lineman
  AwardTeam team;
  team.Add(1, "Starter", "G", "", "", line);
  // A filled slot in formation 1 is what admits the starter; the reserve gets none.
  team.Ratings(1).OffenseSlots[1] = 3;
  team.Ratings(1).RunBlock = 5;
  team.Ratings(1).PassBlock = 4;
  team.Add(2, "Reserve", "G", "", "", line);
  // With 9 + 9 the reserve would score 1180 and lead the list if the missing slot did not keep him
  // out.
  team.Ratings(2).RunBlock = 9;
  team.Ratings(2).PassBlock = 9;
  AwardLists lists;
  ScriptedDice dice;
  team.Score(lists, dice);
  EXPECT_EQ(lists[Award::G].Score(1), 1000 + 10 * 9);
  EXPECT_EQ(Texts(lists[Award::G]), (std::vector<std::string>{"Starter ABC", "", "", "", "", ""}));
  EXPECT_EQ(Texts(lists[Award::OffensiveMvp])[1], "");
}

// A roll of 2 takes the first-named position for G-T and C-T but the second-named for C-G, so the
// mapping can't be reduced to one rule for all pairs.
TEST(ScoreTeamForAwards, TwoPositionLinemenAreSkillScoredAndPlacedByTheDraw) {
  struct Case {
    const char* position;
    int draw;
    Award list;
  };
  for (const Case& c : std::vector<Case>{{"G-T", 2, Award::G},
                                         {"G-T", 1, Award::T},
                                         {"C-T", 2, Award::C},
                                         {"C-T", 1, Award::T},
                                         {"C-G", 2, Award::G},
                                         {"C-G", 1, Award::C}}) {
    StatLine line;
    line.ReceivingYards = 50;
    line.Games = 10;
    AwardTeam team;
    team.Add(1, "Swing", c.position, "", "", line);
    team.Ratings(1).OffenseSlots[1] = 2;
    // Blocking that must not count: 10 games x 9 would lift the score from 1010 to 1100.
    team.Ratings(1).RunBlock = 9;
    AwardLists lists;
    ScriptedDice dice;
    dice.PushRoll(c.draw, 2);
    team.Score(lists, dice);
    EXPECT_EQ(lists[c.list].Text(1), "Swing ABC") << c.position << c.draw;
    EXPECT_EQ(lists[c.list].Score(1), 1010) << c.position;  // receiving yards / 5, no blocking
    // Nothing left over proves that the position was really drawn and not fixed.
    EXPECT_EQ(dice.Remaining(), 0u);
  }
}

// One player can stand in an offensive and a defensive list at once, and each side takes its own
// roll. Swapping the two sides would hand the rolls to the wrong positions and change the lists.
TEST(ScoreTeamForAwards, DefendersScoreFromRatingsAndFiguresAndDrawAfterTheOffence) {
  StatLine line;
  line.Sacks = 3;
  line.Tackles = 52;  // 10.4
  line.Interceptions = 2;
  line.InterceptionTouchdowns = 1;
  line.FumbleTouchdowns = 1;
  AwardTeam team("ABC", 3, 1);
  PlayerRecord& end = team.Add(1, "Rusher", "G-T", "DL", "", line);
  // These three ratings make the 11 in the sum below; its 5 games are one more than the 3-1 record
  // holds.
  end.BaseRunDefense = 4;
  end.BasePassDefense = 2;
  end.BasePassRush = 5;
  team.Ratings(1).OffenseSlots[1] = 1;
  team.Add(2, "Backer", "", "LB");
  team.Add(3, "Safety", "", "DB");
  AwardLists lists;
  ScriptedDice dice;
  dice.PushRoll(2, 2);  // the offence first: a guard
  dice.PushRoll(1, 2);  // then the defence: an end
  dice.PushRoll(2, 2);  // LB: outside
  dice.PushRoll(1, 2);  // DB: safety
  team.Score(lists, dice);
  EXPECT_EQ(lists[Award::G].Text(1), "Rusher ABC");
  // 5 games x 11 = 55, + 6 sacks, + 10.4 -> 71, + 8, + 20, + 6 for three wins.
  EXPECT_EQ(lists[Award::DE].Score(1), 105);
  EXPECT_EQ(lists[Award::OLB].Text(1), "Backer ABC");
  EXPECT_EQ(lists[Award::S].Text(1), "Safety ABC");
  EXPECT_EQ(lists[Award::DefensiveMvp].Text(1), "Rusher ABC");
  // A defender without ratings or figures scores 6 (the wins) and still ranks.
  EXPECT_EQ(lists[Award::OLB].Score(1), 6);
}

// A "K-P" player enters both the kicking and the punting list from a single roster place.
TEST(ScoreTeamForAwards, SpecialTeamsScores) {
  StatLine kicker;
  kicker.FieldGoalsMade = 20;
  // The divisor 25 is the 23 attempts plus 2, so 20 of 23 counts as 80 and not 87.
  kicker.FieldGoalAttempts = 23;  // 20 / 25 x 100 = 80
  kicker.ExtraPointsMade = 30;
  kicker.PuntYards = 405;  // 40.5, then 405 / 10 x 10 = 405
  // Nine punts are divided as ten, which gives 40.5 and not 45.
  kicker.Punts = 9;
  StatLine returner;
  returner.PuntReturnYards = 120;
  returner.KickReturnYards = 300;
  returner.KickReturnTouchdowns = 1;
  AwardTeam team;
  team.Add(1, "Toe", "", "", "K-P", kicker);
  team.Add(2, "Runner", "", "", "KR", returner);
  AwardLists lists;
  ScriptedDice dice;
  team.Score(lists, dice);
  EXPECT_EQ(lists[Award::K].Score(1), 1000 + 200 + 90 + 80);
  // The punting score goes on from the kicking score: 1370 + 40.5 -> 1410 (halves to even), + 405.
  EXPECT_EQ(lists[Award::P].Score(1), 1815);
  EXPECT_EQ(lists[Award::Returner].Score(1), 1000 + 420 + 10);
}

// All four passers have no figures and tie. The list has three places, so the last one scored,
// Second BBB, finds no room.
TEST(ScoreTeamForAwards, EqualScoresRankByTeamThenRosterPlace) {
  AwardLists lists;
  ScriptedDice dice;
  for (const char* abbreviation : {"AAA", "BBB"}) {
    AwardTeam team(abbreviation);
    team.Add(1, "First", "QB");
    team.Add(2, "Second", "QB");
    team.Score(lists, dice);
  }
  EXPECT_EQ(Texts(lists[Award::QB]), (std::vector<std::string>{"First AAA", "Second AAA", "First BBB"}));
}

// ---- The report text ---------------------------------------------------------------------------

// Three texts at columns 1, 25 and 50, padded to column 75 when `padded`.
std::string Columns(const std::string& a, const std::string& b, const std::string& c, bool padded = true) {
  // The widths 24 and 25 put the second text at index 24 and the third at index 49. Headings and
  // MVP rows use the unpadded form, which ends with the third text.
  std::string line = FixedText(a, 24) + FixedText(b, 25) + c;
  return padded ? FixedText(line, 74) : line;
}

// Places run down a team before moving to the next: with two rows, places 1 and 2 are the first
// team, 3 and 4 the second, 5 and 6 the third.
TEST(PrintAwards, SevenBacksFillTwoRowsOfThreeTeams) {
  AwardLists lists;
  for (int i = 1; i <= 7; ++i) lists[Award::RB].Insert(100 - i, "Back" + std::to_string(i) + " ABC");
  const std::vector<std::string> lines = PrintAwards(lists);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], " League Awards");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], Columns(" Offense-1st Team", " Offense-2nd Team", " Offense-3rd Team", false));
  // The separator keeps the search from matching a name pieced together across two rows.
  const std::string rows = lines[3] + "|" + lines[4];
  EXPECT_EQ(lines[3], Columns(" RB Back1 ABC", " RB Back3 ABC", " RB Back5 ABC"));
  EXPECT_EQ(lines[4], Columns(" RB Back2 ABC", " RB Back4 ABC", " RB Back6 ABC"));
  EXPECT_EQ(rows.find("Back7"), std::string::npos);
  EXPECT_EQ(lines[3].size(), 74u);  // padded to column 75
}

TEST(PrintAwards, SectionsInOrderWithEmptyPlacesAsLabels) {
  const std::vector<std::string> lines = PrintAwards(AwardLists());
  // Heading, 2 + 12 offence rows, 1 + 11 defence, 1 + 3 special, MVP heading and 20 rows, and the
  // empty lines after the title and after each team section.
  ASSERT_EQ(lines.size(), 2u + 13 + 13 + 5 + 21);
  EXPECT_EQ(lines[5], Columns(" WR ", " WR ", " WR "));
  EXPECT_EQ(lines[7], Columns(" QB ", " QB ", " QB "));
  // Labels are right-aligned in three characters and followed by a space, so C gets two leading
  // blanks and ILB none.
  EXPECT_EQ(lines[9], Columns("  C ", "  C ", "  C "));
  EXPECT_EQ(lines[14], "");
  EXPECT_EQ(lines[15], Columns(" Defense-1st Team", " Defense-2nd Team", " Defense-3rd Team", false));
  EXPECT_EQ(lines[20], Columns("ILB ", "ILB ", "ILB "));
  EXPECT_EQ(lines[28], Columns(" Special-1st Team", " Special-2nd Team", " Special-3rd Team", false));
  EXPECT_EQ(lines[31], Columns("Ret ", "Ret ", "Ret "));
  EXPECT_EQ(lines[33], Columns("  Offensive MVP", " Defensive MVP", " Coach of the Year", false));
  EXPECT_EQ(lines[34], Columns("  1 ", "  1 ", "", false));
}

TEST(PrintAwards, CoachRowsStayBlankPastTheTeamsWhileMvpRanksPrint) {
  AwardLists lists;
  lists[Award::OffensiveMvp].Insert(10, "Star ABC");
  lists[Award::DefensiveMvp].Insert(10, "Wall ABC");
  lists[Award::Coach].Insert(950, "Boss ABC");
  const std::vector<std::string> lines = PrintAwards(lists);
  // Counted from the end, since the MVP table closes the report with its 20 rows.
  const size_t first = lines.size() - 20;
  EXPECT_EQ(lines[first], Columns("  1 Star ABC", "  1 Wall ABC", "  1 Boss ABC", false));
  EXPECT_EQ(lines[first + 1], Columns("  2 ", "  2 ", "", false));
  EXPECT_EQ(lines.back().substr(0, 4), " 20 ");
}

// ---- The whole report over a league ------------------------------------------------------------

TEST(BuildAwards, LoadsEverySelectedTeamWithACityInLocationOrder) {
  test::LeagueFixture league;
  league.AddTeamWithRusher(3);
  // This team has a city but is not selected, so it must be neither loaded nor ranked.
  league.AddTeamWithRusher(5);
  league.AddTeamWithRusher(7);
  league.session.reportScope.TeamSelected[3] = 1;
  league.session.reportScope.TeamSelected[7] = 1;
  league.session.reportScope.TeamSelected[9] = 1;  // no city
  std::vector<int> loaded;
  const Report report = BuildAwards(league.session, [&](int location) { loaded.push_back(location); });
  EXPECT_EQ(loaded, (std::vector<int>{3, 7}));
  EXPECT_EQ(report.kind, "AWARDS");
  // Both coaches without games score 950: the lower location first.
  const size_t first = report.lines.size() - 20;
  // The search starts at index 50, inside the coach column, so a player's team in the MVP columns
  // cannot match.
  EXPECT_NE(report.lines[first].find(" T3", 50), std::string::npos);
  EXPECT_NE(report.lines[first + 1].find(" T7", 50), std::string::npos);
  // 49 characters are the two MVP columns alone, 24 + 25: no third coach was scored.
  EXPECT_EQ(report.lines[first + 2].size(), 49u);
}

}  // namespace
}  // namespace huddle
