// Paths of running plays and of fumbles run back.

#include <algorithm>
#include <array>
#include <cstdlib>

#include "common/fixed_text.h"
#include "display/video_kicks.h"
#include "display/video_path_work.h"
#include "model/game.h"
#include "model/tables.h"

namespace huddle {
namespace {

constexpr int kFirstLineman = 7;
constexpr int kLastLineman = 11;
// The ball stays with the carrier through at least this many keyframes (longer runs, longer).
constexpr int kHeldKeyframes = 30;

class RunPaths {
 public:
  RunPaths(const VideoPathContext& c, VideoPlay& play, Dice& dice) : c_(c), w_(c, play, dice), g_(c.game) {}

  void Build() {
    Carrier();
    Length();
    if (carrier_ == 0) carrier_ = 1;
    v().BallCarrierSlot = carrier_;
    CarrierRun();
    Drift();
    CarrierStart();
    CarrierLaterals();
    if (Call() == "SCRAMBLE") {
      RouteKeys route;
      for (int s = 1; s <= 5; ++s) BuildRouteKeysSteps(c_, v(), w_.dice(), route, s);
    }
    Surge();
    LinemenSpots();
    LinePattern();
    DownfieldPush();
    Quarterback();
    if (Call() == "QBKNEEL") {
      w_.SetOX(2, qb_, Gain());
      w_.SetOX(3, qb_, Gain());
    }
    Releases();
    if (Call() == "QBKNEEL") w_.SetK(2);
    Cut();
    if (Call() == "REVERSE") {
      w_.SetOX(2, 1, w_.OX(2, qb_));
      w_.SetOY(2, 1, w_.OY(2, qb_));
      v().KeyBallHolder.Set(3, 1);
      w_.SetOX(3, 1, w_.OX(3, carrier_));
      w_.SetOY(3, 1, w_.OY(3, carrier_));
    }
    if (g_.OutOfBounds == "Y") RunToSideline(v());
    if (g_.FumbleOutcome != "N") v().FumbleKeyframe = w_.K();
    DefenseSteps(c_, v(), w_.dice());
  }

 private:
  VideoPlay& v() { return w_.v; }
  const ShortText& Call() const { return g_.PlayCall; }
  int Gain() const { return g_.YardsGained; }
  bool Left() const { return g_.RunDirection == "L"; }
  int R(int n) { return w_.R(n); }

  // Who carries the ball, who holds it through the snap, and how far a keyframe takes him.
  void Carrier() {
    v().KeyBallInAir.Clear();
    v().KeyBallHolder.Clear();
    carrier_ = w_.OffenseSlotOf(g_.BallCarrier);
    if (IsOneOf(Call(), {"FAKERUN", "FAKERUN-KICKER"})) carrier_ = 6;
    if (Call() == "FAKERUN-HOLDER") carrier_ = 1;
    v().BallCarrierSlot = carrier_;
    v().YardsPerKeyframe = 3;
    const int snapTaker = g_.SpecialFormation == 4 ? 1 : 6;
    for (int k = 1; k <= kHeldKeyframes; ++k) v().KeyBallHolder.Set(k, carrier_);
    v().KeyBallHolder.Set(1, snapTaker);
    v().KeyBallHolder.Set(2, snapTaker);
  }

  void Length() {
    int k = FloorTimes(std::abs(Gain()), 1, 3) + 3;
    k = std::max(k, 4);
    if (Gain() > 5) k = std::max(k, 6);
    first_ = 3;
    if (Call() == "SCRAMBLE") {
      first_ = 5;
      k += 2;
    } else if (IsOneOf(Call(), {"SWEEP", "PITCH", "BOOTLEG", "ENDAROUND", "FAKEREVERSE"})) {
      first_ = 4;
      k += 1;
    } else if (IsOneOf(Call(), {"REVERSE", "DOUBLEREV"})) {
      first_ = 5;
      k += 1;
    }
    w_.SetK(k);
    // A run longer than the usual table keeps the ball with the carrier to its end.
    for (int at = kHeldKeyframes + 1; at <= k; ++at) v().KeyBallHolder.Set(at, carrier_);
  }

  // Three yards a keyframe from the first running keyframe, never past the gain less 3; the last
  // keyframe is the gain, or a few yards into the end zone.
  void CarrierRun() {
    const int k = w_.K();
    for (int at = first_; at <= k; ++at) w_.SetOX(at, carrier_, std::min(3 * (at - first_), Gain() - 3));
    w_.SetOX(k, carrier_, Gain() >= g_.YardsToGoal ? g_.YardsToGoal + R(4) : Gain());
  }

  void Drift() {
    int d = 0;
    const int storedY = w_.OY(0, carrier_);
    if (Call() == "REVERSE") {
      d = storedY < 1 ? -14 : 14;
    } else if (Call() == "ENDAROUND") {
      d = storedY < 1 ? -12 : 12;
    } else if (IsOneOf(Call(), {"SWEEP", "FAKEREVERSE"})) {
      d = -(4 + R(2));
      if (g_.RunDirection == "R") d = -d;
    } else if (IsOneOf(Call(), {"FAKERUN", "FAKERUN-KICKER", "FAKERUN-HOLDER"})) {
      d = -(8 + R(2));
      if (w_.OneIn(2)) d = -d;
    } else if (IsOneOf(Call(), {"PITCH", "BOOTLEG"})) {
      d = -(6 + R(3));
      if (g_.OutOfBounds == "Y") d -= 2 + R(2);
      if (g_.RunDirection == "R") d = -d;
    } else if (Call() == "OFFTACKLE") {
      d = -(4 + R(2));
      if (g_.RunDirection == "R") d = -d;
    } else if (Call() == "TRAP") {
      d = -(2 + R(2));
      if (g_.RunDirection == "R") d = -d;
    } else if (Call() == "DIVE") {
      d = w_.Jiggle(2);
    }
    v().SidelineDrift = d;

    if (Call() == "FAKEREVERSE") {
      fake_ = c_.tables.FormationBacks[static_cast<size_t>(std::clamp(g_.OffenseFormation, 0, 15))] +
              (Left() ? 2 : 1);
      constexpr int kFakeY[] = {-7, -4, 0, 5, 11};
      constexpr int kFakeX[] = {-8, -8, -9, -9, -8, -7, -7};
      for (int i = 0; i < 5; ++i) w_.SetOY(2 + i, fake_, kFakeY[i]);
      for (int i = 0; i < 7; ++i) w_.SetOX(2 + i, fake_, kFakeX[i]);
    }
  }

  void CarrierStart() {
    const int x0 = w_.OX(0, carrier_);
    if (IsOneOf(Call(), {"DIVE", "TRAP", "OVERTOP", "QBSNEAK"})) {
      w_.SetOX(2, carrier_, -3);
    } else if (Call() == "OFFTACKLE") {
      w_.SetOX(2, carrier_, -5);
    } else if (IsOneOf(Call(), {"SWEEP", "FAKEREVERSE"})) {
      w_.SetOX(2, carrier_, x0 + 2);
    } else if (Call() == "PITCH") {
      w_.SetOX(2, carrier_, x0);
      w_.SetOX(3, carrier_, x0);
      w_.SetOX(4, carrier_, x0 + 1);
    } else {
      w_.SetOX(2, carrier_, -6);
    }
  }

  // The carrier's lateral path in tenths of the drift, each taken toward minus infinity before a
  // minus sign is put in front; later keyframes keep his lateral line.
  void CarrierLaterals() {
    const int d = v().SidelineDrift;
    auto part = [d](int tenths) { return FloorTimes(d, tenths, 10); };
    auto set = [&](std::initializer_list<int> ys) {
      int k = 2;
      for (int y : ys) w_.SetOY(k++, carrier_, y);
    };
    if (Call() == "PITCH") {
      set({part(5), part(7), part(9), d});
    } else if (IsOneOf(Call(), {"BOOTLEG", "ENDAROUND"})) {
      set({-part(3), part(5), part(9), part(13)});
    } else if (Call() == "REVERSE") {
      set({-part(8), -part(4), FloorTimes(d, 1, 100), part(7), part(13)});
    } else {
      set({part(2), part(6), d});
    }
  }

  bool TightEnd(int slot) const { return w_.OffensePosition(slot) == "TE"; }

  // The line and the blocking backs surge at the snap and fight for a few keyframes; a gain
  // tilts the fight forward.
  int SurgeStart() { return w_.OneIn(2) ? w_.Jiggle(2) : 0; }

  void Surge() {
    for (int s = 1; s <= kLastLineman; ++s) {
      const bool lineman = s >= kFirstLineman;
      const bool back = s <= 6 && (TightEnd(s) || (w_.OffensePosition(s) == "RB" && s != carrier_));
      if (!lineman && !back) continue;
      w_.SetOX(2, s, SurgeStart());
      if (Call() == "SCRAMBLE") continue;
      for (int k = 3; k <= 7; ++k) {
        int a = 2, b = 2;
        if (Gain() > 0) {
          a = 3;
          const int r4 = R(4);
          b = r4 + R(7) < Gain() ? 1 : 2;
        }
        const int forward = R(a);
        w_.SetOX(k, s, w_.OX(k - 1, s) + forward - R(b));
      }
    }
    for (int s = 1; s <= 5; ++s) {
      if (!TightEnd(s)) continue;
      for (int i = 0; i < 3; ++i) w_.SetOX(2, s, SurgeStart());
    }
  }

  // The linemen's formation laterals, rewritten in the later keyframes' sense.
  void LinemenSpots() {
    constexpr int kLine[] = {-6, -3, 0, 3, 6};
    for (int s = kFirstLineman; s <= kLastLineman; ++s) {
      int y = kLine[s - kFirstLineman];
      if (R(3) <= 2) y += w_.Jiggle(2);
      w_.SetOY(0, s, y);
    }
  }

  // The hole opens; its three draws are all made.
  bool HoleOpens() {
    const int a = R(7), b = R(5), c = R(10);
    return a < Gain() || b == 1 || (Gain() > 10 && c < 10);
  }

  void DrawAgain(int k) {
    for (int s = kFirstLineman; s <= kLastLineman; ++s) w_.SetOX(k, s, w_.OX(k - 1, s) + w_.Jiggle(2));
  }

  // The hole: the centre gives way, the guards and tackles split to the sides.
  void OpenHole(int guardBase, int guardDraw) {
    int centre = -R(3);
    if (Call() == "DIVE" && w_.OneIn(2)) centre = R(3);
    w_.SetOY(2, 9, centre);
    w_.SetOY(2, 8, -guardBase - R(guardDraw));
    w_.SetOY(2, 10, guardBase + R(guardDraw));
    w_.SetOY(2, 7, -5 - R(3));
    w_.SetOY(2, 11, 5 + R(3));
  }

  void LinePattern() {
    if (Call() == "SCRAMBLE") {
      LineSetBack(w_, -3, 2, -3, 3);
      for (int k = 3; k <= 5; ++k)
        for (int s = kFirstLineman; s <= kLastLineman; ++s) {
          w_.SetOX(k, s, w_.OX(2, s));
          w_.SetOY(k, s, w_.OY(2, s));
        }
    } else if (Call() == "DIVE") {
      if (HoleOpens()) OpenHole(3, 4);
    } else if (IsOneOf(Call(), {"DRAW", "DELAYDRAW"})) {
      LineSetBack(w_, -3, 3, -4, 2);
      for (int k = 3; k <= 5; ++k) DrawAgain(k);
      if (HoleOpens()) OpenHole(2, 2);
    } else if (Call() == "OFFTACKLE") {
      OffTackle();
    } else if (IsOneOf(Call(), {"SWEEP", "FAKEREVERSE"})) {
      GuardsPull();
    }
  }

  // Each lineman steps toward the run twice; a good run blocker sometimes a unit further.
  void OffTackle() {
    const int sign = Left() ? 1 : -1;
    for (int s = kFirstLineman; s <= kLastLineman; ++s) {
      int y = w_.OY(0, s);
      for (int k = 2, reach = 2; k <= 3; ++k, ++reach) {
        y += sign * (R(reach) - 1);
        const int coin = R(2), bar = R(5) + 5;
        if (coin == 1 && w_.OffenseRunBlock(s) >= bar) y += sign;
        w_.SetOY(k, s, y);
      }
    }
    if (HoleOpens()) {
      const int s = Left() ? 7 : 11;
      w_.SetOY(3, s, w_.OY(3, s) + sign * R(2));
    }
  }

  // The guards pull toward the sweep's side and lead it.
  void GuardsPull() {
    // Per guard and keyframe: x and y as a base plus signed dice (+n adds RollDice(n), -n
    // takes it off), drawn in this order.
    struct Spot {
      int k, slot, xBase;
      std::array<int, 3> xDice;  // 0: no die
      int yBase;
      std::array<int, 3> yDice;
    };
    constexpr int kLead = 8, kTrail = 10;
    constexpr std::array<Spot, 10> kLeft = {{
        {2, kLead, -2, {}, -5, {-2}},
        {3, kLead, -2, {}, -8, {-3}},
        {4, kLead, 0, {4, -2}, -9, {-4}},
        {5, kLead, 0, {7, -2}, -8, {-4}},
        {6, kLead, 0, {4, 4, -2}, -8, {-4}},
        {2, kTrail, -2, {}, -2, {-2}},
        {3, kTrail, -2, {}, -4, {-3}},
        {4, kTrail, 0, {4, -2}, -7, {-3}},
        {5, kTrail, 0, {7, -2}, -5, {-4}},
        {6, kTrail, 0, {4, 4, -2}, -5, {-4}},
    }};
    constexpr std::array<Spot, 10> kRight = {{
        {2, kLead, -2, {}, 4, {}},
        {3, kLead, -2, {}, 6, {}},
        {4, kLead, 0, {4, -2}, 8, {}},
        {5, kLead, 0, {7, -2}, 6, {4}},
        {6, kLead, 0, {4, -4, -2}, 5, {4}},
        {2, kTrail, -2, {}, 5, {3}},
        {3, kTrail, -2, {}, 9, {}},
        {4, kTrail, 0, {4, -2}, 9, {4}},
        {5, kTrail, 0, {7, -2}, 8, {4}},
        {6, kTrail, 0, {4, 4, -2}, 8, {4}},
    }};
    for (const Spot& spot : Left() ? kLeft : kRight) {
      const int x = w_.Sum(spot.xBase, spot.xDice);
      w_.SetOX(spot.k, spot.slot, x);
      w_.SetOY(spot.k, spot.slot, w_.Sum(spot.yBase, spot.yDice));
    }
  }

  // On longer runs the line drives its men downfield.
  void DownfieldPush() {
    int p = 0;
    if (Gain() > 10)
      p = 2;
    else if (R(5) < Gain())
      p = 1;
    if (p == 0 || IsOneOf(Call(), {"DRAW", "SCRAMBLE", "DELAYDRAW", "FAKEREVERSE"})) return;
    for (int s = kFirstLineman; s <= kLastLineman; ++s) {
      if (s == fake_) continue;
      for (int k = 3; k <= 15; ++k) w_.SetOX(k, s, w_.OX(k - 1, s) + R(p));
    }
  }

  void Quarterback() {
    const int q = g_.SpecialFormation == 5 ? 1 : 6;
    qb_ = q;
    if (q == carrier_) return;
    if (IsOneOf(Call(), {"PITCH", "BOOTLEG"})) {
      w_.SetOX(2, q, -4);
    } else if (IsOneOf(Call(), {"OFFTACKLE", "SWEEP", "FAKEREVERSE"})) {
      w_.SetOX(2, q, w_.OX(0, q) - 1);
    } else if (IsOneOf(Call(), {"QBKNEEL", "QBSNEAK"})) {
      w_.SetOX(2, q, -1);
    } else if (!IsOneOf(Call(), {"DIVE", "OVERTOP", "TRAP"})) {
      w_.SetOX(2, q, -6);
    }
    if (Call() == "QBKNEEL")
      w_.SetOX(3, q, Gain());
    else if (Call() != "PITCH")
      w_.SetOX(3, q, -6);
    if (IsOneOf(Call(), {"PITCH", "SWEEP", "FAKEREVERSE"})) {
      v().KeyBallInAir.Set(3, 1);
      w_.SetOY(2, q, Left() ? -2 : 2);
    }
    if (IsOneOf(Call(), {"DIVE", "TRAP", "OFFTACKLE", "SWEEP", "DRAW", "DELAYDRAW", "FAKEREVERSE"}))
      w_.SetOY(2, q, w_.OY(2, carrier_));
  }

  // Backs, tight ends and receivers who do not carry release downfield on their own lines.
  void Releases() {
    for (int s = 1; s <= 5; ++s) {
      if (s == carrier_ || s == fake_) continue;
      const std::string pos = w_.OffensePosition(s);
      const bool slow = IsOneOf(pos, {"TE", "HB", "RB"});
      if (!slow && pos != "WR") continue;
      int x = w_.OX(0, s);
      for (int k = 2; k <= 9; ++k) {
        x += slow ? 1 : (k <= R(2) + 3 ? 4 : 3);
        w_.SetOX(k, s, x);
        w_.SetOY(k, s, w_.OwnLine(s) + w_.Jiggle(3));
      }
    }
  }

  void Cut() {
    if (!w_.OneIn(2)) return;
    const int k = 3 + R(4);
    const int y = w_.OY(k, carrier_);
    if (y != kNoTarget) w_.SetOY(k, carrier_, Within(y + w_.Jiggle(4), 16));
  }

  const VideoPathContext& c_;
  PathWork w_;
  Game& g_;
  int carrier_ = 0;
  int qb_ = 6;  // the quarterback (slot 1 in the direct-snap formation)
  int first_ = 3;
  int fake_ = 0;  // the fake reverse's fake man
};

// The recoverer picks the ball up where it came loose and runs it back; two players chase him.
void FumbleReturn(const VideoPathContext& c, VideoPlay& play, Dice& dice, bool defenseRecovered) {
  PathWork w(c, play, dice);
  const Game& g = c.game;
  ReturnPlan plan{defenseRecovered ? w.Defense() : w.Offense(), defenseRecovered ? w.Offense() : w.Defense()};
  plan.runnerSlot = play.RecovererMarker;
  plan.carrierSlot = play.BallCarrierSlot == 0 ? 1 : play.BallCarrierSlot;
  plan.returnYards = g.FumbleReturnYards;
  plan.direction = defenseRecovered ? -1 : 1;
  plan.lookBack = defenseRecovered ? 12 : 11;
  plan.secondChaserSpan = g.YardsGained - g.FumbleReturnYards;
  plan.runner.x.Set(w.K(), plan.runnerSlot, g.YardsGained);
  TurnoverLaterals(w, plan, g.PassRoute);
  RunBack(w, plan);
}

}  // namespace

void BuildRunVideo(const VideoPathContext& c, VideoPlay& play, Dice& dice) {
  RunVideoBuilder([&] { RunPaths(c, play, dice).Build(); });
}

void BuildDefenseReturnVideo(const VideoPathContext& c, VideoPlay& play, Dice& dice) {
  RunVideoBuilder([&] { FumbleReturn(c, play, dice, true); });
}

void BuildOffenseReturnVideo(const VideoPathContext& c, VideoPlay& play, Dice& dice) {
  RunVideoBuilder([&] { FumbleReturn(c, play, dice, false); });
}

}  // namespace huddle
