/*
 * Translates the league rules into the state of the editor's controls and back. Most list rules
 * are stored as the index of the chosen entry, so the order of the entry lists is part of the
 * stored format, and the same lists supply the ranges when a rule is shown. List choices can be
 * stored on their own as they are made, and a save stores them again before the rest. A save also
 * parses the typed year and season length and gives up at the first one out of range.
 */
#include "season/rules_editor.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "common/fixed_text.h"
#include "common/rounding.h"

namespace huddle {

namespace {

// Both ends are included: 100 to 200 in steps of 5 gives 21 entries, and entry k stands for first
// + k * step.
std::vector<std::string> Numbered(int first, int last, int step, const std::string& tail) {
  std::vector<std::string> entries;
  for (int v = first; v <= last; v += step) entries.push_back(std::to_string(v) + tail);
  return entries;
}

// The index a stored value selects in a list of `count` entries, -1 outside it.
int ListIndex(int value, size_t count) {
  // One-based rules are passed in less 1, so a stored 0 arrives as -1 and also reads as no
  // selection.
  return value >= 0 && value < static_cast<int>(count) ? value : -1;
}

// A negative index means no selection and leaves the rule untouched, so a stored value the list
// could not show survives a save unless the user picks an entry.
template <class T>
void StoreIndex(int index, T& rule) {
  if (index >= 0) rule = static_cast<T>(index);
}

uint8_t Flag(bool on) {
  return on ? 1 : 0;
}

}  // namespace

// The rule keeps the index, not the percentage: 120% is stored as 4.
std::vector<std::string> SeasonUsageEntries() {
  return Numbered(100, 200, 5, "% Of Real Life Usage");
}
std::vector<std::string> GameUsageEntries() {
  return Numbered(10, 50, 5, "% Of Real Life Usage");
}
// The stored frequency is the index plus 1, so 1 is the very high entry and 5 the very low one.
std::vector<std::string> InjuryEntries() {
  return {"Very High Frequency", "High Frequency", "Normal Frequency", "Low Frequency", "Very Low Frequency"};
}
// The index is the stored level itself: 0 for the actual stadium, 1 to 5 for a fixed advantage.
std::vector<std::string> HomefieldEntries() {
  std::vector<std::string> entries{"Use Actual Stadium"};
  for (int k = 1; k <= 5; ++k) entries.push_back("Advantage Of " + std::to_string(k));
  return entries;
}
std::vector<std::string> MinuteEntries() {
  return Numbered(1, 20, 1, " minutes");
}
// With "None" first, the index equals the number of challenges, 0 to 9.
std::vector<std::string> ChallengeEntries() {
  std::vector<std::string> entries{"None"};
  for (int k = 1; k <= 9; ++k) entries.push_back(std::to_string(k));
  return entries;
}
// The index is stored as the league's era, so new entries belong at the end; inserting one earlier
// would shift the meaning of rules already saved.
std::vector<std::string> GameEraEntries() {
  return {"Standard Off/Def Blend",
          "Historical Average",
          "1920's",
          "1930's",
          "1940's",
          "1950's",
          "1960's",
          "1970's",
          "1980's",
          "1990's",
          "2000's"};
}
// The order is not by size: "None" sits at index 3, between the reductions and the increases, and
// the stored level depends on that position.
std::vector<std::string> PenaltyEntries() {
  return {"Realistic",
          "10% Less Than Real Life",
          "20% Less Than Real Life",
          "None",
          "10% More Than Real Life",
          "20% More Than Real Life",
          "30% More Than Real Life"};
}
// 176 entries, where index = seconds - 5; a 30 second clock is stored as 25.
std::vector<std::string> PlayClockEntries() {
  return Numbered(5, 180, 1, " seconds");
}

// Collects the longest numeric start and converts only that: "  12.5 min" gives 12.5 and "1.2.3"
// gives 1.2. An exponent is not taken, so "1e5" gives 1, and empty text or a lone sign gives 0.
double TypedNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string number;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      number += c;
    } else if (c == '.' && !point) {
      point = true;
      number += c;
    } else {
      break;
    }
  }
  return std::strtod(number.c_str(), nullptr);
}

RulesControls ShowRules(RulesRecord& r) {
  RulesControls c;
  // Counts come from the entry lists themselves, so the range checks follow when a list grows or
  // shrinks.
  const size_t seasonEntries = SeasonUsageEntries().size();
  const size_t gameEntries = GameUsageEntries().size();
  for (size_t k = 1; k <= 3; ++k) {
    c.SeasonList[k] = ListIndex(r.SeasonUsageLevels[k], seasonEntries);
    c.GameList[k] = ListIndex(r.GameUsageLevels[k], gameEntries);
  }
  c.SpecialTeamsCheck = r.SpecialTeamsUsagePenalties != 0;
  c.QuarterbackCheck = r.QuarterbackUsagePenalties != 0;
  c.InjuryList = ListIndex(r.InjuryFrequency - 1, InjuryEntries().size());
  c.GameRestCheck = r.GameFatigue != 0;
  // Some flags are on only at exactly 1, others at any nonzero value: a stored 2 would tick the
  // game rest check above but not this one.
  c.AudibleCheck = r.Audibles == 1;
  // A level the list cannot show reads as the park's own advantage, and is stored so by the list.
  if (r.HomefieldLevel > 5) r.HomefieldLevel = 0;
  c.HomefieldList = r.HomefieldLevel;
  c.MinuteList = ListIndex(r.QuarterMinutes - 1, MinuteEntries().size());
  c.ChallengeList = ListIndex(r.ChallengesPerTeam, ChallengeEntries().size());
  c.HighSchoolCheck = r.HighSchoolRules != 0;
  c.PlayOvertimeCheck = r.PlayOvertime != 0;
  c.YearText = std::to_string(r.RulesYear);
  c.SeasonLengthText = std::to_string(r.SeasonGames);
  c.TwoPointCheck = r.TwoPointConversions == 1;
  c.HomefieldCheck = r.HomefieldAdvantage == 1;
  c.PlayClockCheck = r.NetPlayClock != 0;
  c.SeasonFatigueCheck = r.SeasonUsagePenalties == 1;
  c.GameFatigueCheck = r.GameUsagePenalties == 1;
  // Only these three lines have a choice. Any other shows as 0, which a save takes as "keep the
  // stored line".
  c.KickoffLine = (r.KickoffLine == 30 || r.KickoffLine == 35 || r.KickoffLine == 40) ? r.KickoffLine : 0;
  c.InjuryRuleCheck = r.InjuriesOn == 1;
  const std::string_view goalpost = Trim(r.GoalpostLocation);
  c.Goalpost = goalpost == "ENDLINE"    ? GoalpostChoice::Endline
               : goalpost == "GOALLINE" ? GoalpostChoice::Goalline
                                        : GoalpostChoice::None;
  const std::string_view miss = Trim(r.MissedFieldGoalLine);
  // "LINE" has no test of its own; it and any unknown text show as the scrimmage line.
  c.MissLine = miss == "LINE+7" ? MissLineChoice::KickSpot
               : miss == "20"   ? MissLineChoice::Yard20
                                : MissLineChoice::ScrimmageLine;
  const std::string_view kind = RTrim(r.LeagueKind);
  if (kind == "D") {
    c.LeagueType = LeagueTypeChoice::Draft;
  } else if (kind == "C") {
    c.LeagueType = LeagueTypeChoice::College;
  } else {
    c.LeagueType = LeagueTypeChoice::Pro;
    r.LeagueKind = "P";
  }
  c.TickerCheck = r.TenMinuteTicker == "Y";
  c.SalaryCapCheck = r.SalaryCapOn == 1;
  c.SalaryText = std::to_string(r.SalaryCap);
  c.GameEraList = ListIndex(r.GameEra, GameEraEntries().size());
  c.PenaltyList = ListIndex(r.PenaltyLevel, PenaltyEntries().size());
  c.PrePlayAnalysisCheck = r.PrePlayAnalysis != 0;
  c.OffenseList = ListIndex(r.NetOffensePlayClockIndex, PlayClockEntries().size());
  c.DefenseList = ListIndex(r.NetDefensePlayClockIndex, PlayClockEntries().size());
  c.PostgameInjuryCheck = r.PostgameInjuries != 0;
  return c;
}

// Runs both for a single list choice and at the start of every save, so it may write only rules
// that need no validation.
void StoreListChoices(const RulesControls& c, RulesRecord& r) {
  for (size_t k = 1; k <= 3; ++k) {
    StoreIndex(c.SeasonList[k], r.SeasonUsageLevels[k]);
    StoreIndex(c.GameList[k], r.GameUsageLevels[k]);
  }
  // The list starts at 1 minute, so index 14 stores 15.
  if (c.MinuteList >= 0) r.QuarterMinutes = static_cast<uint8_t>(c.MinuteList + 1);
  StoreIndex(c.ChallengeList, r.ChallengesPerTeam);
  StoreIndex(c.HomefieldList, r.HomefieldLevel);
  StoreIndex(c.PenaltyList, r.PenaltyLevel);
  StoreIndex(c.OffenseList, r.NetOffensePlayClockIndex);
  StoreIndex(c.DefenseList, r.NetDefensePlayClockIndex);
}

// Changes the controls only; the rules follow when the lists are stored. Index 2 of the season
// list is 100 + 5 x 2 = 110 per cent, index 4 of the game list 10 + 5 x 4 = 30. Element 0 is not
// used by the mapping and keeps its value.
void DefaultUsagePenalties(RulesControls& c) {
  c.SeasonList = {c.SeasonList[0], 2, 4, 8};
  c.GameList = {c.GameList[0], 0, 2, 4};
}

RulesSaveResult StoreRules(const RulesControls& c, RulesRecord& r) {
  StoreListChoices(c, r);
  r.PostgameInjuries = Flag(c.PostgameInjuryCheck);
  if (c.InjuryList >= 0) r.InjuryFrequency = static_cast<uint8_t>(c.InjuryList + 1);
  const double year = TypedNumber(c.YearText);
  // The typed value is tested before rounding, so 2020.3 is refused. Text without a number reads
  // as 0 and fails here, while for the season length 0 is accepted.
  if (year < kFirstRulesYear || year > kLastRulesYear) return RulesSaveResult::InvalidYear;
  const double games = TypedNumber(c.SeasonLengthText);
  // The upper limit is what the one-byte field can hold. Both checks stand ahead of the remaining
  // stores, so a refused save leaves those rules unchanged.
  if (games < 0 || games > 255) return RulesSaveResult::InvalidSeasonLength;

  r.NetPlayClock = Flag(c.PlayClockCheck);
  StoreIndex(c.GameEraList, r.GameEra);
  r.QuarterbackUsagePenalties = Flag(c.QuarterbackCheck);
  r.SpecialTeamsUsagePenalties = Flag(c.SpecialTeamsCheck);
  r.RulesYear = static_cast<int16_t>(RoundHalfEven(year));
  r.SeasonGames = static_cast<uint8_t>(RoundHalfEven(games));
  // Anything but the end line, no choice included, is stored as "GOALLINE".
  r.GoalpostLocation = c.Goalpost == GoalpostChoice::Endline ? "ENDLINE" : "GOALLINE";
  if (c.KickoffLine != 0) r.KickoffLine = static_cast<uint8_t>(c.KickoffLine);
  switch (c.MissLine) {
    case MissLineChoice::KickSpot:
      r.MissedFieldGoalLine = "LINE+7";
      break;
    case MissLineChoice::ScrimmageLine:
      r.MissedFieldGoalLine = "LINE";
      break;
    case MissLineChoice::Yard20:
      r.MissedFieldGoalLine = "20";
      break;
    // No choice keeps the stored text.
    case MissLineChoice::None:
      break;
  }
  r.GameFatigue = Flag(c.GameRestCheck);
  r.PrePlayAnalysis = Flag(c.PrePlayAnalysisCheck);
  r.SalaryCapOn = Flag(c.SalaryCapCheck);
  // Salary text is not range-checked and cannot stop the save; text without a number stores 0.
  r.SalaryCap = RoundHalfEven(TypedNumber(c.SalaryText));
  r.HomefieldAdvantage = Flag(c.HomefieldCheck);
  r.LeagueKind = c.LeagueType == LeagueTypeChoice::Draft     ? "D"
                 : c.LeagueType == LeagueTypeChoice::College ? "C"
                                                             : "P";
  r.GameUsagePenalties = Flag(c.GameFatigueCheck);
  r.SeasonUsagePenalties = Flag(c.SeasonFatigueCheck);
  r.TenMinuteTicker = c.TickerCheck ? "Y" : "N";
  r.TwoPointConversions = Flag(c.TwoPointCheck);
  r.InjuriesOn = Flag(c.InjuryRuleCheck);
  r.Audibles = Flag(c.AudibleCheck);
  r.HighSchoolRules = Flag(c.HighSchoolCheck);
  r.PlayOvertime = Flag(c.PlayOvertimeCheck);
  return RulesSaveResult::Saved;
}

}  // namespace huddle
