#include "coach/coach_situation.h"

#include <cstdlib>
#include <string_view>

#include "common/settled_tests.h"
#include "common/dice.h"
#include "league/rules_record.h"
#include "model/game.h"
#include "model/team_slots.h"

namespace huddle {

// Codes and flags compare as views: their lengths are known, so no literal is measured first.
using namespace std::string_view_literals;

namespace {

constexpr int32_t kNotLate = 901;

int32_t ToGoBand(int32_t yards) {
  if (yards <= 1) return 1;
  if (yards <= 4) return 2;
  if (yards <= 8) return 3;
  if (yards <= 11) return 4;
  return 5;
}

int32_t FieldZone(int32_t yardsToGoal) {
  if (yardsToGoal <= 9) return 3;
  if (yardsToGoal >= 30) return 1;
  return 2;
}

// 0 for a quarter before the first; the caller keeps the previous value then.
int32_t TimeBand(int32_t quarter, int32_t clock, int32_t previous) {
  switch (quarter) {
    case 1:
      return 0;
    case 2:
      return clock <= 180 ? 1 : 0;
    case 3:
      return 2;
    case 4:
      if (clock <= 60) return 6;
      if (clock <= 180) return 5;
      if (clock <= 360) return 4;
      return 3;
    default:
      return quarter > 4 ? 7 : previous;
  }
}

int32_t MarginBand(int32_t margin) {
  const int32_t size = std::abs(margin);
  int32_t band = 0;
  if (size >= 22) {
    band = 5;
  } else if (size >= 15) {
    band = 4;
  } else if (size >= 8) {
    band = 3;
  } else if (size >= 4) {
    band = 2;
  } else if (size >= 1) {
    band = 1;
  }
  return margin > 0 ? band + 5 : band;
}

bool ValidSide(int32_t side) {
  return side == 1 || side == 2;
}

}  // namespace

void SetCoachSituation(const Game& game, int32_t scoreMargin, std::string_view gameInProgress,
                       const RulesRecord& rules, const TeamSlots& slots, Dice& dice, CoachSituation& s) {
  const int32_t quarter = game.Quarter;
  const int32_t clock = game.QuarterClock;
  const int32_t offense = game.OffenseSide;
  const int32_t defense = game.DefenseSide;
  const int32_t offenseScore = ValidSide(offense) ? game.Score[static_cast<size_t>(offense)] : 0;
  const int32_t defenseScore = ValidSide(defense) ? game.Score[static_cast<size_t>(defense)] : 0;
  const int32_t lead = offenseScore - defenseScore;  // negative while the offence trails

  // 1. The coach's clocks.
  s.GameClock = quarter >= 4 ? clock : kNotLate;
  s.FirstHalfSecondsLeft = quarter == 2 ? clock : kNotLate;
  const int32_t gameClock = s.GameClock;

  // 2. Game-plan selectors.
  s.PlanDown = game.Down;
  if (game.YardsToGo >= 0) s.PlanToGo = ToGoBand(game.YardsToGo);
  s.PlanFieldZone = FieldZone(game.YardsToGoal);
  s.PlanTime = TimeBand(quarter, clock, s.PlanTime);
  if (std::abs(lead) < 100) s.PlanScore = MarginBand(lead);

  ShortText& override = s.SituationOverride;
  override.clear();
  // Steps 3.-12. only in the fourth quarter and after: before it the coach's game clock is
  // kNotLate, against which every bound below is settled without a draw and no rule sets an
  // override (and 16.-17. read only a pass override).
  const bool late = quarter >= 4;
  if (late) {
    // 3. Trailing late: the offence has to throw.
    if ((gameClock < 360 && scoreMargin < -21) || (gameClock < 180 && scoreMargin < -14) ||
        (gameClock < 60 && scoreMargin < -8)) {
      override = "MUST-PASS";
    }
    // 4.-6. Leading late: run the clock. Each bound is its own draw, made only when it can change
    // the override: the other conditions hold, the override is not already "MUST-RUN" and the clock
    // is not settled against the bound's whole range (before the fourth quarter it always is).
    const auto before = [gameClock](int32_t base) {
      return [gameClock, base](int32_t a) { return gameClock < base + a; };
    };
    const bool shortToGo = game.YardsToGo < 12;
    const auto runTheClock = [&](bool holds, int32_t n, int32_t base) {
      if (holds && override != "MUST-RUN"sv && RollTest(dice, n, before(base))) override = "MUST-RUN";
    };
    runTheClock(scoreMargin > 25 && shortToGo, 180, 300);
    runTheClock(scoreMargin > 21 && shortToGo, 180, 180);
    runTheClock(game.Down < 3 && shortToGo && scoreMargin > 0, 60, 90);
    // 7. Tied late in a league without overtime, out of field-goal range: go for it.
    if (rules.PlayOvertime != 1 && quarter == 4 && game.YardsToGoal >= 41 && game.YardsToGoal <= 79 &&
        offenseScore == defenseScore && clock < 180) {
      override = "MUST-PASS";
    }
    // 8. Tied at the very end between the 11 and the 30 of the other side: lean to the pass. The
    // bound is read only for an override the lean replaces.
    if (scoreMargin == 0 && game.YardsToGoal >= 11 && game.YardsToGoal <= 69 &&
        (override.empty() || override == "RUN+"sv || override == "RUN++"sv || override == "RUN+++"sv ||
         override == "MUST-RUN"sv) &&
        RollTest(dice, 90, before(90))) {
      override = "PASS+";
    }
    // 9.-10. A lost cause: no hurry, and in a rout keep it on the ground.
    if (lead < -24 && gameClock < 180) override.clear();
    if (lead < -32 && gameClock < 180) override = "RUN+";
    // 11.-12. Close to the goal with time left the plan decides. Clearing an empty override changes
    // nothing, so then neither pair of bounds is read; the second bound of a pair is read only when
    // the ball is within the first.
    const int32_t toGoal = game.YardsToGoal;
    const auto within = [toGoal](int32_t base) {
      return [toGoal, base](int32_t a) { return toGoal <= base + a; };
    };
    const auto after = [gameClock](int32_t base) {
      return [gameClock, base](int32_t a) { return gameClock > base + a; };
    };
    const int32_t timeouts = ValidSide(offense) ? game.TimeoutsLeft[static_cast<size_t>(offense)] : 0;
    if (!override.empty() && timeouts > 0 && RollTest(dice, 5, within(5)) &&
        RollTest(dice, 30, after(60))) {
      override.clear();
    }
    if (!override.empty() && RollTest(dice, 5, within(0)) && RollTest(dice, 30, after(30))) {
      override.clear();
    }
  }

  // 13.-15. Lineup flags, from the margin either way.
  const int32_t margin = std::abs(offenseScore - defenseScore);
  const int32_t twoPoint = rules.TwoPointConversions == 1 ? 2 : 0;
  s.GameDecided = "N";
  if (quarter > 3 && (margin > 21 + twoPoint || (clock < 180 && margin > 15 + twoPoint) ||
                      (clock < 90 && margin > 14 + twoPoint))) {
    s.GameDecided = "Y";
  }
  s.StartersOnly = "N";
  if ((quarter > 2 && margin < 9) || (quarter == 4 && lead <= -21)) s.StartersOnly = "Y";
  if (gameInProgress != "Y"sv) {
    s.GameDecided = "N";
    s.StartersOnly = "N";
  }

  // 16.-17. Teams of the early years pass less: half the time a pass override is weakened a step.
  // Only a pass override is ever weakened, so only then is the season's bound read.
  if (!late) return;
  if (override != "MUST-PASS"sv && override != "PASS++"sv && override != "PASS+"sv) return;
  const int32_t seasonYear =
      ValidSide(offense) ? slots.SlotTeams[static_cast<size_t>(offense)].SeasonYear : 0;
  if (RollTest(dice, 10, [seasonYear](int32_t a) { return seasonYear > 1930 + a; })) return;
  if (dice.RollDice(2) == 1) {
    if (override == "MUST-PASS"sv) {
      override = "PASS++";
    } else if (override == "PASS++"sv) {
      override = "PASS+";
    } else {
      override.clear();
    }
  }
}

}  // namespace huddle
