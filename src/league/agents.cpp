/*
 * Keeps the pool of free agents: appends players to the pool file, loads it into the league's
 * parallel arrays and puts a draft value on each available agent. A load empties the arrays, reads
 * and repairs every agent, and only then computes the values, which depend on the repaired
 * positions and ratings. The values mix real-life statistics, ratings and random draws, so the
 * order of calls on the dice is part of the result. Adding players to the file empties the arrays,
 * and a new load must follow before they are used again.
 */
#include "league/agents.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/rounding.h"
#include "league/small_files.h"

namespace huddle {

namespace {

constexpr std::array<std::string_view, 8> kLinemanCodes = {"G", "T", "C", "C-G", "C-T", "C-G-T", "G-T", "OL"};
// Blocking ratings below this are raised for linemen: a blocker rated lower would never play.
constexpr uint8_t kMinLinemanBlock = 3;

// The real-life games a per-game figure is divided by: at least 8, so a short season is not
// inflated.
double GamesForValue(const StatLine& line) {
  return std::max<double>(line.Games, 8);
}

// The number of dice draws depends on the code: none for an empty code or a quarterback, one for
// runners and receivers, two for everyone else. Adding or dropping a draw shifts the random
// figures of the agents valued later.
int32_t PrimaryValue(std::string_view code, const PlayerRecord& player, const StatLine& s,
                     const PlayerRatings& ratings, Dice& dice) {
  if (code.empty()) return 0;
  if (IsOneOf(code, {"QB", "QB-WR", "QB-RB"})) {
    // A passer rating of 80.0 gives 108; 450 attempts make it 113, 300 rushing yards 116, 5
    // fumbles 106 and 30 sacks 103. The steps round to whole numbers one by one, so merging them
    // would change results.
    int32_t v = RoundHalfEven(AgentPasserRating(s) * 1.35);
    int a = s.PassAttempts;
    if (a >= 501) {
      v = RoundHalfEven(v * 1.15);
    } else if (a >= 401) {
      v = RoundHalfEven(v * 1.05);
    } else if (a >= 301) {
      // unchanged
    } else if (a >= 201) {
      v = RoundHalfEven(v * 0.8);
    } else if (a >= 101) {
      v = RoundHalfEven(v * 0.4);
    } else if (a >= 51) {
      v = RoundHalfEven(v * 0.1);
    } else {
      v = RoundHalfEven(v * 0.05);
    }
    v = RoundHalfEven(v + s.RushYards / 100.0);
    v = v - 2 * s.Fumbles;
    v = RoundHalfEven(v - s.TimesSacked / 10.0);
    return std::max(v, 1);
  }
  double g = GamesForValue(s);
  if (IsOneOf(code, {"RB", "RB-WR"})) {
    int32_t v = RoundHalfEven(s.RushYards / g);
    // The added carry keeps the division defined for a man who never ran. The gap to 4 yards a
    // carry weighs more with more carries: 1000 yards on 199 carries give 5 - 4 = 1, times 10.
    double h = s.RushYards / (s.RushAttempts + 1.0) - 4;
    if (s.RushAttempts < 51) {
      h *= 2;
    } else if (s.RushAttempts <= 100) {
      h *= 5;
    } else if (s.RushAttempts <= 200) {
      h *= 10;
    } else {
      h *= 15;
    }
    v = RoundHalfEven(v + h) + s.RushTouchdowns - 2 * s.Fumbles;
    v = RoundHalfEven(v + (s.ReceivingYards / g) / 4);
    // A blocking rating of 1 is neutral here; 3 adds 20 and 0 takes 10 away.
    v = v + 10 * ratings.RunBlock - 10;
    v = RoundHalfEven(v - 10 * dice.Uniform());
    return std::max(v, 1);
  }
  if (IsOneOf(code, {"WR", "TE-WR", "TE", "HB"})) {
    int32_t v = RoundHalfEven(s.ReceivingYards / g);
    double h = s.ReceivingYards / (s.Receptions + 1.0) - 12;
    if (s.Receptions >= 71) {
      h *= 2.5;
    } else if (s.Receptions >= 41) {
      h *= 2;
    } else if (s.Receptions >= 11) {
      h *= 1.5;
    }
    v = RoundHalfEven(v + h) + s.ReceivingTouchdowns - 2 * s.Fumbles;
    v = RoundHalfEven(v + s.Receptions / 10.0);
    v = v + 10 * ratings.RunBlock;
    v = RoundHalfEven(v - 3 * dice.Uniform());
    return std::max(v, 1);
  }
  // The remaining codes, linemen among them, are valued by blocking: ratings of 4 and 6 give 50.4,
  // so 50, and a durability of 4 makes it 52.
  int32_t v = RoundHalfEven((ratings.RunBlock * 1.02 + ratings.PassBlock) / 2 * 10);
  v = RoundHalfEven(v + player.Durability / 2.0);
  // Two statements fix which draw is added and which is subtracted; inside one expression C++
  // leaves the order of the two calls open.
  double u1 = dice.Uniform();
  double u2 = dice.Uniform();
  return RoundHalfEven(v + 5 * u1 - 5 * u2);
}

int32_t SecondaryValue(std::string_view code, const PlayerRecord& player, const StatLine& s,
                       const PlayerRatings& ratings, Dice& dice) {
  if (code.empty()) return 0;
  int32_t v = 10 * ratings.TotalDefense;
  v = RoundHalfEven(v + player.Durability / 2.0);
  v = RoundHalfEven(v + s.Interceptions / 5.0 + s.Sacks / 20.0);
  return RoundHalfEven(v + 5 * dice.Uniform());
}

// Kickers and punters draw nothing, the two return codes draw once, and other codes give 0 without
// a draw.
int32_t SpecialValue(std::string_view code, const StatLine& s, Dice& dice) {
  if (code == "K") {
    int32_t v = RoundHalfEven(s.FieldGoalsMade / (s.FieldGoalAttempts + 1.0) * 65);
    v = RoundHalfEven(v + s.ExtraPointsMade / (s.ExtraPointAttempts + 1.0) * 15);
    if (s.FieldGoalLong > 50) v = v + s.FieldGoalLong - 50;
    // Scales down a short record, extra points and long kick included: 10 attempts keep half of
    // the value, no attempts leave 0.
    if (s.FieldGoalAttempts < 20) v = RoundHalfEven(v * s.FieldGoalAttempts / 20.0);
    return v;
  }
  if (code == "P") {
    int32_t v = RoundHalfEven(s.PuntYards / (s.Punts + 1.0) * 1.5);
    if (s.Punts < 20) v = RoundHalfEven(v * s.Punts / 20.0);
    return v;
  }
  if (code == "KR") {
    int32_t v = RoundHalfEven(s.KickReturnYards / (s.KickReturns + 1.0) * 2.5);
    if (s.KickReturns < 16) v = RoundHalfEven(v * s.KickReturns / 20.0);
    // Touchdowns come after the scaling and so count in full until the cap of 80. The cap comes
    // before the draw, so it does not limit the random part.
    v = v + 10 * s.KickReturnTouchdowns;
    v = RoundHalfEven(v + s.PuntReturnYards / 100.0);
    v = std::min(v, 80);
    return RoundHalfEven(v + dice.Uniform());
  }
  if (code == "PR") {
    int32_t v = RoundHalfEven(s.PuntReturnYards / (s.PuntReturns + 1.0) * 6);
    if (s.PuntReturns < 16) v = RoundHalfEven(v * s.PuntReturns / 20.0);
    v = v + 10 * s.PuntReturnTouchdowns;
    v = RoundHalfEven(v + s.KickReturnYards / 100.0);
    v = std::min(v, 80);
    return RoundHalfEven(v + dice.Uniform());
  }
  return 0;
}

template <class T>
void Reset(std::vector<T>& v, size_t n) {
  v.assign(n, T{});
}

}  // namespace

int64_t AgentCountOf(uint64_t length) {
  // With the last record 5 bytes short, two agents fill 1395 bytes: 1.99 + 0.9 gives 2.
  return RecordCount(length, 700, 0.9);
}

void AppendAgent(RecordImage& agents, PlayerRecords player) {
  player.Player.Team = kFreeAgentTeam;
  AppendPlayerRecords(agents, player);
}

void AppendPlayerRecords(RecordImage& file, const PlayerRecords& player) {
  // A file of 695 bytes gives 6.95 + 0.9, so 7: the next player starts at record 8, and the short
  // last record still counts as one.
  int64_t r = RecordCount(file.Bytes().size(), static_cast<double>(kAgentRecordLength), 0.9);
  file.Put(r + 1, player.Player);
  file.Put(r + 2, player.RealStats);
  file.Put(r + 3, player.SeasonStats);
  file.Put(r + 4, player.PassAnalysis);
  file.Put(r + 5, player.RunRecAnalysis);
  file.Put(r + 6, player.Ratings);
  file.Put(r + 7, player.DepthChart);
}

void AppendAgents(const Setup& setup, League& league, std::span<const PlayerRecords> players) {
  auto path = ResolveFile(setup.LeagueFolder, kAgentsFileName);
  RecordImage image = RecordImage::Load(path, kAgentRecordLength);
  for (const auto& player : players) AppendAgent(image, player);
  image.Save(path);
  // Comes after the save, so an exception on the way there leaves the arrays in memory as they
  // were.
  ForgetAgents(league);
}

// AgentCount is not touched here, so it has a meaning only while AgentsLoaded is true.
void ForgetAgents(League& league) {
  league.AgentsLoaded = false;
  league.AgentPlayers.clear();
  league.AgentStatLines.clear();
  league.AgentPassAnalysis.clear();
  league.AgentRunRecAnalysis.clear();
  league.AgentRatings.clear();
  league.AgentDepthCharts.clear();
  league.AgentPrimaryValue.clear();
  league.AgentSecondaryValue.clear();
  league.AgentSpecialValue.clear();
}

// The four parts follow the usual passer rating, each limited to 0 to 2.375. 60 of 100 for 700
// yards, 5 touchdowns and 3 interceptions give 1.5 + 1 + 1.625 + 1 = 5.125, so 85.4; the highest
// possible result is 158.3.
double AgentPasserRating(const StatLine& s) {
  if (s.PassAttempts <= 0) return 0;
  double att = s.PassAttempts;
  double a = std::clamp((100.0 * s.Completions / att - 30) / 20, 0.0, 2.375);
  double b = std::min(20.0 * s.PassTouchdowns / att, 2.375);
  double c = std::max(9.5 - 100.0 * s.PassInterceptions / att, 0.0) * 0.25;
  double d = std::clamp((s.PassYards / att - 3) * 0.25, 0.0, 2.375);
  double rating = VbInt((a + b + c + d) * 16.666 * 10 + 0.5) / 10.0;
  return std::max(rating, 0.0);
}

AgentValues AgentDraftValues(const PlayerRecord& player, const StatLine& realLife,
                             const PlayerRatings& ratings, Dice& dice) {
  AgentValues values;
  values.Primary = PrimaryValue(RTrim(player.OffensePosition), player, realLife, ratings, dice);
  values.Secondary = SecondaryValue(RTrim(player.DefensePosition), player, realLife, ratings, dice);
  values.Special = SpecialValue(RTrim(player.SpecialPosition), realLife, dice);
  // The blocking formula has no floor of its own: with ratings and durability at 0, a larger
  // second draw makes it negative.
  values.Primary = std::max(values.Primary, 0);
  values.Secondary = std::max(values.Secondary, 0);
  values.Special = std::max(values.Special, 0);
  return values;
}

void RaiseLinemanBlocking(const PlayerRecord& player, PlayerRatings& ratings) {
  const std::string_view offense = RTrim(player.OffensePosition);
  if (std::find(kLinemanCodes.begin(), kLinemanCodes.end(), offense) == kLinemanCodes.end()) return;
  ratings.RunBlock = std::max(ratings.RunBlock, kMinLinemanBlock);
  ratings.PassBlock = std::max(ratings.PassBlock, kMinLinemanBlock);
}

AgentsLoadResult LoadAgents(const Setup& setup, League& league, Dice& dice) {
  ForgetAgents(league);
  league.AgentsLoaded = true;
  league.AgentCount = 0;

  RecordImage image = OpenRecordImage(setup.LeagueFolder, kAgentsFileName, kAgentRecordLength);
  int64_t count = AgentCountOf(image.Bytes().size());
  AgentsLoadResult result;
  if (count == 0) {
    result.NoAgents = true;
    result.Message = "There are no free agents!";
    result.Title = "No Free Agents!";
    return result;
  }

  // Agent n sits at index n in every array; entry 0 stays blank.
  auto n1 = static_cast<size_t>(count) + 1;
  Reset(league.AgentPlayers, n1);
  Reset(league.AgentStatLines, n1);
  Reset(league.AgentPassAnalysis, n1);
  Reset(league.AgentRunRecAnalysis, n1);
  Reset(league.AgentRatings, n1);
  Reset(league.AgentDepthCharts, n1);
  for (size_t n = 1; n < n1; ++n) {
    PlayerRecords r = GetPlayerRecords(image, RosterLayout::kCurrent, static_cast<int>(n));
    if (RTrim(r.Player.OffensePosition) == "C-G-T") r.Player.OffensePosition = "OL";
    // Must come before the moves below, which hand over the player record and the ratings.
    RaiseLinemanBlocking(r.Player, r.Ratings);
    if (r.Player.Salary > kMaxSalary || r.Player.Salary < 0) r.Player.Salary = 0;
    league.AgentPlayers[n] = std::move(r.Player);
    league.AgentStatLines[n][1] = r.RealStats;
    league.AgentStatLines[n][2] = r.SeasonStats;
    league.AgentPassAnalysis[n] = r.PassAnalysis;
    league.AgentRunRecAnalysis[n] = r.RunRecAnalysis;
    league.AgentRatings[n] = std::move(r.Ratings);
    league.AgentDepthCharts[n] = r.DepthChart;
  }
  league.AgentCount = static_cast<int32_t>(count);

  Reset(league.AgentPrimaryValue, n1);
  Reset(league.AgentSecondaryValue, n1);
  Reset(league.AgentSpecialValue, n1);
  for (size_t n = 1; n < n1; ++n) {
    // A drafted agent is left with values of 0 and uses up no dice draws.
    if (league.AgentPlayers[n].Team != kFreeAgentTeam) continue;
    AgentValues v =
        AgentDraftValues(league.AgentPlayers[n], league.AgentStatLines[n][1], league.AgentRatings[n], dice);
    league.AgentPrimaryValue[n] = v.Primary;
    league.AgentSecondaryValue[n] = v.Secondary;
    league.AgentSpecialValue[n] = v.Special;
  }
  return result;
}

}  // namespace huddle
