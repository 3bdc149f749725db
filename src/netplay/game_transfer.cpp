/*
 * Carries a whole game from host to client in one message of fixed length. BuildGameComing writes
 * the message type, a setup record, then both sides' team extras, coaches, teams and players;
 * IntGameSetup reads them back at the same offsets, so a change in order or width must be made in
 * both. CheckGameComing has to accept the message before IntGameSetup, which uses its numbers as
 * indexes without testing them again. The setup record holds the state of play and roles, while
 * the larger team and player records travel as images of their own.
 */
#include "netplay/game_transfer.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "common/fixed_text.h"
#include "common/record_io.h"
#include "common/session.h"
#include "engine/game_start.h"
#include "game/net_messages.h"
#include "league/league_list.h"
#include "league/parks.h"
#include "league/player_repair.h"
#include "league/team_completion.h"
#include "model/lineups.h"

namespace huddle {
namespace {

constexpr char kBlockFiller = 'A';
constexpr char kImageFiller = ' ';
// The longest clock a message may carry: 60 * 60 = 3600 seconds.
constexpr int kLongestPeriodSeconds = 60 * 60;

// Appends exactly width bytes whatever the record's size, because the reader finds every later
// block by adding up widths. With a width of 100, a 90-byte image gets 10 fillers and a 110-byte
// one loses its last 10 bytes.
template <class R>
void AppendImage(std::string& out, const R& record, size_t width, char filler) {
  const std::vector<uint8_t> image = PackRecord(record);
  const size_t from = out.size();
  out.append(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(std::min(image.size(), width)));
  out.resize(from + width, filler);
}

template <class R>
void ReadImage(std::string_view message, size_t at, size_t width, R& record) {
  // substr throws when at lies beyond the message and gives a shorter image when the message ends
  // early; the length test in CheckGameComing rules out both.
  const std::string_view image = message.substr(at, width);
  UnpackRecord(std::span(reinterpret_cast<const uint8_t*>(image.data()), image.size()), record);
}

// Flattens side and player, both counted from 1, into one index from 0. Side 1 fills entries 0 to
// kRosterPlayers - 1, and player 1 of side 2 comes right after at kRosterPlayers.
size_t BySidePlayer(int side, int player) {
  return static_cast<size_t>(kRosterPlayers * (side - 1) + (player - 1));
}

// Gathers the state of play into the record, narrowing the game's numbers to the record's fields.
// A field added here also needs its counterpart in IntGameSetup or the functions it calls, or the
// client never sees it.
GameSetupRecord SetupRecordOf(const Session& s) {
  const Game& g = s.game;
  const TeamSlots& slots = s.slots;
  const Lineups& l = slots.lineups;
  GameSetupRecord r;
  r.NetClientSide = NetByte(g.NetClientSide);
  r.NetHostSide = NetByte(g.NetHostSide);
  r.TwoPointConversions = s.league.LeagueRules.TwoPointConversions;
  r.GameParkNumber = NetInteger(g.GameParkNumber);
  r.Quarter = NetByte(g.Quarter);
  r.QuarterClock = NetInteger(g.QuarterClock);
  r.Down = NetByte(g.Down);
  r.YardsToGo = NetByte(g.YardsToGo);
  r.PlayPhase = g.PlayPhase;
  // A count of 255 or more is sent as 0, and the client then starts with an empty scoring summary.
  r.ScoringSummaryCount = g.ScoringSummaryCount >= 255 ? 0 : NetByte(g.ScoringSummaryCount);
  // Lines past kCarriedScoringLines all go to the last entry, each over the one before, so that
  // entry ends up with the newest line. The test against the vector's size stops the loop if the
  // count is larger than the list.
  for (int k = 1; k <= g.ScoringSummaryCount && static_cast<size_t>(k) < g.ScoringSummary.size(); ++k) {
    r.ScoringSummary[static_cast<size_t>(std::min(k, kCarriedScoringLines))] =
        g.ScoringSummary[static_cast<size_t>(k)];
  }
  r.GameUnderway = g.GameUnderway;
  r.OffenseSide = NetByte(g.OffenseSide);
  r.DefenseSide = NetByte(g.DefenseSide);
  r.OffenseFormation = NetByte(g.OffenseFormation);
  r.DefenseFormation = NetByte(g.DefenseFormation);
  r.YardsToGoal = NetByte(g.YardsToGoal);
  r.OpeningKicker = NetByte(g.OpeningKicker);
  r.OpeningReceiver = NetByte(g.OpeningReceiver);
  r.ShortWind = g.GameWind.substr(0, 6);
  r.GamePrecipitation = g.GamePrecipitation;
  r.SnowLevel = NetByte(g.SnowLevel);
  r.RainLevel = NetByte(g.RainLevel);
  r.OffenseLineups = OffenseGridOf(l);
  r.DefenseLineups = DefenseGridOf(l);
  // The record keeps each pair of sides at 0 and 1, the game at 1 and 2. Quarter scores take seven
  // entries per side, so period 3 of side 2 is at 1 * 7 + 2 = 9.
  for (int s = 1; s <= 2; ++s) {
    const auto i = static_cast<size_t>(s - 1);
    r.GameTeams[i] = NetByte(g.GameTeams[s]);
    r.Score[i] = NetByte(g.Score[s]);
    // The game keeps periods 1..6; the seventh entry of the record stays 0.
    for (int q = 1; q <= 6; ++q)
      r.QuarterScores[i * 7 + static_cast<size_t>(q - 1)] = NetByte(g.QuarterScores[s][q]);
    r.FieldGoalKicker[i] = NetByte(l.FieldGoalKicker[s]);
    r.KickoffKicker[i] = NetByte(l.KickoffKicker[s]);
    r.Punter[i] = NetByte(l.Punter[s]);
    r.PuntReturner[i] = NetByte(l.PuntReturner[s]);
    // Returners alternate by side: returner 2 of side 1 is entry 2 and that of side 2 entry 3.
    // RolesFromRecord undoes the same layout.
    for (int k = 1; k <= kKickReturners; ++k)
      r.KickReturners[2 * static_cast<size_t>(k - 1) + i] = NetByte(l.KickReturners[s][k]);
    r.LongSnapper[i] = NetByte(l.LongSnapper[s]);
    r.Holder[i] = NetByte(l.Holder[s]);
    r.TeamKickReturns[i] = NetByte(g.TeamKickReturns[s]);
    r.TeamKickReturnYards[i] = NetInteger(g.TeamKickReturnYards[s]);
    r.TeamSafeties[i] = NetByte(g.TeamSafeties[s]);
    r.TeamRushAttempts[i] = NetByte(g.TeamRushAttempts[s]);
    r.TeamRushYards[i] = NetInteger(g.TeamRushYards[s]);
    r.TeamPassAttempts[i] = NetByte(g.TeamPassAttempts[s]);
    r.TeamPassCompletions[i] = NetByte(g.TeamPassCompletions[s]);
    r.TeamPassYards[i] = NetInteger(g.TeamPassYards[s]);
    r.TeamRushTouchdowns[i] = NetByte(g.TeamRushTouchdowns[s]);
    r.TeamInterceptionsThrown[i] = NetByte(g.TeamInterceptionsThrown[s]);
    r.TeamTimesSacked[i] = NetByte(g.TeamTimesSacked[s]);
    r.TeamPassTouchdowns[i] = NetByte(g.TeamPassTouchdowns[s]);
    r.TeamExtraPointAttempts[i] = NetByte(g.TeamExtraPointAttempts[s]);
    r.TeamExtraPointsMade[i] = NetByte(g.TeamExtraPointsMade[s]);
    r.TeamFieldGoalAttempts[i] = NetByte(g.TeamFieldGoalAttempts[s]);
    r.TeamFieldGoalsMade[i] = NetByte(g.TeamFieldGoalsMade[s]);
    r.TeamPunts[i] = NetByte(g.TeamPunts[s]);
    r.TeamPuntYards[i] = NetInteger(g.TeamPuntYards[s]);
    r.TeamPuntReturns[i] = NetByte(g.TeamPuntReturns[s]);
    r.TeamPuntReturnYards[i] = NetInteger(g.TeamPuntReturnYards[s]);
    for (int p = 1; p <= kRosterPlayers; ++p) {
      const size_t at = BySidePlayer(s, p);
      r.RushingOveruse[at] = slots.RushingOveruse[s][p];
      r.ReceivingOveruse[at] = slots.ReceivingOveruse[s][p];
      r.PassingOveruse[at] = slots.PassingOveruse[s][p];
    }
    r.LogoNames[i] = std::string(Trim(slots.SlotTeamMisc[s].LogoPicture));
    r.TeamFonts[i] = slots.SlotGamePlans[s].TeamFont;
  }
  r.GameTemperature = NetInteger(g.GameTemperature);
  r.GameWind = g.GameWind;
  return r;
}

// Reads only the record's own length, so the filler after it in the block is never unpacked.
// Callers still step over the whole kGameSetupBlock to reach the next block.
GameSetupRecord SetupRecordIn(std::string_view message) {
  GameSetupRecord r;
  ReadImage(message, kTypeFieldLength, GameSetupRecord::kLength, r);
  return r;
}

bool IsTeamLocation(int location) {
  return location >= 1 && location <= kTeamLocations;
}

// The player flags' roles, expected games and over-use levels of one side (the slots hold the
// side's records).
void SideFromPlayers(Session& s, const GameSetupRecord& r, int side) {
  TeamSlots& slots = s.slots;
  // Works from the players' records of this side, so IntGameSetup calls this function only after
  // reading them into the slots.
  LoadLineupsFromRatings(slots, side);
  const int seasonGames = RealSeasonGamesOfYear(slots.SlotTeams[side].SeasonYear);
  slots.RealSeasonGames[side] = seasonGames;
  for (int p = 1; p <= kRosterPlayers; ++p) {
    const size_t at = BySidePlayer(side, p);
    // The over-use levels are copied before the test for a blank slot, so empty slots receive
    // theirs too.
    slots.RushingOveruse[side][p] = r.RushingOveruse[at];
    slots.ReceivingOveruse[side][p] = r.ReceivingOveruse[at];
    slots.PassingOveruse[side][p] = r.PassingOveruse[at];
    // A blank roster slot has no season to expect games from.
    if (IsEmptyPlayerSlot(slots.SlotPlayers[side][p])) continue;
    StatLine& real = slots.SlotStats[kRealStats][side][p];
    const int games = ExpectedGames(slots.SlotPlayers[side][p].Durability, seasonGames, real.Games);
    // Games are stored in a byte, so the expected number is capped at 255 instead of wrapping
    // round.
    slots.SlotRealGames[side][p] = static_cast<uint8_t>(std::min(games, 255));
    // Only a missing count is filled in; a player whose real games are recorded keeps them.
    if (real.Games == 0) real.Games = static_cast<uint8_t>(std::min(games, 255));
  }
}

// Takes over the host's kickers, returners, snapper and holder for one side. It runs last in the
// lineup steps, so these replace whatever was derived from the players' ratings.
void RolesFromRecord(Lineups& l, const GameSetupRecord& r, int side) {
  const auto i = static_cast<size_t>(side - 1);
  l.LongSnapper[side] = r.LongSnapper[i];
  l.Holder[side] = r.Holder[i];
  l.FieldGoalKicker[side] = r.FieldGoalKicker[i];
  l.Punter[side] = r.Punter[i];
  l.PuntReturner[side] = r.PuntReturner[i];
  l.KickoffKicker[side] = r.KickoffKicker[i];
  for (int k = 1; k <= kKickReturners; ++k)
    l.KickReturners[side][k] = r.KickReturners[2 * static_cast<size_t>(k - 1) + i];
}

}  // namespace

// Years outside both ranges give 16, those before 1940 as well as those after 1977. For example
// 1961 gives 12, 1962 gives 14 and 1978 gives 16.
int RealSeasonGamesOfYear(int seasonYear) {
  if (seasonYear >= 1940 && seasonYear <= 1961) return 12;
  if (seasonYear >= 1962 && seasonYear <= 1977) return 14;
  return 16;
}

// Snow is tested first, so a field with both snow and rain shows the snow picture.
std::string NetFieldPictureName(int rainLevel, int snowLevel) {
  if (snowLevel > 0) return "KVNsnowfield.JPG";
  if (rainLevel > 0) return "KVNmudfield.JPG";
  return "KVNGrassfield.JPG";
}

// Besides building the message, this changes the host's game: a negative distance to the goal
// becomes 0 and the game is marked as hosted.
std::string BuildGameComing(Session& host) {
  Game& g = host.game;
  // Done before the record is made, because the distance is narrowed to a byte there and the
  // client refuses anything above 100.
  if (g.YardsToGoal < 0) g.YardsToGoal = 0;
  g.NetHost = "Y";
  std::string out = BareMessage(kGameComingType);
  out.reserve(kGameComingLength);
  AppendImage(out, SetupRecordOf(host), kGameSetupBlock, kBlockFiller);
  const TeamSlots& slots = host.slots;
  for (int s = 1; s <= 2; ++s) AppendImage(out, slots.SlotTeamMisc[s], kTeamMiscBlock, '\0');
  for (int s = 1; s <= 2; ++s) {
    // The password is cleared on a copy, so it does not travel to the client while the host's own
    // coach record keeps it.
    CoachRecord coach = slots.SlotCoaches[s];
    coach.CoachPassword.clear();
    AppendImage(out, coach, kCoachBlock, kBlockFiller);
  }
  for (int s = 1; s <= 2; ++s) AppendImage(out, slots.SlotTeams[s], kTeamBlock, '\0');
  // Every player is a run of images of equal width: the player, the statistics sets from
  // kRealStats to kGameStats, four analysis records, the ratings and the depth chart. IntGameSetup
  // reads them in this order.
  for (int s = 1; s <= 2; ++s) {
    for (int p = 1; p <= kRosterPlayers; ++p) {
      AppendImage(out, slots.SlotPlayers[s][p], kPlayerImage, kImageFiller);
      for (int set = kRealStats; set <= kGameStats; ++set)
        AppendImage(out, slots.SlotStats[set][s][p], kPlayerImage, kImageFiller);
      AppendImage(out, slots.SlotPassAnalysis[s][p], kPlayerImage, kImageFiller);
      AppendImage(out, slots.SlotGamePassAnalysis[s][p], kPlayerImage, kImageFiller);
      AppendImage(out, slots.SlotRunRecAnalysis[s][p], kPlayerImage, kImageFiller);
      AppendImage(out, slots.SlotGameRunRecAnalysis[s][p], kPlayerImage, kImageFiller);
      AppendImage(out, slots.SlotRatings[s][p], kPlayerImage, kImageFiller);
      AppendImage(out, slots.SlotDepthCharts[s][p], kPlayerImage, kImageFiller);
    }
  }
  return out;
}

// Changes nothing and returns the first reason found, or an empty text when the game can be taken.
// The tests cover the numbers that IntGameSetup later uses as sides, formations and roster
// indexes.
std::string CheckGameComing(const Session& client, std::string_view message) {
  const Game& g = client.game;
  if (g.GameInProgress == "Y") return "a game is already here";
  // The exact length is required before anything is unpacked, since all block offsets assume it.
  if (message.size() != kGameComingLength) return "length";
  const GameSetupRecord r = SetupRecordIn(message);
  // Client and host must be two different sides, and so must offence and defence.
  if (!IsGameSide(r.NetClientSide) || !IsGameSide(r.NetHostSide) || r.NetClientSide == r.NetHostSide ||
      !IsGameSide(r.OffenseSide) || !IsGameSide(r.DefenseSide) || r.OffenseSide == r.DefenseSide) {
    return "sides out of range";
  }
  if (!IsTeamLocation(r.GameTeams[0]) || !IsTeamLocation(r.GameTeams[1])) return "team out of range";
  if (r.OffenseFormation < 1 || r.OffenseFormation > kOffenseFormations || r.DefenseFormation < 1 ||
      r.DefenseFormation > kDefenseFormations) {
    return "formation out of range";
  }
  // Park 0 passes; IntGameSetup stores it but then leaves the park list alone.
  if (r.GameParkNumber < 0 || r.GameParkNumber > kMaxParks) return "park out of range";
  // The game holds its phase in a short text: a longer one is no phase of ours.
  if (RTrim(r.PlayPhase).size() > ShortText::kCapacity) return "phase out of range";
  if (r.Quarter < 1 || r.Down < 1 || r.Down > 5 || r.QuarterClock < 0 ||
      r.QuarterClock > kLongestPeriodSeconds || r.YardsToGoal > 100 || r.YardsToGo > 100) {
    return "situation out of range";
  }
  // Covers every player number of both sides, since the lineups and roles use them to look up
  // roster entries.
  for (std::span<const uint8_t> players :
       {std::span<const uint8_t>(r.OffenseLineups), std::span<const uint8_t>(r.DefenseLineups),
        std::span<const uint8_t>(r.FieldGoalKicker), std::span<const uint8_t>(r.KickoffKicker),
        std::span<const uint8_t>(r.Punter), std::span<const uint8_t>(r.PuntReturner),
        std::span<const uint8_t>(r.KickReturners), std::span<const uint8_t>(r.LongSnapper),
        std::span<const uint8_t>(r.Holder)}) {
    if (!RosterIndexes(players)) return "player out of range";
  }
  return "";
}

// Replaces the client's session with the host's game, in an order that matters: reset, records
// into the slots, state of play, then the lineups that are derived from those slots.
void IntGameSetup(Session& s, std::string_view message) {
  Game& g = s.game;
  // Runs before anything is taken from the message, so the values it sets cannot overwrite the
  // host's.
  InitializeGame(s, std::nullopt);
  g.CurrentPbpSpeed = g.PbpSpeed;

  const GameSetupRecord r = SetupRecordIn(message);
  TeamSlots& slots = s.slots;
  // Starts past the message type and the full setup block; the three loops below move it on by one
  // block per side, including any filler.
  size_t at = kTypeFieldLength + kGameSetupBlock;
  for (int side = 1; side <= 2; ++side, at += kTeamMiscBlock)
    ReadImage(message, at, kTeamMiscBlock, slots.SlotTeamMisc[side]);
  for (int side = 1; side <= 2; ++side, at += kCoachBlock)
    ReadImage(message, at, kCoachBlock, slots.SlotCoaches[side]);
  for (int side = 1; side <= 2; ++side, at += kTeamBlock)
    ReadImage(message, at, kTeamBlock, slots.SlotTeams[side]);
  for (int side = 1; side <= 2; ++side) {
    for (int p = 1; p <= kRosterPlayers; ++p) {
      // The player's position is worked out afresh each time, and next then moves through that
      // player's images one width at a time.
      size_t pos = GameComingPlayerOffset(side, p);
      auto next = [&](auto& record) {
        ReadImage(message, pos, kPlayerImage, record);
        pos += kPlayerImage;
      };
      next(slots.SlotPlayers[side][p]);
      for (int set = kRealStats; set <= kGameStats; ++set) next(slots.SlotStats[set][side][p]);
      next(slots.SlotPassAnalysis[side][p]);
      next(slots.SlotGamePassAnalysis[side][p]);
      next(slots.SlotRunRecAnalysis[side][p]);
      next(slots.SlotGameRunRecAnalysis[side][p]);
      next(slots.SlotRatings[side][p]);
      next(slots.SlotDepthCharts[side][p]);
    }
  }

  // The park's city is not shown for a game played elsewhere.
  if (r.GameParkNumber >= 1 && static_cast<size_t>(r.GameParkNumber) < s.league.Parks.size()) {
    s.league.Parks[static_cast<size_t>(r.GameParkNumber)].ParkCity = FixedText("", 25);
  }
  g.GameParkNumber = r.GameParkNumber;
  for (int side = 1; side <= 2; ++side) {
    const auto i = static_cast<size_t>(side - 1);
    g.GameTeams[side] = r.GameTeams[i];
    slots.SlotGamePlans[side].TeamFont = r.TeamFonts[i].substr(0, 20);
  }
  g.SnowLevel = r.SnowLevel;
  g.RainLevel = r.RainLevel;
  // Trailing blanks are removed because the phase is compared as a whole text, as CheckCallTurn
  // does. CheckGameComing has already made sure that what remains fits the short text.
  g.PlayPhase = std::string(RTrim(r.PlayPhase));
  g.QuarterClock = r.QuarterClock;
  g.Quarter = r.Quarter;
  g.Down = r.Down;
  g.YardsToGo = r.YardsToGo;
  g.YardsToGoal = r.YardsToGoal;
  g.OffenseSide = r.OffenseSide;
  g.DefenseSide = r.DefenseSide;
  g.OffenseFormation = r.OffenseFormation;
  g.DefenseFormation = r.DefenseFormation;
  g.NetClientSide = r.NetClientSide;
  g.NetHostSide = r.NetHostSide;
  // The host's rule takes the place of the client's own league setting in memory, so both sides
  // play by the same one.
  s.league.LeagueRules.TwoPointConversions = r.TwoPointConversions;
  // The reverse of the host's marks: this session is the client and no longer a host.
  g.NetClient = "Y";
  g.NetHost = "N";
  g.QuickPlayMode = "N";
  g.SideController[1] = "H";
  g.SideController[2] = "H";
  g.GameInProgress = "Y";
  g.ScreenMode = "GAME";

  for (int side = 1; side <= 2; ++side) {
    const auto i = static_cast<size_t>(side - 1);
    g.Score[side] = r.Score[i];
    for (int q = 1; q <= 6; ++q)
      g.QuarterScores[side][q] = r.QuarterScores[i * 7 + static_cast<size_t>(q - 1)];
  }
  g.ScoringSummaryCount = r.ScoringSummaryCount;
  // One entry more than the count, because the lines are numbered from 1 and entry 0 stays empty.
  g.ScoringSummary.assign(static_cast<size_t>(g.ScoringSummaryCount) + 1, "");
  // When the count exceeds the carried lines, the surplus entries all repeat the last one carried.
  // Two lines too many means the final three entries show the same text, which is the newest.
  for (int k = 1; k <= g.ScoringSummaryCount; ++k) {
    g.ScoringSummary[static_cast<size_t>(k)] =
        std::string(RTrim(r.ScoringSummary[static_cast<size_t>(std::min(k, kCarriedScoringLines))]));
  }

  Lineups& l = slots.lineups;
  // Each step builds on the one before: roles and expected games from the players, formations from
  // those, then the host's grids and roles over the result. Taking the host's values any earlier
  // would let the rebuild replace them.
  for (int side = 1; side <= 2; ++side) {
    SideFromPlayers(s, r, side);
    BuildFormationLineups(slots, side, SessionLineupState(s, side));
    // The host's lineups of the game stand: the rebuild from the stored slots would lose what the
    // host filled or changed for this game.
    TakeOverGrids(l, side, r.OffenseLineups, r.DefenseLineups, false);
    RolesFromRecord(l, r, side);
  }

  g.GameTemperature = r.GameTemperature;
  g.GameWind = std::string(RTrim(r.GameWind));
  g.GamePrecipitation = std::string(RTrim(r.GamePrecipitation));
  // Works on the players in the slots, so it has to come after their images have been read.
  for (int side = 1; side <= 2; ++side) SplitPlayerNames(slots, side);
}

}  // namespace huddle
