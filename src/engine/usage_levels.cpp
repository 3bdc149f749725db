/*
 * Raises the stored over-use levels of the carrier, receiver and passer once their usage grows too
 * large against their real-life figures. The two Raise functions read the old level, run a season
 * check and then a game check as the rules allow, and store the higher of the result and the old
 * level. The checks turn usage into a ratio and compare it with three thresholds built from the
 * rules' steps. FumbleChance reads the rushing and receiving levels stored here.
 */
#include "engine/usage_levels.h"

#include <algorithm>

#include "league/rules_record.h"
#include "league/team_completion.h"
#include "model/game.h"
#include "model/team_slots.h"

namespace huddle {

namespace {

// The receiving and passing game checks measure against a 16-game season, whatever the team's.
constexpr int32_t kPassingSeasonGames = 16;

// Does no range check, so player indexes must pass IsPlayer first; a negative one would turn into
// a huge index.
size_t At(int32_t index) {
  return static_cast<size_t>(index);
}

// A real-life figure of 0 counts as 1, so that no ratio divides by zero.
double Real(int32_t value) {
  return value == 0 ? 1.0 : static_cast<double>(value);
}

// A threshold that is reached replaces the given level even when it is lower, so callers must
// still compare the result with the old level before storing it.
uint8_t Level(double ratio, double t1, double t2, double t3, uint8_t level) {
  const int reached = OveruseLevel(ratio, t1, t2, t3);
  return reached == 0 ? level : static_cast<uint8_t>(reached);
}

// The three statistics lines of a player of the offence.
struct Lines {
  const StatLine& real;
  const StatLine& season;
  const StatLine& game;
};

Lines LinesOf(const TeamSlots& slots, int32_t side, int32_t player) {
  return {slots.SlotStats[kRealStats][At(side)][At(player)],
          slots.SlotStats[kSeasonStats][At(side)][At(player)],
          slots.SlotStats[kGameStats][At(side)][At(player)]};
}

// Entry 0 passes although it stands for nobody, which is why the game checks also ask for an index
// above 0.
bool IsPlayer(int32_t player) {
  return player >= 0 && player < kSlotPlayerEntries;
}

}  // namespace

uint8_t SeasonUsageLevel(double ratio, const std::array<uint8_t, 4>& steps, uint8_t level) {
  // Entry 0 of the steps is not used. A step of 2 gives (10 + 100) / 100 = 1.10, or 10 percent
  // above the scaled real figure.
  auto threshold = [&](size_t n) { return (steps[n] * 5.0 + 100) / 100; };
  return Level(ratio, threshold(1), threshold(2), threshold(3), level);
}

uint8_t GameUsageLevel(double ratio, const std::array<uint8_t, 4>& steps, uint8_t level) {
  // A step of 2 gives 0.05 + 0.05 x 3 = 0.20, measured against a share of the whole real season
  // rather than a multiple of it.
  auto threshold = [&](size_t n) { return 0.05 + 0.05 * (steps[n] + 1); };
  return Level(ratio, threshold(1), threshold(2), threshold(3), level);
}

// A player with 4 of 16 games has part 0.25, so he counts as 6 games and gets 6 / 16 = 0.375 with
// a divisor of 16.
double GameUsageShare(int32_t realGames, int32_t realSeasonGames, int32_t divisor) {
  double games = realGames;
  const double part = games / realSeasonGames;
  if (part < 0.2) {
    games += 2.5;
  } else if (part < 0.4) {
    games += 2;
  } else if (part < 0.6) {
    games += 1.5;
  } else if (part < 0.8) {
    games += 1;
  }
  return std::max(std::min(games / divisor, 1.0), 0.06);
}

void RaiseRushingUsage(TeamSlots& slots, const Game& game, const RulesRecord& rules) {
  const int32_t side = game.OffenseSide;
  const int32_t carrier = game.BallCarrier;
  if (!IsPlayer(carrier)) return;
  uint8_t& stored = slots.RushingOveruse[At(side)][At(carrier)];
  const uint8_t old = stored;
  uint8_t level = old;
  const Lines l = LinesOf(slots, side, carrier);
  const double real = Real(l.real.RushAttempts);

  if (game.GameType == "L" && rules.SeasonUsagePenalties == 1) {
    const double ratio = (l.game.RushAttempts + l.season.RushAttempts) / (slots.UsageScale[At(side)] * real);
    level = SeasonUsageLevel(ratio, rules.SeasonUsageLevels, level);
  }
  if (rules.GameUsagePenalties == 1 && carrier > 0) {
    const int32_t seasonGames = slots.RealSeasonGames[At(side)];
    // The team's own season length is the divisor here, so a back who played all 14 games of a
    // 14-game season gets 1; the passing check would give him 14 / 16 = 0.875.
    const double share = GameUsageShare(l.real.Games, seasonGames, seasonGames);
    level = GameUsageLevel(share * l.game.RushAttempts / real, rules.GameUsageLevels, level);
    // A back who hardly carried in real life is over-used by any carry.
    if (l.real.RushAttempts <= 9 && l.game.RushAttempts >= 1) level = 3;
  }
  stored = std::max(level, old);
}

void RaisePassingUsage(TeamSlots& slots, const Game& game, const RulesRecord& rules) {
  const int32_t side = game.OffenseSide;
  const int32_t receiver = game.BallCarrier;
  const int32_t thrower = game.Passer;
  if (!IsPlayer(receiver) || !IsPlayer(thrower)) return;
  uint8_t& receiving = slots.ReceivingOveruse[At(side)][At(receiver)];
  uint8_t& passing = slots.PassingOveruse[At(side)][At(thrower)];
  const uint8_t oldReceiving = receiving;
  const uint8_t oldPassing = passing;
  uint8_t receiverLevel = oldReceiving;
  uint8_t throwerLevel = oldPassing;
  const Lines r = LinesOf(slots, side, receiver);
  const Lines t = LinesOf(slots, side, thrower);
  const double realReceptions = Real(r.real.Receptions);
  const double realAttempts = Real(t.real.PassAttempts);
  const double scale = slots.UsageScale[At(side)];

  // Other results, such as a sack, skip the season check, while the game check below runs whatever
  // the result.
  const bool attempt = game.PassResult == "C" || game.PassResult == "X" || game.PassResult == "I";
  if (game.GameType == "L" && attempt && rules.SeasonUsagePenalties == 1) {
    // The receptions are summed in a byte: past 255 the receiving level stays as it was.
    const int32_t receptions = r.game.Receptions + r.season.Receptions;
    if (receptions <= 255) {
      receiverLevel =
          SeasonUsageLevel(receptions / (scale * realReceptions), rules.SeasonUsageLevels, receiverLevel);
    }
    const double attempts = t.game.PassAttempts + t.season.PassAttempts;
    throwerLevel = SeasonUsageLevel(attempts / (scale * realAttempts), rules.SeasonUsageLevels, throwerLevel);
  }

  if (rules.GameUsagePenalties == 1) {
    const int32_t seasonGames = slots.RealSeasonGames[At(side)];
    if (receiver > 0) {
      const double share = GameUsageShare(r.real.Games, seasonGames, kPassingSeasonGames);
      receiverLevel =
          GameUsageLevel(share * r.game.Receptions / realReceptions, rules.GameUsageLevels, receiverLevel);
      // A receiver who hardly caught a pass in real life is over-used once he is thrown to.
      if (r.real.Receptions <= 4) receiverLevel = 3;
    }
    if (rules.QuarterbackUsagePenalties == 1 && thrower > 0) {
      // The game check waits for 20 attempts, or for the passer's real total if that is smaller:
      // one with 12 real attempts is checked from his 12th.
      const int32_t least = std::min<int32_t>(20, t.real.PassAttempts);
      if (t.game.PassAttempts >= least) {
        const double share = GameUsageShare(t.real.Games, seasonGames, kPassingSeasonGames);
        throwerLevel =
            GameUsageLevel(share * t.game.PassAttempts / realAttempts, rules.GameUsageLevels, throwerLevel);
      }
      // The clamp keeps the lineup index within the formations even when the game's value is
      // outside them.
      const int32_t formation = std::clamp(game.OffenseFormation, 1, kOffenseFormations);
      const int32_t starter = slots.lineups.OffenseLineup[At(side)][At(formation)][kQuarterbackSlot];
      // A starter with so few real attempts is spared; anyone else goes straight to level 3,
      // however little he has thrown today.
      if (t.real.PassAttempts <= 9 && thrower != starter) throwerLevel = 3;
    }
  }
  passing = std::max(throwerLevel, oldPassing);
  receiving = std::max(receiverLevel, oldReceiving);
}

}  // namespace huddle
