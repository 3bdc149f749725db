#include "engine/play_end.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/rounding.h"
#include "common/session.h"
#include "engine/era_centring.h"
#include "engine/injuries.h"
#include "engine/injury_check.h"
#include "model/game.h"
#include "model/game_hooks.h"

namespace huddle {
namespace {

class OutOfBoundsRules {
 public:
  explicit OutOfBoundsRules(Session& s) : g_(s.game), dice_(*s.dice) {}

  void Apply() {
    g_.OutOfBounds = "N";
    const int32_t r = Roll(100);
    const bool headingOut = g_.HeadOutOfBounds == "Y";

    // Routes to the sideline, then runs to the outside.
    if (g_.PassResult == "C" && IsOneOf(g_.PassRoute, {"OUT", "FLY", "FLAT"})) {
      const int32_t below = g_.PassRoute == "OUT" ? 85 : 25;
      const bool seeks = Roll(2) == 1;
      if (r < below || (headingOut && seeks)) g_.OutOfBounds = "Y";
    }
    if (IsOneOf(g_.PlayCall, {"PITCH", "REVERSE", "DOUBLEREV", "QBRUN", "SWEEP", "STRETCH", "QUICK"})) {
      const bool seeks = Roll(2) == 1;
      if (r < 18 || (headingOut && seeks)) g_.OutOfBounds = "Y";
    }

    // Long gains.
    const int32_t breakaway = Roll(20) + 30;
    const bool pushedOut = Roll(4) == 1;
    if (g_.YardsGained > breakaway && pushedOut) g_.OutOfBounds = "Y";
    const int32_t openField = Roll(10) + 10;
    const bool stepsOut = Roll(3) < 3;
    if (g_.YardsGained > openField && headingOut && stepsOut) g_.OutOfBounds = "Y";

    // Plays that stay in bounds.
    if (g_.PlayCall == "DIVE") g_.OutOfBounds = "N";
    if (g_.PlayCall == "TRAP" && Roll(3) < 3) g_.OutOfBounds = "N";
    const bool staysIn = Roll(3) < 3;
    if (g_.StayInBoundsOption == "Y" && staysIn) g_.OutOfBounds = "N";

    // Plays whose end is not out of bounds.
    if (g_.Safety == "Y" || g_.PlayCall == "QBKNEEL") {
      g_.OutOfBounds = "N";
      g_.FumbleOutcome = "N";
    }
    if (g_.FumbleOutcome == "Y") g_.OutOfBounds = "N";
    if (g_.Touchdown == "Y") {
      g_.OutOfBounds = "N";
      g_.FumbleOutcome = "N";
    }
    if (g_.YardsGained >= g_.YardsToGoal && g_.FumbleOutcome == "N") g_.OutOfBounds = "N";
  }

 private:
  int32_t Roll(int32_t n) { return dice_.RollDice(n); }

  Game& g_;
  Dice& dice_;
};

// A slice of RollDice(10) and the close-spot line it gives.
struct SpotLine {
  int32_t upTo;
  const char* text;
};
constexpr auto kSpotLines = std::to_array<SpotLine>(
    {{2, "near the first down "}, {4, "close to a first down"}, {10, "close to the first down marker"}});

class CloseSpotRule {
 public:
  explicit CloseSpotRule(Session& s) : g_(s.game), dice_(*s.dice) {}

  void Apply() {
    const bool applies = g_.YardsGained == g_.YardsToGo && g_.PreSnapFoul != "Y" && g_.TryCall != "TRYTWO" &&
                         !IsOneOf(g_.FumbleOutcome, {"O", "D"}) && g_.Touchdown != "Y" &&
                         g_.YardsGained < g_.YardsToGoal && g_.PassResult != "X" && g_.PassResult != "I";
    if (!applies) return;
    const int32_t spot = Roll(10);
    for (const SpotLine& line : kSpotLines) {
      if (spot <= line.upTo) {
        AddNarrationLine(g_, line.text);
        break;
      }
    }
    if (Roll(3) < 3) g_.SticksPhrase = "here come the sticks";
    AddNarrationLine(g_, g_.SticksPhrase);
    if (Roll(10) <= 2) {
      AddNarrationLine(g_, std::string(RTrim(g_.DrawnPhrases[kShortPhrase])));
      return;
    }
    if (Roll(3) <= 2) g_.FirstDownPhrase = Roll(2) == 1 ? "first down!" : "he got it";
    AddNarrationLine(g_, g_.FirstDownPhrase);
    g_.MeasurementResult = "GOOD";
  }

 private:
  static constexpr size_t kShortPhrase = 159;  // "it's just short"
  int32_t Roll(int32_t n) { return dice_.RollDice(n); }

  Game& g_;
  Dice& dice_;
};

// Carries a back may have in this game before he is rested, by quarter 1..3 (plus RollDice(3)).
constexpr std::array<int32_t, 4> kRestCarries{0, 5, 10, 16};

// How many of the values 1..n of a RollDice(n) are at most `last`: every rule below compares a
// die against a threshold, so its passing values are a run from 1 counted at once.
int64_t AtMost(int64_t last, int64_t n) {
  return std::clamp<int64_t>(last, 0, n);
}

// The chance that n independent rules of which at least one must hit all miss, as the product
// of each rule's misses over its equally likely outcomes.
struct Misses {
  int64_t miss = 1;
  int64_t of = 1;
  // A rule of `outcomes` equally likely outcomes, `hits` of which make it hit.
  Misses& Rule(int64_t hits, int64_t outcomes) {
    miss *= outcomes - hits;
    of *= outcomes;
    return *this;
  }
};

}  // namespace

FatigueChance RestChance(const Game& g, int32_t carries) {
  const bool run = g.PlayKind == 1;
  const int32_t quarter = g.Quarter;
  // A late fourth quarter and overtime keep everybody in.
  if ((quarter == 4 && g.QuarterClock < 300) || quarter > 4) return {0, 1};

  // The triggers: a long drive (RollDice(5) + 3 plays, only with more than five minutes left),
  // late in a quarter (RollDice(3) + 1, a clock under 780 - RollDice(150)), a back's carries, a
  // long pass (RollDice(20) + 40 yards). A back past his carries triggers it whatever the draws.
  Misses trigger;
  if (quarter < 4 && run && carries >= quarter * 5 + 2) {
    trigger.miss = 0;
  } else {
    trigger.Rule(g.GameClock > 300 ? AtMost(g.DrivePlays - 3, 5) : 0, 5);
    trigger.Rule(AtMost(quarter - 1, 3) * AtMost(779 - g.QuarterClock, 150), 3 * 150);
    trigger.Rule(run ? 0 : AtMost(g.YardsGained - 41, 20), 20);
  }

  // The six ways to tire, each with its own draws: the heat (RollDice(20) + 80 degrees, from
  // quarter RollDice(3) + 1, one in three, after three plays of the drive), a long play (one in
  // three), a longer gain (RollDice(20) + 50), a long drive (one in three, RollDice(3) + 3 plays,
  // from quarter RollDice(4)), late (from quarter RollDice(4), one in 15), a bomb (one in ten).
  Misses tired;
  tired.Rule(g.DrivePlays > 3 ? AtMost(g.GameTemperature - 81, 20) * AtMost(quarter - 1, 3) : 0, 20 * 3 * 3);
  tired.Rule(g.YardsGained > 30 || g.PassDepth > 30 ? 1 : 0, 3);
  tired.Rule(AtMost(g.YardsGained - 51, 20), 20);
  tired.Rule(AtMost(g.DrivePlays - 3, 3) * AtMost(quarter, 4), 3 * 3 * 4);
  tired.Rule(AtMost(quarter, 4), 4 * 15);
  tired.Rule(g.PlayCall == "BOMB" ? 1 : 0, 10);
  // Rules that overturn the six: a short, early run or pass rests nobody by them.
  if (run ? g.DrivePlays < 3 && g.YardsGained < 10 : g.PassDepth < 30 && g.DrivePlays < 3)
    tired.miss = tired.of;

  // Then a run's workload (one in three, carries at least RollDice(3) plus the quarter's
  // allowance, quarters 1..3) or a pass's long gain rests him whatever the six gave.
  Misses rest = tired;
  if (run) {
    rest.Rule(
        quarter >= 1 && quarter <= 3 ? AtMost(carries - kRestCarries[static_cast<size_t>(quarter)], 3) : 0,
        3 * 3);
  } else if (g.YardsGained > 50) {
    rest.miss = 0;
  }

  // Rested: triggered and rested; in the playoffs one time in two he plays on.
  const int64_t playoff = g.PlayoffGame == "Y" ? 2 : 1;
  const int64_t of = trigger.of * rest.of * playoff;
  const int64_t hits = (trigger.of - trigger.miss) * (rest.of - rest.miss);
  return {hits, of};
}

namespace {

class InjuryStep {
 public:
  explicit InjuryStep(Session& s) : s_(s), g_(s.game), dice_(*s.dice), rules_(s.league.LeagueRules) {}

  void Apply() {
    g_.PlayerSidelined = "N";
    if (ChecksRun()) {
      Injury();
      Fight();
      Fatigue();
    }
    ShakenPlayersReturn();
  }

 private:
  int32_t Roll(int32_t n) { return dice_.RollDice(n); }
  bool Sidelined() const { return g_.PlayerSidelined == "Y"; }
  bool RunOrPass() const { return g_.PlayKind == 1 || g_.PlayKind == 2; }

  // The playoff rest's RollDice(2) can decide only a playoff play that no other rule skips: it is
  // drawn there alone (an independent draw that nothing else reads).
  bool ChecksRun() {
    if (g_.FumbleOutcome != "N" || g_.PassResult == "I" || g_.Safety == "Y" || g_.Touchdown == "Y" ||
        g_.PenaltyOnPlay == "Y" || g_.Down == 4) {
      return false;
    }
    const bool lateInHalf = g_.QuarterClock <= 179 && (g_.Quarter == 2 || g_.Quarter >= 4);
    if (g_.PlayPhase.starts_with("EXTRA") || g_.PlayPhase.starts_with("FIELD") || g_.DriveEnded == "Y" ||
        lateInHalf || g_.PlayCall == "QBKNEEL") {
      return false;
    }
    if (g_.PlayoffGame != "Y") return true;
    const bool playoffRest = Roll(2) == 1;
    return !playoffRest;
  }

  // Redraws the field when a player went off, outside quick play.
  void Redraw() {
    if (!Sidelined() || g_.QuickPlayMode == "Y") return;
    s_.hooks->RedrawOffense();
    s_.hooks->RedrawDefense();
    s_.hooks->RepaintGameWindow();
  }

  void Injury() {
    g_.InjuryVictimAtRandom = 0;
    g_.InjuryGames = 0;
    // Without injuries in the league the odds and the hit decide nothing: they are not drawn.
    if (rules_.InjuriesOn == 0) return;
    const int32_t odds = InjuryOdds(s_);
    const bool hit = Roll(odds) == 1;
    if (!hit) return;

    g_.PlayerCursor = 0;
    g_.InjurySide = 0;
    g_.PlayerSidelined = "N";
    if (Roll(10) <= 6) g_.InjuryVictimAtRandom = 1;
    CheckInjuriesAndFatigue(s_);
    if (Sidelined()) {
      g_.HurryUp = "N";
      g_.HurryUpLock = "N";
    }
    g_.TeamSlot = g_.InjurySide;
    Redraw();
  }

  // The fight's RollDice(1200) decides only when nobody went off and the second half is on.
  void Fight() {
    if (Sidelined() || g_.Quarter <= 2) return;
    const bool fight = Roll(1200) == 1;
    if (fight) CheckFight(s_);
  }

  int32_t CarriesThisGame() const {
    return GameLine(s_.slots, g_.OffenseSide, std::clamp(g_.BallCarrier, 0, kLineupPlayerEntries - 1))
        .RushAttempts;
  }

  void Fatigue() {
    g_.FatigueCheck = 0;
    g_.GameClock = g_.Quarter >= 4 ? g_.QuarterClock : 900;
    if (rules_.GameFatigue == 0 || Sidelined() || !RunOrPass()) return;
    const int32_t carries = g_.PlayKind == 1 ? CarriesThisGame() : 0;
    const FatigueChance chance = RestChance(g_, carries);
    // One uniform draw against the exact chance instead of the rules' dozen and more (to the
    // generator's resolution of 2^-53, as every RollDice); a chance of none or of all needs none.
    bool rest = chance.rest >= chance.of;
    if (chance.rest > 0 && !rest) {
      rest = dice_.Uniform() * static_cast<double>(chance.of) < static_cast<double>(chance.rest);
    }
    g_.FatigueCheck = rest ? 1 : 0;
    if (!rest) return;
    CheckInjuriesAndFatigue(s_);
    Redraw();
  }

  void ShakenPlayersReturn() {
    if (g_.InjuryOnPlay == "Y" && g_.FumbleOutcome == "N" && g_.Touchdown != "Y" && g_.Safety != "Y" &&
        g_.PassResult != "I" && RunOrPass() && g_.PbpLineCount <= 12) {
      ReturnShakenPlayers(s_);
    }
  }

  Session& s_;
  Game& g_;
  Dice& dice_;
  const RulesRecord& rules_;
};

}  // namespace

int32_t InjuryOdds(Session& session) {
  const Game& g = session.game;
  double odds = 4.0 * session.league.LeagueRules.InjuryFrequency + 4;
  if (g.GameType == "L") {
    const TeamRecord& home = session.slots.SlotTeams[2];
    const int32_t played = home.Won + home.Lost;
    if (session.dice->RollDice(5) >= played) {
      odds *= 0.8;
    } else if (played >= session.dice->RollDice(6) + 10) {
      odds *= 1.2;
    }
  }
  if (g.PlayoffGame == "Y") odds *= 3;
  return RoundHalfEven(odds);
}

void CheckOutOfBounds(Session& session) {
  OutOfBoundsRules(session).Apply();
}

void CheckCloseSpot(Session& session) {
  CloseSpotRule(session).Apply();
}

void CheckInjuriesFightsFatigue(Session& session) {
  InjuryStep(session).Apply();
}

}  // namespace huddle
