/*
 * Turns a player's real season line and base ratings into the ratings used in play. ConvertRatings
 * does the whole job: blocking, pass rush, run and pass defence, receiving, then award rows, and
 * last the total, which is built from the finished parts. RateReceiver redoes the receiving rating
 * alone, with somewhat different rules for college players. Both take the era's figures from the
 * RatingsConverter and may change its RosterPassAttempts, so the order of calls can affect later
 * players.
 */
#include "league/ratings_converter.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "common/rounding.h"

namespace huddle {

namespace {

constexpr int16_t kConvertedMarker = 32033;
constexpr int kFreeAgentTeam = 199;

// The built-in rows of real player-seasons. The program ships them empty: a league's own data
// carries its players' ratings.
struct FamousReceiverRow {
  std::string_view Name;  // first name, a blank, last name
};
struct DefenseAwardRow {
  std::string_view Key;  // season year, a blank, first name, a blank, last name
  uint8_t RunDefense, PassDefense, PassRush;
  uint8_t Sacks;  // 0: the line's sacks stay
};
struct LineAwardRow {
  std::string_view Key;
  uint8_t RunBlock, PassBlock;
  std::string_view City;  // empty: any team
};
constexpr std::span<const FamousReceiverRow> kFamousReceivers{};
constexpr std::span<const DefenseAwardRow> kDefenseAwards{};
constexpr std::span<const LineAwardRow> kLineAwards{};

// A rating step whose result does not fit its byte leaves the byte as it was.
void Set(uint8_t& field, double value) {
  // The range test must come before the cast, because converting a double that does not fit the
  // byte is undefined; NaN fails the test too.
  if (value >= 0 && value <= 255) field = static_cast<uint8_t>(value);
}

bool IsCollege(const TeamSlots& slots, int slot) {
  return slots.SlotTeams[slot].TeamKind == "C";
}

int LeagueOf(const PlayerRecord& record) {
  return (record.League == 1 || record.League == 2) ? record.League : 1;
}

// A missing games figure counts as 16, which also keeps the later divisions by it away from zero.
double GamesPerTeam(const EraValues& e) {
  return e.GamesPerTeam <= 0 ? 16.0 : e.GamesPerTeam;
}

// Receiving from the ratio x of catches per game to the era's benchmark.
int ReceivingFromRatio(double x, double famousFactor) {
  // The two lines meet at x = 1, where both give 5. Above it the slope drops from 5 to 3.75 and
  // the factor comes in: x = 2 gives 5 * 7 / 4 + 0.5 = 9.25, so 9, or 10 with a factor of 1.1.
  if (x <= 1) return VbInt(5 * x + 0.5);
  return VbInt(5 * (1 + 3 * x) * famousFactor / 4 + 0.5);
}

std::string AwardKey(const TeamSlots& slots, int slot, size_t p, int season) {
  return std::to_string(season) + " " + std::string(Trim(slots.SlotFirstNames[slot][p])) + " " +
         std::string(Trim(slots.SlotLastNames[slot][p]));
}

}  // namespace

void CheckFamousReceiver(const TeamSlots& slots, int slot, int player, RatingsConverter& conv) {
  auto p = static_cast<size_t>(player);
  // The flag starts afresh here but the factor does not: a caller sets it to 1 first, or the
  // factor of an earlier player would carry over.
  conv.FamousReceiverFlag = 0;
  const std::string name = slots.SlotFirstNames[slot][p] + " " + slots.SlotLastNames[slot][p];
  for (const auto& row : kFamousReceivers) {
    if (row.Name == name) conv.FamousReceiverFlag = 1;
  }
  if (slots.SlotPlayers[slot][p].Age > 32) conv.FamousReceiverFlag = 0;
  if (conv.FamousReceiverFlag == 1) conv.FamousReceiverFactor = 1.1;
  conv.FamousReceiverFactor = std::min(conv.FamousReceiverFactor, 1.25);
}

void ApplyAwardBonuses(TeamSlots& slots, int slot, int player) {
  auto p = static_cast<size_t>(player);
  auto& record = slots.SlotPlayers[slot][p];
  auto& ratings = slots.SlotRatings[slot][p];
  auto& line = slots.SlotStats[kRealStats][slot][p];
  // BaseYear counts from 1850, so 140 stands for the 1990 season and the key begins with "1990 ".
  const std::string key = AwardKey(slots, slot, p, line.BaseYear + 1850);

  for (const auto& row : kDefenseAwards) {
    if (row.Key != key) continue;
    ratings.RunDefense = row.RunDefense;
    ratings.PassDefense = row.PassDefense;
    ratings.PassRush = row.PassRush;
    if (row.Sacks != 0) line.Sacks = row.Sacks;
  }

  // These limits change the base values in the player's record, not his ratings. ConvertRatings
  // has read the base values before it calls this method, so they do not affect the conversion
  // under way.
  const std::string_view defense = Trim(record.DefensePosition);
  if (IsOneOf(defense, {"DE", "DT", "DL"})) {
    record.BasePassDefense = 0;
  } else if (IsOneOf(defense, {"LB", "DE-LB", "ILB", "OLB"})) {
    record.BasePassDefense = std::min<uint8_t>(record.BasePassDefense, 3);
  } else if (defense == "CB") {
    record.BaseRunDefense = 0;
  }

  for (const auto& row : kLineAwards) {
    if (row.Key != key) continue;
    if (!row.City.empty() && RTrim(slots.SlotTeams[slot].City) != row.City) continue;
    ratings.RunBlock = row.RunBlock;
    ratings.PassBlock = row.PassBlock;
  }
}

void RateReceiver(TeamSlots& slots, int slot, int player, RatingsConverter& conv) {
  auto p = static_cast<size_t>(player);
  const auto& record = slots.SlotPlayers[slot][p];
  const auto& line = slots.SlotStats[kRealStats][slot][p];
  auto& ratings = slots.SlotRatings[slot][p];
  const bool college = IsCollege(slots, slot);
  const int season = line.BaseYear + 1850;
  // The lookup keeps a season outside the table inside it.
  const EraValues era = conv.Era(LeagueOf(record), season);

  // A team count below a quarter of the era's figure is replaced by that figure, which brings f
  // close to 1 instead of inflating the catches of a team with few recorded attempts.
  if (conv.RosterPassAttempts < 0.25 * era.PassAttempts) {
    conv.RosterPassAttempts = static_cast<int32_t>(era.PassAttempts);
  }
  conv.RosterPassAttempts += 1;
  // Two thirds of the gap between era and team passing is made up. With 500 attempts for the era
  // and 400 for the team, f = (2 * 1.25 + 1) / 3 = 1.17, so a catch on a team that threw less
  // counts for more.
  double f = (2 * era.PassAttempts / conv.RosterPassAttempts + 1) / 3;
  if (conv.RosterPassAttempts > 1000 || record.Team >= kFreeAgentTeam || college) f = 1;

  const double g = line.Games;
  const double rec = line.Receptions;
  conv.FamousReceiverFactor = 1;
  if (rec > 0 && g > 0) {
    const double games = GamesPerTeam(era);
    double benchmark = era.CatchBenchmark / games;
    if (benchmark == 0) benchmark = 2;
    // x is 1 when the player catches as many passes per game as the era's benchmark; the fallback
    // of 2 above keeps this division defined.
    double x = rec / g / benchmark * f;
    // Earlier college seasons are raised in steps, from 1.4 before 1950 to 1.1 in the 1970s.
    // ConvertRatings instead lowers the benchmark to 75% for every college season.
    if (college) {
      if (season < 1950) {
        x *= 1.4;
      } else if (season < 1960) {
        x *= 1.3;
      } else if (season < 1970) {
        x *= 1.2;
      } else if (season < 1980) {
        x *= 1.1;
      }
    }
    const std::string_view offense = Trim(record.OffensePosition);
    if (offense == "WR" || offense == "TE-WR") CheckFamousReceiver(slots, slot, player, conv);
    int receiving = ReceivingFromRatio(x, conv.FamousReceiverFactor);
    // Short seasons limit the rating. In a 16-game season 4 games give 4 / 17 = 0.24 and a limit
    // of 7, 8 games give 0.47 and a limit of 8, and 9 games give 0.53 and no limit.
    double s = g / (games + 1);
    if (college) s *= 1.33;
    if (s < 0.25) {
      receiving = std::min(receiving, 7);
    } else if (s < 0.5) {
      receiving = std::min(receiving, 8);
    }
    // Anyone with a catch gets at least 1, which keeps him apart from a player without catches,
    // who gets 0.
    if (receiving == 0) receiving = 1;
    Set(ratings.Receiving, receiving);
  } else {
    ratings.Receiving = 0;
  }
  ratings.Receiving = std::min<uint8_t>(ratings.Receiving, 13);
}

void ConvertRatings(TeamSlots& slots, int slot, int player, RatingsConverter& conv) {
  // This must come before the references below are taken, as they are all bound to the player
  // number.
  if (conv.ConvertingAgents) player = 1;
  auto p = static_cast<size_t>(player);
  auto& record = slots.SlotPlayers[slot][p];
  auto& line = slots.SlotStats[kRealStats][slot][p];
  auto& rt = slots.SlotRatings[slot][p];
  if (rt.ConvertedMarker == kConvertedMarker) return;

  const int season = line.BaseYear + 1850;
  // Leaving here keeps the ratings as they were loaded, for 2006 and later seasons too; nothing
  // has been written yet.
  if (conv.RawTeamLoad || season >= 2006 || record.Team != conv.CurrentTeam) return;

  // The blocking and penalty counters start again with the new ratings, in the league season's
  // lines and in this game's.
  for (auto* a : {&slots.SlotPassAnalysis[slot][p], &slots.SlotGamePassAnalysis[slot][p]}) {
    a->BadRuns = 0;
    a->BigHoles = 0;
    a->SacksAllowed = 0;
    a->PlayerPenalties = 0;
    a->PlayerPenaltyYards = 0;
    a->KicksBlocked = 0;
  }

  const std::string offense(Trim(record.OffensePosition));
  const std::string defense(Trim(record.DefensePosition));
  rt.RunDefense = 0;
  rt.PassRush = 0;
  rt.PassDefense = 0;
  // The base values are the starting point, so a position without a branch below keeps them unless
  // an award row replaces them or the offensive position is empty.
  rt.RunBlock = record.BaseRunBlock;
  rt.PassBlock = record.BasePassBlock;

  const double g = line.Games;
  const double rec = line.Receptions;
  const double att = line.RushAttempts;

  // Blocking.
  const int b = record.BaseRunBlock;
  if (IsOneOf(offense, {"WR", "QB", "RB-WR"})) {
    rt.RunBlock = 0;
    rt.PassBlock = 0;
  } else if (offense == "TE") {
    // Catching often costs run blocking. With b = 2 and 64 catches in 15 games, 64 / 16 = 4 passes
    // the first limit only, giving 2 + 2 - 1 = 3. The 1 added to the games avoids a division by
    // zero.
    int run = b + 2;
    if (rec / (g + 1) > 3.5) run -= 1;
    if (rec / (g + 1) > 5) run -= 1;
    Set(rt.RunBlock, std::max(run, 2));
    Set(rt.PassBlock, std::max(b, 2));
  } else if (offense == "RB" || offense == "HB") {
    // k rewards backs who catch much for their carries. With b = 2, 60 catches and 80 carries in
    // 15 games, both bonuses apply, k = 4 is cut to 3 and the result is 5.
    int k = b;
    if (rec > 10 && 1.5 * rec > att) k += 1;
    if (rec + att > 50 && rec > 0.5 * att) k += 1;
    if (att / (g + 1) > 15) k -= 1;
    k = std::clamp(k, 0, 3);
    if (k > 1 && rec + att < 20) k = 1;
    int run = b + k;
    // Frequent runners are held to 2, but the comparison with b must follow, so that a base of 4
    // is not lowered to 2.
    if (att / (g + 1) > 10 && run > 2) run = 2;
    if (run == 0) run = 1;
    if (run < b) run = b;
    Set(rt.RunBlock, run);
    int pass = 1;
    if (b >= 3) pass = 2;
    if (b >= 4 && rec < 30) pass = 3;
    rt.PassBlock = static_cast<uint8_t>(pass);
  }

  // Pass rush.
  const int d = record.BaseRunDefense;
  const int r = record.BasePassRush;
  const int pd = record.BasePassDefense;
  // T is the player's overall defensive strength. It limits the pass rush and is then shared out
  // between run and pass defence.
  int T = d + r + pd;
  // The 0.01 pushes exact halves down: r = 1 gives 1.49 and so 1, r = 5 gives 7.49 and so 7. The
  // branches for seasons through 1982 replace this value; later seasons build on it.
  Set(rt.PassRush, RoundHalfEven(1.5 * r - 0.01));
  if (season <= 1982) {
    if (defense == "DL" || defense == "DT") {
      int v = VbInt(1.3 * r + 0.5);
      if (T >= 9) v += 1;
      if (T <= 5 && v >= 2) v = 2;
      if (T <= 7 && v >= 3) v = 3;
      Set(rt.PassRush, v);
    } else if (defense == "DE") {
      // The T bonuses add up: r = 3 gives 6, and T = 10 earns all three for 9.
      int v = VbInt(2.0 * r + 0.5);
      if (T >= 8) v += 1;
      if (T >= 9) v += 1;
      if (T >= 10) v += 1;
      if (T <= 5 && v >= 3) v = 3;
      Set(rt.PassRush, v);
    } else if (IsOneOf(defense, {"S", "DB", "CB"})) {
      Set(rt.PassRush, r);
    } else if (defense == "OLB") {
      int v = RoundHalfEven(1.25 * r);
      if (T >= 6 && v < 1) v = 1;
      if (T >= 8 && v < 2) v = 2;
      if (T >= 9 && v < 3) v = 3;
      Set(rt.PassRush, v);
    } else {
      int v = RoundHalfEven(1.1 * r);
      if (T >= 8 && v == 0) v = 1;
      Set(rt.PassRush, v);
    }
  } else {
    // Dividing by at least 35% of the season's games keeps a short stint from looking dominant.
    // Three sacks in 2 of 16 games give 3 / 5.6 = 0.54 and level 4, not 3 / 2.1 = 1.43 and level
    // 9.
    const double q = line.Sacks / std::max(g + 0.1, 0.35 * slots.RealSeasonGames[slot]);
    int level = 0;
    if (q >= 1.15) {
      level = 9;
    } else if (q >= 0.99) {
      level = 8;
    } else if (q >= 0.86) {
      level = 7;
    } else if (q >= 0.74) {
      level = 6;
    } else if (q >= 0.62) {
      level = 5;
    } else if (q >= 0.49) {
      level = 4;
    } else if (q >= 0.34) {
      level = 3;
    } else if (q >= 0.17) {
      level = 2;
    } else if (q > 0) {
      level = 1;
    }
    // Sacks can only raise the rating from the base value; the limit of 2 for a low plain sack
    // rate comes afterwards and can lower it.
    if (rt.PassRush < level) rt.PassRush = static_cast<uint8_t>(level);
    const int cap = line.Sacks / (g + 0.1) < 0.3 ? 2 : 10;
    rt.PassRush = static_cast<uint8_t>(std::min<int>(rt.PassRush, cap));
  }
  rt.PassRush = static_cast<uint8_t>(std::min<int>(rt.PassRush, 10));
  if (rt.PassRush > T + 2) Set(rt.PassRush, T + 2);

  // Run and pass defence.
  Set(rt.RunDefense, RoundHalfEven(1.1 * d + 0.45));
  // This minimum comes after the pass-rush limit of T + 2, which therefore uses the unraised sum.
  if (T < 3 && !defense.empty()) T = 3;
  if (IsOneOf(defense, {"DE", "DT", "DL"})) {
    if (rt.PassRush == 0) rt.PassRush = 1;
    if (T >= 8 && rt.PassRush < 2) rt.PassRush = 2;
    // Solves the total-defence formula at the end for the run part. With T = 8 and a pass rush of
    // 4, (8 - 1.8) / 0.85 + 0.5 = 7.79 gives 7, and the total then comes back as 8.
    int run = VbInt((T - 0.45 * rt.PassRush) / 0.85 + 0.5);
    run = std::max(std::min(run, T), 2);
    Set(rt.RunDefense, run);
  } else if (IsOneOf(defense, {"LB", "ILB", "DE-LB", "OLB"})) {
    // A linebacker's run defence is at least 2 and about half of T; pass defence gets the
    // remainder. Anything above 3 there moves to the run: T = 10 with run 5 leaves pass 6, which
    // becomes run 8 and pass 3.
    int run = std::max<int>(rt.RunDefense, 2);
    if (run < 0.5 * T) run = VbInt(0.5 * T + 0.5);
    int pass = VbInt(T - 0.85 * run + 0.5);
    if (pass >= 4) {
      run = run + pass - 3;
      pass = 3;
    }
    if (pass == 0) {
      pass = 1;
      run -= 1;
    }
    if (T >= 5 && pass < 2) {
      pass = 2;
      run -= 1;
    }
    if (T == 5 && run == 4 && pass == 1) {
      pass = 2;
      run = 3;
    }
    if (T >= 7 && pass < 3) {
      pass = 3;
      run -= 1;
    }
    const double c = std::max(static_cast<double>(pass), 0.45 * rt.PassRush);
    // Tries the total formula on the new values and takes one point off the run when it would
    // exceed T.
    if (VbInt(0.85 * run + c + 0.5) > T) run -= 1;
    Set(rt.RunDefense, run);
    Set(rt.PassDefense, pass);
  } else if (IsOneOf(defense, {"DB", "S", "LB-S"})) {
    const int floor = T >= 9 ? 3 : (T >= 7 ? 2 : 1);
    const int ceiling = T <= 4 ? 1 : 5;
    int run = std::max<int>(rt.RunDefense, floor);
    run = std::min(run, ceiling);
    int pass = VbInt(T - 0.85 * run + 0.5);
    // Pass defence must end above run defence for these positions. T = 5 with run 3 leaves pass 2,
    // which becomes run 2 and pass 3.
    if (run >= pass) {
      run = pass;
      pass = run + 1;
    }
    Set(rt.RunDefense, run);
    Set(rt.PassDefense, pass);
  } else if (defense == "CB") {
    rt.RunDefense = 0;
    Set(rt.PassDefense, T);
  }
  if (defense.empty()) {
    rt.RunDefense = 0;
    rt.PassDefense = 0;
    rt.PassRush = 0;
  }

  // Receiving.
  {
    // Seasons before 1919 are measured against the 2007 era.
    const int eraYear = season < 1919 ? 2007 : season;
    const EraValues era = conv.Era(LeagueOf(record), eraYear);
    if (conv.RosterPassAttempts < 0.25 * era.PassAttempts) {
      conv.RosterPassAttempts = static_cast<int32_t>(era.PassAttempts);
    }
    // Same adjustment as in RateReceiver, but without adding to the attempts, so zero needs its
    // own case; only free agents are exempt from it.
    double f = conv.RosterPassAttempts == 0 ? 0.0 : era.PassAttempts / conv.RosterPassAttempts;
    f = (2 * f + 1) / 3;
    if (record.Team >= kFreeAgentTeam) f = 1;
    rt.Receiving = 0;
    conv.FamousReceiverFactor = 1;
    if (rec > 0 && g > 0) {
      const double games = GamesPerTeam(era);
      double benchmark = era.CatchBenchmark / games;
      if (IsCollege(slots, slot)) benchmark *= 0.75;
      if (benchmark == 0) benchmark = 2;
      const double x = rec / g / benchmark * f;
      if (offense == "WR" || offense == "TE-WR") CheckFamousReceiver(slots, slot, player, conv);
      int receiving = ReceivingFromRatio(x, conv.FamousReceiverFactor);
      const double s = g / (games + 1);
      if (s < 0.25) {
        receiving = std::min(receiving, 7);
      } else if (s < 0.5) {
        receiving = std::min(receiving, 8);
      }
      if (receiving == 0) receiving = 1;
      Set(rt.Receiving, receiving);
    }
  }

  // Award rows overwrite finished ratings, so they come after the position formulas and before the
  // total. The clearing below is repeated because a row can give ratings to a player without that
  // kind of position.
  ApplyAwardBonuses(slots, slot, player);

  if (defense.empty()) {
    rt.TotalDefense = 0;
    rt.RunDefense = 0;
    rt.PassRush = 0;
    rt.PassDefense = 0;
  }
  if (offense.empty()) {
    rt.RunBlock = 0;
    rt.PassBlock = 0;
  }

  // Only the stronger of pass defence and weighted pass rush counts. Run 7, pass 0 and rush 4 give
  // 5.95 + 1.8 + 0.5 = 8.25, so 8; the total is never below the run or pass rating.
  const double c = std::max(static_cast<double>(rt.PassDefense), 0.45 * rt.PassRush);
  const int v = VbInt(0.85 * rt.RunDefense + c + 0.5);
  Set(rt.TotalDefense, std::max({v, static_cast<int>(rt.RunDefense), static_cast<int>(rt.PassDefense)}));

  if (Trim(record.DefensePosition).empty()) {
    rt.RunDefense = 0;
    rt.PassDefense = 0;
    rt.PassRush = 0;
    rt.TotalDefense = 0;
    record.BaseRunDefense = 0;
  }
}

}  // namespace huddle
