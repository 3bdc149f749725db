// Paths of the defenders on runs and passes: the start, the blitz and the rush, the coverage,
// the pursuit of the carrier, the chase and the tackle.

#include <algorithm>

#include "common/fixed_text.h"
#include "common/rounding.h"
#include "display/video_path_work.h"
#include "model/game.h"

namespace huddle {
namespace {

// The latest value of a marker's cell before keyframe k (keyframes k - 1 down to 2); kNoTarget
// when it has none.
int EarlierValue(const VideoKeyTable& table, int k, int slot) {
  for (int at = k - 1; at >= 2; --at) {
    const int value = table.At(at, slot);
    if (value != kNoTarget) return value;
  }
  return kNoTarget;
}

// The steps write into the same key tables and later ones overwrite earlier ones, so their order
// in Build matters: the start fills keyframe 2, the blitz shifts it, the coverage copies the
// receivers, the pursuit and the chase work from keyframe k - 1, and the tackle has the last word.
class DefensePaths {
 public:
  DefensePaths(const VideoPathContext& c, VideoPlay& play, Dice& dice) : w_(c, play, dice), g_(c.game) {}

  void Build() {
    sack_ = g_.PassResult == "K";
    pass_ = g_.PlayKind == 2;
    if (sack_) {
      g_.BallCarrierSlot = 6;
      v().BallCarrierSlot = 6;
      // A sack of more than 4 keyframes is cut to eight tenths, so 10 become 8; shorter ones keep
      // their length.
      if (w_.K() > 4) w_.SetK(RoundTimes(w_.K(), 8, 10));
    }
    // The marker changes only when the named defender is found in the lineup; otherwise the one
    // already in the play stays.
    if (const int s = w_.DefenseSlotOf(g_.PassRushDefender); s != 0) v().PursuitMarker = s;
    if (const int s = w_.DefenseSlotOf(g_.ChasingRusher); s != 0) v().AssistMarker = s;
    TidyOffense();
    Start();
    Blitz();
    if (pass_) {
      PassRush();
      for (int r = 1; r <= 5; ++r) Cover(r);
    }
    if (!sack_) Pursuit();
    DropChasers();
    Chase(v().PursuitMarker, Chaser::Pursuit);
    Chase(v().AssistMarker, Chaser::Assist);
    Chase(v().MainDefenderMarker, Chaser::Main);
    Tackle();
  }

 private:
  enum class Chaser { Pursuit, Assist, Main };

  VideoPlay& v() { return w_.v; }
  int R(int n) { return w_.R(n); }
  int K() const { return w_.K(); }
  int Carrier() const { return w_.v.BallCarrierSlot; }

  // The backs and receivers keep a target in every keyframe and stay near the end zone.
  void TidyOffense() {
    for (int s = 1; s <= 6; ++s) {
      for (int k = K(); k >= 2; --k) {
        if (w_.OX(k, s) > g_.YardsToGoal + 5) w_.SetOX(k, s, g_.YardsToGoal + 3 + R(4));
        // Going from the last keyframe down, a gap takes the nearest earlier target. A gap in
        // keyframe 2 has nothing before it and stays without one.
        if (w_.OY(k, s) == kNoTarget) w_.SetOY(k, s, EarlierValue(v().OffenseKeyY, k, s));
        if (w_.OX(k, s) == kNoTarget) w_.SetOX(k, s, EarlierValue(v().OffenseKeyX, k, s));
      }
    }
  }

  // Every defender starts 2 yards deeper than his set spot; the line closes on the ball and the
  // rest move with the coverage's depth.
  void Start() {
    for (int d = 1; d <= kVideoSlots; ++d) {
      // With a set spot of 5, a defender off the line starts at 7, at 5 in tight or short coverage
      // and at 9 in loose coverage.
      int x = 2 + v().DefenseFormationX(d);
      if (IsOneOf(w_.DefensePosition(d), {"DE", "DT", "DL"})) {
        x = R(2) - 1;
      } else if (IsOneOf(g_.CoverageDepth, {"TIGHT", "SHORT"})) {
        x -= 2;
      } else if (g_.CoverageDepth == "LOOSE") {
        x += 2;
      }
      w_.SetDX(2, d, x);
      w_.SetDY(2, d, v().DefenseFormationY(d));
    }
  }

  // The wider the defender stands, the harder he is pulled in: -15 with a roll of 2 becomes -10,
  // while 13 with a roll of 1 becomes 11. From -6 to 6 he just shifts a little at random.
  int TowardMiddle(int y) {
    if (y < -13) return y + 3 + R(3);
    if (y <= -7) return y + 1 + R(2);
    if (y <= 6) return y + w_.Jiggle(2);
    if (y <= 13) return y - 1 - R(2);
    return y - 3 - R(3);
  }

  void Blitz() {
    for (int d = 1; d <= kVideoSlots; ++d) {
      if (!w_.Blitzing(d)) continue;
      // Both steps rewrite keyframe 2, so the second starts where the first ended. From 7 a roll
      // of 3 gives 3, still past the line, so he is put at, say, -1; a roll of 2 in the second
      // step then takes him to -4.
      for (int twice = 0; twice < 2; ++twice) {
        w_.SetDY(2, d, TowardMiddle(w_.DY(2, d)));
        int x = w_.DX(2, d) - 1 - R(4);
        if (x >= 0) x = -R(2);
        w_.SetDX(2, d, x);
      }
      if (sack_ && w_.DefensePlayer(d) == g_.Tackler && w_.DX(2, d) > -2) w_.SetDX(2, d, w_.DX(2, d) - 2);
    }
  }

  int RushStep(int d, bool first) {
    int s = R(2);
    // Both dice are drawn before the test, so this bonus costs the same number of draws whether or
    // not it is granted.
    const int coin = R(2), bar = R(2);
    if (coin == 1 && bar < w_.DefensePassRush(d)) ++s;
    if (first && g_.PlayCall == "SCREEN") s += R(2);
    return s;
  }

  void PassRush() {
    for (int d = 1; d <= kVideoSlots; ++d) {
      if (!IsOneOf(w_.DefensePosition(d), {"DL", "DT", "DE", "DE-LB"})) continue;
      // The step is the size of another die, not the distance itself: a step of 3 lets the rusher
      // gain up to 3 yards. Keyframe 2 must already hold the blitz, since keyframes 3 and 4 build
      // on it.
      w_.SetDX(3, d, w_.DX(2, d) - R(RushStep(d, true)));
      w_.SetDX(4, d, w_.DX(3, d) - R(RushStep(d, false)));
    }
  }

  bool Downfield(int k, int r) const {
    return w_.OX(k, r) > 0 && w_.OX(k, r) != kNoTarget && w_.OY(k, r) != kNoTarget;
  }
  bool SetAt(int k, int r) const { return w_.OX(k, r) != kNoTarget && w_.OY(k, r) != kNoTarget; }

  // A free defender follows the receiver downfield a few yards beyond him.
  void Shadow(int d, int r, int along, int atEnd, bool midwayAtTwo) {
    for (int k = 2; k <= K(); ++k) {
      if (!Downfield(k, r)) continue;
      w_.SetDY(k, d, w_.OY(k, r));
      // At keyframe 2 a doubling defender is put halfway between the receiver's start and his
      // first target: from -2 to 6 that is 2.
      if (midwayAtTwo && k == 2)
        w_.SetDX(k, d, Midpoint(w_.OX(2, r), w_.OX(0, r)));
      else
        w_.SetDX(k, d, w_.OX(k, r) + R(along));
    }
    // The last keyframe is written again even if the receiver is not past the line, and with the
    // smaller spread both callers pass, so the defender tends to end nearer to him.
    if (SetAt(K(), r)) {
      w_.SetDY(K(), d, w_.OY(K(), r));
      w_.SetDX(K(), d, w_.OX(K(), r) + R(atEnd));
    }
    if (w_.DX(2, d) < 5) w_.SetDX(2, d, 4 + R(7));
  }

  void Cover(int r) {
    const int receiver = w_.OffensePlayer(r);
    const int man = receiver >= 0 && static_cast<size_t>(receiver) < g_.CoverageDefender.size()
                        ? w_.DefenseSlotOf(g_.CoverageDefender[static_cast<size_t>(receiver)])
                        : 0;
    // A blitzing defender does not cover, so his receiver runs without him; a receiver index
    // outside the coverage table also gives no man.
    if (man != 0 && !w_.Blitzing(man)) {
      for (int k = 2; k <= K(); ++k) {
        if (!Downfield(k, r)) continue;
        w_.SetDY(k, man, w_.OY(k, r));
        w_.SetDX(k, man, w_.OX(k, r) + 2 + R(2));
      }
      if (SetAt(K(), r)) {
        // The coverage level counts just for the carrier or the called target. A roll of 2 leaves
        // him 6 yards of room at level 1 and 4 at levels 2 to 4; other receivers get 3.
        const bool target = r == Carrier() || r == v().CalledTargetSlot;
        const int level = g_.ReceiverCoverageLevel;
        int e = 0;
        if (target && level == 1)
          e = 4 + R(3);
        else if (target && level >= 2 && level <= 4)
          e = 2 + R(2);
        else
          e = 1 + R(3);
        if (K() == 2) e += 2;
        w_.SetDY(K(), man, w_.OY(K(), r));
        w_.SetDX(K(), man, w_.OX(K(), r) + e);
      }
    }

    const auto& free = g_.FreeDefenders;
    if (IsOneOf(g_.PlayCall, {"LONG", "BOMB"})) {
      const bool help = w_.OneIn(3);  // drawn for every receiver
      if (help && !free.empty() && free[0] != 0 && g_.DoubledReceivers[1] == 0)
        Shadow(free[0], r, 7, 6, false);
    }
    // The doubled receivers count from 1 and the free defenders from 0, so receiver j belongs to
    // defender j - 1. A zero on either side means there is no double cover.
    for (size_t j = 1; j <= 2; ++j) {
      if (g_.DoubledReceivers[j] == 0 || g_.DoubledReceivers[j] != receiver) continue;
      if (free.size() >= j && free[j - 1] != 0) Shadow(free[j - 1], r, 5, 4, true);
    }
  }

  // All eleven drift toward the carrier's line and close on him.
  void Pursuit() {
    // Past the last keyframe, so nobody pursues unless a run or a ball in the air brings it
    // forward. The countdown below leaves the earliest keyframe with the ball in the air.
    int first = K() + 1;
    if (g_.PlayKind == 1) {
      first = 3;
    } else {
      for (int k = K(); k >= 1; --k)
        if (v().KeyBallInAir.At(k) == 1) first = k;
    }
    const int c = Carrier();
    for (int d = 1; d <= kVideoSlots; ++d) {
      // The first keyframe in which this defender may close in depth. On a gain of 5, a roll of 1
      // (4 < 5) sets it to 5, where it stays; a roll of 3 leaves it as it was. Without a gain it
      // is 2, so he closes at once.
      int reach = 0;
      for (int k = first; k <= K(); ++k) {
        const int cy = w_.OY(k, c), py = w_.DY(k - 1, d);
        if (cy != kNoTarget && py != kNoTarget) {
          // A tenth of the lateral gap is closed per keyframe, but a fifth of the depth: from 10
          // with the carrier at 0, he moves to 9 across and 8 in depth, before the random shift.
          const int y = RoundHalfEven((9.0 * py + cy) / 10.0);
          w_.SetDY(k, d, y + w_.Jiggle(3));
        }
        if (R(3) + 3 < g_.YardsGained)
          reach = 5;
        else if (g_.YardsGained < 1)
          reach = 2;
        const int cx = w_.OX(k, c), px = w_.DX(k - 1, d);
        if (k >= reach && cx != kNoTarget && px != kNoTarget)
          w_.SetDX(k, d, RoundHalfEven((4.0 * px + cx) / 5.0));
      }
      // This comes after the loop, so a blitzer's later keyframes are still worked out from his
      // deeper spot.
      if (w_.DX(2, d) < -1) w_.SetDX(2, d, -1);
    }
  }

  void DropChasers() {
    bool drop = pass_ && g_.YardsGained > 20 + R(20);
    const int a = R(3), b = R(3), c = R(4);
    // On a gain of 6, rolls of 2 and 3 make 5 and pass the first test; the third die must then
    // also be below 4. Marker 0 makes Chase return at once, and the main defender is not dropped
    // here.
    if (a + b < g_.YardsGained && c < 4) drop = true;
    if (IsOneOf(g_.PassResult, {"I", "X"})) drop = true;
    if (drop) v().PursuitMarker = v().AssistMarker = 0;
    const bool pursuitOut = w_.OneIn(5), assistOut = w_.OneIn(5);
    if (pursuitOut) v().PursuitMarker = 0;
    if (assistOut) v().AssistMarker = 0;
  }

  // The chaser's lateral closes on the carrier's by a share, with a little random play.
  int Close(int cy, int py, int share) {
    // From 12 with the carrier at 0, a share of 3 gives 8 and a share of 2 gives 6: the smaller
    // the share, the faster he closes.
    double y = (cy + (share - 1.0) * py) / share;
    if (w_.OneIn(2)) y += w_.Jiggle(2);
    return RoundHalfEven(y);
  }
  // Keeps a chaser from stepping back to or short of the spot of the gain. With 4 yards gained and
  // the chaser at 6, a step to 3 is refused and he stays at 6, but a step to 5 is taken.
  int NoRetreat(int x, int px) const { return x < px && x <= g_.YardsGained ? px : x; }

  void Chase(int d, Chaser kind) {
    if (d == 0) return;
    const int c = Carrier();
    const int player = w_.DefensePlayer(d);
    for (int k = 3; k <= K(); ++k) {
      const int cx = w_.OX(k, c), cy = w_.OY(k, c);
      const int px = w_.DX(k - 1, d), py = w_.DY(k - 1, d);
      // A cell without a target gives the chaser nothing to close on.
      if (cy != kNoTarget && py != kNoTarget)
        w_.SetDY(k, d, Close(cy, py, kind == Chaser::Pursuit ? 3 : (kind == Chaser::Assist ? 4 : 2)));
      if (cx == kNoTarget || px == kNoTarget) continue;
      // On a gain, a carrier still behind the line is treated as 1 yard past it, so the chasers do
      // not run into the backfield after him.
      const double target = g_.YardsGained > 0 && cx < 1 ? 1 : cx;
      auto toward = [&](int share, int spread) {
        const double x = (target + (share - 1.0) * px) / share;
        return RoundHalfEven(x + w_.Jiggle(spread));
      };
      int x = 0;
      if (kind == Chaser::Pursuit) {
        x = toward(3, 3);
        if (player == g_.PassRushDefender) x = toward(2, 2);
        x = NoRetreat(x, px);
      } else if (kind == Chaser::Assist) {
        x = NoRetreat(toward(4, 3), px);
        // This replaces the guarded step, so the chasing rusher, unlike the pursuer, may fall back
        // past the spot of the gain.
        if (player == g_.ChasingRusher) x = toward(2, 2);
      } else {
        x = NoRetreat(toward(2, 3), px);
      }
      w_.SetDX(k, d, x);
    }
  }

  void Tackle() {
    const int m = v().MainDefenderMarker;
    const int c = Carrier();
    const int k = K();
    if (m != 0 && g_.Touchdown != "Y") {
      const int mx = w_.DX(k - 1, m), cx = w_.OX(k - 1, c);
      const int my = w_.DY(k - 1, m), cy = w_.OY(k - 1, c);
      // One keyframe before the end he is put halfway to the carrier, from 8 against 4 to 6, so
      // that the last move onto the tackle spot is not a jump.
      if (mx != kNoTarget && cx != kNoTarget) w_.SetDX(k - 1, m, Midpoint(mx, cx));
      if (my != kNoTarget && cy != kNoTarget) w_.SetDY(k - 1, m, Midpoint(my, cy));
      w_.SetDY(k, m, w_.OY(k, c));
      w_.SetDX(k, m, g_.YardsGained);
    }
    if (m == 0) return;
    // Unlike the block above, this also applies when the play ended in a touchdown.
    if (g_.FumbleOutcome == "D") {
      w_.SetDY(k, m, w_.OY(k, c));
      w_.SetDX(k, m, g_.YardsGained);
    } else if (g_.FumbleOutcome == "O") {
      w_.SetOY(k, m, w_.OY(k, c));
      w_.SetOX(k, m, g_.YardsGained);
    }
  }

  PathWork w_;
  Game& g_;
  bool sack_ = false;
  bool pass_ = false;
};

}  // namespace

// Runs the steps directly; BuildDefenseVideo sends the same steps through RunVideoBuilder.
void DefenseSteps(const VideoPathContext& c, VideoPlay& play, Dice& dice) {
  DefensePaths(c, play, dice).Build();
}

void BuildDefenseVideo(const VideoPathContext& c, VideoPlay& play, Dice& dice) {
  RunVideoBuilder([&] { DefenseSteps(c, play, dice); });
}

}  // namespace huddle
