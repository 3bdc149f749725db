/*
 * Shared bookkeeping for kicking plays: it finds a player's statistics line, counts appearances
 * and blocks, adds points and builds the text of a kick's result. The functions that take a side
 * test it against 1 and 2 before using it as an index, except KickPenaltyResult, which passes its
 * side straight on.
 */
#include "engine/kick_plays.h"

#include <cctype>
#include <cstdlib>

#include "common/fixed_text.h"
#include "engine/play_log_text.h"
#include "engine/stat_counters.h"
#include "model/film.h"
#include "model/game.h"
#include "model/team_slots.h"

namespace huddle {

StatLine* GameStatLine(TeamSlots& slots, int32_t side, int32_t player) {
  if ((side != 1 && side != 2) || player < 1 || player > kRosterPlayers) return nullptr;
  // Points into slots itself, so a write through it changes the stored line.
  return &slots.SlotStats[kGameStats][static_cast<size_t>(side)][static_cast<size_t>(player)];
}

void MarkPlayedInGame(TeamSlots& slots, int32_t side, int32_t player) {
  if (StatLine* line = GameStatLine(slots, side, player)) line->Games = 1;
}

void CreditBlockedKick(TeamSlots& slots, int32_t side, int32_t player) {
  if ((side != 1 && side != 2) || player < 1 || player > kRosterPlayers) return;
  const auto s = static_cast<size_t>(side);
  const auto p = static_cast<size_t>(player);
  // The same block goes into two separate tables, which have to stay in step.
  SaturatingAdd(slots.SlotPassAnalysis[s][p].KicksBlocked, 1);
  SaturatingAdd(slots.SlotGamePassAnalysis[s][p].KicksBlocked, 1);
}

void AddPoints(Game& game, int32_t side, int32_t points) {
  if (side != 1 && side != 2) return;
  auto& periods = game.QuarterScores[static_cast<size_t>(side)];
  if (game.Quarter >= 1 && static_cast<size_t>(game.Quarter) < periods.size()) {
    SaturatingAdd(periods[static_cast<size_t>(game.Quarter)], points);
  }
  SaturatingAdd(game.Score[static_cast<size_t>(side)], points);
}

std::string LowerCase(std::string text) {
  // tolower is undefined for negative values, so a char above 127 must pass through unsigned char
  // first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string KickPenaltyResult(const Game& game, const TeamSlots& slots, int32_t penalisedSide) {
  return Abbreviation(slots, penalisedSide) + " Pen" + PlainNumber(std::abs(game.PenaltyYards)) + "(" +
         game.PenaltyPlayerName + ")";
}

void WriteKickResult(Game& game, const std::string& text) {
  // Overwrites the line at PlayLogCount, so that line must already be the current one.
  LogLine(game, game.PlayLogCount).Description = FixedText(text, kPlayTextWidth);
}

}  // namespace huddle
