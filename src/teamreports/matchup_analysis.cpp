/*
 * Rates one offensive formation against one defensive formation and puts the results into words
 * for the man, zone and run grids. DisplayData brings the unit ratings up to date first, because
 * the zone and run rows read them; then the defence side is derived, receivers are paired with
 * defenders, and the rows are written. MatchupState carries the chosen side and formations in and
 * the pairing from one step to the next; the pairing is wiped and rebuilt on each run.
 */
#include "teamreports/matchup_analysis.h"

#include <algorithm>
#include <utility>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "common/rounding.h"
#include "common/session.h"
#include "model/tables.h"
#include "model/team_slots.h"
#include "model/unit_ratings.h"

namespace huddle {
namespace {

// Orders entries 1..last by value, highest first, by the exchange the window has always used:
// every pair (i, j) is compared in turn and the greater value moves to the lower position.
template <size_t N>
void ExchangeDescending(std::array<int, N>& players, std::array<int, N>& values) {
  // The inner loop runs over the whole range, so after pass j entries 1..j are in descending order
  // with the smallest value of all at j. Values 3, 1, 2 become 1, 3, 2, then 3, 1, 2, then 3, 2,
  // 1. Entry 0 takes no part.
  for (size_t j = 1; j < N; ++j)
    for (size_t i = 1; i < N; ++i)
      if (values[j] > values[i]) {
        std::swap(values[i], values[j]);
        std::swap(players[i], players[j]);
      }
}

std::string Name(const TeamSlots& slots, int side, int player) {
  return std::string(Trim(slots.SlotPlayers[side][static_cast<size_t>(player)].ShortName));
}

const PlayerRatings& Ratings(const TeamSlots& slots, int side, int player) {
  return slots.SlotRatings[side][static_cast<size_t>(player)];
}

}  // namespace

std::string MatchupRatingWord(double x) {
  // Limiting before rounding keeps the index within the eleven words; 5.5 and 6.5 both give 6,
  // Above Average.
  const int i = RoundHalfEven(std::clamp(x, 0.0, 10.0));
  return MatchupRatingWords[static_cast<size_t>(i)];
}

void TempCover(const TeamSlots& slots, const Tables& tables, int cornerbackSwap, MatchupState& s) {
  s.TempReceivers = {};
  s.TempReceiverValues = {};
  s.TempDefenders = {};
  s.TempDefenderValues = {};
  s.TempCoverMap = {};
  const int of = s.TempOffenseFormation, df = s.TempDefenseFormation;
  const auto& offense = slots.lineups.OffenseLineup[s.TempOffenseSide][of];
  const auto& defense = slots.lineups.DefenseLineup[s.TempDefenseSide][df];

  for (int i = 1; i <= 5; ++i) {
    const int p = offense[i];
    const std::string_view position = Trim(tables.OffenseSlotPositions[i][of]);
    // The bonus outweighs ratings below 1000, so a WR rated 3 (2003) goes before a TE rated 9
    // (1009).
    const int bonus = position == "WR" ? 2000 : position == "TE" ? 1000 : 0;
    s.TempReceivers[i] = p;
    s.TempReceiverValues[i] = Ratings(slots, s.TempOffenseSide, p).Receiving + bonus;
  }
  ExchangeDescending(s.TempReceivers, s.TempReceiverValues);

  // More backs against the same receivers mean fewer candidate slots: 3 receivers against 7 backs
  // give 8; against 4 backs they give 11, limited to 10.
  const int count =
      std::clamp(tables.FormationReceivers[of] - tables.FormationDefensiveBacks[df] + 12, 8, 10);
  const int front = tables.FormationLinemen[df] + tables.FormationLinebackers[df];
  for (int k = 1; k <= std::min(count, kFormationSlots); ++k) {
    const int p = defense[k];
    const std::string_view position = Trim(tables.DefenseSlotPositions[k][df]);
    int value = 0;
    if (position == "CB")
      value = 400;
    else if (position == "DB")
      value = 300;
    else if (position == "S")
      value = 200;
    else if (IsOneOf(position, {"OLB", "ILB", "LB"}))
      value = 100;
    // Other positions start from 0 without their rating, but stay in the list.
    if (value > 0) value += Ratings(slots, s.TempDefenseSide, p).PassDefense;
    // The two slots after the front go ahead of the other defenders: with a front of 7, a CB rated
    // 7 in slot 8 gets 1407, an S rated 9 in slot 10 only 209.
    if (k == front + 1 || k == front + 2) value += 1000;
    s.TempDefenders[k] = p;
    s.TempDefenderValues[k] = value;
  }
  // The fifth back is always a candidate, at a flat value, even past the count.
  const int fifthBack = front + 5;
  // With a front of 6 the fifth back is in slot 11, which the loop above, ending at 10 at most,
  // does not reach.
  if (tables.FormationDefensiveBacks[df] > 4 && fifthBack >= 1 && fifthBack <= kFormationSlots) {
    s.TempDefenders[fifthBack] = defense[fifthBack];
    s.TempDefenderValues[fifthBack] = 400;
  }
  ExchangeDescending(s.TempDefenders, s.TempDefenderValues);

  // The map is keyed by roster index, not by rank; a rank without a defender leaves 0.
  for (int i = 1; i <= 5; ++i)
    if (s.TempDefenders[i] > 0) s.TempCoverMap[s.TempReceivers[i]] = s.TempDefenders[i];
  if (cornerbackSwap == 1 && df >= 1 && df <= 7)
    std::swap(s.TempCoverMap[s.TempReceivers[1]], s.TempCoverMap[s.TempReceivers[2]]);
}

MatchupGrids MatchupGridTexts(const TeamSlots& slots, const Tables& tables, int cornerbackSwap,
                              MatchupState& s) {
  // Overrides whatever the caller left in the state, and must come before TempCover, which reads
  // both sides.
  s.TempDefenseSide = s.TempOffenseSide == 1 ? 2 : 1;
  TempCover(slots, tables, cornerbackSwap, s);
  const UnitRatings& u = slots.lineups.Units;
  const int os = s.TempOffenseSide, ds = s.TempDefenseSide;
  const int of = s.TempOffenseFormation, df = s.TempDefenseFormation;
  const double pass = u.DefenseVsPass[ds][df];

  MatchupGrids g;
  g.Man.push_back({"Matchup", "Success"});
  // A pass defence of 30 is Average, and each 4 points move the word by one step: 38 gives 3,
  // Fair.
  g.Man.push_back({"Average Man Def", MatchupRatingWord((30 - pass) / 4 + 5)});
  for (int i = 1; i <= 5; ++i) {
    const int receiver = s.TempReceivers[i];
    const int defender = s.TempCoverMap[receiver];
    const int catching = Ratings(slots, os, receiver).Receiving;
    const int covering = Ratings(slots, ds, defender).PassDefense;
    // Only the shown rating stops at 10+; the word uses the full one, so 9 against 12 gives 2,
    // Poor.
    g.Man.push_back({Name(slots, os, receiver) + " (" + std::to_string(catching) + ") vs " +
                         Name(slots, ds, defender) + " (" +
                         (covering > 10 ? std::string("10+") : std::to_string(covering)) + ")",
                     MatchupRatingWord(catching - covering + 5)});
  }

  g.Zone.push_back({"Zone", "Success"});
  const std::array<std::pair<const char*, double>, 4> zones = {
      {{"Average Zone", pass},
       {"Short Zone", pass + u.ShortZoneCoverage[ds][df]},
       {"Medium Zone", pass + u.MediumZoneCoverage[ds][df]},
       {"Long Zone", pass + u.DeepZoneCoverage[ds][df]}}};
  // The same scale as the man average with 35 as the middle. Coverage is added to the defence, so
  // a larger figure lowers the word.
  for (const auto& [label, v] : zones) g.Zone.push_back({label, MatchupRatingWord((35 - v) / 4 + 5)});

  // Larger is better for the offence; the plays below add shares of the middle, left and right
  // differences to this base.
  const double b = u.OffenseRunBlocking[os][of] + 28.0 - u.DefenseVsRun[ds][df];
  const double m = u.RunBlockingMiddle[os][of] - u.RunDefenseMiddle[ds][df];
  const double l = u.RunBlockingLeft[os][of] - u.RunDefenseLeft[ds][df];
  const double r = u.RunBlockingRight[os][of] - u.RunDefenseRight[ds][df];
  // Off tackle to the right keeps its heavy weights as the run game has always had them; to the
  // left both shares take 0.05, as every other row weights blocking and defence alike.
  const std::array<std::pair<const char*, double>, 10> runs = {{{"Average Run", b},
                                                                {"Draw/Dive", b + 0.08 * m},
                                                                {"Trap-Left", b + 0.05 * m + 0.03 * l},
                                                                {"Trap-Right", b + 0.05 * m + 0.03 * r},
                                                                {"Off Tackle-L", b + 0.04 * m + 0.05 * l},
                                                                {"Off Tackle-R", b + 0.5 * m + 0.7 * r},
                                                                {"Sweep-L", b + 0.07 * l},
                                                                {"Sweep-R", b + 0.07 * r},
                                                                {"Pitch-L", b + 0.09 * l},
                                                                {"Pitch-R", b + 0.09 * r}}};
  g.Run.push_back({"Play", "Adj", "Success"});
  // 34.5 is the even point. A play at 38.5 shows 0.4 and 6, Above Average.
  for (const auto& [label, x] : runs)
    g.Run.push_back({label, FormatNumber((x - 34.5) * 0.1, "#0.0"), MatchupRatingWord((x - 34.5) / 4 + 5)});
  return g;
}

MatchupGrids DisplayData(Session& session, MatchupState& state) {
  session.game.TeamSlot = session.game.OffenseSide;
  ComputeUnitRatings(session.slots, session.tables, session.game.OffenseSide);
  // Worked out here as well because TempDefenseSide is not set until MatchupGridTexts runs.
  const int defense = state.TempOffenseSide == 1 ? 2 : 1;
  return MatchupGridTexts(session.slots, session.tables,
                          session.game.CornerbackSwap[static_cast<size_t>(defense)], state);
}

}  // namespace huddle
