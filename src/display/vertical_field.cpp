/*
 * Works out where the eleven markers of each side stand on the vertical chart and what they say.
 * Both draw functions work in the units of a design picture: they start from the places stored at
 * the last draw, overwrite them by formation, then by special rules and special-team units, and
 * scale them to the real field only at the end. DrawVerticalOffense must run first, since it sets
 * the marker sizes of both sides and stores the unscaled receiver places that DrawVerticalDefense
 * uses to put defenders opposite them. Later steps deliberately overwrite earlier ones, so their
 * order matters.
 */
#include "display/vertical_field.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "coach/coach_context.h"
#include "common/fixed_text.h"
#include "common/rounding.h"
#include "display/marker_colours.h"
#include "engine/presnap.h"
#include "model/game.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {
namespace {

// Slots run from 1 to 11 and index their arrays directly, which is why those arrays have 12
// elements and element 0 goes unused.
constexpr int kSlots = 11;
constexpr int kCentreSlot = 9;
constexpr double kCentreLeft = 4475;
constexpr double kCentreTop = 1900;
// Tops grow downwards: the offence's backs at 3040 stand below its line at 1940, while the
// safeties at 274 stand above the defensive line at 1557.
constexpr double kOnLineTop = 1940;
constexpr double kOffLineTop = 2450;
constexpr double kBackTop = 3040;

// The defence's levels.
constexpr double kLinemanTop = 1557;
constexpr double kLinebackerTop = 820;
constexpr double kCornerbackTop = 1200;
constexpr double kSafetyTop = 274;
constexpr double kBetweenLevelsTop = (kSafetyTop + kCornerbackTop) / 2 - 200;  // 537
constexpr double kDeepBetweenTop = (kSafetyTop + kCornerbackTop) / 3;          // 491.33

// Places on the design picture, by slot 1..11.
struct DesignPlaces {
  std::array<double, 12> left{};
  std::array<double, 12> top{};
  void Put(int slot, double l, double t) {
    left[static_cast<size_t>(slot)] = l;
    top[static_cast<size_t>(slot)] = t;
  }
  struct Place {
    int slot;
    double left, top;
  };
  void PutAll(std::initializer_list<Place> places) {
    for (const Place& place : places) Put(place.slot, place.left, place.top);
  }
};

bool KickoffPhase(std::string_view phase) {
  return IsOneOf(phase, {"KICKOFF", "KICKRETURN"});
}
bool FieldGoalPhase(std::string_view phase) {
  return IsOneOf(phase, {"FIELDGOAL", "FIELDGOALRETURN"});
}

std::string Trimmed(std::string_view text) {
  return std::string(Trim(text));
}

// A rating as the chart shows it: "10+" above 10.
std::string ChartRating(int rating) {
  return rating > 10 ? "10+" : std::to_string(rating);
}

// The side's colours; every marker is shown.
void Colour(std::array<ChartMarker, 12>& markers, const TeamSlots& slots, int side) {
  ColourMarkers(markers, slots, side);
  // Both draw functions hide their markers first, so an invalid side leaves them hidden here. On
  // kickoffs the side passed in is the opposite one, which the callers have not checked.
  if (side != 1 && side != 2) return;
  for (int s = 1; s <= kSlots; ++s) markers[s].Shown = true;
}

// The design places scaled to the field picture, then kept left of the inset field.
void ScaleAndPlace(std::array<ChartMarker, 12>& markers, const DesignPlaces& places,
                   const VerticalFieldSize& size, int lastKeptLeftOfInset) {
  const double sx =
      size.FieldWidth != static_cast<int32_t>(kChartDesignWidth) ? size.FieldWidth / kChartDesignWidth : 1.0;
  const double sy = size.FieldHeight != static_cast<int32_t>(kChartDesignHeight)
                        ? size.FieldHeight / kChartDesignHeight
                        : 1.0;
  for (int s = 1; s <= kSlots; ++s) {
    ChartMarker& m = markers[s];
    m.Left = RoundHalfEven(places.left[static_cast<size_t>(s)] * sx);
    m.Top = RoundHalfEven(places.top[static_cast<size_t>(s)] * sy);
    // Pulls a marker back so that it ends 75 units before the inset. With InsetLeft 8500 and width
    // 1640, a left of 7000 would reach 8715 with the margin, so it becomes 8500 - 1640 - 75 =
    // 6785.
    if (s <= lastKeptLeftOfInset && m.Left + m.Width + 75 > size.InsetLeft)
      m.Left = size.InsetLeft - m.Width - 75;
  }
}

// ---- Offence ------------------------------------------------------------------------------

void YardRows(const Game& g, const VerticalFieldSize& size, VerticalField& field) {
  const bool kickoff = KickoffPhase(g.PlayPhase);
  size_t line = 1;
  for (int r = 0; r <= 12; ++r) {
    // The distance from row r to the goal line, with the ball's line at row 6. With 23 yards to go
    // the rows run from 17 to 29, so the 20 falls on row 3 and the 25 on row 8. On a kickoff row 6
    // is 100 - KickoffYardLine.
    const int d = kickoff ? r + 94 - g.KickoffYardLine : r + g.YardsToGoal - 6;
    const int32_t rowTop = size.RowHeights[static_cast<size_t>(r)];
    if (d == 0) {
      field.EndZoneTop = rowTop - size.EndZoneHeight;  // the end zone lies beyond the goal line
    } else if (d == 100) {
      field.EndZoneTop = rowTop;  // behind the offence's own goal line
    } else if (d >= 5 && d <= 95 && d % 5 == 0 && line <= 3) {
      // Thirteen rows hold at most three multiples of five, matching the three yard lines. Beyond
      // midfield the number counts down again: 65 yards from the goal is labelled 35.
      field.YardLines[line++] = {true, rowTop, std::to_string(d <= 50 ? d : 100 - d)};
    }
  }
  // Moves both far off the picture, undoing whatever the loop set for a kickoff.
  if (kickoff) field.EndZoneTop = field.EndZoneLabelTop = -99999;

  // An extra point counts as 2 yards out for the label and the hash marks; the rows above still
  // used YardsToGoal.
  const int y = IsOneOf(g.PlayPhase, {"EXTRAPOINTOFFENSE", "EXTRAPOINTDEFENSE"}) ? 2 : g.YardsToGoal;
  int first = 0;
  int last = 12;
  if (y < 10) {
    field.EndZoneLabelTop = field.EndZoneTop + size.EndZoneHeight - size.EndZoneLabelHeight - 100;
    // Hash marks stop at the goal line: with 3 yards to go first is 3, the row where the distance
    // is 0. At the other end, 97 yards to go gives last = 8, the row at 99 yards.
    if (y >= 1 && y <= 5) first = 6 - y;
  } else if (y > 80) {
    field.EndZoneLabelTop = field.EndZoneTop;
    if (y >= 94 && y <= 99) last = 105 - y;
  }
  // Set whatever the position, because a label that should not be seen already lies at -99999 or
  // close to it.
  field.EndZoneLabelShown = true;
  for (int r = 0; r <= 12; ++r) field.HashShown[static_cast<size_t>(r)] = r >= first && r <= last;
}

// Places slots 1 to backs. Each group of lefts writes from slot 1 on, so a later call replaces an
// earlier one: the normal spread first, then split backs, then the special formation. Two backs
// with only the first split go from 3245 and 5705 to 1600 and 4475.
void BackPlaces(const Game& g, int backs, DesignPlaces& p) {
  const auto split = [&](int n) { return g.SplitWideBackFlag[n] == 1 && g.SplitWideBackSlot[n] != 0; };
  for (int s = 1; s <= std::min(backs, 5); ++s) {
    bool wide = false;
    // The top follows the slot recorded for the split back, so a split back moves up from 3040 to
    // 2400.
    for (int n = 1; n <= 2; ++n) wide = wide || (g.SplitWideBackFlag[n] == 1 && g.SplitWideBackSlot[n] == s);
    p.top[static_cast<size_t>(s)] = wide ? 2400 : kBackTop;
  }
  const bool one = split(1) && !split(2);
  const bool two = split(2) && !split(1);
  const bool both = split(1) && split(2);
  const auto lefts = [&](std::initializer_list<double> values) {
    size_t s = 1;
    for (double v : values) p.left[s++] = v;
  };
  if (backs == 1) {
    lefts({kCentreLeft});
    if (split(1)) lefts({1600});
  } else if (backs == 2) {
    lefts({3245, 5705});
    if (one) lefts({1600, kCentreLeft});
    if (two) lefts({kCentreLeft, 1600});
    if (both) lefts({1600, 6800});
    // Lines both backs up behind the centre, at 3040 and 2625.
    if (g.SpecialFormation == 1) {
      p.Put(1, kCentreLeft, kBackTop);
      p.Put(2, kCentreLeft, 2625);
    }
  } else if (backs == 3) {
    lefts({3225, 4475, 5725});
    if (one) lefts({1600, 3245, 5705});
    if (two) lefts({3245, 1600, 5705});
    if (both) lefts({1600, 6800, kCentreLeft});
    if (g.SpecialFormation == 1) {
      lefts({3245, 5705});
      // Reads the quarterback's left, so the quarterback must be placed before this function runs.
      p.Put(3, p.left[kQuarterbackSlot], 2625);
    }
  }
}

// Receivers take the slots right after the backs: with two backs, receivers 1 and 2 are slots 3
// and 4. A base place is set per receiver count and then adjusted for backs, strong side and
// special formation, in that order.
void ReceiverPlaces(const Game& g, int backs, int receivers, int tightEnds, DesignPlaces& p) {
  const int first = backs + 1;
  const auto at = [&](int i, double l, double t) {  // receiver i (1-based)
    // Places beyond slot 5 are dropped, so a receiver does not overwrite slot 6 or the line. The
    // two accessors below only clamp the index to the array.
    if (first + i - 1 <= 5) p.Put(first + i - 1, l, t);
  };
  const auto top = [&](int i) -> double& { return p.top[static_cast<size_t>(std::min(first + i - 1, 11))]; };
  const auto left = [&](int i) -> double& {
    return p.left[static_cast<size_t>(std::min(first + i - 1, 11))];
  };
  switch (receivers) {
    case 1:
      at(1, 8925, kOffLineTop);
      // With three backs the only receiver is slot 4, which is moved up onto the line.
      if (backs == 3) p.top[4] = kOnLineTop;
      break;
    case 2:
      at(1, 8925, kOffLineTop);
      at(2, 250, tightEnds <= 1 ? kOnLineTop : kOffLineTop);
      if (g.StrongSide == "L") top(2) = 2440;
      break;
    case 3:
      at(1, 8925, kOffLineTop);
      at(2, 250, kOffLineTop);
      at(3, 8925, 2950);
      if (backs == 2) {
        top(1) = top(2) = kOnLineTop;
        top(3) = kOffLineTop;
      }
      if (backs == 1) {
        left(3) = 250;
        top(3) = kOnLineTop;
      }
      // The 500 is added to whatever the cases above left. With one back, the third receiver goes
      // from 2950 to 1940 and then to 2440, and the second from 2450 to 2950.
      if (g.StrongSide == "L") {
        top(1) = kOnLineTop;
        top(2) += 500;
        top(3) += 500;
      }
      break;
    case 4:
      // Four receivers always use slots 2 to 5 and five use slots 1 to 5, whatever the number of
      // backs.
      p.PutAll({{2, 8925, kOnLineTop}, {3, 250, kOnLineTop}, {4, 8925, kOffLineTop}, {5, 250, kOffLineTop}});
      break;
    case 5:
      p.PutAll({{1, 8925, kOnLineTop},
                {2, 250, kOnLineTop},
                {3, 8925, kOffLineTop},
                {4, 250, kOffLineTop},
                {5, 8925, 2890}});
      break;
    default:
      break;
  }
  // Gathers up to three receivers on one side, left for 2 and right for 3. The first and third
  // share a left, so only their tops keep them apart; the second stands further in and off the
  // line.
  if ((g.SpecialFormation == 2 || g.SpecialFormation == 3) && receivers >= 1) {
    const std::array<double, 3> trips = g.SpecialFormation == 2 ? std::array<double, 3>{100, 1400, 100}
                                                                : std::array<double, 3>{8600, 7300, 8600};
    for (int i = 1; i <= std::min(receivers, 3); ++i) left(i) = trips[static_cast<size_t>(i - 1)];
    if (receivers >= 2) top(2) = kOffLineTop;
  }
}

// Tight ends fill the slots up to 5 from the end: one takes slot 5, two take 4 and 5, three take 3
// to 5. A single one stands on the right unless the strong side is left or there are three backs.
void TightEndPlaces(const Game& g, const FormationSlots& lineup, int backs, int tightEnds, DesignPlaces& p) {
  if (tightEnds == 1) {
    p.Put(5, g.StrongSide == "L" || backs == 3 ? 700 : 8300, kOnLineTop);
  } else if (tightEnds == 2) {
    p.Put(4, 8300, kOnLineTop);
    p.Put(5, 700, kOnLineTop);
  } else if (tightEnds == 3) {
    p.PutAll({{3, 8300, kOnLineTop}, {4, 700, kOnLineTop}, {5, 200, kOffLineTop}});
  }
  for (int s = 6 - std::clamp(tightEnds, 0, 5); s <= 5; ++s) {
    for (int n = 1; n <= 2; ++n) {
      // A split tight end is recorded by player and not by slot, so it is matched through the
      // lineup. He moves 250 outwards: 8300 becomes 8550 and 700 becomes 450.
      if (g.SplitWideTightEndFlag[n] != 1 || g.SplitWideTightEndPlayer[n] != lineup[s]) continue;
      double& l = p.left[static_cast<size_t>(s)];
      if (l < 1000)
        l -= 250;
      else if (l > 5000)
        l += 250;
    }
  }
}

// Replaces the lefts of all eleven slots, so it has to run after the ordinary backs, receivers and
// tight ends. In both layouts slot 9 stays at 4425 while the other linemen shift around it.
void SingleWingPlaces(const Game& g, DesignPlaces& p) {
  struct Place {
    double left, top;
  };
  // Slots 1..6 (left, top); the line keeps its tops.
  constexpr std::array<Place, 7> kRight = {
      {{0, 0}, {4425, 3000}, {3225, 3000}, {200, 2300}, {8275, 2960}, {8075, 2460}, {6925, 2425}}};
  constexpr std::array<Place, 7> kLeft = {
      {{0, 0}, {4425, 3000}, {5625, 3000}, {200, 3000}, {8075, 2260}, {675, 2460}, {1925, 2425}}};
  constexpr std::array<double, 5> kRightLine = {3175, 5675, 4425, 6925, 8075};
  constexpr std::array<double, 5> kLeftLine = {675, 1925, 4425, 3175, 5675};
  const bool strongLeft = g.StrongSide == "L";
  for (int s = 1; s <= 6; ++s) {
    const Place& place = (strongLeft ? kLeft : kRight)[static_cast<size_t>(s)];
    p.Put(s, place.left, place.top);
  }
  for (int s = 7; s <= kSlots; ++s)
    p.left[static_cast<size_t>(s)] = (strongLeft ? kLeftLine : kRightLine)[s - 7];
}

std::string ShortName(const TeamSlots& slots, int side, int player) {
  // A player number outside the list gives an empty name, so a caption such as "-K" then shows the
  // role alone.
  if (player < 0 || static_cast<size_t>(player) >= slots.SlotShortNames[side].size()) return "";
  return Trimmed(slots.SlotShortNames[side][static_cast<size_t>(player)]);
}

// The special-team units of the offence's side; false in the other phases.
bool OffenseSpecialUnit(const Game& g, const TeamSlots& slots, double markerHeight, DesignPlaces& p,
                        std::array<std::string, 12>& texts) {
  const std::string_view phase = g.PlayPhase;
  const double h = markerHeight;  // the centre's and slot 7's height
  // These are copies taken before any change. They come from the line as already placed, so the
  // line must be set first; rows further back are then counted in marker heights from it.
  const double c = p.left[kCentreSlot];
  const double t = p.top[kCentreSlot];
  const double l7 = p.top[7];
  const Lineups& roles = slots.lineups;
  const int off = g.OffenseSide;
  if (FieldGoalPhase(phase)) {
    // Fills every caption first; the named specialists then overwrite their own.
    texts.fill("Blocker");
    p.PutAll({{6, c + 250, t + h + 200},
              {1, c, t + 1000},
              {2, 200, l7 + h + 100},
              {3, 8925, l7 + h + 100},
              {4, 700, l7},
              {5, 8300, l7}});
    texts[1] = ShortName(slots, off, roles.FieldGoalKicker[off]) + "-K";
    texts[6] = ShortName(slots, off, roles.Holder[off]) + "-H";
    texts[9] = ShortName(slots, off, roles.LongSnapper[off]) + "-LS";
    return true;
  }
  if (KickoffPhase(phase)) {
    texts.fill("Coverage");
    p.PutAll({{1, c, t + 1000},
              {2, 400, l7 + h + 100},
              {3, 8725, l7 + h + 100},
              {4, 700, l7},
              {5, 8300, l7},
              {6, 200, l7 + 2 * h + 200},
              {9, 8925, l7 + 2 * h + 200}});
    // On a kickoff the offence's markers show the kicking team, which is the DefenseSide, so the
    // kicker is looked up there. DrawVerticalOffense swaps the colours the same way.
    const int def = g.DefenseSide;
    if (def == 1 || def == 2) texts[1] = ShortName(slots, def, roles.KickoffKicker[def]) + "-K";
    return true;
  }
  if (phase == "PUNTRETURN") {
    texts.fill("Coverage");
    p.PutAll({{6, c + 500, t + 2 * h},
              {1, c, t + 1200},
              {2, 200, l7 + h + 100},
              {3, 8925, l7 + h + 100},
              {4, 700, l7},
              {5, 8300, l7}});
    texts[1] = ShortName(slots, off, roles.Punter[off]) + "-P";
    texts[9] = ShortName(slots, off, roles.LongSnapper[off]) + "-LS";
    return true;
  }
  return false;
}

DesignPlaces PlacesOf(const std::array<double, 12>& left, const std::array<double, 12>& top) {
  DesignPlaces p;
  p.left = left;
  p.top = top;
  return p;
}

// ---- Defence ------------------------------------------------------------------------------

void DefensiveBackPlaces(int backs, DesignPlaces& p, int receivers) {
  const auto lefts = [&](int first, std::initializer_list<double> values) {
    int s = first;
    for (double v : values) p.left[static_cast<size_t>(s++)] = v;
  };
  // The backs occupy the last slots, starting at 12 minus their number: four backs are slots 8 to
  // 11. From four backs on, the first two are the outside ones at 8850 and 250. Where no top is
  // set here, the one chosen from the slot's position stays.
  switch (backs) {
    case 2:
      lefts(10, {6545, 2405});
      p.top[10] = p.top[11] = kSafetyTop;
      break;
    case 3:
      p.PutAll({{9, 8850, kCornerbackTop - 300}, {10, 250, kCornerbackTop - 300}, {11, 4450, kSafetyTop}});
      break;
    case 4:
      lefts(8, {8850, 250, 5400, 3500});
      break;
    case 5:
      lefts(7, {8850, 250, 6350, 2550, 4450});
      // A fourth receiver brings slot 10 up from its normal depth to 537, and a fifth brings slot
      // 11 as well.
      if (receivers > 3) p.top[10] = kBetweenLevelsTop;
      if (receivers == 5) p.top[11] = kBetweenLevelsTop;
      break;
    case 6:
      lefts(6, {8850, 250, 5400, 3500, 7200, 1900});
      p.top[10] = p.top[11] = kBetweenLevelsTop;
      break;
    case 7:
      lefts(5, {8850, 250, 5800, 3100, 7600, 1800, 4450});
      p.top[9] = p.top[10] = kBetweenLevelsTop;
      p.top[11] = kDeepBetweenTop;
      break;
    default:
      break;
  }
}

// The return and kick-defence units; false in the other phases.
bool DefenseSpecialUnit(const Game& g, const TeamSlots& slots, DesignPlaces& p,
                        std::array<std::string, 12>& texts) {
  const std::string_view phase = g.PlayPhase;
  const Lineups& roles = slots.lineups;
  if (KickoffPhase(phase)) {
    texts.fill("Wedge");
    // The wedge in front, the three returners deep, returner 1 deepest in the middle (slot 11).
    p.PutAll({{1, 985, 1537},
              {2, 7965, 1537},
              {3, 4450, 1537},
              {4, 2675, 1537},
              {5, 6375, 1537},
              {6, 1985, 1137},
              {7, 7165, 1137},
              {8, 4450, 1137},
              {9, 2775, 350},
              {10, 6275, 350},
              {11, 4475, 50}});
    // On a kickoff these markers show the receiving team, which is the OffenseSide, so its
    // returners are named.
    const int off = g.OffenseSide;
    if (off == 1 || off == 2) {
      texts[9] = ShortName(slots, off, roles.KickReturners[off][2]) + "-KR";
      texts[10] = ShortName(slots, off, roles.KickReturners[off][3]) + "-KR";
      texts[11] = ShortName(slots, off, roles.KickReturners[off][1]) + "-KR";
    }
    return true;
  }
  if (IsOneOf(phase, {"PUNTRETURN", "FIELDGOAL", "FIELDGOALRETURN"})) {
    texts.fill("Defense");
    // The leading 0 is a filler that lets slot s read element s.
    const std::array<double, 7> line = {0, 1285, 7775, 5175, 3875, 6475, 2575};
    for (int s = 1; s <= 6; ++s) p.Put(s, line[static_cast<size_t>(s)], 1537);
    p.PutAll({{7, 200, 1137}, {8, 8700, 1137}, {9, 2575, 937}, {10, 6475, 937}, {11, 4475, 50}});
    const int def = g.DefenseSide;
    if (def == 1 || def == 2) {
      // Only a punt uses the punt returner; on field goals the deep man is the first kick
      // returner.
      texts[11] = phase == "PUNTRETURN" ? ShortName(slots, def, roles.PuntReturner[def]) + "-PR"
                                        : ShortName(slots, def, roles.KickReturners[def][1]) + "-KR";
    }
    return true;
  }
  return false;
}

}  // namespace

int32_t ChartMarkerWidth(int32_t windowWidth) {
  // The width is 1640 at the design window's width and changes in proportion, so half that window
  // gives 820.
  return RoundHalfEven(windowWidth / kChartDesignWindowWidth * 1640);
}
int32_t ChartMarkerHeight(int32_t windowHeight) {
  return RoundHalfEven(windowHeight / kChartDesignWindowHeight * 310);
}

std::string ChartAverageText(int runBlock, int passBlock) {
  // The half is added as text to avoid floating point: 7 and 8 sum to 15 and give " 7.5", while 7
  // and 7 give " 7".
  const int sum = runBlock + passBlock;
  std::string text = " " + std::to_string(sum / 2);
  if (sum % 2 != 0) text += ".5";
  return text;
}

std::string OveruseMarks(int rushing, int receiving, int passing) {
  const auto mark = [](const char* letter, int level) {
    // Levels 1 to 3 give that many stars, others nothing. Rushing 2 with passing 1 gives "r**" and
    // "p*"; three levels of 0 trim down to an empty string, which the caller takes as no marks.
    return level >= 1 && level <= 3 ? letter + std::string(static_cast<size_t>(level), '*') : std::string();
  };
  return Trimmed(mark("r", rushing) + " " + mark("c", receiving) + " " + mark("p", passing));
}

// Prepares the play, draws the yard rows, then places, scales, colours and captions the offence.
// An invalid side or formation, or a gap in the line, ends it early with the markers hidden, but
// the yard rows are updated by then.
void DrawVerticalOffense(const VerticalFieldContext& c, const VerticalFieldSize& size, VerticalField& field) {
  Game& g = c.game;
  const bool quick = g.QuickPlayMode == "Y";
  // Runs before the side and formation are read below, so a change it makes to the game is what
  // gets drawn.
  PrePlaySetup(g, c.slots, c.tables, c.dice);
  // Placed ahead of the early returns, so coverage is assigned even when the offence is not drawn.
  if (!quick) AssignCoverage(g, c.slots, c.tables, c.hooks);

  for (int s = 1; s <= kSlots; ++s) field.Offense[s].Shown = false;
  for (size_t n = 1; n <= 3; ++n) field.YardLines[n].Shown = false;
  field.EndZoneTop = field.EndZoneLabelTop = -99999;
  YardRows(g, size, field);

  const int32_t width = ChartMarkerWidth(size.WindowWidth);
  const int32_t height = ChartMarkerHeight(size.WindowHeight);
  // Sets the defence's sizes too, which DrawVerticalDefense relies on for spacing. Quick play
  // skips this and keeps the sizes already in the field.
  if (!quick) {
    for (int s = 1; s <= kSlots; ++s) {
      field.Offense[s].Width = field.Defense[s].Width = width;
      field.Offense[s].Height = field.Defense[s].Height = height;
    }
    field.OffenseStatsShown = true;
  }

  const int side = g.OffenseSide;
  const int f = g.OffenseFormation;
  if ((side != 1 && side != 2) || f < 1 || f > kOffenseFormations) return;
  const FormationSlots& lineup = c.slots.lineups.OffenseLineup[side][f];
  // Player 0 means an empty slot. Only the five linemen are tested, so an empty back or receiver
  // slot does not hide the offence.
  for (int s = 7; s <= kSlots; ++s)
    if (lineup[s] == 0) return;  // the offence stays hidden
  field.PlayerCursor = lineup[kQuarterbackSlot];

  const auto& names = c.slots.SlotLastNames[side];
  const auto& ratings = c.slots.SlotRatings[side];
  // Starts from the last stored places, so a slot the current formation does not set stays where
  // it was.
  DesignPlaces p = PlacesOf(field.OffenseDesignLeft, field.OffenseDesignTop);
  std::array<std::string, 12> texts;
  constexpr std::array<double, 5> kLine = {1975, 3225, 4475, 5725, 6975};
  for (int s = 7; s <= kSlots; ++s) {
    p.Put(s, kLine[static_cast<size_t>(s - 7)], s == kCentreSlot ? kCentreTop : kOnLineTop);
    const PlayerRatings& r = ratings[lineup[s]];
    // The sum is compared with 20, so an average above 10 shows as 10+: 10 and 11 give "10+" while
    // 10 and 10 give 10.
    texts[static_cast<size_t>(s)] =
        names[lineup[s]] + (r.RunBlock + r.PassBlock > 20 ? std::string(" 10+")
                                                          : " " + ChartAverageText(r.RunBlock, r.PassBlock));
  }
  const double centreHeight = field.Offense[kCentreSlot].Height;
  texts[kQuarterbackSlot] = names[lineup[kQuarterbackSlot]] + " QB";
  // Under centre the quarterback sits almost one marker below him: with height 310 that is 1900 +
  // 310 - 20 = 2190. In the shotgun he stands at 2400.
  p.Put(kQuarterbackSlot, kCentreLeft,
        g.ShotgunOption == "Y" ? kCentreTop + 500 : kCentreTop + centreHeight - 20);

  const int backs = c.tables.FormationBacks[f];
  const int receivers = c.tables.FormationReceivers[f];
  const int tightEnds = c.tables.FormationTightEnds[f];
  // The quarterback is already placed, as BackPlaces may read his left. Receivers and tight ends
  // follow, then the single wing, and the special units last because they override everything
  // before them.
  BackPlaces(g, backs, p);
  for (int s = 1; s <= 5; ++s) {
    const int rating = ratings[lineup[s]].Receiving;
    texts[static_cast<size_t>(s)] = names[lineup[s]] + (rating >= 11 ? " 10+" : " " + std::to_string(rating));
  }
  ReceiverPlaces(g, backs, receivers, tightEnds, p);
  TightEndPlaces(g, lineup, backs, tightEnds, p);
  if (g.SpecialFormation == 4) SingleWingPlaces(g, p);
  if (OffenseSpecialUnit(g, c.slots, field.Offense[7].Height, p, texts)) {
    for (std::string& caption : field.OffenseStats) caption.clear();
  }
  // Stored before scaling, since both the next draw and the defence expect design units.
  field.OffenseDesignLeft = p.left;
  field.OffenseDesignTop = p.top;

  // Only slots 1 to 5 are held clear of the inset.
  ScaleAndPlace(field.Offense, p, size, 5);
  if (!quick) AssignCoverage(g, c.slots, c.tables, c.hooks);

  Colour(field.Offense, c.slots, KickoffPhase(g.PlayPhase) ? g.DefenseSide : side);
  for (int s = 1; s <= kSlots; ++s) field.Offense[s].Text = texts[static_cast<size_t>(s)];
  // The overuse marks go in front of the caption, and only for slots up to the quarterback's. They
  // are left out when GameType is "E".
  if (g.GameType != "E") {
    for (int s = 1; s <= kQuarterbackSlot; ++s) {
      const int player = lineup[s];
      const std::string marks =
          OveruseMarks(c.slots.RushingOveruse[side][player], c.slots.ReceivingOveruse[side][player],
                       c.slots.PassingOveruse[side][player]);
      if (!marks.empty()) field.Offense[s].Text = marks + " " + field.Offense[s].Text;
    }
  }
}

// Gives each defender a depth from his slot's position and a left from the formation's counts,
// then adjusts for coverage, spread and depth calls. It needs a preceding DrawVerticalOffense for
// the marker sizes and receiver places.
void DrawVerticalDefense(const VerticalFieldContext& c, const VerticalFieldSize& size, VerticalField& field) {
  Game& g = c.game;
  // The correction is written back to the game, so later code sees formation 1 as well.
  if (g.DefenseFormation < 1 || g.DefenseFormation > kDefenseFormations) g.DefenseFormation = 1;
  for (int s = 1; s <= kSlots; ++s) field.Defense[s].Shown = false;
  const int side = g.DefenseSide;
  const int f = g.DefenseFormation;
  if (side != 1 && side != 2) return;

  DesignPlaces p = PlacesOf(field.DefenseDesignLeft, field.DefenseDesignTop);
  // These lefts last only where the lineman and linebacker tables below set none, as with fewer
  // than three linemen.
  constexpr std::array<double, 5> kDefaultLefts = {0, 6395, 2655, 5155, 3895};
  for (int s = 1; s <= 4; ++s) p.Put(s, kDefaultLefts[static_cast<size_t>(s)], 1537);

  const FormationSlots& lineup = c.slots.lineups.DefenseLineup[side][f];
  const auto& ratings = c.slots.SlotRatings[side];
  std::array<std::string, 12> texts;
  std::array<std::string_view, 12> wants{};
  for (int s = 1; s <= kSlots; ++s) {
    const int player = lineup[s];
    texts[static_cast<size_t>(s)] = std::string(
        RTrim(c.slots.SlotLastNames[side][player] + " " + ChartRating(ratings[player].TotalDefense)));
    // The wanted position picks the depth; one that matches no group keeps the top from the last
    // draw or the default just above.
    wants[s] = coach::DefenseSlotWants(c.tables, f, s);
    double& top = p.top[static_cast<size_t>(s)];
    if (IsOneOf(wants[s], {"DE", "DT", "DL"}))
      top = kLinemanTop;
    else if (IsOneOf(wants[s], {"LB", "OLB", "ILB"}))
      top = kLinebackerTop;
    else if (wants[s] == "CB")
      top = kCornerbackTop;
    else if (IsOneOf(wants[s], {"S", "DB"}))
      top = kSafetyTop;
  }

  const int linemen = c.tables.FormationLinemen[f];
  const int linebackers = c.tables.FormationLinebackers[f];
  const int backs = c.tables.FormationDefensiveBacks[f];
  const auto lefts = [&](int first, std::initializer_list<double> values) {
    int s = first;
    for (double v : values) {
      if (s >= 1 && s <= kSlots) p.left[static_cast<size_t>(s)] = v;
      ++s;
    }
  };
  switch (linemen) {
    case 3:
      lefts(1, {2925, 6025, 4475});
      break;
    case 4:
      lefts(1, {2405, 6545, 5205, 3745});
      break;
    case 5:
      lefts(1, {1785, 7165, 4450, 3075, 5775});
      break;
    case 6:
      lefts(1, {1285, 7775, 5175, 3875, 6475, 2575});
      break;
    default:
      break;
  }
  // Linebackers take the slots after the linemen: with four linemen and three linebackers, slots 5
  // to 7 get 2725, 4475 and 6225.
  switch (linebackers) {
    case 1:
      lefts(linemen + 1, {4475});
      break;
    case 2:
      lefts(linemen + 1, {3645, 5305});
      break;
    case 3:
      lefts(linemen + 1, {2725, 4475, 6225});
      break;
    case 4:
      lefts(linemen + 1, {2305, 5305, 3745, 6645});
      break;
    default:
      break;
  }

  const int offSide = g.OffenseSide;
  const int of = g.OffenseFormation;
  // Without a valid offence the counts are 0, which skips the coverage step below.
  const bool offenseKnown = (offSide == 1 || offSide == 2) && of >= 1 && of <= kOffenseFormations;
  const int offBacks = offenseKnown ? c.tables.FormationBacks[of] : 0;
  const int offReceivers = offenseKnown ? c.tables.FormationReceivers[of] : 0;
  DefensiveBackPlaces(backs, p, offReceivers);
  if (backs >= 4 && backs <= 7) {
    // The better pass defender of the two outside backs stands on the right.
    const size_t first = static_cast<size_t>(kSlots - backs + 1);
    // Only the lefts are swapped, so each caption stays with its player. With four backs rated 6
    // in slot 8 and 8 in slot 9, slot 9 moves to 8850; equal ratings change nothing.
    if (ratings[lineup[first]].PassDefense < ratings[lineup[first + 1]].PassDefense)
      std::swap(p.left[first], p.left[first + 1]);
  }

  const double width = field.Defense[1].Width;
  const double height = field.Defense[1].Height;
  if (offenseKnown && offReceivers > 0) {
    const FormationSlots& offense = c.slots.lineups.OffenseLineup[offSide][of];
    const int firstReceiver = offBacks + 1;
    for (int r = firstReceiver; r <= std::min(offBacks + offReceivers, kSlots); ++r) {
      if (offense[r] >= g.CoverageDefender.size()) continue;
      // The table is indexed by the receiver's player number and gives the defender's player
      // number, 0 for none. The loop below then finds that defender's slot; linemen stay put even
      // when assigned.
      const int defender = g.CoverageDefender[offense[r]];
      if (defender == 0) continue;
      for (int s = 1; s <= kSlots; ++s) {
        if (lineup[s] != defender || IsOneOf(wants[s], {"DE", "DL", "DT"})) continue;
        double& left = p.left[static_cast<size_t>(s)];
        left = field.OffenseDesignLeft[static_cast<size_t>(r)];
        // With width 1640, a receiver at 250 puts the linebacker at 1990 and one at 8925 puts him
        // at 7185. Between 3000 and 4000 he stands straight opposite.
        if (IsOneOf(wants[s], {"LB", "OLB", "ILB"})) {
          // A linebacker stays inside his receiver.
          if (left < 3000)
            left += width + 100;
          else if (left > 4000)
            left -= width + 100;
        }
        // Only defenders on the first two receivers move to cornerback depth; the others keep
        // their own.
        if (r < firstReceiver + 2) p.top[static_cast<size_t>(s)] = kCornerbackTop;
      }
    }
    for (int i = 3; i <= kSlots; ++i) {
      for (int j = 3; j <= kSlots; ++j) {
        const auto si = static_cast<size_t>(i);
        const auto sj = static_cast<size_t>(j);
        // Two markers on exactly the same place are separated by moving slot i one marker height
        // plus 20 deeper, but not above 50. At height 310, a top of 1200 becomes 870. Slots 1 and
        // 2 take no part.
        if (i != j && p.left[si] == p.left[sj] && p.top[si] == p.top[sj])
          p.top[si] = std::max(p.top[si] - height - 20, 50.0);
      }
    }
  }

  if (g.SpecialFormation == 3 && backs >= 1) {
    const int first = kSlots - backs + 1;
    // Moves the second back over to 7300, the left of the inner receiver in this formation, or the
    // first back when there are only two. With four backs that is slot 9; a lone back gives slot
    // 12, which the next test rejects.
    const int slot = backs == 2 ? first : first + 1;
    if (slot <= kSlots) p.left[static_cast<size_t>(slot)] = 7300;
  }

  // OUT moves backs away from the middle and IN towards it: 3500 and 5400 become 3300 and 5600, or
  // 3700 and 5200. Lefts from 5000 to 5300 stay.
  const int spread = g.PassSpread == "OUT" ? 1 : (g.PassSpread == "IN" ? -1 : 0);
  for (int s = 4; s <= kSlots && spread != 0; ++s) {
    if (!IsOneOf(wants[s], {"S", "CB", "DB"})) continue;
    double& left = p.left[static_cast<size_t>(s)];
    if (left < 5000)
      left -= 200 * spread;
    else if (left > 5300)
      left += 200 * spread;
  }

  // A positive value moves defenders down, nearer the line: 1200 becomes 1280 when tight and 1120
  // when deep.
  const int depth = IsOneOf(g.CoverageDepth, {"TIGHT", "SHORT"})
                        ? 1
                        : (IsOneOf(g.CoverageDepth, {"DEEP", "LOOSE"}) ? -1 : 0);
  for (int s = 5; s <= kSlots && depth != 0; ++s) {
    // Goes by the player's own listed position, unlike the spread above, which uses what the slot
    // wants.
    const std::string_view second = Trim(c.slots.SlotPlayers[side][lineup[s]].DefensePosition);
    if (IsOneOf(second, {"LB", "DE-LB", "OLB", "ILB", "DB", "S", "CB"}))
      p.top[static_cast<size_t>(s)] += 80 * depth;
  }

  // Runs after all coverage adjustments so that a special unit's fixed places are not shifted by
  // them.
  if (DefenseSpecialUnit(g, c.slots, p, texts)) {
    for (std::string& caption : field.DefenseStats) caption.clear();
  }
  field.DefenseDesignLeft = p.left;
  field.DefenseDesignTop = p.top;

  // Unlike the offence, all eleven defenders are kept left of the inset.
  ScaleAndPlace(field.Defense, p, size, kSlots);
  Colour(field.Defense, c.slots, KickoffPhase(g.PlayPhase) ? g.OffenseSide : side);
  for (int s = 1; s <= kSlots; ++s) field.Defense[s].Text = texts[static_cast<size_t>(s)];
}

}  // namespace huddle
