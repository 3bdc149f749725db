#include "engine/play_end.h"

#include <array>
#include <cstdint>
#include <string>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/rounding.h"
#include "common/session.h"
#include "engine/game.h"
#include "engine/injuries.h"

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

}  // namespace huddle
