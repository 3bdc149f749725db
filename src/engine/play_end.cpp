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

  bool ChecksRun() {
    if (g_.FumbleOutcome != "N" || g_.PassResult == "I" || g_.Safety == "Y" || g_.Touchdown == "Y" ||
        g_.PenaltyOnPlay == "Y" || g_.Down == 4) {
      return false;
    }
    const bool playoffRest = Roll(2) == 1;
    const bool lateInHalf = g_.QuarterClock <= 179 && (g_.Quarter == 2 || g_.Quarter >= 4);
    return !((g_.PlayoffGame == "Y" && playoffRest) || g_.PlayPhase.starts_with("EXTRA") ||
             g_.PlayPhase.starts_with("FIELD") || g_.DriveEnded == "Y" || lateInHalf ||
             g_.PlayCall == "QBKNEEL");
  }

  // Redraws the field when a player went off, outside quick play.
  void Redraw() {
    if (!Sidelined() || g_.QuickPlayMode == "Y") return;
    s_.hooks->RedrawOffense();
    s_.hooks->RedrawDefense();
    s_.hooks->RepaintGameWindow();
  }

  void Injury() {
    const int32_t odds = InjuryOdds(s_);
    g_.InjuryVictimAtRandom = 0;
    g_.InjuryGames = 0;
    const bool hit = Roll(odds) == 1;
    if (!hit || rules_.InjuriesOn == 0) return;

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

  void Fight() {
    const bool fight = Roll(1200) == 1;
    if (fight && !Sidelined() && g_.Quarter > 2) CheckFight(s_);
  }

  int32_t CarriesThisGame() const {
    return GameLine(s_.slots, g_.OffenseSide, std::clamp(g_.BallCarrier, 0, kLineupPlayerEntries - 1))
        .RushAttempts;
  }

  bool FatigueTriggered() {
    const bool run = g_.PlayKind == 1;
    const int32_t drive = Roll(5) + 3;
    const int32_t quarter = Roll(3) + 1;
    const int32_t clock = 780 - Roll(150);
    const int32_t bigPass = Roll(20) + 40;
    return (g_.GameClock > 300 && g_.DrivePlays >= drive) ||
           (g_.Quarter >= quarter && g_.QuarterClock < clock) ||
           (g_.Quarter < 4 && run && CarriesThisGame() >= g_.Quarter * 5 + 2) ||
           (!run && g_.YardsGained > bigPass);
  }

  // The six ways a player tires on the play; every draw of the rule is made.
  bool Tired() {
    const int32_t hot = Roll(20) + 80;
    const int32_t hotQuarter = Roll(3) + 1;
    const bool hotThird = Roll(3) == 1;
    const bool longThird = Roll(3) == 1;
    const int32_t longGain = Roll(20) + 50;
    const bool driveThird = Roll(3) == 1;
    const int32_t longDrive = Roll(3) + 3;
    const int32_t driveQuarter = Roll(4);
    const int32_t lateQuarter = Roll(4);
    const bool late = Roll(15) == 1;
    const bool bomb = Roll(10) == 1;
    return (g_.GameTemperature > hot && g_.Quarter >= hotQuarter && hotThird && g_.DrivePlays > 3) ||
           ((g_.YardsGained > 30 || g_.PassDepth > 30) && longThird) || g_.YardsGained > longGain ||
           (driveThird && g_.DrivePlays >= longDrive && g_.Quarter >= driveQuarter) ||
           (g_.Quarter >= lateQuarter && late) || (g_.PlayCall == "BOMB" && bomb);
  }

  void Fatigue() {
    g_.FatigueCheck = 0;
    g_.GameClock = g_.Quarter >= 4 ? g_.QuarterClock : 900;
    if (rules_.GameFatigue == 0 || Sidelined() || !RunOrPass() || !FatigueTriggered()) return;

    bool rest = Tired();
    if (g_.PlayKind == 1) {
      if (g_.DrivePlays < 3 && g_.YardsGained < 10) rest = false;
      const bool workload = Roll(3) == 1;
      const int32_t extra = Roll(3);
      if (workload && g_.Quarter >= 1 && g_.Quarter <= 3 &&
          CarriesThisGame() >= extra + kRestCarries[static_cast<size_t>(g_.Quarter)]) {
        rest = true;
      }
    } else {
      if (g_.PassDepth < 30 && g_.DrivePlays < 3) rest = false;
      if (g_.YardsGained > 50) rest = true;
    }
    const bool playoffPass = Roll(2) == 1;
    if ((g_.Quarter == 4 && g_.QuarterClock < 300) || g_.Quarter > 4 ||
        (g_.PlayoffGame == "Y" && playoffPass)) {
      rest = false;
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
