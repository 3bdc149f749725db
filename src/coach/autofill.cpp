#include "coach/autofill.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "common/fixed_text.h"
#include "common/rounding.h"
#include "common/session.h"
#include "model/unit_ratings.h"

namespace huddle {
namespace {

bool InGame(const AutofillContext& c) {
  return c.game.GameInProgress == "Y";
}

int OtherSide(int side) {
  return side == 1 ? 2 : 1;
}

// Whether a side should field its regulars now. A second-half game is close up to `margin` points
// (`twoPointMargin` in a league with two-point tries); a fourth-quarter lead of 21 by
// `leadingSide` over `trailingSide` lets the regulars rest.
void StartersOnlyRule(const AutofillContext& c, int margin, int twoPointMargin, int leadingSide,
                      int trailingSide) {
  const Game& g = c.game;
  CoachSituation& s = c.situation;
  if (c.rules.TwoPointConversions == 1) margin = twoPointMargin;
  s.StartersOnly = "N";
  if (g.Quarter > 2 && std::abs(g.Score[1] - g.Score[2]) <= margin) s.StartersOnly = "Y";
  if (g.Quarter == 4 && g.Score[leadingSide] >= g.Score[trailingSide] + 21) s.StartersOnly = "N";
  if (!InGame(c)) {
    s.GameDecided = "N";
    s.StartersOnly = "Y";
  }
  if (g.Quarter < 4 && g.DrivePlays == 0) s.StartersOnly = "Y";
  if (g.QuarterClock == 900 && s.GameDecided != "Y") s.StartersOnly = "Y";
}

void ClearOveruse(TeamSlots& slots, bool levelsToo) {
  auto clear = [](SlotPlayerArray<uint8_t>& marks) { std::fill(marks.begin(), marks.end(), uint8_t{0}); };
  for (int side = 1; side <= 2; ++side) {
    clear(slots.Overused[side]);
    if (!levelsToo) continue;
    clear(slots.PassingOveruse[side]);
    clear(slots.RushingOveruse[side]);
    clear(slots.ReceivingOveruse[side]);
  }
}

// The common frame of the two lineup fillers. `score(f, s, p)` scores candidate p for slot s of
// formation f; `fieldedOnlyIfHealthy` leaves injured players in the forward table unmarked (the
// offence's rule).
template <size_t Formations, class Score>
void FillFormations(const AutofillContext& c, int side, std::array<FormationSlots, Formations>& lineup,
                    std::array<PlayerFormationSlots, Formations>& plan, bool fieldedOnlyIfHealthy,
                    Score score) {
  const auto& players = c.slots.SlotPlayers[side];
  const auto& sidelined = c.slots.lineups.Sidelined[side];
  for (size_t f = 1; f < Formations; ++f) {
    PlayerValues<bool> onField{};
    bool hasEmptySlot = false;
    for (int s = 1; s <= kFormationSlots; ++s) {
      int p = lineup[f][s];
      if (p == 0) hasEmptySlot = true;
      if (p != 0 && (!fieldedOnlyIfHealthy || players[p].Injury == 0)) onField[p] = true;
    }
    // A full formation is not visited and draws nothing.
    if (!hasEmptySlot) continue;

    for (int s = 1; s <= kFormationSlots; ++s) {
      if (lineup[f][s] != 0) continue;
      int choice = 0;
      int best = 0;
      for (int p = 1; p <= kRosterPlayers; ++p) {
        const PlayerRecord& player = players[p];
        if (player.Team != c.game.GameTeams[side] || player.Inactive == 99) continue;
        if (InGame(c) && player.Injury != 0) continue;
        if (plan[f][p] != 0 || onField[p] || sidelined[p] != 0) continue;
        int value = score(static_cast<int>(f), s, p);
        if (value > best) {
          best = value;
          choice = p;
        }
      }
      if (choice == 0) continue;
      lineup[f][s] = static_cast<uint8_t>(choice);
      plan[f][choice] = static_cast<uint8_t>(s);
    }
  }
}

// Scores of one offensive candidate. Members mirror the rule's steps.
class OffenseScorer {
 public:
  OffenseScorer(const AutofillContext& c, int side) : c_(c), side_(side) {}

  int operator()(int f, int s, int p) {
    const Game& g = c_.game;
    TeamSlots& st = c_.slots;
    const PlayerRecord& player = c_.slots.SlotPlayers[side_][p];
    const StatLine& real = c_.slots.SlotStats[kRealStats][side_][p];
    const StatLine& league = c_.slots.SlotStats[kSeasonStats][side_][p];
    const StatLine& game = c_.slots.SlotStats[kGameStats][side_][p];
    const PlayerRatings& ratings = c_.slots.SlotRatings[side_][p];
    const DepthChartRecord& depth = c_.slots.SlotDepthCharts[side_][p];
    const std::string_view W = c_.tables.OffenseSlotPositions[s][f];
    const std::string_view off = Trim(player.OffensePosition);
    const std::string_view def = Trim(player.DefensePosition);
    const bool decided = c_.situation.GameDecided == "Y";
    const bool startersOnly = c_.situation.StartersOnly == "Y";
    const bool fullQuarter = g.QuarterClock == c_.rules.QuarterMinutes * 60;
    uint8_t& overused = st.Overused[side_][static_cast<size_t>(p)];
    auto roll = [&](int n) { return c_.dice.RollDice(n); };

    // A. In-game over-use marks.
    auto usageMarks = [&](int realStat, int leagueStat, int gameStat, int bRoll) {
      int a = roll(2);
      int b = roll(bRoll);
      if (st.GamesPlayed[side_] > a + 2 && g.Quarter < 5 && gameStat > b) {
        int cDraw = roll(5);
        if (leagueStat > realStat * st.UsageScale[side_] && cDraw < 5) overused = 1;
        if (leagueStat / (league.Games + 1.0) > realStat / (real.Games + 1.0)) overused = 1;
      }
    };
    if (W == "RB") {
      usageMarks(real.RushAttempts, league.RushAttempts, game.RushAttempts, 5);
      if (decided && depth.RunningBackDepth == 10) overused = 1;
      if (decided && depth.BlockingBackDepth == 10) overused = 1;
    } else if (W == "WR" || W == "TE") {
      usageMarks(real.Receptions, league.Receptions, game.Receptions, 2);
      if (decided && W == "WR" && depth.WideReceiverDepth > 8) overused = 1;
      if (decided && W == "TE" && depth.TightEndDepth == 10) overused = 1;
    } else if (W == "QB") {
      if (InGame(c_) && g.Quarter > 1 &&
          league.PassAttempts + game.PassAttempts > real.PassAttempts * st.UsageScale[side_]) {
        overused = 1;
      }
      if (decided && depth.QuarterbackDepth == 10) overused = 1;
    }

    // B. Marks count only in a game; at the starters' moments they are lifted for everyone.
    if (!InGame(c_)) {
      ClearOveruse(st, true);
    } else if (startersOnly && (g.Quarter > 3 || g.DrivePlays < 2 || g.QuarterClock == 900)) {
      ClearOveruse(st, false);
    }

    // C. Runner and receiver scores, halved for players used above their real-life pace in a
    // league game and raised for those used below it.
    int runner = RoundHalfEven(real.RushAttempts * 10.0 / (real.Games + 3));
    int receiver = ratings.Receiving * 10;
    if (c_.game.GameType == "L" && c_.game.GameUnderway == "Y" && c_.situation.StartersOnly == "N" &&
        g.QuarterClock < c_.rules.QuarterMinutes * 60) {
      auto paced = [&](int value, double leagueAndGame, double realStat) {
        double ratio = (leagueAndGame / (league.Games + 1)) / (0.1 + realStat / (real.Games + 1));
        if (ratio > 1) return RoundHalfEven(value * 0.5);
        if (ratio < 1) return RoundHalfEven(value * 1.5);
        return value;
      };
      runner = paced(runner, league.RushAttempts + game.RushAttempts, real.RushAttempts);
      receiver = paced(receiver, league.Receptions + game.Receptions, real.Receptions);
    }

    // D. Mismatch score for players out of the slot's group.
    int score = roll(10);
    if (W == "QB") {
      if (IsOneOf(off, {"RB", "RB-WR"})) score = roll(10) + 100;
      if (off == "WR") score = roll(10) + 10;
    } else if (W == "RB") {
      if (IsOneOf(def, {"LB", "OLB", "ILB"})) score = roll(10) + 10;
      if (off == "WR") score = roll(10) + 100;
    } else if (W == "WR") {
      if (IsOneOf(def, {"DB", "CB", "S"})) score = roll(10) + 10;
      if (IsOneOf(off, {"RB", "TE"})) score = roll(10) + 100;
    } else if (W == "TE") {
      if (off == "WR") score = roll(10) + 100;
    } else if (IsOneOf(W, {"G", "T", "C"})) {
      if (IsOneOf(def, {"DE", "DT", "DL"})) score = roll(10) + 10;
      if (IsOneOf(off, {"G", "C", "T", "OL", "G-T", "C-G", "C-T"})) score = roll(10) + 100;
    }

    // E. Position score.
    auto usageCheck = [&](uint8_t level) {
      if (level > 0 && !startersOnly) overused = 1;
    };
    const uint8_t passing = st.PassingOveruse[side_][static_cast<size_t>(p)];
    const int seasonYear = c_.slots.SlotTeams[side_].SeasonYear;
    const int backs = c_.tables.FormationBacks[f];
    const bool blockingBackSlot = backs >= 2 && s == backs && seasonYear > 1977;
    if (W == "QB" && IsOneOf(off, {"QB", "QB-RB", "QB-WR"})) {
      int used = league.PassAttempts + game.PassAttempts;
      score =
          used < real.PassAttempts ? real.PassAttempts - used + 5 : RoundHalfEven(real.PassAttempts / 10.0);
      if (!InGame(c_) || c_.game.GameType == "E" || (c_.game.GameUnderway != "Y" && passing == 0) ||
          (g.Quarter == 1 && fullQuarter)) {
        score = real.PassAttempts;
      }
      usageCheck(passing);
      score += roll(3) + 5;
      if (score < 1) score = roll(5);
      if (overused == 0 && real.PassAttempts > 20) score += 1000;
      if (decided && depth.QuarterbackDepth == 10) score = RoundHalfEven(score / 100.0);
      if (overused == 0 && !decided) score += depth.QuarterbackDepth * 1000;
      if (passing > 0 && g.Quarter == 1 && fullQuarter) score = roll(3) + 5;
    } else if (W == "RB" && blockingBackSlot && IsOneOf(off, {"RB", "RB-WR", "QB-RB", "HB"})) {
      score = runner;
      if (seasonYear > 1979) score += ratings.RunBlock * player.Durability * 15;
      score += 5;
      usageCheck(st.RushingOveruse[side_][static_cast<size_t>(p)]);
      if (overused == 0) score += 1000;
      if (overused == 0 && !decided) score += depth.BlockingBackDepth * 1000;
    } else if (W == "RB" && !blockingBackSlot && IsOneOf(off, {"RB", "RB-WR", "QB-RB"})) {
      score = runner + 5;
      usageCheck(st.RushingOveruse[side_][static_cast<size_t>(p)]);
      if (overused == 0 && real.RushAttempts > 0) {
        score += 1000;
        if (!decided) score += depth.RunningBackDepth * 1000;
      }
      // The receiving back's slot of the one-back and three-wide sets.
      bool receivingSlot = (f == 4 && s == 1) || (f == 5 && s == 2) || (f == 6 && s == 1);
      if (receivingSlot && real.RushAttempts > 4 && real.Receptions > 9) {
        double q = static_cast<double>(real.Receptions) / real.RushAttempts;
        if (q < 0.2) score = RoundHalfEven(score * 0.5);
        if (q > 0.5) score *= 2;
      }
    } else if (W == "WR" && IsOneOf(off, {"RB-WR", "TE-WR", "WR"})) {
      score = receiver + 5;
      usageCheck(st.ReceivingOveruse[side_][static_cast<size_t>(p)]);
      if (overused == 0) score += 1000;
      if (overused == 0 && !decided) score += depth.WideReceiverDepth * 1000;
    } else if (W == "TE" && IsOneOf(off, {"TE", "TE-WR", "HB"})) {
      score = receiver + ratings.RunBlock * 15 + 10;
      usageCheck(st.ReceivingOveruse[side_][static_cast<size_t>(p)]);
      if (overused == 0) score += 1000;
      if (overused == 0 && !decided) score += depth.TightEndDepth * 1000;
    } else if (IsOneOf(W, {"G", "C", "T"})) {
      score = (ratings.RunBlock + ratings.PassBlock) * 100 + real.Games;
    }

    // F. "Pro Blowout" keeps the first-choice players out.
    if (f == 12) {
      if (W == "TE" && depth.TightEndDepth == 10) score = 1000 - score;
      if (IsOneOf(W, {"C", "G", "T"}) && c_.slots.lineups.OffensePlatoonSlot[side_][1][p] != 0) score -= 1000;
      if (W == "WR" && depth.WideReceiverDepth > 7) score = 1000 - score;
      if (W == "RB") {
        if (depth.RunningBackDepth > 7 || depth.BlockingBackDepth == 10) score = 1000 - score;
        if (s == 1) {
          if (real.RushAttempts == 0) score = roll(3);
          if (roll(20) < real.RushAttempts) score += 10;
        }
      }
      if (W == "QB") {
        if (depth.QuarterbackDepth == 10) {
          score = 1000 - score;
          if (score < 0) score = roll(10) + 10;
        }
        if (real.PassAttempts <= 10) score = roll(3);
      }
    }

    // G. Position fit.
    if (CheckOffensePosition(c_.tables, f, s, off)) score += 10000;
    return score;
  }

 private:
  const AutofillContext& c_;
  int side_;
};

int DefenseScore(const AutofillContext& c, int side, int f, int s, int p) {
  const PlayerRecord& player = c.slots.SlotPlayers[side][p];
  const StatLine& real = c.slots.SlotStats[kRealStats][side][p];
  const PlayerRatings& r = c.slots.SlotRatings[side][p];
  const std::string_view W = c.tables.DefenseSlotPositions[s][f];
  const std::string_view off = Trim(player.OffensePosition);
  const std::string_view def = Trim(player.DefensePosition);
  auto roll = [&](int n) { return c.dice.RollDice(n); };
  const bool linebackerCode = IsOneOf(def, {"LB", "DE-LB", "ILB", "OLB"});
  const bool linemanCode = IsOneOf(def, {"DL", "DT", "DE"});

  int score = roll(5);
  if (IsOneOf(W, {"DE", "DT", "DL"})) {
    if (IsOneOf(off, {"G", "T", "C", "C-T", "C-G", "OL", "G-T"})) score = roll(10) + 10;
    if (linebackerCode) {
      score = roll(10) + 20;
    } else if (linemanCode) {
      score = roll(10) + 30;
    }
  } else if (IsOneOf(W, {"LB", "OLB", "ILB"})) {
    if (off == "RB") score = roll(10) + 10;
    if (linebackerCode) {
      score = roll(10) + 30;
    } else if (linemanCode) {
      score = roll(10) + 20;
    }
  } else if (IsOneOf(W, {"CB", "S", "DB"})) {
    if (IsOneOf(off, {"WR", "RB"})) score = roll(10) + 10;
    if (linebackerCode) score = roll(10) + 20;
  }
  if (def.empty()) return score;

  if (f <= 3) {
    score = RoundHalfEven(r.TotalDefense * 100 + real.Tackles / 10.0);
  } else if (f <= 9) {
    score = RoundHalfEven((r.RunDefense + r.PassDefense * 3 + r.PassRush * 3) * 100 + real.Tackles / 10.0 +
                          real.Interceptions * 3);
  } else if (f <= 13) {
    score = RoundHalfEven((r.RunDefense * 3 + r.PassDefense + r.PassRush) * 100 + real.Tackles / 10.0);
  } else {
    // The blowout fronts use the formation-1 starters last.
    score = r.TotalDefense;
    if (c.slots.lineups.DefensePlatoonSlot[side][1][p] != 0) score -= 1000;
  }
  score += real.Tackles + real.Interceptions * 3;

  if (CheckDefensePosition(c.tables, f, s, def)) {
    score += 5000;
    // A generic lineman, linebacker or back at the head of his unit gives way to a specialist.
    const int L = c.tables.FormationLinemen[f];
    const int B = c.tables.FormationLinebackers[f];
    const int D = c.tables.FormationDefensiveBacks[f];
    if (def == "DL" && ((L == 3 && s == 1) || (L == 4 && s <= 2))) score -= 500;
    if (def == "LB" && ((L == 3 && s == L + 1) || (L == 4 && s <= L + 2))) score -= 500;
    if (def == "DB" && ((D == 3 && s == L + B + 1) || (D > 3 && s <= L + B + 2))) score -= 500;
  }
  return score;
}

}  // namespace

void AutofillLineups(const AutofillContext& c, int side) {
  if (InGame(c)) {
    const Game& g = c.game;
    SetCoachSituation(g, g.Score[g.OffenseSide] - g.Score[g.DefenseSide], "Y", c.rules, c.slots, c.dice,
                      c.situation);
  } else {
    c.situation.GameDecided = "N";
  }
  c.game.ScoreMargin = c.game.Score[side] - c.game.Score[OtherSide(side)];
  if (!InGame(c)) {
    for (int s = 1; s <= 2; ++s) c.slots.lineups.Sidelined[s].fill(0);
    ClearOveruse(c.slots, true);
  }
  if (c.state.RatingsOnly != "Y") {
    c.game.FieldRedrawNeeded = "Y";
    AutofillOffense(c, side);
    AutofillDefense(c, side);
    AutofillSpecialTeams(c, side);
  }
  ComputeUnitRatings(c.slots, c.tables, side);
}

AutofillContext SessionAutofill(Session& s, AutofillState state) {
  return {s.slots, s.tables, s.league.LeagueRules, s.game, state, s.coachSituation, *s.dice};
}

void AutofillOffense(const AutofillContext& c, int side) {
  StartersOnlyRule(c, 7, 8, c.game.DefenseSide, c.game.OffenseSide);
  Lineups& l = c.slots.lineups;
  FillFormations(c, side, l.OffenseLineup[side], l.OffensePlatoonSlot[side], true, OffenseScorer(c, side));
}

void AutofillDefense(const AutofillContext& c, int side) {
  StartersOnlyRule(c, 14, 16, c.game.OffenseSide, c.game.DefenseSide);
  Lineups& l = c.slots.lineups;
  FillFormations(c, side, l.DefenseLineup[side], l.DefensePlatoonSlot[side], false,
                 [&](int f, int s, int p) { return DefenseScore(c, side, f, s, p); });
}

namespace {

enum class Role {
  kLongSnapper,
  kHolder,
  kFieldGoalKicker,
  kKickoffKicker,
  kPunter,
  kPuntReturner,
  kKickReturner
};

int SpecialScore(const AutofillContext& c, int side, Role role, int p) {
  const PlayerRecord& player = c.slots.SlotPlayers[side][p];
  const StatLine& real = c.slots.SlotStats[kRealStats][side][p];
  const StatLine& league = c.slots.SlotStats[kSeasonStats][side][p];
  const std::string_view off = Trim(player.OffensePosition);
  const std::string_view special = Trim(player.SpecialPosition);
  const bool usageRule = InGame(c) && c.game.GameType != "E" && c.rules.SeasonUsagePenalties == 1;
  auto roll = [&](int n) { return c.dice.RollDice(n); };
  const bool runnerOrReceiver = IsOneOf(off, {"RB", "WR", "RB-WR"});

  switch (role) {
    case Role::kLongSnapper: {
      int score =
          IsOneOf(off, {"C", "C-G", "C-T", "OL"}) ? c.slots.SlotRatings[side][p].RunBlock + 10 : roll(5);
      if (player.LongSnapperSkill == 1) score += 100;
      return score;
    }
    case Role::kHolder: {
      int score = roll(5);
      if (IsOneOf(off, {"QB", "QB-RB"})) {
        int u = real.PassAttempts <= 100 ? 10 : real.PassAttempts <= 200 ? 3 : 5;
        score += roll(5) + u;
      }
      if (IsOneOf(special, {"P", "K-P"})) score += roll(10) + 10;
      if (player.HolderSkill == 1) score += 100;
      return score;
    }
    case Role::kFieldGoalKicker: {
      if (IsOneOf(special, {"K", "K-P"})) return real.FieldGoalAttempts + 100;
      if (special == "ALL") return real.FieldGoalAttempts + 30;
      if (special == "P") return roll(5) + 50;
      roll(5);  // drawn, then replaced by the offensive position's score
      if (off == "QB") return roll(3) + 10;
      if (off.empty() || off == "RB") return roll(3) + 5;
      return roll(3);
    }
    case Role::kKickoffKicker:
      if (IsOneOf(special, {"K", "K-P"})) return player.KickoffRating + 100;
      if (special == "ALL") return player.KickoffRating + 30;
      if (special == "P") return player.KickoffRating + 50;
      return roll(5);
    case Role::kPunter: {
      if (IsOneOf(special, {"P", "K-P"})) return real.Punts * 10 + 100;
      if (special == "K") return real.Punts * 5 + roll(10) + 20;
      if (special == "ALL") return real.Punts + roll(10) + 10;
      int score = roll(5);
      if (off == "QB") score = roll(3) + 10;
      return score;
    }
    case Role::kPuntReturner:
      if (special == "KR") return roll(3) + 5;
      if (IsOneOf(special, {"ALL", "PR", "KR-PR", "RET"})) {
        return usageRule ? real.PuntReturns - league.PuntReturns + 100 : real.PuntReturns + 5;
      }
      return runnerOrReceiver ? roll(3) + 1 : 1;
    case Role::kKickReturner:
      if (IsOneOf(special, {"ALL", "KR", "KR-PR", "RET"})) {
        return usageRule ? real.KickReturns - league.KickReturns + 150 : real.KickReturns + 5;
      }
      if (special == "PR") return roll(5) + 2;
      return runnerOrReceiver ? roll(3) + 1 : 1;
  }
  return 0;
}

}  // namespace

void AutofillSpecialTeams(const AutofillContext& c, int side) {
  Lineups& l = c.slots.lineups;
  auto& players = c.slots.SlotPlayers[side];
  const bool inGame = InGame(c);

  auto choose = [&](Role role) {
    int choice = 0;
    int best = 0;
    for (int p = 1; p <= kRosterPlayers; ++p) {
      const PlayerRecord& player = players[p];
      if (player.Team != c.game.GameTeams[side] || player.Inactive == 99) continue;
      if (l.Sidelined[side][p] != 0 || (inGame && player.Injury != 0)) continue;
      if (role == Role::kKickReturner &&
          std::find(l.KickReturners[side].begin() + 1, l.KickReturners[side].end(), p) !=
              l.KickReturners[side].end()) {
        continue;
      }
      int score = SpecialScore(c, side, role, p);
      // The punt returner goes to the last of equal candidates, every other role to the first.
      if (score > best || (role == Role::kPuntReturner && score == best)) {
        best = score;
        choice = p;
      }
    }
    return choice;
  };

  if (l.LongSnapper[side] == 0) {
    l.LongSnapper[side] = choose(Role::kLongSnapper);
    if (l.LongSnapper[side] != 0) players[l.LongSnapper[side]].LongSnapperFlag = 1;
  }
  if (l.Holder[side] == 0) {
    l.Holder[side] = choose(Role::kHolder);
    if (l.Holder[side] != 0) players[l.Holder[side]].HolderFlag = 1;
  }
  // In a game the other roles are the game's own: they do not reach the players' role marks.
  if (l.FieldGoalKicker[side] == 0) {
    l.FieldGoalKicker[side] = choose(Role::kFieldGoalKicker);
    if (l.FieldGoalKicker[side] != 0 && !inGame) players[l.FieldGoalKicker[side]].PlaceKickerFlag = 1;
  }
  if (l.KickoffKicker[side] == 0) {
    l.KickoffKicker[side] = choose(Role::kKickoffKicker);
    if (l.KickoffKicker[side] != 0 && !inGame) players[l.KickoffKicker[side]].KickoffKickerFlag = 1;
  }
  if (l.Punter[side] == 0) {
    l.Punter[side] = choose(Role::kPunter);
    if (l.Punter[side] != 0 && !inGame) players[l.Punter[side]].PunterFlag = 1;
  }
  if (l.PuntReturner[side] == 0) {
    l.PuntReturner[side] = choose(Role::kPuntReturner);
    if (l.PuntReturner[side] != 0 && !inGame) players[l.PuntReturner[side]].PuntReturnerFlag = 1;
  }
  for (int r = 1; r <= kKickReturners; ++r) {
    if (l.KickReturners[side][r] != 0) continue;
    int p = choose(Role::kKickReturner);
    l.KickReturners[side][r] = p;
    if (p != 0 && !inGame) players[p].KickReturnerNumber = static_cast<uint8_t>(r);
  }
}

}  // namespace huddle
