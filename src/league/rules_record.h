#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace huddle {

// The league's rules: record 1 of "FbRules" (1041 bytes at the start of a 30000-byte slot).
struct RulesRecord {
  // Defined in rules_record.cpp: the members are many, so their code is generated there once
  // instead of in every file that makes, copies or drops a RulesRecord.
  RulesRecord();
  ~RulesRecord();
  RulesRecord(const RulesRecord&);
  RulesRecord(RulesRecord&&) noexcept;
  RulesRecord& operator=(const RulesRecord&);
  RulesRecord& operator=(RulesRecord&&) noexcept;

  // Entries 1..3: "Mild", "Moderate", "Major" levels as list positions (100 + 5p per cent of real-life
  // usage for the season list, 10 + 5p per cent for the game list); entry 0 is reserved.
  std::array<uint8_t, 4> SeasonUsageLevels{};
  std::array<uint8_t, 4> GameUsageLevels{};
  uint8_t SpecialTeamsUsagePenalties = 0;
  uint8_t QuarterbackUsagePenalties = 0;
  uint8_t InjuryFrequency = 0;  // 1 very high .. 5 very low
  uint8_t GameFatigue = 0;
  uint8_t GameFatigueMarker = 0;
  uint8_t Audibles = 0;
  uint8_t HomefieldLevel = 0;  // 0 the park's own advantage, 1..5 a fixed advantage
  uint8_t QuarterMinutes = 0;
  uint8_t QuarterMinutesMarker = 0;
  uint8_t ChallengesPerTeam = 0;
  uint8_t ChallengesMarker = 0;
  uint8_t HighSchoolRules = 0;
  uint8_t PlayOvertime = 0;
  uint8_t OvertimeMarker = 0;
  uint8_t Reserved22 = 0;
  int16_t RulesYear = 0;
  uint8_t SeasonGames = 0;
  uint8_t TwoPointConversions = 0;
  uint8_t HomefieldAdvantage = 0;
  uint8_t NetPlayClock = 0;
  uint8_t SeasonUsagePenalties = 0;
  uint8_t GameUsagePenalties = 0;
  uint8_t KickoffLine = 0;
  uint8_t InjuriesOn = 0;
  std::string GoalpostLocation;     // "ENDLINE" or "GOALLINE"
  std::string MissedFieldGoalLine;  // "20", "LINE" or "LINE+7"
  std::string LeagueKind;           // "P", "C" or "D"
  std::string TenMinuteTicker;      // "Y" when the score ticker runs
  uint8_t SalaryCapOn = 0;
  int32_t SalaryCap = 0;  // thousands of dollars
  std::string LeagueName;
  uint8_t GameEra = 0;  // 0 standard blend, 1 historical average, 2..10 the 1920s..2000s
  uint8_t UsageLevelsMarker = 0;
  uint8_t PenaltyLevel = 0;
  uint8_t PenaltyLevelMarker = 0;
  uint8_t PrePlayAnalysis = 0;
  uint8_t PrePlayAnalysisMarker = 0;
  uint8_t NetClockMarker = 0;
  uint8_t NetOffensePlayClockIndex = 0;  // seconds minus 5
  uint8_t NetDefensePlayClockIndex = 0;
  uint8_t PostgameInjuries = 0;
  uint8_t PostgameInjuriesMarker = 0;
  std::array<uint8_t, 900> Reserved141{};

  template <class Io>
  void Fields(Io& io) {
    io(SeasonUsageLevels);
    io(GameUsageLevels);
    io(SpecialTeamsUsagePenalties);
    io(QuarterbackUsagePenalties);
    io(InjuryFrequency);
    io(GameFatigue);
    io(GameFatigueMarker);
    io(Audibles);
    io(HomefieldLevel);
    io(QuarterMinutes);
    io(QuarterMinutesMarker);
    io(ChallengesPerTeam);
    io(ChallengesMarker);
    io(HighSchoolRules);
    io(PlayOvertime);
    io(OvertimeMarker);
    io(Reserved22);
    io(RulesYear);
    io(SeasonGames);
    io(TwoPointConversions);
    io(HomefieldAdvantage);
    io(NetPlayClock);
    io(SeasonUsagePenalties);
    io(GameUsagePenalties);
    io(KickoffLine);
    io(InjuriesOn);
    io.Text(GoalpostLocation, 20);
    io.Text(MissedFieldGoalLine, 20);
    io.Text(LeagueKind, 1);
    io.Text(TenMinuteTicker, 1);
    io(SalaryCapOn);
    io(SalaryCap);
    io.Text(LeagueName, 50);
    io(GameEra);
    io(UsageLevelsMarker);
    io(PenaltyLevel);
    io(PenaltyLevelMarker);
    io(PrePlayAnalysis);
    io(PrePlayAnalysisMarker);
    io(NetClockMarker);
    io(NetOffensePlayClockIndex);
    io(NetDefensePlayClockIndex);
    io(PostgameInjuries);
    io(PostgameInjuriesMarker);
    io(Reserved141);
  }
};

inline constexpr const char* kRulesFileName = "FbRules";
inline constexpr size_t kRulesSlotLength = 30000;

// The rules of a new league: what a rules record of zero bytes holds once every default has been
// applied. The replay challenges depend on the season of the league's first team (challenges came
// in after 1984).
RulesRecord NewRulesRecord(int firstTeamSeasonYear);

}  // namespace huddle
