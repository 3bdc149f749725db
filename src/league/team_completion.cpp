#include "league/team_completion.h"

#include <algorithm>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/rounding.h"

namespace huddle {

namespace {

constexpr size_t kPhotoFileLength = 40;

bool IsAnyOf(std::string_view code, std::initializer_list<std::string_view> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

bool ClearPlaceholderUniforms(std::span<PlayerRecord> players, int team) {
  int odd = 0;
  for (size_t p = 1; p < players.size(); ++p) {
    const auto& player = players[p];
    if (player.Team == team && (player.UniformNumber > 99 || player.UniformNumber == 32)) ++odd;
  }
  if (odd <= kMaxOddUniforms) return false;
  for (auto& player : players) player.UniformNumber = 0;
  return true;
}

std::string DefaultPhotoFile(std::string_view lastName, std::string_view firstName) {
  std::string joined = std::string(lastName) + "_" + std::string(firstName) + ".JPEG";
  std::string name;
  for (char ch : joined) {
    auto c = static_cast<unsigned char>(ch);
    if (ch == '/' || ch == '\\' || c < 0x20 || c == 0x7F) continue;
    name += ch;
  }
  if (!IsPlainFileName(name)) name.clear();
  return FixedText(name, kPhotoFileLength);
}

uint8_t ShortSeasonDurability(int realGames, int realSeasonGames) {
  int d = VbInt(static_cast<double>(realGames) / realSeasonGames * 5 + 0.4);
  d = std::clamp(d, 1, 5);
  if (d == 5 && realGames < realSeasonGames) d = 4;
  return static_cast<uint8_t>(d);
}

int ExpectedGames(int durability, int realSeasonGames, int realGames) {
  int games = 12;
  switch (durability) {
    case 5: games = realSeasonGames; break;
    case 4: games = realSeasonGames - 1; break;
    case 3: games = RoundHalfEven(realSeasonGames - 3.5); break;
    case 2: games = RoundHalfEven(realSeasonGames - 5.5); break;
    case 1: games = RoundHalfEven(realSeasonGames - 7.5); break;
    default: break;
  }
  if (realGames != 0) games = realGames;
  return std::max(games, 6);
}

int OveruseLevel(double ratio, double t1, double t2, double t3) {
  if (ratio > t3) return 3;
  if (ratio > t2) return 2;
  if (ratio > t1) return 1;
  return 0;
}

SeasonOveruse SeasonOveruseOf(const StatLine& real, const StatLine& season, std::string_view offensePosition,
                              const std::array<uint8_t, 4>& levels, double usageScale) {
  auto threshold = [&](int level) { return (levels[static_cast<size_t>(level)] * 5.0 + 100) / 100; };
  const double t1 = threshold(1), t2 = threshold(2), t3 = threshold(3);
  const double s = std::max(usageScale, 1.0);
  double rushing = season.RushAttempts / ((real.RushAttempts + 1.0) * s);
  double receiving = 1.03 * season.Receptions / ((real.Receptions + 1.0) * s);
  double passing = season.PassAttempts / ((real.PassAttempts + 1.0) * s);
  SeasonOveruse o;
  o.Rushing = static_cast<uint8_t>(OveruseLevel(rushing, t1, t2, t3));
  o.Receiving = static_cast<uint8_t>(OveruseLevel(receiving, t1, t2, t3));
  o.Passing = static_cast<uint8_t>(OveruseLevel(passing, t1, t2, t3));
  auto position = Trim(offensePosition);
  uint8_t primary = IsAnyOf(position, {"QB", "QB-RB"})   ? o.Passing
                    : IsAnyOf(position, {"RB", "RB-WR"}) ? o.Rushing
                                                         : o.Receiving;
  o.Overused = primary > 0 ? 1 : 0;
  return o;
}

void FillMissingLongestGains(StatLine& real) {
  if (real.RushLong == 0 && real.RushYards > 10) {
    double a = real.RushAttempts != 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0;
    a = std::clamp(a, 0.0, 6.0);
    real.RushLong = static_cast<int16_t>(std::min(RoundHalfEven(10 * a + 3 * real.RushTouchdowns), 99));
  }
  if (real.ReceivingLong == 0 && real.ReceivingYards > 10) {
    double a = real.Receptions != 0 ? static_cast<double>(real.ReceivingYards) / real.Receptions : 0;
    a = std::clamp(a, 0.0, 25.0);
    int longest = std::min(RoundHalfEven(3 * a + 3 * real.ReceivingTouchdowns), 99);
    if (real.Receptions < 5) longest = std::min(longest, 30);
    real.ReceivingLong = static_cast<int16_t>(longest);
  }
}

void RepairForcedFumbles(StatLine& real) {
  if (real.ForcedFumbles > 10) real.ForcedFumbles = 0;
  // Seasons before 1999 (base year 149) counted few forced fumbles.
  if (real.BaseYear < 149 && real.ForcedFumbles > 5) real.ForcedFumbles = 5;
}

uint8_t TotalDefenseOf(int runDefense, int passDefense, int passRush) {
  double p = std::max<double>(passDefense, 0.45 * passRush);
  int t = VbInt(0.85 * runDefense + p + 0.5);
  return static_cast<uint8_t>(std::clamp(std::max({t, runDefense, passDefense}), 0, 255));
}

void SetUsageTargets(const StatLine& real, PlayerRatings& ratings) {
  double g = std::max<int>(real.Games, 1);
  ratings.RushTargetSeason = real.RushAttempts;
  ratings.RushTargetGame = static_cast<int16_t>(VbInt(0.5 + real.RushAttempts / g));
  ratings.ReceiveTargetSeason = real.Receptions;
  ratings.ReceiveTargetGame = static_cast<int16_t>(VbInt(0.5 + real.Receptions / g));
  ratings.PassTargetSeason = real.PassAttempts;
  ratings.UsageMarker = kUsageMarker;
}

}  // namespace huddle
