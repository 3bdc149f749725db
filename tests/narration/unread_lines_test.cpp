// A play of a game nobody reads is told without its text: the same draws in the same order, the
// same number of lines and the same facts for the engine as the play told in full, over plays of
// every lead-in (long names and phrases included, whose length picks a line's form or a draw).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/play_narrator.h"
#include "model/default_phrases.h"
#include "model/narration_lines.h"
#include "narration/narration_fixture.h"
#include "narration/play_description.h"
#include "support/digest_dice.h"

namespace huddle {
namespace {

using test::NarrationFixture;

// What a play's telling leaves behind for the engine and the draws it made.
struct Told {
  uint64_t digest = 0;
  uint64_t draws = 0;
  int32_t lines = 0;
  std::string facts;
  std::vector<std::string> text;
};

// A lead-in situation drawn from `pick`: down and distance, clock, blitzers, hurry-up, shotgun,
// motion, audible, split backs, the drive so far, a goal-line or prevent defence, a bad-snap
// scare, names short or long, and a special formation.
// Empties the library's texts of the given phrase slots: a text under 3 characters says the
// built-in phrase, padded, so the narration's padded phrases are what the lines hold.
void SayBuiltInPhrases(NarrationFixture& f, std::span<const int32_t> slots) {
  for (int32_t slot : slots)
    for (int variant = 1; variant <= kPhraseVariants; ++variant)
      f.session->league.PlayPhrases[static_cast<size_t>(variant)][static_cast<size_t>(slot)].clear();
}

void SetSituation(NarrationFixture& f, std::mt19937_64& pick) {
  auto upTo = [&](int n) { return static_cast<int32_t>(pick() % static_cast<uint64_t>(n + 1)); };
  auto yes = [&](int inN) { return pick() % static_cast<uint64_t>(inN) == 0 ? "Y" : "N"; };
  Game& g = f.game();
  g.PlayKind = upTo(2);
  g.PlayCall = g.PlayKind == 1 ? "DIVE" : "";
  g.Passer = 6;
  g.PassResult = g.PlayKind == 2 ? (upTo(1) == 0 ? "C" : "X") : "";
  g.Down = 1 + upTo(3);
  g.YardsToGoal = 1 + upTo(98);
  g.YardsToGo = std::min(upTo(15), g.YardsToGoal);
  g.Quarter = 1 + upTo(3);
  g.QuarterClock = upTo(900);
  g.GameClock = upTo(3600);
  g.HurryUp = yes(3);
  g.ShotgunOption = yes(3);
  g.MotionOption = yes(3);
  g.AudibleCalled = yes(4);
  g.WrongAudible = yes(6);
  g.YardsGained = upTo(8);
  g.DriveYards = upTo(80);
  g.DrivePlays = upTo(15);
  g.DriveSeconds = upTo(600);
  g.DefenseCall = upTo(3) == 0 ? "GOALLINE" : upTo(3) == 0 ? "PREVENT" : "BASIC";
  g.BadSnapOdds = upTo(1) == 0 ? 2 : 100;
  g.SplitWideBackFlag[1] = upTo(3) == 0 ? 1 : 0;
  g.SplitWideBackPlayer[1] = 2;
  g.BlitzerCount = upTo(6);
  for (int32_t slot = 4; slot < 4 + g.BlitzerCount; ++slot) g.BlitzFlag[static_cast<size_t>(20 + slot)] = 1;
  g.OffenseFormation = 1;
  const bool longNames = upTo(1) == 0;
  for (size_t p = 21; p <= 31; ++p)
    f.slots().SlotLastNames[2][p] =
        longNames ? "Defenderlongname" + std::to_string(p) : "D" + std::to_string(p);
  f.slots().SlotLastNames[1][6] = longNames ? "Quarterbackofgreatlength" : "Qb";
  f.slots().SlotTeams[1].CoachName = FixedText(longNames ? "A Coach With A Long Name" : "Coach", 30);
  g.SpecialFormation = upTo(4);  // the I, trips either way, the single wing
}

// Tells one play of `situation` in `f` (a fixture that has told earlier ones: each play starts its
// lines afresh, as the engine starts them), the situation changed by `adjust` where given.
Told Tell(NarrationFixture& f, uint64_t situation,
          const std::function<void(NarrationFixture&)>& adjust = {}) {
  Game& g = f.game();
  g.PbpLineCount = 0;
  g.PbpLines.assign(1, std::string());
  g.BlitzFlag.fill(0);
  std::mt19937_64 pick(situation);
  SetSituation(f, pick);
  if (adjust) adjust(f);
  auto dice = std::make_unique<test::DigestDice>(situation);
  test::DigestDice& digest = *dice;
  f.session->dice = std::move(dice);
  BuildPlayDescription(*f.session);
  Told t;
  t.digest = digest.digest;
  t.draws = digest.draws;
  t.lines = g.PbpLineCount;
  t.facts = g.QBScrambled + " " + std::to_string(g.LadderReceiver) + " " + g.BadPassCalled + " " +
            g.PhantomFumble + " " + g.PasserName + " " + g.QuarterbackName + " " + g.BallCarrierName + " " +
            g.CurrentOffensePosition + " " + g.SafetyBlitzing + g.CornerBlitzing + " " + g.OutOfBounds + " " +
            g.PassResult + " " + std::to_string(g.YardsGained);
  t.text = f.Lines();
  return t;
}

TEST(UnreadLines, APlayToldWithoutTextMakesTheSameDrawsAndLines) {
  NarrationFixture read, unread;
  unread.session->narrator->textRead = false;
  int quietLines = 0;
  for (uint64_t situation = 1; situation <= 400; ++situation) {
    SCOPED_TRACE("situation " + std::to_string(situation));
    const Told full = Tell(read, situation);
    const Told quiet = Tell(unread, situation);
    ASSERT_GT(full.draws, 0u);
    EXPECT_EQ(quiet.draws, full.draws);
    EXPECT_EQ(quiet.digest, full.digest);
    EXPECT_EQ(quiet.lines, full.lines);
    EXPECT_EQ(quiet.facts, full.facts);
    for (const std::string& line : quiet.text) quietLines += line.empty();
  }
  // The lead-in's lines were told without their text.
  EXPECT_GT(quietLines, 400);
}

// Two blitzers are told on one line or on two by the length of their names together: a play nobody
// reads measures the names and makes the same lines and draws, on both sides of that length.
TEST(UnreadLines, TwoBlitzersAreMeasuredByTheirNames) {
  NarrationFixture read, unread;
  unread.session->narrator->textRead = false;
  int oneLine = 0;
  for (size_t first = 1; first <= 14; ++first) {
    for (size_t second = 1; second <= 14; ++second) {
      SCOPED_TRACE("blitzers' names of " + std::to_string(first) + " and " + std::to_string(second));
      const std::string a(first, 'a');
      const std::string b(second, 'b');
      auto twoBlitzers = [&](NarrationFixture& f) {
        Game& g = f.game();
        g.BlitzFlag.fill(0);
        g.BlitzerCount = 2;
        g.PlayKind = 2;  // a pass: the lead-in tells the blitz
        g.PassResult = "X";
        g.BlitzFlag[test::kSnapDefenseBase + 4] = 1;  // defensive slots 4 and 5
        g.BlitzFlag[test::kSnapDefenseBase + 5] = 1;
        f.slots().SlotLastNames[2][test::kSnapDefenseBase + 4] = a;
        f.slots().SlotLastNames[2][test::kSnapDefenseBase + 5] = b;
      };
      const uint64_t situation = first * 100 + second;
      const Told full = Tell(read, situation, twoBlitzers);
      const Told quiet = Tell(unread, situation, twoBlitzers);
      EXPECT_EQ(quiet.draws, full.draws);
      EXPECT_EQ(quiet.digest, full.digest);
      EXPECT_EQ(quiet.lines, full.lines);
      const bool together =
          std::find(full.text.begin(), full.text.end(), a + " and " + b + " blitzing") != full.text.end();
      EXPECT_EQ(together, first + second <= 16);
      oneLine += together;
    }
  }
  EXPECT_GT(oneLine, 0);
}

// Tells one part of a play in `f` with seeded digest draws, after the play's phrases are drawn:
// the draws it made and the lines it left.
template <typename Describe>
Told TellPart(NarrationFixture& f, uint64_t seed, Describe describe) {
  auto dice = std::make_unique<test::DigestDice>(seed);
  test::DigestDice& digest = *dice;
  f.session->dice = std::move(dice);
  DrawPlayPhrases(*f.session);
  describe(*f.session);
  Told t;
  t.digest = digest.digest;
  t.draws = digest.draws;
  t.lines = f.game().PbpLineCount;
  return t;
}

// Whether a telling nobody reads made the same draws and left as many lines as the same telling
// read.
testing::AssertionResult SameTelling(const Told& unread, const Told& read) {
  if (unread.draws != read.draws || unread.digest != read.digest) {
    return testing::AssertionFailure() << "unread: " << unread.draws << " draws, read: " << read.draws
                                       << (unread.digest != read.digest ? " (other values)" : "");
  }
  if (unread.lines != read.lines) {
    return testing::AssertionFailure() << "unread: " << unread.lines << " lines, read: " << read.lines;
  }
  return testing::AssertionSuccess();
}

// The drop-back line's length picks its form and, from 30 characters on, a draw: a passer's
// drop told without its text makes the same draws as the drop told in full, and the line read
// never stands as a drop of 30 characters or more (it becomes the fade-back line).
TEST(UnreadLines, TheDropBackLineIsMeasuredWithoutItsText) {
  struct DropCase {
    const char* call;
    const char* route;
  };
  const DropCase calls[] = {{"SHORT", "QUICK"}, {"LONG", "FLY"}, {"MEDIUM", "OUT"}, {"MEDIUM", "FADE"}};
  NarrationFixture read, unread;
  unread.session->narrator->textRead = false;
  for (const DropCase& c : calls) {
    for (size_t length = 1; length <= 26; ++length) {
      for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(std::string(c.call) + " " + c.route + ", a passer's name of " + std::to_string(length) +
                     ", seed " + std::to_string(seed));
        Told told[2];
        for (int quiet = 0; quiet <= 1; ++quiet) {
          NarrationFixture& f = quiet == 1 ? unread : read;
          Game& g = f.game();
          g.PbpLineCount = 0;
          g.PbpLines.assign(1, std::string());
          g.PlayCall = c.call;
          g.CallAtSnap = c.call;
          g.PassRoute = c.route;
          g.RolloutOption = "N";
          g.PasserName = std::string(length, 'p');
          g.QuarterbackName = std::string(length, 'q');
          told[quiet] = TellPart(f, seed, DescribeDropBack);
          told[quiet].text = f.Lines();
        }
        ASSERT_TRUE(SameTelling(told[1], told[0]));
        ASSERT_GE(told[0].lines, 1);
        const std::string& line = told[0].text.front();
        const std::string qb(length, 'q');
        if (line.size() >= 30) {
          EXPECT_TRUE(line == qb + " fades back to pass" || line == qb + " back to pass") << line;
        }
      }
    }
  }
}

// The pass's text ("short slant", "deep post", the phrase of a pass in the flat...) and the
// receiver's name decide whether the throw takes one line or two: a throw told without its text
// makes the same draws and lines as the throw told in full, for every call and route, every
// length of name and with the built-in phrases (padded with blanks) or the library's.
TEST(UnreadLines, TheThrowIsMeasuredWithoutItsText) {
  struct ThrowCase {
    const char* call;
    const char* route;
    const char* position;  // the receiver's: a screen's text follows it
  };
  const ThrowCase cases[] = {
      {"SHORT", "SLANT", "WR"},    {"SHORT", "SHOVEL", "RB"},  {"SHORT", "FLAT", "RB"},
      {"SHORT", "CROSS", "WR"},    {"SCREEN", "SCREEN", "RB"}, {"SCREEN", "SCREEN", "TE"},
      {"SCREEN", "SCREEN", "WR"},  {"MEDIUM", "OUT", "WR"},    {"MEDIUM", "FADE", "WR"},
      {"MEDIUM", "CROSS", "TE"},   {"LONG", "FLY", "WR"},      {"LONG", "CROSS", "WR"},
      {"BOMB", "POST", "WR"},      {"BOMB", "FLY", "WR"},      {"HAILMARY", "FLY", "WR"},
      {"SECONDARY", "FLAT", "RB"}, {"PASSTOQB", "OUT", "QB"},  {"FAKEPASS", "OUT", "TE"},
      {"ODDPASS", "OUT", "WR"},
  };
  constexpr int32_t kPhrasesSaid[] = {172, 173, 174};
  for (const bool padded : {false, true}) {
    NarrationFixture read, unread;
    unread.session->narrator->textRead = false;
    if (padded) {
      for (NarrationFixture* f : {&read, &unread}) SayBuiltInPhrases(*f, kPhrasesSaid);
    }
    for (const ThrowCase& c : cases) {
      for (size_t length = 1; length <= 22; ++length) {
        for (uint64_t seed = 1; seed <= 6; ++seed) {
          SCOPED_TRACE(std::string(c.call) + " " + c.route + (padded ? ", padded phrases" : "") +
                       ", a receiver's name of " + std::to_string(length) + ", seed " + std::to_string(seed));
          Told told[2];
          for (int quiet = 0; quiet <= 1; ++quiet) {
            NarrationFixture& f = quiet == 1 ? unread : read;
            Game& g = f.game();
            g.PbpLineCount = 0;
            g.PbpLines.assign(1, std::string());
            g.PlayKind = 2;
            g.PlayCall = c.call;
            g.CallAtSnap = c.call;
            g.PassRoute = c.route;
            g.RouteWord = "slant";
            g.PassResult = seed % 2 == 0 ? "C" : "X";
            g.PassDepth = seed <= 3 ? 8 : 30;
            g.YardsToGoal = 60;
            g.Touchdown = "N";
            g.BallCarrier = 4;
            g.BallCarrierName = std::string(length, 'r');
            g.PasserName = std::string(23 - length, 'p');
            f.slots().SlotPlayers[1][4].OffensePosition = FixedText(c.position, 5);
            told[quiet] = TellPart(f, seed, DescribeThrow);
          }
          EXPECT_TRUE(SameTelling(told[1], told[0]));
        }
      }
    }
  }
}

// After five lines an unnamed receiver's throw is told by the passer's name and a verb ("<passer>
// fires"), on one line with the pass's text ("<passer> fires a medium slant") when both together
// are under a limit (26 characters, or 31 by a draw) and on two lines otherwise. A throw told without its text measures the
// passer's words by their parts: it makes the same draws and lines as the throw told in full, and
// the throw told in full takes the form its sizes give, for passers' names on both sides of the
// size (and a deflected pass, which says the passer's words alone).
TEST(UnreadLines, ThePassersWordsAreMeasuredWithoutTheirText) {
  const char* calls[] = {"SHORT", "MEDIUM", "LONG"};
  int oneLine = 0;
  int twoLines = 0;
  for (const char* call : calls) {
    for (const bool deflected : {false, true}) {
      NarrationFixture read, unread;
      unread.session->narrator->textRead = false;
      for (size_t length = 0; length <= 24; ++length) {
        for (uint64_t seed = 1; seed <= 8; ++seed) {
          SCOPED_TRACE(std::string(call) + (deflected ? " deflected" : "") + ", a passer's name of " +
                       std::to_string(length) + ", seed " + std::to_string(seed));
          Told told[2];
          for (int quiet = 0; quiet <= 1; ++quiet) {
            NarrationFixture& f = quiet == 1 ? unread : read;
            Game& g = f.game();
            g.PbpLineCount = 0;
            g.PbpLines.assign(1, std::string());
            for (int line = 0; line < 6; ++line) AddNarrationLine(g, std::string("before"));
            g.PlayKind = 2;
            g.PlayCall = call;
            g.CallAtSnap = call;
            g.PassRoute = "SLANT";
            g.RouteWord = "slant";
            g.PassResult = seed % 2 == 0 ? "C" : "X";
            g.PassDeflected = deflected ? "Y" : "N";
            g.LineDeflectorName = "Def";
            g.PassDepth = seed <= 4 ? 8 : 30;
            g.YardsToGoal = 60;
            g.Touchdown = "N";
            g.BallCarrier = 4;
            g.BallCarrierName = "Rec";
            g.PasserName = std::string(length, 'p');
            told[quiet] = TellPart(f, seed, DescribeThrow);
            told[quiet].text = f.Lines();
          }
          EXPECT_TRUE(SameTelling(told[1], told[0]));
          // The form of the throw told in full, by the sizes of the passer's words and the text.
          const std::string& words = read.game().ThrowLine;
          if (deflected) {
            ASSERT_GT(told[0].text.size(), 6u);
            EXPECT_EQ(told[0].text[6], words);
            continue;
          }
          const std::vector<std::string>& lines = told[0].text;
          if (length == 0 || words.rfind(std::string(length, 'p') + " ", 0) != 0) continue;
          for (size_t i = 6; i < lines.size(); ++i) {
            if (lines[i].rfind(words + " a ", 0) == 0) {
              ++oneLine;
              EXPECT_LT(lines[i].size() - 3, 31u) << lines[i];
            } else if (lines[i] == words && i + 1 < lines.size()) {
              ++twoLines;
              EXPECT_GE(words.size() + lines[i + 1].size(), 26u) << lines[i + 1];
            }
          }
        }
      }
    }
  }
  // Both forms were told.
  EXPECT_GT(oneLine, 10);
  EXPECT_GT(twoLines, 10);
}

// The tackle's line is measured by the spot told after it (a run's or a pass's), and by the yard
// line told after a kickoff's return: a tackle told without its text makes the same draws and the
// same lines as the tackle told in full, whatever the tackler's name and the phrases' padding (a
// built-in phrase is padded with blanks, and a name may end in them).
TEST(UnreadLines, TheTackleLineIsMeasuredWithoutItsText) {
  struct TackleCase {
    const char* name;
    int32_t kind;  // 1 run, 2 pass, 3 punt, 5 kickoff
    int32_t yardsToGoal;
    int32_t gained;
    const char* fumble;
  };
  const TackleCase cases[] = {
      {"a short run", 1, 60, 3, "N"},
      {"a run lost", 1, 60, -2, "N"},
      {"a long run", 1, 70, 45, "N"},
      {"a run fumbled", 1, 60, 4, "Y"},
      {"a pass caught deep", 2, 70, 40, "N"},
      {"a pass caught short", 2, 50, 6, "O"},
      {"a pass caught on its own 4", 2, 99, 3, "N"},
      {"a pass caught at the line", 2, 50, 0, "N"},  // its spot goes unsaid
      {"a run stopped at the 5", 1, 8, 3, "N"},
      {"a run lost into the end zone", 1, 99, -3, "N"},
      {"a punt returned", 3, 50, 12, "N"},
      {"a kickoff returned", 5, 95, 22, "N"},
      {"a kickoff returned far", 5, 95, 70, "N"},
  };
  constexpr int32_t kPhrasesSaid[] = {1, 2, 4, 5, 184};
  for (const TackleCase& c : cases) {
    for (const bool padded : {false, true}) {
      NarrationFixture read, unread;
      unread.session->narrator->textRead = false;
      // A library text under 3 characters says the built-in phrase, padded.
      if (padded) {
        for (NarrationFixture* f : {&read, &unread}) SayBuiltInPhrases(*f, kPhrasesSaid);
      }
      for (size_t length = 1; length <= 24; ++length) {
        const std::string tackler = std::string(length, 't') + (length % 3 == 0 ? "  " : "");
        for (uint64_t seed = 1; seed <= 30; ++seed) {
          SCOPED_TRACE(std::string(c.name) + (padded ? ", padded phrases" : "") + ", a tackler's name of " +
                       std::to_string(length) + ", seed " + std::to_string(seed));
          Told told[2];
          for (int quiet = 0; quiet <= 1; ++quiet) {
            NarrationFixture& f = quiet == 1 ? unread : read;
            Game& g = f.game();
            g.PlayKind = c.kind;
            g.PlayCall = c.kind == 5 ? "KICKDEEP" : c.kind == 3 ? "PUNTDEEP" : c.kind == 2 ? "MEDIUM" : "DIVE";
            g.YardsToGoal = c.yardsToGoal;
            g.YardsGained = c.gained;
            g.ReturnYards = c.gained;
            g.PassDepth = c.gained / 2;
            g.FumbleOutcome = c.fumble;
            g.Touchdown = "N";
            g.OutOfBounds = "N";
            g.TacklerName = tackler;
            // A punt's or kickoff's stop by the kicker names him and makes him the tackler.
            g.PlayDefender = c.kind == 5 ? 5 : test::kSnapDefenseBase + 5;
            if (c.kind == 5) {
              g.OffenseSide = 2;  // the receiving side
              g.DefenseSide = 1;
              g.ReturnerName = "Dash";
            }
            g.PbpLineCount = 0;
            g.PbpLines.assign(1, std::string());
            AddNarrationLine(g, "Dash catches it at the 5");
            told[quiet] = TellPart(f, seed, c.kind == 5 ? DescribeKickoffReturn : DescribeTackle);
          }
          ASSERT_TRUE(SameTelling(told[1], told[0]));
          ASSERT_GE(told[0].lines, 2) << "the tackle was told";
        }
      }
    }
  }
}

// A play's telling names the coach, the holder, the snapper, the first slot's player, the blocking
// back and the blocker only in lines nobody measures, so a play nobody reads leaves them unset;
// the names a line's size or the engine reads (the passer's, the quarterback's, the ball
// carrier's, the punter's, the kicker's, the carrier's place) are set in both. Over the plays
// whose lines say those names, with long names and short: the same draws, lines and facts, and
// the play told in full names each of them.
TEST(UnreadLines, NamesOnlyLinesSayAreSetForAReader) {
  struct NamedPlay {
    const char* name;
    int32_t kind;  // 1 run, 2 pass, 4 field goal
    const char* call;
    const char* result;  // the pass's, or the field goal's outcome
  };
  const NamedPlay plays[] = {
      {"a reverse", 1, "REVERSE", ""},
      {"a double reverse", 1, "DOUBLEREV", ""},
      {"an off-tackle run behind the blocker", 1, "OFFTACKLE", ""},
      {"a sweep behind the blocker", 1, "SWEEP", ""},
      {"a dive", 1, "DIVE", ""},
      {"a fake field goal run", 1, "FAKERUN-HOLDER", ""},
      {"a fumbled punt snap", 1, "FUMBLEPUNT", ""},
      {"a fake field goal pass", 2, "FAKEPASS-HOLDER", "C"},
      {"a fake punt pass", 2, "FAKEPASS", "X"},
      {"a reverse flea flicker", 2, "REVERSEFLEAFLKR", "C"},
      {"a receiver's pass", 2, "WRPASS", "C"},
      {"a double pass", 2, "DOUBLEPASS", "X"},
      {"a pass intercepted", 2, "MEDIUM", "I"},
      {"a pass sacked", 2, "MEDIUM", "K"},
      {"a field goal missed", 4, "FIELDGOAL", "M"},
      {"a field goal made", 4, "FIELDGOAL", "G"},
  };
  NarrationFixture read, unread;
  unread.session->narrator->textRead = false;
  for (const NamedPlay& p : plays) {
    for (const bool longNames : {false, true}) {
      for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(std::string(p.name) + (longNames ? ", long names" : ", short names") + ", seed " +
                     std::to_string(seed));
        auto named = [&](NarrationFixture& f) {
          Game& g = f.game();
          g.PlayKind = p.kind;
          g.PlayCall = p.call;
          g.CallAtSnap = p.call;
          g.PlayPhase = "";
          g.TryCall = "";
          g.PassResult = p.kind == 2 ? p.result : "";
          g.FieldGoalOutcome = p.kind == 4 ? p.result : "";
          g.FumbleOutcome = "N";
          g.Touchdown = "N";
          g.OutOfBounds = "N";
          g.PitchFumbled = "N";
          g.PassRoute = "OUT";
          g.PassDepth = 12;
          g.YardsGained = p.kind == 1 ? 4 + static_cast<int32_t>(seed % 12) : 12;
          g.YardsToGoal = p.kind == 4 ? 20 + static_cast<int32_t>(seed) : 60;
          g.FieldGoalDistance = g.YardsToGoal + 17;
          g.InterceptionDepth = 15;
          g.InterceptionReturnYards = static_cast<int32_t>(seed % 30);
          g.RunDirection = seed % 2 == 0 ? "L" : "R";
          g.BallCarrier = p.kind == 1 ? 4 : 3;
          g.Passer = 6;
          Lineups& roles = f.slots().lineups;
          roles.Holder[1] = 8;
          roles.LongSnapper[1] = 9;
          roles.Punter[1] = 10;
          roles.FieldGoalKicker[1] = 11;
          for (size_t slot = 1; slot <= 11; ++slot) {
            const std::string n = std::to_string(slot);
            f.slots().SlotLastNames[1][slot] = longNames ? "Offenselastname" + n + "  " : "O" + n + " ";
            f.slots().SlotShortNames[1][slot] = longNames ? "Offenseplayer" + n : "R" + n;
          }
          f.slots().SlotTeams[1].CoachName = FixedText(seed % 3 == 0 ? "" : "Coach", 30);
          f.slots().SlotTeams[1].Nickname = FixedText("Owls", 20);
        };
        const Told full = Tell(read, seed, named);
        const Told quiet = Tell(unread, seed, named);
        EXPECT_EQ(quiet.draws, full.draws);
        EXPECT_EQ(quiet.digest, full.digest);
        EXPECT_EQ(quiet.lines, full.lines);
        EXPECT_EQ(quiet.facts, full.facts);
        const Game& q = unread.game();
        const Game& g = read.game();
        EXPECT_EQ(q.PasserName, g.PasserName);
        EXPECT_EQ(q.QuarterbackName, g.QuarterbackName);
        EXPECT_EQ(q.BallCarrierName, g.BallCarrierName);
        EXPECT_EQ(q.PunterName, g.PunterName);
        EXPECT_EQ(q.KickerName, g.KickerName);
        EXPECT_EQ(q.CurrentOffensePosition, g.CurrentOffensePosition);
        // The play told in full names them all.
        auto last = [&](int slot) {
          const std::string n = std::to_string(slot);
          return longNames ? "Offenselastname" + n : "O" + n;
        };
        EXPECT_EQ(g.OffenseCoachName, seed % 3 == 0 ? "the Owls coach" : "Coach");
        EXPECT_EQ(g.HolderName, read.slots().SlotLastNames[1][8]);  // untrimmed
        EXPECT_EQ(g.SnapperName, last(9));
        EXPECT_EQ(g.FirstSlotName, last(1));
        EXPECT_EQ(g.BlockingBackName,
                  p.kind == 1 ? "Sh5" : last(4));  // the carrier's own slot names slot 5's
        EXPECT_TRUE(g.BlockerName.rfind(longNames ? "Offenselastname" : "O", 0) == 0) << g.BlockerName;
      }
    }
  }
}

}  // namespace
}  // namespace huddle
