#include "engine/call_changes.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/era_centring.h"
#include "engine/snap_players.h"
#include "model/game.h"
#include "model/game_hooks.h"

namespace huddle {
namespace {

constexpr int32_t kRun = 1;
constexpr int32_t kPass = 2;

// Calls thrown as passes; every other call is run.
bool IsPassCall(std::string_view call) {
  return IsOneOf(
      call, {"SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB", "FLEAFLKR", "HOOK&LAD", "HAILMARY",
             "REVERSEFLEAFLKR", "FAKEPASS", "FAKEPASS-HOLDER", "RBPASS", "PASSTOQB", "TEPASS", "WRPASS"});
}

// The four routes a pass may change depth on.
bool IsDepthRoute(std::string_view route) {
  return IsOneOf(route, {"SLANT", "HITCH", "CROSS", "OUT"});
}

// A slice of RollDice(10) and what it gives.
struct TenthChoice {
  int32_t upTo;
  const char* value;
};

template <size_t N>
const char* ChooseByTenth(const std::array<TenthChoice, N>& table, int32_t roll) {
  for (const TenthChoice& row : table) {
    if (roll <= row.upTo) return row.value;
  }
  return table.back().value;
}

// Wrong-audible categories 1..8: the calls that already belong to each.
struct AudibleCategory {
  std::array<const char*, 4> calls;
};
constexpr std::array<AudibleCategory, 9> kAudibleCategories{{
    {{}},
    {{"DRAW"}},
    {{"DIVE", "TRAP", "OFFTACKLE"}},
    {{"SWEEP", "PITCH", "STRETCH", "QUICK"}},
    {{"SCREEN"}},
    {{"SHORT"}},
    {{"MEDIUM"}},
    {{"LONG"}},
    {{"BOMB"}},
}};

bool InCategory(std::string_view call, int32_t category) {
  for (const char* member : kAudibleCategories[static_cast<size_t>(category)].calls) {
    if (member != nullptr && call == member) return true;
  }
  return false;
}

constexpr auto kInsideRuns = std::to_array<TenthChoice>({{3, "DRAW"}, {7, "TRAP"}, {10, "DIVE"}});
constexpr auto kOutsideRuns = std::to_array<TenthChoice>({{5, "SWEEP"}, {10, "PITCH"}});
constexpr auto kShortRoutes =
    std::to_array<TenthChoice>({{2, "SLANT"}, {4, "OUT"}, {6, "CROSS"}, {7, "FLAT"}, {10, "HITCH"}});
constexpr auto kDeepRoutes =
    std::to_array<TenthChoice>({{2, "SLANT"}, {4, "OUT"}, {6, "CROSS"}, {7, "FLY"}, {10, "HITCH"}});

// Medium, long and bomb targets: a receiver is taken when his average per catch passes
// RollDice(4) + base, passes floor on RollDice(5) = 1, or, not being a back and with an average
// above rareFloor, on RollDice(100) = 1.
struct DeepTargetRule {
  std::string_view call;
  int32_t base;
  int32_t floor;
  double rareFloor;
};
constexpr double kAnyAverage = -1e9;
constexpr auto kDeepTargetRules = std::to_array<DeepTargetRule>(
    {{"MEDIUM", 7, 9, kAnyAverage}, {"LONG", 10, 10, kAnyAverage}, {"BOMB", 13, 11, 10}});

class CallChanges {
 public:
  explicit CallChanges(Session& s) : s_(s), g_(s.game), dice_(*s.dice) {}

  void BeforeSetup() {
    TrickPassReceiver();
    DepthAgainstCoverage();
    ScreenAgainstPressure();
    DrawAgainstPressure();
    CountAudible();
    MakeDefenseConsistent();
    g_.PlayKind = IsPassCall(g_.PlayCall) ? kPass : kRun;
    if (g_.Down == 4)
      ++(g_.PlayKind == kPass ? s_.tallies.FourthDownPassTally : s_.tallies.FourthDownRunTally);
    if (g_.QuickPlayMode != "Y") {
      s_.hooks->HideInjuryPicture();
      s_.hooks->HideMessagePicture();
    }
    if (g_.PlayCall == "STRETCH" || g_.PlayCall == "FAKEREVERSE") g_.RunDirection = g_.StrongSide;
    if (g_.PlayCall == "QUICK") g_.RunDirection = g_.StrongSide == "L" ? "R" : "L";
  }

  void Ladder() {
    const bool hit = Roll(300) == 1;
    if (hit && g_.PlayCall == "MEDIUM" && IsOneOf(g_.PassRoute, {"HITCH", "OUT"})) {
      g_.LadderConversion = 1;
      g_.LadderPriorCall = g_.PlayCall;
      g_.LadderPriorRoute = g_.PassRoute;
      g_.PlayCall = "MEDIUM";
      g_.PassRoute = "LADDER";
    } else {
      g_.LadderConversion = 0;
    }
  }

  void FakeFieldGoalCarrier() {
    const size_t off = static_cast<size_t>(g_.OffenseSide);
    if (off < 1 || off > 2) return;
    if (g_.PlayCall == "FAKERUN-KICKER") {
      g_.PlayKind = kRun;
      g_.BallCarrier = s_.slots.lineups.FieldGoalKicker[off];
    } else if (g_.PlayCall == "FAKERUN-HOLDER") {
      g_.PlayKind = kRun;
      g_.BallCarrier = s_.slots.lineups.Holder[off];
    } else if (g_.PlayCall == "FAKEPASS-HOLDER") {
      g_.PlayKind = kPass;
      g_.BallCarrier = HolderPassTarget();
    }
  }

  void AtSnap() {
    WrongWayRun();
    BattedAtTheLine();
    ScramblePitch();
  }

  // One in 3000, or, on one in 1500, a quarterback older than 20 and younger than RollDice(20) + 20;
  // never on a kneel. Each draw is independent and read only where the ones before it leave the
  // answer open (none on a kneel, the 1-in-1500 one only after the 1 in 3000 missed, the age limit
  // only after the rare draw hit for a quarterback older than 20), so only those are drawn: the
  // chance of a wrong audible is the same as with all three drawn every play.
  bool WrongAudible() {
    g_.WrongAudible = "N";
    if (g_.PlayCall == "QBKNEEL") return false;
    bool wrong = Roll(3000) == 1;
    if (!wrong && Roll(1500) == 1) {
      const int32_t age = s_.slots.SlotPlayers[Side()][static_cast<size_t>(Slot(kQuarterbackSlot))].Age;
      wrong = age > 20 && age < Roll(20) + 20;
    }
    if (!wrong) return false;
    g_.WrongAudible = "Y";

    g_.AudibleCalled = "Y";
    const int32_t category = WrongAudibleCategory(dice_, g_.Down, g_.YardsToGo);
    if (InCategory(g_.PlayCall, category)) {
      g_.AudibleCalled = "N";
      g_.WrongAudible = "N";
      return false;
    }
    NewCall(category);
    const int32_t entry = NextPlayHistory(g_);
    g_.PlayHistoryKind[static_cast<size_t>(entry)] = g_.PlayKind;
    if (category <= 3) {
      NewRunCarrier();
    } else {
      g_.BallCarrier = PassTarget();
    }
    return true;
  }

 private:
  int32_t Roll(int32_t n) { return dice_.RollDice(n); }
  size_t Side() const {
    return static_cast<size_t>(g_.OffenseSide >= 1 && g_.OffenseSide <= 2 ? g_.OffenseSide : 0);
  }
  int32_t Slot(int32_t slot) const { return OffensePlayerInSlot(g_, s_.slots, slot); }
  const StatLine& Real(int32_t player) const { return RealLine(s_.slots, g_.OffenseSide, player); }

  void TrickPassReceiver() {
    if (!IsOneOf(g_.PlayCall, {"RBPASS", "PASSTOQB", "WRPASS", "TEPASS"})) return;
    g_.Passer = g_.BallCarrier;
    g_.BallCarrier = Slot(Roll(4));
    if (g_.BallCarrier == g_.Passer) g_.BallCarrier = Slot(5);
  }

  void DepthAgainstCoverage() {
    const bool shortVsTight = g_.PlayCall == "SHORT" && IsOneOf(g_.CoverageDepth, {"TIGHT", "SHORT"}) &&
                              g_.YardsToGo > 8 && IsDepthRoute(g_.PassRoute);
    const bool longVsDeep =
        g_.PlayCall == "LONG" && IsOneOf(g_.CoverageDepth, {"LOOSE", "DEEP"}) && IsDepthRoute(g_.PassRoute);
    if ((shortVsTight || longVsDeep) && Roll(5) == 1) g_.PlayCall = "MEDIUM";
  }

  // Down x distance against RollDice(5) + floor, blitzers against RollDice(2), then one in five.
  // The three draws are independent and the answer needs all three to pass, so a test that no
  // value of its draw can fail or pass is answered without the draw, and a failed one ends the
  // search: the chance of a change is the same as with all three drawn every time.
  bool PressureChange(int32_t floor) {
    const int32_t downDistance = g_.Down * g_.YardsToGo;
    if (downDistance < floor + 1 || g_.BlitzerCount < 1) return false;
    if (downDistance < floor + 5 && downDistance < Roll(5) + floor) return false;
    if (g_.BlitzerCount < 2 && g_.BlitzerCount < Roll(2)) return false;
    return Roll(5) == 1;
  }

  void ScreenAgainstPressure() {
    if (g_.PlayCall != "SHORT") return;
    const bool pressured = PressureChange(15);
    if (pressured && ExpectedOffensePosition(g_, s_.tables, g_.BallCarrierSlot) == "RB")
      g_.PlayCall = "SCREEN";
  }

  void DrawAgainstPressure() {
    if (!IsOneOf(g_.PlayCall, {"DIVE", "TRAP"})) return;
    if (PressureChange(21)) g_.PlayCall = "DRAW";
  }

  void CountAudible() {
    if (g_.AudibleState != 2 || Side() == 0) return;
    --g_.AudiblesLeft[Side()];
    uint8_t& used =
        s_.slots.SlotGamePassAnalysis[Side()][static_cast<size_t>(Slot(kQuarterbackSlot))].AudiblesCalled;
    if (used < 255) ++used;
  }

  void MakeDefenseConsistent() {
    const auto& call = g_.DefenseCall;
    if (call == "RUN") g_.DoubledReceivers.fill(0);
    if (call == "PASS") g_.KeyedPlayer = 0;
    if (call == "GOALLINE" || call == "PREVENT") {
      g_.DoubledReceivers.fill(0);
      g_.KeyedPlayer = 0;
      g_.BlitzFlag.fill(0);
    }
    if (g_.CoverageType != "MAN") g_.DoubledReceivers.fill(0);
    if (call == "GOALLINE") {
      g_.CoverageType = "MAN";
      g_.CoverageDepth = "TIGHT";
    }
  }

  // The holder's pass: roster indexes 1..60 until one has at least RollDice(10) real receptions.
  int32_t HolderPassTarget() {
    for (int32_t tries = 0; tries < kMaxTargetTries; ++tries) {
      const int32_t candidate = Roll(60);
      const int32_t needed = Roll(10);
      if (Real(candidate).Receptions >= needed) return candidate;
    }
    return LowestFilledSkillSlot();
  }

  int32_t LowestFilledSkillSlot() const {
    for (int32_t slot = 1; slot <= 5; ++slot) {
      if (Slot(slot) != 0) return Slot(slot);
    }
    return 0;
  }

  void WrongWayRun() {
    if (!IsOneOf(g_.PlayCall, {"DIVE", "TRAP"})) return;
    // Two independent draws, both to hit, beyond the opponents' 40: a draw is made only while
    // the answer is still open, which leaves its chance as it was.
    if (g_.YardsToGoal > 60 && Roll(1000) == 1 && Roll(250) == 1) {
      g_.PlayCall = "WRONGWAY";
      g_.YardsGained = g_.YardsToGoal - 100;
    }
  }

  void BattedAtTheLine() {
    if (g_.PlayKind != kPass) return;
    // One in 1100, and for a pass other than short, screen and medium one in ten too: the second
    // independent draw is made only where it is read, which leaves the chance as it was.
    if (Roll(1100) != 1) return;
    if (!IsOneOf(g_.PlayCall, {"SHORT", "SCREEN", "MEDIUM"}) && Roll(10) != 1) return;
    g_.PassDeflected = "Y";
    if (Roll(5) == 1) {
      g_.PlayCall = "DEFLECTQB";
      g_.BallCarrier = Slot(kQuarterbackSlot);
    } else {
      g_.PlayCall = "DEFLECTL";
      g_.BallCarrier = Slot(Roll(5) + 6);
    }
  }

  void ScramblePitch() {
    if (g_.PlayKind != kPass || Roll(4000) != 1) return;
    g_.PlayCall = "SCRAMBLE-PITCH";
    g_.PlayKind = kRun;
    int32_t receiver = Slot(Roll(5) + 6);
    for (int32_t back = 1; back <= 2; ++back) {
      const bool chosen = Roll(3) == 1;
      if (chosen && Slot(back) != g_.BallCarrier && ExpectedOffensePosition(g_, s_.tables, back) == "RB") {
        receiver = Slot(back);
      }
    }
    g_.BallCarrier = receiver;
  }

  void NewCall(int32_t category) {
    const bool insideTheTwenty = g_.YardsToGoal <= 20;
    switch (category) {
      case 1:
        g_.PlayKind = kRun;
        g_.PlayCall = "DRAW";
        break;
      case 2:
      case 3:
        g_.PlayKind = kRun;
        g_.RunDirection = Roll(2) == 1 ? "R" : "L";
        g_.PlayCall =
            category == 2 ? ChooseByTenth(kInsideRuns, Roll(10)) : ChooseByTenth(kOutsideRuns, Roll(10));
        break;
      case 4:
        g_.PlayKind = kPass;
        g_.PlayCall = "SCREEN";
        g_.PassRoute = "SCREEN";
        break;
      case 5:
        g_.PlayKind = kPass;
        g_.PlayCall = "SHORT";
        g_.PassRoute = ChooseByTenth(kShortRoutes, Roll(10));
        break;
      case 6:
      case 7:
        g_.PlayKind = kPass;
        g_.PlayCall = category == 7 && !insideTheTwenty ? "LONG" : "MEDIUM";
        g_.PassRoute = ChooseByTenth(kDeepRoutes, Roll(10));
        break;
      default:
        g_.PlayKind = kPass;
        g_.PlayCall = "BOMB";
        g_.PassRoute = Roll(2) == 1 ? "POST" : "FLY";
        if (insideTheTwenty) {
          g_.PlayCall = "MEDIUM";
          g_.PassRoute = "SLANT";
        }
        break;
    }
  }

  void NewRunCarrier() {
    for (int32_t tries = 0; tries < kMaxRunCarrierTries; ++tries) {
      const int32_t candidate = Slot(Roll(5));
      const int32_t needed = Roll(25) + 25;
      if (candidate != 0 && Real(candidate).RushAttempts > needed) {
        g_.BallCarrier = candidate;
        return;
      }
    }
    g_.PlayCall = "DRAW";
    g_.BallCarrier = Slot(kQuarterbackSlot);
  }

  // One try of the target search, by the rules of the new call: true when the candidate is taken.
  bool TargetTaken(int32_t candidate) {
    const StatLine& line = Real(candidate);
    std::string_view position =
        Trim(s_.slots.SlotPlayers[Side()][static_cast<size_t>(candidate)].OffensePosition);
    if (position == "QB-RB") position = "RB";
    if (position == "QB-WR") position = "WR";
    const bool back = position == "RB";
    const int32_t r = line.Receptions;
    const double a = static_cast<double>(line.ReceivingYards) / (r + 1);

    const int32_t byRecord = Roll(100);
    const int32_t byLuck = Roll(100);
    bool taken = false;
    bool closed = false;  // a screen's last draw may close this try
    if (byRecord <= r || byLuck == 1) {
      // Each call's rule makes all of its draws; the first clause that holds takes the player.
      if (g_.PlayCall == "SCREEN") {
        const int32_t slow = Roll(10);
        const int32_t close = Roll(100);
        taken = back || (a < 9 && slow == 1);
        closed = close == 1;
      } else if (g_.PlayCall == "SHORT") {
        if (a < 11) {
          taken = true;
        } else {
          const int32_t catches = Roll(50);
          const int32_t fifth = Roll(5);
          taken = r > catches && fifth == 1;
        }
      } else {
        const DeepTargetRule* rule = &kDeepTargetRules.back();
        for (const DeepTargetRule& row : kDeepTargetRules) {
          if (row.call == g_.PlayCall) rule = &row;
        }
        const int32_t deep = Roll(4) + rule->base;
        const int32_t fifth = Roll(5);
        const int32_t rare = Roll(100);
        taken = a > deep || (a > rule->floor && fifth == 1) || (a > rule->rareFloor && rare == 1 && !back);
      }
    }
    if (taken) return candidate != 0;
    const int32_t anyRecord = Roll(100);
    const int32_t anyLuck = Roll(100);
    const int32_t longShot = Roll(1000);
    if (closed) return false;
    return candidate != 0 && ((r > anyRecord && anyLuck == 1) || longShot == 1);
  }

  int32_t PassTarget() {
    for (int32_t tries = 0; tries < kMaxTargetTries; ++tries) {
      const int32_t candidate = Slot(Roll(5));
      if (TargetTaken(candidate)) return candidate;
    }
    return LowestFilledSkillSlot();
  }

  Session& s_;
  Game& g_;
  Dice& dice_;
};

}  // namespace

int32_t WrongAudibleCategory(Dice& dice, int32_t down, int32_t yardsToGo) {
  const int32_t x = down * yardsToGo;
  if (x < dice.RollDice(5)) return dice.RollDice(3) + 1;
  if (x < 16) return dice.RollDice(8);
  return dice.RollDice(5) + 3;
}

void ChangeCallBeforeSetup(Session& session) {
  CallChanges(session).BeforeSetup();
}

void ConvertToLadder(Session& session) {
  CallChanges(session).Ladder();
}

void SetFakeFieldGoalCarrier(Session& session) {
  CallChanges(session).FakeFieldGoalCarrier();
}

void ChangeCallAtSnap(Session& session) {
  CallChanges(session).AtSnap();
}

bool CheckWrongAudible(Session& session) {
  return CallChanges(session).WrongAudible();
}

}  // namespace huddle
