#pragma once

// The computer coach's view of the game situation: the selectors of the game-plan cells, its own
// late-game clock figures, the offence's situation override and the lineup flags. Every computer
// call starts from it, and the lineup autofill reads it during a game.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/short_text.h"
#include "model/lineups.h"

namespace huddle {

class Dice;
struct Game;
struct RulesRecord;
struct TeamSlots;
enum class SkillSlot : uint8_t;  // offense_coach.h
enum class BlitzRole : uint8_t;  // defense_coach.h

// What the calls make of the tables' formation slots, kept for one quiet run of the between-play
// driver (CoachContext::quietRun): in such a run nothing but the game changes the tables, so a
// formation's slots are classified once a run instead of on every call. An entry stands only for
// the run it names; 0 names none.
struct FormationSlotKinds {
  struct Offense {
    uint64_t quietRun = 0;
    std::array<SkillSlot, kQuarterbackSlot + 1> kinds{};  // slots 1..6 (SkillSlotOfStored)
  };
  struct Defense {
    uint64_t quietRun = 0;
    std::array<BlitzRole, kFormationSlots + 1> roles{};  // slots 1..11 (BlitzRoleOfStored)
  };
  std::array<Offense, kOffenseFormations + 1> offense{};
  std::array<Defense, kDefenseFormations + 1> defense{};
};

// What the target choice and the doubling tries make of a receiver's real-life line, which the
// game never changes.
struct RealReceiving {
  double catchesPerGame;       // catches / (games + 1)
  double yardsPerCatch;        // yards / catches; 7 for none
  double yardsPerCatchAndOne;  // yards / (catches + 1)
  int32_t catchesWeight;       // a tenth of the catches rounded half to even, + 1 for any
  bool operator==(const RealReceiving&) const = default;
};

// Those figures of the players in slots 1..5 of an offensive formation's lineup, kept by side and
// formation for one quiet run of the between-play driver (CoachContext::quietRun), with the
// lineup's first eight bytes they were worked out for: a call finds its row with one compare
// instead of dividing for every slot. A side's rows stand only for the run it names, and only
// those it marks known; the others are never read, so nothing is written to them first (the game
// start, which resets the situation, clears a few marks rather than every row). A copy keeps
// nothing.
class RealReceiversMemo {
 public:
  using Figures = std::array<RealReceiving, 6>;  // by slot 1..5 (0 unused)
  struct Row {
    uint64_t players;  // slots 0..7 of the lineup, as bytes (a change beyond 1..5 makes it anew)
    Figures figures;
  };

  RealReceiversMemo() {}                          // NOLINT: rows stay unwritten until known
  RealReceiversMemo(const RealReceiversMemo&) {}  // NOLINT: a copy keeps nothing
  RealReceiversMemo& operator=(const RealReceiversMemo&) {
    sides_ = {};
    return *this;
  }
  // Side 1..2's row of formation 0..12 in run `quietRun` (not 0) when it was kept for `players`;
  // nullptr otherwise.
  const Row* Find(size_t side, size_t formation, uint64_t quietRun, uint64_t players) const {
    const Side& at = sides_[side];
    if (quietRun == 0 || at.quietRun != quietRun || ((at.known >> formation) & 1) == 0) return nullptr;
    const Row& row = rows_[side][formation];
    return row.players == players ? &row : nullptr;
  }
  // The row to write for run `quietRun`, marked known in it (a run of 0 keeps nothing).
  Row& Keep(size_t side, size_t formation, uint64_t quietRun) {
    Side& at = sides_[side];
    if (at.quietRun != quietRun) {
      at.quietRun = quietRun;
      at.known = 0;
    }
    at.known |= uint64_t{1} << formation;
    return rows_[side][formation];
  }

 private:
  struct Side {
    uint64_t quietRun = 0;
    uint64_t known = 0;  // a bit by formation
  };
  std::array<Side, 3> sides_{};
  Row rows_[3][kOffenseFormations + 1];
};

// Whether any player of a side has enough of some kind's work in the league season for the play
// mix's usage step to count his slot, kept by side for one quiet run of the between-play driver:
// the game adds to the league season's lines only at its end, after which the run makes no call.
// Where nobody has (exhibitions, a season's first games) the step has nothing to read.
struct SeasonWorkMemo {
  struct Side {
    uint64_t quietRun = 0;  // 0: not known
    bool any = false;
  };
  std::array<Side, 3> sides{};
};

struct CoachSituation {
  // Made member by member (the kept receivers' rows stay unwritten): not a zeroing of the whole.
  CoachSituation() {}  // NOLINT(modernize-use-equals-default)

  // The coach's clock: seconds left in the period in the fourth quarter and overtime, 901 before,
  // so that no late-game rule fires there. Not the engine's game clock.
  int32_t GameClock = 901;
  int32_t FirstHalfSecondsLeft = 901;  // seconds left in the second quarter, else 901

  // Game-plan cell selectors. A situation outside their bands keeps the previous value.
  int32_t PlanDown = 0;
  int32_t PlanToGo = 0;       // 1 for 0-1 yards, 2 for 2-4, 3 for 5-8, 4 for 9-11, 5 for 12 or more
  int32_t PlanFieldZone = 0;  // 1 from 30 yards out, 2 in between, 3 inside 10
  int32_t PlanTime = 0;       // 0..7, by quarter and clock
  int32_t PlanScore = 0;      // 0 tied, 1..5 trailing, 6..10 leading by growing margins

  // "", "MUST-PASS", "MUST-RUN", "RUN+", "PASS+" or "PASS++".
  ShortText SituationOverride;
  ShortText GameDecided = "N";   // "Y": the autofill rests first-choice players
  ShortText StartersOnly = "N";  // "Y": the autofill keeps the starters in

  // Not the situation: the calls' kept reading of the tables (see FormationSlotKinds).
  FormationSlotKinds slotKinds;
  // Nor this: the receivers' real-life figures of the run (see RealReceiversMemo).
  RealReceiversMemo realReceivers;
  // Nor this: whether the league seasons give the play mix's usage step anything (see
  // SeasonWorkMemo).
  SeasonWorkMemo seasonWork;
};

// Recomputes the coach situation for the side on offence. `scoreMargin` is the offence's points
// minus the defence's as the previous play left it; `gameInProgress` is "Y" during a game. The
// late-game bounds are drawn in the order RollDice 180, 180, 60, 90, 5, 30, 5, 30, 10 and then 2
// for an old-time team's pass override, each only when its value can change the outcome (see
// common/settled_tests.h): before the fourth quarter nothing is drawn.
void SetCoachSituation(const Game& game, int32_t scoreMargin, std::string_view gameInProgress,
                       const RulesRecord& rules, const TeamSlots& slots, Dice& dice,
                       CoachSituation& situation);

}  // namespace huddle
