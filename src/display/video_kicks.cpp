/*
 * Turns the settled result of a punt, kickoff or place kick into marker targets per keyframe,
 * written into the VideoPlay tables. The punt and kickoff builders clear the ball's tables, put
 * the ball in the air at keyframe 3, give the markers their opening cells and then lay the return
 * and the tackle over them, so a later write to a cell replaces an earlier one. Many cells derive
 * from the previous keyframe or from another marker, which makes the order of the helpers binding.
 * The dice are shared too: a roll added, dropped or moved changes what is drawn after it.
 */
#include "display/video_kicks.h"

#include <algorithm>
#include <cstdlib>

#include "common/dice.h"
#include "common/rounding.h"
#include "model/game.h"

namespace huddle {
namespace {

constexpr int kSideline = 22;

void StartKick(VideoPlay& play) {
  play.KeyBallHolder.Clear();
  play.KeyBallInAir.Clear();
}

int PuntLanding(const Game& g, Dice& dice) {
  int y = RollSpread(dice, 9);
  if (g.PlayCall == "PUNTSIDELINE" || dice.RollDice(4) == 1) {
    y = 12 + dice.RollDice(5);
    if (dice.RollDice(2) == 1) y = dice.RollDice(6);
  }
  // The outcome overrides the drawn spot: out of bounds lands 2 units beyond a sideline (-24 or
  // 24), a block keeps the ball in the middle.
  if (g.PuntOutcome == "OB") {
    y = -(kSideline + 2);
    if (dice.RollDice(2) == 1) y = kSideline + 2;
  } else if (g.PuntOutcome == "BK") {
    y = 0;
  }
  return y;
}

// The punting team runs down the field: the gunners (slots 2 and 4) and slot 9 to the landing
// spot, the rest part of the way; nobody but the punter (6).
void PuntCoverage(const Game& g, VideoPlay& p, Dice& dice, bool blocked) {
  // The floor of 20 keeps the gunners running downfield on a very short punt: with KickDistance 12
  // they end 11 to 22 yards out.
  const int m = std::max(g.KickDistance, 20);
  for (int s = 1; s <= kVideoSlots; ++s) {
    if (s == 6) continue;
    const int own = p.OffenseFormationY(s);
    p.OffenseKeyY.Set(2, s, std::clamp(own + RollSpread(dice, 2), -15, 15));
    p.OffenseKeyY.Set(3, s, std::clamp(own + RollSpread(dice, 7), -11, 11));
    p.OffenseKeyX.Set(2, s, s <= 2 ? 10 + dice.RollDice(3) : RollSpread(dice, 5));
    int x = 0;
    if (s == 2 || s == 4) {
      x = m - dice.RollDice(10);
      x += dice.RollDice(3);
    } else if (s == 9) {
      x = m - dice.RollDice(10);
      x -= dice.RollDice(5);
    } else {
      x = blocked ? 3 + dice.RollDice(5) : 15 + dice.RollDice(15);
    }
    p.OffenseKeyX.Set(3, s, x);
  }
}

// The return team: the jammers on the gunners, then everyone (but the returner and slot 6) with
// the man of the same slot, a few yards short of him on a long return.
void PuntReturnTeam(const Game& g, VideoPlay& p, Dice& dice, bool blocked) {
  for (int s : {2, 4}) {
    p.DefenseKeyX.Set(2, s, p.OffenseKeyX.At(2, s) + RollSpread(dice, 3));
    p.DefenseKeyY.Set(2, s, p.OffenseKeyY.At(2, s) + RollSpread(dice, 2));
  }
  // Falling X leads back to the line of scrimmage: a 25-yard return moves these men 5 yards that
  // way, one of 10 yards or less not at all.
  const int shift = g.ReturnYards > 30 ? -7 : g.ReturnYards > 20 ? -5 : g.ReturnYards > 10 ? -3 : 0;
  for (int s = 2; s <= kVideoSlots; ++s) {
    if (s == 6) continue;
    p.DefenseKeyY.Set(3, s, p.OffenseKeyY.At(3, s) + RollSpread(dice, 3));
    // On a block X stays as BuildPuntVideo set it, which keeps the blocker behind the line at
    // keyframe 3.
    if (!blocked) p.DefenseKeyX.Set(3, s, p.OffenseKeyX.At(3, s) + RollSpread(dice, 5) + shift);
  }
}

// The returner runs 5 yards a keyframe back toward the line, then the last cell is overwritten to
// fit the result. KickDistance 45 and ReturnYards 23 give 23 / 5 + 4 = 8 keyframes: X goes 45, 40,
// 35, 30, 25 and ends on 45 - 23 + 2 = 24. Keyframe 3 must already hold his X.
void PuntReturn(Game& g, VideoPlay& p, Dice& dice) {
  constexpr int kReturner = 1;
  constexpr int kTackler = 2;
  p.YardsPerKeyframe = 5;
  const int last = std::abs(g.ReturnYards) / 5 + 4;
  p.KeyframeCount = last;
  p.DefenseKeyY.Set(3, kReturner, p.PuntLandingY);
  for (int k = 4; k <= last; ++k) {
    p.KeyBallHolder.Set(k, kReturner);
    p.DefenseKeyX.Set(k, kReturner, p.DefenseKeyX.At(k - 1, kReturner) - 5);
    const int y = p.DefenseKeyY.At(k - 1, kReturner);
    if (k < 3 + dice.RollDice(3))
      p.DefenseKeyY.Set(k, kReturner, y + RollSpread(dice, 5));
    else if (k > 7 + dice.RollDice(3))
      p.DefenseKeyY.Set(k, kReturner, y);
    else
      p.DefenseKeyY.Set(k, kReturner, y + RollSpread(dice, 3));
  }
  p.DefenseKeyX.Set(last, kReturner, g.KickDistance - g.ReturnYards + 2);
  g.BallCarrierSlot = kReturner;
  p.BallCarrierSlot = kReturner;

  p.MainDefenderMarker = kTackler;
  p.OffenseKeyX.Set(last - 1, kTackler, g.KickDistance - g.ReturnYards + RollSpread(dice, 2));
  p.OffenseKeyY.Set(last - 1, kTackler, p.DefenseKeyY.At(last - 1, kReturner) + RollSpread(dice, 3));
  if (g.Touchdown != "Y") {
    p.OffenseKeyX.Set(last, kTackler, p.DefenseKeyX.At(last, kReturner));
    p.OffenseKeyY.Set(last, kTackler, p.DefenseKeyY.At(last, kReturner));
  }
  if (g.FumbleOutcome != "N") p.FumbleKeyframe = last;
}

}  // namespace

// Common cells come first, then the outcome sets the length: a touchback and a block stop at
// keyframe 3, a fair catch at 4, where the returner holds the ball, and a ball out of bounds at 5.
// PuntReturn sets its own count.
void BuildPuntVideo(Game& g, VideoPlay& p, Dice& dice) {
  constexpr int kReturner = 1;
  StartKick(p);
  const bool blocked = g.PuntOutcome == "BK";
  const int blocker = blocked ? 2 + dice.RollDice(5) : 0;
  p.PuntLandingY = PuntLanding(g, dice);

  p.KeyframeCount = 5;
  p.KeyBallInAir.Set(3, 1);
  p.DefenseKeyX.Set(3, kReturner, blocked ? 20 + dice.RollDice(5) : g.KickDistance);

  const int rusher = 6 + dice.RollDice(5);
  p.DefenseKeyY.Set(3, rusher, 0);
  p.DefenseKeyX.Set(3, rusher, -3 - dice.RollDice(4));

  if (blocked) {
    p.KeyBallHolder.Set(4, blocker);
    p.DefenseKeyY.Set(3, blocker, 0);
    p.DefenseKeyX.Set(3, blocker, -5 - dice.RollDice(3));
    p.DefenseKeyY.Set(4, blocker, 0);
    p.DefenseKeyX.Set(4, blocker, -15);
  } else {
    p.KeyBallHolder.Set(4, kReturner);
  }

  // PuntReturnTeam places its men relative to the cells written here, so coverage has to come
  // first.
  PuntCoverage(g, p, dice, blocked);
  PuntReturnTeam(g, p, dice, blocked);

  if (g.PuntOutcome == "TB") {
    p.DefenseKeyX.Set(3, kReturner, 95 - g.YardsToGoal);
    p.KeyframeCount = 3;
  } else if (g.PuntOutcome == "OB") {
    p.KeyframeCount = 5;
  } else if (g.PuntOutcome == "FC") {
    p.KeyframeCount = 4;
  } else if (blocked) {
    p.KeyframeCount = 3;
  } else {
    PuntReturn(g, p, dice);
  }
}

namespace {

// The kick's length to the receiving goal line for the usual kickoff lines.
int KickoffGoalDistance(const Game& g, int kickoffSpot) {
  // The case is the line after the penalty: spot 35 with 5 penalty yards is 40, leaving 60.
  switch (kickoffSpot + g.KickoffPenaltyYards) {
    case 30:
      return 70;
    case 35:
      return 65;
    case 40:
      return 60;
    default:
      return 100 - kickoffSpot;
  }
}

int KickoffLanding(const Game& g, Dice& dice) {
  int y = RollSpread(dice, 9);
  if (g.PlayCall == "KICKANGLE" || dice.RollDice(4) == 1) {
    y = 10 + dice.RollDice(5);
    if (dice.RollDice(2) == 1) y = -y;
  }
  return y;
}

// Slot 11 stands in on a roll of 6, so the ten slots are equally likely. Separate calls can return
// the same slot.
int DrawTackler(Dice& dice) {
  const int s = dice.RollDice(10);
  return s == 6 ? 11 : s;  // never the kicker
}

// The receiving team's front line after the kick: back toward the ball, then jostling.
void KickoffReceivers(const Game& g, VideoPlay& p, Dice& dice, int fielder, bool onside) {
  const int kl = g.KickoffYardLine;
  for (int s = 4; s <= kVideoSlots; ++s) {
    if (s == fielder) continue;
    if (onside) {
      p.OffenseKeyX.Set(3, s, p.OffenseKeyX.At(3, fielder));
      continue;
    }
    int x = RoundHalfEven((100 - kl) / 99.0 + p.OffenseFormationX(s) + kl - 2);
    x -= 25 + dice.RollDice(5);
    if (s > 6) x -= 3 + dice.RollDice(3);
    p.OffenseKeyX.Set(3, s, x);
    // The final keyframe count is set after this call, so a fixed stretch is filled. Keyframe 19
    // is the end of an 84-yard return: 84 / 5 gives 16, plus 3.
    for (int k = 4; k <= 19; ++k) {
      const int prev = p.OffenseKeyX.At(k - 1, s);
      if (k > 5 + dice.RollDice(2)) {
        p.OffenseKeyX.Set(k, s, prev + RollSpread(dice, 2));
      } else {
        // The first roll has its own statement because C++ does not fix the order in which the
        // operands of a sum are evaluated.
        const int a = dice.RollDice(4);
        p.OffenseKeyX.Set(k, s, prev + a + dice.RollDice(3));
      }
    }
  }
}

// The fielder's return: 5 yards a keyframe, one cut or sway at keyframe 5, then small swerves.
void KickoffReturn(const Game& g, VideoPlay& p, Dice& dice, int fielder, int last) {
  int r = p.KickoffLandingY;
  for (int k = 4; k <= last; ++k) {
    p.KeyBallHolder.Set(k, fielder);
    if (k == 5) {
      if (dice.RollDice(5) == 1)
        r = dice.RollDice(2) == 1 ? r - 7 - dice.RollDice(3) : r + 7 + dice.RollDice(3);
      else
        r += RollSpread(dice, 9);
    } else if (k > 5 && dice.RollDice(3) == 1) {
      r += RollSpread(dice, 5);
    }
    r = std::clamp(r, -20, 20);
    p.OffenseKeyX.Set(k, fielder, p.OffenseKeyX.At(k - 1, fielder) + 5);
    p.OffenseKeyY.Set(k, fielder, r);
  }
  // The last two cells replace the even steps so that the run ends on the result: 23 yards give 4
  // + 3 = 7 keyframes, with keyframe 6 at 20 and keyframe 7 at 23. A touchdown without a fumble
  // runs 4 to 6 yards further.
  p.OffenseKeyX.Set(last - 1, fielder, g.YardsGained - 3);
  int end = g.YardsGained;
  if (g.Touchdown == "Y" && g.FumbleOutcome == "N") end = g.YardsGained + 3 + dice.RollDice(3);
  p.OffenseKeyX.Set(last, fielder, end);
}

bool IsKickoffTackler(const VideoPlay& p, int s) {
  return s == p.MainDefenderMarker || s == p.PursuitMarker || s == p.AssistMarker;
}

// The kicking team: a line at depth h, then down the field, the tacklers closing on the fielder.
void KickoffCoverage(VideoPlay& p, Dice& dice, int fielder, int last, int h) {
  constexpr int kKicker = 6;
  p.DefenseKeyX.Set(3, kKicker, 10 + h);
  for (int s = 1; s <= kVideoSlots; ++s) {
    if (s == kKicker) continue;
    p.DefenseKeyX.Set(3, s, h + RollSpread(dice, 7));
    p.DefenseKeyY.Set(3, s, p.DefenseFormationY(s));
  }
  // Stops one keyframe short: BuildKickoffVideo places the tacklers' last cells.
  for (int k = 4; k <= last - 1; ++k) {
    for (int s = 1; s <= kVideoSlots; ++s) {
      if (s == kKicker) continue;
      p.DefenseKeyX.Set(k, s, p.DefenseKeyX.At(k - 1, s) + RollSpread(dice, 3));
      p.DefenseKeyY.Set(k, s, p.DefenseKeyY.At(k - 1, s));
      const bool tackler = IsKickoffTackler(p, s);
      // A tackler skips the first roll and turns one time in three, another man one time in nine.
      // The turn covers a third of the lateral gap: from 10 with the fielder at 4, (20 + 4) / 3 =
      // 8.
      if ((tackler || dice.RollDice(3) == 1) && dice.RollDice(3) == 1) {
        const int y = p.DefenseKeyY.At(k, s);
        p.DefenseKeyY.Set(k, s, RoundHalfEven((2.0 * y + p.OffenseKeyY.At(k, fielder)) / 3.0));
      }
      // Late in a long return the tacklers drop their random X and advance 4 yards a keyframe: h
      // 25 at keyframe 12 gives 46, less 1 to 3. Possible from keyframe 10, certain from 13.
      if (tackler && k > 8 + dice.RollDice(4)) {
        const int x = h + 4 * (k - 6) - 3;
        p.DefenseKeyX.Set(k, s, x - dice.RollDice(3));
      }
    }
  }
}

}  // namespace

void BuildKickoffVideo(Game& g, int kickoffSpot, VideoPlay& p, Dice& dice) {
  constexpr int kKicker = 6;
  StartKick(p);
  const int fielder = std::max(g.KickoffFielder, 1);
  const int kl = g.KickoffYardLine;
  const bool onside = g.PlayCall == "KICKONSIDE";
  const bool outOfBounds = g.KickoffOutOfBounds == "Y";

  const int goal = KickoffGoalDistance(g, kickoffSpot);
  p.KickoffLandingY = KickoffLanding(g, dice);
  // A goal distance of 65 gives a kick of 50 to 63 yards. KickoffYards has to change before the
  // fielder's depth and the helpers' last cells are worked out from it.
  if (outOfBounds) {
    const int a = dice.RollDice(10);
    g.KickoffYards = goal - a - dice.RollDice(5);
    p.KickoffLandingY = -kSideline;
    if (dice.RollDice(2) == 1) p.KickoffLandingY = kSideline;
  }
  int fielderY = p.KickoffLandingY + (g.OffenseSide == 1 ? -1 : 1);
  // The fielder stands one unit beside the ball, which at the sideline could mean 23; this brings
  // him back to 22.
  if (outOfBounds) fielderY = std::clamp(fielderY, -kSideline, kSideline);
  p.OffenseKeyY.Set(3, fielder, fielderY);

  p.KeyframeCount = 5;
  p.DefenseKeyY.Set(2, kKicker, 0);
  p.DefenseKeyX.Set(2, kKicker, p.DefenseFormationX(kKicker) + g.YardsToGoal - kl + 9);

  int h = 0;
  if (g.YardsGained > 25 + dice.RollDice(10))
    h = 20 + dice.RollDice(10);
  else
    h = g.YardsGained + 5 + dice.RollDice(5);

  p.KeyBallInAir.Set(3, 1);
  p.KeyBallHolder.Set(3, kKicker);
  p.OffenseKeyX.Set(3, fielder, RoundHalfEven((100 - g.KickoffYards - kl) / 99.0));
  KickoffReceivers(g, p, dice, fielder, onside);

  p.YardsPerKeyframe = 5;
  const int last = VbInt(g.YardsGained / 5.0) + 3;
  p.KeyframeCount = last;
  KickoffReturn(g, p, dice, fielder, last);

  p.MainDefenderMarker = DrawTackler(dice);
  p.PursuitMarker = DrawTackler(dice);
  p.AssistMarker = DrawTackler(dice);
  if (onside) {
    p.PursuitMarker = 0;
    p.AssistMarker = 0;
  } else if (g.YardsGained > 30 + dice.RollDice(40)) {
    if (dice.RollDice(6) <= 5) p.PursuitMarker = 0;
    if (dice.RollDice(6) <= 5) p.AssistMarker = 0;
  }

  // Reads the fielder's lateral path and the three tackler roles, so both must be settled by now.
  KickoffCoverage(p, dice, fielder, last, h);

  for (int m : {p.PursuitMarker, p.AssistMarker}) {
    if (m == 0) continue;
    const int x = g.YardsGained + goal - g.KickoffYards;
    p.DefenseKeyX.Set(last, m, x + RollSpread(dice, 5));
  }
  // Written last, so it wins when one slot was drawn for two roles. He shares the fielder's
  // lateral cell over the last three keyframes.
  if (g.Touchdown != "Y") {
    p.DefenseKeyX.Set(last, p.MainDefenderMarker, g.YardsGained + 1);
    for (int k = last - 2; k <= last; ++k)
      p.DefenseKeyY.Set(k, p.MainDefenderMarker, p.OffenseKeyY.At(k, fielder));
  }
  g.BallCarrierSlot = fielder;
  p.BallCarrierSlot = fielder;
  if (g.FumbleOutcome != "N") p.FumbleKeyframe = last;
}

void BuildKickVideo(const Game& g, VideoPlay& p) {
  constexpr int kHolder = 1;
  constexpr int kKicker = 6;
  StartKick(p);
  p.KeyframeCount = 5;
  p.KeyBallInAir.Set(3, 1);
  for (int k = 3; k <= 5; ++k) p.KeyBallHolder.Set(k, kHolder);
  p.OffenseKeyX.Set(2, kKicker, -5);
  p.OffenseKeyY.Set(2, kKicker, 0);
  if (g.FumbleOutcome != "N") p.FumbleKeyframe = 5;
}

int RollSpread(Dice& dice, int n) {
  // Rolled in two statements since C++ leaves the order of a subtraction's operands open. The
  // result runs from -(n - 1) to n - 1.
  const int a = dice.RollDice(n);
  return a - dice.RollDice(n);
}

// Pushes the last three keyframes out to at least 16, 19 and 22 units; a drift of 0 goes to the
// positive side. With a negative drift, cells -4, -10, -12 become -16, -19, -22, while an earlier
// cell already further out is kept. KeyframeCount must be final by now.
void RunToSideline(VideoPlay& p, int c) {
  const int last = p.KeyframeCount;
  const int t = p.SidelineDrift < 0 ? -kSideline : kSideline;
  p.OffenseKeyY.Set(last, c, t);
  const int near = p.OffenseKeyY.At(last - 1, c);
  if (t < 0 && near > -19) p.OffenseKeyY.Set(last - 1, c, -19);
  if (t > 0 && near < 19) p.OffenseKeyY.Set(last - 1, c, 19);
  const int before = p.OffenseKeyY.At(last - 2, c);
  if (t < 0 && before > -16) p.OffenseKeyY.Set(last - 2, c, -16);
  if (t > 0 && before < 16) p.OffenseKeyY.Set(last - 2, c, 16);
  for (int k : {last - 1, last})
    p.OffenseKeyY.Set(k, c, std::clamp(p.OffenseKeyY.At(k, c), -kSideline, kSideline));
}

}  // namespace huddle

namespace huddle {

void RunToSideline(VideoPlay& p) {
  RunToSideline(p, p.BallCarrierSlot);
}

}  // namespace huddle
