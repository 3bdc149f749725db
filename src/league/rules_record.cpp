/*
 * Builds a new league's rules in memory and defines the special members of RulesRecord.
 * NewRulesRecord unpacks zero bytes, then sets the nonzero defaults together with their markers,
 * because RepairRules applies its defaults behind those markers.
 */
#include "league/rules_record.h"

#include <vector>

#include "common/record_io.h"

namespace huddle {

RulesRecord NewRulesRecord(int firstTeamSeasonYear) {
  // Start from a record of zero bytes, as a missing file reads, so untouched texts keep their
  // zero bytes exactly as a loaded empty record does.
  std::vector<uint8_t> zeros(RecordSize<RulesRecord>(), 0);
  RulesRecord r = UnpackRecord<RulesRecord>(zeros);
  // Positions 2, 5 and 8 mean 110, 125 and 140 per cent of real-life usage; the game list's 1, 4
  // and 7 mean 15, 30 and 45.
  r.SeasonUsageLevels = {0, 2, 5, 8};
  r.GameUsageLevels = {0, 1, 4, 7};
  r.InjuryFrequency = 3;
  r.GameFatigue = 1;
  r.GameFatigueMarker = 99;
  r.QuarterMinutes = 15;
  r.QuarterMinutesMarker = 1;
  // A first season of 1984 gives 0 challenges, 1985 gives 2.
  r.ChallengesPerTeam = firstTeamSeasonYear > 1984 ? 2 : 0;
  r.ChallengesMarker = 7;
  r.PlayOvertime = 1;
  r.OvertimeMarker = 1;
  r.Reserved22 = 1;
  r.RulesYear = 2006;
  r.SeasonGames = 16;
  r.HomefieldAdvantage = 1;
  r.KickoffLine = 30;
  r.InjuriesOn = 1;
  r.GoalpostLocation = "ENDLINE";
  r.MissedFieldGoalLine = "LINE+7";
  r.LeagueKind = "P";
  r.TenMinuteTicker = "N";
  r.UsageLevelsMarker = 7;
  r.PenaltyLevelMarker = 1;
  r.PrePlayAnalysis = 1;
  r.PrePlayAnalysisMarker = 99;
  r.NetClockMarker = 77;
  // Stored as seconds minus 5, so 15 is a 20-second clock.
  r.NetOffensePlayClockIndex = 15;
  r.NetDefensePlayClockIndex = 15;
  r.PostgameInjuries = 1;
  r.PostgameInjuriesMarker = 99;
  return r;
}

RulesRecord::RulesRecord() = default;
RulesRecord::~RulesRecord() = default;
RulesRecord::RulesRecord(const RulesRecord&) = default;
RulesRecord::RulesRecord(RulesRecord&&) noexcept = default;
RulesRecord& RulesRecord::operator=(const RulesRecord&) = default;
RulesRecord& RulesRecord::operator=(RulesRecord&&) noexcept = default;

}  // namespace huddle
