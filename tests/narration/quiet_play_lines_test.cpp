// Lines that no later step measures are not made in a game nobody reads: the sack's lines, the
// lead blocker's line, the route word. Such a play must make the same draws in the same order and
// the same number of lines as the play told in full, whatever it says, and its text in full must
// be the text the lines always said.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/play_narrator.h"
#include "model/narration_lines.h"
#include "model/team_slots.h"
#include "narration/narration_fixture.h"
#include "narration/play_description.h"
#include "support/digest_dice.h"

namespace huddle {
namespace {

using test::NarrationFixture;

struct QuietTold {
  uint64_t digest = 0;
  uint64_t draws = 0;
  int32_t lines = 0;
  std::vector<std::string> text;
  std::string routeWord;
  std::string rusher;
};

// Tells `describe` in `f` from fresh lines on seeded draws.
QuietTold TellOnSeed(NarrationFixture& f, uint64_t seed, void (*describe)(Session&)) {
  Game& g = f.game();
  g.PbpLineCount = 0;
  g.PbpLines.assign(1, std::string());
  auto dice = std::make_unique<test::DigestDice>(seed);
  test::DigestDice& digest = *dice;
  f.session->dice = std::move(dice);
  DrawPlayPhrases(*f.session);
  describe(*f.session);
  return {digest.digest, digest.draws, g.PbpLineCount, f.Lines(), g.RouteWord, g.ChasingRusherName};
}

// Every line of a quiet play is empty: its text was never made.
bool AllBlank(const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    if (!line.empty()) return false;
  return true;
}

// How many of the told lines say `words`.
int LinesSaying(const std::vector<std::string>& lines, std::string_view words) {
  int count = 0;
  for (const std::string& line : lines) count += line.find(words) != std::string::npos;
  return count;
}

// The play told in full and told without text, on the same seeded draws, after `setUp` has
// written it into each fixture: both must make the same draws in the same order and the same
// number of lines.
class QuietPlayLines : public ::testing::Test {
 protected:
  QuietPlayLines() { unread.session->narrator->textRead = false; }

  template <class SetUp>
  std::array<QuietTold, 2> TellBothWays(uint64_t seed, void (*describe)(Session&), SetUp setUp) {
    std::array<QuietTold, 2> told;
    for (int quiet = 0; quiet <= 1; ++quiet) {
      NarrationFixture& f = quiet == 1 ? unread : read;
      setUp(f);
      told[static_cast<size_t>(quiet)] = TellOnSeed(f, seed, describe);
    }
    EXPECT_EQ(told[1].draws, told[0].draws);
    EXPECT_EQ(told[1].digest, told[0].digest);
    EXPECT_EQ(told[1].lines, told[0].lines);
    return told;
  }

  NarrationFixture read, unread;
};

// Sacks of every depth (going backwards from 15 yards), on a dry and a wet field, with the short
// narration or the full one, under pressure with a chasing rusher whose name ends in blanks.
TEST_F(QuietPlayLines, ASackToldWithoutTextMakesTheSameDrawsAndLines) {
  struct SackCase {
    int32_t yards;
    int32_t field;
    bool shortForm;
  };
  const SackCase cases[] = {{-3, 0, false},   {-9, -1, false}, {-14, 0, false}, {-15, 0, false},
                            {-22, -1, false}, {-6, 0, true},   {-18, -1, true}};
  int sacksSaid = 0;
  for (const SackCase& c : cases) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE("a sack of " + std::to_string(c.yards) + ", field " + std::to_string(c.field) +
                   (c.shortForm ? ", short" : "") + ", seed " + std::to_string(seed));
      const auto told = TellBothWays(seed, DescribePass, [&](NarrationFixture& f) {
        Game& g = f.game();
        g.PlayKind = 2;
        g.PlayCall = "MEDIUM";
        g.CallAtSnap = "MEDIUM";
        g.PassRoute = "OUT";
        g.PassResult = "K";
        g.YardsGained = c.yards;
        g.YardsToGoal = 60;
        g.FieldCondition = c.field;
        g.PassPressure = "Y";
        g.RusherChasing = "Y";
        g.ChasingRusherName = "Rusher   ";
        g.PasserName = "Passer";
        g.SackerName = "Sacker";
        f.session->setup.ProgramSetup.ShortPlayByPlay = c.shortForm ? 1 : 0;
      });
      // The pressure (not told in the short narration) names the rusher without his blanks.
      const std::string rusher = c.shortForm ? "Rusher   " : "Rusher";
      EXPECT_EQ(told[1].rusher, rusher);
      EXPECT_EQ(told[0].rusher, rusher);
      EXPECT_TRUE(AllBlank(told[1].text));
      sacksSaid += LinesSaying(told[0].text, "Sacker");
    }
  }
  EXPECT_GT(sacksSaid, 0) << "the sacker was named in the lines told in full";
}

// The lead blocker of a dive, an off-tackle run, a sweep and a pitch, either way, with a lead back
// in the backfield or not: the same draws and lines told without text; told in full, a sweep's
// line names both guards and the others one blocker.
TEST_F(QuietPlayLines, ALeadBlockerToldWithoutTextMakesTheSameDrawsAndLines) {
  struct LeadCase {
    const char* call;
    const char* direction;
    int32_t leadBack;
  };
  const LeadCase cases[] = {{"DIVE", "L", 0},      {"DIVE", "R", 2},  {"OFFTACKLE", "L", 3},
                            {"OFFTACKLE", "R", 0}, {"SWEEP", "L", 0}, {"SWEEP", "R", 2},
                            {"PITCH", "L", 0},     {"PITCH", "R", 0}};
  for (NarrationFixture* f : {&read, &unread}) {
    for (size_t p = 1; p <= 11; ++p) {
      f->slots().SlotPlayers[1][p].BasePassBlock = 30;
      f->slots().SlotShortNames[1][p] = "Blocker" + std::to_string(p);
    }
  }
  int bothGuards = 0;
  int oneBlocker = 0;
  for (const LeadCase& c : cases) {
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      SCOPED_TRACE(std::string(c.call) + " " + c.direction + ", lead back " + std::to_string(c.leadBack) +
                   ", seed " + std::to_string(seed));
      const auto told = TellBothWays(seed, DescribeRun, [&](NarrationFixture& f) {
        Game& g = f.game();
        g.PlayKind = 1;
        g.PlayCall = c.call;
        g.CallAtSnap = c.call;
        g.RunDirection = c.direction;
        g.LeadBlocker = c.leadBack;
        g.YardsGained = 12;
        g.YardsToGoal = 60;
        g.Touchdown = "N";
      });
      for (const std::string& line : told[0].text) {
        const bool guards = line.find("Blocker8 and Blocker10") != std::string::npos ||
                            line.find("Blocker10 and Blocker8") != std::string::npos;
        bothGuards += guards;
        oneBlocker +=
            !guards && (line.starts_with("behind Blocker") || line.starts_with("following Blocker"));
      }
    }
  }
  EXPECT_GT(bothGuards, 0) << "a sweep's lead blockers were told";
  EXPECT_GT(oneBlocker, 0) << "a single lead blocker was told";
}

// A pitch's line over 33 characters becomes the plain "pitch <way> to <runner>": told without its
// text, a pitch, a quick pitch and a stretch make the same draws and lines as told in full, for
// names on both sides of that length, either way, counter or not; told in full, no pitch line
// naming both players is over 33 characters.
TEST_F(QuietPlayLines, APitchIsMeasuredByItsParts) {
  struct PitchCase {
    const char* call;
    const char* direction;
    const char* counter;
  };
  const PitchCase cases[] = {
      {"PITCH", "L", "N"}, {"PITCH", "R", "Y"}, {"QUICK", "L", "N"}, {"STRETCH", "R", "N"}};
  int plainSaid = 0;
  int namedSaid = 0;
  for (const PitchCase& c : cases) {
    for (size_t length = 1; length <= 16; ++length) {
      for (uint64_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(std::string(c.call) + " " + c.direction + " counter " + c.counter + ", names of " +
                     std::to_string(length) + ", seed " + std::to_string(seed));
        const auto told = TellBothWays(seed, DescribeRun, [&](NarrationFixture& f) {
          Game& g = f.game();
          f.slots().SlotShortNames[1][6] = std::string(length, 'q');
          f.slots().SlotShortNames[1][1] = std::string(length + 2, 'r');
          g.PlayKind = 1;
          g.PlayCall = c.call;
          g.CallAtSnap = c.call;
          g.RunDirection = c.direction;
          g.CounterOption = c.counter;
          g.PitchFumbled = "N";
          g.LeadBlocker = 0;
          g.YardsGained = 4;
          g.YardsToGoal = 60;
          g.Touchdown = "N";
        });
        for (const std::string& line : told[0].text) {
          const bool both = line.find('q') != std::string::npos && line.find('r') != std::string::npos &&
                            line.find("pitch") != std::string::npos;
          if (both) {
            EXPECT_LE(line.size(), 33u) << line;
          }
          namedSaid += both;
          plainSaid += line.starts_with("pitch ") && line.find(" to r") != std::string::npos;
        }
      }
    }
  }
  EXPECT_GT(namedSaid, 0);
  EXPECT_GT(plainSaid, 0);
}

// A run's lines after its call (the runner's style, the keyed runner, the broken tackle, the stop
// for no gain or a loss, the gains, the breakaway and the yard lines passed) are measured by no
// later step: over short runs, losses, long gains and long scores, a run told without text makes
// the same draws and lines as told in full, and the lines told in full name the pursuer who
// missed him and the tackler who stopped him.
TEST_F(QuietPlayLines, ARunsLinesAreToldWithoutText) {
  struct RunCase {
    const char* call;
    int32_t gained;
    int32_t yardsToGoal;
    const char* touchdown;
    const char* style;  // the carrier's running style: "I" inside, "O" outside
  };
  const RunCase cases[] = {
      {"DIVE", 0, 60, "N", "O"},      {"DIVE", -4, 60, "N", "O"},      {"TRAP", -1, 40, "N", "O"},
      {"SWEEP", 0, 50, "N", "I"},     {"SWEEP", -3, 50, "N", "I"},     {"SWEEP", 14, 70, "N", "I"},
      {"PITCH", 38, 80, "N", "I"},    {"OFFTACKLE", 9, 30, "N", "O"},  {"OFFTACKLE", 55, 55, "Y", "O"},
      {"SWEEP", 75, 75, "Y", "I"},    {"DIVE", 92, 92, "Y", "O"},      {"TRAP", 45, 90, "N", "I"},
  };
  int pursuerSaid = 0;
  int tacklerSaid = 0;
  for (const RunCase& c : cases) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(std::string(c.call) + " for " + std::to_string(c.gained) + " from " +
                   std::to_string(c.yardsToGoal) + ", seed " + std::to_string(seed));
      const auto told = TellBothWays(seed, DescribeRun, [&](NarrationFixture& f) {
        Game& g = f.game();
        g.PlayKind = 1;
        g.PlayCall = c.call;
        g.CallAtSnap = c.call;
        g.RunDirection = seed % 2 == 0 ? "L" : "R";
        g.CounterOption = "N";
        g.PitchFumbled = "N";
        g.LeadBlocker = 0;
        g.YardsGained = c.gained;
        g.YardsToGoal = c.yardsToGoal;
        g.YardsToGo = 10;
        g.Touchdown = c.touchdown;
        g.OutOfBounds = "N";
        g.KeyedPlayer = g.BallCarrier;
        g.PursuerName = "Pursuer";
        g.TacklerName = "Tackler";
        f.slots().SlotPlayers[1][1].RushingStyle = c.style;
        // A carrier with many carries may break a tackle.
        f.slots().SlotStats[kRealStats][1][1].RushAttempts = 300;
      });
      pursuerSaid += LinesSaying(told[0].text, "Pursuer");
      tacklerSaid += LinesSaying(told[0].text, "Tackler");
    }
  }
  EXPECT_GT(pursuerSaid, 0);
  EXPECT_GT(tacklerSaid, 0);
}

// A run pushed out of bounds says the yard line on the end of the push's line, or on a line of
// its own when the two would reach 32 characters: a play nobody reads measures the push's line by
// the tackler's name and the yard line's digits, and makes the same draws and lines on both sides
// of that size; told in full, both forms are said and no line the spot ends reaches 32.
TEST_F(QuietPlayLines, TheOutOfBoundsEndingIsMeasuredWithoutItsText) {
  int ownLine = 0;
  int onTheEnd = 0;
  for (const char* headOut : {"N", "Y"}) {
    for (const int32_t yardsToGoal : {12, 40, 70}) {
      for (size_t length = 1; length <= 18; ++length) {
        const std::string tackler(length, 't');
        for (uint64_t seed = 1; seed <= 12; ++seed) {
          SCOPED_TRACE(std::string("head out ") + headOut + ", from " + std::to_string(yardsToGoal) +
                       ", a tackler's name of " + std::to_string(length) + ", seed " + std::to_string(seed));
          const auto told = TellBothWays(seed, DescribePlayEnd, [&](NarrationFixture& f) {
            Game& g = f.game();
            g.PlayKind = 1 + static_cast<int32_t>(seed % 2);
            g.YardsToGoal = yardsToGoal;
            g.YardsGained = 7;
            g.Touchdown = "N";
            g.Safety = "N";
            g.HeadOutOfBounds = headOut;
            g.TacklerName = tackler;
          });
          EXPECT_TRUE(AllBlank(told[1].text));
          for (const std::string& line : told[0].text) {
            const bool spotAlone = line.starts_with("near the ") || line.starts_with("around the ") ||
                                   line.starts_with("at about the ");
            ownLine += spotAlone;
            // The push's line ("knocked out by ...", "... pushed him out") with the spot on its end.
            const bool push = line.find("out") != std::string::npos && line.find("out at the") == std::string::npos &&
                              line.find("out of") == std::string::npos;
            if (push && line.find_first_of("0123456789") != std::string::npos) {
              ++onTheEnd;
              EXPECT_LT(line.size(), 32u) << line;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(ownLine, 0);
  EXPECT_GT(onTheEnd, 0);
}

// A scramble's first line names the passer with a phrase unless the two pass 29 characters: told
// without text, a scramble makes the same draws and lines as told in full, for passers' names on
// both sides of that size, the passer in the quarterback's slot or not, and no line is made.
TEST_F(QuietPlayLines, AScrambleIsToldWithoutText) {
  int phraseSaid = 0;
  int longSaid = 0;
  for (const int32_t passer : {6, 4}) {
    for (size_t length = 1; length <= 20; ++length) {
      for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("passer " + std::to_string(passer) + ", a name of " + std::to_string(length) +
                     ", seed " + std::to_string(seed));
        const auto told = TellBothWays(seed, DescribeScramble, [&](NarrationFixture& f) {
          Game& g = f.game();
          g.PlayKind = 2;
          g.Passer = passer;
          g.PasserName = std::string(length, 'p');
          g.PursuerName = "Pursuer";
        });
        EXPECT_TRUE(AllBlank(told[1].text));
        ASSERT_GE(told[0].lines, 1);
        const std::string& first = told[0].text.front();
        if (first == std::string(length, 'p') + " " + NarrationFixture::Phrase(73)) {
          ++phraseSaid;
          EXPECT_LT(first.size(), 30u);
        }
        if (first == std::string(length, 'p') + " scrambling") longSaid += length + 14 >= 30;
      }
    }
  }
  EXPECT_GT(phraseSaid, 0) << "the passer was told with the phrase";
  EXPECT_GT(longSaid, 0) << "a passer too long for the phrase was told scrambling";
}

// A punt of every outcome, returned for a loss, nothing, one yard or a long way, a quick kick, with
// the full narration or the short one: told without text, the same draws and lines as told in
// full; told in full, the punter's, snapper's and returner's names as the game holds them.
TEST_F(QuietPlayLines, APuntToldWithoutTextMakesTheSameDrawsAndLines) {
  struct PuntCase {
    const char* call;
    const char* outcome;
    int32_t returned;
    bool shortForm;
  };
  const PuntCase cases[] = {
      {"PUNTDEEP", "RET", -3, false}, {"PUNTDEEP", "RET", 0, false},  {"PUNTDEEP", "RET", 1, false},
      {"PUNTDEEP", "RET", 35, false}, {"PUNTDEEP", "FC", 0, false},   {"PUNTDEEP", "FC", 0, true},
      {"PUNTDEEP", "TB", 0, false},   {"PUNTDEEP", "OB", 0, false},   {"PUNTDEEP", "RD", 0, false},
      {"PUNTDEEP", "BK", 0, false},   {"PUNTQUICK", "RET", 8, false}, {"PUNTQUICK", "OB", 0, true}};
  for (NarrationFixture* f : {&read, &unread}) {
    f->slots().lineups.PuntReturner[2] = 42;
    f->slots().SlotShortNames[2][42] = "Dash";
  }
  int namesSaid = 0;
  for (const PuntCase& c : cases) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
      SCOPED_TRACE(std::string(c.call) + " " + c.outcome + ", returned " + std::to_string(c.returned) +
                   (c.shortForm ? ", short" : "") + ", seed " + std::to_string(seed));
      const auto told = TellBothWays(seed, DescribePunt, [&](NarrationFixture& f) {
        Game& g = f.game();
        g.PlayKind = 3;
        g.PlayCall = c.call;
        g.PuntOutcome = c.outcome;
        g.PuntReturnCall = "RETURN";
        g.ReturnYards = c.returned;
        g.YardsGained = 40 - c.returned;
        g.YardsToGoal = 75;
        g.KickDistance = 40;
        g.Touchdown = "N";
        g.Safety = "N";
        g.PunterName = "Boot";
        g.SnapperName = "Snap";
        g.ReturnerName = "Dash";
        f.session->setup.ProgramSetup.ShortPlayByPlay = c.shortForm ? 1 : 0;
      });
      const bool quick = std::string(c.call) == "PUNTQUICK";
      for (const std::string& line : told[0].text) {
        namesSaid += line.find(quick ? "R6" : "Boot") != std::string::npos;
        namesSaid += line.find("Dash") != std::string::npos;
        if (quick) {
          EXPECT_EQ(line.find("Boot"), std::string::npos) << line;
        }
      }
    }
  }
  EXPECT_GT(namesSaid, 0);
}

// No step measures a field goal's lines: good, missed, kicked low and blocked, short and long, in
// a season whose snappers and holders are named and one before, with the score close or not, a
// field goal told without text makes the same draws and lines as told in full, and told in full
// it names the kicker and (blocked) the rusher.
TEST_F(QuietPlayLines, AFieldGoalToldWithoutTextMakesTheSameDrawsAndLines) {
  struct FieldGoalCase {
    const char* outcome;
    int32_t distance;
    int32_t season;
    int32_t margin;
  };
  const FieldGoalCase cases[] = {{"G", 22, 1990, 0},  {"G", 38, 2010, -2}, {"G", 56, 1990, 7},
                                 {"M", 25, 2010, -1}, {"M", 47, 1990, 3},  {"M", 58, 2010, 0},
                                 {"K", 41, 1990, -5}, {"BK", 33, 2010, 0}, {"BK", 50, 1990, -2}};
  int kickerSaid = 0;
  int rusherSaid = 0;
  for (const FieldGoalCase& c : cases) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
      SCOPED_TRACE(std::string(c.outcome) + " from " + std::to_string(c.distance) + " in " +
                   std::to_string(c.season) + ", margin " + std::to_string(c.margin) + ", seed " +
                   std::to_string(seed));
      const auto told = TellBothWays(seed, DescribeFieldGoal, [&](NarrationFixture& f) {
        Game& g = f.game();
        g.PlayKind = 4;
        g.PlayCall = "FIELDGOAL";
        g.FieldGoalOutcome = c.outcome;
        g.FieldGoalDistance = c.distance;
        g.YardsToGoal = c.distance - 17;
        g.ScoreMargin = c.margin;
        g.Quarter = 4;
        g.QuarterClock = 20 + static_cast<int32_t>(seed);
        g.Touchdown = "N";
        g.KickerName = "Toe";
        g.HolderName = "Hands";
        g.SnapperName = "Snap";
        g.OffenseCoachName = "the coach";
        f.slots().SlotTeams[1].SeasonYear = c.season;
      });
      kickerSaid += LinesSaying(told[0].text, "Toe");
      rusherSaid += LinesSaying(told[0].text, "blocked by");
    }
  }
  EXPECT_GT(kickerSaid, 0);
  EXPECT_GT(rusherSaid, 0);
}

// A kickoff's return is measured only where the yard line it ends at is told, after the stop: a
// return told without text makes the same draws and lines as told in full, from no return to a
// return the length of the field, and told in full it counts the yard lines on a long one.
TEST_F(QuietPlayLines, AKickoffReturnToldWithoutTextMakesTheSameDrawsAndLines) {
  struct ReturnCase {
    int32_t yardsToGoal;
    int32_t returned;
    const char* touchdown;
  };
  const ReturnCase cases[] = {{95, 0, "N"},  {95, 3, "N"},  {95, 14, "N"}, {90, 24, "N"},
                              {98, 38, "N"}, {95, 52, "N"}, {95, 70, "N"}, {95, 95, "Y"}};
  int yardLinesSaid = 0;
  for (const ReturnCase& c : cases) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
      SCOPED_TRACE("a return of " + std::to_string(c.returned) + " from " + std::to_string(c.yardsToGoal) +
                   ", seed " + std::to_string(seed));
      const auto told = TellBothWays(seed, DescribeKickoffReturn, [&](NarrationFixture& f) {
        Game& g = f.game();
        g.PlayKind = 5;
        g.PlayCall = "KICKDEEP";
        g.OnsideRecovered = "N";
        g.YardsToGoal = c.yardsToGoal;
        g.YardsGained = c.returned;
        g.ReturnYards = c.returned;
        g.Touchdown = c.touchdown;
        g.FumbleOutcome = "N";
        g.OutOfBounds = "N";
        g.OffenseSide = 2;  // the receiving side
        g.DefenseSide = 1;
        g.PlayDefender = 5;
        g.TacklerName = "Stopper";
        g.ReturnerName = "Dash";
      });
      yardLinesSaid += LinesSaying(told[0].text, "the 3");
    }
  }
  EXPECT_GT(yardLinesSaid, 0);
}

// No step measures an interception's return: caught in the field or deep in the end zone, run back
// a little, a long way or all the way, pitched to a team-mate or not, it is told without text with
// the same draws and lines as in full, and told in full it says where he caught it.
TEST_F(QuietPlayLines, AnInterceptionReturnToldWithoutTextMakesTheSameDrawsAndLines) {
  struct ReturnCase {
    int32_t yardsToGoal;
    int32_t depth;
    int32_t returned;
    int32_t pitchedTo;
  };
  const ReturnCase cases[] = {{60, 20, 0, 0},  {60, 20, 6, 0},   {60, 20, 22, 0}, {60, 25, 45, 23},
                              {40, 40, 0, 0},  {30, 31, 12, 0},  {20, 26, 3, 0},  {70, 15, 55, 0},
                              {60, 20, 80, 0}, {50, 30, 80, 24}, {20, 22, 98, 0}};
  int caughtSaid = 0;
  for (const ReturnCase& c : cases) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
      SCOPED_TRACE("caught " + std::to_string(c.depth) + " deep from " + std::to_string(c.yardsToGoal) +
                   ", returned " + std::to_string(c.returned) + ", seed " + std::to_string(seed));
      const auto told = TellBothWays(seed, DescribeInterceptionReturn, [&](NarrationFixture& f) {
        Game& g = f.game();
        g.PlayKind = 2;
        g.PassResult = "I";
        g.YardsToGoal = c.yardsToGoal;
        g.InterceptionDepth = c.depth;
        g.InterceptionReturnYards = c.returned;
        g.SecondaryTackler = c.pitchedTo;
        g.FumbleOutcome = "N";
        g.OffenseCoachName = "the coach";
      });
      for (const std::string& line : told[0].text) caughtSaid += line.starts_with("he's");
    }
  }
  EXPECT_GT(caughtSaid, 0);
}

// The colour commentary's milestones (a runner past 100 yards, a busy runner, a receiver's catches,
// a passer's completions, a sack count, an interception count) on a quiet game: the same draws and
// lines as told in full, and no line made; told in full, each milestone is said.
TEST_F(QuietPlayLines, TheColourCommentaryIsToldWithoutText) {
  struct RemarkCase {
    const char* name;
    int32_t kind;
    const char* result;
    int32_t gained;
    const char* said;  // a part of a line told in full
  };
  const RemarkCase cases[] = {{"runner past 100", 1, "", 12, "yards for him today"},
                              {"receiver's tenth catch", 2, "C", 8, "catches, "},
                              {"second sack", 2, "K", -6, "sack today"},
                              {"second interception", 2, "I", 0, "pick today for Def6!"}};
  for (NarrationFixture* f : {&read, &unread}) {
    StatLine& carrier = f->slots().SlotStats[kGameStats][1][1];
    carrier.RushYards = 95;
    carrier.RushAttempts = 29;
    carrier.Receptions = 9;
    f->slots().SlotStats[kGameStats][2][25].Sacks = 1;
    f->slots().SlotStats[kGameStats][2][26].Interceptions = 1;
  }
  for (const RemarkCase& c : cases) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      const auto told = TellBothWays(seed, ColorCommentary, [&](NarrationFixture& f) {
        Game& g = f.game();
        g.PlayKind = c.kind;
        g.PlayCall = "SHORT";
        g.PassResult = c.result;
        g.YardsGained = c.gained;
        g.BallCarrier = 1;
        g.Passer = 6;
        g.Tackler = 25;
        g.Interceptor = 26;
        g.Touchdown = "N";
      });
      EXPECT_TRUE(AllBlank(told[1].text));
      bool said = false;
      for (const std::string& line : told[0].text) said = said || line.find(c.said) != std::string::npos;
      EXPECT_TRUE(said);
    }
  }
}

// The route word the throw's line says: the same in a quiet game as in one told in full, for every
// route (the plain routes in lower case), and none for a text that is no route.
TEST_F(QuietPlayLines, TheRouteWordIsTheSameToldWithoutText) {
  struct RouteCase {
    const char* route;
    const char* word;  // null: drawn among several
  };
  const RouteCase cases[] = {{"QUICK", "pass"},  {"SHOVEL", "shovel"},      {"FLAT", "flat"},
                             {"FLY", "fly"},     {"POST", "post"},          {"SLANT", "slant"},
                             {"SEAM", "seam"},   {"SLUGO", "slant and go"}, {"ISOLATE", "isolation pass"},
                             {"FADE", nullptr},  {"OUT", nullptr},          {"LADDER", nullptr},
                             {"CROSS", nullptr}, {"HITCH", nullptr},        {"SCREEN", ""},
                             // Near misses of the routes' sizes and letters say nothing.
                             {"SEAL", ""},       {"OUTS", ""},              {"SLUGS", ""},
                             {"LADDERS", ""},    {"FL", ""},                {"ISOLATED", ""}};
  for (const RouteCase& c : cases) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(std::string(c.route) + ", seed " + std::to_string(seed));
      const auto told = TellBothWays(seed, DescribePass, [&](NarrationFixture& f) {
        Game& g = f.game();
        g.PlayKind = 2;
        g.PlayCall = "MEDIUM";
        g.CallAtSnap = "MEDIUM";
        g.PassRoute = c.route;
        g.RouteWord = "a word left from the last play";
        g.PassResult = "X";
      });
      EXPECT_EQ(told[1].routeWord, told[0].routeWord);
      if (c.word != nullptr) {
        EXPECT_EQ(told[0].routeWord, c.word);
      }
    }
  }
}

}  // namespace
}  // namespace huddle
