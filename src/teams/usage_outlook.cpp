/*
 * Works out how much more a player may be used before the penalty levels and words it for display.
 * UsageOutlook calls UsageCountsLeft for rushing, receiving and passing in turn, takes the level
 * from the negative entries and lets After word the distance to the next one. The season and game
 * rules are tested separately, and the smaller count left holds.
 */
#include "teams/usage_outlook.h"

#include <algorithm>
#include <cmath>

namespace huddle {

namespace {

struct Kind {
  const char* oneWord;    // after "1"
  const char* manyWords;  // after a larger number
};
constexpr std::array<Kind, 3> kKinds = {{{" att", " att"}, {" catch", " catches"}, {" pass", " passes"}}};
constexpr std::array<const char*, 4> kLevelWords = {"None", "Mild", "Moderate", "Major"};
constexpr std::array<const char*, 3> kNextWords = {", mild after", ", moderate after", ", major after"};

// The games allowance: a player who played a small part of the real season gets a little more.
double GamesAllowance(double games, double seasonGames) {
  // The first matching step wins: 3 games of 16 is 0.1875 and gives 5.5, while 8 of 16 is 0.5 and
  // gives 9.5.
  const double f = games / seasonGames;
  if (f < 0.2) return games + 2.5;
  if (f < 0.4) return games + 2;
  if (f < 0.6) return games + 1.5;
  if (f < 0.8) return games + 1;
  return games;
}

// `next` counts from 0 for mild, so After(1, 4, catches) gives ", moderate after 4 catches".
// Amounts of 1 or less, 0 included, read as 1.
std::string After(int next, double amount, const Kind& kind) {
  std::string text = kNextWords[static_cast<size_t>(next)];
  if (amount <= 1) return text + " 1" + kind.oneWord;
  return text + " " + std::to_string(static_cast<long long>(amount)) + kind.manyWords;
}

}  // namespace

std::array<std::string, 3> UsageOutlook(const UsageOutlookInput& in) {
  const RulesRecord& rules = in.rules;
  const bool seasonTest = rules.SeasonUsagePenalties == 1;
  const bool gameTest = rules.GameUsagePenalties == 1;
  std::array<std::string, 3> texts;
  if (!seasonTest && !gameTest) {
    texts.fill("n/a");
    return texts;
  }
  for (size_t kind = 0; kind < 3; ++kind) {
    const std::array<double, 3> left = UsageCountsLeft(in, kind, 999);
    const double r = kind == 0 ? in.real.RushAttempts : kind == 1 ? in.real.Receptions : in.real.PassAttempts;
    // The highest limit passed sets the level, whatever the lower entries hold: {-3, 4, 10} gives
    // level 1, and left[1] is then the distance to moderate.
    int level = 0;
    for (int k = 0; k < 3; ++k)
      if (left[static_cast<size_t>(k)] < 0) level = k + 1;
    std::string text = kLevelWords[static_cast<size_t>(level)];
    if (level < 3) {
      // Without real-life use there is nothing to scale the limits by, so the text goes straight
      // to major after 1.
      if (r == 0)
        text += After(2, 1, kKinds[kind]);
      else
        text += After(level, left[static_cast<size_t>(level)], kKinds[kind]);
    }
    texts[kind] = text;
  }
  return texts;
}

std::array<double, 3> UsageCountsLeft(const UsageOutlookInput& in, size_t kind, double unlimited) {
  const RulesRecord& rules = in.rules;
  // A team without a known season length is measured against a full one.
  const double seasonGames = in.realSeasonGames > 0 ? in.realSeasonGames : 16;
  const double allowance = GamesAllowance(in.real.Games, seasonGames);
  const double share = kind == 0 ? allowance / seasonGames : allowance / 16;
  const std::array<std::array<double, 3>, 3> counts = {{
      {static_cast<double>(in.real.RushAttempts), static_cast<double>(in.season.RushAttempts),
       static_cast<double>(in.game.RushAttempts)},
      {static_cast<double>(in.real.Receptions), static_cast<double>(in.season.Receptions),
       static_cast<double>(in.game.Receptions)},
      {static_cast<double>(in.real.PassAttempts), static_cast<double>(in.season.PassAttempts),
       static_cast<double>(in.game.PassAttempts)},
  }};
  const double r = counts[kind][0];
  const double s = counts[kind][1];
  const double t = counts[kind][2];
  std::array<double, 3> left = {unlimited, unlimited, unlimited};
  if (rules.SeasonUsagePenalties == 1) {
    // This game's count is added to the season's. With 200 real carries, a scale of 1 and a level
    // of 4 the limit is 200 * 120 / 100 = 240; 230 in the season and 5 in this game leave 5. Index
    // 0 of the levels is not read.
    for (size_t k = 0; k < 3; ++k)
      left[k] = r * in.usageScale * (5.0 * rules.SeasonUsageLevels[k + 1] + 100) / 100 - (s + t);
  }
  if (rules.GameUsagePenalties == 1) {
    // The bounds keep the division below from blowing up for a tiny share and from shrinking the
    // limit for a share above 1.
    const double kept = std::clamp(share, 0.06, 1.0);
    for (size_t k = 0; k < 3; ++k) {
      // With 160 real carries, a share of 1 and a level of 3 the limit is 160 * 0.25 = 40, so 35
      // carries in this game leave 5.
      double amount = r / kept * (0.05 + 0.05 * (rules.GameUsageLevels[k + 1] + 1)) - t;
      if (kind == 2) amount = std::max(amount, std::min(20.0, r));
      left[k] = std::min(left[k], amount);
    }
    // Fewer than 10 real carries or catches make the first one in this game pass the major limit;
    // the -1 is what UsageOutlook reads as level 3.
    if (kind < 2 && r < 10 && t > 0) left[2] = -1;
  }
  // Down to whole numbers; the hair keeps a product that is whole in decimal from dropping one.
  for (double& m : left) m = std::floor(m + 1e-9);
  return left;
}

}  // namespace huddle
