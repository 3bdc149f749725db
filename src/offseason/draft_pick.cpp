/*
 * Chooses a free agent for a drafting team and moves a chosen agent from the pool file onto a
 * roster. For the choice, the team's players lower a need per position, head-count rules override
 * it, and each agent's three values are multiplied by the result and compared with a slightly
 * random running best. The move loads the team, takes a free roster slot, saves the roster and
 * then marks the agent as taken. Both work in team slot 2. The choice sets SuggestedAgent but the
 * move reads SelectedPlayer, so the caller carries one to the other. One dice serves the whole
 * choice, so reordering calls changes later results.
 */
#include "offseason/draft_pick.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/rounding.h"
#include "league/agents.h"
#include "league/player_value.h"
#include "league/team_load.h"
#include "model/roster_file.h"

namespace huddle {

namespace {

// Dual-position codes: the first result, and the alternative taken when RollDice(2) is 1.
struct DualCode {
  std::string_view Code;
  std::string_view Result;
  std::string_view Alternative;
};
// A code missing from this table passes through ResolvePosition unchanged; if it is no single
// position either, LowerNeed ignores it and Weigh leaves the value as it is. "OL" is handled apart
// because it takes two draws.
constexpr std::array<DualCode, 11> kDualCodes = {{
    {"QB-WR", "QB", "WR"},
    {"QB-RB", "QB", "RB"},
    {"RB-WR", "WR", "RB"},
    {"TE-WR", "TE", "WR"},
    {"C-G", "C", "G"},
    {"C-T", "C", "T"},
    {"G-T", "G", "T"},
    {"DL", "DE", "DT"},
    {"DE-LB", "DE", "OLB"},
    {"LB", "OLB", "ILB"},
    {"DB", "CB", "S"},
}};

// A per-game figure divides by the real-life games, at least 8 so a short season is not inflated.
double GamesOf(const StatLine& line) {
  // 400 yards in 3 games count as 50 a game, not 133.
  return std::max<double>(line.Games, 8);
}

// The special-teams role a returner or a kicker-punter fills for the team: a "RET" with more than
// 15 punt returns returns punts, a "K-P" with more than 10 punts punts.
std::string_view SpecialRole(std::string_view code, const StatLine& real) {
  if (code == "RET") return real.PuntReturns > 15 ? "PR" : "KR";
  if (code == "K-P") return real.Punts > 10 ? "P" : "K";
  return code;
}

// Discounts a rating earned on few attempts. A rating of 90 on 150 attempts counts as 58.5 and
// lowers the need by 0.585; on 320 attempts it becomes 108, which LowerNeed caps at 100.
double PasserFactor(int attempts) {
  if (attempts >= 301) return 1.2;
  if (attempts >= 201) return 1;
  if (attempts >= 101) return 0.65;
  if (attempts >= 51) return 0.4;
  if (attempts >= 6) return 0.15;
  return 0;
}

// 800 yards in 16 games, 6 touchdowns, 1 fumble and 50 receptions give 60 + 6 - 2 + 5 = 69, which
// lowers a "WR" need by 0.345.
double ReceiverQuality(const StatLine& s) {
  return 1.2 * s.ReceivingYards / GamesOf(s) + s.ReceivingTouchdowns - 2 * s.Fumbles + s.Receptions / 10.0;
}

// Ratings of 5 and 5 with durability 10 give 50.25 + 5 = 55.25, taking 0.5525 from "C" but half of
// that from "G" or "T". There is no cap here, and several good players can push a need below zero.
double BlockerQuality(const PlayerRecord& p, const PlayerRatings& r) {
  return (r.RunBlock * 1.01 + r.PassBlock) / 2 * 10 + p.Durability / 2.0;
}

// The scale multiplies only the rating. Interceptions and sacks barely count: 5 interceptions add
// 0.1, as much as 10 sacks.
double DefenderQuality(const PlayerRecord& p, const StatLine& s, const PlayerRatings& r, double scale) {
  return r.TotalDefense * scale + p.Durability / 2.0 + s.Interceptions / 50.0 + s.Sacks / 100.0;
}

// Lowers the need of one resolved position by the player's quality there. Draws only for the
// returners' random part.
void LowerNeed(PositionNeed& need, std::string_view code, const PlayerRecord& p, const StatLine& s,
               const PlayerRatings& r, Dice& dice) {
  const double g = GamesOf(s);
  if (code == "QB") {
    double q = std::min(ComputePasserRating(s) * PasserFactor(s.PassAttempts), 100.0);
    need["QB"] -= q / 100;
  } else if (code == "RB") {
    // Four yards a carry is the break-even point, and the added 1 avoids a division by zero. Only
    // the top is capped: a back with no statistics and a zero run-block rating scores -60 - 10 =
    // -70, so he raises the need by 0.35.
    double q = s.RushYards / g + (s.RushYards / (s.RushAttempts + 1.0) - 4) * 15 + s.RushTouchdowns -
               2 * s.Fumbles + (s.ReceivingYards / g) / 2 + 10 * r.RunBlock - 10;
    need["RB"] -= std::min(q, 100.0) / 100 * 0.5;
  } else if (code == "WR") {
    need["WR"] -= std::min(ReceiverQuality(s), 100.0) / 100 * 0.5;
  } else if (code == "TE") {
    need["TE"] -= std::min(ReceiverQuality(s) + 10 * r.RunBlock, 100.0) / 100;
  } else if (code == "C") {
    need["C"] -= BlockerQuality(p, r) / 100;
  } else if (code == "G" || code == "T") {
    need[code] -= BlockerQuality(p, r) / 100 * 0.5;
  } else if (code == "DE") {
    need["DE"] -= DefenderQuality(p, s, r, 10) / 100 * 0.5;
  } else if (IsOneOf(code, {"DT", "ILB", "OLB", "CB", "S"})) {
    need[code] -= DefenderQuality(p, s, r, 100) / 100 * 0.5;
  } else if (code == "K") {
    // 20 of 24 field goals and 30 of 31 extra points give 52 + 14.06; a long of 52 adds 2, and
    // 68.06 / 60 lowers the need by about 1.13. That leaves less than 0.5 of the starting 1.2 to
    // 1.4, which ApplyOverrides turns into 0. Below 20 attempts the score shrinks in proportion,
    // so 10 attempts halve it.
    double q = s.FieldGoalsMade / (s.FieldGoalAttempts + 1.0) * 65 +
               s.ExtraPointsMade / (s.ExtraPointAttempts + 1.0) * 15;
    if (s.FieldGoalLong > 50) q += s.FieldGoalLong - 50;
    if (s.FieldGoalAttempts < 20) q *= s.FieldGoalAttempts / 20.0;
    need["K"] -= q / 60;
  } else if (code == "P") {
    double q = s.PuntYards / (s.Punts + 1.0) * 1.3;
    if (s.Punts < 20) q *= s.Punts / 20.0;
    need["P"] -= q / 60;
  } else if (code == "KR") {
    double q = 3.0 * s.KickReturnYards / (s.KickReturns + 1.0);
    if (s.KickReturns < 16) q *= s.KickReturns / 20.0;
    q += 10 * s.KickReturnTouchdowns + s.PuntReturnYards / 100.0;
    // The draw is added after the cap, so even two returners at the cap differ slightly. It must
    // stay a single draw, as it shifts the dice for all that follows.
    q = std::min(q, 60.0) + dice.Uniform();
    need["KR"] -= q / 80;
  } else if (code == "PR") {
    double q = 6.0 * s.PuntReturnYards / (s.PuntReturns + 1.0);
    if (s.PuntReturns < 16) q *= s.PuntReturns / 20.0;
    q += 10 * s.PuntReturnTouchdowns + s.PuntReturnYards / 100.0;
    q = std::min(q, 80.0) + dice.Uniform();
    need["PR"] -= q / 80;
  }
}

// The team's players counted by their stored codes; half counts for the codes that name two.
struct TeamCounts {
  double n = 0;
  double nQB = 0, nRB = 0, nWR = 0, nTE = 0, nC = 0, nG = 0, nT = 0;
  double nDE = 0, nDT = 0, nOLB = 0, nILB = 0, nCB = 0, nS = 0, nK = 0, nP = 0;
  double QbAtt = 0, RbAtt = 0, WrRec = 0, KrSum = 0, PrSum = 0;

  void Add(const PlayerRecord& p, const StatLine& s) {
    n += 1;
    // Stored codes are compared directly, without ResolvePosition, so counting uses no draws and
    // gives the same result each time.
    std::string_view off = RTrim(p.OffensePosition);
    if (off == "QB") {
      nQB += 1;
      QbAtt += s.PassAttempts;
    } else if (off == "RB") {
      nRB += 1;
      RbAtt += s.RushAttempts;
    } else if (off == "WR") {
      nWR += 1;
      WrRec += s.Receptions;
    } else if (off == "TE") {
      nTE += 1;
    } else if (off == "C") {
      nC += 1;
    } else if (off == "G") {
      nG += 1;
    } else if (off == "T") {
      nT += 1;
    }
    std::string_view def = RTrim(p.DefensePosition);
    // Two "DE" and three "DL" players count as 3.5 ends and 1.5 tackles, so limits on these counts
    // must allow for halves.
    Split(def, "DE", "DT", "DL", nDE, nDT);
    Split(def, "OLB", "ILB", "LB", nOLB, nILB);
    Split(def, "CB", "S", "DB", nCB, nS);
    Split(RTrim(p.SpecialPosition), "K", "P", "K-P", nK, nP);
    // Returns are summed over all players, whatever their special-teams code.
    KrSum += s.KickReturns;
    PrSum += s.PuntReturns;
  }

 private:
  static void Split(std::string_view code, std::string_view a, std::string_view b, std::string_view both,
                    double& na, double& nb) {
    if (code == a) na += 1;
    if (code == b) nb += 1;
    if (code == both) {
      na += 0.5;
      nb += 0.5;
    }
  }
};

// The override rules, in order; a later rule overwrites an earlier one. A RollDice is drawn only
// when its test or its assignment is reached.
void ApplyOverrides(PositionNeed& need, const TeamCounts& c, Dice& dice) {
  auto R = [&dice](int n) { return dice.RollDice(n); };
  // These are references into need, so an assignment below changes the need itself. Weighed needs
  // start near 2, so an override of 99 or more makes a position dominate the choice, while 0 sends
  // its values to the minimum set by Floor.
  double& QB = need["QB"];
  double& RB = need["RB"];
  double& WR = need["WR"];
  double& KR = need["KR"];
  double& PR = need["PR"];
  const double n = c.n;

  // Each R call is a new roll, so the limit here lies between 41 and 45 and is not shared with
  // later tests.
  if (n < 40 + R(5)) {
    if (c.nQB > 1) QB = 0;
    if (c.QbAtt > 400) QB = 0;
  }
  if (n >= 10 + R(9)) {
    if (c.nQB == 0 || c.QbAtt < 200) QB = 199;
    if (c.RbAtt < 300) RB = 119 + R(20);
    if (c.nRB < 2 && c.RbAtt < 200) RB = 119 + R(20);
    if (c.WrRec < 200) WR = 119 + R(20);
    if (c.nRB < 2) RB = 129 + R(20);
    if (c.nWR < 2) WR = 129 + R(20);
  }
  if (n > 10 + R(5) && c.nQB < 1) QB = 199;
  if (n > 19 + R(5)) {
    if (c.KrSum < 40) KR = 99 + R(20);
    if (c.PrSum < 30) PR = 99 + R(20);
    if (c.QbAtt < 300) QB = 119 + R(20);
    // Overwrites the line before it when both hold, after that line has already used a roll.
    if (c.QbAtt < 300 && c.nQB < 2) QB = 129 + R(20);
    if (c.RbAtt < 400 || c.nRB < 5) RB = 199 + R(10);
    if (c.WrRec < 250 || c.nWR < 5) WR = 199 + R(10);
  }
  if (n > 32 + R(7)) {
    const std::pair<std::string_view, bool> thin[] = {
        {"C", c.nC < 2},     {"G", c.nG < 3},     {"T", c.nT < 3},   {"DE", c.nDE < 3}, {"DT", c.nDT < 3},
        {"OLB", c.nOLB < 3}, {"ILB", c.nILB < 3}, {"CB", c.nCB < 3}, {"S", c.nS < 3},
    };
    for (const auto& [code, holds] : thin) {
      if (holds) need[code] = 99 + R(20);
    }
    // Nested on purpose of the draw order: this roll happens only when the roster has passed the
    // outer test.
    if (n > 37 + R(7)) {
      if (c.nCB < 4) need["CB"] = 99 + R(20);
      if (c.nS < 4) need["S"] = 99 + R(20);
    }
  }
  if (n < 13 + R(7)) {
    if (c.QbAtt > 200) QB = 0;
    if (c.nRB > 1 && c.RbAtt > 400) RB = 0;
    if (c.nWR > 1 && c.WrRec > 200) WR = 0;
    if (c.KrSum > 30) KR = 0;
    if (c.PrSum > 30) PR = 0;
  }
  // Switches off positions that are already filled, cancelling any raise made above. The rules
  // after this block can raise them again: with 36 players, 7 backs and 450 rushing attempts, "RB"
  // becomes 0 here and then 140 to 149.
  if (c.QbAtt > 350 || c.nQB > 2) QB = 0;
  if (c.nRB > 6) RB = 0;
  if (c.nWR > 6) WR = 0;
  if (c.nTE > 2) need["TE"] = 0;
  if (c.nC > 1) need["C"] = 0;
  if (c.nG > 2) need["G"] = 0;
  if (c.nT > 2) need["T"] = 0;
  if (c.nDE > 2) need["DE"] = 0;
  if (c.nDT > 2) need["DT"] = 0;
  if (c.nOLB > 2) need["OLB"] = 0;
  if (c.nILB > 2) need["ILB"] = 0;
  if (c.nCB > 3) need["CB"] = 0;
  if (c.nS > 3) need["S"] = 0;
  if (c.KrSum > 50) KR = 0;
  if (c.PrSum > 30) PR = 0;
  if (n > 30 + R(5)) {
    if (c.RbAtt < 500 || c.nRB < 6) RB = 139 + R(10);
    if (c.QbAtt < 300 || c.nQB < 2) QB = 129 + R(10);
    if (c.WrRec < 350 || c.nWR < 4) WR = 139 + R(10);
    // One "K-P" player counts 0.5 for each job, which is below 0.7, so he alone does not satisfy
    // either; two of them do.
    if (c.nK < 0.7) need["K"] = 999;
    if (c.nP < 0.7) need["P"] = 999;
  }
  // Only one branch runs, but every failed test has used a roll. A roster of 20 fails three tests
  // and passes the last, whose limit is at most 17, so it uses four rolls before any assignment.
  if (n > 45 + R(15)) {
    if (c.nRB < 5) RB = 199 + R(10);
    if (c.nWR < 5) WR = 199 + R(10);
  } else if (n > 29 + R(15)) {
    if (c.nRB < 4) RB = 199 + R(10);
    if (c.RbAtt < 400) RB = 199 + R(10);
    if (c.nWR < 4) WR = 199 + R(10);
    if (c.WrRec < 250) WR = 199 + R(10);
  } else if (n > 21 + R(15)) {
    if (c.nRB < 3) RB = 199 + R(10);
    if (c.nWR < 3) WR = 199 + R(10);
  } else if (n > 7 + R(10)) {
    if (c.nRB < 2 && c.RbAtt < 200) RB = 199 + R(10);
    if (c.nWR < 2 && c.WrRec < 200) WR = 199 + R(10);
  }
  // Removes small and negative remainders for the two kicking jobs. Other positions may stay
  // negative; Floor then lifts the weighed value.
  if (need["P"] < 0.5) need["P"] = 0;
  if (need["K"] < 0.5) need["K"] = 0;
}

// round(value x need) when the code is one whose need is weighed; the value unchanged otherwise.
int32_t Weigh(int32_t value, std::string_view code, std::initializer_list<std::string_view> weighed,
              const PositionNeed& need) {
  // The test also protects the lookup, since need[code] throws for a code that has no need, such
  // as an empty one.
  if (!IsOneOf(code, weighed)) return value;
  return RoundHalfEven(value * need[code]);
}

// A value the need left below 1 still gets 1 to 3; a player without a position there gets 0 or 1.
int32_t Floor(int32_t value, std::string_view code, Dice& dice) {
  // The number of draws depends on the path: one for an empty code, none for a value of at least
  // 1, otherwise two. Draws of 0.2 and 0.1 give 1; 0.9 and 0.8 give 3.
  if (code.empty()) return RoundHalfEven(dice.Uniform());
  if (value >= 1) return value;
  double u1 = dice.Uniform();
  double u2 = dice.Uniform();
  return RoundHalfEven(u1 + u2 + 1);
}

constexpr size_t kAgentBytes = 7 * kAgentRecordLength;

// One agent's seven records as the pool stores them: each at the start of its 100-byte record.
PlayerRecords UnpackAgent(std::span<const uint8_t> bytes) {
  // Records are numbered from 1, and their order here must match PackAgent.
  auto record = [&bytes](int k) {
    return bytes.subspan(static_cast<size_t>(k - 1) * kAgentRecordLength, 100);
  };
  PlayerRecords r;
  UnpackRecord(record(1), r.Player);
  UnpackRecord(record(2), r.RealStats);
  UnpackRecord(record(3), r.SeasonStats);
  UnpackRecord(record(4), r.PassAnalysis);
  UnpackRecord(record(5), r.RunRecAnalysis);
  UnpackRecord(record(6), r.Ratings);
  UnpackRecord(record(7), r.DepthChart);
  return r;
}

// Lays the records over the agent's stored bytes, so the bytes no record covers stay as they were.
void PackAgent(const PlayerRecords& r, std::vector<uint8_t>& bytes) {
  // Copies in place without growing the vector, so bytes must already hold a full agent slot.
  auto put = [&bytes](int k, const std::vector<uint8_t>& packed) {
    std::copy(packed.begin(), packed.end(), bytes.begin() + static_cast<long>((k - 1) * kAgentRecordLength));
  };
  put(1, PackRecord(r.Player));
  put(2, PackRecord(r.RealStats));
  put(3, PackRecord(r.SeasonStats));
  put(4, PackRecord(r.PassAnalysis));
  put(5, PackRecord(r.RunRecAnalysis));
  put(6, PackRecord(r.Ratings));
  put(7, PackRecord(r.DepthChart));
}

// A new player of the team: active, no special-team role, normal usage, no lineup place or rank,
// and the league-season counters started afresh.
void PrepareNewPlayer(PlayerRecords& r, int team) {
  // Has to run before the player is put in a roster slot, because the changes are made to the
  // records that get copied there.
  PlayerRecord& p = r.Player;
  p.Team = static_cast<uint8_t>(team);
  p.Inactive = 0;
  p.KickoffKickerFlag = 0;
  p.LongSnapperFlag = 0;
  p.HolderFlag = 0;
  p.KickReturnerNumber = 0;
  p.PuntReturnerFlag = 0;
  p.PunterFlag = 0;
  p.PlaceKickerFlag = 0;
  constexpr uint8_t kNormalUsage = 3;
  p.RunnerUsage = kNormalUsage;
  p.ReceiverUsage = kNormalUsage;
  p.PasserUsage = kNormalUsage;
  r.SeasonStats.SpareCount1 = 0;
  r.SeasonStats.SpareCount2 = 0;
  r.SeasonStats.SpareCount3 = 0;
  DepthChartRecord& d = r.DepthChart;
  d.QuarterbackDepth = d.RunningBackDepth = d.BlockingBackDepth = d.WideReceiverDepth = d.TightEndDepth = 0;
  r.Ratings.OffenseSlots.fill(0);
  r.Ratings.DefenseSlots.fill(0);
}

}  // namespace

// Matches exactly, so a code with trailing blanks is not found; callers trim first.
std::optional<size_t> PositionNeed::IndexOf(std::string_view code) {
  auto it = std::find(kNeedPositions.begin(), kNeedPositions.end(), code);
  if (it == kNeedPositions.end()) return std::nullopt;
  return static_cast<size_t>(it - kNeedPositions.begin());
}

double& PositionNeed::operator[](std::string_view code) {
  auto i = IndexOf(code);
  if (!i) throw std::out_of_range("no need for position " + std::string(code));
  return Values[*i];
}

double PositionNeed::operator[](std::string_view code) const {
  // Casting const away only reuses the lookup; the other overload writes nothing itself, and the
  // value is returned by copy.
  return const_cast<PositionNeed&>(*this)[code];
}

// For a code that is returned as given, the result is a view of the caller's characters and must
// not outlive them.
std::string_view ResolvePosition(std::string_view code, Dice& dice) {
  code = RTrim(code);
  if (code == "OL") {
    // Both rolls are always made and the second overrides the first, so the chances are one half
    // "G", one sixth "T" and one third "C".
    std::string_view result = "C";
    if (dice.RollDice(3) == 1) result = "T";
    if (dice.RollDice(2) == 1) result = "G";
    return result;
  }
  for (const DualCode& d : kDualCodes) {
    if (d.Code == code) return dice.RollDice(2) == 1 ? d.Alternative : d.Result;
  }
  return code;
}

PositionNeed TeamNeed(const TeamSlots& slots, int slot, int draftingTeam, Dice& dice) {
  PositionNeed need;
  // Starting needs, from which each player's quality is subtracted. A quarterback at the cap takes
  // 1 from 2.4 and leaves 1.4.
  for (std::string_view code : {"QB", "RB", "WR"}) need[code] = 2.4;
  need["TE"] = 2.2;
  for (std::string_view code : {"C", "G", "T"}) need[code] = 2;
  for (std::string_view code : {"DT", "DE", "ILB", "OLB"}) need[code] = 2.2;
  need["CB"] = 2.3;
  need["S"] = 2.3;
  need["K"] = 1.4 - 0.2 * dice.Uniform();
  need["P"] = 1.4 - 0.2 * dice.Uniform();
  need["KR"] = 1.4;
  need["PR"] = 1.4;

  TeamCounts counts;
  for (size_t p = 1; p <= kRosterPlayers; ++p) {
    const PlayerRecord& player = slots.SlotPlayers[slot][p];
    // Skips empty slots and players of other teams before any draw is made for them.
    if (player.Team != draftingTeam) continue;
    const StatLine& real = slots.SlotStats[kRealStats][slot][p];
    const PlayerRatings& ratings = slots.SlotRatings[slot][p];
    // The resolved position only decides which need falls. A "DB" lowers either "CB" or "S" here,
    // while TeamCounts credits him with half of each.
    std::string_view offense = ResolvePosition(player.OffensePosition, dice);
    std::string_view defense = ResolvePosition(player.DefensePosition, dice);
    std::string_view special = SpecialRole(RTrim(player.SpecialPosition), real);
    LowerNeed(need, offense, player, real, ratings, dice);
    LowerNeed(need, defense, player, real, ratings, dice);
    LowerNeed(need, special, player, real, ratings, dice);
    counts.Add(player, real);
  }
  // Must come last: it needs the totals of the whole roster and replaces weighed needs outright.
  ApplyOverrides(need, counts, dice);
  return need;
}

// At 31 the second test passes only on a roll of 1, giving 0.95; otherwise all four rolls are used
// and the values stay as they were. At 22 the third test passes on 2 or 3 for 1.1, and a roll of 1
// leads to 1.05.
void ApplyAgeFactor(PickValues& v, int age, Dice& dice) {
  double factor = 1;
  if (age >= 35 + dice.RollDice(3)) {
    factor = 0.9;
  } else if (age >= 30 + dice.RollDice(3)) {
    factor = 0.95;
  } else if (age <= 20 + dice.RollDice(3)) {
    factor = 1.1;
  } else if (age <= 23 + dice.RollDice(3)) {
    factor = 1.05;
  } else {
    return;
  }
  v.P = RoundHalfEven(v.P * factor);
  v.S = RoundHalfEven(v.S * factor);
  v.K = RoundHalfEven(v.K * factor);
}

// Against a best of 100 the limit is 99, 100 or 101. An equal value can therefore win and one that
// is higher by 1 can lose, but a lower value never wins.
bool BeatsBest(int32_t value, int32_t best, Dice& dice) {
  double u1 = dice.Uniform();
  double u2 = dice.Uniform();
  return value > RoundHalfEven(best + u1 - u2);
}

PickValues WeighAgent(const League& league, size_t n, const PositionNeed& need, Dice& dice) {
  const PlayerRecord& agent = league.AgentPlayers[n];
  PickValues v{league.AgentPrimaryValue[n], league.AgentSecondaryValue[n], league.AgentSpecialValue[n]};
  for (int32_t* value : {&v.P, &v.S, &v.K}) {
    // A value of 250 gains 1 to 25; values of 3000 and more gain nothing and use no roll. The
    // share is added before age and need, so both scale it: 250 + 10 at age 40 becomes 234, and a
    // need of 2.4 makes that 562.
    if (*value > 0 && *value < 3000) *value += dice.RollDice(VbInt(*value / 10.0));
  }
  ApplyAgeFactor(v, agent.Age, dice);
  std::string_view offense = ResolvePosition(agent.OffensePosition, dice);
  std::string_view defense = ResolvePosition(agent.DefensePosition, dice);
  std::string_view special = RTrim(agent.SpecialPosition);
  v.P = Weigh(v.P, offense, {"QB", "RB", "WR", "TE", "C", "G", "T"}, need);
  v.S = Weigh(v.S, defense, {"DT", "DE", "ILB", "OLB", "CB", "S"}, need);
  v.K = Weigh(v.K, special, {"K", "P", "KR", "PR"}, need);
  // Floors follow all three weighings, so a need of 0 still leaves a small chance of being chosen.
  // The order of these calls fixes the order of the draws.
  v.P = Floor(v.P, offense, dice);
  v.S = Floor(v.S, defense, dice);
  v.K = Floor(v.K, special, dice);
  return v;
}

int FindFreeAgent(Session& session, DraftSelection& selection) {
  constexpr int kSlot = 2;
  const int team = selection.DraftingTeam;
  TeamSlots& slots = session.slots;
  const League& league = session.league;
  Dice& dice = *session.dice;

  // Reads the file directly and refills only three arrays of slot 2. The slot is not a complete
  // copy of this team until LoadTeam runs, and CurrentTeam is left alone.
  Roster roster = ReadRosterFile(session.setup.LeagueFolder, team, RosterLayout::kCurrent);
  for (size_t p = 1; p <= kRosterPlayers; ++p) {
    slots.SlotPlayers[kSlot][p] = roster.Players[p].Player;
    slots.SlotStats[kRealStats][kSlot][p] = roster.Players[p].RealStats;
    slots.SlotRatings[kSlot][p] = roster.Players[p].Ratings;
  }
  // Computed once, so all agents are weighed against the same needs.
  const PositionNeed need = TeamNeed(slots, kSlot, team, dice);

  // Cleared first so that an earlier suggestion cannot survive a search that finds nobody.
  selection.SuggestedAgent = 0;
  int32_t best = 0;
  // The pool's arrays hold AgentCount + 1 entries (none when empty).
  for (size_t n = 1; n < league.AgentPlayers.size(); ++n) {
    const PlayerRecord& agent = league.AgentPlayers[n];
    if (agent.Team != kFreeAgentTeam) continue;
    const PickValues v = WeighAgent(league, n, need, dice);
    // Each comparison uses two draws, so this order matters. One agent can win several times, each
    // time setting the mark for the values after it.
    for (int32_t value : {v.K, v.S, v.P}) {
      if (BeatsBest(value, best, dice)) {
        selection.SuggestedAgent = static_cast<int>(n);
        best = value;
      }
    }
  }
  return selection.SuggestedAgent;
}

PlacementResult PutPlayerOnTeam(Session& session, DraftSelection& selection) {
  constexpr int kSlot = 2;
  PlacementResult result;
  const int agent = selection.SelectedPlayer;
  if (agent <= 0) return result;
  const int team = selection.DraftingTeam;

  // Must be read before CurrentTeam is overwritten, as it decides both the free-slot test and the
  // coach flag below.
  const bool wasCurrent = selection.CurrentTeam == team;
  selection.CurrentTeam = team;
  TeamTransfer transfer;
  transfer.CurrentTeam = team;
  transfer.TeamSlot = kSlot;
  LoadTeam(session, transfer);

  TeamSlots& slots = session.slots;
  size_t slot = 0;
  for (size_t p = 1; p <= kRosterPlayers && slot == 0; ++p) {
    const uint8_t owner = slots.SlotPlayers[kSlot][p].Team;
    // If the team was already current, only team byte 0 marks a free slot. Otherwise any byte
    // other than the team's own does, so for team 12 a slot holding 7 is free only in this second
    // case.
    if (wasCurrent ? owner == 0 : owner != team) slot = p;
  }
  // The refusal comes before any write, but slot 2 and CurrentTeam already belong to the drafting
  // team.
  if (slot == 0) {
    const std::string city =
        team >= 1 && team <= 192 ? session.league.CityNames[static_cast<size_t>(team)] : "";
    result.Message = std::string(RTrim(city)) + " has no free roster slot.";
    return result;
  }

  DraftLogRecord& draft = session.league.CurrentDraft;
  // Changes only the owner in the log held in memory; neither the made mark nor the file is
  // touched here.
  if (selection.RoundByRound && selection.DraftPick >= 1 && selection.DraftPick <= kDraftPicks &&
      selection.DraftRound >= 1 && selection.DraftRound <= kDraftRounds) {
    draft.PickOwner(selection.DraftPick, selection.DraftRound) = static_cast<uint8_t>(team);
  }

  RecordFile agents(session.setup.LeagueFolder, kAgentsFileName, kAgentBytes);
  // The whole stored slot is kept, because PackAgent later lays the updated records over these
  // same bytes.
  std::vector<uint8_t> stored = agents.ReadSlot(agent);
  PlayerRecords player = UnpackAgent(stored);
  PrepareNewPlayer(player, team);
  PutInSlot(slots, kSlot, slot, player);
  // Clears the lineup places left by whoever held this roster slot before, in every formation and
  // before the save.
  for (int f = 1; f <= kOffenseFormations; ++f) slots.lineups.OffensePlatoonSlot[kSlot][f][slot] = 0;
  for (int f = 1; f <= kDefenseFormations; ++f) slots.lineups.DefensePlatoonSlot[kSlot][f][slot] = 0;
  if (!wasCurrent) slots.SlotCoaches[kSlot].CoachFlag = 0;

  SaveTeam(session, transfer);

  // Taken: the roster copy, with team byte 0, over his place in the pool (his 695 bytes of data).
  League& league = session.league;
  // Updates the loaded pool as well as the file, so FindFreeAgent passes over him without a
  // reload. The size test covers a pool that is empty or shorter.
  if (static_cast<size_t>(agent) < league.AgentPlayers.size())
    league.AgentPlayers[static_cast<size_t>(agent)].Team = 0;
  // This is a copy, so setting its team byte to 0 leaves the player on the roster.
  PlayerRecords taken = TakeFromSlot(slots, kSlot, slot);
  taken.Player.Team = 0;
  PackAgent(taken, stored);
  // Six full records of 100 bytes plus the 95 bytes of the depth chart make 695, so the write
  // stops before the padding of the last record.
  const size_t dataBytes = kAgentBytes - kAgentRecordLength + RecordSize<DepthChartRecord>();
  agents.WriteSlot(agent, std::span<const uint8_t>(stored).first(dataBytes));

  result.Placed = true;
  result.RosterSlot = static_cast<int>(slot);
  return result;
}

}  // namespace huddle
