// Paths of passing plays: the drop, the protection, the receivers' routes, the throw, the run
// after the catch, the sack and the interception return.

#include <algorithm>
#include <array>
#include <string_view>

#include "common/fixed_text.h"
#include "common/rounding.h"
#include "display/video_kicks.h"
#include "display/video_path_work.h"
#include "model/game.h"

namespace huddle {
namespace {

// The route of one receiver: its pass type and route, its depth and its keyframes.
class RouteShape {
 public:
  RouteShape(const VideoPathContext& c, VideoPlay& play, Dice& dice, RouteKeys& route, int slot)
      : w_(c, play, dice), g_(c.game), route_(route), slot_(slot) {}

  // Each step feeds the next: Choose needs the position, Depth may rename the route, Shape draws
  // from the final type, route and depth, and the screen's blockers read the cells Shape wrote.
  // Only the target's length is kept for the play, as it decides when the pass arrives.
  void Build() {
    const int target = w_.v.BallCarrierSlot;
    w_.v.SidelineDrift = w_.OwnLine(target);
    y_ = w_.OwnLine(slot_);
    position_ = w_.OffensePosition(slot_);
    if (position_ == "HB") position_ = "TE";
    Choose(target);
    Depth(target);
    Shape();
    if (type_ == "SCREEN") ScreenBlockers();
    if (slot_ == target) {
      route_.TargetRouteLength = route_.RouteLength;
      if (g_.PassResult == "I") w_.v.InterceptionKeyframe = route_.RouteLength + w_.K();
    }
  }

 private:
  int R(int n) { return w_.R(n); }

  // What a receiver who is not the target runs, by his position, from one RollDice(100).
  static std::string_view DrawnType(std::string_view position, int roll) {
    // Shares in percent: RB 95 short, 5 medium; TE 60 short, 2 long, 38 medium; WR 10 short, 21
    // long, 44 bomb, 25 medium. Other positions have the TE shares on different rolls.
    if (position == "RB") return roll <= 95 ? "SHORT" : "MEDIUM";
    if (position == "TE") return roll <= 60 ? "SHORT" : (roll <= 62 ? "LONG" : "MEDIUM");
    if (position == "WR")
      return roll <= 10 ? "SHORT" : (roll <= 31 ? "LONG" : (roll <= 75 ? "BOMB" : "MEDIUM"));
    return roll <= 60 ? "SHORT" : (roll >= 81 && roll <= 82 ? "LONG" : "MEDIUM");
  }

  // Later rules win: first a drawn type and route, then for the target the settled PlayCall and
  // PassRoute, then for the called man CallAtSnap and PlayedRoute, even if he is also the target.
  void Choose(int target) {
    if (slot_ != target) type_ = DrawnType(position_, R(100));
    route_name_ = w_.OneIn(5) ? "SLANT" : "HITCH";
    if (slot_ == target) {
      type_ = g_.PlayCall;
      route_name_ = g_.PassRoute;
    }
    if (g_.CalledBallCarrier > 0 && w_.OffensePlayer(slot_) == g_.CalledBallCarrier) {
      type_ = g_.CallAtSnap;
      route_name_ = g_.PlayedRoute;
    }
    // Keeps a decoy off the target's route: one who drew SLANT when the pass was a SLANT runs a
    // HITCH.
    if (slot_ != target && route_name_ == g_.PassRoute) route_name_ = "HITCH";
    if (slot_ != w_.v.CalledTargetSlot && route_name_ == g_.PlayedRoute) route_name_ = "HITCH";
  }

  void Depth(int target) {
    // Starts from the depth already in route_, which the receivers of a play share, so a type
    // without a branch here keeps the previous value.
    int d = route_.RouteDepth;
    if (IsOneOf(type_, {"SHORT", "SECONDARY"})) {
      if (position_ == "RB" && R(3) <= 2) route_name_ = "FLAT";
      if (position_ == "TE" && R(3) == 1) route_name_ = "FLAT";
      d = route_name_ == "FLAT" ? -3 - R(3) : 2 + R(3);
    } else if (type_ == "MEDIUM") {
      d = route_name_ == "FADE" ? g_.YardsToGoal + R(5) : 7 + R(4);
    } else if (IsOneOf(type_, {"LONG", "FLEAFLKR"})) {
      if (w_.OneIn(3)) route_name_ = "FLY";
      d = 17 + R(6);
    } else if (type_ == "BOMB") {
      // The name is replaced for a bomb because Shape has only these two paths for it.
      route_name_ = w_.OneIn(3) ? "POST" : "FLY";
      d = 30 + R(5);
    }
    // The target's depth comes from the result, whatever was drawn above. The cap keeps the catch
    // short of the final spot: PassDepth 12 on a 12-yard gain becomes 11.
    if (slot_ == target) {
      d = g_.PassDepth;
      if (g_.PassResult == "C") d = std::min(d, g_.YardsGained - 1);
    }
    route_.RouteDepth = d;
    d_ = d;
  }

  // A share of the depth in hundredths, rounded.
  int Of(int hundredths) const { return RoundTimes(d_, hundredths, 100); }
  int YOf(int hundredths) const { return RoundTimes(y_, hundredths, 100); }
  void At(int k, int x, int y) {
    w_.SetOX(k, slot_, x);
    w_.SetOY(k, slot_, y);
  }
  // Keyframes 2.. at the given shares of the depth on the receiver's own line.
  void Straight(std::initializer_list<int> hundredths) {
    // Depth 20 with shares 20, 40, 60, 80, 100 gives X 4, 8, 12, 16, 20 at keyframes 2 to 6.
    int k = 2;
    for (int h : hundredths) At(k++, Of(h), y_);
  }
  // Counted from keyframe 2: with K at 2, a target's length of n puts the catch at keyframe n + 1.
  // Adding or removing a keyframe in a shape means changing its length with it.
  void Length(int n) { route_.RouteLength = n; }

  void Shape() {
    const std::string& t = type_;
    const std::string& r = route_name_;
    const int d = d_, y = y_;
    if (t == "SCREEN") {
      const int y3 = Within(std::abs(y) > 7 ? y : (y <= 0 ? -6 : 6), 15);
      const int y4 = Within(LateralOut(y3, 3), 15);
      At(2, d - 7, y);
      At(3, d - 7, y3);
      At(4, d - 4, y4);
      At(5, d, LateralOut(y4, 2));
      Length(4);
    } else if (t == "SECONDARY") {
      Length(3 + R(3));
      At(2, Of(30), y);
      At(3, Of(60), y);
      for (int k = 4; k <= 7; ++k) At(k, d, y);
    } else if (t == "BOMB" && r == "FLY") {
      Straight({15, 32, 49, 66, 83, 100});
      Length(6);
    } else if (t == "BOMB" && r == "POST") {
      constexpr std::array<int, 5> kShares = {15, 32, 49, 66, 83};
      constexpr std::array<int, 5> kIn = {100, 80, 60, 40, 20};
      for (size_t i = 0; i < kShares.size(); ++i) At(2 + static_cast<int>(i), Of(kShares[i]), YOf(kIn[i]));
      At(9, d, 0);
      Length(6);
    } else if (IsOneOf(t, {"LONG", "FLEAFLKR"})) {
      LongShape();
    } else if (IsOneOf(t, {"MEDIUM", "RBPASS", "WRPASS"})) {
      MediumShape();
    } else if (t == "SHORT") {
      ShortShape();
    }
  }

  void LongShape() {
    const std::string& r = route_name_;
    const int d = d_, y = y_;
    if (IsOneOf(r, {"HITCH", "FLEAFLKR", "FLY"})) {
      Straight({20, 40, 60, 80, 100});
    } else if (r == "OUT") {
      Straight({25, 50, 75});
      At(5, d - 1, y);
      At(6, d, Within(LateralOut(y, 8), 22));
    } else if (r == "CROSS") {
      Straight({33, 66, 100});
      At(5, d, LateralIn(y, 6));
      At(6, d, LateralIn(y, 13));
    } else if (IsOneOf(r, {"SLANT", "SLUGO"})) {
      // From the own line toward a third of it: t + f x (y - t) with t = y / 3 is y (1 + 2f) / 3.
      constexpr std::array<int, 4> kShares = {15, 30, 55, 75};
      // A receiver at 15 passes through 14, 12, 10 and 7: with factor 75, 15 x 250 / 300 = 12.5,
      // rounded down.
      constexpr std::array<int, 4> kFactor = {90, 75, 50, 25};
      for (size_t i = 0; i < kShares.size(); ++i)
        At(2 + static_cast<int>(i), Of(kShares[i]), FloorTimes(y, 100 + 2 * kFactor[i], 300));
      At(7, d, RoundTimes(y, 1, 3));
    } else {
      // An unlisted route gets no cells and leaves RouteLength unchanged.
      return;
    }
    Length(5);
  }

  void MediumShape() {
    const std::string& r = route_name_;
    const int d = d_, y = y_;
    if (r == "FADE") {
      const int y2 = Within(std::abs(y) > 9 ? y : (y <= 0 ? -9 : 9), 22);
      const int sideline = y2 <= 0 ? -22 : 22;
      At(2, d - 3, y2);
      At(3, d - 2, sideline);
      At(4, g_.YardsToGoal + R(6), sideline);
      Length(3);
    } else if (IsOneOf(r, {"HITCH", "SEAM", "ISOLATE", "QUICK"})) {
      // Runs 2 yards past the depth and comes back: depth 10 gives X 5, 12, 10.
      At(2, Of(50), y);
      At(3, d + 2, y);
      At(4, d, y + w_.Jiggle(2));
      Length(3);
    } else if (r == "FLY") {
      Straight({33, 66, 100});
      Length(3);
    } else if (r == "OUT") {
      At(2, Of(50), y);
      At(3, d - 1, y);
      At(4, d, LateralOut(y, 3));
      At(5, d, Within(LateralOut(y, 8), 22));
      Length(4);
    } else if (r == "CROSS") {
      At(2, RoundTimes(d, 1, 2), y);
      At(3, d, y);
      At(4, d, LateralIn(y, 5));
      At(5, d, LateralIn(y, 11));
      Length(4);
    } else {
      At(2, Of(25), YOf(75));
      At(3, Of(50), YOf(50));
      At(4, Of(75), YOf(25));
      At(5, d, 0);
      Length(4);
    }
  }

  void ShortShape() {
    const std::string& r = route_name_;
    const int d = d_, y = y_;
    if (IsOneOf(r, {"HITCH", "QUICK"})) {
      At(2, Of(50), y);
      At(3, d, y);
      Length(2);
    } else if (r == "FLY") {
      At(2, Of(40), y);
      At(3, d, y);
      Length(2);
    } else if (r == "FLAT") {
      // A receiver near the middle is first moved 8 units out, one at 0 to the negative side, so
      // the flat route has a side to run to.
      const int y2 = Within(std::abs(y) > 7 ? y : (y <= 0 ? -8 : 8), 22);
      const int y3 = Within(LateralOut(y2, 3), 17);
      At(2, d - 3, y2);
      At(3, d - 2, y3);
      At(4, d, y3 < 0 ? -20 : 20);
      Length(3);
    } else if (r == "SHOVEL") {
      At(2, d, w_.Jiggle(3));
      At(3, d, w_.Jiggle(3));
      Length(2);
    } else if (r == "SLANT") {
      At(2, Of(30), YOf(60));
      At(3, Of(60), YOf(30));
      At(4, d, 0);
      Length(3);
    } else if (r == "OUT") {
      At(2, d - 4, y);
      At(3, d - 2, Within(LateralOut(y, 4), 19));
      At(4, d, Within(LateralOut(y, 8), 21));
      Length(3);
    } else if (r == "CROSS") {
      At(2, Of(50), y);
      At(3, d, y);
      At(4, d, LateralIn(y, 6));
      Length(3);
    }
  }

  // Two linemen on the screen's side lead the receiver, a keyframe ahead of him.
  void ScreenBlockers() {
    const bool leftSide = y_ <= 0;
    const int outer = leftSide ? 7 : 11;
    const int inner = leftSide ? 8 : 10;
    // Base and largest roll of the lead at keyframes 2, 3 and 4: 4 to 9 yards, 3 to 7, then 1 to
    // 3, so the receiver closes up on his blockers.
    constexpr std::array<std::array<int, 2>, 3> kAhead = {{{3, 6}, {2, 5}, {0, 3}}};
    for (int k = 2; k <= 4; ++k) {
      const auto& [base, draw] = kAhead[static_cast<size_t>(k - 2)];
      // Looks one keyframe ahead, up to keyframe 5, so Shape must have laid the screen's path
      // first.
      const int rx = w_.OX(k + 1, slot_);
      const int ry = w_.OY(k + 1, slot_);
      for (int s : {outer, inner}) w_.SetOX(k, s, rx + base + R(draw));
      w_.SetOY(k, outer, LateralOut(ry, R(3)));
      w_.SetOY(k, inner, LateralIn(ry, R(3)));
    }
  }

  PathWork w_;
  const Game& g_;
  RouteKeys& route_;
  int slot_;
  int y_ = 0;
  int d_ = 0;
  std::string position_;
  std::string type_;
  std::string route_name_;
};

// Builds a whole passing play from the settled result: the offence, then the defence, then an
// interception's return. The stages share K, the last keyframe so far, and one RouteKeys, and
// later stages overwrite cells of earlier ones, so their order in Build is part of the result.
class PassPaths {
 public:
  PassPaths(const VideoPathContext& c, VideoPlay& play, Dice& dice) : c_(c), w_(c, play, dice), g_(c.game) {}

  void Build() {
    v().KeyBallInAir.Clear();
    v().KeyBallHolder.Clear();
    target_ = w_.OffenseSlotOf(g_.BallCarrier);
    v().BallCarrierSlot = target_;
    // Both slots must be known before Receivers runs, as the routes are chosen by comparing each
    // slot with them.
    v().CalledTargetSlot = w_.OffenseSlotOf(g_.CalledBallCarrier);
    sack_ = g_.PassResult == "K";
    passer_ = g_.SpecialFormation == 5 ? 1 : 6;
    w_.SetK(2);
    Drop();
    Rollout();
    Receivers();
    Fake();
    // The route's first keyframe coincides with K, hence the - 1: length 5 with K 2 ends at
    // keyframe 6. After a flea-flicker K is 4 and the catch comes at 8.
    w_.SetK(route_.TargetRouteLength + w_.K() - 1);
    Holders();
    if (!sack_) {
      v().KeyBallInAir.Set(w_.K(), 1);
      v().KeyBallHolder.Set(w_.K(), target_);
    }
    if (g_.PassResult == "C") RunAfterCatch();
    // Waits for RunAfterCatch, which can extend K. A cell without a target counts as 0, since
    // adding to kNoTarget would turn the mark into a position.
    for (int k = 2; k <= w_.K(); ++k) {
      const int y = w_.OY(k, passer_);
      w_.SetOY(k, passer_, (y == kNoTarget ? 0 : y) + w_.Jiggle(2));
    }
    if (sack_) {
      w_.SetOX(w_.K() - 1, passer_, g_.YardsGained + w_.Jiggle(2));
      w_.SetOX(w_.K(), passer_, g_.YardsGained);
    }
    // The sideline finish bends the last three keyframes, so the run after the catch must be
    // complete.
    if (g_.OutOfBounds == "Y") {
      v().SidelineDrift = w_.OwnLine(target_);
      RunToSideline(v());
    }
    if (g_.FumbleOutcome != "N") v().FumbleKeyframe = w_.K();
    DefenseSteps(c_, v(), w_.dice());
    if (g_.PassResult == "I") InterceptionReturn();
  }

 private:
  VideoPlay& v() { return w_.v; }
  int R(int n) { return w_.R(n); }
  bool TrickCall() const { return IsOneOf(g_.PlayCall, {"RBPASS", "WRPASS", "TEPASS"}); }

  // The passer drops back (a short drop on a small sack, a deep one on a big sack) and the line
  // sets back to protect him.
  void Drop() {
    // A pass that is thrown uses the middle drop. On a sack, -5 or better is the short one, -6 to
    // -8 the middle and anything worse the deep one: a loss of 9 drops him 8 to 11 yards.
    int drop = 2;
    if (sack_) drop = g_.YardsGained >= -5 ? 1 : (g_.YardsGained < -8 ? 3 : 2);
    int x = 0, setBack = 0;
    if (drop == 1) {
      x = -4 - R(2);
      setBack = 1 - R(2);
    } else if (drop == 2) {
      x = -6 - R(2);
      setBack = -R(2);
    } else {
      x = -7 - R(4);
      setBack = -1 - R(2);
    }
    if (g_.PlayCall == "SCREEN") {
      x = -9;
      setBack = 0;
    }
    w_.SetOX(2, passer_, x);
    v().KeyBallHolder.Set(2, passer_);
    LineSetBack(w_, setBack, 2, setBack, 3);
  }

  void Rollout() {
    if (g_.RolloutOption == "Y") {
      // An r of 8 moves him through 5, 7, 9, 9, 9; the left-handed path is its mirror image.
      const int r = 6 + R(3);
      std::array<int, 5> ys = {r - 3, r - 1, r + 1, r + 1, r + 1};
      if (RollsOutLeftHanded(w_.OffenseFullName(passer_))) ys = {3 - r, 1 - r, -r - 1, -r - 1, -r - 1};
      for (int k = 2; k <= 6; ++k) w_.SetOY(k, passer_, ys[static_cast<size_t>(k - 2)]);
    }
    // Only lateral cells that already have a target are moved; the others stay unset.
    if (g_.QBScrambled == "Y") {
      for (int k = 4; k <= 6; ++k) {
        const int y = w_.OY(k, passer_);
        if (y != kNoTarget) w_.SetOY(k, passer_, y + R(3));
      }
    }
  }

  // The trick play's passer among slots 1..5; 0 when none.
  int TrickSlot() const {
    int found = 0;
    for (int s = 1; s <= 5; ++s)
      if (g_.Passer > 0 && w_.OffensePlayer(s) == g_.Passer) found = s;
    return found;
  }

  // Backs and tight ends stay in to block unless the pass is theirs; everyone else runs a route.
  void Receivers() {
    const int trick = TrickCall() ? TrickSlot() : 0;
    const bool flea = g_.PlayCall == "FLEAFLKR";
    for (int s = 1; s <= 5; ++s) {
      if (s == 1 && g_.SpecialFormation == 5) continue;
      const std::string wants = w_.OffenseSlotWants(s);
      const bool blocker = wants == "RB" || wants == "TE";
      const bool flagged = g_.PassBlockFlags[static_cast<size_t>(s)] != 0;
      // Three reasons to stay: a back or tight end who is flagged to block, even if the pass is
      // his, or who is neither target nor called man; the trick play's thrower; and slot 1 on a
      // flea-flicker.
      const bool stays = (blocker && (flagged || (s != target_ && s != v().CalledTargetSlot))) ||
                         (trick != 0 && s == trick) || (s == 1 && flea);
      if (!stays) {
        BuildRouteKeysSteps(c_, v(), w_.dice(), route_, s);
        continue;
      }
      if (wants == "TE") w_.SetOX(2, s, -R(2));
      if (wants == "RB" && !flea) w_.SetOX(2, s, -R(3));
      if (blocker) w_.SetOY(2, s, w_.OwnLine(s) + w_.Jiggle(2));
    }
  }

  // The back's fake at the snap; on the flea-flicker he takes the pitch and throws it back.
  void Fake() {
    const bool flea = g_.CallAtSnap == "FLEAFLKR";
    // Has to follow Receivers, because it replaces the cells slot 1 was given there.
    if (!flea && !(g_.PlayActionOption == "Y" && w_.OffenseSlotWants(1) == "RB")) return;
    w_.SetOX(2, 1, -3);
    w_.SetOX(3, 1, 0);
    w_.SetOY(2, 1, 0);
    w_.SetOY(3, 1, 0);
    if (flea) {
      v().KeyBallInAir.Set(3, 1);
      // The pitch and the throw back take two more keyframes, so the catch comes two later.
      w_.SetK(4);
    }
  }

  // The passer is written as holder for the full range first; a trick call then hands keyframe 3
  // onward to the thrower. Slot 6 throws when no trick passer is found among slots 1 to 5.
  void Holders() {
    for (int k = 1; k <= w_.K(); ++k) v().KeyBallHolder.Set(k, passer_);
    if (!TrickCall()) return;
    v().KeyBallInAir.Set(3, 1);
    const int trick = TrickSlot();
    const int thrower = trick == 0 ? 6 : trick;
    v().TrickPasserMarker = thrower;
    for (int k = 3; k <= w_.K(); ++k) v().KeyBallHolder.Set(k, thrower);
    for (int k = 2; k <= 4; ++k) {
      w_.SetOX(k, thrower, w_.OX(0, thrower) - 6);
      w_.SetOY(k, thrower, w_.OwnLine(thrower));
    }
  }

  // After the catch the target runs on in keyframes of about 5 yards, a yard short of the spot
  // where he goes down (or into the end zone).
  void RunAfterCatch() {
    const int after = g_.YardsGained - g_.PassDepth;
    if (after <= 0) return;
    const int k = w_.K();
    // Whole division: 23 yards after the catch make 4 keyframes with a step of 5, 9 yards make one
    // with a step of 9. Below 5 yards n is 0, no keyframe is added and the catch's own cell moves
    // to the end of the run.
    const int n = after / 5;
    const int step = n > 0 ? after / n : 5;
    v().YardsPerKeyframe = step;
    for (int i = k + 1; i <= k + n; ++i) {
      v().KeyBallHolder.Set(i, target_);
      w_.SetOX(i, target_, std::min(g_.PassDepth + step * (i - k + 2), g_.YardsGained - 1));
    }
    w_.SetK(k + n);
    w_.SetOX(w_.K(), target_,
             g_.YardsGained >= g_.YardsToGoal ? g_.YardsToGoal + 2 + R(7) : g_.YardsGained - 1);
  }

  // The interceptor closes on the spot of the catch, then runs the ball back.
  void InterceptionReturn() {
    const int i = v().InterceptorMarker;
    const int k = w_.K();
    const int depth = g_.InterceptionDepth;
    // Limits how far off he can be before the catch to 5 yards a keyframe: with depth 20, a cell
    // at 45 two keyframes earlier is pulled to 30.
    for (int back = 1; back <= 3; ++back) {
      const int span = 5 * back;
      w_.SetDX(k - back, i, std::clamp(w_.DX(k - back, i), depth - span, depth + span));
    }
    w_.SetDX(k, i, depth);
    // The defence is now the running side and the offence chases, with X falling along the return.
    // Depth 20 and 12 return yards give a secondChaserSpan of 8.
    ReturnPlan plan{w_.Defense(), w_.Offense()};
    plan.runnerSlot = i;
    plan.carrierSlot = target_;
    plan.returnYards = g_.InterceptionReturnYards;
    plan.direction = -1;
    plan.lookBack = 6;
    plan.interception = true;
    plan.secondChaserSpan = g_.InterceptionDepth - g_.InterceptionReturnYards;
    TurnoverLaterals(w_, plan, g_.PassRoute);
    RunBack(w_, plan);
  }

  const VideoPathContext& c_;
  PathWork w_;
  const Game& g_;
  RouteKeys route_;
  int target_ = 0;
  int passer_ = 6;
  bool sack_ = false;
};

}  // namespace

// Does not catch a path error, so inside a pass it ends the whole build at BuildPassVideo's
// RunVideoBuilder; BuildRouteKeys confines it to the single route.
void BuildRouteKeysSteps(const VideoPathContext& c, VideoPlay& play, Dice& dice, RouteKeys& route, int slot) {
  RouteShape(c, play, dice, route, slot).Build();
}

void BuildRouteKeys(const VideoPathContext& c, VideoPlay& play, Dice& dice, RouteKeys& route, int slot) {
  RunVideoBuilder([&] { BuildRouteKeysSteps(c, play, dice, route, slot); });
}

void BuildPassVideo(const VideoPathContext& c, VideoPlay& play, Dice& dice) {
  RunVideoBuilder([&] { PassPaths(c, play, dice).Build(); });
}

bool RollsOutLeftHanded(const std::string& fullName) {
  // Entries in the "Last,First" form; the league's quarterbacks are its own, so the list is empty.
  constexpr std::array<std::string_view, 0> kLeftHanded{};
  std::string key(Trim(fullName));
  // Drops the one blank after the first comma, so "Last, First" takes the form of the list's
  // entries.
  if (const size_t comma = key.find(", "); comma != std::string::npos) key.erase(comma + 1, 1);
  return std::find(kLeftHanded.begin(), kLeftHanded.end(), key) != kLeftHanded.end();
}

}  // namespace huddle
