/*
 * Decides whether a kicking specialist is hurt, takes him off once the play is over, and packs the
 * kick's statistics for the peer. DrawSpecialistInjury and ReplaceInjuredSpecialist are linked
 * through Game alone: the draw leaves side and player there, and the replacement picks them up
 * after the play's reset, so the two must run in that order with those fields untouched between.
 * The Session overloads just unpack the session into the same calls. The penalty helpers and the
 * message builder change no game state.
 */
#include "engine/kick_common.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/record_io.h"
#include "common/session.h"
#include "league/rules_record.h"
#include "model/game.h"
#include "model/game_hooks.h"
#include "model/team_slots.h"

namespace huddle {

namespace {

// The league's penalty setting in tenths of the realistic number of flags, by level 0..6.
constexpr std::array<int32_t, 7> kKickPenaltyTenths{10, 9, 8, 0, 11, 12, 13};

constexpr std::string_view kSpecialUpdateType = "UPDATESPECIAL";
constexpr size_t kTypeField = 20;
// The offsets depend on each other: five two-byte pairs fill 20 to 29, and five images of 100
// bytes fill 30 to 529. Another player in SpecialUpdatePlayers would push his pair into the first
// image.
constexpr size_t kPairsOffset = 20;
constexpr size_t kImagesOffset = 30;
constexpr size_t kImageLength = 100;
constexpr size_t kRecordLength = 785;

bool ValidSide(int32_t side) {
  return side == 1 || side == 2;
}

int32_t GamesOfRecord(const TeamSlots& slots, int32_t side) {
  const TeamRecord& team = slots.SlotTeams[static_cast<size_t>(side)];
  return team.Won + team.Lost + team.Tied;
}

// Clamps where a plain cast would wrap: 300 is stored as 255, not 44.
uint8_t ToByte(int32_t v) {
  return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

}  // namespace

double KickPenaltyFactor(int32_t penaltyLevel) {
  const size_t level = penaltyLevel >= 0 && penaltyLevel <= 6 ? static_cast<size_t>(penaltyLevel) : 0;
  return kKickPenaltyTenths[level] / 10.0;
}

bool KickFlagDropped(const Game& g, const RulesRecord& rules) {
  return g.PenaltyAllowed == 0 || (Trim(rules.LeagueKind) == "C" && g.Quarter > 4);
}

bool DrawSpecialistInjury(Game& g, TeamSlots& slots, const RulesRecord& rules, Dice& dice, int32_t side,
                          int32_t player, SpecialistKick kick) {
  // Cleared before any return, because after a kickoff or field goal ReplaceInjuredSpecialist
  // takes a cursor below 1 to mean that nobody is pending.
  g.PlayerCursor = 0;
  if (!ValidSide(side)) return false;
  g.TeamSlot = side;
  const auto s = static_cast<size_t>(side);
  // The statistics are read before the roster range is tested further down, so an odd player
  // number must already be a valid index here.
  const auto p = static_cast<size_t>(std::clamp(player, 0, kRosterPlayers + 1));
  slots.GamesPlayed[s] = GamesOfRecord(slots, side);

  const StatLine& league = slots.SlotStats[kSeasonStats][s][p];
  const StatLine& real = slots.SlotStats[kRealStats][s][p];
  const int32_t leagueMissed = std::max(slots.GamesPlayed[s] - league.Games, 0);
  const int32_t realMissed = std::max(slots.RealSeasonGames[s] - real.Games, 0);

  bool hurt = false;
  // A team 6 games into its season whose kicker played 5 has leagueMissed 1; if he really missed
  // 4, he is still short and, with Durability under 5, is hurt 1 time in 20. The 1 in 100 roll
  // below needs just one really missed game, even when he is no longer short.
  const int32_t fragile = dice.RollDice(20);
  if (slots.SlotPlayers[s][p].Durability < 5 && leagueMissed < realMissed && fragile == 1) hurt = true;
  const int32_t freak = dice.RollDice(100);
  if (realMissed >= 1 && freak == 1) hurt = true;
  if (kick != SpecialistKick::kKickoff) {
    // A punter facing a side early in its season, or a place kicker early in his own, is spared half
    // of the time.
    const int32_t recordSide = kick == SpecialistKick::kPunt ? g.DefenseSide : side;
    // With 0 or 1 games on the record the first roll always passes, so he is spared half of the
    // time. With 3 games it is 1 in 6, and from 4 games on never.
    const int32_t early = dice.RollDice(3);
    const int32_t spared = dice.RollDice(2);
    if (ValidSide(recordSide) && early >= GamesOfRecord(slots, recordSide) && spared == 1) hurt = false;
  }
  // These vetoes come after the rolls, so switching injuries off does not change how many dice are
  // drawn up to here.
  if (rules.InjuriesOn == 0 || g.FumbleOutcome != "N" || g.Safety == "Y" || g.Touchdown == "Y" ||
      g.PenaltyOnPlay == "Y" || g.NetHost == "Y" || g.NetClient == "Y") {
    hurt = false;
  }
  // A place kicker is never hurt on his attempt.
  if (kick == SpecialistKick::kFieldGoal) hurt = false;
  if (player < 1 || player > kRosterPlayers) hurt = false;
  // Another hurt specialist of his kind spares him. The roster is searched only for a kicker the
  // draws and the play would hurt: almost every kick is spared before, and the search draws nothing.
  if (!hurt) return false;
  // "K-P" is in both searches, so a hurt man who does both jobs spares kicker and punter alike.
  const bool kicker = kick != SpecialistKick::kPunt;
  if (kicker ? SpecialistHurt(slots, g, side, {"K", "K-P"}) : SpecialistHurt(slots, g, side, {"P", "K-P"})) {
    return false;
  }

  g.SpecialTeamsInjury = 1;
  g.InjurySide = side;
  g.InjuredPlayer = player;
  g.PlayerCursor = player;
  const std::string name{RTrim(slots.SlotLastNames[s][p])};
  AddNarrationLine(g, name + " was injured on the play");
  // Missing 4 real games against 1 in the league gives a roll of 1 to 3. The inner floor of 1
  // covers the 1 in 100 injury of a man who is not short. The count includes this game, so 3 reads
  // "plus 2 game(s)" and is listed as -2.
  const int32_t games = std::max(dice.RollDice(std::max(realMissed - leagueMissed, 1)), 1);
  g.InjuryGames = games;
  const std::string further = " plus " + std::to_string(games - 1) + " game(s).";
  AddNarrationLine(g, games == 1 ? "Out this game." : "Out this game" + further);
  g.InjuryNote = name + (games == 1 ? " out this game." : " out this game" + further);
  if (!RTrim(g.GameInjuryList).empty()) g.GameInjuryList += ", ";
  g.GameInjuryList += name + "(" + std::string(RTrim(slots.SlotTeams[s].Abbreviation)) + "-" +
                      std::to_string(games - 1) + ")";
  slots.SlotStats[kGameStats][s][p].GameInjury = ToByte(games);
  if (kick == SpecialistKick::kPunt) slots.SlotStats[kSeasonStats][s][p].GameInjury = ToByte(games - 1);
  return true;
}

bool DrawSpecialistInjury(Session& session, int32_t side, int32_t player, SpecialistKick kick) {
  return DrawSpecialistInjury(session.game, session.slots, session.league.LeagueRules, *session.dice, side,
                              player, kick);
}

void ReplaceInjuredSpecialist(Game& g, TeamSlots& slots, GameHooks& hooks, const LineupRefill& refill,
                              SpecialistKick kick) {
  if (kick == SpecialistKick::kPunt) {
    if (g.InjuredPlayer <= 0) return;
    g.PlayerCursor = g.InjuredPlayer;
  } else if (g.PlayerCursor < 1) {
    return;
  }
  // ReplaceInjuredPlayer gets no side or player argument, so TeamSlot, the cursor and this mark
  // must be in place before the call.
  g.SpecialTeamsInjury = 1;
  g.TeamSlot = g.InjurySide;
  ReplaceInjuredPlayer(g, slots, hooks, refill);
  // The play's reset has already run: the quiet mark and the cursor live only until here, so the
  // next play names its own replacements again.
  g.SpecialTeamsInjury = 0;
  g.PlayerCursor = 0;
}

void ReplaceInjuredSpecialist(Session& session, SpecialistKick kick) {
  ReplaceInjuredSpecialist(session.game, session.slots, *session.hooks, SessionLineupRefill(session), kick);
}

std::string SpecialUpdateMessage(const TeamSlots& slots, const SpecialUpdatePlayers& players) {
  std::string message(kSpecialUpdateLength, '\0');
  message.replace(0, kTypeField, FixedText(kSpecialUpdateType, kTypeField));
  for (size_t i = 0; i < players.size(); ++i) {
    const SpecialUpdatePlayer& entry = players[i];
    message[kPairsOffset + 2 * i] = static_cast<char>(ToByte(entry.player));
    message[kPairsOffset + 2 * i + 1] = static_cast<char>(ToByte(entry.side));
    // A pair outside the slot arrays carries an empty line, as entry 0 does.
    StatLine line{};
    if (entry.side >= 0 && entry.side <= kTeamSlots && entry.player >= 0 &&
        entry.player < kSlotPlayerEntries) {
      line = slots.SlotStats[kGameStats][static_cast<size_t>(entry.side)][static_cast<size_t>(entry.player)];
    }
    const std::vector<uint8_t> image = PackRecord(line);
    // Entry 1 has its pair at 22 and 23 and its image at 130. A longer image is cut before it
    // reaches the next one, and a shorter one leaves the zero bytes of the initial fill.
    std::copy_n(image.begin(), std::min(image.size(), kImageLength),
                message.begin() + static_cast<std::ptrdiff_t>(kImagesOffset + kImageLength * i));
  }
  std::fill(message.begin() + kRecordLength, message.end(), 'A');
  return message;
}

void SendSpecialUpdate(const Game& g, const TeamSlots& slots, GameHooks& hooks,
                       const SpecialUpdatePlayers& players) {
  if (g.NetHost != "Y") return;
  hooks.SendNetMessage(SpecialUpdateMessage(slots, players));
}

}  // namespace huddle
