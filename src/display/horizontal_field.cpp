/*
 * Works out where the markers, ball, down marker, goal posts and first-down line stand in the
 * horizontal view. Each draw picks a unit layout by play phase, fills a UnitSpots in yards, stores
 * it as keyframe 0 in the Game and lets PlaceMarkers turn the stored yards into twips. Layouts are
 * written once, from the unit's own point of view, and mirrored by side. The offence must be drawn
 * before the defence: man coverage reads the offence's stored laterals, and on a kickoff the
 * offence draw sets the YardsToGoal that places the defence's ball.
 */
#include "display/horizontal_field.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "coach/coach_context.h"
#include "common/fixed_text.h"
#include "common/rounding.h"
#include "common/session.h"
#include "display/marker_colours.h"
#include "engine/presnap.h"
#include "league/rules_record.h"
#include "league/setup.h"
#include "model/game.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {
namespace {

constexpr int kSlots = 11;
// The middle of the line slots 7 to 11, the one PlaceMarkers can set exactly on the base.
constexpr int kCentreSlot = 9;

// One unit's keyframe-0 spots and texts, by slot 1..11.
struct UnitSpots {
  // In yards: depth 0 is the unit's front at the ball and negative is behind it; a positive
  // lateral is to the unit's own left. Index 0 is unused.
  std::array<int32_t, 12> depth{};
  std::array<int32_t, 12> lateral{};
  std::array<std::string, 12> text{};
};

// Both names mean the same picture: the offence side draws the returning unit, the defence side
// the kicking one.
bool KickoffPhase(std::string_view phase) {
  return IsOneOf(phase, {"KICKOFF", "KICKRETURN"});
}
// Here the offence side is the punting unit and the defence side the returning one.
bool PuntPhase(std::string_view phase) {
  return IsOneOf(phase, {"PUNTDEFENSE", "PUNTRETURN"});
}
// Asked by the offence draw alone; in these phases the defence keeps its called formation.
bool PlaceKickPhase(std::string_view phase) {
  return IsOneOf(phase, {"FIELDGOALRETURN", "EXTRAPOINT"});
}

// Twips a yard of depth: true scale in the scrimmage and punt-return phases, else scaled to the
// game window's height.
bool TrueScalePhase(std::string_view phase) {
  return IsOneOf(phase, {"OFFENSE", "DEFENSE", "PUNTRETURN"});
}
double DepthScale(std::string_view phase, const HorizontalFieldSize& size) {
  // A window height of 10800 gives 100 twips a yard, 8100 gives 75. Laterals do not use this
  // scale.
  return TrueScalePhase(phase) ? 100.0 : 100.0 * size.WindowHeight / 10800.0;
}

// The ball's left edge for a side in possession at `yardsToGoal`: its leading edge on the line.
int32_t BallLeftFor(int side, int yardsToGoal, const HorizontalFieldSize& size) {
  // The width covers 120 yards, end zones included. Side 1 attacks to the right, so its leading
  // edge is the ball's right edge and the ball's width comes off. With a width of 12000 and 20
  // yards to goal, side 1 gets 9000 less the ball width, side 2 gets 3000.
  const double w = size.FieldWidth;
  if (side == 1) return RoundHalfEven((110.0 - yardsToGoal) / 120.0 * w - size.BallWidth);
  return RoundHalfEven((yardsToGoal + 10.0) / 120.0 * w);
}

std::string RightAligned2(int value) {
  std::string s = std::to_string(value);
  return s.size() < 2 ? " " + s : s;
}

std::string RatingText(int rating) {
  // Ratings above 10 show as 10, which keeps the text at two characters.
  return RightAligned2(std::min(rating, 10));
}

void ClearLaterKeyframes(Game::KeyframeTable& x, Game::KeyframeTable& y) {
  // Starts at 2: row 0 is overwritten by StoreSpots, and row 1 is left as it is.
  for (size_t k = 2; k <= Game::kKeyframes; ++k) {
    x[k].fill(Game::kNoKeyframe);
    y[k].fill(Game::kNoKeyframe);
  }
}

void StoreSpots(const UnitSpots& u, Game::KeyframeTable& x, Game::KeyframeTable& y,
                std::array<std::string, 12>& texts) {
  for (int s = 1; s <= kSlots; ++s) {
    // Spots are yards, small enough for 16 bits. They go into the Game because the defence draw
    // reads the offence's row 0 later.
    x[0][s] = static_cast<int16_t>(u.depth[s]);
    y[0][s] = static_cast<int16_t>(u.lateral[s]);
    texts[static_cast<size_t>(s)] = u.text[s];
  }
}

// ---- Offence units ------------------------------------------------------------------------

// The scrimmage formation's spots; false (nothing set) when a slot is empty.
bool ScrimmageSpots(const HorizontalFieldContext& c, UnitSpots& u) {
  const Game& g = c.game;
  const int side = g.OffenseSide;
  const int f = g.OffenseFormation;
  if ((side != 1 && side != 2) || f < 1 || f > kOffenseFormations) return false;
  const FormationSlots& lineup = c.slots.lineups.OffenseLineup[side][f];
  // Tested for all slots before anything is set, so the caller can leave the old markers alone.
  for (int s = 1; s <= kSlots; ++s)
    if (lineup[s] == 0) return false;

  const bool uniforms = c.setup.ShowUniformNumbers == 1;
  for (int s = 1; s <= kSlots; ++s) {
    const int p = lineup[s];
    std::string text;
    // Slots 1 to 5 show the first letter of the position the formation wants there; the line shows
    // its mean blocking, where 7 and 8 give 7.
    if (s <= 5) {
      text = std::string(coach::OffenseSlotWants(c.tables, f, s).substr(0, 1));
    } else if (s == kQuarterbackSlot) {
      text = " Q";
    } else {
      const PlayerRatings& r = c.slots.SlotRatings[side][p];
      text = RatingText((r.RunBlock + r.PassBlock) / 2);
    }
    u.text[s] = MarkerTextOrUniform(text, c.slots.SlotPlayers[side][p].UniformNumber, uniforms);
  }

  u.lateral[kQuarterbackSlot] = 0;
  // The shotgun puts the quarterback 6 yards back instead of 3.
  u.depth[kQuarterbackSlot] = g.ShotgunOption == "Y" ? -6 : -3;
  constexpr std::array<int, 5> kLine = {6, 3, 0, -3, -6};
  for (int s = 7; s <= kSlots; ++s) u.lateral[s] = kLine[static_cast<size_t>(s - 7)];

  // Backs take slots 1 up, receivers the slots after them, and tight ends count down from 5. With
  // 2 backs, 2 receivers and 1 tight end that is 1-2, 3-4 and 5.
  const int backs = c.tables.FormationBacks[f];
  const int receivers = c.tables.FormationReceivers[f];
  const int tightEnds = c.tables.FormationTightEnds[f];

  constexpr std::array<int, 5> kReceiverLaterals = {-14, 14, -17, 17, -20};
  // Receivers alternate between the sides, further out each time. The last one stands on the line,
  // the others a yard behind it. Stopping at slot 5 also keeps `i` inside the table.
  for (int i = 0; i < receivers && backs + 1 + i <= 5; ++i) {
    const int s = backs + 1 + i;
    u.depth[s] = i == receivers - 1 ? 0 : -1;
    u.lateral[s] = kReceiverLaterals[static_cast<size_t>(i)];
    // The first three receivers go to one side, at 17, 14 and 11: the left for formation 2, the
    // right for 3. The third drops to 4 yards back unless he is the last receiver, who must stay
    // on the line.
    const bool trips = g.SpecialFormation == 2 || g.SpecialFormation == 3;
    if (trips && i < 3) {
      constexpr std::array<int, 3> kTrips = {17, 14, 11};
      u.lateral[s] =
          g.SpecialFormation == 2 ? kTrips[static_cast<size_t>(i)] : -kTrips[static_cast<size_t>(i)];
      if (i == 2 && u.depth[s] != 0) u.depth[s] = -4;
    }
  }

  if (tightEnds == 1) {
    // Positive is left, so a strong side "L" gives 9.
    u.lateral[5] = g.StrongSide == "L" ? 9 : -9;
  } else if (tightEnds == 2) {
    u.lateral[4] = -9;
    u.lateral[5] = 9;
  } else if (tightEnds == 3) {
    u.lateral[3] = -9;
    u.lateral[4] = 9;
    u.lateral[5] = -12;
  }
  for (int i = 0; i < std::min(tightEnds, 3); ++i) u.depth[5 - i] = 0;
  // Comes after the loop that puts the tight ends on the line, or that loop would undo it: the
  // third one, outside at -12, stands 3 yards back.
  if (tightEnds == 3) u.depth[5] = -3;
  for (int s = 6 - std::min(tightEnds, 5); s <= 5; ++s) {
    for (int n = 1; n <= 2; ++n) {
      // Matched by player, not by slot. A split tight end moves 2 yards further out on his own
      // side, from 9 to 11 or from -9 to -11.
      if (g.SplitWideTightEndFlag[n] != 1 || g.SplitWideTightEndPlayer[n] != lineup[s]) continue;
      if (u.lateral[s] < 0)
        u.lateral[s] -= 2;
      else if (u.lateral[s] > 0)
        u.lateral[s] += 2;
    }
  }

  // A back counts as split when his flag is set and a slot is named.
  const auto split = [&](int n) { return g.SplitWideBackFlag[n] == 1 && g.SplitWideBackSlot[n] != 0; };
  // The common depth of the backs; the cases below change it for split backs and special
  // formations.
  for (int s = 1; s <= std::min(backs, 5); ++s) u.depth[s] = -7;
  if (backs == 1) {
    u.lateral[1] = 0;
    if (split(1)) {
      u.lateral[1] = -11;
      u.depth[1] = -2;
    }
  } else if (backs == 2) {
    u.lateral[1] = -3;
    u.lateral[2] = 3;
    // Both backs stand in one column behind the quarterback, back 2 at 7 yards and back 1 at 11.
    if (g.SpecialFormation == 1) {
      u.lateral[1] = u.lateral[2] = 0;
      u.depth[1] = -11;
    }
    for (int n = 1; n <= 2; ++n) {
      if (!split(n)) continue;
      u.lateral[n] = -11;
      u.depth[n] = -3;
    }
    // The loop sent every split back to -11. When both are split, the second crosses to 11; when
    // one is, the other moves to the middle.
    if (split(1) && split(2))
      u.lateral[2] = 11;
    else if (split(1))
      u.lateral[2] = 0;
    else if (split(2))
      u.lateral[1] = 0;
  } else if (backs == 3) {
    u.lateral[1] = -3;
    u.lateral[2] = 0;
    u.lateral[3] = 3;
    // As with two backs, but the third always stays in: with both split he takes the middle, with
    // one split he and the other back stand at 3 and -3.
    for (int n = 1; n <= 2; ++n) {
      if (!split(n)) continue;
      u.lateral[n] = -11;
      u.depth[n] = -3;
    }
    if (split(1) && split(2)) {
      u.lateral[2] = 11;
      u.lateral[3] = 0;
    } else if (split(1)) {
      u.lateral[2] = -3;
      u.lateral[3] = 3;
    } else if (split(2)) {
      u.lateral[1] = -3;
      u.lateral[3] = 3;
    }
  }

  // Replaces every spot set above, the quarterback's and the line's included; the texts stay.
  if (g.SpecialFormation == 4) {
    // (lateral, depth) by slot with the strong side right; the left column is not a plain mirror.
    constexpr std::array<std::array<int, 2>, 12> kRight = {{{0, 0},
                                                            {0, -5},
                                                            {-3, -4},
                                                            {-15, -3},
                                                            {6, 0},
                                                            {-12, 0},
                                                            {-9, -4},
                                                            {3, 0},
                                                            {-3, 0},
                                                            {0, 0},
                                                            {-6, 0},
                                                            {-9, 0}}};
    constexpr std::array<std::array<int, 2>, 12> kLeft = {{{0, 0},
                                                           {0, -5},
                                                           {3, -4},
                                                           {15, -3},
                                                           {-6, 0},
                                                           {12, 0},
                                                           {9, -4},
                                                           {9, 0},
                                                           {6, 0},
                                                           {0, 0},
                                                           {3, 0},
                                                           {-3, 0}}};
    // A strong side other than "L" takes the right-hand table.
    const auto& table = g.StrongSide == "L" ? kLeft : kRight;
    for (int s = 1; s <= kSlots; ++s) {
      u.lateral[s] = table[static_cast<size_t>(s)][0];
      u.depth[s] = table[static_cast<size_t>(s)][1];
    }
  }
  return true;
}

void KickoffReturnSpots(const Game& g, UnitSpots& u) {
  // The receiving front line stands at `b`, and the other rows are measured back from it. Each
  // place is a depth and a lateral.
  const int b = g.KickoffYardLine - g.KickoffPenaltyYards;
  const std::array<std::array<int, 2>, 12> places = {{{0, 0},
                                                      {b - 55, 0},
                                                      {b - 45, 7},
                                                      {b - 45, -7},
                                                      {b - 15, 9},
                                                      {b - 15, 0},
                                                      {b - 15, -9},
                                                      {b, 10},
                                                      {b, 5},
                                                      {b, 0},
                                                      {b, -5},
                                                      {b, -10}}};
  for (int s = 1; s <= kSlots; ++s) {
    u.text[s] = " O";
    // The correction is zero for a kickoff from the 30: without penalty the front line is at 30
    // and slot 1 at -25. From the 35 it takes off 13.75, so the front line comes to 21.25, rounded
    // to 21, and slot 1 to -33.75, rounded to -34.
    u.depth[s] = RoundHalfEven(places[static_cast<size_t>(s)][0] - (g.KickoffYardLine - 30) * 2.75);
    u.lateral[s] = places[static_cast<size_t>(s)][1];
  }
}

// The punter, slot 6, stands 15 yards back. Beyond 94 yards to goal his depth becomes YardsToGoal
// - 109, which keeps him a yard inside the end line: at 98 the end line is 12 yards behind the
// ball and he stands at 11. The two rules meet at 94, where both give 15.
void PuntingSpots(const Game& g, UnitSpots& u) {
  // Slot 5 mirrors slot 1 so that the unit stands balanced.
  constexpr std::array<const char*, 12> kText = {"",   " O", " W", " B", " W", " O",
                                                 " P", " O", " O", " O", " O", " O"};
  constexpr std::array<int, 12> kLateral = {0, 9, 16, -2, -16, -9, 0, 6, 3, 0, -3, -6};
  constexpr std::array<int, 12> kDepth = {0, -1, -1, -4, -1, 0, -15, 0, 0, 0, 0, 0};
  for (int s = 1; s <= kSlots; ++s) {
    u.text[s] = kText[static_cast<size_t>(s)];
    u.lateral[s] = kLateral[static_cast<size_t>(s)];
    u.depth[s] = kDepth[static_cast<size_t>(s)];
  }
  // Backed up near his own goal line the punter stands at the end line's edge.
  if (g.YardsToGoal > 94) u.depth[6] = g.YardsToGoal - 109;
}

// Fixed spots, the same wherever the ball lies: H stands 7 yards back in the middle, and K 9 back
// and 3 to the left.
void PlaceKickSpots(UnitSpots& u) {
  constexpr std::array<const char*, 12> kText = {"",   " H", " O", " B", " B", " O",
                                                 " K", " O", " O", " O", " O", " O"};
  constexpr std::array<int, 12> kLateral = {0, 0, 12, -6, 6, -9, 3, 6, 3, 0, -3, -6};
  constexpr std::array<int, 12> kDepth = {0, -7, -1, -3, -3, -1, -9, 0, 0, 0, 0, 0};
  for (int s = 1; s <= kSlots; ++s) {
    u.text[s] = kText[static_cast<size_t>(s)];
    u.lateral[s] = kLateral[static_cast<size_t>(s)];
    u.depth[s] = kDepth[static_cast<size_t>(s)];
  }
}

// ---- Defence units ------------------------------------------------------------------------

void PuntReturnSpots(const Game& g, UnitSpots& u) {
  for (int s = 1; s <= kSlots; ++s) {
    u.text[s] = " X";
    u.depth[s] = 0;
    // A row across the field 3 yards apart; slots 1, 2 and 4 are then moved, the last two to the
    // outside at 16 on either side.
    u.lateral[s] = 3 * s - 23;
  }
  u.text[1] = " R";
  u.lateral[1] = 0;
  u.depth[1] = g.YardsToGoal < 43 ? 10 - g.YardsToGoal : -43;  // never deeper than his own 10
  u.lateral[2] = -16;
  u.lateral[4] = 16;
}

void KickingSpots(UnitSpots& u) {
  // A V behind the ball with the kicker 7 yards back.
  for (int s = 1; s <= kSlots; ++s) {
    u.text[s] = " X";
    // Laterals run from -15 to 15. Depth grows by a yard per slot towards the middle, so slots 5
    // and 7 stand at -4; slot 6 would get -5 but is moved back to -7 below.
    u.lateral[s] = 3 * s - 18;
    u.depth[s] = -std::min(s - 1, kSlots - s);
  }
  u.text[6] = " K";
  u.lateral[6] = 0;
  u.depth[6] = -7;
}

void DefensiveFormationSpots(const HorizontalFieldContext& c, UnitSpots& u) {
  Game& g = c.game;
  // The correction is written into the game, so later readers also see formation 1 in place of a
  // number out of range.
  if (g.DefenseFormation < 1 || g.DefenseFormation > kDefenseFormations) g.DefenseFormation = 1;
  const int side = g.DefenseSide;
  const int f = g.DefenseFormation;
  if (side != 1 && side != 2) return;
  const FormationSlots& lineup = c.slots.lineups.DefenseLineup[side][f];
  const bool uniforms = c.setup.ShowUniformNumbers == 1;
  for (int s = 1; s <= kSlots; ++s) {
    const int p = lineup[s];
    u.text[s] = MarkerTextOrUniform(RatingText(c.slots.SlotRatings[side][p].TotalDefense),
                                    c.slots.SlotPlayers[side][p].UniformNumber, uniforms);
  }

  // Depths of linebackers, cornerbacks and safeties by the coverage depth called.
  std::array<int, 3> depths = {-5, -4, -11};
  // A call in neither list keeps the middle depths -5, -4 and -11.
  if (IsOneOf(g.CoverageDepth, {"TIGHT", "SHORT"}))
    depths = {-4, -1, -8};
  else if (IsOneOf(g.CoverageDepth, {"DEEP", "LOOSE"}))
    depths = {-7, -8, -17};
  const auto [lb, cb, sf] = depths;
  std::array<std::string_view, 12> wants{};
  for (int s = 1; s <= kSlots; ++s) {
    // Kept by slot, because the slant and the pass spread below ask for the position again.
    wants[s] = coach::DefenseSlotWants(c.tables, f, s);
    u.depth[s] = 0;
    if (IsOneOf(wants[s], {"OLB", "ILB", "LB"}))
      u.depth[s] = lb;
    else if (wants[s] == "CB")
      u.depth[s] = cb;
    else if (IsOneOf(wants[s], {"S", "DB"}))
      u.depth[s] = sf;
  }

  // Linemen fill the slots from 1, linebackers follow, and defensive backs fill the end of the
  // list up to slot 11. With 4, 3 and 4 that is 1-4, 5-7 and 8-11.
  const int linemen = c.tables.FormationLinemen[f];
  const int linebackers = c.tables.FormationLinebackers[f];
  const int backs = c.tables.FormationDefensiveBacks[f];
  // Gives consecutive slots their laterals, starting at `first`; slots outside 1 to 11 are
  // skipped, so odd formation counts cannot write past the array.
  const auto put = [&](int first, std::initializer_list<int> laterals) {
    int s = first;
    for (int l : laterals) {
      if (s >= 1 && s <= kSlots) u.lateral[s] = l;
      ++s;
    }
  };
  // A count without a case leaves the laterals at 0.
  switch (linemen) {
    case 3:
      put(1, {-8, 8, 0});
      break;
    case 4:
      put(1, {-8, 8, 3, -3});
      break;
    case 5:
      put(1, {-8, 8, 0, -4, 4});
      break;
    case 6:
      put(1, {-10, 10, 2, -2, 6, -6});
      break;
    default:
      break;
  }
  switch (linebackers) {
    case 1:
      put(linemen + 1, {0});
      break;
    case 2:
      put(linemen + 1, {5, -6});
      break;
    case 3:
      put(linemen + 1, {-7, 0, 7});
      break;
    case 4:
      put(linemen + 1, {-8, -3, 3, 8});
      break;
    default:
      break;
  }
  switch (backs) {
    case 2:
      put(10, {11, -11});
      // With two or three backs the place decides the depth, whatever position the slot wants: a
      // pair stands at safety depth, and of three the outer two stand at cornerback depth with the
      // middle one deep.
      u.depth[10] = u.depth[11] = sf;
      break;
    case 3:
      put(9, {14, 0, -14});
      u.depth[9] = u.depth[11] = cb;
      u.depth[10] = sf;
      break;
    case 4:
      put(8, {14, -14, 6, -6});
      break;
    case 5:
      put(7, {14, -14, 8, -8, 0});
      break;
    case 6:
      put(6, {14, -14, 7, -7, 2, -2});
      break;
    case 7:
      put(5, {14, -14, 4, -4, 9, -9, 0});
      break;
    default:
      break;
  }
  if (backs >= 4 && backs <= 7) {
    // The better cover man of the two outside backs stands at 14.
    const int first = kSlots - backs + 1;
    // In each of these cases the first two back slots were put at 14 and -14. With four backs they
    // are slots 8 and 9: ratings of 6 and 8 swap them, equal ratings do not.
    const auto& ratings = c.slots.SlotRatings[side];
    if (ratings[lineup[first]].PassDefense < ratings[lineup[first + 1]].PassDefense)
      std::swap(u.lateral[first], u.lateral[first + 1]);
  }

  for (int s = 1; s <= std::min(linemen, kSlots); ++s) {
    // Only slots that want a lineman slant. LEFT adds, since positive is the unit's left; INSIDE
    // moves 8 to 7 and -8 to -7, OUTSIDE does the reverse, and both leave 0 alone.
    if (!IsOneOf(wants[s], {"DE", "DE-LB", "DT", "DL"})) continue;
    int& l = u.lateral[s];
    if (g.DefenseLineSlant == "LEFT")
      l += 2;
    else if (g.DefenseLineSlant == "RIGHT")
      l -= 2;
    else if (g.DefenseLineSlant == "INSIDE")
      l += l < 0 ? 1 : (l >= 1 ? -1 : 0);
    else if (g.DefenseLineSlant == "OUTSIDE")
      l += l < 0 ? -1 : (l >= 1 ? 1 : 0);
  }

  // Man to man: each covering defender lines up across from his receiver.
  const int offSide = g.OffenseSide;
  const int of = g.OffenseFormation;
  // The same ranges as in ScrimmageSpots, needed here again because the offence's choice may not
  // be valid when the defence is drawn.
  if ((offSide == 1 || offSide == 2) && of >= 1 && of <= kOffenseFormations) {
    const FormationSlots& offense = c.slots.lineups.OffenseLineup[offSide][of];
    const int firstReceiver = c.tables.FormationBacks[of] + 1;
    const int lastReceiver = std::min(firstReceiver + c.tables.FormationReceivers[of] - 1, kSlots);
    for (int r = firstReceiver; r <= lastReceiver; ++r) {
      // The value is a player number used as an index, so it is held inside the table.
      if (offense[r] >= g.CoverageDefender.size()) continue;
      const int defender = g.CoverageDefender[offense[r]];
      // 0 means that nobody covers this receiver.
      if (defender == 0) continue;
      // The units face each other, so the same height on the screen has the opposite sign: a
      // receiver at 14 puts his defender at -14. This overrides the formation's lateral and leaves
      // the depth alone.
      for (int s = 1; s <= kSlots; ++s)
        if (lineup[s] == defender) u.lateral[s] = -g.OffenseKeyY[0][r];
    }
  }

  // The end line lies YardsToGoal + 10 yards behind the ball. With 5 to go, a safety at -17 would
  // stand beyond it and comes up to -9; one at -14 stays.
  for (int s = 1; s <= kSlots; ++s)
    if (-u.depth[s] > g.YardsToGoal + 9) u.depth[s] = -9;

  // Follows the man coverage step, so those laterals are spread too.
  const int spread = g.PassSpread == "OUT" ? 1 : (g.PassSpread == "IN" ? -1 : 0);
  for (int s = 4; s <= kSlots && spread != 0; ++s) {
    if (!IsOneOf(wants[s], {"S", "CB", "DB"})) continue;
    // Wide men move 3 yards, nearer ones 1, and those within a yard of the middle none. OUT takes
    // 14 to 17 and -3 to -4; IN takes 14 to 11.
    int& l = u.lateral[s];
    if (l <= -6)
      l -= 3 * spread;
    else if (l <= -2)
      l -= spread;
    else if (l >= 6)
      l += 3 * spread;
    else if (l >= 2)
      l += spread;
  }
}

// Left and top of each marker from its spot. `base` is the depth-0 left edge, `dir` -1 for side 1
// and +1 for side 2.
void PlaceMarkers(std::array<FieldMarker, 12>& markers, const Game::KeyframeTable& x,
                  const Game::KeyframeTable& y, const std::array<std::string, 12>& texts, double base,
                  int dir, double scale, double top0, bool centreOnBase) {
  for (int s = 1; s <= kSlots; ++s) {
    FieldMarker& m = markers[s];
    // With base 5000, scale 100 and depth -7, side 2 gets 5000 + 700 + 50 = 5750 and side 1 gets
    // 5000 - 700 - 50 = 4250: behind the ball is to the right for side 2 and to the left for side
    // 1.
    m.Left = RoundHalfEven(base - dir * scale * x[0][s] + 50.0 * dir);
    // The centre stands on the base itself, without the 50 twips the others get.
    if (centreOnBase && s == kCentreSlot) m.Left = RoundHalfEven(base);
    m.Top = RoundHalfEven(top0 + dir * 100.0 * y[0][s]);
    m.Text = texts[static_cast<size_t>(s)];
    m.Shown = true;
  }
}

int SideDir(int side) {
  return side == 1 ? -1 : 1;
}

}  // namespace

std::string MarkerTextOrUniform(const std::string& text, int uniformNumber, bool showUniformNumbers) {
  // A number outside 0 to 99 would not fit the marker, so the ordinary text stays.
  if (!showUniformNumbers || uniformNumber < 0 || uniformNumber > 99) return text;
  return uniformNumber == 0 ? "00" : RightAligned2(uniformNumber);
}

void DrawHorizontalOffense(const HorizontalFieldContext& c, const HorizontalFieldSize& size,
                           HorizontalField& field) {
  Game& g = c.game;
  const bool quick = g.QuickPlayMode == "Y";
  const int w = size.FieldWidth;

  const std::string_view posts = Trim(c.rules.GoalpostLocation);
  // A location that is neither text leaves the posts where they were.
  if (posts == "ENDLINE") {
    field.GoalPostLeft = 0;
    field.GoalPostRight = w - size.GoalPostWidth;
  } else if (posts == "GOALLINE") {
    // Against the goal lines, inside the end zones.
    field.GoalPostLeft = RoundHalfEven(w * 10.0 / 120.0 - size.GoalPostWidth);
    field.GoalPostRight = RoundHalfEven(w - w * 10.0 / 120.0);
  }
  field.GoalPostsShown = true;
  field.DownMarkerShown = !quick && g.GameUnderway == "Y";
  // Done before the quick-play return, so in quick play the posts and markers are shown but
  // nothing is moved.
  for (int s = 1; s <= kSlots; ++s) field.Offense[s].Shown = true;
  if (quick) return;
  ClearLaterKeyframes(g.OffenseKeyX, g.OffenseKeyY);

  const std::string_view phase = g.PlayPhase;
  const bool kickoff = KickoffPhase(phase);
  field.BallLeft = BallLeftFor(g.OffenseSide, g.YardsToGoal, size);
  field.BallTop = RoundHalfEven(size.ImageHeight / 2.0 - 106);
  field.DownMarkerText = std::to_string(g.Down);
  field.DownMarkerLeft = field.BallLeft;

  // Hidden first and shown again only if the line to gain lies short of the goal line. Side 1 at
  // 50 yards to goal with 10 to go has it at 70 of the 120 yards.
  field.FirstDownLineShown = false;
  if (g.YardsToGo < g.YardsToGoal && IsOneOf(phase, {"OFFENSE", "DEFENSE", "PUNTRETURN"})) {
    field.FirstDownLineX = g.OffenseSide == 1
                               ? RoundHalfEven((110.0 - g.YardsToGoal + g.YardsToGo) / 120.0 * (w + 50) - 2)
                               : RoundHalfEven((g.YardsToGoal - g.YardsToGo + 10.0) / 120.0 * (w - 75) - 2);
    field.FirstDownLineShown = true;
  }
  ColourMarkers(field.Offense, c.slots, g.OffenseSide);

  UnitSpots u;
  if (kickoff) {
    // Stays in the game: a kickoff line of 35 gives 65, which DrawHorizontalDefense uses to put
    // the ball on the kicking side's own 35.
    g.YardsToGoal = 100 - c.rules.KickoffLine;
    // The reference ball: on the receiving side's own line with the kickoff line's number.
    field.BallLeft = BallLeftFor(g.DefenseSide == 2 ? 1 : 2, g.YardsToGoal, size);
    KickoffReturnSpots(g, u);
  } else if (PuntPhase(phase)) {
    PuntingSpots(g, u);
  } else if (PlaceKickPhase(phase)) {
    PlaceKickSpots(u);
  } else if (!ScrimmageSpots(c, u)) {
    return;  // an empty slot: the markers keep their places and texts
  }
  // Must come before PlaceMarkers, which reads the spots and texts from the Game, not from `u`.
  StoreSpots(u, g.OffenseKeyX, g.OffenseKeyY, g.OffenseMarkerText);

  const int dir = SideDir(g.OffenseSide);
  // The unit stands on its own side of the ball: to the left for side 1, to the right for side 2.
  const double base = g.OffenseSide == 1 ? field.BallLeft - size.BallWidth / 2.0 - 50
                                         : field.BallLeft + size.BallWidth / 2.0 + 30;
  const double scale = DepthScale(phase, size);
  PlaceMarkers(field.Offense, g.OffenseKeyX, g.OffenseKeyY, g.OffenseMarkerText, base, dir, scale,
               size.ImageHeight / 2.0 - kFieldMarkerSize / 2.0 - 35, TrueScalePhase(phase));
  // Runs last, with the new spots already in the Game; quick play and a lineup with an empty slot
  // return before it.
  AssignCoverage(g, c.slots, c.tables, c.hooks);
}

void DrawHorizontalDefense(const HorizontalFieldContext& c, const HorizontalFieldSize& size,
                           HorizontalField& field) {
  Game& g = c.game;
  // Cleared before the quick-play return, so the defence's markers are blank there.
  for (int s = 1; s <= kSlots; ++s) field.Defense[s].Text.clear();
  if (g.QuickPlayMode == "Y") return;
  ClearLaterKeyframes(g.DefenseKeyX, g.DefenseKeyY);

  const std::string_view phase = g.PlayPhase;
  field.BallLeft = BallLeftFor(g.OffenseSide, g.YardsToGoal, size);
  field.BallTop = RoundHalfEven(size.ImageHeight / 2.0 - 80);
  field.DownMarkerText = std::to_string(g.Down);
  field.DownMarkerLeft = field.BallLeft;
  // A kickoff: the ball to the kicking side's own kickoff line.
  if (KickoffPhase(phase)) field.BallLeft = BallLeftFor(g.DefenseSide, g.YardsToGoal, size);
  ColourMarkers(field.Defense, c.slots, g.DefenseSide);

  UnitSpots u;
  if (PuntPhase(phase))
    PuntReturnSpots(g, u);
  else if (KickoffPhase(phase))
    KickingSpots(u);
  else
    DefensiveFormationSpots(c, u);
  StoreSpots(u, g.DefenseKeyX, g.DefenseKeyY, g.DefenseMarkerText);

  const int dir = SideDir(g.DefenseSide);
  // The defence's front is 240 twips from the ball's left edge, on the defence's own side.
  const double base = g.DefenseSide == 1 ? field.BallLeft - 240.0 : field.BallLeft + 240.0;
  // Heights are centred with the chart marker's height, and slot 9 gets no special place, as it is
  // no centre here.
  PlaceMarkers(field.Defense, g.DefenseKeyX, g.DefenseKeyY, g.DefenseMarkerText, base, dir,
               DepthScale(phase, size), size.ImageHeight / 2.0 - size.ChartMarkerHeight / 2.0 - 35, false);
}

namespace {
// For callers that hold a Session. ChartMarkerHeight is used as the caller gives it, whereas
// DrawView fills it in from the vertical markers.
HorizontalFieldContext SessionFieldContext(Session& s) {
  return {s.game, s.slots, s.tables, s.league.LeagueRules, s.setup.ProgramSetup, *s.hooks};
}
}  // namespace

void DrawHorizontalOffense(Session& session, const HorizontalFieldSize& size, HorizontalField& field) {
  DrawHorizontalOffense(SessionFieldContext(session), size, field);
}

void DrawHorizontalDefense(Session& session, const HorizontalFieldSize& size, HorizontalField& field) {
  DrawHorizontalDefense(SessionFieldContext(session), size, field);
}

}  // namespace huddle
