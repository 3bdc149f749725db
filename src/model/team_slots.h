#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/coach_records.h"
#include "model/game_plan.h"
#include "model/history_rates.h"
#include "model/lineups.h"
#include "model/player_records.h"
#include "model/roster_file.h"
#include "model/scout_log.h"
#include "model/team_misc.h"
#include "model/team_record.h"

namespace huddle {

// Team slots: 1 and 2 (visitor and home in a game; slot 1 elsewhere). Element 0 is unused.
inline constexpr int kTeamSlots = 2;
// Roster indexes 1..75; 0 and 76 are scratch players.
inline constexpr int kSlotPlayerEntries = kRosterPlayers + 2;

// One slot's players: index 0..76.
template <class T>
using SlotPlayerArray = std::vector<T>;

template <class T>
SlotPlayerArray<T> MakeSlotPlayers() {
  return SlotPlayerArray<T>(kSlotPlayerEntries);
}

// The statistics sets of a player: 1 the real-life season (drives every formula), 2 the league
// season, 3 this game.
inline constexpr int kRealStats = 1;
inline constexpr int kSeasonStats = 2;
inline constexpr int kGameStats = 3;

template <class T>
using PerSlot = std::array<T, kTeamSlots + 1>;

// The two teams in memory, as the loaders, the coach and the engine name them: `SlotTeams[slot]`,
// `SlotPlayers[slot][player]`, `SlotStats[set][slot][player]`. Player arrays and the scouting logs
// live on the heap so that a Session stays small.
struct TeamSlots {
  // Defined in team_slots.cpp: the members are many, so their code is generated there once
  // instead of in every file that makes, copies or drops a TeamSlots.
  TeamSlots();
  ~TeamSlots();
  TeamSlots(const TeamSlots&);
  TeamSlots(TeamSlots&&) noexcept;
  TeamSlots& operator=(const TeamSlots&);
  TeamSlots& operator=(TeamSlots&&) noexcept;

  PerSlot<TeamRecord> SlotTeams{};
  PerSlot<TeamMiscRecord> SlotTeamMisc{};
  PerSlot<CoachRecord> SlotCoaches{};
  PerSlot<GamePlan> SlotGamePlans{};
  std::vector<ScoutOffenseLog> SlotScoutOffense = std::vector<ScoutOffenseLog>(kTeamSlots + 1);
  std::vector<ScoutDefenseLog> SlotScoutDefense = std::vector<ScoutDefenseLog>(kTeamSlots + 1);

  PerSlot<SlotPlayerArray<PlayerRecord>> SlotPlayers = Players<PlayerRecord>();
  // Sets 1..3 (element 0 unused).
  std::array<PerSlot<SlotPlayerArray<StatLine>>, 4> SlotStats = {Players<StatLine>(), Players<StatLine>(),
                                                                 Players<StatLine>(), Players<StatLine>()};
  PerSlot<SlotPlayerArray<PassAnalysisLine>> SlotPassAnalysis = Players<PassAnalysisLine>();
  PerSlot<SlotPlayerArray<RunRecAnalysisLine>> SlotRunRecAnalysis = Players<RunRecAnalysisLine>();
  PerSlot<SlotPlayerArray<PlayerRatings>> SlotRatings = Players<PlayerRatings>();
  PerSlot<SlotPlayerArray<DepthChartRecord>> SlotDepthCharts = Players<DepthChartRecord>();
  Lineups lineups;

  // The older roster layout's side files, read by a full load of such a team (set 2 only).
  PerSlot<SlotPlayerArray<PhotoRecord>> SlotPhotos = Players<PhotoRecord>();
  PerSlot<SlotPlayerArray<PlayerAnalysisRecord>> SlotAnalysisRecords = Players<PlayerAnalysisRecord>();

  // Names split from each player's "Last, First" FullName; the short name is what play-by-play says.
  PerSlot<SlotPlayerArray<std::string>> SlotFirstNames = Players<std::string>();
  PerSlot<SlotPlayerArray<std::string>> SlotLastNames = Players<std::string>();
  PerSlot<SlotPlayerArray<std::string>> SlotShortNames = Players<std::string>();

  // How much the defence keys on a ball carrier ("Keyed", -5..-0.5) and how much a receiver draws
  // double coverage ("Doubled", -25..-7).
  PerSlot<SlotPlayerArray<double>> SlotRunAdjust = Players<double>();
  PerSlot<SlotPlayerArray<int32_t>> SlotCatchAdjust = Players<int32_t>();

  // Season figures of the loaded team that the usage checks read: the games of its real season
  // (at least 10), the games it has played in the league, and how much longer the league season
  // is than the real one (at least 1).
  PerSlot<int32_t> RealSeasonGames{};
  PerSlot<int32_t> GamesPlayed{};
  PerSlot<double> UsageScale{1, 1, 1};

  // What a full load works out for each player and the team: the games a player is expected to
  // play in a season (at least 6), his season over-use levels 0..3 by kind of play and
  // `Overused` (1 when the level of his primary role is above 0; the lineup autofill also marks
  // players in a game), and the real team-season's defensive rates the play formulas pull
  // towards (all 0: no correction).
  PerSlot<SlotPlayerArray<uint8_t>> SlotRealGames = Players<uint8_t>();
  PerSlot<SlotPlayerArray<uint8_t>> RushingOveruse = Players<uint8_t>();
  PerSlot<SlotPlayerArray<uint8_t>> ReceivingOveruse = Players<uint8_t>();
  PerSlot<SlotPlayerArray<uint8_t>> PassingOveruse = Players<uint8_t>();
  PerSlot<SlotPlayerArray<uint8_t>> Overused = Players<uint8_t>();
  PerSlot<HistoryRates> SlotHistoryRates{};

  // Real-life pass attempts of the loaded team's players, the receiving ratings' team volume.
  int32_t RosterPassAttempts = 0;
  // "Y" after team 1 of a league still in the older roster layout was loaded: the free-agent file
  // is in that layout too and is converted once.
  std::string OldAgentsFile = "N";

  // ---- This game's breakdown lines (set 3; SlotPassAnalysis and SlotRunRecAnalysis hold set 2) -
  PerSlot<SlotPlayerArray<PassAnalysisLine>> SlotGamePassAnalysis = Players<PassAnalysisLine>();
  PerSlot<SlotPlayerArray<RunRecAnalysisLine>> SlotGameRunRecAnalysis = Players<RunRecAnalysisLine>();

 private:
  template <class T>
  static PerSlot<SlotPlayerArray<T>> Players() {
    return {MakeSlotPlayers<T>(), MakeSlotPlayers<T>(), MakeSlotPlayers<T>()};
  }
};

}  // namespace huddle
