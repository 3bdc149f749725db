#include "engine/play_flags.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/penalty_check.h"
#include "engine/game_situation.h"
#include "engine/penalty_state.h"
#include "engine/play_log_text.h"
#include "model/film.h"
#include "model/game.h"
#include "model/game_hooks.h"

namespace huddle {
namespace {

constexpr int32_t kRun = 1;
constexpr int32_t kPass = 2;
// The host's pause around the enforcement of a flag.
constexpr int kHostPauseMilliseconds = 250;

size_t SideIndex(int32_t side) {
  return side == 1 || side == 2 ? static_cast<size_t>(side) : 0;
}

// x times num / den, rounded to the nearest whole number with halves to even, in exact
// arithmetic (x 1.05 of 50 is exactly 52.5).
int32_t ScaleHalfEven(int32_t x, int32_t num, int32_t den) {
  const int64_t n = static_cast<int64_t>(x) * num;
  int64_t q = n / den;
  int64_t r = n % den;
  if (r < 0) {
    r += den;
    --q;
  }
  if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
  return static_cast<int32_t>(q);
}

// Era points by the offence's season.
int32_t EraPoints(int32_t seasonYear) {
  if (seasonYear >= 1970 && seasonYear <= 1979) return -3;
  if (seasonYear == 2004) return 9;
  return seasonYear >= 2005 ? 8 : 0;
}

// The league's penalty setting in tenths of the realistic number of flags, by level 0..6.
constexpr std::array<int32_t, 7> kPenaltyLevelTenths{10, 9, 8, 0, 11, 12, 13};

class PlayFlag {
 public:
  explicit PlayFlag(Session& s) : s_(s), g_(s.game), dice_(*s.dice) {}

  FlagPoints Points() {
    TeamRecord& offense = Team(g_.OffenseSide);
    TeamRecord& defense = Team(g_.DefenseSide);
    const int32_t e = EraPoints(offense.SeasonYear);
    FlagPoints p;
    p.Offense = e + 6 * Rating(offense) + 14 + MatchUp(offense);
    p.Offense += g_.OffenseSide == 1 ? 5 : -5;
    p.Defense = e + 6 * Rating(defense) + 5;
    if (g_.PlayKind == kPass) {
      p.Offense += 6;
      p.Defense += 14;
      if (g_.PlayCall == "LONG") p.Defense += 6;
      if (g_.PlayCall == "BOMB") p.Defense += 10;
    }
    const int32_t played = offense.Won + offense.Lost + offense.Tied;
    if (played >= s_.slots.RealSeasonGames[SideIndex(g_.OffenseSide)] || g_.PlayoffGame == "Y") {
      Scale(p, 8, 10);
    }
    const RulesRecord& rules = s_.league.LeagueRules;
    if (rules.InjuriesOn != 0 || rules.GameFatigue != 0) Scale(p, 105, 100);
    // The realistic setting (ten tenths) leaves every number as it is.
    const int32_t tenths = kPenaltyLevelTenths[LevelIndex()];
    if (tenths != 10) Scale(p, tenths, 10);
    p.Total = p.Offense + p.Defense;
    return p;
  }

  FlagPoints Draw() {
    const FlagPoints p = Points();
    g_.PenaltyOnPlay = dice_.RollDice(1000) < p.Total ? "Y" : "N";
    FirstWaivers();
    return p;
  }

  void Settle(const FlagPoints& p) {
    SecondWaivers();
    if (Stands()) {
      g_.PenaltyKind = p.Offense >= dice_.RollDice(p.Total) ? "OFF" : "DEF";
      Balance();
    }
    if (Stands()) {
      SetPenaltyRevealLine(s_);
    } else {
      g_.FlagRevealLine = 0;
    }
  }

  void Enforce() {
    if (g_.PenaltyAllowed == 0) g_.PenaltyOnPlay = "N";
    const bool host = g_.NetHost == "Y";
    if (Stands()) {
      g_.ClockStops = "Y";
      if (host) s_.hooks->PauseWithHourglass(kHostPauseMilliseconds);
      CheckPenalty(s_);
    }
    if (host) s_.hooks->PauseWithHourglass(kHostPauseMilliseconds);

    // The flag's text goes into the play-log line only where somebody reads the log; the line is
    // looked up only then.
    if (!PlayLogKept(s_)) return;
    PlayLogLine& line = LogLine(g_, g_.PlayLogCount);
    if (Stands() && (g_.PenaltyAddedToPlay != "Y" || g_.YardsGained < 1)) {
      const std::string& first = Team(g_.OffenseSide).Abbreviation;
      std::string text;
      if (g_.PenaltyYards == 0) {
        text = first + " Pen/Offset";
      } else {
        const int32_t charged = g_.PenaltyYards < 0 ? g_.OffenseSide : g_.DefenseSide;
        text = first + " " + std::string(Trim(Team(charged).Abbreviation)) + " Pen" +
               PlainNumber(std::abs(g_.PenaltyYards)) + "(" + g_.PenaltyPlayerName + ")";
      }
      line.Description = FixedText(text, kPlayTextWidth);
    }
    if (g_.OutOfBounds == "Y")
      line.Description = FixedText(std::string(Trim(line.Description)) + "/ob", kPlayTextWidth);
  }

 private:
  bool Stands() const { return g_.PenaltyOnPlay == "Y"; }
  void Waive() { g_.PenaltyOnPlay = "N"; }
  int32_t Roll(int32_t n) { return dice_.RollDice(n); }

  TeamRecord& Team(int32_t side) { return s_.slots.SlotTeams[SideIndex(side)]; }

  size_t LevelIndex() const {
    const int32_t level = s_.league.LeagueRules.PenaltyLevel;
    return static_cast<size_t>(level >= 0 && level <= 6 ? level : 0);
  }

  // A draft team always counts, and is recorded, with the middle rating.
  static int32_t Rating(TeamRecord& team) {
    if (team.TeamKind == "D") team.PenaltySetting = 3;
    return team.PenaltySetting;
  }

  // How the players on this play match up; only for a draft team, whose ratings are its own.
  int32_t MatchUp(const TeamRecord& offense) {
    if (offense.TeamKind != "D") return 0;
    if (g_.PlayKind == kRun) return 5 * (g_.OnFieldRunDefense - g_.OnFieldRunBlocking);
    if (g_.PlayKind != kPass) return 0;
    const int32_t first = Roll(2);
    const int32_t second = Roll(2);
    if (g_.CoverageType != "MAN" && first != 1 && !(g_.PassResult == "C" && second == 1)) return 0;
    const size_t target = static_cast<size_t>(PlayerEntry(g_.BallCarrier));
    const size_t cover = static_cast<size_t>(PlayerEntry(g_.CoverageDefender[target]));
    const int32_t m = 25 * s_.slots.SlotRatings[SideIndex(g_.DefenseSide)][cover].PassDefense -
                      25 * s_.slots.SlotRatings[SideIndex(g_.OffenseSide)][target].Receiving;
    return std::clamp(m, -50, 50);
  }

  static void Scale(FlagPoints& p, int32_t num, int32_t den) {
    p.Offense = ScaleHalfEven(p.Offense, num, den);
    p.Defense = ScaleHalfEven(p.Defense, num, den);
  }

  bool CollegeOvertime() const { return g_.Quarter > 4 && s_.league.LeagueRules.LeagueKind == "C"; }

  // The flags may offset: one time in 50 on a play without a touchdown, interception or fumble.
  void OffsettingDraw() {
    const bool offset = Roll(50) == 1;
    if (Stands() && offset && g_.Touchdown != "Y" && g_.PassResult != "I" && g_.FumbleOutcome == "N") {
      g_.OffsettingPenalties = "Y";
    }
  }

  // No flag in the last 30 to 50 seconds of a half or an overtime period, nor on a kneel.
  void LateOrKneel() {
    if (g_.PlayCall == "QBKNEEL") Waive();
    const int32_t late = Roll(20) + 30;
    const bool endOfPeriod = g_.Quarter == 2 || (g_.Quarter >= 4 && g_.Quarter <= 6);
    if (endOfPeriod && g_.QuarterClock < late) Waive();
  }

  void SafetyWaiver() {
    if (g_.Safety == "Y") {
      Waive();
      g_.OffsettingPenalties = "N";
    }
  }

  void FirstWaivers() {
    const bool runaway = Roll(3) == 1;
    const int32_t margin = Roll(10) + 15;
    if (runaway && ScoreDifference() > margin) Waive();

    const bool bigPlay = Roll(10) < 8;
    const int32_t long_ = Roll(29) + 20;
    if (bigPlay && (g_.Touchdown == "Y" || g_.YardsGained > long_)) Waive();

    if (CollegeOvertime()) Waive();

    g_.OffsettingPenalties = "N";
    SafetyWaiver();
    if (g_.PlayCall == "FAKEPASS-HOLDER" || g_.YardsToGo == 0 || g_.YardsGained == g_.YardsToGo) Waive();

    OffsettingDraw();
    LateOrKneel();

    if (g_.TryCall == "TRYTWO") Waive();
    if (!Stands()) g_.OffsettingPenalties = "N";
    if (g_.Quarter > 4 && g_.SideController[1] == "C" && g_.SideController[2] == "C") Waive();

    if (!Stands()) {
      g_.PenaltyYards = 0;
    } else if (Roll(25) == 1) {
      g_.OffsideHint = 1;
    }
  }

  void SecondWaivers() {
    const bool bigPlay = Roll(3) < 3;
    const int32_t gain = Roll(59);
    if (bigPlay && (g_.Touchdown == "Y" || g_.YardsGained > gain)) Waive();

    if (CollegeOvertime()) Waive();
    g_.OffsettingPenalties = "N";
    SafetyWaiver();
    if (g_.YardsToGo == 0 || (g_.YardsGained == g_.YardsToGo && g_.Touchdown != "Y")) Waive();
    OffsettingDraw();
    LateOrKneel();

    if (g_.TryCall == "TRYTWO") {
      Waive();
      g_.FlagRevealLine = 0;
    }
    if (!Stands()) g_.OffsettingPenalties = "N";

    if (g_.MeasurementResult == "GOOD" || g_.PlayerReturned == 1 || s_.league.LeagueRules.PenaltyLevel == 3)
      Waive();
  }

  // A side with many more flags than the other in this game has its flag waived more often; a
  // waived flag may fall on the other side instead.
  void Balance() {
    const bool onDefense = g_.PenaltyKind == "DEF";
    const size_t flagged = SideIndex(onDefense ? g_.DefenseSide : g_.OffenseSide);
    const size_t other = SideIndex(onDefense ? g_.OffenseSide : g_.DefenseSide);
    bool waived = false;
    for (int32_t k = 0; k <= 3; ++k) {
      const bool test = Roll(2) == 1;
      const int32_t margin = Roll(2) + k;
      if (test && g_.PenaltyCount[flagged] >= g_.PenaltyCount[other] + margin) waived = true;
    }
    if (!waived) return;
    if (Roll(3) == 1) {
      g_.PenaltyKind = onDefense ? "OFF" : "DEF";
    } else {
      Waive();
    }
  }

  int32_t ScoreDifference() const { return std::abs(g_.Score[1] - g_.Score[2]); }

  Session& s_;
  Game& g_;
  Dice& dice_;
};

}  // namespace

FlagPoints ComputeFlagPoints(Session& session) {
  return PlayFlag(session).Points();
}

FlagPoints DrawFlagOnPlay(Session& session) {
  return PlayFlag(session).Draw();
}

void SettleFlagOnPlay(Session& session, const FlagPoints& points) {
  PlayFlag(session).Settle(points);
}

void EnforceFlagOnPlay(Session& session) {
  PlayFlag(session).Enforce();
}

}  // namespace huddle
